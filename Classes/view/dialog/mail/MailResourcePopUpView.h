#pragma once

#include "Ext/HVRSafeObject.h"
#include "model/HVRMailResourceCellInfo.h"
#include "view/dialog/HVRBaseDialog.h"

// The gathering folder's list: for now it keeps the record it opens; its content comes with the reports.
class MailResourcePopUpView : public HVRBaseDialog {
public:
    // Null without a record.
    static MailResourcePopUpView* create(HVRMailResourceCellInfo* mail);
    HVRMailResourceCellInfo* getMail() const { return m_mail.get(); }
    std::string getDescription() const override { return "MailResourcePopUpView"; }

private:
    MailResourcePopUpView() = default;
    HVRSafeObject<HVRMailResourceCellInfo> m_mail;
};
