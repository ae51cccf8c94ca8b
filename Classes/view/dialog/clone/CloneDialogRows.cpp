#include "view/HVRDialogRows.h"

#include "view/dialog/clone/CloneView.h"

namespace {

using Kind = HVRDialogEntry::Kind;

}  // namespace

// The dialog registry's rows of view/dialog/clone/: its dialogs, views and cells, and their argument makers.
void cloneDialogRows(HVRDialogRows& rows) {
    std::vector<HVRDialogEntry>& entries = rows.entries;
    // The clone building as the building ring opens it (the own lord without a record).
    entries.push_back({"CloneView", CloneView::kLayout, "", Kind::Dialog, [] { return CloneView::create(462000001); }, ""});
}
