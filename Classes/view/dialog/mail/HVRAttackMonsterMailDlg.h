#pragma once

#include "Ext/HVRSafeObject.h"
#include "model/HVRMailInfo.h"
#include "view/dialog/HVRBaseDialog.h"

// One monster attack report: for now it keeps the record it opens; its content comes with the reports.
class HVRAttackMonsterMailDlg : public HVRBaseDialog {
public:
    // Null without a record.
    static HVRAttackMonsterMailDlg* create(HVRMailInfo* mail);
    HVRMailInfo* getMail() const { return m_mail.get(); }
    std::string getDescription() const override { return "HVRAttackMonsterMailDlg"; }

private:
    HVRAttackMonsterMailDlg() = default;
    HVRSafeObject<HVRMailInfo> m_mail;
};
