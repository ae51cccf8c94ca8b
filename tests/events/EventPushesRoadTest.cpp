/*
 * Sends server pushes through a logged-in session and checks what they leave in the controllers,
 * the player data and the posted notices. Cases sit in tables. Except in the last test, whose
 * rounds build on one another, a round first resets the shared singletons it reads, as it would
 * otherwise see values left by the round before. pushAndSettle then waits for the reply to a
 * request sent after the push, so the expectations can read the result at once. Null params go out
 * as a message without a "params" field, which is a different case from an empty object.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/HVRCityNotifications.h"
#include "Ext/HVREventNotifications.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRQuestNotifications.h"
#include "Ext/HVRScreenNotifications.h"
#include "controller/HVRAffairsController.h"
#include "controller/HVRDailyActiveController.h"
#include "events/EventsFixture.h"
#include "model/HVRDictReader.h"
#include "scene/world/HVRWorldController.h"

using namespace engine;
using nlohmann::json;

namespace {

// Adds to the base the two controllers that EventsFixture::purgeControllers does not drop, affairs
// and daily activity, and the world activity table that one push writes to.
class EventPushesRoadTest : public EventsFixture {
protected:
    // The base comes first because it brings up the session; the purges then give the test empty
    // controllers whatever ran before it.
    void SetUp() override {
        EventsFixture::SetUp();
        HVRAffairsController::purgeData();
        HVRDailyActiveController::purge();
    }
    // Runs in the reverse order of SetUp: this suite's own state goes while the session still
    // stands, and the base is torn down last. The affair lists are emptied by type, 1 for personal
    // and 2 for alliance.
    void TearDown() override {
        affairs()->removeAllAffairs(1);
        affairs()->removeAllAffairs(2);
        HVRAffairsController::purgeData();
        HVRDailyActiveController::purge();
        // "push.act.time" leaves an entry here that none of the purges in these fixtures names, so
        // it is cleared by hand.
        HVRWorldController::getInstance()->activityTable.clear();
        EventsFixture::TearDown();
    }
    static HVRAffairsController* affairs() { return HVRAffairsController::getInstance(); }
    static HVRCompTimeForPlayController* tasks() { return HVRCompTimeForPlayController::getInstance(); }
};

// The time arrives as text in milliseconds and is kept as whole seconds plus one: "5000" gives 5 +
// 1 = 6, and "1700086400999" loses its 999 and gives 1700086400 + 1 = 1700086401. A time of 1 or
// below zero, a word, a nested object or a missing field changes nothing and posts nothing.
TEST_F(EventPushesRoadTest, NextDayRewardTimeTakesOnlyAReadableTimeAboveOne) {
    struct Case {
        json params;
        int ndr;
    };
    const Case cases[] = {
        {{{"ndr", "5000"}}, 6},
        {{{"ndr", "1700086400999"}}, 1700086401},
        {{{"ndr", "1"}}, 77},
        {{{"ndr", "-5000"}}, 77},
        {{{"ndr", "soon"}}, 77},
        {{{"ndr", {{"at", "5000"}}}}, 77},
        {json::object(), 77},
        {nullptr, 77},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.params.dump());
        // 77 marks "untouched". No accepted case may expect 77, because the notice count below is
        // derived from it.
        data()->playerInfo.ndr = 77;
        PostLog seen({notice::kRepayInfoInit});
        pushAndSettle("push.nextday.reward", c.params);
        EXPECT_EQ(data()->playerInfo.ndr, c.ndr);
        EXPECT_EQ(seen.count(), c.ndr == 77 ? 0 : 1);
    }
}

// A finished task sets its own state and the reward flag of the activity that owns it, so 70011
// raises 7001 and 70021 raises 7002. An unknown task is passed over and the next entry still
// counts, while an entry that is no dictionary ends the reading: 70012 behind it stays 0. Both
// notices go out even for an empty, unreadable or missing list.
TEST_F(EventPushesRoadTest, SevenDayCompletionSkipsUnknownTasksStopsAtABadEntryAndAlwaysPosts) {
    const std::vector<std::string> ids = {"70011", "70012", "70021"};  // of 7001, 7001 and 7002
    tasks()->actRewardFlags = {{"7001", false}, {"7002", false}};
    struct Case {
        const char* label;
        json params;
        std::vector<int> states;  ///< 70011, 70012, 70021 afterwards
        std::vector<bool> flags;  ///< 7001, 7002 afterwards
    };
    const Case cases[] = {
        {"unknown task first",
         {{"pushTask7DayArr", {{{"taskId", "t-x"}, {"state", "3"}}, {{"taskId", "70011"}, {"state", "3"}}}}},
         {3, 0, 0}, {true, false}},
        {"a bad entry stops the list",
         {{"pushTask7DayArr", {{{"taskId", "70021"}, {"state", "2"}}, "70012", {{"taskId", "70012"}, {"state", "2"}}}}},
         {0, 0, 2}, {false, true}},
        {"unreadable state and no task id",
         {{"pushTask7DayArr", {{{"taskId", "70011"}, {"state", "done"}}, {{"state", "2"}}}}}, {0, 0, 0},
         {false, false}},
        {"empty list", {{"pushTask7DayArr", json::array()}}, {0, 0, 0}, {false, false}},
        {"a text for the list", {{"pushTask7DayArr", "70011"}}, {0, 0, 0}, {false, false}},
        {"no params", nullptr, {0, 0, 0}, {false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The ids must be tasks of kEventDatabase, since the record found is used without a null
        // check.
        for (const std::string& id : ids) tasks()->getCompTimeForPlayTaskInfoById(id)->state = 0;
        for (auto& flag : tasks()->actRewardFlags) flag.second = false;
        PostLog seen({notice::kCompTimeForPalyRefresh, notice::kExcitingEventsAdCellRefresh});
        pushAndSettle("push.task7day.complete", c.params);
        std::vector<int> states;
        for (const std::string& id : ids) states.push_back(tasks()->getCompTimeForPlayTaskInfoById(id)->state);
        std::vector<bool> flags;
        for (const auto& flag : tasks()->actRewardFlags) flags.push_back(flag.second);
        EXPECT_EQ(states, c.states);
        EXPECT_EQ(flags, c.flags);
        // The whole list is compared, so the order of the two notices and their number count too.
        EXPECT_EQ(seen.names,
                  (std::vector<std::string>{notice::kCompTimeForPalyRefresh, notice::kExcitingEventsAdCellRefresh}));
    }
}

// The event is taken only when "scoreAct" is a dictionary. The phase is stored one higher than
// sent, so "3" becomes 4; a push that is not taken leaves the empty id and phase 0 of a purged
// controller.
TEST_F(EventPushesRoadTest, ScoreUpdateNeedsItsEventDictionary) {
    struct Case {
        json params;
        bool taken;
    };
    const Case cases[] = {
        {{{"scoreAct", {{"id", "s-2"}, {"curPhase", "3"}}}}, true},
        {{{"scoreAct", "s-2"}}, false},
        {json::object(), false},
        {nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.params.dump());
        HVRActivityController::purgeData();
        PostLog seen({notice::kUpdateActivityEvent});
        pushAndSettle("push.score.update", c.params);
        const HVRActivityEventInfo& event = HVRActivityController::getInstance()->currentEvent;
        EXPECT_EQ(event.id, c.taken ? "s-2" : "");
        EXPECT_EQ(event.curPhase, c.taken ? 4 : 0);
        EXPECT_EQ(seen.count(), c.taken ? 1 : 0);
    }
}

// The list decides whether a push counts: without it the people, time and reward sent along are
// ignored too. With it, each value stands alone, so an unreadable or missing one keeps what was
// there, and a time of "-5" becomes 0. Times come in milliseconds and are kept in seconds:
// "1700007200000" gives 1700007200.
TEST_F(EventPushesRoadTest, AffairsApplyOnlyWithTheirListAndReadTimesOfZeroOrLessAsZero) {
    // The outer braces make an array and the inner ones its single object, hence a list size of 1
    // in the cases that use it.
    const json list = {{{"uid", "af-1"}, {"type", "1"}, {"id", "9001"}}};
    struct Case {
        const char* label;
        const char* cmd;
        json params;
        size_t personal, alliance;
        int people, personalRefresh, allianceRefresh;
        const char* reward;
    };
    // The command picks the list that is filled, not the "type" of the entry: the alliance entry
    // has type "3" and is still counted under 2.
    const Case cases[] = {
        {"personal", "affairs.push",
         {{"affairs", list}, {"affairsValue", {{"people", "7"}, {"time", "1700007200000"}, {"reward", "r-1"}}}}, 1, 0,
         7, 1700007200, 0, "r-1"},
        {"no list, a value", "affairs.push",
         {{"affairs", "af-1"}, {"affairsValue", {{"people", "7"}, {"time", "1700007200000"}, {"reward", "r-1"}}}}, 0,
         0, 3, 0, 0, "old"},
        {"unreadable values", "affairs.push",
         {{"affairs", list}, {"affairsValue", {{"people", "many"}, {"time", "-5"}}}}, 1, 0, 3, 0, 0, "old"},
        {"list without value", "affairs.push", {{"affairs", list}}, 1, 0, 3, 0, 0, "old"},
        {"alliance", "alliance.affair",
         {{"affairs", {{{"uid", "af-2"}, {"type", "3"}}}}, {"league", "1700003600000"}}, 0, 1, 3, 0, 1700003600, "old"},
        {"alliance, a time below zero", "alliance.affair", {{"affairs", json::array()}, {"league", "-1"}}, 0, 0, 3, 0,
         0, "old"},
        {"alliance without a list", "alliance.affair", {{"league", "1700003600000"}}, 0, 0, 3, 0, 0, "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        HVRAffairsController::purgeData();
        affairs()->removeAllAffairs(1);
        affairs()->removeAllAffairs(2);
        // Seeded after the purge so that a value the push left alone shows as 3 or "old" rather
        // than as a default.
        affairs()->setPeople(3);
        affairs()->reward = "old";
        pushAndSettle(c.cmd, c.params);
        EXPECT_EQ(HVRAffairsController::getAffairListByType(1).size(), c.personal);
        EXPECT_EQ(HVRAffairsController::getAffairListByType(2).size(), c.alliance);
        EXPECT_EQ(affairs()->getPeoPle(), c.people);
        EXPECT_EQ(affairs()->getRefreshTime(1), c.personalRefresh);
        EXPECT_EQ(affairs()->getRefreshTime(2), c.allianceRefresh);
        EXPECT_EQ(affairs()->reward, c.reward);
    }
}

// Rounds run in table order without a reset between them: the second "push.sock.new" expects
// "|m1|m2" because the first left "|m1". Where the reached function just returns true, the posted
// notices are the whole check.
TEST_F(EventPushesRoadTest, EachPushReachesTheControllerOfItsFeature) {
    // The daily quest case needs the activity open; the end of the test closes it to show the
    // difference.
    HVRDailyActiveController::shared()->setDailyActiveOpenFlag(1);
    struct Case {
        const char* cmd;
        json params;
        std::vector<std::string> posted;
        std::function<bool()> reached;
    };
    const Case cases[] = {
        {"task.push", {{"task", json::array()}}, {notice::kQuestStateUpdate}, [] { return true; }},
        {"push.task.new", {{"task", json::array()}}, {notice::kQuestStateUpdate}, [] { return true; }},
        {"push.task.complete", {{"task", "q-1"}}, {}, [] { return true; }},
        {"achieve.push", {{"achieve", json::array()}}, {}, [] { return true; }},
        {"push.achieve.complete", {{"achieve", json::array()}}, {notice::kAchievementStateChange}, [] { return true; }},
        {"push.daily.quest", {{"quest", {{{"id", "d-unknown"}}, "d-2"}}}, {notice::kDailyQuestBoxInit},
         [] { return true; }},
        {"act.score.gcm", {{"t", "3"}, {"et", "1800000000000"}}, {},
         [] { return HVRActivityController::getInstance()->activityMap.count(3) == 1; }},
        {"push.sock.new", {{"msg", "m1"}}, {}, [] { return ChristmasActController::getInstance()->sockHistory == "|m1"; }},
        {"push.sock.new", {{"msg", "m2"}}, {},
         [] { return ChristmasActController::getInstance()->sockHistory == "|m1|m2"; }},
        {"push.act.time", {{"t", "0"}, {"opt", "1"}, {"st", "2"}, {"et", "3"}}, {},
         [] { return HVRWorldController::getInstance()->activityTable.count(WORLD_ACT_THRONE) == 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cmd);
        PostLog seen({notice::kQuestStateUpdate, notice::kAchievementStateChange, notice::kDailyQuestBoxInit});
        pushAndSettle(c.cmd, c.params);
        // An empty expected list means that none of the three watched notices was posted; others
        // are not seen by this log.
        EXPECT_EQ(seen.names, c.posted);
        EXPECT_TRUE(c.reached());
    }

    // While the daily activity is closed its push changes nothing.
    HVRDailyActiveController::shared()->setDailyActiveOpenFlag(0);
    PostLog seen({notice::kDailyQuestBoxInit});
    pushAndSettle("push.daily.quest", {{"quest", json::array()}});
    EXPECT_EQ(seen.count(), 0);
}

}  // namespace
