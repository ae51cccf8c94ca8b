#pragma once

#include "Ext/HVRSafeObject.h"
#include "model/HVRMailInfo.h"
#include "view/dialog/HVRBaseDialog.h"

// The world boss report reader: for now it keeps the record it opens; its content comes with the reports.
class WorldBossMailView : public HVRBaseDialog {
public:
    // Null without a record.
    static WorldBossMailView* create(HVRMailInfo* mail);
    HVRMailInfo* getMail() const { return m_mail.get(); }
    std::string getDescription() const override { return "WorldBossMailView"; }

private:
    WorldBossMailView() = default;
    HVRSafeObject<HVRMailInfo> m_mail;
};
