#pragma once

#include "Ext/HVRSafeObject.h"
#include "model/HVRMailInfo.h"
#include "view/dialog/HVRBaseDialog.h"

// The explore report reader: for now it keeps the record it opens; its content comes with the reports.
class HVRExploreMailDlg : public HVRBaseDialog {
public:
    // Null without a record.
    static HVRExploreMailDlg* create(HVRMailInfo* mail);
    HVRMailInfo* getMail() const { return m_mail.get(); }
    std::string getDescription() const override { return "HVRExploreMailDlg"; }

private:
    HVRExploreMailDlg() = default;
    HVRSafeObject<HVRMailInfo> m_mail;
};
