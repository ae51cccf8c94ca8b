#include "view/HVRDialogRows.h"

#include "view/dialog/chat/ChatFunView.h"
#include "view/dialog/chat/ChatView.h"

namespace {

using hvr_dialog_rows::standIn;

}  // namespace

// The dialog registry's rows of view/dialog/chat/: its dialogs, views and cells, and their argument makers.
void chatDialogRows(HVRDialogRows& rows) {
    std::vector<HVRDialogEntry>& entries = rows.entries;
    entries.push_back(standIn("ChatView", "the chat"));
    entries.push_back(standIn("ChatFunView", "the chat"));
}
