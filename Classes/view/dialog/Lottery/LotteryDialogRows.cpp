#include "view/HVRDialogRows.h"

#include "view/dialog/Lottery/LotteryAct2View.h"
#include "view/dialog/Lottery/LotteryActView.h"

namespace {

using hvr_dialog_rows::standIn;

}  // namespace

// The dialog registry's rows of view/dialog/Lottery/: its dialogs, views and cells, and their argument makers.
void lotteryDialogRows(HVRDialogRows& rows) {
    std::vector<HVRDialogEntry>& entries = rows.entries;
    entries.push_back(standIn("LotteryActView", "the lotteries"));
    entries.push_back(standIn("LotteryAct2View", "the lotteries"));
}
