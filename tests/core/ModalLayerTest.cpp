/*
 * Checks that modal layers keep touches from whatever lies beneath them, and when they let them
 * through. A counter node sits at the bottom of the scene, a layer is put above it, and simulated
 * taps show by the counter whether the layer swallowed them. The same tests run for the plain and
 * the coloured layer. Further tests cover the touch function of the coloured one and the
 * visibility check along the parent chain.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Ext/GUI/HVRModelLayer.h"
#include "Ext/GUI/HVRModelLayerColor.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "support/EngineTest.h"
#include "support/TouchCounter.h"

using namespace engine;

namespace {

// Fixture shared by both layer types. Its members need this-> in the typed tests, because the base
// class depends on the template parameter and plain names would not be looked up there.
template <typename ModalLayer>
class ModalLayerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Added to the scene before any layer, so it is drawn beneath them and receives only the
        // touches they leave.
        below = TouchCounter::create();
        scene()->addChild(below);
    }
    EventDispatcher* dispatcher() const { return Director::getInstance()->getEventDispatcher(); }
    // A layer of 200 x 100 whose bottom left corner is at (100, 100).
    ModalLayer* addSmallLayer(Node* parent) {
        ModalLayer* layer = ModalLayer::create();
        layer->setContentSize(Size(200, 100));
        layer->setPosition(100, 100);
        parent->addChild(layer);
        return layer;
    }

    TouchCounter* below = nullptr;
};

using LayerTypes = ::testing::Types<HVRModelLayer, HVRModelLayerColor>;
TYPED_TEST_SUITE(ModalLayerTest, LayerTypes);

TYPED_TEST(ModalLayerTest, CreateSetsDefaultsAndSwallowsAtSceneGraphPriority) {
    size_t before = this->dispatcher()->listenerCount();
    TypeParam* layer = TypeParam::create();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getTouchPriority(), 1);
    EXPECT_TRUE(layer->getRestraintTouchInside());
    EXPECT_TRUE(layer->isTouchEnabled());
    EXPECT_TRUE(layer->isSwallowsTouches());
    EXPECT_EQ(layer->getContentSize(), Director::getInstance()->getWinSize());
    ASSERT_NE(layer->getTouchEventListener(), nullptr);
    EXPECT_EQ(layer->getTouchEventListener()->getAssociatedNode(), layer);
    EXPECT_TRUE(layer->getTouchEventListener()->isSwallowTouches());
    // The listener is registered by create itself, before the layer has a parent.
    EXPECT_EQ(this->dispatcher()->listenerCount(), before + 1);

    this->scene()->addChild(layer);
    this->view()->tap(Vec2(10, 10));
    EXPECT_EQ(this->below->began, 0);
}

TYPED_TEST(ModalLayerTest, HiddenLayerOrAncestorLetsTouchesThrough) {
    Node* grandParent = Node::create();
    Node* parent = Node::create();
    grandParent->addChild(parent);
    this->scene()->addChild(grandParent);
    TypeParam* layer = TypeParam::create();
    parent->addChild(layer);

    this->view()->tap(Vec2(10, 10));
    EXPECT_EQ(this->below->began, 0);

    // Each node of the chain is hidden in turn and shown again, so each pass lets exactly one tap
    // through. The total of 3 at the end proves that the layer blocks again once everything is
    // visible.
    for (Node* hidden : {static_cast<Node*>(layer), parent, grandParent}) {
        hidden->setVisible(false);
        int before = this->below->began;
        this->view()->tap(Vec2(10, 10));
        EXPECT_EQ(this->below->began, before + 1) << hidden->getDescription();
        hidden->setVisible(true);
    }
    this->view()->tap(Vec2(10, 10));
    EXPECT_EQ(this->below->began, 3);
}

TYPED_TEST(ModalLayerTest, RestraintDecidesWhetherTouchesOutsideAreTaken) {
    TypeParam* layer = this->addSmallLayer(this->scene());
    // The layer covers 100 to 300 across and 100 to 200 up, so edge is its top right corner, which
    // still counts as inside.
    const Vec2 inside(150, 150), edge(300, 200), outside(500, 500);

    this->view()->tap(inside);
    this->view()->tap(edge);
    EXPECT_EQ(this->below->began, 0);
    this->view()->tap(outside);
    EXPECT_EQ(this->below->began, 1);

    // Without the restraint the small layer takes touches anywhere on the screen, and the counter
    // stays at 1.
    layer->setRestraintTouchInside(false);
    EXPECT_FALSE(layer->getRestraintTouchInside());
    this->view()->tap(outside);
    EXPECT_EQ(this->below->began, 1);
}

TYPED_TEST(ModalLayerTest, SamePriorityKeepsTheListenerAndANewOneRegistersAnew) {
    TypeParam* layer = this->addSmallLayer(this->scene());
    size_t count = this->dispatcher()->listenerCount();
    EventListenerTouchOneByOne* first = layer->getTouchEventListener();
    // Keeps the old listener alive after the layer drops it. Otherwise its memory could be reused
    // for the new one, and comparing the two pointers would mean nothing.
    first->retain();

    // 1 is already the priority, so nothing is registered again and the listener stays the same
    // object.
    layer->setTouchPriority(1);
    EXPECT_EQ(layer->getTouchEventListener(), first);
    EXPECT_TRUE(this->dispatcher()->hasListener(first));

    layer->setTouchPriority(-128);
    EXPECT_EQ(layer->getTouchPriority(), -128);
    EventListenerTouchOneByOne* second = layer->getTouchEventListener();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_FALSE(this->dispatcher()->hasListener(first));
    EXPECT_TRUE(second->isSwallowTouches());
    EXPECT_EQ(second->getFixedPriority(), 0);  // still ranked by drawing order
    EXPECT_EQ(this->dispatcher()->listenerCount(), count);
    first->release();

    // While touch is off the number is only stored.
    layer->setTouchEnabled(false);
    layer->setTouchPriority(5);
    EXPECT_EQ(layer->getTouchPriority(), 5);
    EXPECT_EQ(layer->getTouchEventListener(), nullptr);
    EXPECT_EQ(this->dispatcher()->listenerCount(), count - 1);

    // With touch off the layer has no listener, so even a tap inside it reaches the node below.
    this->view()->tap(Vec2(150, 150));
    EXPECT_EQ(this->below->began, 1);
}

TYPED_TEST(ModalLayerTest, RemovedLayerBlocksNothing) {
    size_t before = this->dispatcher()->listenerCount();
    TypeParam* layer = this->addSmallLayer(this->scene());
    layer->removeFromParent();
    // A frame gives the engine the chance to finish the removal before the listeners are counted.
    this->step();
    EXPECT_EQ(this->dispatcher()->listenerCount(), before);
    this->view()->tap(Vec2(150, 150));
    EXPECT_EQ(this->below->began, 1);
}

// Binds the fixture to the coloured layer so that TEST_F can be used for the behaviour that only
// this type has.
class ModalLayerColorTest : public ModalLayerTest<HVRModelLayerColor> {};

// Goes through began, moved, ended and cancelled with no function set. None of them may call an
// empty function, and the touch must still not reach the node below.
TEST_F(ModalLayerColorTest, WithoutAFunctionTouchesAreSwallowedSilently) {
    HVRModelLayerColor* layer = HVRModelLayerColor::create();
    scene()->addChild(layer);
    view()->touchBegan(0, Vec2(10, 10));
    view()->touchMoved(0, Vec2(20, 20));
    view()->touchEnded(0, Vec2(30, 30));
    view()->touchBegan(1, Vec2(10, 10));
    view()->touchCancelled(1, Vec2(10, 10));
    EXPECT_EQ(below->began, 0);
}

TEST_F(ModalLayerColorTest, FunctionGetsTheTouchWhenItEnds) {
    HVRModelLayerColor* layer = addSmallLayer(scene());
    std::vector<Vec2> ends;
    // The list is captured by reference, so it has to outlive the function, which is taken off
    // again before the test ends.
    layer->setTouchFunction([&ends](Touch* touch) { ends.push_back(touch->getLocation()); });

    view()->touchBegan(0, Vec2(150, 150));
    view()->touchMoved(0, Vec2(160, 150));
    EXPECT_TRUE(ends.empty());
    view()->touchEnded(0, Vec2(170, 150));
    EXPECT_EQ(ends, (std::vector<Vec2>{Vec2(170, 150)}));

    // A cancelled touch is not an end and is not reported, so the list keeps its one entry. The
    // single touch counted below comes from the tap outside.
    view()->touchBegan(0, Vec2(150, 150));
    view()->touchCancelled(0, Vec2(150, 150));
    view()->tap(Vec2(500, 500));  // outside: not taken, not reported
    EXPECT_EQ(ends.size(), 1u);
    EXPECT_EQ(below->began, 1);

    // Clearing the function is allowed while the layer is in use: the tap is then simply not
    // reported.
    layer->setTouchFunction(nullptr);
    view()->tap(Vec2(150, 150));
    EXPECT_EQ(ends.size(), 1u);
}

// Removing the layer from inside its own function destroys the layer during the call. The function
// must stay alive until it returns, since the closure still reaches calls after the removal. The
// second tap finds no layer and goes to the node below.
TEST_F(ModalLayerColorTest, FunctionMayRemoveTheLayer) {
    HVRModelLayerColor* layer = HVRModelLayerColor::create();
    scene()->addChild(layer);
    step();  // the scene holds the only reference
    int calls = 0;
    layer->setTouchFunction([layer, &calls](Touch*) {
        layer->removeFromParent();  // the last reference goes
        ++calls;                    // the closure is still in use
    });
    view()->tap(Vec2(10, 10));
    EXPECT_EQ(calls, 1);
    view()->tap(Vec2(10, 10));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(below->began, 1);
}

using NodeVisibilityTest = EngineTest;

// A node counts as visible only if it and its whole parent chain are, and null counts as not
// visible. Hiding a child has no effect upwards: with middle hidden, root is still visible.
TEST_F(NodeVisibilityTest, VisibleOnlyWhenEveryAncestorIs) {
    EXPECT_FALSE(isNodeVisible(nullptr));
    Node* root = Node::create();
    Node* middle = Node::create();
    Node* leaf = Node::create();
    root->addChild(middle);
    middle->addChild(leaf);
    EXPECT_TRUE(isNodeVisible(leaf));
    for (Node* hidden : {leaf, middle, root}) {
        hidden->setVisible(false);
        EXPECT_FALSE(isNodeVisible(leaf));
        hidden->setVisible(true);
    }
    middle->setVisible(false);
    EXPECT_TRUE(isNodeVisible(root));
}

}  // namespace
