#pragma once

#include "Ext/HVRSafeObject.h"
#include "model/HVRMailResourceHelpCellInfo.h"
#include "view/dialog/HVRBaseDialog.h"

// The resource-help folder's list: for now it keeps the record it opens; its content comes with the reports.
class MailResourceHelpView : public HVRBaseDialog {
public:
    // Null without a record.
    static MailResourceHelpView* create(HVRMailResourceHelpCellInfo* mail);
    HVRMailResourceHelpCellInfo* getMail() const { return m_mail.get(); }
    std::string getDescription() const override { return "MailResourceHelpView"; }

private:
    MailResourceHelpView() = default;
    HVRSafeObject<HVRMailResourceHelpCellInfo> m_mail;
};
