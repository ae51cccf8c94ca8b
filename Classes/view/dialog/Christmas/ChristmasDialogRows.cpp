#include "view/HVRDialogRows.h"

#include "view/dialog/Christmas/ChristmasAndNewYearView.h"
#include "view/dialog/Christmas/ChristmasDailyRwdView.h"
#include "view/dialog/Christmas/ChristmasQiandaoCell.h"
#include "view/dialog/Christmas/HVRSnowBallActDlg.h"

namespace {

using Kind = HVRDialogEntry::Kind;
using hvr_dialog_rows::standIn;

}  // namespace

// The dialog registry's rows of view/dialog/Christmas/: its dialogs, views and cells, and their argument makers.
void christmasDialogRows(HVRDialogRows& rows) {
    std::vector<HVRDialogEntry>& entries = rows.entries;
    entries.push_back(standIn("ChristmasAndNewYearView", "the Christmas event"));
    entries.push_back({"HVRSnowBallActDlg", HVRSnowBallActDlg::kLayout, "", Kind::Node,
                       [] { return HVRSnowBallActDlg::create(); }, ""});
    entries.push_back({"ChristmasDailyRwdView", ChristmasDailyRwdView::kLayout, "", Kind::Dialog,
                       [] { return ChristmasDailyRwdView::create(); }, ""});
    entries.push_back({"ChristmasQiandaoCell", ChristmasQiandaoCell::kLayout, "", Kind::Node,
                       [] { return ChristmasQiandaoCell::create(7, false); }, ""});
}
