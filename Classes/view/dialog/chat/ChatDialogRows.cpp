#include "view/HVRDialogRows.h"

#include "controller/HVRChatController.h"
#include "view/dialog/chat/ChatCell.h"
#include "view/dialog/chat/ChatFunView.h"
#include "view/dialog/chat/ChatView.h"

namespace {

using Kind = HVRDialogEntry::Kind;

}  // namespace

// The dialog registry's rows of view/dialog/chat/: its dialogs, views and cells, and their argument makers.
void chatDialogRows(HVRDialogRows& rows) {
    std::vector<HVRDialogEntry>& entries = rows.entries;
    entries.push_back({"ChatView", ChatView::kLayout, "", Kind::Dialog, [] { return ChatView::create(0, "", 0); }, ""});
    // A row of the kingdom channel (the record at index 0, when there is one).
    entries.push_back({"ChatCell", ChatCell::kLayout, "", Kind::Node,
                       [] { return ChatCell::create(0, 0, nullptr, ""); }, ""});
    // The menu of another player's kingdom message; one is stored when the list is empty.
    entries.push_back({"ChatFunView", ChatFunView::kLayout, "", Kind::Dialog,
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
