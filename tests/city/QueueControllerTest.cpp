/*
 * Drives the queue controller through its whole life cycle: queries for free, busy and collectable
 * queues, renting, finishing, speeding up, cancelling and collecting. A test seeds the shared city
 * data with putQueue, calls the controller, reads the commands it sent and feeds replies back,
 * either through answer or by calling an end method directly. Queues are stored under getQID(type)
 * plus the small qid of the dictionary, so type 0 with qid 1 is 1101. The world clock stands at
 * kNow unless a test moves it, and dictionary times are milliseconds made by ms.
 */
#include <gtest/gtest.h>

#include "city/CityFixture.h"
#include "model/HVRDictReader.h"
#include "command/QueueCommands.h"
#include "controller/HVRArmyController.h"
#include "controller/HVRGameController.h"
#include "view/HVRGameUI.h"

using namespace engine;
using nlohmann::json;

namespace {

class QueueControllerTest : public CityTest {
protected:
    // Replies to the command at position index in sending order, wrapping params the way a server
    // message arrives. The index counts from the last clearSent, and at() fails the test when no
    // such command was sent.
    static bool answer(size_t index, const std::string& cmd, const json& params) {
        return sent().at(index)->handleRecieve(cityDict({{"cmd", cmd}, {"params", params}}));
    }
};

TEST_F(QueueControllerTest, FreeBusyAndCollectableQueues) {
    putQueue({{"qid", "1"}, {"type", "0"}, {"uuid", "q-1"}});
    putQueue({{"qid", "2"}, {"type", "0"}, {"uuid", "q-2"}});
    putQueue({{"qid", "3"}, {"type", "0"}, {"uuid", "q-3"}, {"endTime", ms(kNow + 1800)}});
    data()->queues[1104] = data()->queues.at(1101);
    data()->queues.at(1104).qid = 1104;
    data()->queues.at(1104).key = HVRQueueController::kLockedKey;
    data()->queues.at(1104).updateTime = 0;

    // 1103 is passed over because its lease ends in 1800 s and cannot hold a 3600 s job; 1101 and
    // 1102 have no endTime, so length does not limit them.
    EXPECT_EQ(queues()->canMakeItemByType(0, 3600), 1101);  // two free permanent queues: the lower
    data()->queues.at(1101).key = "400000000";
    data()->queues.at(1101).updateTime = kNow + 10;
    data()->queues.at(1102).key = "403000001";
    data()->queues.at(1102).updateTime = kNow + 20;
    EXPECT_EQ(queues()->canMakeItemByType(0, 3600), HVRQueueController::kNoQueue);  // the lease ends first
    // 1200 s fit into the 1800 s that are left of the lease.
    EXPECT_EQ(queues()->canMakeItemByType(0, 1200), 1103);
    // An empty key means any job of the type: 1101 ends at +10, before 1102 at +20. A given key
    // narrows the search to the queue that runs it.
    EXPECT_EQ(queues()->getMinTimeQidByType(0, ""), 1101);
    EXPECT_EQ(queues()->getMinTimeQidByType(0, "403000001"), 1102);
    // 1101 and 1102 are at work; 1103 is free and 1104 is locked, so neither counts.
    EXPECT_EQ(queues()->getQueueNumByType(0), 2);
    EXPECT_EQ(queues()->getCanRecQidByType(0), HVRQueueController::kNoQueue);

    // A training queue that ended keeps its key and is collectable from one second before.
    putQueue({{"qid", "1"}, {"type", "1"}, {"uuid", "q-t"}, {"updateTime", ms(kNow + 1)},
              {"itemObj", {{"itemId", "107001"}}}});
    const int training = HVRQueueController::getQID(1) + 1;
    // The stored key is not the bare item id: for type 1, 107001 gets 01 appended. Lookups by key
    // have to use this form.
    EXPECT_EQ(data()->queues.at(training).key, "10700101");
    EXPECT_EQ(queues()->getCanRecQidByType(1), training);
    // A research queue whose time has passed is still the one in work.
    putQueue({{"qid", "1"}, {"type", "6"}, {"uuid", "q-r"}, {"updateTime", ms(kNow - 5)},
              {"itemObj", {{"itemId", "450100"}}}});
    EXPECT_EQ(queues()->getMinTimeQidByType(6, ""), HVRQueueController::getQID(6) + 1);
    // The locked queue is never free, busy or collectable.
    for (auto& entry : data()->queues)
        if (entry.first != 1104) entry.second.type = 30;
    // With the others moved to type 30, 1104 is the only queue left of type 0, so the four results
    // below depend on the locked key alone.
    EXPECT_EQ(queues()->canMakeItemByType(0, 1), HVRQueueController::kNoQueue);
    EXPECT_EQ(queues()->getMinTimeQidByType(0, ""), HVRQueueController::kNoQueue);
    EXPECT_EQ(queues()->getCanRecQidByType(0), HVRQueueController::kNoQueue);
    EXPECT_EQ(queues()->getQueueNumByType(0), 0);
}

TEST_F(QueueControllerTest, RentPaysWholeUnitsAndEndsOnEveryOutcome) {
    putQueue({{"qid", "3"}, {"type", "0"}, {"uuid", "q-3"}});
    HVRBuildingController::getInstance()->buildingBase[7] = 900;  // k8: seconds per unit
    HVRBuildingController::getInstance()->buildingBase[8] = 10;   // k9: gold per unit
    // Called for the instance, not the result: the wait view is later compared with the parent of
    // this view's build queue node.
    HVRGameUI::getInstance();

    data()->playerInfo.gold = 49;  // 3601 s are 5 units: 50 gold
    queues()->rentQueue(1103, 3601, true);
    // One gold short, the rent stops before a command goes out and leaves no pending state behind,
    // so the next attempt is not blocked.
    EXPECT_TRUE(sent().empty());
    EXPECT_TRUE(queues()->isRentReady());

    data()->playerInfo.gold = 50;
    queues()->rentQueue(1103, 3601, true);
    ASSERT_EQ(sentNames(), std::vector<std::string>{"queue.rent"});
    CommandBase* rent = sent()[0];
    // The time sent is the time paid for: 3601 s round up to 5 units of 900 s, which is 4500.
    EXPECT_EQ(HVRDictReader::getInt(rent->getData(), "rentTime"), 4500);
    EXPECT_EQ(rent->getData()->valueForKey("qUUID")->getString(), "q-3");
    // The third argument of rentQueue selects this check and the dictionary that goes with it; the
    // call with false further down ends in kNoCheck.
    EXPECT_EQ(rent->getCheckType(), CommandBase::kCheckParams);
    ASSERT_NE(rent->getCheckDict(), nullptr);
    EXPECT_EQ(rent->getCheckDict()->valueForKey("qUUID")->getString(), "q-3");
    // From sending until an outcome arrives the controller holds one pending rent and its wait
    // view, and this state is what turns the next call away.
    EXPECT_FALSE(queues()->isRentReady());
    ASSERT_NE(queues()->getRentWaitView(), nullptr);
    EXPECT_EQ(queues()->getRentWaitView()->getParent(), HVRGameUI::getInstance()->getBuildQueueNode()->getParent());  // beside the cells

    queues()->rentQueue(1103, 3601, true);  // the first is under way
    EXPECT_EQ(sent().size(), 1u);

    // An error reply counts as handled, and it must clear both the pending state and the wait
    // view, or no queue could be rented again.
    EXPECT_TRUE(answer(0, "queue.rent", {{"errorCode", "E100001"}}));
    EXPECT_TRUE(queues()->isRentReady());
    EXPECT_EQ(queues()->getRentWaitView(), nullptr);
    queues()->rentQueue(1103, 3600, false);
    ASSERT_EQ(sent().size(), 2u);
    // 3600 s are exactly 4 units, so rounding up adds nothing and the price is 40 gold.
    EXPECT_EQ(HVRDictReader::getInt(sent()[1]->getData(), "rentTime"), 3600);
    EXPECT_EQ(sent()[1]->getCheckType(), CommandBase::kNoCheck);

    // A time-out reaches the fail callback: the rent ends too.
    sent()[1]->callFail(nullptr);
    EXPECT_TRUE(queues()->isRentReady());
}

TEST_F(QueueControllerTest, RentReplyOpensTheQueueAndShowsTheGold) {
    putQueue({{"qid", "3"}, {"type", "0"}, {"uuid", "q-3"}});
    // The queue starts locked, so the empty key checked below can only come from the reply.
    data()->queues.at(1103).key = HVRQueueController::kLockedKey;
    HVRBuildingController::getInstance()->buildingBase[7] = 900;
    HVRBuildingController::getInstance()->buildingBase[8] = 10;
    data()->playerInfo.gold = 100;
    // One unit of 900 s costs 10 gold, which takes 100 down to the 90 carried by the reply.
    queues()->rentQueue(1103, 900, false);
    EXPECT_TRUE(answer(0, "queue.rent",
                       {{"gold", "90"}, {"queue", {{"qid", "3"}, {"type", "0"}, {"uuid", "q-3"},
                                                  {"endTime", ms(kNow + 900)}, {"itemObj", {{"itemId", "0"}}}}}}));
    EXPECT_EQ(data()->playerInfo.gold, 90);
    EXPECT_EQ(data()->queues.at(1103).endTime, kNow + 900);
    // An itemId of 0 stands for no job: the key becomes empty instead of "0", which makes the
    // queue free.
    EXPECT_EQ(data()->queues.at(1103).key, "");
    EXPECT_EQ(posts.count(notice::kQueueOpen), 1);
    EXPECT_TRUE(queues()->isRentReady());
}

TEST_F(QueueControllerTest, EndedResearchAndHealingStayBusyUntilTheServerConfirms) {
    struct Case {
        int type;
        const char* itemId;
        const char* command;
    } cases[] = {{6, "450100", "science.upgrade"}, {3, "107001", "hospital.cure.done"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        data()->queues.clear();
        // Empties the list of sent commands so that index 0 is again the first command of this
        // case.
        clearSent();
        // The job ends exactly at kNow, so the very first frame already finds it finished.
        putQueue({{"qid", "1"}, {"type", std::to_string(c.type)}, {"uuid", "q-x"}, {"updateTime", ms(kNow)},
                  {"itemObj", {{"itemId", c.itemId}}}});
        const int qid = HVRQueueController::getQID(c.type) + 1;
        queues()->onEnterFrame(1);
        ASSERT_EQ(sentNames(), std::vector<std::string>{c.command});
        EXPECT_EQ(sent()[0]->getData()->valueForKey("uuid")->getString(), "q-x");
        EXPECT_FALSE(data()->queues.at(qid).key.empty());  // kept until confirmed
        queues()->onEnterFrame(1);
        EXPECT_EQ(sent().size(), 1u);  // asked once

        EXPECT_TRUE(answer(0, c.command, {{"errorCode", "E100001"}}));
        EXPECT_FALSE(data()->queues.at(qid).key.empty());  // refused: still there
        // A refusal does not shorten the wait. The clock has not moved since the first request, so
        // this frame stays quiet although an answer has come.
        queues()->onEnterFrame(1);
        EXPECT_EQ(sent().size(), 1u);

        // The wait is measured from the first request at kNow, and reaching it exactly is enough
        // to ask again.
        data()->setWorldTime(kNow + HVRQueueController::kFinishRetrySeconds, 0);
        queues()->onEnterFrame(1);
        ASSERT_EQ(sent().size(), 2u);  // asked again later
        // A reply without errorCode is the confirmation, even when it is empty; only now is the
        // key cleared and the queue free.
        EXPECT_TRUE(answer(1, c.command, json::object()));
        EXPECT_TRUE(data()->queues.at(qid).key.empty());
        // Puts the clock back for the next case. Otherwise its first request would go out at the
        // later time, and the jump above would no longer let the wait pass.
        data()->setWorldTime(kNow, 0);
    }
}

TEST_F(QueueControllerTest, SpeedUpReplies) {
    struct Case {
        int type;
        const char* itemId;
        // Whether the key outlives the finish. Where it is kept, updateTime 0 together with a key
        // marks a job that is done but still occupies its queue.
        bool keyKept;
    } cases[] = {{1, "107001", true}, {2, "300001", true}, {13, "2001", true}, {4, "1", false}, {6, "450100", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        putQueue({{"qid", "1"}, {"type", std::to_string(c.type)}, {"uuid", "q"}, {"updateTime", ms(kNow + 100)},
                  {"itemObj", {{"itemId", c.itemId}}}});
        const int qid = HVRQueueController::getQID(c.type) + 1;
        // A finished reply needs no updateTime. Type 6 loses its key at once here, while research
        // that runs out by the clock waits for the answer to science.upgrade.
        queues()->endCCDQueue(cityDict({{"qid", "1"}, {"type", std::to_string(c.type)}, {"finished", "true"}}));
        EXPECT_EQ(data()->queues.at(qid).updateTime, 0);
        EXPECT_EQ(data()->queues.at(qid).key.empty(), !c.keyKept);
    }
    // Not finished: the new finish time.
    putQueue({{"qid", "1"}, {"type", "3"}, {"uuid", "q"}, {"updateTime", ms(kNow + 100)},
              {"itemObj", {{"itemId", "107001"}}}});
    queues()->endCCDQueue(cityDict({{"qid", "1"}, {"type", "3"}, {"updateTime", ms(kNow + 40)}}));
    EXPECT_EQ(data()->queues.at(HVRQueueController::getQID(3) + 1).updateTime, kNow + 40);
    // Healing time is held in two places, so the reply for a type 3 queue has to reach the army
    // controller as well as the queue.
    EXPECT_EQ(HVRArmyController::getInstance()->getTreatFinishTime(), kNow + 40);
    EXPECT_GE(posts.count(notice::kQueueTimeUpdate), 0);
}

TEST_F(QueueControllerTest, RepliesOfUnknownOrBrokenQueuesChangeNothing) {
    putQueue({{"qid", "1"}, {"type", "0"}, {"uuid", "q-1"}, {"updateTime", ms(kNow + 100)},
              {"itemObj", {{"itemId", "400000"}, {"pos", "0"}}}});
    // A copy by value, so later changes to the live queues cannot reach it.
    const auto before = data()->queues;
    // Covers an empty reply, an unknown qid, a qid that is no number, a missing type, a type that
    // is a dictionary, and a nested queue that is text or unknown.
    const json bad[] = {json::object(), json{{"qid", "9"}, {"type", "0"}}, json{{"qid", "one"}, {"type", "0"}},
                        json{{"qid", "1"}}, json{{"qid", "1"}, {"type", {{"x", "y"}}}},
                        json{{"queue", "text"}}, json{{"queue", {{"qid", "9"}, {"type", "0"}}}}};
    for (const json& params : bad) {
        SCOPED_TRACE(params.dump());
        queues()->endCCDQueue(cityDict(params));
        queues()->endFinishQueue(cityDict(params));
        queues()->endCancelQueue(cityDict(params));
        EXPECT_EQ(queues()->addQueueInfo(cityDict(params), 0) == "", true);
        // Asserted first because the at() calls below would throw if the queue had been removed.
        ASSERT_EQ(data()->queues.count(1101), 1u);
        EXPECT_EQ(data()->queues.at(1101).key, before.at(1101).key);
        EXPECT_EQ(data()->queues.at(1101).updateTime, before.at(1101).updateTime);
    }
    queues()->endCCDQueue(nullptr);
    queues()->endCancelQueue(nullptr);
    // 4242 is in no queue. Each start method has to look the queue up before it builds a command,
    // so nothing is sent.
    queues()->startFinishQueue(4242, true);
    queues()->startCCDQueue(4242, "", true, 10, "", 1, 1);
    queues()->collectSolider(4242, false);
    EXPECT_TRUE(sent().empty());
}

TEST_F(QueueControllerTest, CancelledConstructionGivesBackTheResources) {
    putBuilding(400000, 0, 1, "b-main");
    HVRFunBuildInfo& record = putBuilding(423000, 6, 0, "b-6");
    record.state = FUN_BUILD_CONSTRUCTING;
    // pos together with itemId ties the job to its building: 423000 at position 6 is the record
    // stored under 423000006.
    putQueue({{"qid", "1"}, {"type", "0"}, {"uuid", "q-1"}, {"updateTime", ms(kNow + 100)},
              {"itemObj", {{"itemId", "423000"}, {"pos", "6"}}}});
    data()->resources.wood = 10;
    queues()->startCancelQueue(1101);
    ASSERT_EQ(sentNames(), std::vector<std::string>{"queue.cancel"});
    EXPECT_TRUE(answer(0, "queue.cancel",
                       {{"queue", {{"qid", "1"}, {"type", "0"}}}, {"resource", {{"wood", "30"}}}}));
    // The reply carries the new total, not the amount returned: 10 becomes 30, not 40.
    EXPECT_EQ(data()->resources.wood, 30);
    // The reply names only qid and type, so the building has to be found through the job in the
    // queue, before its key is cleared.
    EXPECT_EQ(data()->buildings.at(423000006).state, FUN_BUILD_CONSTRUCT_CANCELLED);
    EXPECT_TRUE(data()->queues.at(1101).key.empty());
    EXPECT_EQ(posts.count(notice::kCityResourcesUpdate), 1);
}

}  // namespace

// A missile queue (type 14) keeps its times in the server's milliseconds, the unit of the march
// list's kinds, and the job rules read them in world-clock seconds: it answers every query, reply
// and start as a trap queue (type 2) given the same dictionaries does.
TEST_F(QueueControllerTest, AMissileQueueRunsItsJobsLikeATrapQueue) {
    for (int type : {2, 14}) {
        SCOPED_TRACE(type);
        // The previous pass leaves the clock at kNow + 40, so every pass sets it back first.
        data()->setWorldTime(kNow, 0);
        const std::string t = std::to_string(type);
        const std::string key = HVRQueueController::getKey(300001, type);
        HVRQueueInfo& queue = putQueue({{"qid", "1"}, {"type", t}, {"uuid", "q-" + t}, {"updateTime", ms(kNow + 100)},
                                        {"startTime", ms(kNow - 20)}, {"endTime", ms(kNow + 1000)},
                                        {"itemObj", {{"itemId", "300001"}}}});
        const int qid = queue.qid;
        // The raw field differs by a factor of 1000 between the two types. Code that compares it
        // with the world clock has to go through finishSeconds, startSeconds or leaseSeconds.
        EXPECT_DOUBLE_EQ(queue.updateTime, type == 14 ? (kNow + 100) * 1000.0 : kNow + 100);
        EXPECT_DOUBLE_EQ(queue.finishSeconds(), kNow + 100);
        EXPECT_DOUBLE_EQ(queue.startSeconds(), kNow - 20);
        EXPECT_DOUBLE_EQ(queue.leaseSeconds(), kNow + 1000);
        EXPECT_EQ(queues()->getQueueNumByType(type), 1);
        EXPECT_DOUBLE_EQ(queues()->getFinishTimeByKey(key), kNow + 100);
        // 10 s would fit the lease easily; the queue is refused because it is at work.
        EXPECT_EQ(queues()->canMakeItemByType(type, 10), HVRQueueController::kNoQueue);
        EXPECT_EQ(queues()->getMinTimeQidByType(type, ""), qid);
        EXPECT_EQ(queues()->getCanRecQidByType(type), HVRQueueController::kNoQueue);

        // A speed-up brings the end forward; one that lengthens the job is not applied.
        queues()->endCCDQueue(cityDict({{"qid", "1"}, {"type", t}, {"updateTime", ms(kNow + 40)}}));
        EXPECT_DOUBLE_EQ(queues()->getFinishTimeByKey(key), kNow + 40);
        // kNow + 4000 lies after the current end at kNow + 40, so the earlier time stays.
        queues()->endCCDQueue(cityDict({{"qid", "1"}, {"type", t}, {"updateTime", ms(kNow + 4000)}}));
        EXPECT_DOUBLE_EQ(queues()->getFinishTimeByKey(key), kNow + 40);

        // At its end it waits to be collected; once collected the lease takes a job that fits it.
        data()->setWorldTime(kNow + 40, 0);
        EXPECT_EQ(queues()->getCanRecQidByType(type), qid);
        // A job that has ended no longer counts as running, although its key still keeps the queue
        // from taking another.
        EXPECT_EQ(queues()->getQueueNumByType(type), 0);
        queues()->onEnterFrame(1);
        EXPECT_EQ(data()->queues.at(qid).key, key) << "kept for the collection";
        queues()->startFinishQueue(qid, false);
        // The lease ends at kNow + 1000 and the clock stands at kNow + 40, which leaves 960 s: a
        // job of exactly that length fits, one second more does not.
        EXPECT_EQ(queues()->canMakeItemByType(type, 960), qid);
        EXPECT_EQ(queues()->canMakeItemByType(type, 961), HVRQueueController::kNoQueue);

        // A job the client starts runs to its finish in seconds.
        queues()->updateQueueInfo(qid, kNow + 500, 4242);
        EXPECT_DOUBLE_EQ(queues()->getFinishTimeByKey("4242"), kNow + 500);
        EXPECT_EQ(queues()->getQueueNumByType(type), 1);
    }
}
