#pragma once

#include "Ext/HVRSafeObject.h"
#include "model/HVRMailAllianceMonsterInfo.h"
#include "view/dialog/HVRBaseDialog.h"

// The alliance monster report reader: for now it keeps the record it opens; its content comes with the reports.
class HVRAllianceExploreMailDlg : public HVRBaseDialog {
public:
    // Null without a record.
    static HVRAllianceExploreMailDlg* create(HVRMailAllianceMonsterInfo* mail);
    HVRMailAllianceMonsterInfo* getMail() const { return m_mail.get(); }
    std::string getDescription() const override { return "HVRAllianceExploreMailDlg"; }

private:
    HVRAllianceExploreMailDlg() = default;
    HVRSafeObject<HVRMailAllianceMonsterInfo> m_mail;
};
