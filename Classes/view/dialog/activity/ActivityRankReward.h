/*
 * Declares a table row made to be refilled: create returns a finished row, and setData gives an
 * existing one new content while its label, background and container stay.
 */
#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// One place of a reward table: its title, a background and one ActivityRankRewardCell per reward.
// Drawn in code; 120 high.
class ActivityRankReward : public CCTableViewTouchIFCell {
public:
    static constexpr float kTotalHeight = 120;

    static ActivityRankReward* create(engine::Array* rewards, const std::string& title, bool flag, int kind);
    // The flag has no effect on the row. A null array counts as no rewards.
    void setData(engine::Array* rewards, const std::string& title, bool flag, int kind);
    float getTotalH() const { return kTotalHeight; }

    engine::Node* getRewardContainer() const { return m_container.get(); }
    HVRLabel* getTitleLabel() const { return m_titleLabel.get(); }
    std::string getDescription() const override { return "ActivityRankReward"; }

private:
    ActivityRankReward() = default;
    bool init() override;

    // Not null once setData has run.
    HVRSafeObject<engine::Array> m_rewards;
    std::string m_title;
    int m_kind = 0;
    HVRSafeObject<HVRLabel> m_titleLabel;
    HVRSafeObject<engine::Scale9Sprite> m_background;
    HVRSafeObject<engine::Node> m_container;
};
