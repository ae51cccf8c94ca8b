#pragma once

#include "Ext/HVRSafeObject.h"
#include "model/HVRMailMonsterCellInfo.h"
#include "view/dialog/mail/MailReportFolderView.h"

class HVRMailMonsterInfo;

// The monster folder (a mail of type 18): one row per monster report by its outcome, pages of
// "mread.batch" type 7, the folder saved, deleted (not while saved) and read as "chatMail" type 18.
// Holds common sheet 206 while it lives.
class MailMonsterListView : public MailReportFolderView {
public:
    static constexpr float kRowWidth = 640;

    // Null without a record.
    static MailMonsterListView* create(HVRMailMonsterCellInfo* mail);
    ~MailMonsterListView() override;
    HVRMailMonsterCellInfo* getMail() const { return m_mail.get(); }
    // The row height of a report: 365 for outcomes 2 and 4, else 433 up to two rewards and 75 more
    // for each one past the first beyond that.
    static float heightOf(const HVRMailMonsterInfo& report);
    std::string getDescription() const override { return "MailMonsterListView"; }

private:
    MailMonsterListView();
    engine::Array* reports() const override;
    engine::Ref* makeLoadMoreRow() const override;
    float reportHeight(engine::Ref* report) const override;
    engine::TableViewCell* makeRow(engine::TableViewCell* reused, engine::Ref* report, ssize_t index) override;

    HVRSafeObject<HVRMailMonsterCellInfo> m_mail;
    bool m_holdsSheet = false;
};
