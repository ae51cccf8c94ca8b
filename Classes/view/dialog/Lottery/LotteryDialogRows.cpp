#include "view/HVRDialogRows.h"

#include "view/dialog/Lottery/LotteryAct2Cell.h"
#include "view/dialog/Lottery/LotteryAct2ShowView.h"
#include "view/dialog/Lottery/LotteryAct2View.h"
#include "view/dialog/Lottery/LotteryActCell.h"
#include "view/dialog/Lottery/LotteryActView.h"

namespace {

using Kind = HVRDialogEntry::Kind;
using hvr_dialog_rows::omitted;

}  // namespace

// The dialog registry's rows of view/dialog/Lottery/: its dialogs, views and cells, and their argument makers.
void lotteryDialogRows(HVRDialogRows& rows) {
    std::vector<HVRDialogEntry>& entries = rows.entries;
    entries.push_back({"LotteryActView", LotteryActView::kLayout, "", Kind::Dialog, [] { return LotteryActView::create(); }, ""});
    // A board not yet played: the rewards face up, fading in.
    entries.push_back({"LotteryAct2View", LotteryAct2View::kLayout, "FadeIn", Kind::Dialog,
                       [] { return LotteryAct2View::create(); }, ""});
    // A face-down card, its timeline "0" running as it is made.
    entries.push_back({"LotteryAct2Cell", LotteryAct2Cell::kLayout, "0", Kind::Node,
                       [] { return LotteryAct2Cell::create("", 4, ""); }, ""});
    entries.push_back({"LotteryAct2ShowView", LotteryAct2ShowView::kLayout, "", Kind::Dialog,
                       [] { return LotteryAct2ShowView::create(); }, ""});
    // The lucky wheel's cells and the wheel that turns them.
    entries.push_back({"LotteryActCell", LotteryActCell::kLayout, "", Kind::Node, [] { return LotteryActCell::create("100"); }, ""});
    entries.push_back(omitted("LotteryRotateView", "built in code: the ring of LotteryActCell rows inside LotteryActView"));
}
