/*
 * Tests the snowball page against the scripted server: its countdown and multiplier texts, the
 * balls' flight paths, the state of its buttons, and the throw, buy and refresh requests. A test
 * first fills the shared ChristmasActController through hold, then opens the page on the running
 * scene and calls its click handlers or timer directly. Replies are scripted before the tap that
 * needs them, and frames are pumped so that the answers and the animation can run. The page is
 * kept in the fixture, which removes it and lifts the scripted errors at the end, even when an
 * assertion has cut the test short.
 */
#include <cmath>
#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRLabelBMFont.h"
#include "Ext/HVREventNotifications.h"
#include "events/EventsFixture.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/Christmas/HVRSnowBallActDlg.h"

using namespace engine;
using json = nlohmann::json;

namespace {

// The page's own texts are added to those shared by the event tests. 103005 supplies the "d" in
// "1d 01:01:01", and 107054 turns 1500 into "1,500 exp".
const std::string kSnowBallTexts = std::string(kEventTexts) +
                           "101301=Left\n"
                           "101329=x{0}\n"
                           "102197=Too little\n"
                           "103005=d\n"
                           "107054={0} exp\n";

class SnowBallPageTest : public EventsFixture {
protected:
    SnowBallPageTest() : EventsFixture(kSnowBallTexts.c_str()) {}
    void SetUp() override {
        EventsFixture::SetUp();
        // Enough for either throw at the costs set in hold, 100 gold or 200 of the resource. The
        // cost test lowers both to just under the price.
        data()->playerInfo.gold = 1000;
        data()->resources.wood = 500;
    }
    void TearDown() override {
        server.useScriptedError("snowball.throw", false);
        server.useScriptedError("snowball.buy", false);
        // The page is a plain child of the scene and not a dialog, so it has to be taken off by
        // hand. It is null here if the test already removed it or did not get to open one.
        if (m_page) m_page->removeFromParent();
        m_page = nullptr;
        closeNotices();
        pumpFrames(2);
        EventsFixture::TearDown();
    }
    static ChristmasActController* christmas() { return ChristmasActController::getInstance(); }
    // The snowball data: throws of the day, level, a refresh an hour ahead, a volley of three.
    static void hold(int maxThrows, int used, int level, int free = 0) {
        // Writes every value the page is tested on, so nothing carries over between cases. Call it
        // before open, as the page builds its first state from these values.
        ChristmasActController* c = christmas();
        c->maxThrowCount = maxThrows;
        c->todayThrowCount = used;
        c->curLevel = level;
        c->free = free;
        c->goldThrowMultiply = 3;
        c->goldCostThrow = 100;
        c->goldCostRecover = 50;
        c->resourceType = 0;
        c->resourceNum = 200;
        c->expArr = {1500, 0, 0, 0, 0};
        // The time is in milliseconds: 3600 * 1000 is one hour ahead, which the timer shows as
        // "01:00:00".
        c->snowRefreshTime = HVRWorldController::getInstance()->getTime() + 3600 * 1000.0;
    }
    HVRSnowBallActDlg* open() {
        // create may give null; open then returns null too, and the tests stop at their own check.
        m_page = HVRSnowBallActDlg::create();
        if (m_page) Director::getInstance()->getRunningScene()->addChild(m_page.get());
        pumpFrames(1);
        return m_page.get();
    }
    // The throw's reply keeping the level; the animation then runs its game seconds out.
    void throwAndPlay(bool gold, int level) {
        server.setReply("snowball.throw", {{"snowBall", {{"todayThrowCount", "1"}, {"curLevel", std::to_string(level)}}}});
        // Counted before the tap: the server may have the throw before the count is read.
        const size_t before = framesOf("snowball.throw").size();
        if (gold) m_page->onGoldThrowClick();
        else m_page->onResThrowClick();
        ASSERT_TRUE(waitFor("snowball.throw", before + 1));
        // The number of frames is limited and the result is not checked here, so a caller has to
        // test isBusy itself to know that the animation ended.
        pumpUntil([this] { return !m_page->isBusy(); }, 400);
    }
    HVRSafeObject<HVRSnowBallActDlg> m_page;
};

TEST_F(SnowBallPageTest, CountdownTextsAndMultipliers) {
    // 90061 seconds are 86400 + 3600 + 60 + 1, hence "1d 01:01:01". The day part is left out below
    // one full day, and a negative time reads as zero.
    const std::pair<int, std::string> times[] = {
        {90061, "1d 01:01:01"}, {0, "00:00:00"}, {3599, "00:59:59"}, {86400, "1d 00:00:00"}, {-5, "00:00:00"}};
    for (const auto& [seconds, shown] : times) EXPECT_EQ(HVRSnowBallActDlg::getTimeStr(seconds), shown) << seconds;
    // Levels 0 and 6 lie outside the range and level 1 multiplies by nothing, so all three give an
    // empty text.
    const std::pair<int, std::string> multipliers[] = {{0, ""}, {1, ""}, {2, "X2"}, {3, "X3"}, {4, "X5"}, {5, "X10"}, {6, ""}};
    for (const auto& [level, shown] : multipliers) EXPECT_EQ(HVRSnowBallActDlg::multiplierText(level), shown) << level;
}

// The starting points are picked for the path's arithmetic: a division by zero, a negative root
// and a target on the axis must fall back to a straight line, while an ordinary layout keeps its
// curve.
TEST_F(SnowBallPageTest, FlightPathsAreFiniteAndEndOnTheTarget) {
    struct Case {
        const char* name;
        Vec2 from, to;
        bool straight;
    };
    const Case cases[] = {
        {"x0 = 250 divides by zero", {250, 200}, {470, 360}, true},
        {"a negative root", {10, 200}, {470, 360}, true},
        {"a target at y 0", {120, 200}, {470, 0}, true},
        {"a curved layout", {400, 100}, {300, 500}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Vec2> path = HVRSnowBallActDlg::flightPath(c.from, c.to);
        ASSERT_EQ(path.size(), 20u);
        for (const Vec2& point : path) EXPECT_TRUE(std::isfinite(point.x) && std::isfinite(point.y));
        EXPECT_EQ(path.back(), c.to);
        const Vec2 half(c.from.x + (c.to.x - c.from.x) / 2, c.from.y + (c.to.y - c.from.y) / 2);
        // The tenth of twenty points is half way along an even straight path: from (250, 200) to
        // (470, 360) that is (360, 280). A curved path misses this midpoint by more than the
        // tolerance.
        EXPECT_EQ(path[9].distance(half) < 0.01f, c.straight);
    }
}

TEST_F(SnowBallPageTest, ButtonsFollowTheThrowsLeftAndTheLevel) {
    struct Case {
        const char* name;
        int maxThrows, used, level, free;
        bool throws, buy;
        const char* countdown;  ///< null: an hour's countdown
    };
    // Throwing needs a throw left, and buying needs that as well as a level below 5. At level 5
    // the countdown shows zero although the refresh time is an hour ahead.
    const Case cases[] = {
        {"throws left", 5, 2, 2, 0, true, true, nullptr},
        {"all throws used", 5, 5, 2, 0, false, false, nullptr},
        {"all used at level 5", 5, 5, 5, 0, false, false, "00:00:00"},
        {"top level", 5, 1, 5, 0, true, false, "00:00:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hold(c.maxThrows, c.used, c.level, c.free);
        HVRSnowBallActDlg* page = open();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->getResThrowBtn()->isEnabled(), c.throws);
        EXPECT_EQ(page->getGoldThrowBtn()->isEnabled(), c.throws);
        EXPECT_EQ(page->getBuyBtn()->isEnabled(), c.buy);
        EXPECT_EQ(page->getLeftThrowCountLabel()->getString(),
                  "Left " + std::to_string(c.maxThrows - c.used) + "/" + std::to_string(c.maxThrows));
        EXPECT_EQ(page->getExpLabel()->getString(), "1,500 exp");
        page->onTimer(1);
        EXPECT_EQ(page->getLeftTimeLabel()->getString(), c.countdown ? c.countdown : "01:00:00");
        // Balls fill up from the first node to the current level: at level 2 nodes 1 and 2 hold
        // something and 3 to 5 are empty.
        for (int level = 1; level <= 5; ++level)
            EXPECT_EQ(page->getBallNode(level)->getChildren().empty(), level > c.level) << level;
        m_page->removeFromParent();
        m_page = nullptr;
    }
}

TEST_F(SnowBallPageTest, CostsAreCheckedBeforeAnythingIsSent) {
    hold(5, 0, 2);
    HVRSnowBallActDlg* page = open();
    ASSERT_NE(page, nullptr);
    // One below the price of 200, and changed after the page was opened, so the check has to read
    // the stock at the moment of the tap. The gold below is likewise one short of 100.
    data()->resources.wood = 199;
    page->onResThrowClick();
    EXPECT_EQ(shownHintText(), "Too little");
    data()->playerInfo.gold = 99;
    page->onGoldThrowClick();
    pumpFrames(2);
    EXPECT_NE(dynamic_cast<HVRYesNoDlg*>(HVRDialogController::getInstance()->getCurrentDialog()), nullptr)
        << "the not-enough-gold notice";
    EXPECT_FALSE(page->isBusy());
    EXPECT_FALSE(page->hasSpinners());
    // Lets anything still under way arrive first; otherwise an empty list could just mean that it
    // was read too early.
    settleReplies();
    EXPECT_TRUE(framesOf("snowball.throw").empty());
}

TEST_F(SnowBallPageTest, AVolleyFliesEveryBallAndShowsTheLevelsMultiplier) {
    struct Case {
        int level;
        bool gold;
        int flights;
        std::vector<bool> texts;
        std::string multiplier;
    };
    // A gold throw sends off goldThrowMultiply balls, 3 here, and fills all three reward texts. A
    // resource throw sends one and uses the middle text alone.
    const Case cases[] = {
        {4, true, 3, {true, true, true}, "X5"},
        {5, true, 3, {true, true, true}, "X10"},
        {1, false, 1, {false, true, false}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        hold(10, 0, c.level);
        HVRSnowBallActDlg* page = open();
        ASSERT_NE(page, nullptr);
        throwAndPlay(c.gold, c.level);
        EXPECT_FALSE(page->isBusy());
        EXPECT_FALSE(page->hasSpinners());
        EXPECT_EQ(page->getFlightCount(), c.flights);
        EXPECT_EQ(page->getLastPath().size(), 20u);
        for (int index = 1; index <= 3; ++index)
            EXPECT_EQ(page->getRewardText(index)->getString() == "EXP:1,500", c.texts[index - 1]) << index;
        Node* reward = page->getRewardNode();
        // At level 1 the multiplier is empty, and then no label is added at all, not even a blank
        // one.
        if (c.multiplier.empty()) {
            EXPECT_TRUE(reward->getChildren().empty());
        } else {
            ASSERT_EQ(reward->getChildrenCount(), 1u);
            auto* label = dynamic_cast<HVRLabelBMFont*>(reward->getChildren().front());
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->getString(), c.multiplier);
        }
        // The snowman's hit outlasts the busy state, so more frames are needed before the idle
        // figure is back.
        pumpFrames(180);
        EXPECT_EQ(page->getSnowManNode()->getChildren().front(), page->getIdleSnowMan()) << "the snowman stands again";
        m_page->removeFromParent();
        m_page = nullptr;
    }
}

TEST_F(SnowBallPageTest, ARefusedThrowOrBuyLeavesThePageIdle) {
    hold(5, 1, 2);
    HVRSnowBallActDlg* page = open();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(server.useScriptedError("snowball.throw", true));
    page->onGoldThrowClick();
    // Busy and the spinners are checked between tap and answer, to prove that the refusal is what
    // clears them.
    EXPECT_TRUE(page->isBusy());
    EXPECT_TRUE(page->hasSpinners());
    ASSERT_TRUE(waitFor("snowball.throw", 1));
    EXPECT_FALSE(page->isBusy()) << "a refusal ends the throw";
    EXPECT_FALSE(page->hasSpinners());
    EXPECT_TRUE(page->getGoldThrowBtn()->isEnabled());
    EXPECT_EQ(page->getFlightCount(), 0);

    ASSERT_TRUE(server.useScriptedError("snowball.buy", true));
    christmas()->free = 1;
    page->onClickBuyBtn();
    EXPECT_TRUE(page->hasSpinners());
    ASSERT_TRUE(waitFor("snowball.buy", 1));
    // The gold sent is goldCostRecover from hold, 50.
    EXPECT_EQ(lastSent("snowball.buy"), (json{{"gold", 50}}));
    EXPECT_FALSE(page->hasSpinners());
    EXPECT_TRUE(page->getBuyBtn()->isEnabled());
}

TEST_F(SnowBallPageTest, ACountdownPastZeroBelowTheTopAsksOnce) {
    hold(5, 1, 3);
    HVRSnowBallActDlg* page = open();
    ASSERT_NE(page, nullptr);
    const double now = HVRWorldController::getInstance()->getTime();
    // Scripted before the time is moved, since the page may ask on the next frame. The cast to a
    // whole number keeps a decimal part out of the text; 7200000 milliseconds are two hours.
    server.setReply("snowball.get", {{"refreshTime", std::to_string(static_cast<int64_t>(now) + 7200000)}});
    christmas()->snowRefreshTime = now - 1000;
    // Far more frames than one request needs, so a page that asked again on a later tick would be
    // caught by the count.
    pumpFrames(200);
    ASSERT_TRUE(waitFor("snowball.get", 1));
    EXPECT_EQ(framesOf("snowball.get").size(), 1u) << "asked once, then the new refresh time counts down";
    page->onTimer(1);
    EXPECT_EQ(page->getLeftTimeLabel()->getString(), "02:00:00");
}

}  // namespace
