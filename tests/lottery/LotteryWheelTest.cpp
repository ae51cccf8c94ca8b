/*
 * Tests the wheel without a server: drags go through the engine's dispatcher, results are posted
 * as notifications, and the wheel's own notices are recorded for checking. A flick starts an even
 * spin and asks for a draw; the posted code then picks the target cell, and the wheel eases
 * through whole turns until that cell rests at the front, at -90 degrees. Flick speed depends on
 * the fixture's nowMs, whereas the spin advances by steps of kFrameTime. A spin has to be finished
 * before the next flick, because a turning wheel takes no touch.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Ext/HVRNotificationCenter.h"
#include "lottery/WheelNotices.h"
#include "model/HVRClock.h"
#include "support/EngineTest.h"
#include "view/dialog/Lottery/LotteryActCell.h"
#include "view/dialog/Lottery/LotteryRotateView.h"

using namespace engine;

namespace {

constexpr float kPi = 3.14159265358979f;

// The wheel table as the lottery lays it out: chests at 2, 5 and 9.
const char* const kCodes[LotteryRotateView::kCells] = {"0", "1", "100", "2", "3", "100", "5", "12", "13", "100", "200200", "200380"};

float degreesOf(const LotteryActCell* cell) { return cell->getAngle() * 180 / kPi; }
// An angle folded into (-180, 180].
float folded(float degrees) {
    // fmod keeps the sign of its first argument, so both ends need folding: 1350 leaves 270 and
    // becomes -90, while -1170 leaves -90 and stays.
    float d = std::fmod(degrees, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

class LotteryWheelTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        HVRClock::setMonotonicSource([this] { return nowMs; });
        notices = new WheelNotices();
        wheel = LotteryRotateView::create();
        LotteryRotateView::RewardMap map;
        for (int i = 0; i < LotteryRotateView::kCells; ++i) map[i] = {kCodes[i], "1"};
        wheel->setRotateData(map, false);
        wheel->setPosition(Vec2(265, 400));
        scene()->addChild(wheel);
        step();
    }
    void TearDown() override {
        notices->release();
        // The clock source captures this fixture, so it must be taken out before the fixture is
        // destroyed.
        HVRClock::setMonotonicSource(nullptr);
        EngineTest::TearDown();
    }

    Vec2 world(const Vec2& panelPoint) const { return wheel->getPanelChild()->convertToWorldSpace(panelPoint); }
    // A point of the panel at the angle (degrees) and 200 points from its origin.
    static Vec2 onCircle(float degrees) {
        const float a = degrees * kPi / 180;
        return Vec2(200 * std::cos(a), 200 * std::sin(a));
    }
    // A drag through the engine's dispatcher: down at the first point at 0 ms, one move to each
    // next point at its time, up at the last point at `upMs`.
    struct Move {
        Vec2 point;
        // Counted from the start of the touch, not from the previous move.
        int64_t ms;
    };
    void drag(const Vec2& from, const std::vector<Move>& moves, const Vec2& to, int64_t upMs) {
        const int64_t start = nowMs;
        view()->touchBegan(1, world(from));
        for (const Move& move : moves) {
            nowMs = start + move.ms;
            view()->touchMoved(1, world(move.point));
        }
        nowMs = start + upMs;
        view()->touchEnded(1, world(to));
    }
    // A flick of 90 degrees anticlockwise from the ring's front to its right over `ms`
    // milliseconds, in three even parts.
    void flick(int64_t ms) {
        // The finger reaches the right side after two thirds of the time and lifts there, but the
        // speed is taken over the whole time: 225 ms gives moves at 75 and 150 and 400 degrees a
        // second.
        drag(kFront, {{onCircle(-45), ms / 3}, {kRight, ms * 2 / 3}}, kRight, ms);
    }
    static inline const Vec2 kFront{0, -200};
    static inline const Vec2 kRight{200, 0};
    void answer(const std::string& code) {
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kLotteryActViewGet, String::create(code));
    }
    // Spin steps until the wheel stands; how many it took.
    int spinToRest() {
        int frames = 0;
        while (wheel->isRotating() && frames < 2000) {
            step(LotteryRotateView::kFrameTime);
            ++frames;
        }
        return frames;
    }

    int64_t nowMs = 1000000;
    WheelNotices* notices = nullptr;
    LotteryRotateView* wheel = nullptr;
};

TEST_F(LotteryWheelTest, CellsScaleAndShowTheirBaseByTheirPlaceOnTheRing) {
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    for (const char* name : {"LuckDraw_1.png", "LuckDraw_22.png", "LuckDraw_5.png", "LuckDraw_45.png"})
        frames->addSpriteFrame(SpriteFrame::create("luck.png", Rect(0, 0, 10, 10)), name);
    // The scales fit 0.6 - 0.1 * sin((angle + 90) / 2): -90 gives sin 0 and 0.6, 45 gives sin 67.5
    // and about 0.508, 90 gives sin 90 and 0.5. The base follows the angle as set, not just the
    // place: -90 and 270 are one point on the ring but show bases 1 and 45.
    struct Place {
        float degrees;
        float scale;
        int base;
    } places[] = {{-90, 0.6f, 1}, {90, 0.5f, 45}, {45, 0.6f - 0.1f * std::sin(67.5f * kPi / 180), 22}, {100, 0.5f, 5},
                  {-450, 0.6f, 1}, {270, 0.6f, 45}};
    LotteryActCell* cell = LotteryActCell::create("13");
    for (const Place& place : places) {
        SCOPED_TRACE(place.degrees);
        cell->setAngle(place.degrees * kPi / 180);
        EXPECT_NEAR(cell->getScale(), place.scale, 0.002f);
        EXPECT_EQ(cell->getBottomFrameNumber(), place.base);
        EXPECT_EQ(cell->getBottomBg()->getSpriteFrame()->getName(), "LuckDraw_" + std::to_string(place.base) + ".png");
        EXPECT_NEAR(cell->getPositionX(), 240 * std::cos(place.degrees * kPi / 180), 0.01f);
        EXPECT_NEAR(cell->getPositionY(), 90 * std::sin(place.degrees * kPi / 180), 0.01f);
    }
    EXPECT_EQ(LotteryActCell::pictureOfCode("12"), "Lottery_bargaining-chip1.png");
    EXPECT_EQ(LotteryActCell::pictureOfCode("200380"), "Lottery_energy.png");
    EXPECT_EQ(LotteryActCell::pictureOfCode("100"), "Lottery_baoxiang.png");
    EXPECT_EQ(LotteryActCell::pictureOfCode("200001"), "Lottery_baoxiang.png");
}

TEST_F(LotteryWheelTest, TheTableBuildsTwelveCellsDrawnFrontOverBack) {
    ASSERT_EQ(wheel->getCellCount(), 12u);
    for (int i = 0; i < LotteryRotateView::kCells; ++i) {
        EXPECT_EQ(wheel->getCell(i)->getItemId(), kCodes[i]);
        EXPECT_NEAR(degreesOf(wheel->getCell(i)), LotteryRotateView::baseAngle(i), 1e-4);
    }
    for (float turn : {0.0f, 17.0f, 43.0f}) {
        wheel->rotateBy(turn);
        for (int a = 0; a < LotteryRotateView::kCells; ++a)
            for (int b = 0; b < LotteryRotateView::kCells; ++b) {
                const LotteryActCell* upper = wheel->getCell(a);
                const LotteryActCell* lower = wheel->getCell(b);
                // A higher cell is further back and must be drawn first. Pairs at equal height may
                // have any order.
                if (upper->getPositionY() > lower->getPositionY()) {
                    EXPECT_LT(upper->getLocalZOrder(), lower->getLocalZOrder()) << turn << ": " << a << " over " << b;
                }
            }
    }
}

TEST_F(LotteryWheelTest, AFlickSpinsUntilTheResultThenEasesTheRewardedCellToTheFront) {
    flick(225);  // 90 degrees in 0.225 s: 400 degrees a second
    EXPECT_NEAR(wheel->getFlingSpeed(), 400, 0.01);
    EXPECT_GT(wheel->getLastDelta(), 0);
    ASSERT_TRUE(wheel->isRotating());
    EXPECT_EQ(notices->seen, (std::vector<std::string>{"HIDEGUIDENODE", "LOTTERYACTVIEW_SEND=0,1"}));
    EXPECT_TRUE(UserDefault::getInstance()->getBoolForKey("LOTTERYGUIDE"));

    // The result is late: 10 degrees a frame meanwhile, and no touch is taken.
    const float before = degreesOf(wheel->getCell(0));
    // No answer has been posted yet, so these frames show the even spin: 6 frames of 10 degrees
    // make 60.
    for (int frame = 0; frame < 6; ++frame) step(LotteryRotateView::kFrameTime);
    EXPECT_NEAR(degreesOf(wheel->getCell(0)) - before, 60, 1e-3);
    flick(225);
    EXPECT_EQ(notices->count("LOTTERYACTVIEW_SEND=0,1"), 1) << "a spinning wheel takes no flick";

    answer("0");
    EXPECT_EQ(wheel->getTargetCell(), wheel->getCell(0));
    EXPECT_NEAR(degreesOf(wheel->getCell(0)), 0, 1e-4) << "the stop starts from the base angles";
    // 400 degrees a second is more than one turn, so it is rounded up to two: 630 - 30 * 0 + 2 *
    // 360 = 1350. At the flick's speed that takes 1350 / 400 = 3.375 s. The eased stop is longer,
    // 105 frames of 1/24 s or 4.375 s, so the duration and the frame count must not be exchanged.
    EXPECT_FLOAT_EQ(wheel->getTargetAngle(), 1350);  // 630 + 2 whole turns
    EXPECT_NEAR(wheel->getDuration(), 3.375, 1e-4);
    EXPECT_EQ(wheel->getFrameCount(), 105);
    EXPECT_EQ(spinToRest(), 105);
    EXPECT_NEAR(folded(degreesOf(wheel->getCell(0))), -90, 0.05) << "the rewarded cell rests at the front";
    EXPECT_NEAR(wheel->getAngle(), 270, 1e-3);
    EXPECT_EQ(notices->count("REMOVEPARTICLE=1"), 1);
    EXPECT_EQ(notices->count("REMOVEPARTICLE=0"), 1);
    EXPECT_EQ(notices->seen.back(), "LOTTERYACTVIEW_COM");
    EXPECT_EQ(notices->count("HIDEGUIDENODE"), 1);
}

TEST_F(LotteryWheelTest, WholeTurnsGrowWithTheFlicksSpeedAndShortFlicksStayFinite) {
    struct Case {
        int64_t ms;
        float speed;
        int turns;
    } cases[] = {
        {251, 90 / 0.251f, 1},  // just below 360 degrees a second: one whole turn
        {249, 90 / 0.249f, 2},  // just above: two
        {200, 450, 2},            // under a second, timed in floating seconds
        {30, 3000, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ms);
        flick(c.ms);
        ASSERT_TRUE(wheel->isRotating());
        EXPECT_NEAR(wheel->getFlingSpeed(), c.speed, 0.05f);
        answer("5");  // tag 6
        // Cell 6 starts at 30 * 6 = 180 degrees. With one turn the target is 630 - 180 + 360 =
        // 810, and 180 + 810 = 990 leaves 270, which is the front. Subtracting 30 for each tag
        // cancels the cell's own base angle.
        EXPECT_FLOAT_EQ(wheel->getTargetAngle(), static_cast<float>(630 - 30 * 6 + 360 * c.turns));
        EXPECT_TRUE(std::isfinite(wheel->getDuration()));
        spinToRest();
        EXPECT_NEAR(folded(degreesOf(wheel->getCell(6))), -90, 0.05);
    }
    // A flick inside one millisecond is timed over a frame of 1/60 s.
    drag(kFront, {{kRight, 0}}, kRight, 0);
    // Down, move and up share one time here, so a plain division would be by zero; with 1/60 s the
    // 90 degrees count as 5400 a second.
    ASSERT_TRUE(wheel->isRotating());
    EXPECT_NEAR(wheel->getFlingSpeed(), 90 * 60, 0.5f);
}

TEST_F(LotteryWheelTest, AClockwiseFlickStopsTheCellAtTheFrontTurningBack) {
    drag(onCircle(90), {{onCircle(45), 100}, {onCircle(0), 200}}, onCircle(0), 225);
    ASSERT_TRUE(wheel->isRotating());
    EXPECT_LT(wheel->getLastDelta(), 0);
    EXPECT_EQ(notices->seen.back(), "LOTTERYACTVIEW_SEND=0,0");
    answer("13");  // tag 8
    // This gives -330 - 360 - 720 = -1410, the last term being the two turns for 400 degrees a
    // second. Cell 8 starts at 240, and 240 - 1410 = -1170 folds to -90.
    EXPECT_FLOAT_EQ(wheel->getTargetAngle(), -30 * (8 + 3) - 360 - 720);
    spinToRest();
    EXPECT_NEAR(folded(degreesOf(wheel->getCell(8))), -90, 0.05);
}

TEST_F(LotteryWheelTest, DragsThatAreNoFlickLeaveTheWheelWhereTheFingerPutIt) {
    // Each case breaks one rule and keeps clear of the others. The upward drag sweeps about 71
    // degrees in 40 ms but goes mostly up. The short one turns about 4 degrees in 60 ms, still
    // some 66 degrees a second. The slow one makes 90 degrees at 45 a second. The rested one
    // averages 90 a second, but the finger has not moved for 900 ms when it lifts.
    struct Case {
        const char* name;
        Vec2 from;
        std::vector<Move> moves;
        Vec2 to;
        int64_t upMs;
    } cases[] = {
        {"upwards, however fast", onCircle(-20), {{Vec2(170, 60), 20}}, Vec2(160, 200), 40},
        {"a sweep below 15 degrees", Vec2(200, -100), {{Vec2(220, -100), 50}}, Vec2(240, -100), 60},
        {"slower than 60 degrees a second", kFront, {{onCircle(-45), 1000}, {kRight, 1990}}, kRight, 2000},
        {"the finger rested before lifting", kFront, {{onCircle(-45), 50}, {kRight, 100}}, kRight, 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        drag(c.from, c.moves, c.to, c.upMs);
        EXPECT_FALSE(wheel->isRotating());
        EXPECT_EQ(notices->count("LOTTERYACTVIEW_SEND=0,1") + notices->count("LOTTERYACTVIEW_SEND=0,0"), 0);
    }
    EXPECT_FALSE(UserDefault::getInstance()->getBoolForKey("LOTTERYGUIDE"));
}

// An unknown code is handled like an error: no target cell, no easing, and the closing notice
// carries "error". The second pass of the loop also shows that the wheel can be flicked again
// after such an end.
TEST_F(LotteryWheelTest, AResultOnNoCellOrAnErrorEndsTheSpinAtOnce) {
    for (const char* result : {"777777", "error"}) {
        SCOPED_TRACE(result);
        flick(225);
        ASSERT_TRUE(wheel->isRotating());
        answer(result);
        EXPECT_FALSE(wheel->isRotating());
        EXPECT_EQ(wheel->getTargetCell(), nullptr);
        EXPECT_EQ(notices->seen.back(), "LOTTERYACTVIEW_COM=error");
        step(LotteryRotateView::kFrameTime);
    }
    wheel->setEnabled(false);
    flick(225);
    EXPECT_FALSE(wheel->isRotating()) << "a wheel switched off takes no flick";
}

}  // namespace
