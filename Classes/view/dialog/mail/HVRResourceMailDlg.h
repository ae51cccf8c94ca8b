#pragma once

#include "Ext/HVRSafeObject.h"
#include "model/HVRMailInfo.h"
#include "view/dialog/HVRBaseDialog.h"

// One gathering report: for now it keeps the record it opens; its content comes with the reports.
class HVRResourceMailDlg : public HVRBaseDialog {
public:
    // Null without a record.
    static HVRResourceMailDlg* create(HVRMailInfo* mail);
    HVRMailInfo* getMail() const { return m_mail.get(); }
    std::string getDescription() const override { return "HVRResourceMailDlg"; }

private:
    HVRResourceMailDlg() = default;
    HVRSafeObject<HVRMailInfo> m_mail;
};
