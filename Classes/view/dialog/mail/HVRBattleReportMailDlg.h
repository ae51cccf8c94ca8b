#pragma once

#include "Ext/HVRSafeObject.h"
#include "model/HVRMailInfo.h"
#include "view/dialog/HVRBaseDialog.h"

// The battle report reader: for now it keeps the record it opens; its content comes with the reports.
class HVRBattleReportMailDlg : public HVRBaseDialog {
public:
    // Null without a record.
    static HVRBattleReportMailDlg* create(HVRMailInfo* mail);
    HVRMailInfo* getMail() const { return m_mail.get(); }
    std::string getDescription() const override { return "HVRBattleReportMailDlg"; }

private:
    HVRBattleReportMailDlg() = default;
    HVRSafeObject<HVRMailInfo> m_mail;
};
