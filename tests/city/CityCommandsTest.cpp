/*
 * Checks how city commands build their parameters and how they apply a server reply to the shared
 * game data. A test constructs a command, may read the parameters it would send, then hands it a
 * reply built from JSON and compares stock, queues, wounded or wall line-up with it. A command
 * claims a reply by returning true. One made with `new` carries a single reference, which `offer`
 * gives up, so offering a command twice takes an extra `retain`.
 */
#include <gtest/gtest.h>

#include "city/CityFixture.h"
#include "model/HVRDictReader.h"
#include "command/BuildingCommands.h"
#include "command/CCBoolean.h"
#include "command/QueueCommands.h"
#include "controller/HVRArmyController.h"
#include "controller/HVRTroopsController.h"

using namespace engine;
using nlohmann::json;

namespace {

class CityCommandsTest : public CityTest {
protected:
    // Offers the reply to the command and releases it; true when claimed.
    static bool offer(CommandBase* command, const std::string& cmd, const json& params) {
        // The result is kept before the release, because the release may free the command. Callers
        // must not touch the pointer afterwards unless they hold a reference of their own.
        const bool claimed = command->handleRecieve(cityDict({{"cmd", cmd}, {"params", params}}));
        command->release();
        return claimed;
    }
};

TEST_F(CityCommandsTest, BooleansTravelAsBooleans) {
    struct Case {
        CommandBase* command;
        const char* key;
    } cases[] = {{new TrainSoldierCommand("107001", 5, true), "gold"},
                 {new TrainSoldierCommand("107001", 5, false, true), "isGuide"},
                 {new FortStartCommand("300001", 2, false), "gold"}};
    for (const Case& c : cases) {
        // The cast yields null both for an absent key and for a value of another type, so one
        // check covers both. The release comes after it, since the failure message still reads the
        // command's name.
        EXPECT_NE(dynamic_cast<CCBoolean*>(c.command->getData()->objectForKey(c.key)), nullptr)
            << c.command->getCommand() << " " << c.key;
        c.command->release();
    }
}

TEST_F(CityCommandsTest, CureSetsTheHealedAndLowersTheWounded) {
    data()->treats["107001"].id = "107001";
    data()->treats["107001"].dead = 10;
    data()->treats["107002"].id = "107002";
    data()->treats["107002"].dead = 4;
    Dictionary* counts = cityDict({{"107001", "3"}, {"107002", "4"}});
    auto* cure = new TreatStartCommand(counts, 1);
    EXPECT_EQ(HVRDictReader::getInt(cure->getData(), "107001"), 3);
    EXPECT_EQ(HVRDictReader::getInt(cure->getData(), "isBuyRes"), 1);
    EXPECT_TRUE(offer(cure, "hospital.cure",
                      {{"finish", ms(kNow + 300)}, {"wood", "700"},
                       {"queue", {{"qid", "1"}, {"type", "3"}, {"uuid", "q-h"}, {"updateTime", ms(kNow + 300)},
                                  {"itemObj", {{"itemId", "107001"}}}}}}));
    // The healed move from `dead` to `heal`: 10 less 3 leaves 7, and 4 less 4 leaves an entry with
    // 0 rather than no entry.
    EXPECT_EQ(data()->treats.at("107001").heal, 3);
    EXPECT_EQ(data()->treats.at("107001").dead, 7);
    EXPECT_EQ(data()->treats.at("107002").heal, 4);
    EXPECT_EQ(data()->treats.at("107002").dead, 0);
    EXPECT_EQ(data()->resources.wood, 700);
    EXPECT_EQ(data()->queues.count(HVRQueueController::getQID(3) + 1), 1u);
    EXPECT_EQ(posts.count(notice::kGoToHealthing), 1);
    // The hospital is now busy healing.
    EXPECT_EQ(HVRArmyController::getInstance()->getTotalTreat(), 7);
}

TEST_F(CityCommandsTest, InstantResearchRaisesTheWoodLimitFromItsBase) {
    data()->effects[205] = 0;
    data()->resourceStorage[0] = 1000;
    for (int round = 0; round < 2; ++round) {
        auto* clear = new ScienceInstantFinishCommand("450100");
        // This reply goes in without `offer`, so the command keeps its reference and can still
        // take the matching reply.
        EXPECT_FALSE(clear->handleRecieve(
            cityDict({{"cmd", "science.cd.clear"}, {"params", {{"itemId", "450101"}}}})));  // another research
        EXPECT_TRUE(offer(clear, "science.cd.clear",
                          {{"itemId", "450100"}, {"GOLD", "40"}, {"effect", "205"}, {"value", "10"}}));
        EXPECT_EQ(data()->resourceStorage[0], 1100) << round;  // not 1210 the second time
    }
    // The reply's gold is a balance, not a gain: two rounds of 40 leave 40.
    EXPECT_EQ(data()->playerInfo.gold, 40);
}

TEST_F(CityCommandsTest, DismissedWoundedAreCreatedWhenMissing) {
    EXPECT_TRUE(offer(new fireandcomman("107001", 2, "hospital.fire"), "hospital.fire",
                      {{"hospital", {{{"id", "107003"}, {"dead", "6"}}}}}));
    ASSERT_EQ(data()->treats.count("107003"), 1u);
    EXPECT_EQ(data()->treats.at("107003").dead, 6);
    EXPECT_EQ(posts.count(notice::kArmyNumChange), 1);
}

TEST_F(CityCommandsTest, TrapTrainingReplyGainsItsCountBeforeTheQueue) {
    auto* fort = new FortStartCommand("300001", 7, false);
    EXPECT_TRUE(offer(fort, "fort.build",
                      {{"stone", "55"},
                       {"queue", {{"qid", "1"}, {"type", "2"}, {"uuid", "q-f"}, {"updateTime", ms(kNow + 90)},
                                  {"itemObj", {{"itemId", "300001"}}}}}}));
    EXPECT_EQ(data()->resources.stone, 55);
    const int qid = HVRQueueController::getQID(2) + 1;
    ASSERT_EQ(data()->queues.count(qid), 1u);
    // The queue's key is the item id 300001 with 02 appended, not the bare id from the reply.
    EXPECT_EQ(data()->queues.at(qid).key, "30000102");
}

TEST_F(CityCommandsTest, WallLineUpSkipsHalfPairsAndIgnoresThePrepareReply) {
    // A pair counts when both sides are there: ":3" has no id and "107002:" has no number, so just
    // the 5 and the 2 are taken over.
    auto* defence = new TroopsCommand("wall.defence", "107001:5|:3|107002:|107003:2", 1);
    Dictionary* params = defence->getData();
    EXPECT_EQ(HVRDictReader::getInt(params, "107001"), 5);
    EXPECT_EQ(HVRDictReader::getInt(params, "107003"), 2);
    EXPECT_EQ(params->objectForKey("107002"), nullptr);
    EXPECT_EQ(HVRDictReader::getInt(params, "autoType"), 1);
    defence->retain();
    EXPECT_FALSE(offer(defence, "wall.prepare", json::object()));  // only the name it was sent with
    HVRTroopsController* troops = HVRTroopsController::getInstance();
    EXPECT_TRUE(offer(defence, "wall.defence", {{"defense", {{"gen-1", "5"}}}}));
    EXPECT_EQ(troops->wallDefence, (std::map<std::string, int>{{"gen-1", 5}}));
    // This reply is claimed, yet its empty line-up is not stored; applying it would clear the map
    // that the "wall.defence" reply filled.
    EXPECT_TRUE(offer(new TroopsCommand("wall.prepare", "107001:5", -1), "wall.prepare", {{"defense", json::object()}}));
    EXPECT_EQ(troops->wallDefence, (std::map<std::string, int>{{"gen-1", 5}}));
}

}  // namespace
