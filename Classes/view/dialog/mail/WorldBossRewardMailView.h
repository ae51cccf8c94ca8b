#pragma once

#include "Ext/HVRSafeObject.h"
#include "model/HVRMailInfo.h"
#include "view/dialog/HVRBaseDialog.h"

// The world boss reward reader: for now it keeps the record it opens; its content comes with the reports.
class WorldBossRewardMailView : public HVRBaseDialog {
public:
    // Null without a record.
    static WorldBossRewardMailView* create(HVRMailInfo* mail);
    HVRMailInfo* getMail() const { return m_mail.get(); }
    std::string getDescription() const override { return "WorldBossRewardMailView"; }

private:
    WorldBossRewardMailView() = default;
    HVRSafeObject<HVRMailInfo> m_mail;
};
