#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

// The rewards of a sign-in box (kind 0) or a contribution step; its slots and claim come with
// the reward show. It keeps what it is handed.
class HVRRwdShowDlg : public HVRBaseDialog {
public:
    static HVRRwdShowDlg* create(engine::Array* rewards, bool canClaim, const std::string& step, int kind);
    engine::Array* getRewards() const { return m_rewards.get(); }
    bool getCanClaim() const { return m_canClaim; }
    const std::string& getStep() const { return m_step; }
    int getKind() const { return m_kind; }
    std::string getDescription() const override { return "HVRRwdShowDlg"; }

private:
    HVRRwdShowDlg() = default;
    HVRSafeObject<engine::Array> m_rewards;
    bool m_canClaim = false;
    std::string m_step;
    int m_kind = 0;
};
