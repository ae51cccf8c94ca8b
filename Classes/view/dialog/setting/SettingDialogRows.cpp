#include "view/HVRDialogRows.h"

#include "view/dialog/setting/HVRSetAccountDlg.h"
#include "view/dialog/setting/HVRSettingDlg.h"
#include "view/dialog/setting/LanguageSettingView.h"

namespace {

using hvr_dialog_rows::standIn;

}  // namespace

// The dialog registry's rows of view/dialog/setting/: its dialogs, views and cells, and their argument makers.
void settingDialogRows(HVRDialogRows& rows) {
    std::vector<HVRDialogEntry>& entries = rows.entries;
    // What the city's national flag opens.
    entries.push_back(standIn("LanguageSettingView", "the settings"));
    entries.push_back(standIn("HVRSettingDlg", "the account and settings"));
    entries.push_back(standIn("HVRSetAccountDlg", "the account and settings"));
}
