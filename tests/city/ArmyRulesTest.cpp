/*
 * Puts soldiers, traps, missiles, wounded, buildings and numbered effects into the shared game
 * data, then checks what the army controller derives from them: training time, upkeep, healing,
 * capacity, load and unlock order. A second group of tests hands server dictionaries to the
 * controller or to a command and checks which records change, or starts a completion and looks at
 * the commands sent. The controller reads and writes the records behind data(), so a value set
 * early in a test still counts in its later expectations. The expected numbers are worked by hand,
 * and their rounding is part of the rule.
 */
#include <gtest/gtest.h>

#include "city/EconomyFixture.h"
#include "controller/HVRFoodShopController.h"
#include "command/MissileCommands.h"
#include "controller/HVRToolController.h"
#include "model/HVRToolInfo.h"

using namespace engine;
using nlohmann::json;

namespace {

class ArmyRulesTest : public EconomyTest {};

TEST_F(ArmyRulesTest, TrainingTimeOfSoldiersTrapsAndMissiles) {
    // The two buildings add up before the division: 4 + 6 gives the 10 per cent behind the 1.1
    // below. Effects 113 and 66 add up in the same way, 20 + 5 giving 1.25, while arm 3 takes 90 +
    // 5 and so 1.95. The seconds are cut, not rounded: 1454.5 becomes 1454.
    putBuilding(410000, 5, 3, "b-t1").para2 = 4;
    putBuilding(410000, 6, 3, "b-t2").para2 = 6;  // "para2" total 10
    data()->effects[113] = 20;
    data()->effects[66] = 5;
    data()->effects[114] = 90;  // archers' arm effect: not the infantry's
    // 2000 s / 1.1, cut to whole milliseconds, / 1.25.
    EXPECT_EQ(army()->getTrainTime(100, putSoldier("107001", 0)), 1454);
    // Arm 3 takes effect 114: 2000 / 1.1 / 1.95.
    EXPECT_EQ(army()->getTrainTime(100, putSoldier("107101", 0)), 932);

    // The flags on the record choose which building and effects count. The barracks' 10 per cent
    // and effects 113 and 66 are still set here, yet the trap's time is exactly 2000 / 2 / 2, so
    // they must not leak into it.
    HVRArmyInfo trap(HVRRecordHelpers::dbItem("300001"));
    trap.isSoldier = false;
    putBuilding(416000, 7, 1, "b-trap").para2 = 100;
    data()->effects[67] = 100;
    EXPECT_EQ(army()->getTrainTime(100, trap), 500);  // 2000 / 2 / 2
    HVRArmyInfo missile(HVRRecordHelpers::dbItem("500001"));
    missile.isSoldier = false;
    missile.isMissile = true;
    data()->effects[68] = 25;
    EXPECT_EQ(army()->getTrainTime(100, missile), 1600);  // no missile building: 2000 / 1.25

    // A reference into the soldier table, filled by the putSoldier call above; changing its wood
    // changes the stored record.
    HVRArmyInfo& infantry = data()->soldiers.at("107001");
    EXPECT_EQ(army()->getTrainWood(7, infantry), 70);
    EXPECT_EQ(army()->getTrainIron(7, infantry), 0);
    // 2^20 units at 2^20 wood each cost 2^40, which a 32-bit product would wrap to 0, making the
    // training look free. The cost has to stop at the largest int instead.
    infantry.wood = 1 << 20;
    EXPECT_EQ(army()->getTrainWood(1 << 20, infantry), INT32_MAX);  // saturates
}

TEST_F(ArmyRulesTest, UpkeepFallsWithEffect64AndNeverBelowZero) {
    // 1000 units at home and 1 on the march both eat, hence 1001 with no effect.
    HVRArmyInfo& infantry = putSoldier("107001", 1000, 1);  // upkeep 1
    // The reduced upkeep is rounded up: 1001 at 50 per cent is 500.5 and gives 501, and at 99.9
    // per cent about 1.001 gives 2. From 100 per cent on it is 0, and 150 must not turn it
    // negative.
    struct Case {
        float effect64;
        int upkeep;
    } const cases[] = {{0, 1001}, {50, 501}, {99.9f, 2}, {100, 0}, {150, 0}};
    for (const Case& c : cases) {
        data()->effects[64] = c.effect64;
        EXPECT_EQ(army()->getUpKeep(infantry), c.upkeep) << c.effect64;
        EXPECT_EQ(army()->getTotalUpKeep(), c.upkeep) << c.effect64;
    }
    data()->effects[64] = 50;
    // A count given as the second argument takes the place of the units held: 3 x 1 x 0.5 is 1.5.
    EXPECT_EQ(army()->getUpKeep(infantry, 3), 2);  // 1.5 up to 2
    // The food shop's reduction is a flat amount taken from the total after effect 64, so about
    // 500 less 500 leaves 1. A reduction far above the upkeep ends at 0.
    HVRFoodShopController::getInstance()->foodReduce = 500;
    EXPECT_EQ(army()->getTotalUpKeep(), 1);
    HVRFoodShopController::getInstance()->foodReduce = 1000000;
    EXPECT_EQ(army()->getTotalUpKeep(), 0);
    // The food shop controller is a shared instance, so its reduction is cleared before another
    // test reads a total upkeep.
    HVRFoodShopController::getInstance()->clearFoodShop();
}

// The first four numbers are the squares of each class and the last four its free units. A class
// with no units still reports 1 square, as the zeros of the first case show.
TEST_F(ArmyRulesTest, SquaresOfTheTrainingField) {
    putSoldier("107001", 3600);
    std::array<int, 8> squares = army()->getSoldierSqerNum();
    EXPECT_EQ(squares, (std::array<int, 8>{11, 1, 1, 1, 3600, 0, 0, 0}));

    // Putting the same id again replaces its count: 19000 takes the place of 3600, and with the
    // 1000 of 107005 the class holds 20000.
    putSoldier("107001", 19000);
    putSoldier("107005", 1000);  // the same class, arm 1
    putSoldier("107101", 720);
    putSoldier("107201", 720);
    putSoldier("107301", 720);
    squares = army()->getSoldierSqerNum();
    EXPECT_EQ(squares, (std::array<int, 8>{27, 1, 1, 1, 20000, 720, 720, 720}));
    EXPECT_EQ(army()->getTotalFree(), 22160);
    EXPECT_EQ(army()->getTotalFreeByType(2), 720);
}

// One call does two things: it returns how many wounded can be healed and writes each type's share
// into its treatNum. Each call works the shares out anew from the current resources and effects,
// so the steps below change one input and ask again.
TEST_F(ArmyRulesTest, WoundedTheResourcesCanHeal) {
    // Costs: 107005 (tier 5) 20 food, 20 wood; 107001 (tier 1) 10 food, 10 wood; both heal at
    // heal_res 50 per cent.
    putSoldier("107005", 0);
    putSoldier("107001", 0);
    putWounded("107005", 10);
    putWounded("107001", 10);
    // At half price the ten of tier 5 need 100 food and the ten of tier 1 need 50, the same in
    // wood, so 1000 of each covers all 20.
    data()->resources.food = data()->resources.wood = 1000;
    EXPECT_EQ(army()->getTreatSolidierMaxNum(), 20);
    EXPECT_EQ(data()->treats.at("107005").treatNum, 10);
    EXPECT_EQ(data()->treats.at("107001").treatNum, 10);
    EXPECT_EQ(army()->getTreatFood(10, data()->treats.at("107005")), 100);

    // The higher tier first: 140 food heal the ten of tier 5 (100) and eight of tier 1.
    data()->resources.food = 140;
    // After the 100 food for tier 5, the 40 left pay for eight units at 5 food each. Starting with
    // tier 1 would have spent 50 first and left tier 5 with nine.
    EXPECT_EQ(army()->getTreatSolidierMaxNum(), 18);
    EXPECT_EQ(data()->treats.at("107005").treatNum, 10);
    EXPECT_EQ(data()->treats.at("107001").treatNum, 8);

    // Effect 108 halves the cost: everything heals again.
    data()->effects[108] = 50;
    // The bill falls from 150 to 75 food, which the 140 in stock cover.
    EXPECT_EQ(army()->getTreatSolidierMaxNum(), 20);
    data()->effects[108] = 0;

    // A type without a food cost is limited by the resources it does cost, not stopped.
    data()->treats.clear();
    putSoldier("107101", 0);  // 0 food, 10 wood
    putWounded("107101", 30);
    data()->resources.wood = 100;  // 10 units of wood: 20 healed at 50 per cent
    EXPECT_EQ(army()->getTreatSolidierMaxNum(), 20);
    EXPECT_EQ(data()->treats.at("107101").treatNum, 20);

    // Free healing (heal_res 0, or effect 108 of 100) divides by nothing: every wounded heals.
    putSoldier("107201", 0);
    putWounded("107201", 40);
    data()->resources.food = 0;
    data()->resources.wood = 1000;
    EXPECT_EQ(army()->getTreatSolidierMaxNum(), 70);
    data()->effects[108] = 100;
    data()->resources.wood = 0;
    EXPECT_EQ(army()->getTreatSolidierMaxNum(), 70);

    // A wounded type the soldier table lacks is left out.
    data()->effects[108] = 0;
    // The earlier wounded must go first, since they would still be counted beside the unknown
    // type.
    data()->treats.clear();
    putWounded("999999", 5);
    EXPECT_EQ(army()->getTreatSolidierMaxNum(), 0);
}

// The army total takes in the units at home and on the march, 10 + 5 + 20, but not the wounded.
// Capacity comes from the building's para1 plus flat effects: type 1 has 300 + 12 from effect 88.
TEST_F(ArmyRulesTest, TotalsCapacitiesAndLoad) {
    putSoldier("107001", 10, 5);
    putSoldier("107101", 20);
    putWounded("107001", 7).heal = 3;
    putBuilding(410000, 5, 1, "b-t1").para1 = 100;
    putBuilding(411000, 8, 1, "b-h").para1 = 200;
    putBuilding(419000, 1, 1, "b-w").para1 = 300;
    data()->effects[73] = 100;
    data()->effects[57] = 50;
    data()->effects[88] = 12;
    EXPECT_EQ(army()->getTotalArmy(), 35);
    EXPECT_EQ(army()->getTotalDead(), 7);
    EXPECT_EQ(army()->getTotalTreat(), 3);
    EXPECT_EQ(army()->getMaxNumByType(0, false), 100);
    EXPECT_EQ(army()->getMaxNumByType(2, false), 450);  // (200 + 100) x 1.5
    // With the flag set the building's own 200 is returned, without effects 73 and 57.
    EXPECT_EQ(army()->getMaxNumByType(2, true), 200);
    EXPECT_EQ(army()->getMaxNumByType(1, false), 312);
    data()->effects[78] = 50;
    // Three units carry 45, which is 15 each with effect 78 at 50 per cent.
    EXPECT_FLOAT_EQ(army()->getLoad(data()->soldiers.at("107001"), true, 3, ""), 45.f);
}

TEST_F(ArmyRulesTest, UnlockableUnitsHighestLevelFirst) {
    putSoldier("107001", 0);
    putSoldier("107004", 0);
    putSoldier("107005", 0);
    // Each entry is an unlock level and an id. 404 has no soldier record and "bad" has no second
    // part, so both are dropped; levels 9, 5 and 1 then set the order. The level is also written
    // into the soldier's record, as 107004 shows.
    const std::vector<std::string> ids = army()->getCreateSoldierIds("1;107001|9;107005|5;107004|3;404|bad", false, false);
    EXPECT_EQ(ids, (std::vector<std::string>{"107005", "107004", "107001"}));
    EXPECT_EQ(data()->soldiers.at("107004").unlockLevel, 5);
    EXPECT_TRUE(army()->getCreateSoldierIds("1;107001", true, false).empty());  // no such trap
}

TEST_F(ArmyRulesTest, ItemSpeedUpNeedsTheItem) {
    // The queue is found by its key, which has to match the first argument of costCD.
    putQueue({{"qid", "1"}, {"type", "2"}, {"uuid", "q-t"}, {"updateTime", ms(kNow + 600)}}).key = "410000005";
    EXPECT_FALSE(army()->costCD(410000005, "200011"));
    EXPECT_EQ(notices(), std::vector<std::string>{"Not enough items"});
    EXPECT_TRUE(sentNames().empty());

    HVRToolInfo* tool = HVRToolController::getInstance()->getToolInfoById(200011);
    tool->setCNT(2);
    tool->uuid = "item-uuid";
    EXPECT_TRUE(army()->costCD(410000005, "200011"));
    // The item is taken off when the command is sent, without waiting for a reply.
    EXPECT_EQ(tool->getCNT(), 1);
    ASSERT_EQ(sentNames(), std::vector<std::string>{"queue.ccd"});
    EXPECT_EQ(HVRDictReader::getString(sent()[0]->getData(), "qUUID"), "q-t");
    EXPECT_EQ(HVRDictReader::getString(sent()[0]->getData(), "itemUUID"), "item-uuid");
}

// Updates for soldiers and forts change existing records only, while the wounded table also
// accepts a new type. A field that is absent or not a number leaves the old value, so a malformed
// update cannot zero an army.
TEST_F(ArmyRulesTest, ServerUpdatesChangeOnlyKnownRecordsWithNumbers) {
    putSoldier("107001", 10, 2);
    data()->forts["300001"].id = "300001";
    data()->forts["300001"].free = 4;
    putWounded("107001", 3);

    army()->refreshArmyFreeNum(cityDict({{"id", "107001"}, {"free", "12"}}));
    EXPECT_EQ(data()->soldiers.at("107001").free, 12);
    EXPECT_EQ(data()->soldiers.at("107001").march, 2);  // no "march": kept
    EXPECT_EQ(posts.count(notice::kArmyNumChange), 1);
    army()->refreshArmyFreeNum(cityDict({{"id", "107001"}, {"free", {{"x", 1}}}, {"march", "many"}}));
    EXPECT_EQ(data()->soldiers.at("107001").free, 12);
    EXPECT_EQ(data()->soldiers.at("107001").march, 2);
    army()->refreshArmyFreeNum(cityDict({{"id", "108888"}, {"free", "5"}}));
    EXPECT_EQ(data()->soldiers.count("108888"), 0u);

    army()->refreshFortFreeNum(cityDict({{"id", "300001"}, {"free", "9"}}));
    army()->refreshFortFreeNum(cityDict({{"id", "300009"}, {"free", "9"}}));
    EXPECT_EQ(data()->forts.at("300001").free, 9);
    EXPECT_EQ(data()->forts.count("300009"), 0u);

    army()->refreshTreatDeadNum(cityDict({{"id", "107001"}, {"dead", "8"}}));
    army()->refreshTreatDeadNum(cityDict({{"id", "107004"}, {"dead", "6"}}));  // a new type
    army()->refreshTreatDeadNum(cityDict({{"dead", "6"}}));                    // no id
    // An id with no usable number creates no record either, which is why the table ends with two
    // entries.
    army()->refreshTreatDeadNum(cityDict({{"id", "107005"}, {"dead", json::array()}}));
    EXPECT_EQ(data()->treats.at("107001").dead, 8);
    EXPECT_EQ(data()->treats.at("107004").dead, 6);
    EXPECT_EQ(data()->treats.size(), 2u);

    // The leader's state is filed under the player's own uid, so the uid has to be set before the
    // update arrives.
    data()->playerInfo.uid = "me";
    army()->refreshLeaderState(cityDict({{"leaderState", "2"}}));
    EXPECT_EQ(data()->leaders.at("me").heroState, 2);
    army()->refreshLeaderState(cityDict({{"leaderState", "x"}}));
    EXPECT_EQ(data()->leaders.at("me").heroState, 2);
}

// Each start call sends its command and clears the finish time at once; no reply is handed in
// here.
TEST_F(ArmyRulesTest, CompletionCommandsClearTheFinishTimes) {
    putSoldier("107001", 0).finishTime = kNow + 5;
    data()->missiles["500001"].finishTime = kNow + 5;
    data()->forts["300001"].finishTime = kNow + 5;
    army()->startFinishForce("107001", "q-1", true);
    army()->startFinishFort("300001", "q-2");
    army()->startFinishMissile("500001", "q-3");
    army()->setTreatFinishTime(kNow + 60);
    EXPECT_EQ(army()->getTreatFinishTime(), kNow + 60);  // zone 0: the same on the world clock
    army()->startFinishHospital("q-4");
    EXPECT_EQ(sentNames(), (std::vector<std::string>{"army.complete", "fort.build.done", "missile.build.done",
                                                     "hospital.cure.done"}));
    EXPECT_EQ(data()->soldiers.at("107001").finishTime, 0);
    EXPECT_EQ(data()->forts.at("300001").finishTime, 0);
    EXPECT_EQ(data()->missiles.at("500001").finishTime, 0);
    EXPECT_EQ(army()->getTreatFinishTime(), 0);
    // The third command sent is the missile's, and it carries the queue id given to
    // startFinishMissile.
    EXPECT_EQ(HVRDictReader::getString(sent()[2]->getData(), "uuid"), "q-3");
}

// The power of collected missiles is already counted in fortPower while the command is under way.
// A refusal takes it back, 500 - 40 = 460, and success leaves it in. Both set the pending amount
// to 0, so it can't be taken off twice.
TEST_F(ArmyRulesTest, CollectedMissilesOrTheirPowerTakenBack) {
    HVRPlayerInfo& player = data()->playerInfo;
    player.fortPower = 500;
    player.collectedArmyPower = 40;
    // The test creates the command with new and so gives up its own reference once the reply is
    // handled.
    auto* refused = new MissileEndCommand("500001", "q-3");
    EXPECT_TRUE(refused->handleRecieve(cityDict({{"cmd", "missile.build.done"}, {"params", {{"errorCode", "E1"}}}})));
    refused->release();
    EXPECT_DOUBLE_EQ(player.fortPower, 460);
    EXPECT_EQ(player.collectedArmyPower, 0);
    EXPECT_EQ(data()->missiles.count("500001"), 0u);

    player.collectedArmyPower = 40;
    auto* collected = new MissileEndCommand("500001", "q-3");
    EXPECT_TRUE(collected->handleRecieve(cityDict({{"cmd", "missile.build.done"}, {"params", {{"free", "6"}}}})));
    collected->release();
    ASSERT_EQ(data()->missiles.count("500001"), 1u);  // created for the unknown type
    EXPECT_EQ(data()->missiles.at("500001").free, 6);
    EXPECT_TRUE(data()->missiles.at("500001").isMissile);
    EXPECT_DOUBLE_EQ(player.fortPower, 460);
    EXPECT_EQ(player.collectedArmyPower, 0);
    // Only the successful reply posts the change of numbers; the refusal before it posted none.
    EXPECT_EQ(posts.count(notice::kArmyNumChange), 1);
}

}  // namespace
