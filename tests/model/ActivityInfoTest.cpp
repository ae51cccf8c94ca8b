/*
 * Feeds hand-built server dictionaries to the activity, achievement, daily task, reward box and
 * first purchase records and checks the fields, notices and outgoing commands that follow. The
 * fixture attaches its notice logs before a test body runs, so a body can compare counts around a
 * call. Reward flags, gold mine, event list and building levels live in singletons, so a test
 * plants the values it depends on before it parses. The last test puts one malformed value under a
 * whole list of keys and sends it through the same parsers, which must fall back to defaults or
 * clamp.
 */
#include <climits>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "command/EventCommands.h"
#include "model/HVRAchievementInfo.h"
#include "model/HVRActivityEventInfo.h"
#include "model/HVRActivityEventObj.h"
#include "model/HVRActivityInfo.h"
#include "model/HVRDailyActBoxInfo.h"
#include "model/HVRDailyActItemInfo.h"
#include "model/HVRFirstPayInfo.h"
#include "model/RecordTablesFixture.h"
#include "support/PostLog.h"

using namespace engine;

namespace {

using Flags = std::vector<std::pair<std::string, bool>>;

class ActivityInfoTest : public RecordTablesTest {
protected:
    // The logs are attached after the base has set up, so they count what is posted from here on.
    // The first test relies on that when it expects a total of exactly 5.
    void SetUp() override {
        RecordTablesTest::SetUp();
        adCells.observe(notice::kExcitingEventsAdCellRefresh);
        gameUi.observe(notice::kExcitingEventsGameUiRefresh);
        claimable.observe(notice::kAchievementVisibleChange);
    }

    // Returns a reference into the controller, so a test can plant entries there and see whether a
    // parse replaced them.
    static Flags& flags() { return HVRCompTimeForPlayController::getInstance()->actRewardFlags; }

    PostLog adCells;
    PostLog gameUi;
    PostLog claimable;
};

TEST_F(ActivityInfoTest, SevenDayTasksAtLoginAndFromTheReply) {
    struct Case {
        const char* text;
        bool atLogin;
        Flags expected;
        size_t commands;
    };
    // Entries are split at "|" and need exactly two pieces around the comma. In the third row "7"
    // reads as true, so any nonzero number counts; in the last row "1003" has one piece, "," has
    // empty ones, and "x" is no number and reads as false.
    const Case cases[] = {
        {"1001,1|1002,0", true, {{"1001", true}, {"1002", false}}, 2},
        {"1001,1|1002,0", false, {{"1001", true}, {"1002", false}}, 0},
        {"1001,1,5|1002,7", true, {{"1002", true}}, 1},  // three pieces: skipped
        {"", true, {}, 0},
        {"1003|,|1004,x", true, {{"1004", false}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        clearSent();
        // The stale entry must vanish in each case, even for the empty text: a section that is
        // present replaces the list and does not add to it.
        flags() = {{"stale", true}};
        // The logs keep counting across the cases, so each round compares with the count before
        // its own call.
        int posts = adCells.count();
        HVRCommonUtils::initAct7DayTaskInfo(makeDict({{"act7DayTaskInfo", c.text}}), c.atLogin);
        EXPECT_EQ(flags(), c.expected);
        // At login one command goes out for each entry kept, in list order; otherwise none. The
        // assertion stops the test on a mismatch, because the loop below uses the command's index
        // to look into the expected flags.
        ASSERT_EQ(sent().size(), c.commands);
        for (size_t i = 0; i < sent().size(); ++i) {
            EXPECT_EQ(sent()[i].name, "show.task7day.info");
            EXPECT_EQ(sent()[i].actId, c.expected[i].first);
        }
        // The notice is posted once per parse, not once per entry, and also when the list ends up
        // empty.
        EXPECT_EQ(adCells.count(), posts + 1);
        EXPECT_EQ(gameUi.count(), adCells.count());
    }

    // Without the key nothing changes and nothing is posted.
    flags() = {{"kept", true}};
    HVRCommonUtils::initAct7DayTaskInfo(makeDict({}), true);
    EXPECT_EQ(flags(), (Flags{{"kept", true}}));
    // Five cases gave one post each, and the call without the key added none.
    EXPECT_EQ(adCells.count(), 5);

    // The information command's reply reads the same section, without asking again.
    clearSent();
    auto* command = new CompTimeForPlayInfoCommand("1001");
    // A reply to another command is refused with false, and its contents are not looked at for
    // flags.
    EXPECT_FALSE(command->handleRecieve(makeDict({{"cmd", "other"}})));
    EXPECT_TRUE(command->handleRecieve(
        makeDict({{"cmd", "show.task7day.info"}, {"params", makeDict({{"act7DayTaskInfo", "1005,1"}})}})));
    // The command was made with new and handed straight to handleRecieve without being sent, so
    // the test gives up its own reference here.
    command->release();
    EXPECT_EQ(flags(), (Flags{{"1005", true}}));
    EXPECT_TRUE(sent().empty());
}

TEST_F(ActivityInfoTest, ActivitySectionLeavesTheGoldMineAloneWithoutItsKey) {
    HVRGoldMineController* goldMine = HVRGoldMineController::getInstance();
    goldMine->goldMineSwitch = true;
    goldMine->parseGoldMine(makeDict({{"ft", "5000000"}, {"st", "4000000"}}));
    // "mine" and "goldmine" are separate sections. Here only "mine" is sent: it fills the social
    // controller, while the gold mine must keep the 5000 seconds it got from "5000000"
    // milliseconds.
    HVRCommonUtils::initActivity(makeDict({{"scoreAct", makeDict({{"id", "s1"}, {"curPhase", "2"}})},
                                           {"activity", makeArray({makeDict({{"id", "57000"}, {"type", "6"}})})},
                                           {"mine", makeDict({{"miner", "3"}, {"level", "2"}})}}));
    EXPECT_EQ(goldMine->getFinishTime(), 5000);
    HVRActivityController* activities = HVRActivityController::getInstance();
    EXPECT_EQ(activities->currentEvent.id, "s1");
    // The phase is sent counting from 0, so "2" is stored as 3.
    EXPECT_EQ(activities->currentEvent.curPhase, 3) << "phases count from 1";
    ASSERT_EQ(activities->eventList->count(), 1u);
    auto* entry = dynamic_cast<HVRActivityEventObj*>(activities->eventList->objectAtIndex(0));
    // The list holds plain objects; the cast gives null for an entry of another class, which has
    // to be caught before the fields are read.
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->type, 1) << "the kind is the database's";
    EXPECT_EQ(entry->name, "Kill event");
    EXPECT_EQ(HVRSocialController::getInstance()->miner, 3);
    EXPECT_EQ(HVRSocialController::getInstance()->level, 2);

    HVRCommonUtils::initActivity(makeDict({{"goldmine", makeDict({{"ft", "7000000"}, {"st", "6000000"}})}}));
    EXPECT_EQ(goldMine->getFinishTime(), 7000);
    EXPECT_EQ(goldMine->getStartTime(), 6000);
    // A missing event list empties the lists; a missing score event keeps the one there is.
    EXPECT_EQ(activities->currentEvent.id, "s1");
    EXPECT_EQ(activities->eventList->count(), 0u);
}

TEST_F(ActivityInfoTest, EventEntryToDictionary) {
    data()->setWorldTime(1000, 1);
    HVRActivityEventObj* entry = HVRActivityEventObj::create();
    entry->parse(makeDict({{"id", "57000"}, {"type", "2"}, {"startTime", "10000"}, {"endTime", "0"}, {"desc", "act_desc"},
                           {"sort", "4"}, {"activityid", "9100"}, {"exchange", "ex"}, {"num", "12"}}));
    // 10000 ms become 10 s, and the zone of one hour set above adds 3600. An end time of 0 is left
    // at 0 and gets no zone shift, so it can still be told from a real time.
    EXPECT_EQ(entry->startTime, 10 + 3600);
    EXPECT_EQ(entry->endTime, 0);
    Dictionary* dict = entry->toDic();
    // The keys are compared as a vector, so their order counts as well as their names.
    EXPECT_EQ(dict->allKeys(),
              (std::vector<std::string>{"name", "type", "startTime", "endTime", "id", "desc", "descDia", "desc_info",
                                        "sort", "activityid", "Advertise_pic", "exchange", "story", "num"}));
    EXPECT_EQ(dict->valueForKey("name")->getString(), "Kill event");
    EXPECT_EQ(dict->valueForKey("type")->getString(), "1") << "the database's kind, not the server's";
    EXPECT_EQ(dict->valueForKey("startTime")->getString(), "3610");
    // The sent "desc" comes out under "descDia", while "desc" carries the text "Kill zombies".
    // Mixing up the two keys would show the wrong text.
    EXPECT_EQ(dict->valueForKey("descDia")->getString(), "act_desc");
    EXPECT_EQ(dict->valueForKey("desc")->getString(), "Kill zombies");
    EXPECT_EQ(dict->valueForKey("exchange")->getString(), "ex");
    EXPECT_EQ(dict->valueForKey("num")->getString(), "12");
}

TEST_F(ActivityInfoTest, ScoreActivityAndActivityRecords) {
    HVRActivityEventInfo score;
    score.parse(makeDict({{"beginTime", "5000"}, {"endTime", "9000"}, {"id", "a"}, {"reward", "r1"},
                          {"rankReward", makeArray({makeDict({{"x", "1"}})})}}));
    EXPECT_EQ(score.beginTime, 5);
    EXPECT_EQ(score.reward, "r1");
    EXPECT_EQ(score.rankReward->count(), 1u);
    score.parse(makeDict({{"id", "b"}}));
    EXPECT_EQ(score.beginTime, 5);  // times only when present
    score.reset();
    EXPECT_EQ(score.endTime, 0);
    EXPECT_EQ(score.id, "");
    // After a reset the list is empty but not null, so count() can be called on it.
    EXPECT_EQ(score.rankReward->count(), 0u);

    HVRActivityInfo* activity = HVRActivityInfo::create();
    ASSERT_NE(activity, nullptr);
    activity->parse(makeDict({{"st", "2000"}, {"rewardFlag", "1"}, {"action", "4;1|9"}}));
    EXPECT_EQ(activity->st, 2);
    EXPECT_EQ(activity->rewardFlag, "1");
    // Entries are split at "|" and only the number before ";" is kept: "4;1|9" gives 4 and 9, and
    // the 1 is dropped.
    EXPECT_EQ(activity->action, (std::set<int>{4, 9}));
}

TEST_F(ActivityInfoTest, AchievementBecomesClaimableOnlyAtItsTarget) {
    HVRAchievementInfo achievement;
    achievement.initData("2000");
    // Nothing was sent yet: the target and texts come from table row 2000. The description shows
    // the target shortened, 1500 as "1.5K".
    EXPECT_DOUBLE_EQ(achievement.target, 1500);
    EXPECT_EQ(achievement.name, "Hoarder");
    EXPECT_EQ(achievement.description, "Collect 1.5K wood");
    EXPECT_EQ(achievement.iconMain, "am.png");
    EXPECT_EQ(achievement.iconSub, "as.png");
    achievement.visible = true;

    // Progress below the target leaves it closed, and says nothing.
    achievement.updateNumData(makeDict({{"num", "1499"}}));
    EXPECT_EQ(achievement.claimable, 0);
    EXPECT_EQ(claimable.count(), 0);
    // The target itself is enough: 1499 stays closed, 1500 opens.
    achievement.updateNumData(makeDict({{"num", "1500"}}));
    EXPECT_EQ(achievement.claimable, 1);
    EXPECT_EQ(claimable.count(), 1);
    // Once claimable, no second notice.
    achievement.updateNumData(makeDict({{"num", "2000"}}));
    EXPECT_EQ(claimable.count(), 1);

    // A hidden achievement is not opened by progress pushes.
    HVRAchievementInfo hidden;
    hidden.initData("2000");
    hidden.updateNumData(makeDict({{"num", "9999"}}));
    EXPECT_EQ(hidden.claimable, 0);
}

TEST_F(ActivityInfoTest, AchievementUpdateReplacesTheRewards) {
    HVRAchievementInfo achievement;
    Array* rewards = makeArray({makeDict({{"type", "1"}}), makeDict({{"type", "2"}})});
    achievement.updateData(makeDict({{"id", "2000"}, {"num", "10"}, {"state", "0"}, {"reward", rewards}}));
    EXPECT_EQ(achievement.claimable, 0);
    ASSERT_EQ(achievement.rewards->count(), 2u);
    // The same two rewards are sent again and the count stays 2, not 4, since the list is cleared
    // before it is filled.
    achievement.updateData(makeDict({{"reward", rewards}}));
    EXPECT_EQ(achievement.rewards->count(), 2u);
    achievement.updateData(makeDict({{"reward", makeArray({makeDict({{"type", "3"}})})}}));
    EXPECT_EQ(achievement.rewards->count(), 1u);
    // Without "reward" the list stays.
    achievement.updateData(makeDict({{"num", "11"}}));
    EXPECT_EQ(achievement.rewards->count(), 1u);

    // Claimable at the target while the reward is not taken.
    achievement.updateData(makeDict({{"num", "1500"}, {"state", "1"}}));
    EXPECT_EQ(achievement.claimable, 0);
    // Only the state is sent, so the stored 1500 is judged again. Unlike the progress push, this
    // update opens the record although the test never sets visible.
    achievement.updateData(makeDict({{"state", "0"}}));
    EXPECT_EQ(achievement.claimable, 1);
}

TEST_F(ActivityInfoTest, AchievementVisibleFromTheMainBuildingLevel) {
    HVRAchievementInfo achievement;
    achievement.initData("2000");  // needs level 5
    HVRBuildingController* buildings = HVRBuildingController::getInstance();
    buildings->setBuildingLevel(true, HVRBuildingController::kMainBuildingKey, 4);
    EXPECT_FALSE(achievement.refreshVisibleFlag());
    EXPECT_FALSE(achievement.visible);
    buildings->setBuildingLevel(true, HVRBuildingController::kMainBuildingKey, 5);
    EXPECT_TRUE(achievement.refreshVisibleFlag());
    EXPECT_TRUE(achievement.visible);
    // The result reports a change, not the current state: the flag was set by the call before, so
    // this one has nothing to do.
    EXPECT_FALSE(achievement.refreshVisibleFlag());
}

TEST_F(ActivityInfoTest, DailyTaskIconsAndProgress) {
    data()->playerInfo.shili = 2;
    struct Case {
        const char* icon;
        const char* expected;
    };
    // A plain name gets the player's shili as suffix, so "daily" becomes "daily_2.png". A name
    // with "item" at its start or end gets only the extension.
    const Case cases[] = {{"daily", "daily_2.png"}, {"item_box", "item_box.png"}, {"big_item", "big_item.png"}};
    for (const Case& c : cases) {
        HVRDailyActItemInfo task;
        task.icon = c.icon;
        EXPECT_EQ(task.getIcon(), c.expected);
    }
    HVRDailyActItemInfo task;
    // Without an icon name a general picture is used, with the same suffix.
    EXPECT_EQ(task.getIcon(), "Ranking_icon_2.png");
    task.initData("3000");
    EXPECT_EQ(task.name, "Train troops");
    EXPECT_EQ(task.pic, "dp.png");
    EXPECT_EQ(task.point, 20);

    task.updateData(makeDict({{"times", "1"}, {"totalTimes", "3"}}), true);
    EXPECT_FALSE(task.hasCom);
    // totalTimes is not sent and stays 3 from the update before, so 3 of 3 completes the task.
    // With false as second argument justCompleted stays off.
    task.updateData(makeDict({{"times", "3"}}), false);
    EXPECT_TRUE(task.hasCom);
    EXPECT_FALSE(task.justCompleted);
    // The sent "hasCom" wins over the count: the task is complete although times is 0 of 3. This
    // time the second argument is true, and justCompleted is set.
    task.updateData(makeDict({{"hasCom", "1"}, {"times", "0"}}), true);
    EXPECT_TRUE(task.hasCom);
    EXPECT_TRUE(task.justCompleted);
}

TEST_F(ActivityInfoTest, RewardBoxAndFirstPurchase) {
    HVRDailyActBoxInfo* box = HVRDailyActBoxInfo::create();
    box->initData("3100");
    EXPECT_EQ(box->point, 40);
    Array* info = makeArray({"r"});
    box->updateData(makeDict({{"info", info}}));
    EXPECT_EQ(box->point, 40);
    // The pointers are compared: the box holds the very array that was sent, not a copy. A null
    // update further down must not drop it.
    EXPECT_EQ(box->info.get(), info);
    box->updateData(nullptr);
    EXPECT_EQ(box->info.get(), info);

    HVRFirstPayInfo firstPay;
    firstPay.state = 3;
    Array* rewards = makeArray({makeDict({{"type", "1"}})});
    firstPay.parse(makeDict({{"firstPayReward", rewards}}));
    // No "state" was sent, yet the 3 is gone: a missing state reads as 0 here, where other records
    // keep their old value.
    EXPECT_EQ(firstPay.state, 0);
    EXPECT_EQ(firstPay.rewards.get(), rewards);
    firstPay.parse(makeDict({{"firstPayReward", "text"}}));
    // A value that is no list leaves null instead of an empty list, so a reader has to check the
    // pointer first.
    EXPECT_EQ(firstPay.rewards.get(), nullptr);
}

TEST_F(ActivityInfoTest, BadValuesGiveTheDefaults) {
    // The keys of all the parsers below are joined in one list, so one dictionary per kind serves
    // every call.
    const std::initializer_list<const char*> keys = {
        "id", "num", "state", "reward", "startTime", "endTime", "type", "sort", "st", "et", "action", "events",
        "readyTime", "beginTime", "curPhase", "times", "totalTimes", "hasCom", "point", "info", "firstPayReward",
        "act7DayTaskInfo", "scoreAct", "activity", "mine", "goldmine"};
    for (BadValue kind : {BadValue::Dictionary, BadValue::Array, BadValue::Huge, BadValue::HugeNegative,
                          BadValue::NotANumber}) {
        SCOPED_TRACE(badValueName(kind));
        Dictionary* d = makeBadDict(keys, kind);
        HVRActivityEventInfo score;
        score.parse(d);
        HVRActivityEventObj::create()->parse(d);
        HVRActivityEventObj::create()->toDic();
        HVRActivityInfo::create()->parse(d);
        HVRAchievementInfo achievement;
        achievement.updateData(d);
        achievement.updateNumData(d);
        HVRDailyActItemInfo task;
        task.initData(d);
        task.updateData(d, true);
        HVRDailyActBoxInfo::create()->updateData(d);
        HVRFirstPayInfo firstPay;
        firstPay.parse(d);
        HVRCommonUtils::initActivity(d);
        HVRCommonUtils::initAct7DayTaskInfo(d, true);
        // Exact defaults are checked for the two container kinds, which cannot be read as a number
        // or a text. They also come first in the loop, and sent() is not cleared between rounds,
        // so commands from a later kind cannot disturb the check.
        if (kind == BadValue::Dictionary || kind == BadValue::Array) {
            EXPECT_EQ(score.curPhase, 0);
            EXPECT_EQ(score.beginTime, 0);
            EXPECT_DOUBLE_EQ(achievement.currentValue, 0);
            EXPECT_EQ(achievement.state, 0);
            EXPECT_TRUE(achievement.rewards->count() == 0);
            EXPECT_TRUE(flags().empty());
            EXPECT_TRUE(sent().empty());
        }
        if (kind == BadValue::Huge) {
            // The step from a phase counted from 0 to one counted from 1 must stop at INT_MAX and
            // not wrap round.
            EXPECT_EQ(score.curPhase, INT_MAX);
        }
        EXPECT_EQ(firstPay.rewards.get() != nullptr, kind == BadValue::Array);
    }
}

}  // namespace
