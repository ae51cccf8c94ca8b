// The Christmas tree's tap by phase, the hub's requests, pages and tabs, and the phase countdown,
// against the development server through the Java client.

#include <algorithm>
#include <string>
#include <vector>

#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVRActBuildingNotifications.h"
#include "Ext/HVRTextHelpers.h"
#include "events/ChristmasFixture.h"
#include "scene/building/HVRActBuilding.h"
#include "view/dialog/Christmas/ChristmasActTimerView.h"
#include "view/dialog/Christmas/ChristmasAndNewYearView.h"
#include "view/dialog/Christmas/ChristmasLoginRDView.h"
#include "view/dialog/Christmas/HVRSnowBallActDlg.h"
#include "view/dialog/Christmas/SocksExchangeView.h"

using namespace engine;
using nlohmann::json;

namespace {

// The phase times 100 s apart, in phase order; phase p holds at kNow + 100 p - 50.
constexpr const char* kPhaseKeys[] = {"entireStartPreviewTime", "checkInStartTime",     "snowBallStartPreviewTime",
                                      "snowBallStartTime",      "entireEndPreviewTime", "checkInEndTime"};
constexpr int kStart = 1700000000;  ///< the fixture's world clock
// Index 0 gives kStart + 100 and index 5 gives kStart + 600. enterPhase counts from kNow instead,
// so both constants have to hold the same moment; if they drift apart, the clock lands in another
// phase than the one asked for.
int phaseTime(int index) { return kStart + 100 * (index + 1); }

// Feeds the controller by calling its reply handlers directly, so a test can start with data
// already held and then tell from the recorded frames whether the hub asked for more.
class ChristmasHubTest : public ChristmasFixture {
protected:
    void setPhaseTimes() {
        json times = json::object();
        for (int i = 0; i < 6; ++i) times[kPhaseKeys[i]] = ms(phaseTime(i));
        christmas()->endGetActTime(dict(times));
    }
    // The clock stands halfway between two phase times and not on one. Phase 1 is at +50, before
    // the first time at +100; phase 4 is at +350, between index 2 (+300) and index 3 (+400); phase
    // 7 is at +650, past the last time at +600.
    static void enterPhase(int phase) { data()->setWorldTime(kNow + 100 * phase - 50, 0); }
    // Every page's data held: no request is needed.
    void holdAllData() {
        christmas()->endGetLogin14Day(dict(loginReply(2, 1)));
        christmas()->endGetExchangeData(dict(socksReply(1)), 0);
        christmas()->endGetSnowActData(dict({{"snowBall", {{"curLevel", "2"}}}}));
    }
    // A failed ASSERT_TRUE here leaves this helper but not the calling test, which goes on with
    // its own checks.
    void tapTree() {
        HVRSafeObject<HVRActBuilding> tree(HVRActBuilding::create(HVRActBuilding::kChristmasTree));
        ASSERT_TRUE(tree);
        tree->onClickThis();
        step();
    }
    template <typename T>
    static T* openOf() {
        for (HVRBaseDialog* dialog : HVRDialogController::getInstance()->getOpenDialogs())
            if (auto* found = dynamic_cast<T*>(dialog)) return found;
        return nullptr;
    }
    static std::string title(ControlButton* button) {
        return button ? button->getTitleForState(Control::State::NORMAL) : "<none>";
    }
    // The hub of the phase opened as the tree opens it.
    ChristmasAndNewYearView* openHub(int kind) {
        HVRDialogController::getInstance()->addDialogInView(ChristmasAndNewYearView::create(kind), true);
        step();
        return openOf<ChristmasAndNewYearView>();
    }
    // The tab in front is recognised by its disabled button. The socks page is looked at first and
    // the snow page stands in when there is none. The log-in page must already exist and be
    // hidden, so a hub that is still loading gives false.
    static bool eventTabShown(ChristmasAndNewYearView* hub) {
        Node* page = hub->getSocksPage() ? static_cast<Node*>(hub->getSocksPage()) : hub->getSnowPage();
        return page && page->isVisible() && !hub->getSnowBallBtn()->isEnabled() && hub->getLoginPage() &&
               !hub->getLoginPage()->isVisible();
    }
};

// A snowball level is 1 to 5: a sent level outside is brought inside, a missing one kept.
TEST_F(ChristmasHubTest, TheSnowballLevelStaysOneToFive) {
    // The rows run against one controller without a reset, so their order counts: the null row
    // expects 5 because the row before it stored 5. Levels 0 and -4 come out as 1, 9 comes out as
    // 5, and the unreadable text comes out as 1.
    const struct {
        json level;
        int kept;
    } cases[] = {{"3", 3}, {"0", 1}, {"9", 5}, {"-4", 1}, {"5", 5}, {nullptr, 5}, {"abc", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level.dump());
        json snowBall = json::object();
        if (!c.level.is_null()) snowBall["curLevel"] = c.level;
        christmas()->endGetSnowActData(dict({{"snowBall", snowBall}}));
        EXPECT_EQ(christmas()->curLevel, c.kept);
    }
}

// No phase times are held, so the tap has no phase to act on. It has to send christmas.tree and
// leave the screen as it was: no dialog, no hint, and no request for log-in days.
TEST_F(ChristmasHubTest, WithoutPhaseTimesTheTreeOnlyAsksForThem) {
    tapTree();
    settle("christmas.tree", 1);
    EXPECT_TRUE(HVRDialogController::getInstance()->getOpenDialogs().empty());
    EXPECT_EQ(shownHintText(), "");
    EXPECT_TRUE(framesOf("login14.info").empty());
}

TEST_F(ChristmasHubTest, TheTreeLeadsByPhaseToAHintACountdownOrTheHub) {
    // Phases 4 and 6 open two dialogs, a countdown and the hub, while 1 and 7 give just a hint.
    // The countdown aims at the phase time that comes next: in phase 4 the clock is at +350 and
    // index 3 is at +400, so the time label stands at 50 seconds.
    const struct {
        int phase;
        const char* hint;       ///< "" none
        const char* countdown;  ///< its info text, "" none
        int endIndex;           ///< the countdown's phase time
        const char* hubTab;     ///< the event tab's title, "" no hub
    } cases[] = {
        {1, "Soon", "", 0, ""},
        {2, "", "Soon", 1, ""},
        {3, "", "", 0, "Socks"},
        {4, "", "Snowballs soon", 3, "Socks"},
        {5, "", "", 0, "Snowballs"},
        {6, "", "Ends soon", 5, "Snowballs"},
        {7, "Over", "", 0, ""},
    };
    setPhaseTimes();
    holdAllData();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phase);
        enterPhase(c.phase);
        tapTree();
        EXPECT_EQ(shownHintText(), c.hint);
        auto* countdown = openOf<ChristmasActTimerView>();
        ASSERT_EQ(countdown != nullptr, *c.countdown != 0);
        if (countdown) {
            EXPECT_EQ(textOf(countdown->getInfoLabel()), c.countdown);
            EXPECT_EQ(countdown->getEndTime(), phaseTime(c.endIndex));
            EXPECT_EQ(textOf(countdown->getTitleLabel()), "Christmas");
            EXPECT_EQ(textOf(countdown->getTimeLabel()), CC_SECTOA(phaseTime(c.endIndex) - data()->getWorldTime()));
        }
        auto* hub = openOf<ChristmasAndNewYearView>();
        ASSERT_EQ(hub != nullptr, *c.hubTab != 0);
        if (hub) {
            EXPECT_EQ(hub->getKind(), c.phase);
            EXPECT_EQ(title(hub->getSnowBallBtn()), c.hubTab);
            EXPECT_EQ(title(hub->getDailyRewardBtn()), "Daily");
            EXPECT_EQ(hub->getWaitView(), nullptr) << "all data held";
            EXPECT_TRUE(eventTabShown(hub));
            EXPECT_EQ(hub->getSocksPage() != nullptr, c.phase <= 4);
            EXPECT_EQ(hub->getSnowPage() != nullptr, c.phase >= 5);
            EXPECT_FLOAT_EQ(hub->getLoginPage()->getPositionY(), ChristmasAndNewYearView::kPageY);
        }
        // Without this clearing, openOf and shownHintText could pick up the dialogs and the hint
        // of the phase before.
        HVRDialogController::getInstance()->removeAllDialog();
        removeHintCards();
        step();
    }
    EXPECT_TRUE(framesOf("login14.info").empty());
    EXPECT_TRUE(framesOf("christmas.exchange.init").empty());
    EXPECT_TRUE(framesOf("snowball.get").empty());
}

TEST_F(ChristmasHubTest, TheHubWaitsForTheLogInDaysAndTheSocksThenShowsTheEventTab) {
    server.setReply("login14.info", loginReply(0, 0));
    server.setReply("christmas.exchange.init", socksReply(0));
    server.setDelay("christmas.exchange.init", 200);  // the spinner is seen before the answers
    ChristmasAndNewYearView* hub = openHub(3);
    ASSERT_NE(hub, nullptr);
    EXPECT_NE(hub->getWaitView(), nullptr);
    EXPECT_EQ(hub->getWaitView()->getParent(), hub);
    settle("login14.info", 1);
    settle("christmas.exchange.init", 1);
    ASSERT_TRUE(pumpUntil([hub] { return hub->getWaitView() == nullptr; }));
    server.setDelay("christmas.exchange.init", 0);
    EXPECT_TRUE(eventTabShown(hub));
    EXPECT_EQ(christmas()->socksMap.size(), 4u);

    hub->onClickDailyRewardBtn();
    EXPECT_TRUE(hub->getLoginPage()->isVisible());
    EXPECT_FALSE(hub->getSocksPage()->isVisible());
    EXPECT_FALSE(hub->getDailyRewardBtn()->isEnabled());
    EXPECT_TRUE(hub->getSnowBallBtn()->isEnabled());
    hub->onClickSnowBallBtn();
    EXPECT_TRUE(eventTabShown(hub));
}

TEST_F(ChristmasHubTest, TheSnowballHubAsksForItsDataOnceAndANewDayReloadsTheLogInDays) {
    // Day 2 is stored first and the flag raised afterwards, because the flag is expected to be
    // down once a new log-in reply has been taken in. The server's day 3 then shows whether the
    // held day was replaced.
    christmas()->endGetLogin14Day(dict(loginReply(2, 1)));
    christmas()->dayChanged = true;
    server.setReply("login14.info", loginReply(3, 0));
    ChristmasAndNewYearView* hub = openHub(5);
    ASSERT_NE(hub, nullptr);
    settle("snowball.get", 1);
    settle("login14.info", 1);
    EXPECT_EQ(framesOf("login14.info").size(), 1u) << "the new day's request only";
    EXPECT_EQ(hub->getWaitView(), nullptr);
    ASSERT_NE(hub->getSnowPage(), nullptr);
    EXPECT_TRUE(eventTabShown(hub));
    EXPECT_EQ(christmas()->loginCurrentDay, 3);
    EXPECT_FALSE(christmas()->dayChanged);
}

TEST_F(ChristmasHubTest, AHeldHubOnANewDayAsksForTheLogInDaysBeforeBuildingTheirPage) {
    holdAllData();
    // The held socks are still good and give their page at once, but the held log-in days now
    // count as out of date: their page stays unbuilt and the spinner stays up until the new reply
    // is in.
    christmas()->dayChanged = true;
    server.setDelay("login14.info", 200);
    ChristmasAndNewYearView* hub = openHub(3);
    ASSERT_NE(hub, nullptr);
    EXPECT_NE(hub->getSocksPage(), nullptr);
    EXPECT_EQ(hub->getLoginPage(), nullptr);
    EXPECT_NE(hub->getWaitView(), nullptr);
    settle("login14.info", 1);
    ASSERT_TRUE(pumpUntil([hub] { return hub->getWaitView() == nullptr; }));
    server.setDelay("login14.info", 0);
    EXPECT_NE(hub->getLoginPage(), nullptr);
    EXPECT_TRUE(framesOf("christmas.exchange.init").empty());
}

TEST_F(ChristmasHubTest, ARefusedOrUnansweredRequestTakesTheSpinnerAway) {
    const struct {
        const char* label;
        const char* cmd;
        bool silent;
        bool empty = false;  ///< answered without any day
    } cases[] = {
        {"refused log-in days", "login14.info", false},
        {"log-in days without any day", "login14.info", false, true},
        {"refused socks", "christmas.exchange.init", false},
        {"unanswered socks", "christmas.exchange.init", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Each round starts with an empty controller. In the socks rounds the log-in days are put
        // back, so the spinner depends on the socks answer alone; in the log-in rounds both
        // requests go out.
        ChristmasActController::purgeData();
        if (std::string(c.cmd) != "login14.info") christmas()->endGetLogin14Day(dict(loginReply(1, 1)));
        const json kept = server.replyOf(c.cmd);
        if (c.empty) server.setReply(c.cmd, {{"currentDay", "1"}, {"isValid", "0"}});
        else if (c.silent) server.setSilent(c.cmd, true);
        else ASSERT_TRUE(server.useScriptedError(c.cmd, true));
        server.setDelay(c.cmd, 200);  // the spinner is seen before the answer
        // Frames add up over the rounds, so the wait is for one more than there were.
        const size_t before = framesOf(c.cmd).size();
        ChristmasAndNewYearView* hub = openHub(3);
        ASSERT_NE(hub, nullptr);
        ASSERT_NE(hub->getWaitView(), nullptr);
        if (c.silent) {
            timeOut(c.cmd, before + 1);
            server.setSilent(c.cmd, false);
        } else {
            settle(c.cmd, before + 1);
            ASSERT_TRUE(pumpUntil([hub] { return hub->getWaitView() == nullptr; }));
            server.useScriptedError(c.cmd, false);
        }
        server.setDelay(c.cmd, 0);
        server.setReply(c.cmd, kept);
        EXPECT_EQ(hub->getWaitView(), nullptr);
        HVRDialogController::getInstance()->removeAllDialog();
        removeHintCards();
        settleReplies();
    }
}

TEST_F(ChristmasHubTest, TheCountdownShowsZeroAtTheEndAndClosesBelowIt) {
    setPhaseTimes();
    enterPhase(4);
    // Phase 4 counts down to index 3, which is kStart + 400. Phase 3 has no countdown, so create
    // returns null for it below.
    auto* countdown = ChristmasActTimerView::create(4);
    ASSERT_NE(countdown, nullptr);
    HVRDialogController::getInstance()->addDialog(countdown, false, true);
    // Keeps a hold on the view over both timer calls, since the second one takes it out of the
    // open dialogs.
    HVRSafeObject<ChristmasActTimerView> held(countdown);
    EXPECT_EQ(textOf(countdown->getTimeTitleLabel()), "Ends in ");
    EXPECT_EQ(ChristmasActTimerView::create(3), nullptr);

    // The end moment itself still belongs to the countdown: zero seconds left shows 00:00:00 and
    // the dialog stays. One second later the remainder is -1 and the next tick closes it.
    data()->setWorldTime(phaseTime(3), 0);
    countdown->onTimer(1);
    EXPECT_EQ(textOf(countdown->getTimeLabel()), "00:00:00");
    EXPECT_NE(openOf<ChristmasActTimerView>(), nullptr);
    data()->setWorldTime(phaseTime(3) + 1, 0);
    countdown->onTimer(1);
    step();
    EXPECT_EQ(openOf<ChristmasActTimerView>(), nullptr);
}

TEST_F(ChristmasHubTest, ATallWindowMovesTheBackgroundDownAndTilesItToTheTop) {
    // The drop is the height beyond 852: 1136 - 852 = 284.
    const struct {
        float height;
        float drop;
    } cases[] = {{852, 0}, {1136, 284}};
    holdAllData();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.height);
        view()->setFrameSize(640, c.height);
        // The design width equals the frame width, so FIXED_WIDTH scales by 1 and the visible
        // height is the frame height itself.
        view()->setDesignResolutionSize(640, 852, ResolutionPolicy::FIXED_WIDTH);
        ASSERT_EQ(Director::getInstance()->getWinSize(), Size(640, c.height));
        HVRSafeObject<ChristmasAndNewYearView> hub(ChristmasAndNewYearView::create(3));
        ASSERT_TRUE(hub);
        EXPECT_FLOAT_EQ(hub->getBgContainer()->getPositionY(), -c.drop);
        ASSERT_EQ(hub->getBgContainer()->getChildrenCount(), 1u);
        Node* batch = hub->getBgContainer()->getChildren().front();
        float top = 0;
        // Looks for the upper edge of the highest tile. It has to reach the window's height but
        // pass it by less than 100, so at 1136 it lies from 1136 to below 1236.
        for (Node* tile : batch->getChildren()) {
            EXPECT_EQ(tile->getAnchorPoint(), Vec2(0, 0));
            top = std::max(top, tile->getPositionY() + tile->getContentSize().height);
        }
        EXPECT_GE(top, c.height);
        EXPECT_LT(top - 100, c.height) << "no tile starts above the window";
    }
    view()->setFrameSize(640, 852);
    view()->setDesignResolutionSize(640, 852, ResolutionPolicy::FIXED_WIDTH);
}

}  // namespace
