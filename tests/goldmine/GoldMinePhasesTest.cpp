/*
 * Checks the gold mine's life from the parsed record up to the city scene: phases and progress
 * against the world clock, damaged records, the local notice for the finish, a full run with help
 * and reward, and the building's flag and fade. The tests set the clock first and then feed a
 * record straight into parseGoldMine or let a scripted reply bring it. Since the controller keeps
 * its state between steps, the order inside a test matters, and several checks compare with a
 * count taken earlier.
 */
#include <climits>
#include <string>
#include <vector>

#include "Ext/HVRFriendNotifications.h"
#include "Ext/HVRGameDataNotifications.h"
#include "goldmine/GoldMineFixture.h"
#include "model/HVRToolInfo.h"
#include "scene/building/HVRActBuilding.h"
#include "scene/building/HVRBuildingScene.h"

using namespace engine;
using json = nlohmann::json;

namespace {

using GoldMinePhasesTest = GoldMineFixture;

TEST_F(GoldMinePhasesTest, PhasesAndProgressFollowTheServerClock) {
    struct Case {
        const char* name;
        long long start, finish, now;
        bool rewardTaken;
        bool idle, reward;
        int left;
        float progress;
    };
    // Left time is finish minus now and is not clamped: 1100 - 1050 = 50, but 1100 - 1200 = -100.
    // Progress is the elapsed part of the span, (1050 - 1000) / (1100 - 1000) = 0.5, and reads 1
    // when now lies outside the span or the span is empty. The finish itself already counts as
    // finished, and in these cases only a taken reward makes the mine idle.
    const Case cases[] = {
        {"half way", 1000, 1100, 1050, false, false, false, 50, 0.5f},
        {"finished, reward waiting", 1000, 1100, 1200, false, false, true, -100, 1.0f},
        {"finished, reward taken", 1000, 1100, 1200, true, true, false, -100, 1.0f},
        {"at the finish", 1000, 1100, 1100, false, false, true, 0, 1.0f},
        {"before the start", 1000, 1100, 900, false, false, false, 200, 1.0f},
        {"no span", 1100, 1100, 1050, false, false, false, 50, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data()->setWorldTime(static_cast<int>(c.now), 0);
        mine()->parseGoldMine(run(c.start, c.finish, c.rewardTaken));
        EXPECT_EQ(mine()->isIdle(), c.idle);
        EXPECT_EQ(mine()->canGetReward(), c.reward);
        EXPECT_EQ(mine()->getLeftTime(), c.left);
        EXPECT_FLOAT_EQ(mine()->getProgress(), c.progress);
        EXPECT_EQ(mine()->getMaxHelp(), HVRGoldMineController::kMaxHelp);
        EXPECT_EQ(mine()->getHelpTime(), 300);
    }
}

TEST_F(GoldMinePhasesTest, BadMineRecordsReadAsNoRunAndTheSwitchGuardsTheParse) {
    struct Case {
        const char* name;
        json record;
        int finish, helps;
    };
    // Text that is no number, negative values, and a dictionary or array in place of text all read
    // as 0. A value too large for the clock stops at INT_MAX. Milliseconds are cut, not rounded:
    // 1700000000999 becomes 1700000000.
    const Case cases[] = {
        {"not a number", {{"ft", "soon"}, {"hn", "many"}}, 0, 0},
        {"negative", {{"ft", "-5000"}, {"hn", "-3"}}, 0, 0},
        {"beyond the clock", {{"ft", "1e300"}}, INT_MAX, 0},
        {"a dictionary", {{"ft", {{"x", "1"}}}, {"hn", json::array()}}, 0, 0},
        {"whole seconds", {{"ft", "1700000000999"}, {"hn", "2"}}, 1700000000, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mine()->parseGoldMine(makeReply(c.record));
        EXPECT_EQ(mine()->getFinishTime(), c.finish);
        EXPECT_EQ(mine()->getHelpCount(), c.helps);
    }
    // The last case left 1700000000 as the finish, so the same value afterwards shows that the new
    // record was ignored.
    mine()->goldMineSwitch = false;
    mine()->parseGoldMine(run(kNow, kNow + 60));
    EXPECT_EQ(mine()->getFinishTime(), 1700000000) << "the mine off keeps what it had";
    // No expectation follows: the call only has to return on a null record.
    mine()->parseGoldMine(nullptr);
}

TEST_F(GoldMinePhasesTest, TheFinishedMineNoticeIsScheduledOnlyAheadAndWhenAllowed) {
    struct Case {
        const char* name;
        bool mineOn, allowed;
        int ahead;
        std::vector<std::string> calls;
    };
    // A finish still ahead first cancels the old notice and then schedules the new one with the
    // seconds left, here 100. With kind 9 off the cancel still goes out, so a notice scheduled
    // earlier does not stay behind. A finish at or before now, or a mine switched off, makes no
    // call at all.
    const Case cases[] = {
        {"ahead, allowed", true, true, 100,
         {"cancelNotification|201641", "pushNotification|201641|100|Your gold mine is done|0|16"}},
        {"ahead, kind 9 off", true, false, 100, {"cancelNotification|201641"}},
        {"passed", true, true, -5, {}},
        {"at the finish", true, true, 0, {}},
        {"mine off", false, true, 100, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        mine()->goldMineSwitch = c.mineOn;
        // Switch and permission have to be in place before the parse, because the parse itself
        // decides about the notice.
        allowMineNotice(c.allowed);
        mine()->parseGoldMine(run(kNow - 10, kNow + c.ahead));
        EXPECT_EQ(noticeCalls(), c.calls);
    }
}

TEST_F(GoldMinePhasesTest, ARunWorksHelpsAndPaysItsRewardIntoTheBag) {
    PostLog posts({notice::kGoldMineAfterWork, notice::kRefreshFriendsState});
    allowMineNotice(true);
    // The friends have to be known before the run starts, as their states are looked up below.
    loadFriends();
    ASSERT_TRUE(mine()->isMyFriend("f-ann"));
    EXPECT_TRUE(mine()->isIdle());

    answer("hvr.friend.work", friendFixture()["replies"]["hvr.friend.work"], [] { mine()->startWork("f-ann|f-bob"); });
    EXPECT_EQ(lastSent("hvr.friend.work"), (json{{"uids", "f-ann|f-bob"}}));
    EXPECT_EQ(posts.count(notice::kGoldMineAfterWork), 1);
    EXPECT_FALSE(mine()->isIdle());
    EXPECT_EQ(mine()->getLeftTime(), 3600);
    EXPECT_EQ(mine()->getFriendState("f-ann"), HVRFriendInfo::kWorking);
    EXPECT_EQ(mine()->getWorkers(), (std::vector<std::string>{"me", "f-ann", "f-bob"}));
    // The delay equals the left time checked above. Reading the calls here also empties the log
    // for the count after the help.
    EXPECT_EQ(noticeCalls(), (std::vector<std::string>{"cancelNotification|201641",
                                                       "pushNotification|201641|3600|Your gold mine is done|0|16"}));

    // Earlier steps may have posted this too, so the check below asks for one more and not for a
    // total.
    const int refreshes = posts.count(notice::kRefreshFriendsState);
    answer("hvr.friend.help", friendFixture()["replies"]["hvr.friend.help"], [] { mine()->startHelp("f-bob"); });
    EXPECT_EQ(mine()->getHelpCount(), 1);
    EXPECT_EQ(posts.count(notice::kRefreshFriendsState), refreshes + 1);
    EXPECT_EQ(noticeCalls().size(), 2u) << "the help's record schedules the notice again";

    // A refused claim changes nothing; the finished run pays out.
    data()->setWorldTime(kNow + 3601, 0);
    // The clock now stands one second past the 3600-second run.
    ASSERT_TRUE(mine()->canGetReward());
    answer("hvr.friend.goldmine.reward", friendFixture()["errors"]["hvr.friend.goldmine.reward"],
           [] { mine()->startGetReward(); });
    EXPECT_TRUE(mine()->canGetReward());
    // A refused claim does not even cancel the notice, while the paid one below does.
    EXPECT_TRUE(noticeCalls().empty());
    answer("hvr.friend.goldmine.reward", friendFixture()["replies"]["hvr.friend.goldmine.reward"],
           [] { mine()->startGetReward(); });
    EXPECT_TRUE(mine()->isIdle());
    EXPECT_EQ(mine()->getFinishTime(), 0);
    EXPECT_EQ(mine()->getHelpCount(), 0);
    EXPECT_EQ(mine()->getWorkers(), std::vector<std::string>{"me"});
    EXPECT_EQ(mine()->getFriendState("f-ann"), HVRFriendInfo::kNotSelectable);
    EXPECT_EQ(mine()->getFriendState("f-bob"), HVRFriendInfo::kFree);
    EXPECT_EQ(HVRToolController::getInstance()->getToolInfoById(200001)->getCNT(), 3);
    // The cancel stands alone because an emptied mine has no finish ahead to schedule.
    EXPECT_EQ(noticeCalls(), std::vector<std::string>{"cancelNotification|201641"});
}

TEST_F(GoldMinePhasesTest, TheCityHearsTheWaitingWorkersAndFadesTheMine) {
    HVRBuildingScene* city = HVRBuildingScene::create(1);
    ASSERT_NE(city, nullptr);
    Director::getInstance()->getRunningScene()->addChild(city);
    // Lets the replies still under way arrive before the mine's nodes are looked up.
    settleReplies();
    Node* anchor = city->getHvrGoldmineNode();
    ASSERT_NE(anchor, nullptr);
    auto* building = dynamic_cast<HVRActBuilding*>(anchor->getChildByTag(HVRBuildingScene::kGoldMineTag));
    Node* flag = anchor->getChildByTag(HVRBuildingScene::kGoldMineFlagTag);
    ASSERT_NE(building, nullptr);
    ASSERT_NE(flag, nullptr);
    ASSERT_NE(building->getActBuildSpr(), nullptr);

    // The first friend list of a mine at work tells the city its workers (help given + the player).
    mine()->parseGoldMine(run(kNow - 10, kNow + 600, false, 2));
    // Makes the next list count as the first one. With the city's count set to 0, the 3 below (2
    // helps + 1 player) can only come from that list.
    mine()->friendsLoaded = false;
    city->setWaitKugongCount(0);
    loadFriends();
    EXPECT_EQ(city->getWaitKugongCount(), 3);

    // A finished run with its reward taken leaves the mine idle, ready for a new start.
    mine()->parseGoldMine(run(kNow - 7200, kNow - 3600, true));
    answer("hvr.friend.work", friendFixture()["replies"]["hvr.friend.work"], [] { mine()->startWork("f-ann"); });
    EXPECT_TRUE(flag->isVisible());
    // The count goes from 3 down to 1: a new run sets it afresh and does not add to it.
    EXPECT_EQ(city->getWaitKugongCount(), 1);
    // The picture is not drawn headless: its fade is asked for.
    const size_t fades = building->getActBuildSpr()->getNumberOfRunningActions();
    EXPECT_GE(fades, 1u);

    data()->setWorldTime(kNow + 3601, 0);
    answer("hvr.friend.goldmine.reward", friendFixture()["replies"]["hvr.friend.goldmine.reward"],
           [] { mine()->startGetReward(); });
    EXPECT_FALSE(flag->isVisible());
    // The second fade is added beside the first, hence exactly one action more than before.
    EXPECT_EQ(building->getActBuildSpr()->getNumberOfRunningActions(), fades + 1);
    city->removeFromParent();
}

}  // namespace
