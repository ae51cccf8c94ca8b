/*
 * Checks in which order the engine's event dispatcher calls its listeners, and what happens to a
 * touch when listeners or nodes come, go, pause or are disabled, also in the middle of a dispatch.
 * Recording listeners append a line to the shared log for each callback; the tests send touches
 * and keys through the view and compare the log as a whole, so a missing, extra or misplaced call
 * fails. A listener that returns false from its began callback logs just that one line per touch,
 * which is why the tests about order use such listeners. Reference counts are compared only after
 * a step() has drained the autorelease pool.
 */
#include <string>
#include <vector>

#include "support/EngineTest.h"

using namespace engine;

namespace {

class EventDispatcherTest : public EngineTest {
protected:
    EventDispatcher* dispatcher() const { return Director::getInstance()->getEventDispatcher(); }

    // A touch listener that logs "<name> began|moved|ended|cancelled" and claims when told to.
    EventListenerTouchOneByOne* recorder(const std::string& name, bool claim = true, bool swallow = false) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallow);
        // The name and the claim are captured by value because the callback runs long after
        // recorder() has returned. The log is reached through the fixture.
        listener->onTouchBegan = [this, name, claim](Touch*, Event*) {
            log.push_back(name + " began");
            return claim;
        };
        listener->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + " moved"); };
        listener->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + " ended"); };
        listener->onTouchCancelled = [this, name](Touch*, Event*) { log.push_back(name + " cancelled"); };
        return listener;
    }
    EventListenerTouchOneByOne* listenOn(Node* node, const std::string& name, bool claim = true,
                                         bool swallow = false) {
        auto* listener = recorder(name, claim, swallow);
        // The listener takes its place from where the node is drawn: what is drawn later, and so
        // lies on top, hears first.
        dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }
    EventListenerTouchOneByOne* listenFixed(int priority, const std::string& name, bool claim = true,
                                            bool swallow = false) {
        auto* listener = recorder(name, claim, swallow);
        // Negative priorities run before the scene graph's listeners and positive ones after them,
        // lowest number first. Zero is refused.
        dispatcher()->addEventListenerWithFixedPriority(listener, priority);
        return listener;
    }
    // On each touch the listener logs "<name> began", leaves the dispatcher and joins it again.
    void rejoinOnTouch(EventListenerTouchOneByOne* listener, Node* node, const std::string& name) {
        // The listener is captured as a plain pointer and removes itself while its own callback
        // runs, so callers retain it first. It returns false, so no claim is left over from before
        // the removal.
        listener->onTouchBegan = [this, listener, node, name](Touch*, Event*) {
            log.push_back(name + " began");
            dispatcher()->removeEventListener(listener);
            dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
            return false;
        };
    }
    Node* child(Node* parent, int z = 0) {
        // The node is owned by its parent once added; a test that takes it out and still needs it
        // has to retain it.
        Node* node = Node::create();
        parent->addChild(node, z);
        return node;
    }
    // Clears the log first, so the result covers this one tap only. A tap is a began and an ended
    // with no move between them: a claiming listener adds two lines, a declining one adds one.
    std::vector<std::string> tapLog(const Vec2& point = {10, 10}) {
        log.clear();
        view()->tap(point);
        return log;
    }

    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

}  // namespace

TEST_F(EventDispatcherTest, SceneGraphPriorityFollowsDrawingOrder) {
    Node* top = child(scene(), 1);  // added first but drawn last
    Node* first = child(scene());
    Node* second = child(scene());
    Node* over = child(first);
    Node* under = child(first, -1);
    Node* deepUnder = child(under);
    listenOn(first, "first", false);
    listenOn(under, "under", false);
    listenOn(deepUnder, "deepUnder", false);
    listenOn(over, "over", false);
    listenOn(second, "second", false);
    listenOn(top, "top", false);
    listenOn(scene(), "scene", false);
    // The expected list is the drawing order read backwards. Children with a negative z are drawn
    // before their parent, the others after it, and equal z keeps the order of adding. That draws
    // scene, under, deepUnder, first, over, second, top.
    EXPECT_EQ(tapLog(), (Log{"top began", "second began", "over began", "first began", "deepUnder began",
                             "under began", "scene began"}));

    // Reordering changes who hears first.
    scene()->reorderChild(first, 2);
    EXPECT_EQ(tapLog(), (Log{"over began", "first began", "deepUnder began", "under began", "top began",
                             "second began", "scene began"}));
}

// The order worked out for one touch serves the next only while no tree changes: a node deep in
// the tree moved below its parent, or a node moved between parents, reorders the next touch.
TEST_F(EventDispatcherTest, TheOrderFollowsTreeChangesBetweenTouches) {
    Node* left = child(scene());
    Node* right = child(scene());
    Node* leaf = child(left);
    listenOn(left, "left", false);
    listenOn(right, "right", false);
    listenOn(leaf, "leaf", false);
    EXPECT_EQ(tapLog(), (Log{"right began", "leaf began", "left began"}));
    EXPECT_EQ(tapLog(), (Log{"right began", "leaf began", "left began"}));
    // At z -1 the leaf is drawn before its parent, so left now lies above it and hears first.
    leaf->setLocalZOrder(-1);
    EXPECT_EQ(tapLog(), (Log{"right began", "left began", "leaf began"}));
    // The extra reference keeps the leaf alive between its two parents. Passing false for the
    // cleanup keeps its listener registered, so it is heard under the new parent without being
    // added again.
    leaf->retain();
    leaf->removeFromParentAndCleanup(false);
    right->addChild(leaf, 1);
    leaf->release();
    EXPECT_EQ(tapLog(), (Log{"leaf began", "right began", "left began"}));
}

TEST_F(EventDispatcherTest, TwoListenersOnOneNodeHearTheLaterFirst) {
    Node* node = child(scene());
    listenOn(node, "earlier", false);
    listenOn(node, "later", false);
    // On one node the newest listener comes first. Fixed listeners of equal priority do the
    // opposite and keep the order of adding.
    EXPECT_EQ(tapLog(), (Log{"later began", "earlier began"}));
}

TEST_F(EventDispatcherTest, FixedPrioritiesAroundTheSceneGraph) {
    Node* node = child(scene());
    listenFixed(7, "+7", false);
    listenFixed(-1, "-1", false);
    listenOn(node, "graph", false);
    listenFixed(1, "+1 first", false);
    listenFixed(-5, "-5", false);
    listenFixed(1, "+1 second", false);
    // The order of adding matters only between the two listeners at +1; the others are sorted by
    // their number, with the scene graph standing at 0.
    EXPECT_EQ(tapLog(), (Log{"-5 began", "-1 began", "graph began", "+1 first began", "+1 second began",
                             "+7 began"}));

    // Priority 0 is the scene graph's: a fixed listener cannot have it.
    auto* zero = recorder("zero", false);
    dispatcher()->addEventListenerWithFixedPriority(zero, 0);
    EXPECT_FALSE(zero->isRegistered());
}

TEST_F(EventDispatcherTest, SwallowingHidesOnlyClaimedTouches) {
    Node* below = child(scene());
    Node* above = child(scene());
    // Added after below at the same z, above is drawn last, so its listener decides about the
    // touch first.
    auto* top = listenOn(above, "top", true, true);
    listenOn(below, "below", true);
    listenFixed(10, "last", true);
    view()->touchBegan(0, {5, 5});
    view()->touchMoved(0, {6, 6});
    view()->touchEnded(0, {6, 6});
    // The swallowed touch is hidden from the fixed listener as well as from the node below, for
    // its moves and its end too.
    EXPECT_EQ(log, (Log{"top began", "top moved", "top ended"}));

    // A swallowing listener that does not claim hides nothing.
    top->onTouchBegan = [this](Touch*, Event*) {
        log.push_back("top declines");
        return false;
    };
    log.clear();
    view()->touchBegan(0, {5, 5});
    view()->touchMoved(0, {6, 6});
    view()->touchEnded(0, {6, 6});
    EXPECT_EQ(log, (Log{"top declines", "below began", "last began", "below moved", "last moved", "below ended",
                        "last ended"}));

    // Without swallowing every claimer hears the whole touch.
    top->setSwallowTouches(false);
    top->onTouchBegan = [this](Touch*, Event*) {
        log.push_back("top claims");
        return true;
    };
    EXPECT_EQ(tapLog(), (Log{"top claims", "below began", "last began", "top ended", "below ended", "last ended"}));
}

TEST_F(EventDispatcherTest, AListenerThatDoesNotClaimHearsNothingMoreOfThatTouch) {
    Node* node = child(scene());
    listenOn(node, "shy", false);
    view()->touchBegan(3, {1, 1});
    view()->touchMoved(3, {2, 2});
    view()->touchMoved(3, {3, 3});
    // Finger 3 was declined at its start, so neither its moves nor its cancellation reach the
    // listener.
    view()->touchCancelled(3, {3, 3});
    EXPECT_EQ(log, (Log{"shy began"}));
}

TEST_F(EventDispatcherTest, EachFingerGoesToItsOwnClaimer) {
    Node* left = child(scene());
    Node* right = child(scene());
    auto claimIf = [this](const std::string& name, float minX, float maxX) {
        return [this, name, minX, maxX](Touch* touch, Event*) {
            // The range includes minX and leaves out maxX, so a touch at x 100 would belong to
            // right alone and no touch can be claimed by both.
            bool inside = touch->getLocation().x >= minX && touch->getLocation().x < maxX;
            if (inside) log.push_back(name + " began " + std::to_string(touch->getID()));
            return inside;
        };
    };
    auto* l = listenOn(left, "left", true, true);
    l->onTouchBegan = claimIf("left", 0, 100);
    l->onTouchEnded = [this](Touch* touch, Event*) { log.push_back("left ended " + std::to_string(touch->getID())); };
    // Right is drawn last and is asked first. It declines finger 1 at x 50, so that touch goes on
    // to left; it claims and swallows finger 2 at x 150, so left never sees that one.
    auto* r = listenOn(right, "right", true, true);
    r->onTouchBegan = claimIf("right", 100, 200);
    r->onTouchMoved = [this](Touch* touch, Event*) {
        log.push_back("right moved by " + std::to_string(static_cast<int>(touch->getDelta().x)) + " from " +
                      std::to_string(static_cast<int>(touch->getStartLocation().x)));
    };
    r->onTouchEnded = [this](Touch* touch, Event*) { log.push_back("right ended " + std::to_string(touch->getID())); };

    view()->touchBegan(1, {50, 0});
    view()->touchBegan(2, {150, 0});
    // Were this taken as a new touch, left would claim it at x 10 and log a second began. It also
    // leaves the start of the running touch at 150.
    view()->touchBegan(2, {10, 0});  // that finger is already down
    // The delta is measured from the previous position, the start location from the first: 160 -
    // 150 gives 10 and then 175 - 160 gives 15, while the start stays 150.
    view()->touchMoved(2, {160, 0});
    view()->touchMoved(2, {175, 0});
    view()->touchEnded(1, {50, 0});
    view()->touchEnded(2, {175, 0});
    view()->touchEnded(2, {175, 0});  // already up
    view()->touchMoved(9, {0, 0});    // never down
    EXPECT_EQ(log, (Log{"left began 1", "right began 2", "right moved by 10 from 150",
                        "right moved by 15 from 150", "left ended 1", "right ended 2"}));
}

TEST_F(EventDispatcherTest, ListenersOfNodesOffTheRunningTreeHearNothing) {
    Node* inside = child(scene());
    listenOn(inside, "inside", false);
    // The node has no parent and is not running, so a listener added to it starts out paused. The
    // resume below lifts only the pause; being outside the running scene is a second, separate
    // reason for silence.
    Node* never = Node::create();
    auto* neverListener = listenOn(never, "never", false);
    EXPECT_TRUE(neverListener->isPaused());
    never->resume();  // not paused any more, but still not in the running scene
    EXPECT_FALSE(neverListener->isPaused());
    Node* detached = Node::create();
    Node* detachedChild = child(detached);
    listenOn(detachedChild, "detachedChild", false);
    EXPECT_EQ(tapLog(), (Log{"inside began"}));

    // Leaving the tree pauses, coming back resumes.
    inside->retain();
    inside->removeFromParentAndCleanup(false);
    EXPECT_TRUE(tapLog().empty());
    scene()->addChild(detached);
    // Added after detached, inside is now drawn last and so hears first.
    scene()->addChild(inside);
    EXPECT_EQ(tapLog(), (Log{"inside began", "detachedChild began"}));
    inside->release();

    // The listeners of an old scene fall silent when it is replaced.
    Scene* old = scene();
    // Keeps the old scene and its nodes alive, so the silence comes from the scene not running and
    // not from its listeners having been destroyed.
    old->retain();
    Director::getInstance()->replaceScene(Scene::create());
    EXPECT_TRUE(tapLog().empty());
    old->release();
}

TEST_F(EventDispatcherTest, AClaimedTouchIsForgottenWhenItEndsWhileItsListenerIsPaused) {
    Node* node = child(scene());
    node->retain();
    auto* listener = listenOn(node, "node", true);
    view()->touchBegan(0, {1, 1});
    EXPECT_EQ(listener->getClaimedTouches().size(), 1u);
    node->removeFromParentAndCleanup(false);
    // The listener is paused here and hears no end, but the dispatcher must still drop the touch
    // from its claimed list. The log further down shows this: two began lines and neither an ended
    // nor a cancelled.
    view()->touchEnded(0, {1, 1});
    scene()->addChild(node);
    EXPECT_TRUE(listener->getClaimedTouches().empty()) << "a stale touch would match a later one at its address";

    // The same for a disabled listener and a cancelled touch.
    view()->touchBegan(1, {1, 1});
    listener->setEnabled(false);
    view()->touchCancelled(1, {1, 1});
    listener->setEnabled(true);
    EXPECT_TRUE(listener->getClaimedTouches().empty());
    EXPECT_EQ(log, (Log{"node began", "node began"}));

    // A removed listener forgets its touches: added again it hears only new ones.
    view()->touchBegan(2, {1, 1});
    // The listener can still be read after its removal because no step() has run in this test, so
    // the autorelease pool still holds it.
    dispatcher()->removeEventListener(listener);
    EXPECT_TRUE(listener->getClaimedTouches().empty());
    node->release();
}

TEST_F(EventDispatcherTest, RemovingListenersDuringDispatchIsSafe) {
    // Drawn last, c hears first: the order is remover, self, low. So low is removed before its
    // turn and self during its own callback.
    Node* a = child(scene());
    Node* b = child(scene());
    Node* c = child(scene());
    auto* low = listenOn(a, "low");
    auto* self = listenOn(b, "self");
    auto* remover = listenOn(c, "remover");
    low->retain();
    self->retain();
    remover->onTouchBegan = [this, low](Touch*, Event*) {
        log.push_back("remover began");
        dispatcher()->removeEventListener(low);  // not reached yet in this dispatch
        return true;
    };
    self->onTouchBegan = [this, self](Touch*, Event*) {
        log.push_back("self began");
        dispatcher()->removeEventListener(self);
        return true;
    };
    // Without this the pool's reference would still be counted, and the counts below would be 2
    // instead of 1.
    step();  // only the dispatcher and the test hold the listeners now
    view()->touchBegan(0, {1, 1});
    view()->touchEnded(0, {1, 1});
    // The self listener claimed the touch but left during the same callback, so it gets no ended;
    // the remover is still registered and does.
    EXPECT_EQ(log, (Log{"remover began", "self began", "remover ended"}));
    EXPECT_FALSE(low->isRegistered());
    EXPECT_FALSE(self->isRegistered());
    EXPECT_EQ(low->getReferenceCount(), 1u) << "the dispatcher let go of it";
    EXPECT_EQ(self->getReferenceCount(), 1u);
    EXPECT_EQ(dispatcher()->listenerCount(), 1u);
    low->release();
    self->release();
}

TEST_F(EventDispatcherTest, RemovingAListenerAndItsNodeDuringDispatchIsSafe) {
    // A button that closes its own dialog: the dialog and its listeners go while the touch is delivered.
    Node* dialog = child(scene());
    Node* button = child(dialog);
    // With z -1 inside the dialog, other would be asked after the button and before behind. It
    // goes with the dialog, so it must stay silent although it was due in this same dispatch.
    Node* other = child(dialog, -1);
    Node* behind = child(scene(), -1);
    listenOn(other, "other");
    listenOn(behind, "behind");
    auto* press = listenOn(button, "button");
    press->onTouchBegan = [this, dialog](Touch*, Event*) {
        log.push_back("button began");
        // The button's listener belongs to a node inside the dialog, so its own callback is
        // running while its node is taken away. The claim it then returns leads to no ended line.
        dialog->removeFromParent();
        return true;
    };
    step();  // the scene now holds the only reference to the dialog
    EXPECT_EQ(tapLog(), (Log{"button began", "behind began", "behind ended"}));
    EXPECT_EQ(tapLog(), (Log{"behind began", "behind ended"}));
    step();
}

TEST_F(EventDispatcherTest, AListenerAddedDuringDispatchHearsFromTheNextTouch) {
    Node* a = child(scene());
    Node* b = child(scene());
    auto* adder = listenOn(a, "adder", false);
    // Guards the three additions, since the second tap calls the adder again and would otherwise
    // add them once more.
    bool added = false;
    adder->onTouchBegan = [&, b](Touch*, Event*) {
        log.push_back("adder began");
        if (!added) {
            added = true;
            listenOn(b, "new");
            listenFixed(-1, "fixed");
            // Priority 1 comes after the adder, so this listener's place had not been reached yet
            // when it was added; it still has to wait for the next touch.
            listenFixed(1, "late fixed");
        }
        return false;
    };
    EXPECT_EQ(tapLog(), (Log{"adder began"}));
    EXPECT_EQ(dispatcher()->listenerCount(), 4u);
    EXPECT_EQ(tapLog(), (Log{"fixed began", "new began", "adder began", "late fixed began", "fixed ended",
                             "new ended", "late fixed ended"}));
}

TEST_F(EventDispatcherTest, AListenerRemovedAndAddedAgainDuringDispatchStaysOnce) {
    Node* node = child(scene());
    auto* listener = listenOn(node, "again", false);
    listener->retain();
    rejoinOnTouch(listener, node, "again");
    step();
    tapLog();
    // Removing and adding within one dispatch must leave neither two entries nor none. The
    // reference count of 2 is one for the dispatcher and one for the test.
    EXPECT_EQ(dispatcher()->listenerCount(), 1u);
    EXPECT_EQ(listener->getReferenceCount(), 2u);
    EXPECT_EQ(tapLog(), (Log{"again began"}));
    dispatcher()->removeEventListener(listener);
    EXPECT_EQ(listener->getReferenceCount(), 1u);
    listener->release();
}

TEST_F(EventDispatcherTest, StopPropagationAndDisabling) {
    Node* a = child(scene());
    Node* b = child(scene());
    listenOn(a, "a", false);
    auto* stopper = listenOn(b, "stopper", false);
    stopper->onTouchBegan = [this](Touch*, Event* event) {
        log.push_back("stopper began");
        // Unlike swallowing, this needs no claim: the stopper returns false and a still hears
        // nothing.
        event->stopPropagation();
        return false;
    };
    EXPECT_EQ(tapLog(), (Log{"stopper began"}));
    stopper->setEnabled(false);
    EXPECT_EQ(tapLog(), (Log{"a began"}));
    dispatcher()->setEnabled(false);
    EXPECT_TRUE(tapLog().empty());
    // The dispatcher belongs to the Director and not to this fixture, so it is switched on again
    // before the test ends.
    dispatcher()->setEnabled(true);
}

TEST_F(EventDispatcherTest, CurrentTargetIsTheListenersNode) {
    Node* node = child(scene());
    auto* listener = listenOn(node, "node", false);
    Node* seen = nullptr;
    listener->onTouchBegan = [&](Touch*, Event* event) {
        // Read inside the callback, because the current target is that of the listener being
        // called at the moment.
        seen = event->getCurrentTarget();
        return false;
    };
    tapLog();
    EXPECT_EQ(seen, node);
    EXPECT_EQ(listener->getAssociatedNode(), node);
}

TEST_F(EventDispatcherTest, KeyboardListenersHearTheBackKey) {
    EXPECT_EQ(static_cast<int>(KeyCode::KEY_BACK), 6);
    Node* node = child(scene());
    Node* offTree = Node::create();
    // Kept apart from the touch log, so that a key reaching a touch listener, or a touch reaching
    // a key listener, would show up in the wrong list.
    std::vector<std::string> keys;
    // With an owner the listener follows the scene graph; with a null owner it gets fixed priority
    // 1 and hears after the graph's listeners.
    auto keyboard = [&](const std::string& name, Node* owner) {
        auto* listener = EventListenerKeyboard::create();
        listener->onKeyReleased = [&keys, name](KeyCode code, Event*) {
            keys.push_back(name + " released " + std::to_string(static_cast<int>(code)));
        };
        listener->onKeyPressed = [&keys, name](KeyCode code, Event*) {
            keys.push_back(name + " pressed " + std::to_string(static_cast<int>(code)));
        };
        if (owner)
            dispatcher()->addEventListenerWithSceneGraphPriority(listener, owner);
        else
            dispatcher()->addEventListenerWithFixedPriority(listener, 1);
        return listener;
    };
    keyboard("node", node);
    keyboard("off", offTree);
    auto* fixed = keyboard("fixed", nullptr);
    view()->keyReleased(KeyCode::KEY_BACK);
    EXPECT_EQ(keys, (Log{"node released 6", "fixed released 6"}));
    keys.clear();
    view()->keyPressed(KeyCode::KEY_MENU);
    EXPECT_EQ(keys, (Log{"node pressed 15", "fixed pressed 15"}));

    // Touch listeners hear no keys, key listeners no touches.
    keys.clear();
    listenOn(node, "touch", false);
    view()->keyReleased(KeyCode::KEY_BACK);
    view()->tap({0, 0});
    EXPECT_EQ(log, (Log{"touch began"}));
    // The two entries come from the key release, one from node and one from fixed; the tap has
    // added none.
    EXPECT_EQ(keys.size(), 2u);

    dispatcher()->removeEventListener(fixed);
    keys.clear();
    view()->keyReleased(KeyCode::KEY_BACK);
    EXPECT_EQ(keys, (Log{"node released 6"}));
}

TEST_F(EventDispatcherTest, RemovingTheListenersOfANodeAndItsChildren) {
    Node* parent = child(scene());
    Node* kid = child(parent);
    Node* sibling = child(scene());
    listenOn(parent, "parent", false);
    listenOn(kid, "kid", false);
    listenOn(sibling, "sibling", false);
    // Without the second argument only the node's own listeners go, so kid is still heard. Passing
    // true also takes those of all nodes below, here the whole scene.
    dispatcher()->removeEventListenersForTarget(parent);
    EXPECT_EQ(tapLog(), (Log{"sibling began", "kid began"}));
    dispatcher()->removeEventListenersForTarget(scene(), true);
    EXPECT_TRUE(tapLog().empty());
    EXPECT_EQ(dispatcher()->listenerCount(), 0u);
}

TEST_F(EventDispatcherTest, ANodeFindsItsListenersAfterSomeLeftAndCameBack) {
    Node* node = child(scene());
    node->retain();
    auto* first = listenOn(node, "first", false);
    auto* second = listenOn(node, "second", false);
    second->retain();
    // The second leaves and comes back during a dispatch; the first then leaves for good.
    rejoinOnTouch(second, node, "second");
    step();
    EXPECT_EQ(tapLog(), (Log{"second began", "first began"}));
    // The node's record of its listeners has by now seen second leave and return; taking out first
    // must remove that one and leave second findable.
    dispatcher()->removeEventListener(first);

    // The one left is still paused with its node, resumed with it, and goes with it.
    node->removeFromParentAndCleanup(false);
    EXPECT_TRUE(second->isPaused());
    scene()->addChild(node);
    EXPECT_FALSE(second->isPaused());
    EXPECT_EQ(tapLog(), (Log{"second began"}));
    // This removal cleans up, unlike the one above, so the listener is unregistered and not merely
    // paused. The test's own reference is what allows reading it afterwards.
    node->removeFromParent();
    step();
    node->release();
    EXPECT_FALSE(second->isRegistered());
    EXPECT_EQ(dispatcher()->listenerCount(), 0u);
    second->release();
}
