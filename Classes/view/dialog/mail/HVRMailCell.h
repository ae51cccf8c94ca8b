#pragma once

#include "view/dialog/mail/MailRowCell.h"

// One row of the mail box: a mail, a group row standing for a whole channel (2 announcements, 3
// studio, 4 fight reports, 5 moderator) or a folder, with the name or folder title, the age, the
// unread badge ("99+" above 99; a half-size dot for an unread mail without count), the preview
// and the type icon. Rows of channels 0 and 1 swipe to their delete button. Without a mail: the
// load-more row.
class HVRMailCell : public MailRowCell {
public:
    static HVRMailCell* create(HVRMailInfo* mail, engine::TableView* table);
    ~HVRMailCell() override;
    void refreshView() override;
    void refreshStatus();
    // Marks the mail read (its counter, "mail.read.status") and opens what its channel and type
    // open: a reader, the channel's list, or the conversation.
    void showReadPopUp() override;
    void deleteMailByOp() override;
    // Set while some mail box row shows its delete button.
    static int anyRowSwiped;
    std::string getDescription() const override { return "HVRMailCell"; }

private:
    HVRMailCell();
    bool init(HVRMailInfo* mail, engine::TableView* table);
    void onDeleteMailCommand() override;
    MailRowTexts::Kind rowKind() const override { return MailRowTexts::Kind::kMailBox; }
    bool m_holdsSheet = false;
};
