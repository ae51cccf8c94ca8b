/*
 * Puts a logged-in player into a known state for hub tests and gives them helpers to change that
 * state and open the view. SetUp resets the shared player data, registers offer 9100 and logs in
 * with event 57001. A test then stores its cards, rewards or activities before calling openHub, so
 * the view is built from them. That state lives in shared singletons, hence the purge both before
 * and after a test. Once the hub is open, choose switches pages by notification.
 */
#pragma once

// The events hub, its tab strip and its month card and first-purchase pages against the
// development server through the real Java client: the activity centre's session on a text table
// and game database of the hub's own, the event controllers fresh, the world clock at kNow.

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "controller/HVRCompTimeForPlayController.h"
#include "controller/RepayController.h"
#include "events/CentreFixture.h"
#include "model/HVRFirstPayInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRGoldExchangeItem.h"
#include "model/HVRMonthCardInfo.h"
#include "view/dialog/activity/HVRExcitingEventsAdCell.h"
#include "view/dialog/activity/HVRExcitingEventsAdView.h"
#include "view/dialog/activity/HVRExcitingEventsView.h"

// One key=value pair a line, with {0} for the argument. Tests compare labels with these words, so
// a change here must be matched there: 101128 filled with 18 gives "18 days left".
inline const char* const kHubTexts =
    "90000004=Next day\n"
    "90000005=Month card\n"
    "90000006=Play time\n"
    "90000007=Limited tasks\n"
    "90000008=First purchase\n"
    "90000009=Pay back\n"
    "101131=Events\n"
    "101128={0} days left\n"
    "101146=Month card\n"
    "77004019=Claim\n"
    "101285=Next in\n"
    "101509=Buy now\n"
    "105036=Take the reward\n"
    "170057=Taken\n"
    "170041={0} wood\n"
    "170042={0} food\n"
    "170043={0} stone\n"
    "170044={0} iron\n"
    "item_name=Speed-up\n"
    "item_desc=Speeds up a queue\n"
    "chest_name=Chest\n"
    "E100001=Something went wrong\n";

// The month card event 57001 (offer 9100); play-time activities 7101 (the usual icon) and 7102;
// item 200101 (type 3, colour 2), chest 200102 (type 7).
inline const char* const kHubDatabase =
    "<Database>"
    "<Group name=\"activity\">"
    "<ItemSpec id=\"57001\" type=\"2\" sort=\"5\" activityid=\"9100\" Advertise_pic=\"ad1\"/>"
    "</Group>"
    "<Group name=\"deseno_activity\">"
    "<ItemSpec id=\"7101\" activity_icon=\"8_exciting_comtime_0\" task_id=\"71011\"/>"
    "<ItemSpec id=\"7102\" activity_icon=\"8_exciting_comtime_2\" task_id=\"71021\"/>"
    "</Group>"
    "<Group name=\"goods\">"
    "<ItemSpec id=\"200101\" name=\"item_name\" description=\"item_desc\" icon=\"item101\" type=\"3\" color=\"2\"/>"
    "<ItemSpec id=\"200102\" name=\"chest_name\" icon=\"item102\" type=\"7\" color=\"4\"/>"
    "</Group>"
    "</Database>";

class HubFixture : public CentreFixture {
protected:
    HubFixture() : CentreFixture(kHubTexts, kHubDatabase) {}

    // The base goes first because the steps below write into the session and data it prepares. The
    // login comes last, when offer 9100, which event 57001 names, is already stored.
    void SetUp() override {
        CentreFixture::SetUp();
        purge();
        data()->playerInfo.uid = "u42";
        data()->playerInfo.payTotal = 0;
        data()->monthCards.clear();
        data()->firstPay.rewards = nullptr;
        data()->firstPay.setrewardStatus(0);
        // The daily reset lies an hour ahead, so it does not fall into a test that has not moved
        // it nearer.
        data()->tomorrowTime = data()->getTimeStamp() + 3600;
        data()->goldExchange["9100"] = HVRGoldExchangeItem::create(
                makeReply({{"id", "9100"}, {"type", "5"}, {"dollar", "4.99"}, {"product_id", "gold_card"}}));
        loginEvents(nlohmann::json::array({event("57001", -60, 86400)}));
    }
    // A test stopped by a failed ASSERT skips its own last lines, so the claim's scripted answers
    // are switched off here too.
    void TearDown() override {
        server.useScriptedError("first.pay.reward", false);
        server.setSilent("first.pay.reward", false);
        purge();
        CentreFixture::TearDown();
    }
    static void purge() {
        RepayController::purgeData();
        HVRCompTimeForPlayController::purgeData();
    }

    // --- what runs ---
    static HVRMonthCardInfo* card(bool owned, bool accepted, int times = 3, int count = 30) {
        // times counts the days used out of count: 12 of 30 leaves 18. The id is the key of the
        // offer as well, and a second call replaces the stored card.
        HVRMonthCardInfo* made = HVRMonthCardInfo::create(
                makeReply({{"itemId", "9100"}, {"available", owned ? "1" : "0"}, {"accepted", accepted ? "1" : "0"},
                           {"times", std::to_string(times)}, {"count", std::to_string(count)}}));
        data()->monthCards["9100"] = made;
        return made;
    }
    // The login's first-purchase rewards.
    static void firstPayRewards(const nlohmann::json& rewards) {
        data()->firstPay.parse(makeReply({{"firstPayReward", rewards}}));
    }
    static void repayRunning() {
        RepayController::getInstance()->initRepayInfo(
                makeReply({{"startTime", ms(kNow - 60)}, {"endTime", ms(kNow + 7 * 86400)}, {"payPoint", "0"}}));
    }
    static void playTime(const std::vector<std::pair<std::string, bool>>& activities) {
        HVRCompTimeForPlayController::getInstance()->actRewardFlags = activities;
    }
    static void nextDay(bool on, int ndr) {
        data()->nextDayRewardSwitch = on;
        data()->playerInfo.ndr = ndr;
    }

    // --- the hub ---
    HVRExcitingEventsView* openHub() {
        // Null when the view cannot be created, so callers assert on it.
        HVRExcitingEventsView* hub = HVRExcitingEventsView::create();
        if (hub) dialogs()->addDialogInView(hub, true, false, false);
        pumpFrames(2);
        return hub;
    }
    // The hub reacts while the notification is being posted; no frame has to pass before its page
    // can be read.
    static void choose(engine::Ref* choice) {
        HVRNotificationCenter::sharedNotificationCenter()->postNotification("exciting_events_choose_index", choice);
    }
    // The shown tab of a picture; null when none is shown.
    static HVRExcitingEventsAdCell* tab(HVRExcitingEventsAdView* strip, const std::string& picture) {
        engine::TableView* table = strip->getTable();
        // An index without a live cell gives null, which the cast passes on and the loop skips.
        for (ssize_t i = 0; i < table->getCellCount(); ++i)
            if (auto* cell = dynamic_cast<HVRExcitingEventsAdCell*>(table->cellAtIndex(i)))
                if (cell->getPicture() == picture) return cell;
        return nullptr;
    }
    // The key holds the uid set in SetUp; for picture ad1 it ends in "data_u42_ad1".
    static std::string clickMark(const std::string& picture) {
        return engine::UserDefault::getInstance()->getStringForKey(
                "exciting_events_ad_cell.click.data_u42_" + picture);
    }
};
