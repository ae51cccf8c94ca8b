/*
 * Checks a waiting view that lies over part of a scene: a black mask that stops touches and a
 * turning spinner, both hidden until a delay has run out. The fixture adds a touch counter to the
 * scene before the view, so a rise in its began count means that a tap got past the view. The
 * tests move time with step calls, and the sum of those steps decides on which side of the delay a
 * check falls.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Ext/GUI/HVRModelLayerColor.h"
#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVRSafeObject.h"
#include "support/EngineTest.h"
#include "support/TouchCounter.h"

using namespace engine;

namespace {

class WaitViewTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        below = TouchCounter::create();
        scene()->addChild(below);
    }
    // A 200 x 100 area around (300, 400).
    HVRWaitView* showOverArea(int opacity, float delay) {
        return HVRWaitView::show(scene(), Vec2(300, 400), Size(200, 100), opacity, delay);
    }
    int masksIn(Node* node) const {
        // Looks at direct children only; the comparison with null adds 1 for a mask and 0 for
        // anything else.
        int n = 0;
        for (Node* child : node->getChildren()) n += dynamic_cast<HVRModelLayerColor*>(child) != nullptr;
        return n;
    }
    // Taps inside the covered area; true when the touch reached the node below.
    bool tapPasses() {
        // Compares with the count before the tap, so one test can ask several times without a
        // reset.
        int before = below->began;
        view()->tap(Vec2(300, 400));
        return below->began > before;
    }

    TouchCounter* below = nullptr;
};

TEST_F(WaitViewTest, ANullParentGivesNothing) {
    size_t children = scene()->getChildrenCount();
    EXPECT_EQ(HVRWaitView::show(nullptr, Vec2(300, 400), Size(200, 100), 100, 0), nullptr);
    // Gives a view that was wrongly added or scheduled a frame in which to show up in the child
    // count.
    step();
    EXPECT_EQ(scene()->getChildrenCount(), children);
}

TEST_F(WaitViewTest, MaskAndSpinnerAppearAfterTheDelay) {
    HVRWaitView* wait = showOverArea(120, 0.5f);
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(wait->getParent(), scene());
    HVRModelLayerColor* mask = wait->getTouchMask();
    Sprite* spinner = wait->getLoadingSprite();
    ASSERT_NE(mask, nullptr);
    ASSERT_NE(spinner, nullptr);
    EXPECT_FALSE(mask->isVisible());
    EXPECT_FALSE(spinner->isVisible());
    EXPECT_TRUE(tapPasses());  // nothing blocks during the delay

    step(0.25f, 1);
    EXPECT_FALSE(spinner->isVisible());
    // 0.25 + 0.3 = 0.55 s, just past the delay of 0.5 s.
    step(0.3f, 1);
    EXPECT_TRUE(mask->isVisible());
    EXPECT_TRUE(spinner->isVisible());
    EXPECT_FALSE(tapPasses());

    // The covered area only.
    int before = below->began;
    // The area spans x 200 to 400 and y 350 to 450, so this tap misses the mask.
    view()->tap(Vec2(50, 50));
    EXPECT_EQ(below->began, before + 1);
}

TEST_F(WaitViewTest, WithNoDelayTheyAppearAtTheNextSchedulerPass) {
    HVRWaitView* wait = showOverArea(120, 0);
    EXPECT_FALSE(wait->getLoadingSprite()->isVisible());
    step();
    EXPECT_TRUE(wait->getLoadingSprite()->isVisible());
    EXPECT_TRUE(wait->getTouchMask()->isVisible());
}

TEST_F(WaitViewTest, TheMaskCoversTheAreaInBlack) {
    // An opacity above 255 wraps instead of being clamped: 300 - 256 = 44.
    HVRWaitView* wait = showOverArea(300, 0);
    HVRModelLayerColor* mask = wait->getTouchMask();
    // The mask is placed by its lower left corner: 300 - 200 / 2 and 400 - 100 / 2.
    EXPECT_EQ(mask->getPosition(), Vec2(200, 350));
    EXPECT_EQ(mask->getContentSize(), Size(200, 100));
    EXPECT_EQ(mask->getOpacity(), 44);  // the low byte
    EXPECT_EQ(mask->getColor(), Color3B(0, 0, 0));
    EXPECT_EQ(mask->getTouchPriority(), 0);
}

TEST_F(WaitViewTest, ANegativeOpacityShowsOnlyTheSpinner) {
    HVRWaitView* wait = showOverArea(-1, 0);
    step();
    EXPECT_EQ(wait->getTouchMask(), nullptr);
    EXPECT_EQ(masksIn(wait), 0);
    EXPECT_TRUE(wait->getLoadingSprite()->isVisible());
    EXPECT_TRUE(tapPasses());
}

TEST_F(WaitViewTest, TheSpinnerTurnsOnceEveryHalfSecond) {
    HVRWaitView* wait = showOverArea(0, 0);
    Sprite* spinner = wait->getLoadingSprite();
    EXPECT_EQ(spinner->getPosition(), Vec2(300, 400));
    step(0.125f, 1);
    EXPECT_FLOAT_EQ(spinner->getRotation(), 90);
    // Four steps of 90 degrees make 360; the remainder accepts both a full turn and 0.
    step(0.125f, 3);
    EXPECT_FLOAT_EQ(std::fmod(spinner->getRotation(), 360.f), 0);
    step(0.25f, 1);
    EXPECT_FLOAT_EQ(std::fmod(spinner->getRotation(), 360.f), 180);
}

TEST_F(WaitViewTest, ASecondMaskReplacesTheFirst) {
    HVRWaitView* wait = showOverArea(100, 0);
    // Keeps the first mask alive after its replacement, so that its address and its parent can
    // still be read.
    HVRSafeObject<HVRModelLayerColor> first(wait->getTouchMask());
    wait->createTouchMask(50);
    EXPECT_EQ(masksIn(wait), 1);
    EXPECT_NE(wait->getTouchMask(), first.get());
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(wait->getTouchMask()->getOpacity(), 50);

    wait->createTouchMask(-5);
    EXPECT_EQ(masksIn(wait), 0);
    EXPECT_EQ(wait->getTouchMask(), nullptr);
}

TEST_F(WaitViewTest, RemovedBeforeTheDelayShowsNothingLater) {
    HVRWaitView* wait = showOverArea(100, 1);
    wait->remove();
    EXPECT_EQ(wait->getParent(), nullptr);
    // 4 x 0.5 = 2 s, well past the delay of 1 s.
    step(0.5f, 4);  // the view is gone; its pending show must not run
    EXPECT_TRUE(tapPasses());
}

}  // namespace
