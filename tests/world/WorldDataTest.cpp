/*
 * Drives the world controller's data side on a clock that moves when a test advances it, then
 * checks what its tables and fields hold. Replies shaped like the server's go in through
 * parseServerList and handleRecieve, and the results are read back from the shared controller
 * instance. Inputs such as the player's server id, the intervals and the effects are written into
 * the shared global data before the call that uses them. Advancing the clock changes nothing by
 * itself: stamina moves when autoAddStamine runs, and an activity's state when step runs the tick.
 * The field monster tests add small local tables and an army of known strength.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Ext/HVRGameDataNotifications.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRTimerController.h"
#include "support/LocalTables.h"
#include "support/PostLog.h"
#include "command/KingdomCommands.h"
#include "world/WorldFixture.h"

using namespace engine;
using nlohmann::json;

namespace {

class WorldDataTest : public WorldTest {};

TEST_F(WorldDataTest, KingdomsSpiralOutFromTheCentre) {
    // Must be set before the list is parsed: the parse copies the name of the entry with this id
    // into playerInfo.serverName, here "K4".
    data()->playerInfo.serverId = 4;
    json list = json::array();
    // Kingdom 2 alone gets an empty banner, to show that parsing replaces it with "UN" while "DE"
    // is kept.
    for (int id = 1; id <= 9; ++id) list.push_back({{"id", id}, {"name", "K" + std::to_string(id)}, {"banner", id == 2 ? "" : "DE"}});
    world()->parseServerList(makeReply({{"list", list}}));
    ASSERT_EQ(world()->serverList.size(), 9u);
    struct Place {
        int x, y, picture;
    };
    // The places follow list order: id 1 takes the centre at (3, 4), id 2 goes to (3, 3), id 3 to
    // (2, 3), and so on round it.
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
    // The effect is a percentage that speeds up recovery: 300 / (1 + 50 / 100) = 200 seconds. At
    // -100 the divisor would be 0 and at -500 negative, so the plain 300 comes back. A first value
    // of 0 also leaves the base step as it is, and a base step of 0 stays 0.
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
    // Starts counting before resetStaime, whose own post is the one expected below.
    PostLog posts({notice::kCurrentStamine});
    world()->resetStaime(4, world()->getTime());
    EXPECT_EQ(posts.count(notice::kCurrentStamine), 1);
    world()->autoAddStamine();
    EXPECT_EQ(world()->staminaValue, 4);
    advance(300);
    world()->autoAddStamine();
    // One full interval of 300 seconds adds the configured 5, so 4 becomes 9; the next would give
    // 14 and is cut to monsterCount, 12.
    EXPECT_EQ(world()->staminaValue, 9);
    advance(300);
    world()->autoAddStamine();
    EXPECT_EQ(world()->staminaValue, 12) << "capped at the maximum";
    const int postsAtFull = posts.count(notice::kCurrentStamine);
    for (int frame = 0; frame < 5; ++frame) {
        advance(1);
        world()->autoAddStamine();
    }
    EXPECT_EQ(posts.count(notice::kCurrentStamine), postsAtFull) << "nothing changes at full stamina";
    // At full stamina the recovery time still moves along, so seconds spent at the maximum are not
    // saved up and paid out after stamina is used.
    EXPECT_DOUBLE_EQ(world()->lastStaminaTime, world()->getTime()) << "the clock follows the server's";
    // Nothing before the login data gave a stamina time.
    world()->lastStaminaTime = -1;
    // The 1000 seconds that follow hold three whole intervals, so stamina would rise from 0 if -1
    // did not mean that no recovery time is known.
    world()->staminaValue = 0;
    advance(1000);
    world()->autoAddStamine();
    EXPECT_EQ(world()->staminaValue, 0);
}

TEST_F(WorldDataTest, TheFirstUseStateComesBackWithInitCityInfo) {
    EXPECT_EQ(world()->staminaValue, -1) << "no stamina before the login data";
    EXPECT_TRUE(Director::getInstance()->getScheduler()->isScheduled("HVRWorldController::update", world()));
    world()->resetStaime(7, world()->getTime());
    world()->cityTable[5].cityType = WORLD_CITY_RESOURCE;
    world()->timeSynced = world()->marchViewActive = true;
    // Muted is the starting value, so the test unmutes one activity to see the reset mute it
    // again.
    world()->activityMuted[2] = false;
    world()->marchTargetKind = 2;
    // Called for its side effect: it moves the tag counter on, so that the 1 expected after
    // initCityInfo proves the counter starts over.
    world()->getMarchTag();
    world()->initCityInfo();
    EXPECT_EQ(world()->staminaValue, -1);
    EXPECT_EQ(world()->lastStaminaTime, -1);
    EXPECT_TRUE(world()->cityTable.empty());
    EXPECT_FALSE(world()->timeSynced);
    EXPECT_FALSE(world()->marchViewActive);
    EXPECT_TRUE(world()->activityMuted[2]);
    EXPECT_EQ(world()->marchTargetKind, -1);
    EXPECT_EQ(world()->getMarchTag(), 1);
    // The tick stays scheduled.
    EXPECT_TRUE(Director::getInstance()->getScheduler()->isScheduled("HVRWorldController::update", world()));
}

// What world dialogs and march rows leave for the world scene is gone with initCityInfo too.
TEST_F(WorldDataTest, InitCityInfoLeavesNoHandOverValue) {
    // Each field gets a value that differs from its reset value; otherwise a reset that skips it
    // would go unnoticed. A new hand-over field needs a line in both halves.
    HVRWorldController* w = world();
    w->openTileOnEnter = 42;
    w->areaDialogMark = 1;
    w->marchToFollow = "m-1";
    w->freshResTile = 7;
    w->freshCityTile = 8;
    w->queueRemoved = w->holdQueueNotice = true;
    w->occupyFlag = 1;
    w->activityBossPoint = 9;
    w->marchHeroId = "320001";
    w->initCityInfo();
    EXPECT_EQ(w->openTileOnEnter, -1);
    EXPECT_EQ(w->areaDialogMark, 0);
    EXPECT_EQ(w->marchToFollow, "");
    EXPECT_EQ(w->freshResTile, -1);
    EXPECT_EQ(w->freshCityTile, -1);
    EXPECT_FALSE(w->queueRemoved);
    EXPECT_FALSE(w->holdQueueNotice);
    EXPECT_EQ(w->occupyFlag, 0);
    EXPECT_EQ(w->activityBossPoint, -1);
    EXPECT_EQ(w->marchHeroId, "");
}

TEST_F(WorldDataTest, ActivityStatesAndTheirNotices) {
    std::vector<std::string> said;
    HVRTimerController::getInstance()->setAnnouncer([&said](double, const std::string& text) { said.push_back(text); });
    // Taken once, in seconds, and not updated: after advance(55) below the world clock stands at s
    // + 55. getKingActivityState takes milliseconds, hence the factors of 1000, while
    // updateWorldActivityTime takes seconds.
    const double s = world()->getTime() / 1000;
    struct Case {
        double opt, st, et;
        int state;
    };
    for (const Case& c : {Case{0, 0, 0, 0}, Case{s + 10, s + 20, s + 30, 1}, Case{s - 10, s - 5, s + 5, 3},
                          Case{s - 10, s + 5, s + 9, 2}})
        EXPECT_EQ(world()->getKingActivityState(c.opt * 1000, c.st * 1000, c.et * 1000), c.state) << c.opt;
    // First seen running: no notice; its record starts at state 0 and the tick gives it its state.
    world()->updateWorldActivityTime(WORLD_ACT_THRONE, s - 10, s - 5, s + 5);
    EXPECT_EQ(world()->activityTable.at(WORLD_ACT_THRONE).state, WORLD_ACTIVITY_NONE);
    step();
    EXPECT_EQ(world()->activityTable.at(WORLD_ACT_THRONE).state, WORLD_ACTIVITY_RUNNING);
    EXPECT_TRUE(said.empty());
    // The record exists now, so this update sets the state at once: opened 10 seconds ago and
    // starting in 50, it is open. Going back from running to open this way tells the player
    // nothing.
    world()->updateWorldActivityTime(WORLD_ACT_THRONE, s - 10, s + 50, s + 60);
    EXPECT_EQ(world()->activityTable.at(WORLD_ACT_THRONE).state, WORLD_ACTIVITY_OPEN);
    step();
    EXPECT_TRUE(said.empty());
    // Lands between the start at s + 50 and the end at s + 60, so the next tick finds the activity
    // running.
    advance(55);
    step();
    EXPECT_EQ(said.size(), 1u) << "the clock's change to running is told";
    // "act.ls" entries feed the same records, in seconds.
    HVRSafeObject<WorldActivityGetCommand> command(new WorldActivityGetCommand());
    // The safe object keeps a reference of its own, so this gives up the one from new and leaves
    // the safe object as the owner.
    command->release();
    ASSERT_TRUE(command->handleRecieve(makeReply(
        {{"cmd", "act.ls"}, {"params", {{"act", json::array({{{"t", 8}, {"opt", s}, {"st", s + 1}, {"et", s + 2}}})}}}})));
    // Type 8 in the reply is this activity. The times arrive in seconds and the record stores
    // milliseconds.
    EXPECT_DOUBLE_EQ(world()->activityTable.at(WORLD_ACT_KING_BUILD_2).startTime, (s + 1) * 1000);
    // An activity the client does not know keeps no record.
    const size_t known = world()->activityTable.size();
    HVRSafeObject<WorldActivityGetCommand> another(new WorldActivityGetCommand());
    another->release();
    ASSERT_TRUE(another->handleRecieve(makeReply(
        {{"cmd", "act.ls"}, {"params", {{"act", json::array({{{"t", 5}, {"opt", s}}, {{"t", 11}, {"opt", s}}})}}}})));
    // Types 5 and 11 are skipped without failing the command, which still returns true.
    EXPECT_EQ(world()->activityTable.size(), known);
}

// Field monster stages 1..6 by "difficulty_rate" 0.5, 1, 1.5, 2, 3, 5, with their colours and texts.
class FieldMonsterTest : public WorldDataTest {
protected:
    void SetUp() override {
        WorldDataTest::SetUp();
        loadLocalTables("st_1=Easy\nst_3=Hard\n103050=Unknown\n", database("255,0,128", "300,0,0", "7,7,7").c_str());
        // The strongest march: 100 soldiers of power 10.
        HVRBuildingController::getInstance()->buildingBase[4] = 1000;
        // 100 free soldiers of power 10 make a march of 1000, the number each monster's
        // total_power is divided by.
        HVRArmyInfo& soldier = data()->soldiers["107001"];
        soldier.free = 100;
        soldier.power = 10;
    }
    // Stage n reads the row with id 99900n. Three colours are parameters so that a test can load
    // the tables again with other colours and the same rates. Row 999007 has no rate and lies
    // beyond the six stages; it serves the colour test.
    static std::string database(const char* first, const char* second, const char* seventh) {
        return std::string("<tables>\n  <Group id=\"monster\">\n") +
               "    <ItemSpec id=\"m4\" total_power=\"400\"/>\n"
               "    <ItemSpec id=\"m10\" total_power=\"1000\"/>\n"
               "    <ItemSpec id=\"m12\" total_power=\"1200\"/>\n"
               "    <ItemSpec id=\"m25\" total_power=\"2500\"/>\n"
               "    <ItemSpec id=\"m90\" total_power=\"9000\"/>\n"
               "    <ItemSpec id=\"999001\" difficulty_rate=\"0.5\" RGBcolor=\"" + first + "\" notice=\"st_1\"/>\n"
               "    <ItemSpec id=\"999002\" difficulty_rate=\"1\" RGBcolor=\"" + second + "\"/>\n"
               "    <ItemSpec id=\"999003\" difficulty_rate=\"1.5\" RGBcolor=\"1,2\" notice=\"st_3\"/>\n"
               "    <ItemSpec id=\"999004\" difficulty_rate=\"2\" RGBcolor=\"10,20,30,40\"/>\n"
               "    <ItemSpec id=\"999005\" difficulty_rate=\"3\" RGBcolor=\"-1,0,0\"/>\n"
               "    <ItemSpec id=\"999006\" difficulty_rate=\"5\" RGBcolor=\"0,200,0\"/>\n"
               "    <ItemSpec id=\"999007\" RGBcolor=\"" + seventh + "\"/>\n"
               "  </Group>\n</tables>\n";
    }
    static void expectColour(const Color3B& colour, int r, int g, int b, int stage) {
        EXPECT_EQ(colour.r, r) << stage;
        EXPECT_EQ(colour.g, g) << stage;
        EXPECT_EQ(colour.b, b) << stage;
    }
};

TEST_F(FieldMonsterTest, StageByPowerAgainstTheStrongestMarch) {
    struct Case {
        const char* monster;
        int stage;
    };
    // total_power / 1000 against the rates: the last rate that does not pass it.
    const Case cases[] = {{"m4", 6},  {"m10", 2}, {"m12", 2}, {"m25", 4},
                          {"m90", 6}, {"unknown", 6}};
    // For example, m12 gives 1200 / 1000 = 1.2, which reaches rate 1 but not 1.5, so stage 2; m10
    // meets rate 1 exactly and gets stage 2 as well. m4 at 0.4 lies below the lowest rate, 0.5,
    // and gets the top stage, as does a monster without a row.
    for (const Case& c : cases) EXPECT_EQ(world()->getFieldMonsterStage(c.monster), c.stage) << c.monster;
    // Without troops every monster is of the top stage.
    data()->soldiers.clear();
    // The same m10 was stage 2 with the army in place; with a march strength of 0 there is nothing
    // to divide by.
    EXPECT_EQ(world()->getFieldMonsterStage("m10"), 6);
}

TEST_F(FieldMonsterTest, StageColoursAndTexts) {
    struct Case {
        int stage;
        int r, g, b;
    };
    // Three parts each 0..255, else black.
    const Case cases[] = {{1, 255, 0, 128}, {2, 0, 0, 0}, {3, 0, 0, 0}, {4, 0, 0, 0},
                          {5, 0, 0, 0},     {6, 0, 200, 0}, {7, 7, 7, 7}, {0, 0, 0, 0}};
    // Black results come from 300 being over 255 (stage 2), two parts (3), four parts (4), a
    // negative part (5) and no row at all (0). This pass also fills the kept colours that the
    // checks after the reload depend on.
    for (const Case& c : cases) expectColour(world()->getFieldMonsterStageColor(c.stage), c.r, c.g, c.b, c.stage);
    // Stages 1..6 keep the colour once read; a black one and other stages are read again.
    loadLocalTables(nullptr, database("1,1,1", "9,9,9", "8,8,8").c_str());
    // The reloaded row says 1,1,1, but the colour read in the first pass is kept. Stage 2 was
    // black then, which counts as not yet read, so it picks up 9,9,9.
    expectColour(world()->getFieldMonsterStageColor(1), 255, 0, 128, 1);
    expectColour(world()->getFieldMonsterStageColor(2), 9, 9, 9, 2);
    expectColour(world()->getFieldMonsterStageColor(7), 8, 8, 8, 7);

    // The reload passed nullptr for the texts, and those from SetUp still answer here.
    EXPECT_EQ(world()->getFieldMonsterStageText(1), "Easy");
    EXPECT_EQ(world()->getFieldMonsterStageText(3), "Hard");
    // A stage whose row names no notice gives an empty text, while a stage outside 1..6 gives text
    // 103050, "Unknown".
    EXPECT_EQ(world()->getFieldMonsterStageText(2), "") << "no notice";
    for (int stage : {0, 7, -1}) EXPECT_EQ(world()->getFieldMonsterStageText(stage), "Unknown") << stage;
}

}  // namespace
