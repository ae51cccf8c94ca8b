/*
 * Appends one registry entry for each Christmas dialog, view and cell, pairing its name and layout
 * with a maker that builds the object when called. Nothing is created while the rows are added:
 * the makers are captureless lambdas, so they hold no state and can outlive this call. Where a
 * create() needs arguments the lambda fixes them, and a caller of the maker passes none.
 */
#include "view/HVRDialogRows.h"

#include "view/dialog/Christmas/ChristmasActTimerView.h"
#include "view/dialog/Christmas/ChristmasAndNewYearView.h"
#include "view/dialog/Christmas/ChristmasDailyRwdView.h"
#include "view/dialog/Christmas/ChristmasLoginRDView.h"
#include "view/dialog/Christmas/ChristmasQiandaoCell.h"
#include "view/dialog/Christmas/HVRSnowBallActDlg.h"
#include "view/dialog/Christmas/LoginDayCell.h"
#include "view/dialog/Christmas/LoginRdCell.h"
#include "view/dialog/Christmas/SocksExchangeCell.h"
#include "view/dialog/Christmas/SocksExchangeView.h"
#include "view/dialog/Christmas/SocksTipView.h"

namespace {

using Kind = HVRDialogEntry::Kind;

}  // namespace

// The dialog registry's rows of view/dialog/Christmas/: its dialogs, views and cells, and their argument makers.
void christmasDialogRows(HVRDialogRows& rows) {
    // A reference, so the rows land in the caller's own list, behind whatever it already holds.
    std::vector<HVRDialogEntry>& entries = rows.entries;
    entries.push_back({"HVRSnowBallActDlg", HVRSnowBallActDlg::kLayout, "", Kind::Node,
                       [] { return HVRSnowBallActDlg::create(); }, ""});
    entries.push_back({"ChristmasDailyRwdView", ChristmasDailyRwdView::kLayout, "", Kind::Dialog,
                       [] { return ChristmasDailyRwdView::create(); }, ""});
    // Day 7, unclaimed, is the one day for which ChristmasQiandaoCell::setData shows the grand
    // picture, the particles and the larger border.
    entries.push_back({"ChristmasQiandaoCell", ChristmasQiandaoCell::kLayout, "", Kind::Node,
                       [] { return ChristmasQiandaoCell::create(7, false); }, ""});
    entries.push_back({"ChristmasAndNewYearView", ChristmasAndNewYearView::kLayout, "", Kind::Dialog,
                       [] { return ChristmasAndNewYearView::create(3); }, ""});
    entries.push_back({"ChristmasActTimerView", ChristmasActTimerView::kLayout, "", Kind::Dialog,
                       [] { return ChristmasActTimerView::create(4); }, ""});
    entries.push_back({"ChristmasLoginRDView", ChristmasLoginRDView::kLayout, "", Kind::Node,
                       [] { return ChristmasLoginRDView::create(); }, ""});
    entries.push_back({"LoginDayCell", LoginDayCell::kLayout, "", Kind::Node, [] { return LoginDayCell::create(4); }, ""});
    // Same argument order as in ChristmasLoginRDView::refreshRDData: icon, name, count text,
    // background.
    entries.push_back({"LoginRdCell", LoginRdCell::kLayout, "", Kind::Node,
                       [] { return LoginRdCell::create("icon_exp.png", "", "1", ""); }, ""});
    entries.push_back({"SocksExchangeView", SocksExchangeView::kLayout, "", Kind::Node,
                       [] { return SocksExchangeView::create(); }, ""});
    entries.push_back({"SocksExchangeCell", SocksExchangeCell::kLayout, "", Kind::Node,
                       [] { return SocksExchangeCell::create(1); }, ""});
    entries.push_back({"SocksTipView", SocksTipView::kLayout, "", Kind::Dialog, [] { return SocksTipView::create(); }, ""});
}
