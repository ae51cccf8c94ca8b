#pragma once

#include <cmath>

#include "view/dialog/mail/MailListDialog.h"

// The list of one mail channel (2 announcements, 3 studio, 4 fight reports, 5 moderator): its
// held mails, unread first (fight reports by time alone), each listed mail without detail asked
// for, pages of the channel's own list; it closes when its last row is deleted.
class MailSystemListPopUp : public MailListDialog {
public:
    static MailSystemListPopUp* create(int openType);
    int getOpenType() const { return m_openType; }
    // The list a mail belongs to: 4 and 5 by channel, 3 studio, 2 announcements, 1 any other
    // channel, 0 the personal channel.
    static int listKindOf(const HVRMailInfo& mail);
    void onEnter() override;
    std::string getDescription() const override { return "MailSystemListPopUp"; }

protected:
    void generateDataArr() override;
    bool needsDetail(HVRMailInfo&) override { return true; }
    int pageSelector() const override;
    int pageNum() const override { return static_cast<int>(m_rows.size()); }
    MailRowCell* makeCell(HVRMailInfo* mail, engine::TableView* table) override;
    void selectRow(const std::string& uid) override;
    const char* refreshNotice() const override;
    bool showsNoMail() const override;
    bool closesWhenEmpty() const override { return true; }
    bool resetsOnEmptyPage() const override { return true; }
    void onOKDeleteAllMail() override;
    bool pullsPage(float dx, float dy) const override { return dy > 0 && std::fabs(dy) > std::fabs(dx); }

private:
    MailSystemListPopUp() = default;
    bool init() override;
    int totalOf(int kind) const;
    int m_openType = 0;
};
