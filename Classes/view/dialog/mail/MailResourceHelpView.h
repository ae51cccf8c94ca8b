#pragma once

#include "Ext/HVRSafeObject.h"
#include "model/HVRMailResourceHelpCellInfo.h"
#include "view/dialog/mail/MailReportFolderView.h"

class HVRMailResourceHelpInfo;

// The resource-help folder (a mail of type 21): one row per report of resources sent by another
// player, pages of "mread.batch" type 8, the folder saved, deleted (saved or not) and read as
// "chatMail" type 21; no report is deleted on its own.
class MailResourceHelpView : public MailReportFolderView {
public:
    static constexpr float kRowWidth = 604;

    // Null without a record.
    static MailResourceHelpView* create(HVRMailResourceHelpCellInfo* mail);
    HVRMailResourceHelpCellInfo* getMail() const { return m_mail.get(); }
    // 222 for a report of more than two rewards, else 142.
    static float heightOf(const HVRMailResourceHelpInfo& report);
    std::string getDescription() const override { return "MailResourceHelpView"; }

private:
    MailResourceHelpView();
    engine::Array* reports() const override;
    engine::Ref* makeLoadMoreRow() const override;
    float reportHeight(engine::Ref* report) const override;
    engine::TableViewCell* makeRow(engine::TableViewCell* reused, engine::Ref* report, ssize_t index) override;

    HVRSafeObject<HVRMailResourceHelpCellInfo> m_mail;
};
