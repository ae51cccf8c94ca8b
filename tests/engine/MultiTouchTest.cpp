#include <string>
#include <vector>

#include "support/EngineTest.h"

using namespace engine;

namespace {

// Logs "<name> <phase> <ids>" for each all-at-once call, the ids in the event's order.
class MultiTouchTest : public EngineTest {
protected:
    EventDispatcher* dispatcher() const { return Director::getInstance()->getEventDispatcher(); }

    EventListenerTouchAllAtOnce* allAtOnce(Node* node, const std::string& name) {
        auto* listener = EventListenerTouchAllAtOnce::create();
        auto record = [this, name](const char* phase) {
            return [this, name, phase](const std::vector<Touch*>& touches, Event*) {
                std::string line = name + " " + phase;
                for (Touch* t : touches) line += " " + std::to_string(t->getID());
                log.push_back(line);
            };
        };
        listener->onTouchesBegan = record("began");
        listener->onTouchesMoved = record("moved");
        listener->onTouchesEnded = record("ended");
        listener->onTouchesCancelled = record("cancelled");
        dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }
    // A one-by-one listener that claims touches beginning left of x = 100.
    EventListenerTouchOneByOne* leftClaimer(Node* node, bool swallow) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(swallow);
        listener->onTouchBegan = [](Touch* t, Event*) { return t->getLocation().x < 100; };
        dispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }
    Node* child(int z = 0) {
        Node* node = Node::create();
        scene()->addChild(node, z);
        return node;
    }

    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

}  // namespace

TEST_F(MultiTouchTest, SeveralFingersArriveInOneCallInTheirOrder) {
    allAtOnce(child(), "pinch");
    view()->touchesBegan({{1, {200, 200}}, {2, {300, 300}}});
    view()->touchesMoved({{2, {310, 310}}, {1, {190, 190}}});
    view()->touchesEnded({{1, {190, 190}}});
    view()->touchEnded(2, {310, 310});
    EXPECT_EQ(log, (Log{"pinch began 1 2", "pinch moved 2 1", "pinch ended 1", "pinch ended 2"}));
}

TEST_F(MultiTouchTest, FingersThatCannotTakePartAreLeftOut) {
    allAtOnce(child(), "a");
    view()->touchBegan(1, {200, 200});
    // Finger 1 is down already; finger 3 never came down; 2 twice in one list counts once.
    view()->touchesBegan({{1, {210, 210}}, {2, {300, 300}}});
    view()->touchesMoved({{3, {5, 5}}, {2, {301, 301}}, {2, {302, 302}}});
    view()->touchesMoved({{3, {5, 5}}});  // nothing left: no event at all
    EXPECT_EQ(log, (Log{"a began 1", "a began 2", "a moved 2"}));
}

TEST_F(MultiTouchTest, SwallowedTouchesDoNotReachAllAtOnceListeners) {
    // The one-by-one listener sits below the all-at-once one in drawing order and still goes first.
    leftClaimer(child(0), /*swallow=*/true);
    allAtOnce(child(1), "camera");
    view()->touchesBegan({{1, {50, 50}}, {2, {300, 300}}});
    view()->touchesMoved({{1, {60, 60}}, {2, {310, 310}}});
    view()->touchesEnded({{1, {60, 60}}, {2, {310, 310}}});
    EXPECT_EQ(log, (Log{"camera began 2", "camera moved 2", "camera ended 2"}));

    // A claimer that does not swallow lets the touch through as well.
    log.clear();
    dispatcher()->removeAllEventListeners();
    leftClaimer(child(0), /*swallow=*/false);
    allAtOnce(child(1), "camera");
    view()->touchBegan(1, {50, 50});
    EXPECT_EQ(log, (Log{"camera began 1"}));
}

TEST_F(MultiTouchTest, EveryAllAtOnceListenerHearsUntilOneStopsTheEvent) {
    Node* low = child(0);
    Node* high = child(1);
    allAtOnce(low, "low");
    EventListenerTouchAllAtOnce* top = allAtOnce(high, "high");
    view()->touchBegan(1, {10, 10});
    EXPECT_EQ(log, (Log{"high began 1", "low began 1"}));

    log.clear();
    top->onTouchesMoved = [this](const std::vector<Touch*>&, Event* event) {
        log.push_back("high stops");
        event->stopPropagation();
    };
    view()->touchMoved(1, {20, 20});
    EXPECT_EQ(log, (Log{"high stops"}));

    // A listener removed during the call is not called after it; the paused one of a node off
    // the scene hears nothing.
    log.clear();
    top->onTouchesEnded = [this, low](const std::vector<Touch*>&, Event*) {
        log.push_back("high removes low");
        dispatcher()->removeEventListenersForTarget(low);
    };
    view()->touchEnded(1, {20, 20});
    EXPECT_EQ(log, (Log{"high removes low"}));
    high->removeFromParent();
    log.clear();
    view()->tap({10, 10});
    EXPECT_TRUE(log.empty());
}
