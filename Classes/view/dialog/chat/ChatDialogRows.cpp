#include "view/HVRDialogRows.h"

#include "controller/HVRChatController.h"
#include "view/dialog/chat/ChatFunView.h"
#include "view/dialog/chat/ChatView.h"

namespace {

using hvr_dialog_rows::standIn;

}  // namespace

// The dialog registry's rows of view/dialog/chat/: its dialogs, views and cells, and their argument makers.
void chatDialogRows(HVRDialogRows& rows) {
    std::vector<HVRDialogEntry>& entries = rows.entries;
    entries.push_back(standIn("ChatView", "the chat"));
    // The menu of another player's kingdom message; one is stored when the list is empty.
    entries.push_back({"ChatFunView", ChatFunView::kLayout, "", HVRDialogEntry::Kind::Dialog,
                       [] {
                           HVRChatController* chat = HVRChatController::getInstance();
                           if (chat->kingdomMessages.empty()) {
                               HVRChatInfo record;
                               record.senderUid = "registry";
                               record.senderName = "Registry";
                               record.msg = "hello";
                               chat->kingdomMessages.push_back(record);
                           }
                           return ChatFunView::create(0, 0);
                       },
                       ""});
}
