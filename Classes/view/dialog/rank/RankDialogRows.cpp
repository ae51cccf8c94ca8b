#include "view/HVRDialogRows.h"

#include "view/dialog/rank/HVRHonorDig.h"
#include "view/dialog/rank/HonorListCell.h"

namespace {

using Kind = HVRDialogEntry::Kind;

}  // namespace

// The dialog registry's rows of view/dialog/rank/: its dialogs, views and cells, and their argument makers.
void rankDialogRows(HVRDialogRows& rows) {
    std::vector<HVRDialogEntry>& entries = rows.entries;
    // The honour ranks the profiles open, and one rank row.
    entries.push_back({"HVRHonorDig", HVRHonorDig::kLayout, "", Kind::Dialog, [] { return HVRHonorDig::create(1); }, ""});
    entries.push_back({"HonorListCell", HonorListCell::kLayout, "", Kind::Node, [] { return HonorListCell::create(0); }, ""});
}
