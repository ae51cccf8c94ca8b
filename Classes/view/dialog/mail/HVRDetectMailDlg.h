#pragma once

#include "Ext/HVRSafeObject.h"
#include "model/HVRMailInfo.h"
#include "view/dialog/HVRBaseDialog.h"

// The scout report reader: for now it keeps the record it opens; its content comes with the reports.
class HVRDetectMailDlg : public HVRBaseDialog {
public:
    // Null without a record.
    static HVRDetectMailDlg* create(HVRMailInfo* mail);
    HVRMailInfo* getMail() const { return m_mail.get(); }
    std::string getDescription() const override { return "HVRDetectMailDlg"; }

private:
    HVRDetectMailDlg() = default;
    HVRSafeObject<HVRMailInfo> m_mail;
};
