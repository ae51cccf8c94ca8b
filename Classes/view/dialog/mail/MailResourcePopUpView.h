#pragma once

#include "Ext/HVRSafeObject.h"
#include "model/HVRMailResourceCellInfo.h"
#include "view/dialog/mail/MailReportFolderView.h"

// The gathering folder (a mail of type 5): one row per gathering report, pages of "mread.batch"
// type 5, the folder saved, deleted (saved or not) and read as "chatMail" type 5, a report deleted
// on its own from its row. Gives the goods pack back when it goes.
class MailResourcePopUpView : public MailReportFolderView {
public:
    static constexpr float kRowWidth = 640;

    // Null without a record.
    static MailResourcePopUpView* create(HVRMailResourceCellInfo* mail);
    ~MailResourcePopUpView() override;
    HVRMailResourceCellInfo* getMail() const { return m_mail.get(); }
    std::string getDescription() const override { return "MailResourcePopUpView"; }

private:
    MailResourcePopUpView();
    engine::Array* reports() const override;
    engine::Ref* makeLoadMoreRow() const override;
    float reportHeight(engine::Ref* report) const override;
    engine::TableViewCell* makeRow(engine::TableViewCell* reused, engine::Ref* report, ssize_t index) override;

    HVRSafeObject<HVRMailResourceCellInfo> m_mail;
};
