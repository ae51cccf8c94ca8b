/*
 * Checks the arithmetic and bookkeeping of the city's economy against a world clock that stands
 * still at kNow. Tests write records straight into the shared game data, call a controller and
 * compare results, stock, notices and waiting commands. Waiting output is derived from the last
 * collection time, the hourly rate, effects and the cap, so moving `refreshTime` back stands for
 * elapsed time. Affairs get their end times relative to kNow, while marches and their queue
 * entries run on the world map's own clock.
 */
#include <gtest/gtest.h>

#include <limits>
#include <thread>

#include "city/CityFixture.h"
#include "command/BuildingCommands.h"
#include "controller/HVRAffairsController.h"
#include "controller/HVRArmyController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRToolController.h"
#include "model/HVRAffairInfo.h"
#include "model/HVRMarchInfo.h"
#include "model/HVRToolInfo.h"
#include "scene/world/HVRWorldController.h"

using namespace engine;
using nlohmann::json;

namespace {

// A building key is type x 1000 + position, here 413000 x 1000 + 1.
constexpr int kWood = 413000001;  // wood building at position 1
constexpr int kFood = 415000002;

class CityEconomyTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        // With this flag false `updateAllOutPut` leaves the old rates in place, so the tests of
        // rates depend on it.
        data()->initFinished = true;
    }
    // A resource building collected `secondsAgo` before now, producing para1 an hour into a cap of para2.
    static HVRFunBuildInfo& producer(int type, int position, int para1, int para2, int secondsAgo) {
        // `putBuilding` overwrites the record under the same key, so a second call for one
        // position starts afresh with an idle state and a new collection time. The returned
        // reference points into the shared table, which lets a test change the state afterwards.
        HVRFunBuildInfo& record = putBuilding(type, position, 1, "u-" + std::to_string(type));
        record.type = type;
        record.para1 = para1;
        record.para2 = para2;
        record.paraTexts[1] = std::to_string(para1);
        record.refreshTime = kNow - secondsAgo;
        return record;
    }
    static HVRAffairsController* affairs() { return HVRAffairsController::getInstance(); }
    // Soldiers of upkeep 1 in the city: the army eats `perHour` food an hour.
    static void armyEating(int perHour) {
        HVRArmyInfo& soldier = data()->soldiers["107001"];
        // Food eaten is head count times upkeep, so with upkeep 1 and nobody marching the number
        // of free soldiers is the food per hour.
        soldier.free = perHour;
        soldier.march = 0;
        soldier.upkeep = 1;
    }
};

TEST_F(CityEconomyTest, WaitingOutputCapAndTimeToFull) {
    struct Case {
        const char* name;
        int para1, para2, secondsAgo;
        float outputEffect, storageEffect;
        double boostEnd;  // effectTime relative to now; 0 none
        int boost;        // "building_base" k7
        int output, cap, fullIn;
    };
    // The rate of 3600 an hour is one unit a second. With a 50 per cent effect an hour gives 5400,
    // and the missing 4600 at 1.5 a second take 3066.67 s, cut to 3066. A boost that ended 1800 s
    // ago covers half the hour: 1800 x 1.5 + 1800 = 4500. Time to full leaves a running boost out:
    // 94600 missing units count as 94600 s.
    const Case cases[] = {
        {"collected now", 3600, 10000, 0, 0, 0, 0, 0, 0, 10000, 10000},
        {"one hour", 3600, 10000, 3600, 0, 0, 0, 0, 3600, 10000, 6400},
        {"capped", 3600, 2000, 3600, 0, 0, 0, 0, 2000, 2000, 0},
        {"effect 50 at 50 %", 3600, 10000, 3600, 50, 0, 0, 0, 5400, 10000, 3066},
        {"storage effect raises the cap", 3600, 2000, 3600, 0, 50, 0, 0, 3000, 3000, 0},
        {"boost still running", 3600, 100000, 3600, 0, 0, 10, 50, 5400, 100000, 94600},
        {"boost ended half way", 3600, 100000, 3600, 0, 0, -1800, 50, 4500, 100000, 95500},
        {"effect below -100 stops output", 3600, 10000, 3600, -150, 0, 0, 0, 0, 10000,
         HVRBuildingController::kNeverFull},
        {"no output at all", 0, 10000, 3600, 0, 0, 0, 0, 0, 10000, HVRBuildingController::kNeverFull},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data()->effects[50] = c.outputEffect;
        data()->effects[132] = c.storageEffect;
        // The table is zero-based, so k7 sits at index 6.
        city()->buildingBase[6] = c.boost;
        HVRFunBuildInfo& record = producer(413000, 1, c.para1, c.para2, c.secondsAgo);
        record.effectTime = c.boostEnd == 0 ? 0 : kNow + c.boostEnd;
        EXPECT_EQ(city()->getOutPut(kWood), c.output);
        EXPECT_EQ(city()->getMaxOutPut(kWood), c.cap);
        EXPECT_EQ(city()->getFullCostTime(kWood), c.fullIn);
        EXPECT_EQ(city()->isFullOutPut(kWood), c.output >= c.cap);
    }
    // Other types and absent keys produce nothing; the bubble shows from 2 per cent of the cap.
    putBuilding(403000, 5, 1, "x");
    EXPECT_EQ(city()->getOutPut(403000005), 0);
    EXPECT_EQ(city()->getMaxOutPut(403000005), 0);
    EXPECT_EQ(city()->getOutPut(999), 0);
    data()->effects.clear();
    producer(413000, 1, 3600, 10000, 199);  // 199 of 10000
    EXPECT_FALSE(city()->canShowOutPut(kWood));
    producer(413000, 1, 3600, 10000, 200);
    EXPECT_TRUE(city()->canShowOutPut(kWood));
    // A collection time ahead of the clock gives nothing, not a debt.
    producer(413000, 1, 3600, 10000, -7200);
    EXPECT_EQ(city()->getOutPut(kWood), 0);
}

TEST_F(CityEconomyTest, CollectionSendsAndTheReplyFillsTheStock) {
    producer(413000, 1, 3600, 10000, 3600);
    EXPECT_FALSE(city()->startGetFunBuildProduct(999));
    EXPECT_TRUE(sent().empty());
    ASSERT_TRUE(city()->startGetFunBuildProduct(kWood));
    // The collection time moves to now when the request goes out, before any reply, so the same
    // output cannot be collected again in the meantime.
    EXPECT_EQ(data()->buildings.at(kWood).refreshTime, kNow);
    EXPECT_EQ(city()->getOutPut(kWood), 0);
    ASSERT_EQ(sentNames(), std::vector<std::string>{"build.collect"});
    EXPECT_EQ(HVRDictReader::getString(sent()[0]->getData(), "uuid"), "u-413000");
    EXPECT_EQ(HVRDictReader::getInt(sent()[0]->getData(), "gold"), 0);

    // The reply holds the new total: 5 is overwritten by 3605, where adding 3605 would give 3610.
    data()->resources.wood = 5;
    EXPECT_TRUE(sent()[0]->handleRecieve(cityDict({{"cmd", "build.collect"}, {"params", {{"wood", "3605"}}}})));
    EXPECT_EQ(data()->resources.wood, 3605);
    EXPECT_GE(posts.count(notice::kCityResourcesUpdate), 1);
}

TEST_F(CityEconomyTest, CollectionTimesFromTheServer) {
    producer(413000, 1, 3600, 10000, 3600);
    producer(415000, 2, 3600, 10000, 3600);
    // An entry finds its building by item id and position together, and its server milliseconds
    // become world seconds. An entry without a matching building creates no record.
    city()->refreshResTime(cityDict({{"refreshBuildings",
                                      {{{"itemId", "413000"}, {"pos", "1"}, {"refreshTime", ms(kNow - 60)}},
                                       {{"itemId", "415000"}, {"pos", "2"}, {"refreshTime", "soon"}},
                                       {{"itemId", "412000"}, {"pos", "9"}, {"refreshTime", ms(kNow)}},
                                       "not a building"}}}));
    EXPECT_EQ(data()->buildings.at(kWood).refreshTime, kNow - 60);
    EXPECT_EQ(data()->buildings.at(kFood).refreshTime, kNow - 3600);  // no number: kept
    EXPECT_EQ(data()->buildings.count(412000009), 0u);
    city()->refreshResTime(nullptr);  // nothing to apply
}

TEST_F(CityEconomyTest, SumsRatesAndTheArmyEatingFood) {
    producer(413000, 1, 3600, 10000, 0);
    producer(413000, 3, 1800, 10000, 0).state = FUN_BUILD_UPGRADING;
    producer(413000, 4, 7200, 10000, 0).state = FUN_BUILD_CONSTRUCTING;  // not producing
    producer(415000, 2, 720, 10000, 0);
    data()->effects[50] = 100;
    city()->updateAllOutPut();
    // The upgrading building still counts and the one under construction does not: 3600 + 1800 =
    // 5400, without the 7200.
    EXPECT_DOUBLE_EQ(city()->getOutputSum(413000), 5400);
    EXPECT_DOUBLE_EQ(city()->getOutputRate(413000), 3);  // 5400 x 2 / 3600
    // Effect 50 leaves food alone: 720 / 3600 = 0.2, where doubling would give 0.4.
    EXPECT_DOUBLE_EQ(city()->getOutputRate(415000), 0.2);

    // Upkeep of 5400 an hour: 1.5 food a second, never below 0.
    armyEating(5400);
    data()->resources.food = 4;
    // Whole units leave the stock and the fraction is carried: 1.5 takes 1 (4 to 3), 1.5 + 0.5
    // takes 2 (3 to 1), the next 1.5 takes 1 (1 to 0). The food output of 0.2 a second is not set
    // against the upkeep here.
    for (int expected : {3, 1, 0, 0}) {
        city()->updateResPreSed(1);
        EXPECT_EQ(data()->resources.food, expected);
    }

    // addOutPut: the harvest of a span goes to the stock at once.
    data()->resources.wood = 0;
    data()->resources.food = 0;
    PostLog updates({notice::kCityResourcesUpdate});
    // Sixty seconds at 3 and at 0.2 give 180 wood and 12 food. Upkeep is not deducted from this,
    // and one notice covers both.
    city()->addOutPut(60);
    EXPECT_EQ(data()->resources.wood, 180);
    EXPECT_EQ(data()->resources.food, 12);
    EXPECT_EQ(updates.count(), 1);

    // Before the login data is applied nothing is recomputed.
    data()->initFinished = false;
    // With this effect at 0 a recomputation would give 1.5, so the unchanged 3 shows that the call
    // did nothing.
    data()->effects[50] = 0;
    city()->updateAllOutPut();
    EXPECT_DOUBLE_EQ(city()->getOutputRate(413000), 3);
}

TEST_F(CityEconomyTest, FoodEatenIsAnnouncedOnceAMinute) {
    producer(415000, 2, 0, 10000, 0);
    armyEating(3600);  // one a second
    data()->resources.food = 1000;
    PostLog updates({notice::kCityResourcesUpdate});
    for (int i = 0; i < 60; ++i) city()->updateResPreSed(1);
    EXPECT_EQ(updates.count(), 0);
    // The 61st step of a second announces, but the stock falls on every step: 1000 - 61 = 939.
    city()->updateResPreSed(1);
    EXPECT_EQ(updates.count(), 1);
    EXPECT_EQ(data()->resources.food, 939);
}

TEST_F(CityEconomyTest, FullStorageNoticeTime) {
    producer(413000, 1, 3600, 10000, 3600);  // full in 6400 s
    producer(415000, 2, 3600, 10000, 9000);  // full in 1000 s
    // An argument of 0 works the time out afresh over the buildings and takes the latest, so wood
    // at +6400 wins over food at +1000.
    city()->updateHavestPush(0);
    EXPECT_EQ(city()->getHarvestNoticeTime(), kNow + 6400);
    city()->updateHavestPush(kFood);  // earlier than the one held: kept
    EXPECT_EQ(city()->getHarvestNoticeTime(), kNow + 6400);
    // A building that produces nothing is never full and moves nothing.
    producer(412000, 3, 0, 10000, 0);
    city()->updateHavestPush(412000003);
    EXPECT_EQ(city()->getHarvestNoticeTime(), kNow + 6400);
    // All full (or nearly): nothing is due.
    producer(413000, 1, 3600, 10000, 36000);
    producer(415000, 2, 3600, 10000, 10000 - 50);  // full in 50 s
    // The wood is capped and the food has 9950 of 10000. The remaining 50 s count as full, so the
    // held time is dropped to 0.
    city()->updateHavestPush(0);
    EXPECT_EQ(city()->getHarvestNoticeTime(), 0);
}

TEST_F(CityEconomyTest, AffairListsAndThePeopleCounter) {
    EXPECT_EQ(HVRAffairsController::getPanelTypeByAffairType(1), 1);
    EXPECT_EQ(HVRAffairsController::getPanelTypeByAffairType(2), 1);
    EXPECT_EQ(HVRAffairsController::getPanelTypeByAffairType(4), 2);
    // Types 1 and 2 go to the personal table, 3 and 4 to the alliance one. Reading ends at the
    // first element that is not a dictionary, so "late" is left out although it is well formed.
    affairs()->addAffairs(static_cast<Array*>(cityValue(json::array(
        {{{"uid", "a1"}, {"type", "1"}, {"rewardTime", "0"}},
         {{"uid", "a2"}, {"type", "2"}, {"rewardTime", "0"}},
         {{"uid", "a3"}, {"type", "1"}, {"rewardTime", ms(kNow + 100)}},
         {{"uid", "b1"}, {"type", "4"}, {"rewardTime", "0"}},
         {{"uid", "b2"}, {"type", "3"}, {"rewardTime", "0"}},
         "stop here",
         {{"uid", "late"}, {"type", "1"}}}))));
    EXPECT_EQ(data()->personalAffairs.size(), 3u);
    EXPECT_EQ(data()->allianceAffairs.size(), 2u);
    EXPECT_EQ(data()->personalAffairs.count("late"), 0u);
    EXPECT_EQ(data()->personalAffairs.at("a3")->rewardTime, kNow + 100);
    // A reward time of 0 means not started. One ahead of the clock means running, and a running
    // affair blocks its panel.
    EXPECT_FALSE(affairs()->canDealAffairs(1));  // a3 runs
    EXPECT_TRUE(affairs()->canDealAffairs(2));

    // A gold refresh keeps types 2 and 4 and the started ones.
    affairs()->removeAffairsWhenUseGold(1);
    affairs()->removeAffairsWhenUseGold(2);
    EXPECT_EQ(data()->personalAffairs.count("a1"), 0u);
    EXPECT_EQ(data()->personalAffairs.count("a2"), 1u);
    EXPECT_EQ(data()->personalAffairs.count("a3"), 1u);
    EXPECT_EQ(data()->allianceAffairs.count("b1"), 1u);
    EXPECT_EQ(data()->allianceAffairs.count("b2"), 0u);
    // An affair with reward time 0 is passed over, so a2 stays unstarted, while a3 gets a time
    // just past and frees the panel.
    affairs()->changeCDTime(kNow - 1, 1);  // a speed-up: the started affair ends
    EXPECT_EQ(data()->personalAffairs.at("a3")->rewardTime, kNow - 1);
    EXPECT_EQ(data()->personalAffairs.at("a2")->rewardTime, 0);
    EXPECT_TRUE(affairs()->canDealAffairs(1));
    affairs()->refreshAffairRewardTime("b1", kNow + 5);
    EXPECT_EQ(data()->allianceAffairs.at("b1")->rewardTime, kNow + 5);
    affairs()->removeUnDoAffairs(1);
    EXPECT_EQ(data()->personalAffairs.count("a2"), 0u);
    affairs()->removeAffair("b1");
    affairs()->removeAffair("nobody");
    EXPECT_TRUE(data()->allianceAffairs.empty());

    // From 100 people on, the local affair "0" comes once, its reward time just passed.
    PostLog counters({notice::kAffairNumChange, notice::kAffairPeopleChange});
    affairs()->reward = "food;50";
    affairs()->setPeople(99);
    EXPECT_EQ(data()->personalAffairs.count("0"), 0u);
    affairs()->setPeople(100);
    // The repeated call must not add the affair again: its list notice comes once, while the
    // people notice comes for all three calls, changed or not.
    affairs()->setPeople(100);
    ASSERT_EQ(data()->personalAffairs.count("0"), 1u);
    const HVRAffairInfo& local = *data()->personalAffairs.at("0");
    EXPECT_EQ(local.rewardTime, kNow - 1);  // not a time in 1970
    EXPECT_EQ(local.id, "8300");
    EXPECT_EQ(local.reward, "food;50");
    EXPECT_EQ(counters.count(notice::kAffairNumChange), 1);
    EXPECT_EQ(counters.count(notice::kAffairPeopleChange), 3);
    EXPECT_EQ(affairs()->getPeoPle(), 100);
}

TEST_F(CityEconomyTest, AffairSpeedUpAndRefreshTimes) {
    EXPECT_EQ(affairs()->costCD(0, ""), 0);
    EXPECT_EQ(affairs()->costCD(4, "200001"), 0);  // not owned
    EXPECT_EQ(notices(), std::vector<std::string>{"Not enough items"});
    HVRToolController::getInstance()->getToolInfoById(200001)->setCNT(2);
    putQueue({{"qid", "1"}, {"type", "4"}, {"uuid", "q-affair"}});
    // The dictionary carries no item, so the key is set by hand to the 4 that `costCD` is given.
    // The call then uses up one of the two items and sends a command.
    data()->queues.at(HVRQueueController::getQID(4) + 1).key = "4";
    EXPECT_EQ(affairs()->costCD(4, "200001"), 1);
    EXPECT_EQ(HVRToolController::getInstance()->getToolInfoById(200001)->getCNT(), 1);
    EXPECT_EQ(sentNames(), std::vector<std::string>{"queue.ccd"});

    affairs()->setRefreshTime(kNow + 50, 1);
    affairs()->setRefreshTime(kNow + 20, 2);
    EXPECT_EQ(affairs()->getRefreshTime(1), kNow + 50);
    EXPECT_EQ(affairs()->getRefreshTime(2), kNow + 20);
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    EXPECT_TRUE(scheduler->isScheduled("HVRAffairsController::refreshWhenLeagueTimeOver", affairs()));
    EXPECT_FALSE(scheduler->isScheduled("HVRAffairsController::refreshWhenTimeOver", affairs()));
    affairs()->quitLeague();
    EXPECT_EQ(affairs()->getRefreshTime(2), 0);
}

// An own march stored in the world controller's table, as the world map's pushes store it.
HVRMarchInfo& march(const std::string& uuid, int state, int targetType, double endIn) {
    HVRWorldController* world = HVRWorldController::getInstance();
    // The table's own object is filled in place: a known uuid reuses its march, a new one gets a
    // fresh object. The returned reference refers to that object, so changes made through it reach
    // the controller.
    HVRSafeObject<HVRMarchInfo>& held = world->marchs[uuid];
    if (!held) held = HVRMarchInfo::create();
    HVRMarchInfo& m = *held;
    m.uuid = uuid;
    m.ownerType = 0;
    m.state = state;
    m.targetType = targetType;
    m.marchType = 1;
    m.startTime = world->getTime() - 1000;
    m.endTime = world->getTime() + endIn;
    m.marchTag = world->getMarchTag();
    return m;
}

TEST_F(CityEconomyTest, MarchEntriesKeepTheirOwnTableAndEnd) {
    HVRWorldController* world = HVRWorldController::getInstance();
    // With this thread registered as the main one, entries are made at once; a call from another
    // thread is put off until the scheduler runs its main-thread functions.
    world->mainThreadId = std::this_thread::get_id();
    auto& entries = data()->marchQueues;
    auto entryOf = [&](const std::string& uuid) -> const HVRQueueInfo& {
        return entries.at(queues()->getMarchQueueQid(uuid));
    };

    march("other", 0, 1, 60000).ownerType = 1;
    queues()->addMarchQueueInfo("other");
    queues()->addMarchQueueInfo("unknown");
    EXPECT_TRUE(entries.empty());

    HVRMarchInfo& out = march("out", 0, 1, 60000);
    // The map index counts from 1, row by row: x + y x width + 1, which reads back as 5, 7.
    out.endPointIndex = 5 + 7 * HVRWorldController::kMapWidth + 1;
    queues()->addMarchQueueInfo("out");
    EXPECT_EQ(entryOf("out").key, "Marching to 5, 7");
    EXPECT_EQ(entryOf("out").type, HVRQueueController::kMarchOnTheWay);
    EXPECT_DOUBLE_EQ(entryOf("out").updateTime, out.endTime);

    HVRMarchInfo& dig = march("dig", 1, 3, 60000);
    dig.collectStart = world->getTime() - 100;
    dig.digEndTime = world->getTime() + 5000;
    queues()->addMarchQueueInfo("dig");
    EXPECT_EQ(entryOf("dig").key, "Collecting");
    EXPECT_EQ(entryOf("dig").type, HVRQueueController::kMarchCollecting);
    // While collecting, the entry shows the collecting span instead of the march's own start and
    // end.
    EXPECT_DOUBLE_EQ(entryOf("dig").startTime, dig.collectStart);
    EXPECT_DOUBLE_EQ(entryOf("dig").updateTime, dig.digEndTime);

    march("back", 2, 1, 60000);
    queues()->addMarchQueueInfo("back");
    EXPECT_EQ(entryOf("back").key, "Returning");
    march("stay", 1, 12, 60000);
    queues()->addMarchQueueInfo("stay");
    EXPECT_EQ(entryOf("stay").key, "Stationed");
    // A stationed march has no end, so the largest double stands in for one that the clock does
    // not reach.
    EXPECT_EQ(entryOf("stay").updateTime, std::numeric_limits<double>::max());
    march("camp", 1, 7, 60000);
    queues()->updateMarchQueueInfo("camp");
    EXPECT_EQ(entryOf("camp").type, HVRQueueController::kMarchStaying);
    // This march differs from "out" in its type, 8, and gets no entry for that.
    march("rally8", 0, 1, 60000).marchType = 8;
    queues()->addMarchQueueInfo("rally8");
    EXPECT_EQ(entries.count(queues()->getMarchQueueQid("rally8")), 0u);

    // A tag whose entry id equals a research queue's id leaves that queue alone.
    const int research = HVRQueueController::getQID(6) + 1;
    putQueue({{"qid", "1"}, {"type", "6"}, {"uuid", "q-r"}, {"itemObj", {{"itemId", "450100"}}}});
    HVRMarchInfo& clash = march("clash", 2, 1, 60000);
    // An entry's id is getQID(5) plus the march's tag, so this tag makes it equal to the research
    // queue's id. The two records share a number but live in separate tables; in one table the
    // march would overwrite the research.
    clash.marchTag = research - HVRQueueController::getQID(5);
    queues()->addMarchQueueInfo("clash");
    EXPECT_EQ(data()->queues.at(research).type, 6);
    EXPECT_EQ(data()->queues.at(research).uuid, "q-r");
    EXPECT_EQ(entries.at(research).uuid, "clash");

    // The pass erases the ended, the defeated and the vanished on the world map's clock; the
    // running ones stay.
    march("done", 2, 1, -1);
    queues()->addMarchQueueInfo("done");
    march("lost", 2, 1, 60000).defeated = true;
    queues()->addMarchQueueInfo("lost");
    // A defeated march gets the end time 1, long past, so the next pass drops it although its own
    // end is still ahead.
    EXPECT_EQ(entryOf("lost").updateTime, 1.0);
    // The ids are read while the marches exist, because an id comes from the march's tag and
    // "back" is about to leave the world table.
    const int doneId = queues()->getMarchQueueQid("done"), lostId = queues()->getMarchQueueQid("lost");
    const int backId = queues()->getMarchQueueQid("back");
    world->marchs.erase("back");
    const size_t before = entries.size();
    queues()->onEnterFrame(1);
    EXPECT_EQ(entries.count(doneId), 0u);
    EXPECT_EQ(entries.count(lostId), 0u);
    EXPECT_EQ(entries.count(backId), 0u);
    EXPECT_EQ(entries.size(), before - 3);
    EXPECT_EQ(entries.count(queues()->getMarchQueueQid("stay")), 1u);
    EXPECT_EQ(data()->queues.count(research), 1u);

    // From another thread the entry is made on the main thread.
    march("late", 2, 1, 60000);
    // Joining at once makes sure the request has been made before the next line finds no entry for
    // it.
    std::thread([&] { queues()->addMarchQueueInfo("late"); }).join();
    EXPECT_EQ(entries.count(queues()->getMarchQueueQid("late")), 0u);
    Director::getInstance()->getScheduler()->runMainThreadFunctions();
    EXPECT_EQ(entryOf("late").key, "Returning");

    EXPECT_TRUE(queues()->checkMarchStatus());  // "out" attacks tile type 1
    for (auto& entry : world->marchs) entry.second->targetType = 3;
    EXPECT_FALSE(queues()->checkMarchStatus());
}

}  // namespace
