#include "view/HVRDialogRows.h"

#include "view/dialog/hero/HVRGeneralInfoDlg.h"
#include "view/dialog/hero/HVRUseSkillDlg.h"
#include "view/dialog/hero/HeroView.h"

namespace {

using hvr_dialog_rows::standIn;

}  // namespace

// The dialog registry's rows of view/dialog/hero/: its dialogs, views and cells, and their argument makers.
void heroDialogRows(HVRDialogRows& rows) {
    std::vector<HVRDialogEntry>& entries = rows.entries;
    entries.push_back(standIn("HVRUseSkillDlg", "the heroes"));
    entries.push_back(standIn("HeroView", "the heroes"));
    // The main screen's dialogs of later features.
    entries.push_back(standIn("HVRGeneralInfoDlg", "the generals"));
}
