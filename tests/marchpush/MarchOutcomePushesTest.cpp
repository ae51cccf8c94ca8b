/*
 * Checks the pushes that tell how a march ended: lost, won or recalled. Each test first pushes a
 * march to create its record, then pushes the outcome and reads the record's state, display state
 * and times, with the tables around it: stationed marches, city tiles, queues, rewards and
 * notices. In these tests state 1 is a march staying at its target and state 2 one on its way
 * home. A fight puts the way home 2 s later, so many expected times are the push's own plus 2000.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Ext/HVRCityNotifications.h"
#include "controller/HVRRewardController.h"
#include "marchpush/MarchPushFixture.h"
#include "model/HVRExploreInfo.h"
#include "scene/world/HVRWorldController.h"
#include "support/HintCards.h"
#include "support/PostLog.h"

using namespace engine;
using nlohmann::json;

namespace {

using MarchOutcomePushesTest = MarchPushTest;

TEST_F(MarchOutcomePushesTest, ALostFightWithoutAReturnTimeComesHomeTwelveSecondsOn) {
    push("push.world.march", own("m", {{"tType", 2}, {"mType", 0}}));
    // With "et" 0 there is no leg to shift, so the march gets one of 10 s: it starts at kNow +
    // 2000 and ends at kNow + 12000.
    push("push.world.march.fail", {{"uuid", "m"}, {"fight", 1}, {"sp", kTarget}, {"dp", kCity}, {"st", kNow}, {"et", 0}});
    HVRMarchInfo* m = march("m");
    EXPECT_EQ(m->state, 2);
    EXPECT_EQ(m->displayState, 0);
    EXPECT_DOUBLE_EQ(m->startTime, kNow + 2000);
    EXPECT_DOUBLE_EQ(m->endTime, kNow + 12000);
    EXPECT_TRUE(m->defeated);
    EXPECT_EQ(m->startPointIndex, kTarget);

    // With a return time it keeps it, 2 s later; without a fight the drawing is redone instead.
    push("push.world.march.fail", {{"uuid", "m"}, {"fight", 1}, {"st", kNow}, {"et", kNow + 30000}});
    EXPECT_DOUBLE_EQ(m->endTime, kNow + 32000);
    // Both fields are set to values the push could be seen to change: without a fight needRedraw
    // turns to 1 and displayState keeps its -1.
    m->needRedraw = 0;
    m->displayState = -1;
    push("push.world.march.fail", {{"uuid", "m"}, {"st", kNow}, {"et", kNow + 30000}});
    EXPECT_DOUBLE_EQ(m->endTime, kNow + 30000);
    EXPECT_EQ(m->needRedraw, 1);
    EXPECT_EQ(m->displayState, -1);
}

TEST_F(MarchOutcomePushesTest, AnOwnMarchLosingAtACampLeavesIt) {
    push("push.world.march", own("m", {{"tType", 6}, {"sp", kCity}, {"dp", kTarget}}));
    // An own march to a camp is entered as stationed there from its first push, even with sType 0,
    // so there is an entry for the loss to take away.
    ASSERT_EQ(stationedAt(kTarget), "m");
    // A reference into the table: the record assigned next is the one the push handler finds, and
    // the count read later through camp is the table's.
    HVRSafeObject<HVRExploreInfo>& camp = world()->monsterAttackTable[kTarget];
    camp = HVRExploreInfo::create();
    // One result is put in, so that an empty list afterwards shows it was cleared.
    camp->results->addObject(Integer::create(1));
    PostLog posts({notice::kWorldMonsterOverBack, notice::kMonsterUpdate});
    data()->resources.stone = 100;
    push("push.world.march.fail", {{"uuid", "m"}, {"sp", kTarget}, {"dp", kCity}, {"st", kNow}, {"et", kNow + 9000},
                                   {"reward", json::array({{{"type", 1}, {"value", 5}, {"total", 105}}})}, {"stamina", 17}});
    EXPECT_EQ(stationedAt(kTarget), "");
    EXPECT_EQ(camp->results->count(), 0u);
    // The order counts as well: the camp's end is posted before the monster update, both naming
    // the tile as text.
    EXPECT_EQ(posts.names, (std::vector<std::string>{notice::kWorldMonsterOverBack, notice::kMonsterUpdate}));
    EXPECT_EQ(posts.objects, (std::vector<std::string>{std::to_string(kTarget), std::to_string(kTarget)}));
    EXPECT_EQ(shownHintText(), "Me won");
    EXPECT_EQ(data()->resources.stone, 105) << "the reward";
    EXPECT_EQ(world()->staminaValue, 17);
    EXPECT_TRUE(queued("m"));
}

// A win push names the rally; the player's march in it is the one that changes.
TEST_F(MarchOutcomePushesTest, ARallyWinMovesTheOwnMemberMarch) {
    // The rally's uuid is also the "team" of both records. That shared value leads from the push,
    // which names only the rally, to the player's march.
    push("push.world.march", other("rally", {{"mType", 4}, {"team", "rally"}, {"tType", 2}}));
    push("push.world.march", own("member", {{"mType", 4}, {"team", "rally"}, {"tType", 2}}));
    push("push.world.march.win", {{"uuid", "rally"}, {"o", "Me"}, {"fight", 1}});
    EXPECT_EQ(march("member")->state, 1);
    EXPECT_EQ(march("member")->displayState, 0);
    EXPECT_EQ(stationedAt(kTarget), "member");
    EXPECT_EQ(march("rally")->state, 0) << "the rally's own record is left";
}

// One row of the table below: the march before the push, the push itself and the two fields it
// must leave. A displayState of -1 means that the push set no new action.
struct WinCase {
    const char* what;
    json march;    // the own march before the push
    json win;      // the win push's params besides the uuid
    int state;
    int displayState;
};

TEST_F(MarchOutcomePushesTest, AWinSetsTheNextLegByTheTarget) {
    // The target type decides whether the march stays (state 1) or turns home (state 2); a fight
    // mostly changes only the display state, to 0. A city gives 0 even without "fight", and for
    // target type 5 the "t1" of the push chooses between staying and going home.
    const WinCase cases[] = {
        {"a field, no fight", {{"tType", 3}}, json::object(), 1, 3},
        {"a field, a fight", {{"tType", 3}}, {{"fight", 1}}, 1, 0},
        {"a camp: 3 even with a fight", {{"tType", 6}}, {{"fight", 1}}, 1, 3},
        {"type 4 without a fight keeps its action", {{"tType", 4}}, json::object(), 1, -1},
        {"type 4 with a fight", {{"tType", 4}}, {{"fight", 1}}, 1, 0},
        {"type 5, t1 other than 3, as type 4", {{"tType", 5}}, {{"t1", 2}}, 1, -1},
        {"type 5, t1 3: home", {{"tType", 5}}, {{"t1", 3}, {"st", kNow}, {"et", kNow + 5000}}, 2, 2},
        {"a city: home after the fight", {{"tType", 1}}, {{"st", kNow}, {"et", kNow + 5000}}, 2, 0},
        {"a scout at a city stays", {{"tType", 1}, {"mType", 7}}, json::object(), 1, 3},
        {"a throne", {{"tType", 10}}, json::object(), 1, 3},
    };
    for (const WinCase& c : cases) {
        // A record left by the case before would bring its state and display state along, so each
        // march is made anew.
        world()->marchs.clear();
        push("push.world.march", own("m", c.march));
        // The table is const, so the uuid goes into a copy.
        json win = c.win;
        win["uuid"] = "m";
        push("push.world.march.win", win);
        EXPECT_EQ(march("m")->state, c.state) << c.what;
        EXPECT_EQ(march("m")->displayState, c.displayState) << c.what;
    }
}

TEST_F(MarchOutcomePushesTest, AWonAttackOnACitySetsItsOwnersShieldAndTurnsHomeAfterTheFight) {
    world()->cityTable[kTarget].setInfo(kTarget);
    // The push's "o" is the winner, "Me"; the shield belongs to the owner of the tile attacked.
    // That name has to be in the city table beforehand, for it is where "Rival" can come from.
    world()->cityTable[kTarget].ownerName = "Rival";
    push("push.world.march", own("m", {{"tType", 1}, {"mType", 0}}));
    push("push.world.march.win", {{"uuid", "m"}, {"o", "Me"}, {"ft", kNow + 600000}, {"sp", kTarget}, {"dp", kCity},
                                  {"st", kNow}, {"et", kNow + 20000}});
    EXPECT_DOUBLE_EQ(world()->playerTileTable.at("Rival").protectEndTime, kNow + 600000);
    const HVRMarchInfo* m = march("m");
    EXPECT_EQ(m->state, 2);
    EXPECT_EQ(m->startPointIndex, kTarget);
    // Start and end both move by 2 s, so the leg keeps its 20 s.
    EXPECT_DOUBLE_EQ(m->startTime, kNow + 2000);
    EXPECT_DOUBLE_EQ(m->endTime, kNow + 22000);
    EXPECT_EQ(shownHintText(), "Me won");

    // March type 8 comes home 8 s from now whatever its push says.
    push("push.world.march", own("m8", {{"tType", 1}, {"mType", 8}}));
    // The clock stands at kNow, so 8 s from now is kNow + 8000, although the push's own end would
    // be kNow + 20000.
    push("push.world.march.win", {{"uuid", "m8"}, {"st", kNow}, {"et", kNow + 20000}});
    EXPECT_DOUBLE_EQ(march("m8")->endTime, kNow + 8000);
}

TEST_F(MarchOutcomePushesTest, AWinAtACityOfMarchTypeNineChangesNoMarchField) {
    push("push.world.march", own("m", {{"tType", 1}, {"mType", 9}}));
    const HVRMarchInfo* m = march("m");
    // Copied before the push, since m points at the live record and would show any change on both
    // sides of the comparison.
    const int state = m->state, displayState = m->displayState, power = m->power;
    const double end = m->endTime;
    const size_t queues = data()->marchQueues.size();
    data()->resources.stone = 100;
    // The push carries times, a fight and a reward that would all show if they were applied. Only
    // "shili" and "honor" are taken, and they go to the city's tile.
    push("push.world.march.win", {{"uuid", "m"}, {"shili", 70}, {"honor", 3}, {"st", 1}, {"et", 2}, {"fight", 1},
                                  {"reward", json::array({{{"type", 1}, {"value", 5}, {"total", 105}}})}});
    EXPECT_EQ(m->state, state);
    EXPECT_EQ(m->displayState, displayState);
    EXPECT_DOUBLE_EQ(m->endTime, end);
    EXPECT_EQ(m->power, power);
    EXPECT_EQ(data()->resources.stone, 100) << "no reward granted";
    EXPECT_EQ(data()->marchQueues.size(), queues);
    const HVRWorldCityInfo& tile = world()->cityTable.at(kTarget);
    EXPECT_EQ(tile.power, 70);
    EXPECT_EQ(tile.honor, 3);
}

TEST_F(MarchOutcomePushesTest, AnOwnWinRemakesTheQueueAndKeepsTheGathering) {
    push("push.world.march", own("m", {{"tType", 3}}));
    const int qid = HVRQueueController::getInstance()->getMarchQueueQid("m");
    // A wrong uuid under the right queue id: finding "m" there later shows that the entry was
    // written again and not merely left standing.
    data()->marchQueues[qid].uuid = "stale";
    PostLog removed({notice::kQueueRemove});
    push("push.world.march.win", {{"uuid", "m"}, {"q", 500}, {"spd", 2.5}, {"sdt", kNow}, {"collected", 10},
                                  {"changeCollectSpdTime", kNow + 1000}});
    EXPECT_EQ(removed.count(), 2) << "the entry's removal, then its new entry";
    ASSERT_TRUE(queued("m"));
    EXPECT_EQ(data()->marchQueues.at(qid).uuid, "m");
    const HVRMarchInfo* m = march("m");
    EXPECT_EQ(m->load, 500);
    EXPECT_FLOAT_EQ(m->collectSpeed, 2.5f);
    EXPECT_DOUBLE_EQ(m->collectStart, kNow);
    EXPECT_EQ(m->collected, 10);
    EXPECT_DOUBLE_EQ(m->speedChangeTime, kNow + 1000);
}

TEST_F(MarchOutcomePushesTest, ARecallSendsAStayingMarchHome) {
    push("push.world.march", own("m", {{"tType", 2}, {"sType", 1}}));
    // Entered by hand, so that the recall has an entry to take away whatever the march push did.
    world()->stationedMarchTable[kTarget] = "m";
    PostLog updates({notice::kMarchUpdate});
    // "mt" is 99 on purpose: the march time must be "et" - "st", 7000, while "mt2" still fills the
    // segments.
    push("push.world.march.retreat", {{"uuid", "m"}, {"sp", kTarget}, {"dp", kCity}, {"st", kNow}, {"et", kNow + 7000},
                                      {"mt", 99}, {"officer", "duke"}, {"mt2", json::array({{{"mt", 7000}}})}});
    const HVRMarchInfo* m = march("m");
    EXPECT_EQ(m->state, 2);
    EXPECT_EQ(m->displayState, 4);
    EXPECT_DOUBLE_EQ(m->marchTime, 7000) << "a recall's leg lasts from \"st\" to \"et\"";
    EXPECT_EQ(m->segments, std::vector<int>{7000});
    EXPECT_EQ(m->officer, "duke");
    EXPECT_EQ(stationedAt(kTarget), "");
    EXPECT_EQ(updates.objectsOf(notice::kMarchUpdate), std::vector<std::string>{"m"});
}

}  // namespace
