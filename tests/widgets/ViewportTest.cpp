/*
 * Drives the map camera with simulated touches and frames, and checks the target node it moves and
 * scales. A touch sequence puts the camera into single, zoom, automatic move or automatic scale
 * mode; the automatic modes advance with each step until it is idle again. Gestures are reported
 * to a delegate, whose log shows their order. The monotonic clock is replaced by a number the
 * tests move by hand, because the pause before a finger lifts decides whether the map glides.
 * Expected positions follow from a window of 640 by 852 and a target anchored at its lower left
 * corner.
 */
#include <cmath>
#include <string>
#include <vector>

#include "controller/HVRDialogController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRViewport.h"
#include "model/HVRClock.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Logs what the camera reports, one short line a call.
struct GestureLog : ITouchDelegate {
    bool onBeginScroll(const Vec2&) override { log.push_back("beginScroll"); return true; }
    void onStepScroll(const Vec2&, const Vec2& delta) override {
        // The cast drops the fraction, which keeps the log entries exact strings.
        log.push_back("stepScroll " + std::to_string(static_cast<int>(delta.x)));
    }
    void onEndScroll(const Vec2&) override { log.push_back("endScroll"); }
    void onSingleTouchBegin(const Vec2&) override { log.push_back("tapBegin"); }
    void onSingleTouchEnd(const Vec2& point) override {
        log.push_back("tapEnd");
        tapPoint = point;
    }
    void onBeginZoom(const Vec2&, const Vec2&) override { log.push_back("beginZoom"); }
    void onEndZoom(float scale) override { endZoomScale = scale; log.push_back("endZoom"); }
    void autoMoveEnd() override { log.push_back("autoMoveEnd"); }
    // This overload is counted and kept out of the log, as a tap calls both overloads and would
    // otherwise show up twice.
    void onSingleTouchEnd(Touch*) override { ++tapTouches; }

    std::vector<std::string> log;
    Vec2 tapPoint;
    float endZoomScale = 0;
    int tapTouches = 0;
};

class ViewportTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The source reads a member of this fixture, so TearDown has to remove it; left in place,
        // the next reader of the clock would use a destroyed object.
        HVRClock::setMonotonicSource([this] { return nowMs; });
        target = Node::create();
        target->setContentSize(Size(2000, 1500));
        scene()->addChild(target);
        camera = HVRViewport::create();
        camera->setViewPortTarget(target);
        camera->setWorldBound(Rect(0, 0, 2000, 1500));
        camera->setSceneSize(2000, 1500);
        camera->setZoomLimitationMin(0.5f);
        camera->setZoomLimitationMax(2.0f);
        camera->setTouchDelegate(&gestures);
        scene()->addChild(camera);
        // Away from the bounds on both axes, since x may run from -1360 to 0 and y from -648 to 0.
        // Small moves in either direction are therefore not clamped.
        target->setPosition(-500, -300);
    }
    void TearDown() override {
        HVRClock::setMonotonicSource(nullptr);
        EngineTest::TearDown();
    }
    // Down at (300, 400), a step out of the slop, then a last sample of `last` points along x.
    void drag(float last) {
        view()->touchBegan(0, {300, 400});
        view()->touchMoved(0, {330, 400});
        view()->touchMoved(0, {330 + last, 400});
    }
    void release(int afterMs, float x) {
        // The clock moves before the finger lifts, so afterMs is the pause between the last sample
        // and the release. The samples of a drag all carry the same time.
        nowMs += afterMs;
        view()->touchEnded(0, {x, 400});
    }
    // The distance covered in one frame, which is the speed of the glide at that frame.
    float glideStep() {
        const float before = target->getPositionX();
        step();
        return target->getPositionX() - before;
    }

    int64_t nowMs = 1'000'000;
    Node* target = nullptr;
    HVRViewport* camera = nullptr;
    GestureLog gestures;
};

using Log = std::vector<std::string>;

}  // namespace

TEST_F(ViewportTest, APlainMapClampsToItsWorldBound) {
    // The map must cover the window, so its lower left corner may not pass 0, nor fall below 640 -
    // 2000 = -1360 and 852 - 1500 = -648. Values on the limit stay and those one point past it are
    // pulled back.
    const struct {
        Vec2 asked;
        Vec2 clamped;
    } cases[] = {
        {{100, 50}, {0, 0}},          {{-2000, -2000}, {-1360, -648}}, {{-700, -300}, {-700, -300}},
        {{-1360, 0}, {-1360, 0}},     {{-1361, 1}, {-1360, 0}},
    };
    for (const auto& c : cases) {
        Vec2 p = c.asked;
        EXPECT_TRUE(camera->boundPos(p));
        EXPECT_EQ(p, c.clamped) << c.asked.x << "," << c.asked.y;
    }
    // The lower bound is kept as a positive amount: the smallest allowed position is its negative.
    EXPECT_EQ(camera->getLowerBound(), Vec2(1360, 648));
    EXPECT_EQ(camera->getUpperBound(), Vec2(0, 0));

    // At scale 2 about the middle, the bound is twice as large and shifted by the anchor.
    target->setAnchorPoint(Vec2(0.5f, 0.5f));
    target->setScale(2);
    Vec2 p(5000, -5000);
    camera->boundPos(p);
    // The anchor adds 2000 * 0.5 = 1000 to x and 1500 * 0.5 = 750 to y. Thus x stops at 0 + 1000
    // and y at -(3000 - 852) + 750 = -1398.
    EXPECT_EQ(p, Vec2(1000, -(3000 - 852 - 750)));
    EXPECT_FLOAT_EQ(camera->getCurZoomScale(), 2);
}

TEST_F(ViewportTest, ADiamondMapKeepsTheViewInsideItsSlopes) {
    camera->isDiamondBound = true;
    camera->setWorldBound(Rect(0, 0, 1000, 600));
    // Upper bound (320, 426), top corner (-180, 426): 400 to the side of the corner, the view may
    // rise only 200 below it.
    Vec2 p(-580, 400);
    // The top corner is half the map's width left of the upper bound, 320 - 500 = -180. The slope
    // is one half: 400 points aside cost 200 of height, 426 - 200 = 226. The bound's own ratio of
    // 600 to 1000 would have cost 240.
    camera->boundPos(p);
    EXPECT_EQ(p, Vec2(-580, 226));
    Vec2 inside(-200, 400);  // near the corner: inside the slopes already
    // Here the point is 20 aside, so the limit is 426 - 10 = 416, and 400 is already below it.
    camera->boundPos(inside);
    EXPECT_EQ(inside, Vec2(-200, 400));
}

TEST_F(ViewportTest, AShortDragIsATapAndALongOneScrolls) {
    view()->touchBegan(0, {300, 400});
    view()->touchMoved(0, {310, 400});
    view()->touchEnded(0, {310, 400});
    EXPECT_EQ(gestures.log, (Log{"tapBegin", "tapEnd"}));
    EXPECT_EQ(gestures.tapTouches, 1);
    // The finger at (310, 400) less the target's position (-500, -300) gives (810, 700); the scale
    // is 1.
    EXPECT_EQ(gestures.tapPoint, Vec2(810, 700));  // in the target's space
    EXPECT_EQ(target->getPosition(), Vec2(-500, -300));
    EXPECT_TRUE(camera->getFingerMap().empty());

    // Out of the slop the target follows the finger from where the drag took off.
    gestures.log.clear();
    view()->touchBegan(0, {300, 400});
    // 20 points are enough to leave the slop, where 10 were not. The drag counts from here, so
    // these 20 points never move the target and the first step reports 0.
    view()->touchMoved(0, {320, 400});
    view()->touchMoved(0, {420, 400});
    EXPECT_EQ(target->getPosition(), Vec2(-400, -300));
    EXPECT_TRUE(camera->hasScrolledFar);
    // The reported delta is the whole way since the drag took off, 1900 - 320 = 1580, and is not
    // cut by the bound. The target would stand at -500 + 1580 = 1080 and is held at 0.
    view()->touchMoved(0, {1900, 400});  // clamped at the bound
    EXPECT_EQ(target->getPosition(), Vec2(0, -300));
    release(200, 1900);
    EXPECT_EQ(gestures.log, (Log{"tapBegin", "beginScroll", "stepScroll 0", "stepScroll 100", "stepScroll 1580",
                                 "endScroll"}));
}

TEST_F(ViewportTest, AFlingGlidesOnlyWhenReleasedWhileMoving) {
    // Released 30 ms after the last sample: glides with it, 4 % less each frame, until both
    // components are 0.5 or less.
    drag(100);
    release(30, 430);
    EXPECT_EQ(camera->getViewTouchMode(), kTouchModeAutoMove);
    // The speed is the last sample's step of 100 points. The target starts the glide at -400, and
    // the three frames add up to 288.16, so the bound at 0 does not shorten them.
    EXPECT_FLOAT_EQ(glideStep(), 100);
    EXPECT_FLOAT_EQ(glideStep(), 96);
    EXPECT_FLOAT_EQ(glideStep(), 92.16f);
    // The limit of 300 only guards against an endless loop. At 4 % less each frame, a speed of 100
    // falls to 0.5 after about 130 frames.
    for (int i = 0; i < 300 && camera->getViewTouchMode() == kTouchModeAutoMove; ++i) step();
    EXPECT_EQ(camera->getViewTouchMode(), kTouchModeIdle);
    EXPECT_LE(std::fabs(camera->getVelocity().x), 0.5f);
    EXPECT_EQ(gestures.log.back(), "autoMoveEnd");

    // Released 100 ms after: no glide.
    target->setPosition(-1000, -300);
    drag(100);
    const Vec2 atRelease = target->getPosition();
    release(100, 430);
    step(1.0f / 48, 5);
    EXPECT_EQ(target->getPosition(), atRelease);
    EXPECT_EQ(camera->getViewTouchMode(), kTouchModeIdle);
}

TEST_F(ViewportTest, MaxSpeedCapsAFling) {
    camera->maxSpeedX = 40;
    target->setPosition(-1300, -300);
    drag(100);
    release(10, 430);
    // The cap cuts the starting speed from 100 to 40, and the usual loss of 4 % applies from
    // there: 40 * 0.96 = 38.4.
    EXPECT_FLOAT_EQ(glideStep(), 40);
    EXPECT_NEAR(glideStep(), 38.4f, 1e-3);
}

TEST_F(ViewportTest, APinchStaysInItsLimitsAndSpringsBack) {
    view()->touchesBegan({{0, {220, 400}}, {1, {420, 400}}});
    EXPECT_EQ(camera->getViewTouchMode(), kTouchModeZoom);
    // The fingers go from 200 to 300 points apart, so the scale is 300 / 200 = 1.5. Their middle
    // stays at (320, 400).
    view()->touchesMoved({{0, {170, 400}}, {1, {470, 400}}});
    EXPECT_FLOAT_EQ(target->getScale(), 1.5f);
    Vec2 clamped = target->getPosition();  // the pinch centre stays put, within the bound
    camera->boundPos(clamped);
    EXPECT_EQ(clamped, target->getPosition());
    // The map point under the middle was (320 + 500, 400 + 300) = (820, 700). To keep it there at
    // scale 1.5, the target moves to 320 - 1230 = -910 and 400 - 1050 = -650.
    EXPECT_EQ(target->getPosition(), Vec2(-910, -650));
    // 640 / 200 would be 3.2, and the 20 points of the next move would be 0.1. Both are held at
    // the limits, and the distance is still compared with the first 200, so 360 points later give
    // 1.8.
    view()->touchesMoved({{0, {0, 400}}, {1, {640, 400}}});
    EXPECT_FLOAT_EQ(target->getScale(), 2.0f);  // at most the largest zoom while the fingers are down
    view()->touchesMoved({{0, {310, 400}}, {1, {330, 400}}});
    EXPECT_FLOAT_EQ(target->getScale(), 0.5f);

    // Released at 0.9 of the largest zoom: back to 0.85 of it in steps that shrink by 5 %.
    view()->touchesMoved({{0, {140, 400}}, {1, {500, 400}}});
    EXPECT_FLOAT_EQ(target->getScale(), 1.8f);
    view()->touchesEnded({{0, {140, 400}}, {1, {500, 400}}});
    EXPECT_EQ(camera->getViewTouchMode(), kTouchModeAutoScale);
    // The delegate hears the scale the map is going to, 0.85 * 2 = 1.7, while the target still
    // stands at 1.8.
    EXPECT_FLOAT_EQ(gestures.endZoomScale, 1.7f);
    std::vector<float> scales{target->getScale()};
    for (int i = 0; i < 200 && camera->getViewTouchMode() == kTouchModeAutoScale; ++i) {
        step();
        scales.push_back(target->getScale());
    }
    EXPECT_EQ(camera->getViewTouchMode(), kTouchModeIdle);
    EXPECT_FLOAT_EQ(target->getScale(), 1.7f);
    ASSERT_GT(scales.size(), 4u);
    // The first step is 0.1 / 19 = 0.00526. Steps that shrink by 5 % from there add up to the full
    // 0.1 after about 59 frames, so the limit of 200 is not what ends the loop.
    EXPECT_NEAR(scales[0] - scales[1], 0.1f / 19, 1e-5);
    EXPECT_NEAR((scales[2] - scales[3]) / (scales[1] - scales[2]), 0.95f, 1e-3);
}

TEST_F(ViewportTest, TwoFingersOnOnePointDoNotBreakTheScale) {
    view()->touchesBegan({{0, {300, 400}}, {1, {300, 400}}});
    // The starting distance is 0, and a scale taken from 200 / 0 would be infinite and spoil the
    // position too. The scale has to stay as it was.
    view()->touchesMoved({{0, {200, 400}}, {1, {400, 400}}});
    EXPECT_FLOAT_EQ(target->getScale(), 1.0f);
    EXPECT_TRUE(std::isfinite(target->getPositionX()));
}

TEST_F(ViewportTest, TheGuideTracksOneFingerOnly) {
    HVRGuideController::getInstance()->setInNewGuide(true);
    // Both fingers come down in one event, so the limit must hold inside the handling of a single
    // event and not only between events.
    view()->touchesBegan({{0, {220, 400}}, {1, {420, 400}}});
    EXPECT_EQ(camera->getFingerMap().size(), 1u);
    EXPECT_EQ(camera->getViewTouchMode(), kTouchModeSingle);
}

TEST_F(ViewportTest, WithoutATargetNothingHappens) {
    HVRViewport* bare = HVRViewport::create();
    scene()->addChild(bare);
    EXPECT_FLOAT_EQ(bare->getMinZoom(), 1.0f);
    Vec2 p(5, 5);
    EXPECT_TRUE(bare->boundPos(p));
    EXPECT_EQ(p, Vec2(5, 5));
    bare->doAutoZoom(Vec2(100, 100));
    bare->changeSceneZoom();
    bare->scrollTo(Vec2(-10, -10), nullptr, true);
    bare->centOnPoint(Vec2(10, 10), true);
    bare->alignWithTargetCenter();
    // Most of what follows checks only that the calls return without a target to work on: a pinch,
    // then a drag that leaves the slop, then frames for the update.
    camera->removeFromParent();  // only the bare camera hears the touches
    view()->touchesBegan({{0, {220, 400}}, {1, {420, 400}}});
    view()->touchesMoved({{0, {120, 400}}, {1, {520, 400}}});
    view()->touchesEnded({{0, {120, 400}}, {1, {520, 400}}});
    view()->touchBegan(2, {100, 100});
    view()->touchMoved(2, {300, 100});
    view()->touchEnded(2, {300, 100});
    step(1.0f / 48, 3);
}

TEST_F(ViewportTest, MinZoomAndProgrammaticMoves) {
    // The larger of the two ratios counts, so that the map fills the window both ways: 852 / 1500
    // = 0.568 against 640 / 2000 = 0.32. With a bound 1000 wide, 640 / 1000 = 0.64 takes over.
    EXPECT_FLOAT_EQ(camera->getMinZoom(), 852.0f / 1500);
    camera->setWorldBound(Rect(0, 0, 1000, 1500));
    EXPECT_FLOAT_EQ(camera->getMinZoom(), 0.64f);

    // scrollTo keeps the scene's far side in the window and runs the callback after 0.4 s.
    int called = 0;
    // The limit comes from the scene size, 640 - 2000 = -1360. The world bound is only 1000 wide
    // at this point and would have given -360.
    camera->scrollTo(Vec2(-5000, 20), [&called] { ++called; }, true);
    step(0.1f, 5);
    EXPECT_EQ(target->getPosition(), Vec2(-1360, -300));  // a positive y keeps the current y
    EXPECT_EQ(called, 1);

    // A finger coming down stops a programmatic move.
    camera->scrollBy(Vec2(-500, 0), nullptr, 1.0f);
    step(0.1f);
    view()->touchBegan(0, {10, 10});
    // Taken after a tenth of the move and the touch. The frames that follow must not change it,
    // and the tagged action has to be gone, not just paused.
    const Vec2 stopped = target->getPosition();
    step(0.1f, 3);
    EXPECT_EQ(target->getPosition(), stopped);
    EXPECT_EQ(target->getActionByTag(HVRViewport::kAutoMoveActionTag), nullptr);
    view()->touchEnded(0, {10, 10});

    camera->setWorldBound(Rect(0, 0, 2000, 1500));
    camera->centOnPoint(Vec2(1000, 750), false);
    // The point is brought to the middle of the window, (320, 426), which puts the target at
    // (-680, -324).
    EXPECT_EQ(target->getPosition(), Vec2(320 - 1000, 426 - 750));
    EXPECT_EQ(camera->getCurrentCenterGridPoint(), Vec2(1000, 750));
    // The time follows from the distance: 1500 points take one second.
    EXPECT_FLOAT_EQ(camera->caculateTimeToPos(target->getPosition() + Vec2(1500, 0)), 1.0f);
}

TEST_F(ViewportTest, AutoZoomAndTheWorldZoomStep) {
    target->setScale(1.5f);
    camera->doAutoZoom(Vec2(320, 426));
    // Automatic zooming works frame by frame, so the scale is read once the camera is idle again.
    for (int i = 0; i < 300 && camera->getViewTouchMode() == kTouchModeAutoScale; ++i) step();
    EXPECT_EQ(camera->getViewTouchMode(), kTouchModeIdle);
    EXPECT_FLOAT_EQ(target->getScale(), 1.0f);

    target->setPosition(-600, -300);
    camera->changeSceneZoom();
    EXPECT_FLOAT_EQ(target->getScale(), 1.0f);  // the step is animated
    step(0.1f, 3);
    EXPECT_FLOAT_EQ(target->getScale(), 0.8f);
    Vec2 p = target->getPosition();
    camera->boundPos(p);
    // boundPos changes only positions outside the bound. A position that comes back unchanged
    // shows that the zoom step also moved the target to where the smaller map still covers the
    // window.
    EXPECT_EQ(p, target->getPosition());

    // No step below a scale of 0.2: the map never turns to nothing or upside down.
    target->setScale(0.2f);
    camera->changeSceneZoom();
    step(0.1f, 3);
    EXPECT_FLOAT_EQ(target->getScale(), 0.2f);
}
