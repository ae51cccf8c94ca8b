/*
 * Checks how the intro tip lays out its bubble, arrow and label, in the auto-adjusting form and in
 * the fixed one, and how its blinking starts and stops. The expected numbers rest on sprite frames
 * of known size, which SetUp registers under the tip's picture names before a tip is created. Most
 * checks read the nodes right after creation; the blinking needs the tip in a running scene and
 * stepped time.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine.h"
#include "support/EngineTest.h"
#include "view/dialog/alliance/HVRAllianceIntroTip.h"

using namespace engine;

namespace {

// Pictures of known sizes: the bubble 100 x 80, the arrow 20 x 16.
class AllianceIntroTipTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SpriteFrameCache* cache = SpriteFrameCache::getInstance();
        // The tip finds its pictures by frame name, so these entries have to be in the cache
        // before it is created. Both use the same texture name; the rectangle is what gives each
        // its size.
        cache->addSpriteFrame(SpriteFrame::create("tips.png", Rect(0, 0, 100, 80)), "feedback_head.png");
        cache->addSpriteFrame(SpriteFrame::create("tips.png", Rect(0, 0, 20, 16)), "feedback_head1.png");
    }
    void TearDown() override {
        // The cache is shared by the process, so these frames would otherwise remain for later
        // tests.
        SpriteFrameCache::getInstance()->removeSpriteFrames();
        EngineTest::TearDown();
    }
    // The cast is unchecked and relies on the bubble being a Scale9Sprite. Its preferred size is
    // the size it is stretched to, not that of the 100 x 80 picture.
    static Size bubbleOf(HVRAllianceIntroTip* tip) {
        return static_cast<Scale9Sprite*>(tip->getBubble())->getPreferredSize();
    }
};

TEST_F(AllianceIntroTipTest, EachDirectionTurnsTheArrowAndPlacesTheBubble) {
    struct Case {
        int direction;
        float rotation, scaleX, scaleY;
        bool bubbleBelow, bubbleLeft, bubbleRight;
    };
    // Directions 0 to 3 put the bubble above, below, left and right of the origin. For 0 and 1 it
    // is centred sideways, since neither x flag is set. An unknown direction such as 7 is laid out
    // like 0.
    const Case cases[] = {
        {0, 0, 1, 1, false, false, false},  {1, 180, -1, 1, true, false, false}, {2, 90, -1, 1, false, true, false},
        {3, -90, 1, -1, false, false, true}, {7, 0, 1, 1, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        HVRAllianceIntroTip* tip = HVRAllianceIntroTip::createAutoAdjust(c.direction, "Tap here", 200, 12);
        ASSERT_NE(tip, nullptr);
        EXPECT_TRUE(tip->isAutoAdjust());
        Sprite* arrow = tip->getArrow();
        EXPECT_EQ(arrow->getRotation(), c.rotation);
        EXPECT_EQ(arrow->getScaleX(), c.scaleX);
        EXPECT_EQ(arrow->getScaleY(), c.scaleY);
        const Vec2 centre = tip->getBubble()->getPosition();
        EXPECT_EQ(centre.y < 0, c.bubbleBelow);
        EXPECT_EQ(centre.x < 0, c.bubbleLeft);
        EXPECT_EQ(centre.x > 0, c.bubbleRight);
        EXPECT_EQ(tip->getLabel()->getPosition(), centre);
        const Size bubble = bubbleOf(tip);
        const bool sideways = c.direction == 2 || c.direction == 3;
        // The arrow adds to one side only: its 20 to the width when the bubble is left or right,
        // its 16 to the height when it is above or below.
        EXPECT_EQ(tip->getContentSize(), sideways ? Size(bubble.width + 20, bubble.height)
                                                  : Size(bubble.width, bubble.height + 16));
        // The offset runs along the arrow's side.
        EXPECT_EQ(sideways ? arrow->getPositionY() : arrow->getPositionX(), 12);
    }
}

TEST_F(AllianceIntroTipTest, AFreeWidthGrowsWithTheTextAndAFixedOneOnlyInHeight) {
    // A width of 0 means free: the bubble takes the label's size plus 45 in both directions.
    HVRAllianceIntroTip* free = HVRAllianceIntroTip::createAutoAdjust(0, "Short", 0, 0);
    ASSERT_NE(free, nullptr);
    const Size label = free->getLabel()->getContentSize();
    EXPECT_EQ(bubbleOf(free), Size(label.width + 45, label.height + 45));

    const std::string longText(400, 'w');
    HVRAllianceIntroTip* fixed = HVRAllianceIntroTip::createAutoAdjust(0, longText, 200, 0);
    ASSERT_NE(fixed, nullptr);
    EXPECT_EQ(bubbleOf(fixed).width, 200);
    // At a fixed width of 200 the label gets at most 170, so the long text wraps and the bubble
    // grows in height, here by the label's height plus 20.
    EXPECT_LE(fixed->getLabel()->getContentSize().width, 170);
    EXPECT_EQ(bubbleOf(fixed).height, fixed->getLabel()->getContentSize().height + 20);

    // setText sizes any auto-adjusting bubble to the label plus 45 each way.
    fixed->setText("Now short");
    const Size after = fixed->getLabel()->getContentSize();
    // The width of 200 given at creation no longer holds after setText.
    EXPECT_EQ(bubbleOf(fixed), Size(after.width + 45, after.height + 45));
    EXPECT_EQ(fixed->getText(), "Now short");
}

TEST_F(AllianceIntroTipTest, TheFixedFormTurnsItsArrowAndBlinksUntilItLeaves) {
    for (bool right : {true, false}) {
        HVRAllianceIntroTip* tip = HVRAllianceIntroTip::create(right, Vec2(-10, 40), "Fixed");
        ASSERT_NE(tip, nullptr);
        EXPECT_FALSE(tip->isAutoAdjust());
        ASSERT_NE(tip->getArrow(), nullptr);
        EXPECT_EQ(tip->getArrow()->getRotation(), right ? 90 : -90);
        // The fixed form puts the arrow exactly where the caller says, and the side only turns it.
        EXPECT_EQ(tip->getArrow()->getPosition(), Vec2(-10, 40));
        EXPECT_EQ(tip->getLabel()->getString(), "Fixed");
    }
    HVRAllianceIntroTip* tip = HVRAllianceIntroTip::createAutoAdjust(1, "Blink", 0, 0);
    ASSERT_NE(tip, nullptr);
    // Actions advance only on nodes in a running scene, so the tip is added before the animation
    // starts.
    scene()->addChild(tip);
    tip->setAnimationAndPlay(2, 1);
    EXPECT_EQ(tip->getAnimationKind(), 2);
    EXPECT_EQ(tip->getAnimationDirection(), 1);
    step(0.1f, 15);  // 1 s shown, then the fade out
    EXPECT_LT(tip->getLabel()->getOpacity(), 255);
    EXPECT_EQ(tip->getArrow()->getNumberOfRunningActions(), 1u);
    // The parent may hold the last reference, so the tip is retained to keep its arrow and bubble
    // readable after the removal.
    tip->retain();
    tip->removeFromParent();
    // Leaving the scene must stop the blinking on the parts, not merely pause it: no action may
    // remain.
    EXPECT_EQ(tip->getArrow()->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(tip->getBubble()->getNumberOfRunningActions(), 0u);
    tip->release();
}

}  // namespace
