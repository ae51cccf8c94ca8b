/*
 * Drives the countdown banner and the scrolling text inside it on a clock the tests control. The
 * fixture sets the device time and the world time to the same second, then tick() moves the device
 * clock and the director together, so a countdown and its animation see the same passing time.
 * Checks read the banner's own counters, and take the visible text from the first child of its
 * container. Objects expected to leave the scene are retained first, so that their parent can
 * still be asked for afterwards.
 */
#include <gtest/gtest.h>

#include "Ext/GUI/HVRLabelTTF.h"
#include "controller/HVRLocalController.h"
#include "model/HVRClock.h"
#include "model/HVRGlobalData.h"
#include "support/DialogFixture.h"
#include "view/guiExt/FlyRollingText.h"
#include "view/guiExt/FlySystemUpdateHint.h"

using namespace engine;

namespace {

constexpr int64_t kBannerNow = 1700000000;

class NoticeBannerTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        UserDefault::getInstance()->setStringForKey("preferred-language", "en");
        HVRLocalController::purge();
        HVRClock::setDeviceTime(kBannerNow);
        HVRGlobalData::shared()->setWorldTime(kBannerNow, 0);
    }
    // The device clock is static state, so it goes back to the system's here; otherwise the fixed
    // time would reach tests that run later.
    void TearDown() override {
        DialogTest::TearDown();
        HVRClock::useSystemClock();
    }
    // Moves the clock and the director on by `seconds` in one frame (a late tick when above 1).
    void tick(int seconds) {
        HVRClock::advanceDeviceTime(seconds);
        step(static_cast<float>(seconds));
    }
    static std::string marqueeText(FlySystemUpdateHint* banner) {
        // A missing container, an empty one or a first child of another class all give "", so a
        // failing check shows a text mismatch instead of a crash.
        if (!banner->getContainer() || banner->getContainer()->getChildren().empty()) return "";
        auto* marquee = dynamic_cast<FlyRollingText*>(banner->getContainer()->getChildren().front());
        return marquee ? marquee->getText() : "";
    }
};

TEST_F(NoticeBannerTest, ACountdownShowsNowAndAtTheMarksThenLeavesAtTheEnd) {
    // Ten minutes and thirty seconds before the end, shown at once.
    FlySystemUpdateHint* banner =
        FlySystemUpdateHint::create(static_cast<double>(kBannerNow + 630) * 1000, true, "", 0, "");
    ASSERT_NE(banner, nullptr);
    banner->retain();
    scene()->addChild(banner);
    tick(1);
    EXPECT_EQ(banner->getShowCount(), 1);
    EXPECT_EQ(banner->getFlashCount(), 1);
    step(0.25f);
    EXPECT_EQ(marqueeText(banner), "Server maintenance in 10 minutes.");
    // Late ticks of two seconds jump over 600 and 300 exactly; the crossing still shows.
    while (banner->getSecondsLeft() > 590) tick(2);
    EXPECT_EQ(banner->getShowCount(), 2);
    while (banner->getSecondsLeft() > 290) tick(3);
    EXPECT_EQ(banner->getShowCount(), 3);
    while (banner->getSecondsLeft() > 59) tick(1);
    EXPECT_EQ(banner->getShowCount(), 4);
    step(0.25f);
    EXPECT_EQ(marqueeText(banner), "Server maintenance in 1 minutes.");
    while (banner->getSecondsLeft() > 40) tick(1);
    // The loop above ends once 40 seconds or fewer are left, yet the text expected is 41: the
    // wording runs one second ahead of getSecondsLeft().
    banner->rollText();
    EXPECT_EQ(marqueeText(banner), "Server maintenance in 41 seconds.");
    EXPECT_EQ(banner->getFlashCount(), 1) << "only the first showing flashes";
    // The limit of 60 ticks outlasts the 40 seconds left and makes a banner that stays fail the
    // next check instead of hanging the test.
    for (int i = 0; i < 60 && banner->getParent(); ++i) tick(1);
    EXPECT_EQ(banner->getParent(), nullptr);
    banner->release();
}

TEST_F(NoticeBannerTest, AnEndedCountdownLeavesOnItsFirstSecondAndANewerBannerReplacesAnOlder) {
    FlySystemUpdateHint* ended = FlySystemUpdateHint::create(static_cast<double>(kBannerNow - 5) * 1000, true, "", 0, "");
    ASSERT_NE(ended, nullptr);
    ended->retain();
    scene()->addChild(ended);
    tick(1);
    EXPECT_EQ(ended->getParent(), nullptr);
    ended->release();

    FlySystemUpdateHint* older = FlySystemUpdateHint::create(static_cast<double>(kBannerNow + 600) * 1000, true, "A", 2, "");
    older->retain();
    scene()->addChild(older);
    FlySystemUpdateHint* newer = FlySystemUpdateHint::create(static_cast<double>(kBannerNow + 600) * 1000, true, "B", 1, "");
    scene()->addChild(newer);
    // No tick lies between adding the newer banner and this check, so the replacement has to
    // happen while it is being added.
    EXPECT_EQ(older->getParent(), nullptr);
    older->release();
    EXPECT_EQ(newer->getParent(), scene());
    EXPECT_EQ(newer->getText(), "B          B") << "type 1 shows its text twice in one pass";
    // one pass: (320 + text width) / 60 s, plus 0.6 s
    EXPECT_GT(newer->getRollTime(), 320.0f / 60 + 0.6f);
}

TEST_F(NoticeBannerTest, TheMarqueeScrollsItsPassesThenLeaves) {
    const struct {
        int repeat;
        const char* language;
        float enterX;  ///< where a pass starts
    } cases[] = {{2, "en", 320}, {0, "en", 320}, {1, "th", 320}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.repeat) + " " + c.language);
        UserDefault::getInstance()->setStringForKey("preferred-language", c.language);
        HVRLocalController::purge();
        FlyRollingText* marquee = FlyRollingText::create("two\nlines", 320, 24, Color3B(245, 233, 215), 60, c.repeat, "");
        ASSERT_NE(marquee, nullptr);
        marquee->retain();
        EXPECT_EQ(marquee->getText(), "twolines");
        const float width = marquee->getTextSize().width;
        const float enter = c.enterX;
        scene()->addChild(marquee);
        // At 60 points a second this step moves the text 0.06 points, well inside the tolerance of
        // 1, so the position read is still the starting one.
        step(0.001f);
        EXPECT_NEAR(marquee->getInnerNode()->getPositionX(), enter, 1.0f);
        const float pass = (320 + width) / 60;
        // With a repeat of 0 the product is 0, so an endless marquee reports no rolling time.
        EXPECT_FLOAT_EQ(marquee->getRollingTime(), c.repeat * pass);
        // Runs for up to three passes in frames of 1/60 s: enough for the two-pass case to finish
        // and for the endless one to complete at least two.
        for (int i = 0; i < 3 * 60 * pass && marquee->getParent(); ++i) step(1.0f / 60);
        if (c.repeat == 0) {
            EXPECT_EQ(marquee->getParent(), scene()) << "forever";
            EXPECT_GE(marquee->getPasses(), 2);
            // The endless marquee has to be taken out by hand, or it would stay in the scene
            // during the next case.
            marquee->removeFromParent();
        } else {
            EXPECT_EQ(marquee->getParent(), nullptr);
            EXPECT_EQ(marquee->getPasses(), c.repeat);
        }
        marquee->release();
    }
}

}  // namespace
