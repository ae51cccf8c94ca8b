#include "view/HVRDialogRows.h"

#include "view/dialog/chat/ChatCell.h"
#include "view/dialog/chat/ChatFunView.h"
#include "view/dialog/chat/ChatView.h"

namespace {

using hvr_dialog_rows::standIn;
using Kind = HVRDialogEntry::Kind;

}  // namespace

// The dialog registry's rows of view/dialog/chat/: its dialogs, views and cells, and their argument makers.
void chatDialogRows(HVRDialogRows& rows) {
    std::vector<HVRDialogEntry>& entries = rows.entries;
    entries.push_back({"ChatView", ChatView::kLayout, "", Kind::Dialog, [] { return ChatView::create(0, "", 0); }, ""});
    entries.push_back(standIn("ChatFunView", "the chat"));
    // A row of the kingdom channel (the record at index 0, when there is one).
    entries.push_back({"ChatCell", ChatCell::kLayout, "", Kind::Node,
                       [] { return ChatCell::create(0, 0, nullptr, ""); }, ""});
}
