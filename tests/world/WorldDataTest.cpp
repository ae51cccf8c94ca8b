#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Ext/HVRGameDataNotifications.h"
#include "controller/HVRTimerController.h"
#include "support/PostLog.h"
#include "command/KingdomCommands.h"
#include "world/WorldFixture.h"

using namespace engine;
using nlohmann::json;

namespace {

class WorldDataTest : public WorldTest {};

TEST_F(WorldDataTest, KingdomsSpiralOutFromTheCentre) {
    data()->playerInfo.serverId = 4;
    json list = json::array();
    for (int id = 1; id <= 9; ++id) list.push_back({{"id", id}, {"name", "K" + std::to_string(id)}, {"banner", id == 2 ? "" : "DE"}});
    world()->parseServerList(makeReply({{"list", list}}));
    ASSERT_EQ(world()->serverList.size(), 9u);
    struct Place {
        int x, y, picture;
    };
    const Place places[] = {{3, 4, 5}, {3, 3, 1}, {2, 3, 2}, {2, 4, 6}, {2, 5, 4}};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(world()->serverList[i].x, places[i].x) << i;
        EXPECT_EQ(world()->serverList[i].y, places[i].y) << i;
        EXPECT_EQ(world()->serverList[i].picture, places[i].picture) << i;
    }
    EXPECT_EQ(world()->serverList[1].banner, "UN");
    EXPECT_EQ(world()->serverList[0].banner, "DE");
    EXPECT_EQ(data()->playerInfo.serverName, "K4");
    ASSERT_NE(world()->getServerById(9), nullptr);
    // No "list": nothing changes; a "list" that is no array empties it.
    world()->parseServerList(makeReply({{"other", 1}}));
    EXPECT_EQ(world()->serverList.size(), 9u);
    world()->parseServerList(makeReply({{"list", "none"}}));
    EXPECT_TRUE(world()->serverList.empty());
}

TEST_F(WorldDataTest, StaminaIntervalFallsBackToTheBaseStep) {
    struct Case {
        int a, b;
        float effect;
        int seconds;
    };
    const Case cases[] = {{5, 300, 50, 200}, {5, 300, 0, 300}, {0, 300, 50, 300}, {5, 300, -100, 300},
                          {5, 300, -500, 300}, {5, 0, 50, 0}};
    for (const Case& c : cases) {
        data()->worldConfig.monsterInterval = {c.a, c.b};
        data()->effects[106] = c.effect;
        EXPECT_EQ(world()->getStatmineIntervalTime(), c.seconds) << c.a << ";" << c.b << " effect " << c.effect;
    }
}

TEST_F(WorldDataTest, StaminaRecoversAndPostsOnChangeOnly) {
    data()->worldConfig.monsterInterval = {5, 300};
    data()->worldConfig.monsterCount = 12;
    PostLog posts({notice::kCurrentStamine});
    world()->resetStaime(4, world()->getTime());
    EXPECT_EQ(posts.count(notice::kCurrentStamine), 1);
    world()->autoAddStamine();
    EXPECT_EQ(world()->stamina, 4);
    advance(300);
    world()->autoAddStamine();
    EXPECT_EQ(world()->stamina, 9);
    advance(300);
    world()->autoAddStamine();
    EXPECT_EQ(world()->stamina, 12) << "capped at the maximum";
    const int postsAtFull = posts.count(notice::kCurrentStamine);
    for (int frame = 0; frame < 5; ++frame) {
        advance(1);
        world()->autoAddStamine();
    }
    EXPECT_EQ(posts.count(notice::kCurrentStamine), postsAtFull) << "nothing changes at full stamina";
    EXPECT_DOUBLE_EQ(world()->lastStaminaTime, world()->getTime()) << "the clock follows the server's";
    // Nothing before the login data gave a stamina time.
    world()->lastStaminaTime = -1;
    world()->stamina = 0;
    advance(1000);
    world()->autoAddStamine();
    EXPECT_EQ(world()->stamina, 0);
}

TEST_F(WorldDataTest, ActivityStatesAndTheirNotices) {
    std::vector<std::string> said;
    HVRTimerController::getInstance()->setAnnouncer([&said](double, const std::string& text) { said.push_back(text); });
    const double s = world()->getTime() / 1000;
    struct Case {
        double opt, st, et;
        int state;
    };
    for (const Case& c : {Case{0, 0, 0, 0}, Case{s + 10, s + 20, s + 30, 1}, Case{s - 10, s - 5, s + 5, 3},
                          Case{s - 10, s + 5, s + 9, 2}})
        EXPECT_EQ(world()->getKingActivityState(c.opt * 1000, c.st * 1000, c.et * 1000), c.state) << c.opt;
    // First seen running: no notice; its record starts at state 0 and the tick gives it its state.
    world()->updateWorldActivityTime(0, s - 10, s - 5, s + 5);
    EXPECT_EQ(world()->activities.at(0).state, WORLD_ACTIVITY_NONE);
    step();
    EXPECT_EQ(world()->activities.at(0).state, WORLD_ACTIVITY_RUNNING);
    EXPECT_TRUE(said.empty());
    world()->updateWorldActivityTime(0, s - 10, s + 50, s + 60);
    EXPECT_EQ(world()->activities.at(0).state, WORLD_ACTIVITY_OPEN);
    step();
    EXPECT_TRUE(said.empty());
    advance(55);
    step();
    EXPECT_EQ(said.size(), 1u) << "the clock's change to running is told";
    // "act.ls" entries feed the same records, in seconds.
    HVRSafeObject<WorldActivityGetCommand> command(new WorldActivityGetCommand());
    command->release();
    ASSERT_TRUE(command->handleRecieve(makeReply(
        {{"cmd", "act.ls"}, {"params", {{"act", json::array({{{"t", 8}, {"opt", s}, {"st", s + 1}, {"et", s + 2}}})}}}})));
    EXPECT_DOUBLE_EQ(world()->activities.at(8).startTime, (s + 1) * 1000);
}

}  // namespace
