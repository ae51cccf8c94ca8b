#include "view/HVRDialogRows.h"

#include "view/dialog/titan/HVRTitanLevelCell.h"

namespace {

using Kind = HVRDialogEntry::Kind;

}  // namespace

// The dialog registry's rows of view/dialog/titan/: its dialogs, views and cells, and their argument makers.
void titanDialogRows(HVRDialogRows& rows) {
    std::vector<HVRDialogEntry>& entries = rows.entries;
    // The titan game's level list.
    entries.push_back({"HVRTitanLevelCell", HVRTitanLevelCell::kLayout, "", Kind::Node,
                       [] { return HVRTitanLevelCell::create(1); }, ""});
}
