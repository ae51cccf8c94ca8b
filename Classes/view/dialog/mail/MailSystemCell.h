#pragma once

#include "view/dialog/mail/MailRowCell.h"

// One row of a channel mail list (announcements, studio, fight reports, moderator): the sender
// or a result phrase, the age, the unread dot, the preview and type icon; every row swipes to
// its delete button. Without a mail: the load-more row.
class MailSystemCell : public MailRowCell {
public:
    static MailSystemCell* create(HVRMailInfo* mail, engine::TableView* table);
    void refreshView() override;
    void refreshStatus();
    // Marks the mail read (its channel's counter, "mail.read.status", "mailsaveListChange") and
    // opens its reader or the moderator conversation.
    void showReadPopUp() override;
    void deleteMailByOp() override;
    // Saves the mail as the readers do ("mail.save" when the saved folder has room); unsaves it
    // ("mail.cancel.save"). The flag flips when the server agreed.
    void onAddSaveClick(engine::Ref* sender, engine::Control::EventType event);
    void onRemoveSaveClick(engine::Ref* sender, engine::Control::EventType event);
    // Set while some channel row shows its delete button.
    static int anyRowSwiped;
    std::string getDescription() const override { return "MailSystemCell"; }

private:
    MailSystemCell();
    bool init(HVRMailInfo* mail, engine::TableView* table);
    void onDeleteMailCommand() override;
    MailRowTexts::Kind rowKind() const override { return MailRowTexts::Kind::kChannel; }
};
