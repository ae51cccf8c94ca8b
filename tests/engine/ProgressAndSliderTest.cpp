/*
 * Checks how a progress timer turns a percentage into a shown part, and how a slider turns touches
 * into values. The timer tests set the percentage directly or through actions, then read the bar
 * rectangle, the radial angle or what the renderer drew. The slider tests share a fixture that
 * puts one slider in the scene and notes its value at each change event; they clear that list
 * after their own setup, so that it holds only the changes under test.
 */
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "support/EngineTest.h"

using namespace engine;

namespace {

// Needs no image: the texture rectangle alone gives the sprite its size, which a timer then takes
// over as its content size.
Sprite* picture(float width, float height) {
    Sprite* sprite = Sprite::create();
    sprite->setTextureRect(Rect(0, 0, width, height));
    return sprite;
}

class ProgressTimerTest : public EngineTest {};

TEST_F(ProgressTimerTest, BarShowsThePartAroundItsMidpointPushedInsideTheSprite) {
    struct Case {
        const char* what;
        Vec2 midpoint;
        Vec2 rate;
        float percent;
        Rect expected;
    };
    // Rectangles are fractions of the sprite. On an axis with rate 1 the part is as long as the
    // percentage, with rate 0 it has the full length 1. It is centred on the midpoint and then
    // pushed inside: midpoint 0.2 at 80 % would span -0.2 to 0.6 and becomes 0 to 0.8. At 0 % both
    // sides are 0, even on an axis with rate 0.
    const Case cases[] = {
        {"left to right, half", {0, 0.5f}, {1, 0}, 50, {0, 0, 0.5f, 1}},
        {"right to left, a quarter", {1, 0.5f}, {1, 0}, 25, {0.75f, 0, 0.25f, 1}},
        {"bottom up, full", {0.5f, 0}, {0, 1}, 100, {0, 0, 1, 1}},
        {"from the centre both ways", {0.5f, 0.5f}, {1, 1}, 50, {0.25f, 0.25f, 0.5f, 0.5f}},
        {"off-centre midpoint pushed in", {0.2f, 0.5f}, {1, 0}, 80, {0, 0, 0.8f, 1}},
        {"nothing at 0", {0, 0.5f}, {1, 0}, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgressTimer* timer = ProgressTimer::create(picture(200, 20));
        timer->setType(ProgressTimer::Type::BAR);
        timer->setMidpoint(c.midpoint);
        timer->setBarChangeRate(c.rate);
        timer->setPercentage(c.percent);
        const Rect part = timer->getBarRect();
        EXPECT_NEAR(part.origin.x, c.expected.origin.x, 1e-5);
        EXPECT_NEAR(part.origin.y, c.expected.origin.y, 1e-5);
        EXPECT_NEAR(part.size.width, c.expected.size.width, 1e-5);
        EXPECT_NEAR(part.size.height, c.expected.size.height, 1e-5);
        EXPECT_EQ(timer->isShowingAnything(), c.percent > 0);
    }
}

TEST_F(ProgressTimerTest, PercentageStaysWithinZeroAndHundredAndTheRadialAngleFollows) {
    ProgressTimer* timer = ProgressTimer::create(picture(50, 50));
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->getContentSize(), Size(50, 50));
    // Values outside the range go to the nearer end, infinity included, and NaN counts as 0. The
    // angle is 3.6 degrees per percent, so 25 gives 90.
    const std::pair<float, float> cases[] = {{25, 25},     {150, 100}, {-5, 0},
                                             {std::numeric_limits<float>::quiet_NaN(), 0},
                                             {std::numeric_limits<float>::infinity(), 100}};
    for (const auto& [given, kept] : cases) {
        timer->setPercentage(given);
        EXPECT_EQ(timer->getPercentage(), kept) << given;
        EXPECT_FLOAT_EQ(timer->getRadialAngle(), kept * 3.6f);
    }
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
}

TEST_F(ProgressTimerTest, ActionsMoveThePercentageAndTheDrawPassSeesOnlyAShownPart) {
    ProgressTimer* timer = ProgressTimer::create(picture(100, 10));
    timer->setPosition(200, 200);
    scene()->addChild(timer);
    Director::getInstance()->drawScene();
    EXPECT_FALSE(Director::getInstance()->getRenderer()->wasDrawn(timer)) << "nothing shows at 0 %";

    timer->setPercentage(20);
    // Starts from the current 20, so half of the second covers half of the 60 points to go: 20 +
    // 30 = 50. The next step passes the end at 1.1 s and must still land on 80.
    timer->runAction(ProgressTo::create(1, 80));
    step(0.5f);
    EXPECT_NEAR(timer->getPercentage(), 50, 1e-3);
    step(0.6f);
    EXPECT_FLOAT_EQ(timer->getPercentage(), 80);
    Director::getInstance()->drawScene();
    EXPECT_TRUE(Director::getInstance()->getRenderer()->wasDrawn(timer));

    // Starts at its own 100, not at the 80 the timer shows.
    timer->runAction(ProgressFromTo::create(1, 100, 0));
    step(0.25f);
    EXPECT_NEAR(timer->getPercentage(), 75, 1e-3);
}

// A slider of a 200-point track at (100, 100) in the scene: its track runs x 100 ... 300.
class ControlSliderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        slider = ControlSlider::create(picture(200, 10), picture(200, 10), picture(20, 20));
        ASSERT_NE(slider, nullptr);
        // With the anchor at the lower left corner, a touch at world x lies x - 100 points along
        // the track.
        slider->setAnchorPoint(Vec2::ZERO);
        slider->setPosition(100, 100);
        scene()->addChild(slider);
        slider->addTargetWithActionForControlEvents(
            nullptr, [this](Ref*, Control::EventType) { values.push_back(slider->getValue()); },
            Control::EventType::VALUE_CHANGED);
    }
    // Plays one whole touch: the first x begins it, each further x moves it, and the last is used
    // again to end it. The list must not be empty; a single x makes a tap.
    void slide(std::vector<float> xs) {
        view()->touchBegan(1, Vec2(xs.front(), 110));
        for (size_t i = 1; i < xs.size(); ++i) view()->touchMoved(1, Vec2(xs[i], 110));
        view()->touchEnded(1, Vec2(xs.back(), 110));
    }

    ControlSlider* slider = nullptr;
    std::vector<float> values;
};

TEST_F(ControlSliderTest, EverySetValueIsClampedLaidOutAndReported) {
    slider->setMaximumValue(10);
    values.clear();
    for (float value : {5.f, 12.f, -3.f}) slider->setValue(value);
    EXPECT_EQ(values, (std::vector<float>{5, 10, 0}));
    // A quarter of the range 0 to 10 is 50 of the track's 200 points, for the thumb and the
    // progress sprite alike.
    slider->setValue(2.5f);
    EXPECT_FLOAT_EQ(slider->getThumbSprite()->getPositionX(), 50);
    EXPECT_FLOAT_EQ(slider->getProgressSprite()->getTextureRect().size.width, 50);
    slider->setValue(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(slider->getValue(), 0);
}

TEST_F(ControlSliderTest, ATouchOnTheTrackSetsTheValueOfItsPlaceAndFollowsTheMove) {
    slide({150, 250, 400});
    // Began at a quarter, moved to three quarters, then past the end; the end keeps the thumb's place.
    ASSERT_GE(values.size(), 3u);
    EXPECT_FLOAT_EQ(values[0], 0.25f);
    EXPECT_FLOAT_EQ(values[1], 0.75f);
    EXPECT_FLOAT_EQ(slider->getValue(), 1);
    EXPECT_FALSE(slider->isSelected());

    values.clear();
    slide({150, 500});
    slider->setEnabled(false);
    values.clear();
    slide({150});
    EXPECT_TRUE(values.empty()) << "a disabled slider takes no touch";
}

TEST_F(ControlSliderTest, TheLimitMoveValueKeepsTheTouchInsideBothEnds) {
    // A touch at the very start is moved in by the limit: 20 of 200 points gives 0.1.
    slider->setLimitMoveValue(20);
    slide({100});
    ASSERT_FALSE(values.empty());
    EXPECT_FLOAT_EQ(values.front(), 0.1f);
    values.clear();
    slider->setLimitMoveValue(150);  // not below half the width: ignored
    // The former limit of 20 does not apply any more either: the same touch now gives 0, not 0.1.
    slide({100});
    ASSERT_FALSE(values.empty());
    EXPECT_FLOAT_EQ(values.front(), 0);
}

}  // namespace
