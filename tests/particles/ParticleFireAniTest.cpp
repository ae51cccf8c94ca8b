/*
 * Taps a fire widget through the view's touch input, under a clock that the test moves by hand,
 * and reads the outcome from the particle effects it adds or removes. The fixture replaces the
 * widget's effect files with small definitions of distinct particle counts, and these must exist
 * before the widget is created. No engine step runs between taps, so effects pile up in the effect
 * node instead of finishing, and the counts below are totals over all taps so far.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine.h"
#include "controller/HVRParticleController.h"
#include "model/HVRClock.h"
#include "model/HVRGlobalData.h"
#include "support/EngineTest.h"
#include "support/ParticleFiles.h"
#include "view/guiExt/HVRParticleFireAni.h"

using namespace engine;
namespace pf = particlefiles;

namespace {

// The fire's effects as small definitions told apart by their particle counts.
constexpr int kFire = 11;
// The three counts must stay different, because countOf knows an effect only by its total.
constexpr int kGrow = 12;
constexpr int kFlicker = 13;

class ParticleFireAniTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        const std::string res = writableDir + "res/";
        FileUtils::getInstance()->setSearchPaths({res, HVR_RESOURCES_DIR});
        for (int i = 1; i <= 4; ++i) {
            const std::string n = std::to_string(i);
            pf::writeFile(res + "particle/UiFire_" + n + ".plist", pf::plist(pf::gravityKeys(kFire)));
            pf::writeFile(res + "particle/FireGrow_" + n + ".plist", pf::plist(pf::gravityKeys(kGrow)));
            pf::writeFile(res + "particle/FireFlicker_" + n + ".plist", pf::plist(pf::gravityKeys(kFlicker)));
        }
        // Time stands still except when tap adds to now.
        HVRClock::setMonotonicSource([this] { return now; });
        HVRParticleController::initParticle();
        fire = HVRParticleFireAni::create();
        fire->setPosition(Vec2(320, 400));
        scene()->addChild(fire);
    }
    void TearDown() override {
        // The clock source captures this fixture, so it must be dropped before the fixture goes.
        HVRClock::setMonotonicSource(nullptr);
        EngineTest::TearDown();
    }
    // A tap at the point `after` milliseconds after the last one; whether the fire took it.
    bool tap(int64_t after, const Vec2& at = Vec2(320, 400)) {
        now += after;
        // A touch counts as taken when it adds effects, so one that lands but has no effect also
        // answers false.
        const size_t before = fire->getEffectNode()->getChildrenCount();
        view()->touchBegan(0, at);
        view()->touchEnded(0, at);
        return fire->getEffectNode()->getChildrenCount() != before;
    }
    // The cast is unchecked: only nodes whose children are all particle systems may be passed.
    static int countOf(Node* node, int total) {
        int n = 0;
        for (Node* child : node->getChildren())
            n += static_cast<ParticleSystem*>(child)->getTotalParticles() == total;
        return n;
    }

    int64_t now = 1000000;
    HVRParticleFireAni* fire = nullptr;
};

TEST_F(ParticleFireAniTest, TheFireBurnsBehindAnAlmostInvisibleTouchArea) {
    EXPECT_EQ(countOf(fire->getFireNode(), kFire), 4);
    EXPECT_EQ(fire->getEffectNode()->getChildrenCount(), 0u);
    EXPECT_TRUE(fire->getIsFresh());
    Scale9Sprite* area = fire->getTouchArea();
    EXPECT_EQ(area->getContentSize(), Size(120, 120));
    EXPECT_EQ(area->getOpacity(), 2);
    EXPECT_EQ(area->getLocalZOrder(), -100);
    EXPECT_EQ(area->getParent(), fire);
}

TEST_F(ParticleFireAniTest, TouchesCloserThan201MillisecondsAreIgnored) {
    struct Case {
        // Added to the clock before the tap, so refused taps add up without restarting the wait:
        // 150 and then 50 make 200, still refused, and 1 more makes 201, taken.
        int64_t after;
        bool taken;
    };
    // Measured from the last taken touch.
    const Case cases[] = {{0, true}, {150, false}, {50, false}, {1, true}, {200, false}, {1, true}, {250, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.after);
        EXPECT_EQ(tap(c.after), c.taken);
    }
    // A touch outside the area is taken but does nothing.
    EXPECT_FALSE(tap(1000, Vec2(500, 700)));
}

TEST_F(ParticleFireAniTest, TapsGrowTheFireOrPutItOutAndLightItAgain) {
    EXPECT_TRUE(tap(1000));
    // The fresh fire only grows.
    EXPECT_EQ(countOf(fire->getEffectNode(), kGrow), 4);
    EXPECT_FALSE(fire->getIsFresh());
    EXPECT_EQ(countOf(fire->getFireNode(), kFire), 4);
    // Sooner or later an even draw puts it out with a flicker.
    int taps = 0;
    // The draw is random, so the number of taps varies; the limit of 100 keeps the loop finite if
    // the fire never goes out.
    while (fire->getFireNode()->getChildrenCount() > 0 && taps < 100) {
        ASSERT_TRUE(tap(1000));
        ++taps;
    }
    ASSERT_EQ(fire->getFireNode()->getChildrenCount(), 0u);
    EXPECT_EQ(countOf(fire->getEffectNode(), kFlicker), 4);
    // The next tap lights it again, whatever the draw.
    ASSERT_TRUE(tap(1000));
    EXPECT_EQ(countOf(fire->getFireNode(), kFire), 4);
    // Four from the first tap and four from this one. Draws that did not put the fire out may have
    // added more, hence no exact number.
    EXPECT_GE(countOf(fire->getEffectNode(), kGrow), 8);
}

TEST_F(ParticleFireAniTest, TouchIsOnOnlyWhileOnStage) {
    EXPECT_TRUE(fire->isTouchEnabled());
    // Removal drops the parent's reference, so the test holds its own to ask the fire afterwards.
    fire->retain();
    fire->removeFromParent();
    EXPECT_FALSE(fire->isTouchEnabled());
    fire->release();
}

}  // namespace
