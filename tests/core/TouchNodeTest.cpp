/*
 * Checks nodes that take touches through a listener of their own, and the window-wide sprite that
 * notes where touches end. Touches enter through the view, the dispatcher offers them to the
 * listeners, and recording subclasses or a recording script engine show what arrived. Enabling,
 * disabling and changing the swallow flag are judged by the listener count and by whether the
 * listener was replaced. The sprite tests add a scene container, since the sprite and the nodes it
 * is tested with sit on levels looked up through the scene controller.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/GUI/HVRAniNode.h"
#include "Ext/GUI/TouchSprite.h"
#include "controller/HVRSceneController.h"
#include "scene/HVRSceneContainer.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// A touch node that logs what reaches its handlers and claims touches by choice.
class RecordingTouchNode : public CCIFTouchNode {
public:
    static RecordingTouchNode* create() {
        auto* node = new RecordingTouchNode();
        return autoreleasedOrNull(node, node->init());
    }
    // The base handler still runs, so its own effects are kept, but its answer is dropped in
    // favour of `claim`.
    bool onTouchBegan(Touch* touch, Event* event) override {
        log.push_back("began");
        CCIFTouchNode::onTouchBegan(touch, event);
        return claim;
    }
    void onTouchMoved(Touch*, Event*) override { log.push_back("moved"); }
    void onTouchEnded(Touch*, Event*) override { log.push_back("ended"); }
    void onTouchCancelled(Touch*, Event*) override { log.push_back("cancelled"); }

    std::vector<std::string> log;
    bool claim = true;
};

// A button: claims touches on its box only, swallowing them.
class ButtonNode : public CCIFTouchNode {
public:
    // Swallowing needs no call here, as it is on by default in the base class.
    static ButtonNode* create() {
        auto* node = new ButtonNode();
        return autoreleasedOrNull(node, node->init());
    }
    bool onTouchBegan(Touch* touch, Event*) override { return isTouchInside(this, touch); }
    // Arrives only for a touch that began on the box. The end position is not tested, so lifting
    // the finger elsewhere still counts as a click.
    void onTouchEnded(Touch*, Event*) override { ++clicks; }

    int clicks = 0;
};

// One forwarded phase. The location is a copy, because the same Touch carries on to later
// positions; the node and touch pointers are borrowed and serve for comparison only.
struct ScriptCall {
    int action;
    Node* node;
    Touch* touch;
    Vec2 location;
};

// Stands in for the script side and stores each forwarded phase in order of arrival.
class RecordingScriptEngine : public ScriptEngineProtocol {
public:
    void sendTouchEvent(int action, Node* node, Touch* touch, Event*) override {
        calls.push_back({action, node, touch, touch->getLocation()});
    }
    std::vector<ScriptCall> calls;
};

class TouchNodeTest : public EngineTest {
protected:
    // Detaching the engine here also covers a test that leaves early on a failed ASSERT.
    void TearDown() override {
        ScriptEngineManager::getInstance()->removeScriptEngine();
        EngineTest::TearDown();
    }
    EventDispatcher* dispatcher() const { return Director::getInstance()->getEventDispatcher(); }

    // Returns the concrete type, so a create() call can be wrapped directly. The order of calls
    // matters: a node added later is drawn above the earlier ones and is offered touches first.
    template <typename T>
    T* addEnabled(T* node) {
        scene()->addChild(node);
        node->setTouchEnabled(true);
        return node;
    }
};

TEST_F(TouchNodeTest, FreshNodeHasTouchOffSwallowOnLuaOff) {
    CCIFTouchNode* node = CCIFTouchNode::create();
    ASSERT_NE(node, nullptr);
    EXPECT_FALSE(node->isTouchEnabled());
    // The opposite default from the table cell, which lets touches through until told otherwise.
    EXPECT_TRUE(node->isSwallowsTouches());
    EXPECT_FALSE(node->getLua());
    EXPECT_EQ(node->getTouchEventListener(), nullptr);
}

TEST_F(TouchNodeTest, EnablingTwiceRegistersOneListenerAndReenablingRegistersANewOne) {
    size_t before = dispatcher()->listenerCount();
    CCIFTouchNode* node = addEnabled(CCIFTouchNode::create());
    // addEnabled() has already switched touch on, so this is the repeated call that must not
    // register a second listener.
    node->setTouchEnabled(true);
    EXPECT_EQ(dispatcher()->listenerCount(), before + 1);

    EventListenerTouchOneByOne* first = node->getTouchEventListener();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getAssociatedNode(), node);
    EXPECT_EQ(first->getFixedPriority(), 0);  // scene-graph priority
    // Keeps the old listener valid after the node lets go of it, so its address cannot be reused
    // and the comparison with the new one means something.
    first->retain();

    node->setTouchEnabled(false);
    EXPECT_EQ(node->getTouchEventListener(), nullptr);
    EXPECT_FALSE(dispatcher()->hasListener(first));
    EXPECT_EQ(dispatcher()->listenerCount(), before);
    // Switching off again must find nothing to remove and leave the count alone.
    node->setTouchEnabled(false);
    EXPECT_EQ(dispatcher()->listenerCount(), before);

    node->setTouchEnabled(true);
    EventListenerTouchOneByOne* second = node->getTouchEventListener();
    EXPECT_NE(second, first);
    EXPECT_TRUE(dispatcher()->hasListener(second));
    EXPECT_EQ(dispatcher()->listenerCount(), before + 1);
    first->release();
}

TEST_F(TouchNodeTest, SwallowChangeWhileOffOnlyStoresAndWhileOnReplacesTheListener) {
    size_t before = dispatcher()->listenerCount();
    CCIFTouchNode* node = CCIFTouchNode::create();
    scene()->addChild(node);
    // The default is on, so this is a real change, made while there is no listener.
    node->setSwallowsTouches(false);
    EXPECT_FALSE(node->isSwallowsTouches());
    EXPECT_EQ(node->getTouchEventListener(), nullptr);
    EXPECT_EQ(dispatcher()->listenerCount(), before);

    node->setTouchEnabled(true);
    EventListenerTouchOneByOne* first = node->getTouchEventListener();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->isSwallowTouches());
    // Held so that it can still be looked up in the dispatcher after being replaced.
    first->retain();

    node->setSwallowsTouches(false);  // unchanged: same listener
    EXPECT_EQ(node->getTouchEventListener(), first);

    node->setSwallowsTouches(true);
    EventListenerTouchOneByOne* second = node->getTouchEventListener();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->isSwallowTouches());
    EXPECT_FALSE(dispatcher()->hasListener(first));
    // The old listener has to leave as the new one arrives; leaving both would deliver each touch
    // twice.
    EXPECT_EQ(dispatcher()->listenerCount(), before + 1);
    first->release();
}

TEST_F(TouchNodeTest, PlainNodeClaimsEveryTouchAndSwallowsItFromNodesBelow) {
    RecordingTouchNode* below = addEnabled(RecordingTouchNode::create());
    // Left swallowing off on the lower node, so the upper node alone decides what gets through.
    below->setSwallowsTouches(false);
    CCIFTouchNode* plain = addEnabled(CCIFTouchNode::create());  // drawn above `below`

    // The plain node was given no size, yet it takes taps in distant parts of the window: its
    // begin handler does no hit test.
    view()->tap(Vec2(5, 5));
    view()->tap(Vec2(600, 800));
    EXPECT_TRUE(below->log.empty());

    plain->setSwallowsTouches(false);
    view()->tap(Vec2(5, 5));
    EXPECT_EQ(below->log, (std::vector<std::string>{"began", "ended"}));

    below->log.clear();
    plain->setSwallowsTouches(true);
    // With touch off there is no listener, so the swallow flag just turned on again blocks
    // nothing.
    plain->setTouchEnabled(false);
    view()->tap(Vec2(5, 5));
    EXPECT_EQ(below->log, (std::vector<std::string>{"began", "ended"}));
}

TEST_F(TouchNodeTest, OverridesReceiveEveryPhase) {
    RecordingTouchNode* node = addEnabled(RecordingTouchNode::create());
    view()->touchBegan(0, Vec2(10, 10));
    view()->touchMoved(0, Vec2(20, 10));
    view()->touchEnded(0, Vec2(30, 10));
    // A second finger id starts a fresh sequence, which ends in a cancel instead of an end.
    view()->touchBegan(1, Vec2(10, 10));
    view()->touchCancelled(1, Vec2(10, 10));
    EXPECT_EQ(node->log, (std::vector<std::string>{"began", "moved", "ended", "began", "cancelled"}));

    node->log.clear();
    // Called directly, it leads to the overridden end handler. Null arguments are fine here
    // because that override ignores them.
    node->onRetainTouchEnded(nullptr, nullptr);
    EXPECT_EQ(node->log, (std::vector<std::string>{"ended"}));
}

TEST_F(TouchNodeTest, ANodeThatDeclinesTheBeginGetsNothingElse) {
    RecordingTouchNode* node = addEnabled(RecordingTouchNode::create());
    // Can be set after enabling, as the flag is read when a touch begins.
    node->claim = false;
    view()->touchBegan(0, Vec2(10, 10));
    view()->touchMoved(0, Vec2(20, 10));
    view()->touchEnded(0, Vec2(30, 10));
    EXPECT_EQ(node->log, (std::vector<std::string>{"began"}));
}

TEST_F(TouchNodeTest, LuaFlagForwardsEachPhaseToTheScriptEngine) {
    RecordingScriptEngine script;
    ScriptEngineManager::getInstance()->setScriptEngine(&script);
    CCIFTouchNode* node = addEnabled(CCIFTouchNode::create());

    view()->tap(Vec2(1, 1));
    EXPECT_TRUE(script.calls.empty());

    // Takes effect on the listener already registered; touch need not be switched off and on.
    node->setLua(true);
    EXPECT_TRUE(node->getLua());
    view()->touchBegan(0, Vec2(10, 10));
    view()->touchMoved(0, Vec2(20, 15));
    view()->touchEnded(0, Vec2(30, 20));
    view()->touchBegan(1, Vec2(40, 40));
    view()->touchCancelled(1, Vec2(40, 40));

    // ASSERT, because the loop below indexes two arrays of exactly five entries by the number of
    // calls.
    ASSERT_EQ(script.calls.size(), 5u);
    // Began is 0, moved 1, ended 2 and cancelled 3, matching the sequence sent above.
    const int actions[] = {0, 1, 2, 0, 3};
    const Vec2 locations[] = {{10, 10}, {20, 15}, {30, 20}, {40, 40}, {40, 40}};
    for (size_t i = 0; i < script.calls.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(script.calls[i].action, actions[i]);
        EXPECT_EQ(script.calls[i].node, node);
        EXPECT_NE(script.calls[i].touch, nullptr);
        EXPECT_EQ(script.calls[i].location, locations[i]);
    }
    EXPECT_EQ(script.calls[0].touch, script.calls[2].touch);  // one finger, one touch
}

TEST_F(TouchNodeTest, LuaFlagWithoutScriptEngineStillClaimsTheTouch) {
    RecordingTouchNode* below = addEnabled(RecordingTouchNode::create());
    CCIFTouchNode* node = addEnabled(CCIFTouchNode::create());
    node->setLua(true);
    // There is nobody to forward to, but the node must still claim and swallow, or the tap would
    // reach the node below.
    view()->tap(Vec2(10, 10));
    EXPECT_TRUE(below->log.empty());
}

TEST_F(TouchNodeTest, DestroyingAnEnabledNodeTakesItsListenerAway) {
    size_t before = dispatcher()->listenerCount();
    RecordingTouchNode* node = addEnabled(RecordingTouchNode::create());
    EXPECT_EQ(dispatcher()->listenerCount(), before + 1);
    // The scene held the node; the following step lets pending releases happen, so the node is
    // really destroyed before the count is read.
    node->removeFromParent();
    step();
    EXPECT_EQ(dispatcher()->listenerCount(), before);
    view()->tap(Vec2(10, 10));  // must not reach the freed node
}

TEST_F(TouchNodeTest, ListenerRemovedByTheEngineCanStillBeSwitchedOff) {
    CCIFTouchNode* node = addEnabled(CCIFTouchNode::create());
    // Removes the listener behind the node's back. Switching off must cope with one that is no
    // longer registered, and switching on must then register a working one.
    dispatcher()->removeEventListenersForTarget(node);
    node->setTouchEnabled(false);
    node->setTouchEnabled(true);
    EXPECT_TRUE(dispatcher()->hasListener(node->getTouchEventListener()));
}

TEST_F(TouchNodeTest, AniNodeKeepsAPlainPointerToItsAnimationManager) {
    HVRAniNode* node = HVRAniNode::create();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getAnimationManager(), nullptr);
    EXPECT_TRUE(node->isSwallowsTouches());

    auto* manager = new AnimationManager();
    node->setAnimationManager(manager);
    EXPECT_EQ(node->getAnimationManager(), manager);
    // Still the single reference from `new`: the node does not retain the manager. Whoever owns it
    // must keep it alive while it is set, which is why the pointer is cleared before the release
    // below.
    EXPECT_EQ(manager->getReferenceCount(), 1u);
    node->setAnimationManager(nullptr);
    EXPECT_EQ(node->getAnimationManager(), nullptr);
    manager->release();
}

// TouchSprite lives on level 9 of the scene container.
class TouchSpriteTest : public TouchNodeTest {
protected:
    // The purge comes before the container is made, so the levels the tests look up belong to this
    // container and not to one from an earlier test.
    void SetUp() override {
        TouchNodeTest::SetUp();
        HVRSceneController::purge();
        container = HVRSceneContainer::create();
        Director::getInstance()->replaceScene(container);
    }
    // A touch sprite on level 9, as the dialog controller makes it.
    static TouchSprite* makeSprite() {
        // The lookup decides the parent; without a container the sprite is created with none.
        return TouchSprite::create(HVRSceneController::getInstance()->getCurrentLayerByLevel(9));
    }
    // A button of 100 x 100 at (100, 100) on the pop-up level.
    ButtonNode* addButton() {
        // Covers (100, 100) to (200, 200) and swallows what it claims, which makes it an obstacle
        // for the sprite.
        ButtonNode* button = ButtonNode::create();
        button->setContentSize(Size(100, 100));
        button->setPosition(100, 100);
        HVRSceneController::getInstance()->getCurrentLayerByLevel(4)->addChild(button);
        button->setTouchEnabled(true);
        return button;
    }

    HVRSceneContainer* container = nullptr;
};

TEST_F(TouchSpriteTest, CoversTheWindowOnLevelNine) {
    TouchSprite* sprite = makeSprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getParent(), HVRSceneController::getInstance()->getCurrentLayerByLevel(9));
    EXPECT_EQ(sprite->getContentSize(), Director::getInstance()->getWinSize());
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2::ZERO);
    EXPECT_EQ(sprite->getTouchPos(), Vec2::ZERO);
    // The position starts at zero, so a tap elsewhere proves that it was recorded.
    view()->tap(Vec2(7, 9));
    EXPECT_EQ(sprite->getTouchPos(), Vec2(7, 9));
}

TEST_F(TouchSpriteTest, RecordsWhereTheLastTouchEndedEvenOnAButtonThatSwallowedIt) {
    TouchSprite* sprite = makeSprite();
    ButtonNode* button = addButton();

    // Begins inside the button, which therefore claims and swallows the whole sequence. The sprite
    // must learn of the end all the same.
    view()->touchBegan(0, Vec2(120, 130));
    view()->touchMoved(0, Vec2(140, 150));
    EXPECT_EQ(sprite->getTouchPos(), Vec2::ZERO);  // not yet ended
    view()->touchEnded(0, Vec2(150, 160));
    EXPECT_EQ(button->clicks, 1);
    EXPECT_EQ(sprite->getTouchPos(), Vec2(150, 160));

    // Outside 100 to 200 on both axes, so the click count stays at 1 while the recorded position
    // moves.
    view()->tap(Vec2(500, 600));  // off the button
    EXPECT_EQ(button->clicks, 1);
    EXPECT_EQ(sprite->getTouchPos(), Vec2(500, 600));

    sprite->setTouchPos(Vec2(1, 2));
    EXPECT_EQ(sprite->getTouchPos(), Vec2(1, 2));
}

TEST_F(TouchSpriteTest, TakesNoTouchFromTheNodesBelow) {
    TouchSprite* sprite = makeSprite();
    ASSERT_NE(sprite, nullptr);
    RecordingTouchNode* node = RecordingTouchNode::create();
    HVRSceneController::getInstance()->getCurrentLayerByLevel(0)->addChild(node);
    // This node lies far below the sprite's level, so receiving both phases shows that the
    // window-sized sprite does not swallow.
    node->setTouchEnabled(true);
    view()->tap(Vec2(300, 300));
    EXPECT_EQ(node->log, (std::vector<std::string>{"began", "ended"}));
}

// A fixed-priority listener is not tied to a node in the scene graph, so it does not vanish with
// the node by itself; the sprite has to take it out when it is destroyed.
TEST_F(TouchSpriteTest, DestroyingTheSpriteRemovesItsFixedPriorityListener) {
    size_t before = dispatcher()->listenerCount();
    TouchSprite* sprite = makeSprite();
    EXPECT_EQ(dispatcher()->listenerCount(), before + 1);
    sprite->removeFromParent();
    step();
    EXPECT_EQ(dispatcher()->listenerCount(), before);
    view()->tap(Vec2(10, 10));  // must not reach the freed sprite
}

TEST_F(TouchSpriteTest, WithoutAContainerTheSpriteStillRecords) {
    // Takes away the levels, so there is no layer for the sprite to be added to.
    HVRSceneController::getInstance()->setContainer(nullptr);
    TouchSprite* sprite = makeSprite();
    ASSERT_NE(sprite, nullptr);
    // No parent holds the sprite here, so the test keeps its own reference until the tap has been
    // checked.
    sprite->retain();
    EXPECT_EQ(sprite->getParent(), nullptr);
    // Recording works although the sprite is not in the running scene, because its listener does
    // not depend on a place in the scene graph.
    view()->tap(Vec2(3, 4));
    EXPECT_EQ(sprite->getTouchPos(), Vec2(3, 4));
    sprite->release();
}

}  // namespace
