#include "view/HVRDialogRows.h"

#include "model/HVRDictReader.h"
#include "view/dialog/activity/ActivityHistoryView.h"
#include "view/dialog/activity/ActivityRwdView.h"
#include "view/dialog/activity/BaoZangView.h"
#include "view/dialog/activity/BoxInfoCell.h"
#include "view/dialog/activity/DailyActiveBoxInfoCell.h"
#include "view/dialog/activity/DailyActiveBoxInfoView.h"
#include "view/dialog/activity/DailyActiveCell.h"
#include "view/dialog/activity/DailyActiveItemInfoView.h"
#include "view/dialog/activity/DailyActiveView.h"
#include "view/dialog/activity/HVRActivityBeginDlg.h"
#include "view/dialog/activity/HVRAprilFoolActDlg.h"
#include "view/dialog/activity/HVRExcitingEventsIcon.h"
#include "view/dialog/activity/HVRExcitingEventsView.h"
#include "view/dialog/activity/HVRGCMRewardDlg.h"
#include "view/dialog/activity/HVRGoldMineDlg.h"
#include "view/dialog/activity/HVRLoginRewardDlg.h"
#include "view/dialog/activity/HVRMonsterAttackUpDlg.h"
#include "view/dialog/activity/HVRMonthCardDlg.h"
#include "view/dialog/activity/HVROpenTileDlg.h"
#include "view/dialog/activity/HVRRepayDlg.h"
#include "view/dialog/activity/HVRTimeRwdDlg.h"

namespace {

using Kind = HVRDialogEntry::Kind;
using hvr_dialog_rows::omitted;
using hvr_dialog_rows::standIn;

}  // namespace

// The dialog registry's rows of view/dialog/activity/: its dialogs, views and cells, and their argument makers.
void activityDialogRows(HVRDialogRows& rows) {
    std::vector<HVRDialogEntry>& entries = rows.entries;
    entries.push_back(omitted("ActivityRwdView", "binds no layout: its content is the node the Lua pack's "
                                                 "\"createActivityRwdView\" draws (tests/lua opens one from a fixture script)"));
    entries.push_back(standIn("HVRTimeRwdDlg", "the online reward"));
    entries.push_back(standIn("HVRExcitingEventsView", "the events"));
    entries.push_back(standIn("HVRRepayDlg", "the events"));
    entries.push_back(standIn("HVRMonthCardDlg", "the events"));
    // What the activity buildings open.
    entries.push_back(standIn("HVRGoldMineDlg", "the gold mine"));
    entries.push_back({"HVROpenTileDlg", HVROpenTileDlg::kLayout, "", Kind::Dialog,
                       [] { return HVROpenTileDlg::create(3); }, ""});
    entries.push_back(standIn("HVRActivityBeginDlg", "the events"));
    entries.push_back(standIn("BaoZangView", "the social networks"));
    entries.push_back(standIn("HVRAprilFoolActDlg", "the events"));
    // The main screen's small dialogs: the monster warning opens as a pop-up; the login lottery
    // places itself in the running scene, so the row takes it out again to be placed like a view.
    entries.push_back({"HVRMonsterAttackUpDlg", HVRMonsterAttackUpDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRMonsterAttackUpDlg::create(); }, ""});
    entries.push_back({"HVRLoginRewardDlg", HVRLoginRewardDlg::kLayout, "", Kind::Node,
                       [] {
                           HVRLoginRewardDlg* dialog = HVRLoginRewardDlg::create();
                           if (dialog) dialog->removeFromParent();
                           return dialog;
                       },
                       ""});
    entries.push_back(omitted("LotteryItem", "built in code: one grade of a reel of HVRLoginRewardDlg"));
    // The daily activity of the alliance sign-in: the view with its cards and boxes, and what they open.
    entries.push_back({"DailyActiveView", DailyActiveView::kLayout, "", Kind::Node, [] { return DailyActiveView::create(); }, ""});
    entries.push_back({"DailyActiveCell", DailyActiveCell::kLayout, "", Kind::Node,
                       [] { return DailyActiveCell::create("", nullptr); }, ""});
    entries.push_back({"DailyActiveBoxInfoCell", DailyActiveBoxInfoCell::kLayout, "", Kind::Node,
                       [] { return DailyActiveBoxInfoCell::create(""); }, ""});
    entries.push_back({"DailyActiveBoxInfoView", DailyActiveBoxInfoView::kLayout, "", Kind::Dialog,
                       [] { return DailyActiveBoxInfoView::create("20", 1); }, ""});
    entries.push_back({"BoxInfoCell", BoxInfoCell::kLayout, "", Kind::Node, [] { return BoxInfoCell::create(nullptr); }, ""});
    entries.push_back({"DailyActiveItemInfoView", DailyActiveItemInfoView::kLayout, "", Kind::Dialog,
                       [] { return DailyActiveItemInfoView::create(""); }, ""});
    // The main screen's side entries and buttons.
    entries.push_back(standIn("HVRExcitingEventsIcon", "the events hub"));
    entries.push_back(standIn("HVRGCMRewardDlg", "the rewards"));
    // What a tile ring's button opens, with the arguments the ring gives.
    entries.push_back({"ActivityHistoryView", ActivityHistoryView::kLayout, "", Kind::Dialog,
                       [] { return ActivityHistoryView::create(2); }, ""});
    // What the event controllers open by name.
    entries.push_back(standIn("ActivityListView", "the activity centre"));
    entries.push_back(standIn("DailyRwdView", "the port's sign-in calendar"));

    using R = HVRDictReader;
    rows.makers.insert({
        // The reward view of a listed event: "id".
        {"ActivityRwdView", [](engine::Dictionary* args) -> engine::Node* {
             return ActivityRwdView::createByActId(R::getString(args, "id"));
         }},
    });
}
