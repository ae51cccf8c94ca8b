/*
 * Checks how the network controller treats commands while there is no connection: they wait in
 * order, duplicates are dropped according to a check type, and clearing the queue reports code 25
 * to the fail callbacks in later frames. The tests send probe commands through the fixture, then
 * read the waiting names, the number of destroyed commands and the codes a recorder received. The
 * controller is shared, so a test that needs an empty queue midway purges it. Time passes only
 * through step().
 */
#include <gtest/gtest.h>

#include "Ext/HVRConnectionNotifications.h"
#include "command/CCBoolean.h"
#include "command/PushBase.h"
#include "support/SessionFixture.h"

using namespace engine;

namespace {

using RequestQueueTest = SessionFixture;

// Builds a dictionary with one entry. setObject takes the value first and the key second, the
// reverse of this helper's parameters.
Dictionary* dict(const std::string& key, Ref* value) {
    Dictionary* d = Dictionary::create();
    d->setObject(value, key);
    return d;
}

TEST_F(RequestQueueTest, DisconnectedCommandsWaitInOrderAndDoConnectIsHarmless) {
    sendProbe("build.upgrade");
    sendProbe("hero.list");
    EXPECT_EQ(waiting(), (std::vector<std::string>{"build.upgrade", "hero.list"}));
    EXPECT_TRUE(net()->getSentQueue().empty());
    EXPECT_FALSE(net()->isProcessing());
    // Without the Java client no connect is under way and nothing is scheduled.
    EXPECT_FALSE(net()->getIsConnecting());
    EXPECT_FALSE(Director::getInstance()->getScheduler()->isScheduled("checkSFSConnectTimeout", net()));
    EXPECT_EQ(ProbeCommand::destroyed(), 0);
}

TEST_F(RequestQueueTest, DuplicatesAreDroppedAndProcessingIsCleared) {
    struct Case {
        const char* label;
        // 0 never drops, 1 compares the command name alone, 2 also compares the parameters named
        // in the check dictionary. An unknown number such as 3 behaves like 0.
        int checkType;
        Ref* queuedValue;  ///< the "uuid" parameter of the waiting command
        Dictionary* checkDict;  ///< of the new command
        bool dropped;
    };
    const Case cases[] = {
        {"type 0 never drops", 0, String::create("17"), nullptr, false},
        {"type 1 drops by name", 1, String::create("17"), nullptr, true},
        {"type 2 equal text", 2, String::create("17"), dict("uuid", String::create("17")), true},
        {"type 2 integer against text", 2, Integer::create(17), dict("uuid", String::create("17")), false},
        {"type 2 equal integers", 2, Integer::create(17), dict("uuid", Integer::create(17)), true},
        {"type 2 other text", 2, String::create("18"), dict("uuid", String::create("17")), false},
        {"type 2 missing key", 2, nullptr, dict("uuid", String::create("17")), false},
        {"type 2 without check dictionary", 2, String::create("17"), nullptr, false},
        {"type 2 booleans of both kinds", 2, CCBoolean::create(true), dict("uuid", Bool::create(true)), true},
        {"type 2 equal doubles", 2, Double::create(1.5), dict("uuid", Double::create(1.5)), true},
        {"unknown type", 3, String::create("17"), nullptr, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Commands still waiting from the previous case would change both the duplicate test and
        // the number of waiting commands, so each case starts with a new controller.
        HVRNetController::purgeShared();
        auto* queued = new ProbeCommand("alliance.join");
        // A null value leaves the parameter out altogether, which is how the missing key case is
        // made.
        if (c.queuedValue) queued->putParam("uuid", c.queuedValue);
        queued->sendAndRelease();

        Dictionary* checkDict = c.checkDict;
        // "cmdBaseTime" is never compared, whatever its value.
        if (checkDict) checkDict->setObject(String::create("1"), "cmdBaseTime");
        // The counter is shared by the cases, so it is zeroed just before the one send that is
        // judged.
        ProbeCommand::destroyed() = 0;
        sendProbe("alliance.join", c.checkType, checkDict);
        // A dropped command leaves one waiting and is destroyed at once; a kept one makes two
        // waiting and none destroyed. Integer 17 against the text "17" under type 2 differs in
        // kind, so both stay.
        EXPECT_EQ(waiting().size(), c.dropped ? 1u : 2u);
        EXPECT_EQ(ProbeCommand::destroyed(), c.dropped ? 1 : 0);
        EXPECT_FALSE(net()->isProcessing());
    }
}

TEST_F(RequestQueueTest, DuplicateTestIgnoresOtherNames) {
    sendProbe("build.upgrade");
    EXPECT_FALSE(net()->checkIsAlreadyInQueue(1, "build.speed", nullptr));
    EXPECT_TRUE(net()->checkIsAlreadyInQueue(1, "build.upgrade", nullptr));
    EXPECT_FALSE(net()->checkIsAlreadyInQueue(0, "build.upgrade", nullptr));
}

TEST_F(RequestQueueTest, ClearedQueueFailsEachCommandWithCode25OnePerFrame) {
    ResultRecorder& receiver = *make<ResultRecorder>();
    sendProbe("mail.get", 0, nullptr, receiver.callback());
    sendProbe("mail.read", 0, nullptr, receiver.callback());
    sendProbe("mail.del");  // without a callback nothing is called
    net()->clearRequestQueue();
    EXPECT_TRUE(net()->getRequestQueue().empty());
    EXPECT_TRUE(receiver.codes.empty());  // nothing runs inside the walk
    step();
    EXPECT_EQ(receiver.codes, std::vector<int>{25});
    step();
    EXPECT_EQ(receiver.codes, (std::vector<int>{25, 25}));
    // A failure from clearing carries no reply data, so a fail callback has to cope with null.
    for (const auto& data : receiver.data) EXPECT_EQ(data.get(), nullptr);
    // The remaining frames release the command without a callback and add no code to the two
    // already received.
    step(1.0f / 48, 3);
    EXPECT_EQ(receiver.codes.size(), 2u);
    EXPECT_EQ(ProbeCommand::destroyed(), 3);  // the posted calls held them until they ran
}

TEST_F(RequestQueueTest, CancelForTargetDropsOnlyThatTargetsCallbacks) {
    ResultRecorder& leaving = *make<ResultRecorder>();
    ResultRecorder& staying = *make<ResultRecorder>();
    sendProbe("rank.list", 0, nullptr, leaving.callback());
    // One command with callbacks of two targets: cancelling for the first must take its success
    // callback and leave the fail callback of the second in place.
    auto* mixed = new ProbeCommand("rank.self");
    mixed->setSuccessCallback(leaving.callback());
    mixed->setFailCallback(staying.callback());
    mixed->sendAndRelease();
    sendProbe("rank.other", 0, nullptr, staying.callback());

    net()->cancelForTarget(&leaving);
    // Cancelling for null must match no callback; the two codes expected below would be missing
    // otherwise.
    net()->cancelForTarget(nullptr);
    net()->clearRequestQueue();
    step(1.0f / 48, 4);
    EXPECT_TRUE(leaving.codes.empty());
    // One code comes from the mixed command's fail callback, the other from "rank.other".
    EXPECT_EQ(staying.codes, (std::vector<int>{25, 25}));
}

TEST_F(RequestQueueTest, LoginFinishWhileDisconnectedKeepsTheQueue) {
    sendProbe("hero.list");
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kLoginInit);
    // Four frames of half a second give the pending tick two seconds in which it could run.
    step(0.5f, 4);
    // Not connected: the tick stops and the command keeps waiting.
    EXPECT_EQ(waiting(), std::vector<std::string>{"hero.list"});
    EXPECT_FALSE(Director::getInstance()->getScheduler()->isScheduled("onSendPendRequest", net()));
}

TEST_F(RequestQueueTest, UnclaimedReplyGoesToThePushDispatcher) {
    HVRGlobalData::shared()->initFinished = false;
    int loginInits = 0;
    // Its count pointer must be set before a notification arrives, because onPost writes through
    // it.
    struct Counter : Ref {
        void onPost(Ref*) { ++*count; }
        int* count = nullptr;
    };
    Counter& counter = *make<Counter>();
    counter.count = &loginInits;
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(&counter, &Counter::onPost, notice::kLoginInit);
    Dictionary* reply = dict("cmd", String::create("init"));
    HVRGlobalData::shared()->initFinished = true;  // applied already: no loader starts
    net()->handleRecieve(reply);
    EXPECT_EQ(loginInits, 1);
    // The observer counts into a local variable, so it has to be removed before that variable goes
    // out of scope.
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(&counter, notice::kLoginInit);
}

}  // namespace

namespace {

TEST_F(RequestQueueTest, PurgeWithTheAutomaticLoginWaitingFreesAndSilencesTheSession) {
    UserDefault::getInstance()->setStringForKey("game_uid", "g-1");
    net()->doReconnection(nullptr);
    // There is no connection, so the login queued by the reconnection stays waiting; the purge has
    // to meet it in that state.
    ASSERT_EQ(waiting(), std::vector<std::string>{"login"});
    // The login's fail callback holds the controller; the purge still frees both (no leak).
    HVRNetController::purgeShared();
    // A purged session that still listened would react to this notification and could pause the
    // director.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kLoginKick);
    EXPECT_FALSE(Director::getInstance()->isPaused());
    EXPECT_TRUE(net()->getRequestQueue().empty());
}

}  // namespace
