#pragma once

#include "Ext/HVRSafeObject.h"
#include "base/ExactCast.h"
#include "model/HVRMailMonsterCellInfo.h"
#include "model/HVRMailMonsterInfo.h"
#include "view/dialog/mail/MailReportFolderView.h"

// The monster folder (a mail of type 18): one row per monster report by its outcome, pages of
// "mread.batch" type 7, the folder saved, deleted (not while saved) and read as "chatMail" type 18.
// Holds common sheet 206 while it lives.
class MailMonsterListView final : public MailReportFolderView {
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
    // The folder's own rule in line, for the callers that hold the folder itself.
    engine::Size tableCellSizeForIndex(engine::TableView*, ssize_t index) override {
        return rowSize(index, [this](engine::Ref* report) { return MailMonsterListView::reportHeight(report); });
    }

private:
    MailMonsterListView();
    engine::Array* reports() const override;
    engine::Ref* makeLoadMoreRow() const override;
    float reportHeight(engine::Ref* report) const override {
        auto* monster = engine::exactCast<HVRMailMonsterInfo>(report);
        return monster ? heightOf(*monster) : 0;
    }
    engine::TableViewCell* makeRow(engine::TableViewCell* reused, engine::Ref* report, ssize_t index) override;

    HVRSafeObject<HVRMailMonsterCellInfo> m_mail;
    bool m_holdsSheet = false;
};
