/*
 * Exercises registration, filtering, ordering and removal of observers in the shared notification
 * center, including changes made while a post is being delivered. The fixture purges the center
 * before a test body runs, and listeners append their label to a vector that is then compared with
 * the expected call order. A listener can carry an action that runs inside its callback, which is
 * how a test removes, destroys, adds or purges in the middle of a post. The last two tests go
 * through the host entry point, once from a worker thread and once from the main thread.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Ext/HVRNotificationCenter.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Records every call as "label:argument" into a log shared by several observers.
class Listener : public Ref {
public:
    Listener(std::string label, std::vector<std::string>* log) : label(std::move(label)), log(log) {}
    ~Listener() override {
        // Unregistering in the destructor means that dropping the last reference inside another
        // observer's callback also ends this registration, before the memory is gone.
        if (autoRemove) HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, "evt");
    }

    void onEvent(Ref* object) {
        // Both the object and the label are recorded before the action runs: the host-post test
        // reads lastObject from inside its action, and a listener that removes itself there is
        // still in the log.
        lastObject = object;
        log->push_back(label);
        if (action) action(this);
    }
    void onOther(Ref*) { log->push_back(label + "-other"); }
    // The two-argument form also receives the posted name, so a listener "c" called for "evt" logs
    // "c@evt".
    void onNamed(Ref* object, const std::string& name) {
        lastObject = object;
        log->push_back(label + "@" + name);
    }

    std::string label;
    std::vector<std::string>* log;
    // Not retained. Null means either that no callback has run or that the post had no object, so
    // the log is needed to tell the two apart.
    Ref* lastObject = nullptr;
    bool autoRemove = false;
    std::function<void(Listener*)> action;  ///< run inside onEvent
};

class NotificationCenterTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The center is shared by the whole process; without this, registrations left by an
        // earlier test would count in observerCount().
        HVRNotificationCenter::purgeNotificationCenter();
    }

    // Looked up at each call instead of being kept, so a test that purges the center does not go
    // on with a pointer from before the purge.
    HVRNotificationCenter* center() { return HVRNotificationCenter::sharedNotificationCenter(); }
    std::vector<std::string> log;
};

TEST_F(NotificationCenterTest, SecondRegistrationOfATargetUnderANameIsIgnored) {
    Listener a("a", &log);
    Ref* sender = String::create("sender");
    Ref* other = String::create("other");
    center()->addObserver(&a, &Listener::onEvent, "evt");
    // Neither the callback nor the sender filter is replaced.
    center()->addObserver(&a, &Listener::onOther, "evt", sender);
    center()->addObserver(&a, &Listener::onNamed, "evt", sender);
    EXPECT_EQ(center()->observerCount(), 1u);

    // Posting an object that is not the sender shows that the first registration stands: a
    // replaced filter would leave the log empty, and a replaced callback would log "a-other" or
    // "a@evt".
    center()->postNotification("evt", other);
    EXPECT_EQ(log, std::vector<std::string>{"a"});
    EXPECT_EQ(a.lastObject, other);
}

TEST_F(NotificationCenterTest, SenderFilterDecidesWhoIsCalledAndWithWhat) {
    Ref* sender = String::create("sender");
    Ref* other = String::create("other");
    // A filtered observer is called for its own sender and for a post without an object, and in
    // that second case it is handed the registered sender instead of null. An unfiltered observer
    // receives exactly what was posted, null included.
    struct Case {
        bool filtered;     // the observer was registered with `sender`
        Ref* posted;       // the posted object
        bool called;
        Ref* argument;     // what the callback receives
    } cases[] = {
        {true, other, false, nullptr},
        {true, sender, true, sender},
        {true, nullptr, true, sender},
        {false, other, true, other},
        {false, nullptr, true, nullptr},
    };
    for (const Case& c : cases) {
        std::vector<std::string> calls;
        Listener listener("x", &calls);
        center()->addObserver(&listener, &Listener::onEvent, "evt", c.filtered ? sender : nullptr);
        center()->postNotification("evt", c.posted);
        EXPECT_EQ(calls.size(), c.called ? 1u : 0u) << "filtered " << c.filtered;
        EXPECT_EQ(listener.lastObject, c.argument) << "filtered " << c.filtered;
        // The listener lives for one round of the loop, so it has to be unregistered before it
        // goes out of scope and the next case registers another.
        center()->removeObserver(&listener, "evt");
    }
    EXPECT_EQ(center()->observerCount(), 0u);
}

TEST_F(NotificationCenterTest, ObserversRunInRegistrationOrderAndOnlyForTheirName) {
    Listener a("a", &log), b("b", &log), c("c", &log);
    // Registered in the order b, a, c, which differs from both the alphabet and the declaration
    // order, so the expected log can only come from registration order.
    center()->addObserver(&b, &Listener::onEvent, "evt");
    center()->addObserver(&a, &Listener::onEvent, "evt");
    center()->addObserver(&c, &Listener::onNamed, "evt");
    // The same target may be registered again under another name; the duplicate rule applies to
    // the pair of target and name.
    center()->addObserver(&a, &Listener::onOther, "later");

    center()->postNotification("evt");
    EXPECT_EQ(log, (std::vector<std::string>{"b", "a", "c@evt"}));

    log.clear();
    center()->postNotification("nobody");
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(center()->observerExisted(&a, "later"));
    EXPECT_FALSE(center()->observerExisted(&b, "later"));
}

TEST_F(NotificationCenterTest, RemovalMatchesTheTargetThroughAnyOfItsTypes) {
    Listener a("a", &log);
    center()->addObserver(&a, &Listener::onEvent, "evt");
    // The target was registered as a Listener pointer and is now looked up as a Ref pointer; both
    // have to identify the same registration.
    Ref* asRef = &a;
    EXPECT_TRUE(center()->observerExisted(asRef, "evt"));
    center()->removeObserver(asRef, "evt");
    EXPECT_FALSE(center()->observerExisted(&a, "evt"));
    center()->removeObserver(&a, "evt");  // nothing left: no effect
    center()->postNotification("evt");
    EXPECT_TRUE(log.empty());
}

TEST_F(NotificationCenterTest, AnObserverMayRemoveItselfDuringThePost) {
    Listener a("a", &log), b("b", &log);
    a.action = [](Listener* self) { HVRNotificationCenter::sharedNotificationCenter()->removeObserver(self, "evt"); };
    center()->addObserver(&a, &Listener::onEvent, "evt");
    center()->addObserver(&b, &Listener::onEvent, "evt");

    center()->postNotification("evt");
    // Removing a in the middle of the delivery must not make the center skip b, which comes right
    // after it.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
    log.clear();
    center()->postNotification("evt");
    EXPECT_EQ(log, std::vector<std::string>{"b"});
}

TEST_F(NotificationCenterTest, AnObserverDestroyedDuringThePostIsNotCalled) {
    // a's callback destroys b, whose destructor removes its registration: b's callback must not
    // run on the dead object.
    auto* b = new Listener("b", &log);
    b->autoRemove = true;
    Listener a("a", &log), c("c", &log);
    // The reference from new is the one given up here, so b is destroyed inside a's callback,
    // before its own turn in the post.
    a.action = [b](Listener*) { b->release(); };
    center()->addObserver(&a, &Listener::onEvent, "evt");
    center()->addObserver(b, &Listener::onEvent, "evt");
    center()->addObserver(&c, &Listener::onEvent, "evt");

    center()->postNotification("evt");
    EXPECT_EQ(log, (std::vector<std::string>{"a", "c"}));
    // The action of a still holds the pointer to the destroyed b, so a is unregistered to keep a
    // later post from running it again.
    center()->removeObserver(&a, "evt");
}

TEST_F(NotificationCenterTest, AnObserverAddedDuringThePostWaitsForTheNextPost) {
    Listener a("a", &log), late("late", &log);
    a.action = [&late](Listener*) {
        HVRNotificationCenter::sharedNotificationCenter()->addObserver(&late, &Listener::onEvent, "evt");
    };
    center()->addObserver(&a, &Listener::onEvent, "evt");

    center()->postNotification("evt");
    EXPECT_EQ(log, std::vector<std::string>{"a"});
    log.clear();
    // The action runs a second time here, but late is already registered under the name, so adding
    // it again has no effect and it is logged once.
    center()->postNotification("evt");
    EXPECT_EQ(log, (std::vector<std::string>{"a", "late"}));
}

TEST_F(NotificationCenterTest, PurgeDropsEveryRegistrationEvenDuringAPost) {
    Listener a("a", &log), b("b", &log);
    center()->addObserver(&a, &Listener::onEvent, "evt");
    center()->addObserver(&b, &Listener::onEvent, "evt");
    a.action = [](Listener*) { HVRNotificationCenter::purgeNotificationCenter(); };

    center()->postNotification("evt");
    // b was registered when the post began, yet the purge made by a's callback keeps it from being
    // called.
    EXPECT_EQ(log, std::vector<std::string>{"a"});

    log.clear();
    EXPECT_EQ(center()->observerCount(), 0u);
    EXPECT_FALSE(center()->observerExisted(&a, "evt"));
    center()->postNotification("evt");
    EXPECT_TRUE(log.empty());
}

TEST_F(NotificationCenterTest, HostPostFromAnotherThreadRunsOnTheMainThreadAtTheNextStep) {
    Listener a("a", &log);
    std::thread::id calledOn;
    std::string text;
    // The text is copied inside the callback, so the check after the step does not depend on how
    // long the posted String lives.
    a.action = [&](Listener* self) {
        calledOn = std::this_thread::get_id();
        if (auto* string = dynamic_cast<String*>(self->lastObject)) text = string->getString();
    };
    center()->addObserver(&a, &Listener::onEvent, "evt");

    std::thread host([] { HVRNotificationCenter::postFromHost("evt", "payload", true); });
    // After the join the host call has certainly returned, so an empty log shows that the post was
    // queued and not delivered on the host's thread.
    host.join();
    EXPECT_TRUE(log.empty());

    step();
    ASSERT_EQ(log, std::vector<std::string>{"a"});
    EXPECT_EQ(calledOn, std::this_thread::get_id());
    EXPECT_EQ(text, "payload");
}

TEST_F(NotificationCenterTest, HostPostOnTheMainThreadRunsAtOnce) {
    Listener a("a", &log);
    center()->addObserver(&a, &Listener::onEvent, "evt");
    // The last argument decides whether the text is passed on: with false the callback gets a null
    // object, with true even an empty text arrives as a String.
    HVRNotificationCenter::postFromHost("evt", "", false);
    EXPECT_EQ(log, std::vector<std::string>{"a"});
    EXPECT_EQ(a.lastObject, nullptr);

    HVRNotificationCenter::postFromHost("evt", "", true);
    auto* string = dynamic_cast<String*>(a.lastObject);
    ASSERT_NE(string, nullptr);
    EXPECT_TRUE(string->empty());
}

}  // namespace
