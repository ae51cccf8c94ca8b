/*
 * Checks the building jobs of a city: upgrade, construction, demolition, speed-up and completion.
 * A start call on city() checks its conditions, takes the costs, changes the building and queue
 * records and sends a command, without waiting for the server. answer() then feeds a reply to that
 * command, which confirms, corrects or undoes the change. A refused job also sends a "build.info"
 * resync, whose list settles the record. Building records are keyed by type times 1000 plus
 * position, so 403000 at position 1 is 403000001; the fixture's two build queues are 1101 and
 * 1102.
 */
#include <gtest/gtest.h>

#include "command/BuildingCommands.h"
#include "command/PushBase.h"
#include "city/CityFixture.h"
#include "controller/HVRToolController.h"
#include "model/HVRDictReader.h"

using namespace engine;
using nlohmann::json;

namespace {

// A city with the main building at level 1, two free build queues and enough of everything.
class BuildingJobsTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        putBuilding(400000, 0, 1, "b-main");
        putQueue({{"qid", "1"}, {"type", "0"}, {"uuid", "q-b1"}});
        putQueue({{"qid", "2"}, {"type", "0"}, {"uuid", "q-b2"}});
        HVRResourceInfo& stock = data()->resources;
        stock.wood = stock.food = stock.stone = stock.iron = 1000;
        data()->playerInfo.gold = 100;
    }

    // The reply of a command: offered to the command waiting at `index`.
    static bool answer(size_t index, const std::string& cmd, const json& params) {
        // The result tells whether the command accepted the reply as its own. Answered commands
        // stay in sent() until clearSent(), so an index keeps its meaning within a test.
        return sent().at(index)->handleRecieve(cityDict({{"cmd", cmd}, {"params", params}}));
    }
    static int sentInt(size_t index, const char* key) {
        return HVRDictReader::getInt(sent().at(index)->getData(), key);
    }
    // A build queue's reply dictionary of a building job.
    static json jobQueue(int qid, const char* type, const char* pos, double finish) {
        // qid and type pick the queue, itemId and pos the building. The finish is given in seconds
        // on the same clock as kNow and converted by ms(). The level is fixed at "3", which suits
        // the completion test, where a level 2 building moves up.
        return {{"qid", std::to_string(qid)}, {"type", "0"}, {"uuid", "q-b" + std::to_string(qid)},
                {"updateTime", ms(finish)}, {"itemObj", {{"itemId", type}, {"pos", pos}, {"level", "3"}}}};
    }
};

TEST_F(BuildingJobsTest, InstituteIsNotUpgradedWhileItResearches) {
    putBuilding(403000, 1, 1, "b-403");
    // The busy queue is of type 6, not a build queue, and runs for another 500 s; the refusal
    // therefore comes from the research and not from a lack of free builders.
    putQueue({{"qid", "1"}, {"type", "6"}, {"uuid", "q-r1"}, {"updateTime", ms(kNow + 500)},
              {"itemObj", {{"itemId", "450100"}}}});
    EXPECT_FALSE(city()->startUpFunBuild(403000001, 0, false));
    EXPECT_EQ(notices(), std::vector<std::string>{"Busy with Archery"});
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(data()->buildings.at(403000001).state, FUN_BUILD_IDLE);
    EXPECT_EQ(data()->resources.wood, 1000);
}

TEST_F(BuildingJobsTest, UpgradeAppliesAtOnceSendsAndTakesTheServersFinish) {
    putBuilding(403000, 1, 1, "b-403");
    data()->effects[68] = 25;
    ASSERT_TRUE(city()->startUpFunBuild(403000001, 0, false));

    const HVRFunBuildInfo& record = data()->buildings.at(403000001);
    EXPECT_EQ(record.state, FUN_BUILD_UPGRADING);
    EXPECT_EQ(record.updateTime, kNow + 800);  // 1000 s / (1 + 25 / 100)
    // The upgrade costs 100 wood, 40 food, 10 stone and 5 iron, taken from 1000 each before any
    // reply.
    EXPECT_EQ(data()->resources.wood, 900);
    EXPECT_EQ(data()->resources.food, 960);
    EXPECT_EQ(data()->resources.stone, 990);
    EXPECT_EQ(data()->resources.iron, 995);
    ASSERT_EQ(sentNames(), std::vector<std::string>{"build.upgrade"});
    EXPECT_EQ(sent()[0]->getData()->valueForKey("uuid")->getString(), "b-403");
    EXPECT_EQ(sentInt(0, "gold"), 0);
    const HVRQueueInfo& queue = data()->queues.at(1101);
    EXPECT_EQ(queue.key, "403000001");
    EXPECT_EQ(queue.updateTime, kNow + 800);
    EXPECT_EQ(posts.count(notice::kShowTimeBar), 1);

    // The server's finish is 10 s earlier than the local estimate of 800 s, so the checks show
    // that both the building and the queue take over the server's value. The current job key is
    // back at 0 once the reply is handled.
    EXPECT_TRUE(answer(0, "build.upgrade", jobQueue(1, "403000", "1", kNow + 790)));
    EXPECT_EQ(data()->buildings.at(403000001).updateTime, kNow + 790);
    EXPECT_EQ(data()->queues.at(1101).updateTime, kNow + 790);
    EXPECT_EQ(posts.count(notice::kCheckTime), 1);
    EXPECT_EQ(posts.count(notice::kGuideIndexChange), 1);
    EXPECT_EQ(city()->getCurrentJobKey(), 0);
}

TEST_F(BuildingJobsTest, RefusalsTellWhyAndChangeNothing) {
    putBuilding(403000, 1, 1, "b-403");
    putBuilding(412000, 20, 1, "");
    // Each row arranges one obstacle, tries the job and lists the notices and commands expected.
    // Two empty lists mean a silent refusal, as for a locked type, an unknown key or a type below
    // 1. The wood row leaves 99 against a cost of 100.
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::function<bool()> act;
        std::vector<std::string> shown;
        std::vector<std::string> commands;
    } cases[] = {
        {"no free build queue",
         [] {
             // A queue is made busy by a key together with a finish time still ahead. Both have to
             // be blocked, as one free queue would be enough for the job.
             for (int qid : {1101, 1102}) {
                 data()->queues.at(qid).key = "1";
                 data()->queues.at(qid).updateTime = kNow + 10;
             }
         },
         [] { return city()->startUpFunBuild(403000001, 0, false); }, {"No free builder"}, {}},
        {"not enough wood", [] { data()->resources.wood = 99; },
         [] { return city()->startUpFunBuild(403000001, 0, false); }, {"Not enough resources"}, {}},
        {"a building the server has not confirmed asks for the list",
         [] {}, [] { return city()->startUpFunBuild(412000020, 0, false); }, {}, {"build.info"}},
        {"a locked type", [] {}, [] { return city()->startOpenFunBuild(424000, 6, 0, false, false); }, {}, {}},
        {"conditions", [] { data()->buildings.erase(400000000); },
         [] { return city()->startOpenFunBuild(403000, 2, 0, false, false); }, {"Conditions not met"}, {}},
        {"an unknown key", [] {}, [] { return city()->startUpFunBuild(999000001, 0, false); }, {}, {}},
        {"a type below 1", [] {}, [] { return city()->startOpenFunBuild(0, 3, 0, false, false); }, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Counted before arrange(), which erases the main building in the conditions row; hence
        // the check for at most this many afterwards and not for the exact number.
        const auto buildings = data()->buildings.size();
        c.arrange();
        EXPECT_FALSE(c.act());
        EXPECT_EQ(notices(), c.shown);
        EXPECT_EQ(sentNames(), c.commands);
        EXPECT_LE(data()->buildings.size(), buildings);
        // The rows share one city, so dialogs, sent commands, queue keys, wood and the main
        // building are put back here. A new row that changes something else needs it restored here
        // too.
        dialogs()->removeAllDialog();
        step();
        clearSent();
        data()->queues.at(1101).key.clear();
        data()->queues.at(1102).key.clear();
        data()->resources.wood = 1000;
        putBuilding(400000, 0, 1, "b-main");
    }
}

TEST_F(BuildingJobsTest, GoldFlagDecidesTheTimeBarAndWhatIsTaken) {
    // Without gold the flag is 0, the time bar shows and the full cost is taken: 1000 - 20 = 980,
    // written as woodLeft -1. Gold alone sends 1 and leaves the 10 wood untouched. Gold with
    // payMissing sends 2 and uses up the 10 wood. In both gold rows the building is marked
    // instantPending.
    struct Case {
        int gold;
        bool payMissing;
        int flag;
        bool timeBar;
        int woodLeft;  ///< from 10 wood against a cost of 20
    } cases[] = {{0, false, 0, true, -1}, {5, false, 1, false, 10}, {5, true, 2, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        data()->resources.wood = c.gold ? 10 : 1000;
        const int timeBars = posts.count(notice::kShowTimeBar);
        ASSERT_TRUE(city()->startOpenFunBuild(423000, 6, c.gold, c.payMissing, false));
        ASSERT_EQ(sentNames(), std::vector<std::string>{"build.create"});
        EXPECT_EQ(sentInt(0, "gold"), c.flag);
        EXPECT_EQ(sent()[0]->getData()->valueForKey("itemId")->getString(), "423000");
        EXPECT_EQ(sentInt(0, "pos"), 6);
        EXPECT_EQ(posts.count(notice::kShowTimeBar) - timeBars, c.timeBar ? 1 : 0);
        EXPECT_EQ(data()->resources.wood, c.woodLeft < 0 ? 980 : c.woodLeft);
        EXPECT_EQ(data()->buildings.at(423000006).state, FUN_BUILD_CONSTRUCT_ORDERED);
        EXPECT_EQ(data()->buildings.at(423000006).instantPending, c.timeBar ? 0 : 1);
        data()->buildings.erase(423000006);
        data()->queues.at(1101).key.clear();
        clearSent();
    }
    // Gold pays the construction even without a free build queue.
    for (int qid : {1101, 1102}) {
        data()->queues.at(qid).key = "1";
        data()->queues.at(qid).updateTime = kNow + 10;
    }
    // The wood is still 0 from the last round, so neither missing wood nor busy queues stop a job
    // paid with gold.
    ASSERT_TRUE(city()->startOpenFunBuild(423000, 6, 5, false, false));
    EXPECT_EQ(sentInt(0, "gold"), 1);
}

TEST_F(BuildingJobsTest, InstantConstructionReplyFinishesAtOnce) {
    ASSERT_TRUE(city()->startOpenFunBuild(423000, 6, 5, false, false));
    json reply = jobQueue(1, "423000", "6", kNow + 200);
    reply["remainGold"] = "95";
    // This replaces the queue's uuid that jobQueue() put under the same key; the building record
    // takes it as its own.
    reply["uuid"] = "b-new";
    reply["itemId"] = "423000";
    reply["pos"] = "6";
    EXPECT_TRUE(answer(0, "build.create", reply));
    const HVRFunBuildInfo& record = data()->buildings.at(423000006);
    EXPECT_EQ(record.state, FUN_BUILD_CONSTRUCT_DONE);
    // The reply names a finish 200 s ahead, yet the record ends at kNow, because the construction
    // was ordered with gold and is done at once.
    EXPECT_EQ(record.updateTime, kNow);
    EXPECT_EQ(record.uuid, "b-new");
    EXPECT_EQ(data()->playerInfo.gold, 95);
}

TEST_F(BuildingJobsTest, ItemsAreCheckedBeforeAnyIsUsedAndAFailureGivesThemBack) {
    HVRToolController* tools = HVRToolController::getInstance();
    tools->getToolInfoById(200001)->setCNT(2);  // two needed: enough
    // The missing item is the second of the two pairs, so a check that used items as it went along
    // would already have spent the first.
    tools->getToolInfoById(200002)->setCNT(0);  // one needed: missing
    EXPECT_FALSE(city()->startOpenFunBuild(431000, 8, 0, false, false));
    EXPECT_EQ(notices(), std::vector<std::string>{"Not enough items"});
    EXPECT_EQ(tools->getToolInfoById(200001)->getCNT(), 2);  // the earlier pair stays unused
    EXPECT_TRUE(sent().empty());

    // Gold pays what is missing: the owned items are used, and come back when the server refuses.
    ASSERT_TRUE(city()->startOpenFunBuild(431000, 8, 5, true, false));
    // Both owned pieces are used and 80 wood is taken. The refusal returns just that: 2 pieces and
    // 80 wood, but none of item 200002, of which the player had none to give.
    EXPECT_EQ(tools->getToolInfoById(200001)->getCNT(), 0);
    EXPECT_EQ(data()->resources.wood, 920);
    EXPECT_TRUE(answer(0, "build.create", {{"errorCode", "E100001"}}));
    EXPECT_EQ(tools->getToolInfoById(200001)->getCNT(), 2);
    EXPECT_EQ(tools->getToolInfoById(200002)->getCNT(), 0);
    EXPECT_EQ(data()->resources.wood, 1000);
}

TEST_F(BuildingJobsTest, FailedConstructionIsResyncedAndEndsSyncedAtLevelZero) {
    ASSERT_TRUE(city()->startOpenFunBuild(423000, 6, 0, false, false));
    ASSERT_EQ(data()->resources.wood, 980);
    EXPECT_TRUE(answer(0, "build.create", {{"errorCode", "E100001"}}));
    // The reference is read again after the resync, so the test also relies on the record staying
    // in the map when the server's list lacks it.
    const HVRFunBuildInfo& record = data()->buildings.at(423000006);
    EXPECT_EQ(record.level, 0);  // the level stays
    EXPECT_TRUE(record.resyncPending);
    EXPECT_EQ(record.state, FUN_BUILD_IDLE);
    EXPECT_TRUE(city()->isResyncPending());
    // The 20 wood come back with the refusal itself, before the resync is answered; the resync
    // then replaces the stock with the server's 990.
    EXPECT_EQ(data()->resources.wood, 1000);
    EXPECT_EQ(notices(), std::vector<std::string>{"Refused"});
    ASSERT_EQ(sentNames(), (std::vector<std::string>{"build.create", "build.info"}));

    // The resync's list does not hold the construction.
    EXPECT_TRUE(answer(1, "build.info",
                       {{"gold", "80"},
                        {"resource", {{"wood", "990"}, {"food", "1000"}, {"stone", "1000"}, {"iron", "1000"}}},
                        {"building", {{{"itemId", "400000"}, {"pos", "0"}, {"level", "1"}, {"uuid", "b-main"}}}}}));
    EXPECT_EQ(record.state, FUN_BUILD_CONSTRUCT_SYNCED);
    EXPECT_EQ(record.level, 0);
    EXPECT_FALSE(city()->isResyncPending());
    EXPECT_EQ(data()->playerInfo.gold, 80);
    EXPECT_EQ(data()->resources.wood, 990);
}

TEST_F(BuildingJobsTest, FailedUpgradeKeepsItsLevelAndTakesTheServersState) {
    putBuilding(403000, 1, 4, "b-403");
    ASSERT_TRUE(city()->startUpFunBuild(403000001, 0, false));
    EXPECT_TRUE(answer(0, "build.upgrade", {{"errorCode", "E100001"}}));
    EXPECT_EQ(data()->buildings.at(403000001).level, 4);
    EXPECT_EQ(data()->resources.wood, 1000);
    ASSERT_EQ(sentNames(), (std::vector<std::string>{"build.upgrade", "build.info"}));
    EXPECT_TRUE(answer(1, "build.info",
                       {{"building", {{{"itemId", "403000"}, {"pos", "1"}, {"level", "4"}, {"uuid", "b-403"}}}}}));
    EXPECT_EQ(data()->buildings.at(403000001).state, FUN_BUILD_IDLE_SYNCED);
    EXPECT_EQ(data()->buildings.at(403000001).level, 4);
}

// The resync's gold and resources pass the records' checks: a negative or non-number amount keeps
// what the player has.
TEST_F(BuildingJobsTest, TheResyncsBadAmountsKeepTheStock) {
    putBuilding(403000, 1, 4, "b-403");
    data()->playerInfo.gold = 70;
    ASSERT_TRUE(city()->startUpFunBuild(403000001, 0, false));
    EXPECT_TRUE(answer(0, "build.upgrade", {{"errorCode", "E100001"}}));
    ASSERT_EQ(sentNames(), (std::vector<std::string>{"build.upgrade", "build.info"}));
    EXPECT_TRUE(answer(1, "build.info",
                       {{"gold", "-5"},
                        {"resource", {{"wood", "-1"}, {"food", "lots"}, {"stone", "900"}}},
                        {"building", {{{"itemId", "403000"}, {"pos", "1"}, {"level", "4"}, {"uuid", "b-403"}}}}}));
    // The amounts are judged one by one: -5 gold, -1 wood and "lots" of food are dropped, while
    // the 900 stone of the same reply is stored.
    EXPECT_EQ(data()->playerInfo.gold, 70);
    EXPECT_EQ(data()->resources.wood, 1000);
    EXPECT_EQ(data()->resources.food, 1000);
    EXPECT_EQ(data()->resources.stone, 900);
}

TEST_F(BuildingJobsTest, TwoJobsInFlightEachFindTheirOwnBuilding) {
    putBuilding(403000, 1, 2, "b-403");
    ASSERT_TRUE(city()->startUpFunBuild(403000001, 0, false));
    ASSERT_TRUE(city()->startOpenFunBuild(423000, 6, 0, false, false));
    ASSERT_EQ(sentNames(), (std::vector<std::string>{"build.upgrade", "build.create"}));
    // The upgrade's refusal arrives after the construction was sent.
    EXPECT_TRUE(answer(0, "build.upgrade", {{"errorCode", "E100001"}}));
    // The refusal has to be matched through the command that receives it. Going by the most
    // recently started job would mark 423000006, which must stay ordered and later take its own
    // finish.
    EXPECT_TRUE(data()->buildings.at(403000001).resyncPending);
    EXPECT_FALSE(data()->buildings.at(423000006).resyncPending);
    EXPECT_EQ(data()->buildings.at(423000006).state, FUN_BUILD_CONSTRUCT_ORDERED);
    EXPECT_TRUE(answer(1, "build.create", jobQueue(2, "423000", "6", kNow + 150)));
    EXPECT_EQ(data()->buildings.at(423000006).updateTime, kNow + 150);
    EXPECT_EQ(data()->buildings.at(403000001).updateTime, 0);
}

TEST_F(BuildingJobsTest, FreeFinishOnlyWithinTheThreshold) {
    putBuilding(403000, 1, 2, "b-403");
    ASSERT_TRUE(city()->startUpFunBuild(403000001, 0, false));
    clearSent();
    city()->freeSpeedUpThreshold = 300;
    HVRFunBuildInfo& record = data()->buildings.at(403000001);
    EXPECT_EQ(city()->costCD(403000001, "", 1, 0), 0);  // 1000 s left
    EXPECT_EQ(record.state, FUN_BUILD_UPGRADING);
    EXPECT_TRUE(sent().empty());

    // Only the building's record is moved while the queue still ends at kNow + 1000, so the
    // remaining time, now 200 s against a threshold of 300, is judged by the building record.
    record.updateTime = kNow + 200;
    EXPECT_EQ(city()->costCD(403000001, "", 1, 0), 1);
    EXPECT_EQ(record.state, FUN_BUILD_UPGRADE_DONE);
    ASSERT_EQ(sentNames(), std::vector<std::string>{"queue.ccd"});
    EXPECT_EQ(sentInt(0, "isGold"), 0);
    EXPECT_EQ(sent()[0]->getData()->valueForKey("mark")->getString(), "403000001:2");
    EXPECT_EQ(data()->queues.at(1101).key, "");  // finished: the queue is free again
}

TEST_F(BuildingJobsTest, GoldSpeedUpOfADemolitionFinishesIt) {
    putBuilding(412000, 20, 3, "b-412").destroyTime = 60;
    ASSERT_TRUE(city()->startDestroyBuild(412000020));
    EXPECT_EQ(data()->buildings.at(412000020).state, FUN_BUILD_DEMOLISHING);
    EXPECT_EQ(data()->buildings.at(412000020).updateTime, kNow + 60);
    ASSERT_EQ(sentNames(), std::vector<std::string>{"build.destroy"});
    EXPECT_EQ(sentInt(0, "gold"), 0);
    EXPECT_EQ(city()->costCD(412000020, "", 1, 20), 1);
    EXPECT_EQ(data()->buildings.at(412000020).state, FUN_BUILD_DEMOLISH_DONE);
    EXPECT_EQ(sentNames(), (std::vector<std::string>{"build.destroy", "queue.ccd"}));
    // A type a city has once is not demolished, and nothing is said.
    EXPECT_FALSE(city()->startDestroyBuild(400000000));
    EXPECT_TRUE(notices().empty());
}

TEST_F(BuildingJobsTest, CollectReplyGoesToTheCollectionWhateverElseIsInFlight) {
    auto* upgrade = new FunBuildCommand("b-403", "build.upgrade", 0, 403000001);
    auto* collect = new FunBuildCommand("b-412", "build.collect", 0, 412000020);
    Dictionary* reply = cityDict({{"cmd", "build.collect"}, {"params", {{"wood", "1234"}}}});
    EXPECT_FALSE(upgrade->handleRecieve(reply));
    EXPECT_TRUE(collect->handleRecieve(reply));
    // The reply's amount is the new total and not a gain: the stock goes from 1000 to 1234, not to
    // 2234.
    EXPECT_EQ(data()->resources.wood, 1234);
    // Sent as an upgrade, it claims no speed-up reply either.
    EXPECT_FALSE(upgrade->handleRecieve(cityDict({{"cmd", "build.ccd"}, {"params", json::object()}})));
    // Created with new and not sent, these two commands are released by the test itself.
    upgrade->release();
    collect->release();
}

TEST_F(BuildingJobsTest, SpeedUpReplyNoCommandSentReachesTheQueue) {
    putBuilding(403000, 1, 2, "b-403");
    ASSERT_TRUE(city()->startUpFunBuild(403000001, 0, false));
    data()->initFinished = true;
    // No command was sent under "build.ccd", so the reply goes in by the push path. Its qid 1 and
    // type 0 lead to queue 1101, whose finish moves from kNow + 1000 to kNow + 30.
    PushBase::handleResponse(
        cityDict({{"cmd", "build.ccd"},
                  {"params", {{"qid", "1"}, {"type", "0"}, {"updateTime", ms(kNow + 30)}, {"remainGold", "70"}}}}));
    EXPECT_EQ(data()->queues.at(1101).updateTime, kNow + 30);
    EXPECT_EQ(data()->playerInfo.gold, 70);
}

TEST_F(BuildingJobsTest, RepliesWithoutParamsOrKeysLoseNothing) {
    putBuilding(403000, 1, 2, "b-403");
    ASSERT_TRUE(city()->startUpFunBuild(403000001, 0, false));
    // A copy and not a reference, so that the state and time from before the reply are still there
    // to compare with.
    const HVRFunBuildInfo before = data()->buildings.at(403000001);
    // The reply is accepted although it has no params; it must then change nothing, with the queue
    // still held by the job.
    EXPECT_TRUE(sent()[0]->handleRecieve(cityDict({{"cmd", "build.upgrade"}})));
    EXPECT_EQ(data()->buildings.at(403000001).state, before.state);
    EXPECT_EQ(data()->buildings.at(403000001).updateTime, before.updateTime);
    EXPECT_EQ(data()->queues.at(1101).key, "403000001");
    // In turn: a qid that is no number, one with no queue behind it, and none at all.
    for (const json& bad : {json{{"qid", "x"}, {"type", "0"}}, json{{"qid", "77"}, {"type", "0"}}, json{{"type", "0"}}}) {
        city()->retCostCD(cityDict(bad));
        EXPECT_EQ(data()->queues.at(1101).updateTime, before.updateTime) << bad.dump();
    }
    city()->retSetData(nullptr);
    city()->endDestroyBuild(nullptr, 0);
    EXPECT_EQ(data()->buildings.at(403000001).level, 2);
}

TEST_F(BuildingJobsTest, CompletionTakesTheNextLevel) {
    putBuilding(403000, 1, 2, "b-403");
    ASSERT_TRUE(city()->startUpFunBuild(403000001, 0, false));
    EXPECT_TRUE(answer(0, "build.upgrade", jobQueue(1, "403000", "1", kNow + 700)));
    ASSERT_EQ(data()->buildingsUnderWay.count(403000001), 1u);
    EXPECT_TRUE(city()->completeUpOrCreate(403000001, false));
    EXPECT_EQ(data()->buildings.at(403000001).level, 3);  // the next-level record's level
    EXPECT_EQ(data()->buildings.at(403000001).state, FUN_BUILD_IDLE);
    EXPECT_EQ(city()->startFinish(403000001), 1);
    EXPECT_EQ(data()->queues.at(1101).key, "");
    EXPECT_EQ(sentNames().back(), "queue.finish");
    // Without a next-level record the completion resyncs.
    data()->buildings.at(403000001).state = FUN_BUILD_UPGRADE_DONE;
    EXPECT_TRUE(city()->completeUpOrCreate(403000001, false));
    EXPECT_TRUE(data()->buildings.at(403000001).resyncPending);
    EXPECT_EQ(sentNames().back(), "build.info");
}

}  // namespace
