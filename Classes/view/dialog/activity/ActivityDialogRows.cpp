#include "view/HVRDialogRows.h"

#include "controller/HVRCompTimeForPlayController.h"
#include "controller/HVRGCMRdController.h"
#include "controller/PortActController.h"
#include "model/HVRActivityEventObj.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMonthCardInfo.h"
#include "view/dialog/activity/ActivityListAdCell.h"
#include "view/dialog/activity/ActivityListAdView.h"
#include "view/dialog/activity/ActivityListCell.h"
#include "view/dialog/activity/ActivityListLuaCell.h"
#include "view/dialog/activity/ActivityListView.h"
#include "view/dialog/activity/ActivityHistoryView.h"
#include "view/dialog/activity/ActivityRwdView.h"
#include "view/dialog/activity/BoxInfoCell.h"
#include "view/dialog/activity/DailyActiveBoxInfoCell.h"
#include "view/dialog/activity/DailyActiveBoxInfoView.h"
#include "view/dialog/activity/DailyActiveCell.h"
#include "view/dialog/activity/DailyActiveItemInfoView.h"
#include "view/dialog/activity/DailyActiveView.h"
#include "view/dialog/activity/GCMRewardCell.h"
#include "view/dialog/activity/HVRActivityBeginDlg.h"
#include "view/dialog/activity/HVRAprilFoolActDlg.h"
#include "view/dialog/activity/AprilFoolActCell.h"
#include "view/dialog/activity/HVRActivityChristmasDlg.h"
#include "view/dialog/activity/ExcitingEventsFirstValue.h"
#include "view/dialog/activity/ExcitingEventsListCell.h"
#include "view/dialog/activity/ExcitingMonthCardCell.h"
#include "view/dialog/activity/HVRExcitingEventsAdCell.h"
#include "view/dialog/activity/HVRExcitingEventsAdView.h"
#include "view/dialog/activity/HVRExcitingEventsIcon.h"
#include "view/dialog/activity/HVRExcitingEventsView.h"
#include "view/dialog/activity/HVRGCMRewardDlg.h"
#include "view/dialog/activity/HVRLoginRewardDlg.h"
#include "view/dialog/activity/HVRMonsterAttackUpDlg.h"
#include "view/dialog/activity/HVRMonthCardDlg.h"
#include "view/dialog/activity/HVRNextDayRewardHangMuDlg.h"
#include "view/dialog/activity/HVROpenTileDlg.h"
#include "view/dialog/activity/HVRRepayDlg.h"
#include "view/dialog/activity/HVRTimeRwdDlg.h"
#include "view/dialog/activity/ActivityEarnPointCell.h"
#include "view/dialog/activity/ActivityEarnPointView.h"
#include "view/dialog/activity/ActivityHistoryCell.h"
#include "view/dialog/activity/ActivityRankRewardCell.h"
#include "view/dialog/activity/ActivityRewardView.h"
#include "view/dialog/activity/ActivityView.h"
#include "view/dialog/activity/HVRActivityTipDlg.h"
#include "view/dialog/activity/DailyRwdCell.h"
#include "view/dialog/activity/DailyRwdView.h"
#include "view/dialog/activity/HVRPortActDlg.h"
#include "view/dialog/activity/TimeExchangeCell.h"
#include "view/dialog/activity/TimeExchangeView.h"
#include "view/dialog/activity/CompTimeForPlayCell.h"
#include "view/dialog/activity/HVRCompTimeForPlayRewardShow.h"
#include "view/dialog/activity/HVRCompTimeForPlayRewardShowCell.h"
#include "view/dialog/activity/NextDayReward.h"
#include "view/dialog/activity/NextDayRewardCell.h"
#include "view/dialog/activity/RepayCell.h"
#include "view/dialog/activity/RepayItemCell.h"
#include "model/HVRFBFriendInfo.h"
#include "view/dialog/activity/DailyCell.h"
#include "view/dialog/activity/DailyFriendCell.h"
#include "view/dialog/activity/DailyRwdPop.h"
#include "view/dialog/activity/HVRDailyRwdDlg.h"

namespace {

using Kind = HVRDialogEntry::Kind;
using hvr_dialog_rows::omitted;
using hvr_dialog_rows::standIn;

// The score event sample the panels are made for (one record, kept for the process: the tip does
// not hold its event). Type 1, running for a day.
HVRActivityEventObj* sampleScoreEvent(int type) {
    static HVRSafeObject<HVRActivityEventObj> events[2];
    HVRSafeObject<HVRActivityEventObj>& held = events[type == 6 ? 1 : 0];
    if (!held) held = HVRActivityEventObj::create();
    held->id = type == 6 ? "57006" : "57000";
    held->type = type;
    held->name = "ev_name";
    held->startTime = 0;
    held->endTime = 86400;
    return held.get();
}

// An event of the activity list as the centre's rows and banners are made for.
HVRActivityEventObj* sampleEvent(const char* id, int type) {
    HVRActivityEventObj* event = HVRActivityEventObj::create();
    event->id = id;
    event->type = type;
    event->Advertise_pic = "hd_u10002";
    return event;
}

// The month card the month card's view needs, set anew each call.
void sampleMonthCard() {
    engine::Dictionary* fields = engine::Dictionary::create();
    fields->setObject(engine::String::create("9100"), "itemId");
    HVRGlobalData::shared()->monthCards["9100"] = HVRMonthCardInfo::create(fields);
}

}  // namespace

// The dialog registry's rows of view/dialog/activity/: its dialogs, views and cells, and their argument makers.
void activityDialogRows(HVRDialogRows& rows) {
    std::vector<HVRDialogEntry>& entries = rows.entries;
    entries.push_back(omitted("ActivityRwdView", "binds no layout: its content is the node the Lua pack's "
                                                 "\"createActivityRwdView\" draws (tests/lua opens one from a fixture script)"));
    // The events hub's pages: pay-back with its tiers and rewards, a play-time activity's tasks with
    // the reward pop-up, the next-day reward.
    entries.push_back({"HVRRepayDlg", HVRRepayDlg::kLayout, "", Kind::Node, [] { return HVRRepayDlg::create(); }, ""});
    entries.push_back({"RepayCell", RepayCell::kLayout, "", Kind::Node,
                       [] { return RepayCell::create(1, nullptr, 1); }, ""});
    entries.push_back({"RepayItemCell", RepayItemCell::kLayout, "", Kind::Node,
                       [] { return RepayItemCell::create("5", 5, 100, 0, nullptr); }, ""});
    entries.push_back(omitted("CompTimeForPlay", "binds no layout: a table of CompTimeForPlayCell rows "
                                                 "(tests/events opens it on an activity)"));
    entries.push_back({"CompTimeForPlayCell", CompTimeForPlayCell::kLayout, "", Kind::Node,
                       [] { return CompTimeForPlayCell::create(); }, ""});
    entries.push_back({"HVRCompTimeForPlayRewardShow", HVRCompTimeForPlayRewardShow::kLayout, "", Kind::Dialog,
                       [] { return HVRCompTimeForPlayRewardShow::create("", ""); }, ""});
    entries.push_back({"HVRCompTimeForPlayRewardShowCell", HVRCompTimeForPlayRewardShowCell::kLayout, "", Kind::Node,
                       [] { return HVRCompTimeForPlayRewardShowCell::create(_rewardItemIdCount{3, "200001"}, 0); }, ""});
    entries.push_back({"NextDayReward", NextDayReward::kLayout, "", Kind::Node, [] { return NextDayReward::create(); }, ""});
    entries.push_back({"NextDayRewardCell", NextDayRewardCell::kLayout, "", Kind::Node,
                       [] { return NextDayRewardCell::create("12000001"); }, ""});
    entries.push_back({"HVRExcitingEventsView", HVRExcitingEventsView::kLayout, "", Kind::Dialog,
                       [] { return HVRExcitingEventsView::create(); }, ""});
    // What the activity buildings open.
    entries.push_back({"HVROpenTileDlg", HVROpenTileDlg::kLayout, "", Kind::Dialog,
                       [] { return HVROpenTileDlg::create(3); }, ""});
    entries.push_back({"HVRAprilFoolActDlg", HVRAprilFoolActDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRAprilFoolActDlg::create(); }, ""});
    entries.push_back({"AprilFoolActCell", AprilFoolActCell::kLayout, "", Kind::Node,
                       [] { return AprilFoolActCell::create(1); }, ""});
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
    entries.push_back({"HVRExcitingEventsIcon", HVRExcitingEventsIcon::kLayout, "", Kind::Node,
                       [] { return HVRExcitingEventsIcon::create(); }, ""});
    // What a tile ring's button opens, with the arguments the ring gives.
    entries.push_back({"ActivityHistoryView", ActivityHistoryView::kLayout, "", Kind::Dialog,
                       [] { return ActivityHistoryView::create(2); }, ""});
    // The score event: its dialog, the tip in the activity centre's row, the histories, the reward
    // tables, the ways to earn points and the detail page of an event the Lua pack designs.
    entries.push_back({"HVRActivityBeginDlg", HVRActivityBeginDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRActivityBeginDlg::create(); }, ""});
    entries.push_back({"HVRActivityTipDlg", HVRActivityTipDlg::kLayout, "", Kind::Node,
                       [] { return HVRActivityTipDlg::create(sampleScoreEvent(1)); }, ""});
    entries.push_back({"ActivityHistoryCell", ActivityHistoryCell::kLayout, "", Kind::Node,
                       [] { return ActivityHistoryCell::create(engine::Dictionary::create(), 0, 0); }, ""});
    entries.push_back({"ActivityRewardView", ActivityRewardView::kLayout, "", Kind::Dialog,
                       [] { return ActivityRewardView::create(1, "1", "~"); }, ""});
    entries.push_back(omitted("ActivityRewardViewTable", "binds no layout: a table of places drawn in code "
                                                         "(tests/events opens the reward tables)"));
    entries.push_back(omitted("ActivityRankReward", "binds no layout: a row of rewards drawn in code "
                                                    "(tests/events opens the reward tables)"));
    entries.push_back({"ActivityRankRewardCell", ActivityRankRewardCell::kLayout, "", Kind::Node,
                       [] { return ActivityRankRewardCell::create(engine::Dictionary::create(), 0); }, ""});
    entries.push_back({"ActivityEarnPointView", ActivityEarnPointView::kLayout, "", Kind::Dialog,
                       [] { return ActivityEarnPointView::create("1|2"); }, ""});
    entries.push_back({"ActivityEarnPointCell", ActivityEarnPointCell::kLayout, "", Kind::Node,
                       [] { return ActivityEarnPointCell::create("1"); }, ""});
    entries.push_back({"ActivityView", ActivityView::kLayout, "", Kind::Dialog,
                       [] { return ActivityView::create(sampleScoreEvent(6)); }, ""});
    // What the event controllers open by name.
    // The activity centre: its rows, its banners and the month card's view.
    entries.push_back({"ActivityListView", ActivityListView::kLayout, "", Kind::Dialog,
                       [] { return ActivityListView::create(); }, ""});
    entries.push_back({"ActivityListCell", ActivityListCell::kLayout, "", Kind::Node,
                       [] { return ActivityListCell::create(sampleEvent("57000", 1), nullptr, false); }, ""});
    entries.push_back({"ActivityListLuaCell", ActivityListCell::kLayout, "", Kind::Node,
                       [] { return ActivityListLuaCell::create(sampleEvent("57006", 6), nullptr); }, ""});
    entries.push_back(omitted("ActivityListNewCell", "binds no layout: it holds one ActivityListCell or ActivityListLuaCell"));
    entries.push_back({"ActivityListAdView", ActivityListAdView::kLayout, "", Kind::Node,
                       [] { return ActivityListAdView::create(); }, ""});
    entries.push_back({"ActivityListAdCell", ActivityListAdCell::kLayout, "", Kind::Node,
                       [] { return ActivityListAdCell::create(sampleEvent("57101", 1)); }, ""});
    entries.push_back(omitted("ActivityListAdNewCell", "binds no layout: it holds one ActivityListAdCell or ActivityAdLuaCell"));
    entries.push_back(omitted("ActivityAdLuaCell", "binds no layout: the node the Lua pack's \"createActivityAdCell\" "
                                                   "draws, or a picture with two labels"));
    entries.push_back({"HVRMonthCardDlg", HVRMonthCardDlg::kLayout, "", Kind::Dialog,
                       [] {
                           sampleMonthCard();
                           return HVRMonthCardDlg::create();
                       },
                       ""});
    entries.push_back({"HVRActivityChristmasDlg", HVRActivityChristmasDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRActivityChristmasDlg::create(sampleEvent("57008", 8)); }, ""});
    // The port's sign-in calendar and its day.
    entries.push_back({"DailyRwdView", DailyRwdView::kLayout, "", Kind::Dialog, [] { return DailyRwdView::create(); }, ""});
    entries.push_back({"DailyRwdCell", DailyRwdCell::kLayout, "", Kind::Node, [] { return DailyRwdCell::create(1, false); }, ""});
    // The port: its dialog (nothing opens it but this row), the online-time page and a box.
    entries.push_back({"HVRPortActDlg", HVRPortActDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRPortActDlg::create(0, false); }, ""});
    entries.push_back({"TimeExchangeView", TimeExchangeView::kLayout, "", Kind::Node,
                       [] { return TimeExchangeView::create(); }, ""});
    entries.push_back({"TimeExchangeCell", TimeExchangeCell::kLayout, "", Kind::Node,
                       [] { return TimeExchangeCell::create(1); }, ""});
    // The port's small reward pop-ups: the cargo reward (on a sample cargo text while none is held),
    // the next-day item and the pushed rewards (on a sample record while none is pending).
    entries.push_back({"HVRTimeRwdDlg", HVRTimeRwdDlg::kLayout, "", Kind::Dialog,
                       [] {
                           PortActController* port = PortActController::getInstance();
                           if (port->cargoRewardInfo.empty()) port->cargoRewardInfo = "goods,200001,1";
                           return HVRTimeRwdDlg::create();
                       },
                       ""});
    entries.push_back({"HVRNextDayRewardHangMuDlg", HVRNextDayRewardHangMuDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRNextDayRewardHangMuDlg::create(); }, ""});
    entries.push_back({"HVRGCMRewardDlg", HVRGCMRewardDlg::kLayout, "", Kind::Dialog,
                       [] {
                           HVRGCMRdController* rewards = HVRGCMRdController::getInstance();
                           if (rewards->getRewards().empty()) rewards->gcmRewards.emplace_back(nullptr);
                           return HVRGCMRewardDlg::create();
                       },
                       ""});
    entries.push_back({"GCMRewardCell", GCMRewardCell::kLayout, "", Kind::Node,
                       [] { return GCMRewardCell::create("gold", "ui_gold.png", "5"); }, ""});
    // The seven-day sign-in with friends (nothing opens it but this row), its day, the day's
    // reward and a friend of its panel.
    entries.push_back({"HVRDailyRwdDlg", HVRDailyRwdDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRDailyRwdDlg::create(); }, ""});
    entries.push_back({"DailyCell", DailyCell::kLayout, "", Kind::Node, [] { return DailyCell::create(1, nullptr); }, ""});
    entries.push_back({"DailyRwdPop", DailyRwdPop::kLayout, "", Kind::Dialog, [] { return DailyRwdPop::create(1); }, ""});
    entries.push_back({"DailyFriendCell", DailyFriendCell::kLayout, "", Kind::Node,
                       [] {
                           HVRFBFriendInfo* sample = HVRFBFriendInfo::create();
                           sample->id = "1001";
                           sample->name = "Ann";
                           return DailyFriendCell::create(sample, nullptr);
                       },
                       ""});
    // The friends' list the lord profile opens.
    // The events hub's strip, tabs and pages: the month card row on the sample card, the
    // first-purchase page and its reward row.
    entries.push_back({"HVRExcitingEventsAdView", HVRExcitingEventsAdView::kLayout, "", Kind::Node,
                       [] { return HVRExcitingEventsAdView::create(nullptr); }, ""});
    entries.push_back({"HVRExcitingEventsAdCell", HVRExcitingEventsAdCell::kLayout, "", Kind::Node,
                       [] {
                           return HVRExcitingEventsAdCell::create(HVRExcitingEventsAdView::kMonthCardPicture, "tab",
                                                                  nullptr, true);
                       },
                       ""});
    entries.push_back(omitted("ExcitingMonthCard", "binds no layout: a table of one ExcitingMonthCardCell"));
    entries.push_back({"ExcitingMonthCardCell", ExcitingMonthCardCell::kLayout, "", Kind::Node,
                       [] {
                           sampleMonthCard();
                           return ExcitingMonthCardCell::create(1, HVRGlobalData::shared()->monthCards["9100"].get());
                       },
                       ""});
    entries.push_back({"ExcitingEventsFirstValue", ExcitingEventsFirstValue::kLayout, "", Kind::Node,
                       [] { return ExcitingEventsFirstValue::create(); }, ""});
    entries.push_back({"ExcitingEventsListCell", ExcitingEventsListCell::kLayout, "", Kind::Node,
                       [] { return ExcitingEventsListCell::create(0, "0;5000", nullptr, true); }, ""});

    using R = HVRDictReader;
    rows.makers.insert({
        // The reward view of a listed event: "id".
        {"ActivityRwdView", [](engine::Dictionary* args) -> engine::Node* {
             return ActivityRwdView::createByActId(R::getString(args, "id"));
         }},
    });
}
