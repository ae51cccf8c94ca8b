// The score event's panel in the activity centre's row against the development server: the same
// bar as the dialog, the countdown and its running flag, prizes that tell their reward only while
// the event runs, and the two buttons.

#include <climits>
#include <cstdint>
#include <string>

#include "ScoreEventFixture.h"
#include "Ext/HVRTextHelpers.h"
#include "model/HVRActivityEventObj.h"
#include "view/dialog/activity/ActivityHistoryView.h"
#include "view/dialog/activity/HVRActivityBeginDlg.h"
#include "view/dialog/activity/HVRActivityTipDlg.h"
#include "view/dialog/activity/HVRScoreEventBar.h"

namespace {

using nlohmann::json;

// The panel takes its times from the event object made here, while the dialog it opens takes them
// from scoreEvent(). Both start with the same times; a test that changes one must change the other
// as well if the two screens are to agree.
class ScoreTipTest : public ScoreEventFixture {
protected:
    void SetUp() override {
        ScoreEventFixture::SetUp();
        event = HVRActivityEventObj::create();
        event->id = "57000";
        event->type = 1;
        event->name = "Kill event";
        event->desc = "Kill zombies";
        event->startTime = kNow - 60;
        event->endTime = kNow + 3600;
    }
    void TearDown() override {
        // The panel is a child of the running scene and not a dialog, so removing the dialogs
        // would leave it there. It is null if the test opened none or has already taken it away.
        if (panel) panel->removeFromParent();
        panel = nullptr;
        ScoreEventFixture::TearDown();
    }
    // The panel made and shown after scripting "score.info"; its reply handled.
    HVRActivityTipDlg* show(const json& reply) {
        server.setReply("score.info", reply);
        // Counted before the panel is created and added, so it doesn't matter which of the two
        // steps sends the request.
        const size_t before = framesOf("score.info").size();
        panel = HVRActivityTipDlg::create(event.get());
        if (!panel) return nullptr;
        // Only the latest panel is remembered: a test that calls show() again must first remove
        // the former one from the scene, as the loop over the bar cases does.
        engine::Director::getInstance()->getRunningScene()->addChild(panel.get());
        EXPECT_TRUE(settleAfter("score.info", before));
        return panel.get();
    }
    // A touch held on the prize of the step.
    bool holdPrize(int step, engine::Touch& touch) {
        // Steps count from 1. The touch belongs to the caller, who passes the same one to
        // onTouchEnded() to let go.
        engine::Node* prize = panel->getPrize(step);
        const engine::Size size = prize->getContentSize();
        touch.setTouchInfo(0, prize->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)), true);
        return panel->onTouchBegan(&touch, nullptr);
    }
    // The cast cuts off the fraction, so the expected values are rounded down: anything from 33 up
    // to just under 34 reads 33.
    static int barOf(HVRActivityTipDlg* tip) { return static_cast<int>(tip->getBar()->getPercentage()); }

    HVRSafeObject<HVRActivityEventObj> event;
    HVRSafeObject<HVRActivityTipDlg> panel;
};

// With steps at 100, 200 and 300, a score on the first step fills a third (33) and one on the last
// reads 99; 304, beyond the last, gives 100. A first step at 0, step entries without scores and a
// reward that is not a list all leave the bar at 0 instead of dividing by nothing or failing.
TEST_F(ScoreTipTest, TheBarIsTheDialogsAndBadStepsLeaveItEmpty) {
    const struct {
        json reply;
        int expected;
    } cases[] = {{detail(100), 33}, {detail(101), 33}, {detail(300), 99}, {detail(304), 100}, {detail(0, 0), 0},
                 {detail(150, 100, 200, 300, {{"reward", json::array({json::object(), json::object()})}}), 0},
                 {detail(150, 100, 200, 300, {{"reward", "x"}}), 0}};
    for (const auto& c : cases) {
        HVRActivityTipDlg* tip = show(c.reply);
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(barOf(tip), c.expected) << c.reply.dump();
        panel->removeFromParent();
        panel = nullptr;
    }
    // The reply carries the key ev_name; what is stored is its text from the table.
    EXPECT_EQ(scoreEvent().name, "Kill event") << "the reply names the score event";
}

TEST_F(ScoreTipTest, TheCountdownAndThePrizeTipsFollowTheEventsTimes) {
    // The start is moved 90 seconds ahead, hence 00:01:30. scoreEvent() still says it began a
    // minute ago, so the text proves that the panel follows its own event object.
    event->startTime = kNow + 90;
    HVRActivityTipDlg* tip = show(detail(150));
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(textOf(tip->getText(1)), "Kill event");
    EXPECT_EQ(textOf(tip->getText(3)), "Starts in 00:01:30");
    EXPECT_FALSE(tip->isEventRunning());
    engine::Touch touch;
    // The panel accepts the touch even before the start; it just shows no tip for it.
    ASSERT_TRUE(holdPrize(2, touch));
    EXPECT_FALSE(tip->getTipNode()->isVisible()) << "no tip before the start";
    tip->onTouchEnded(&touch, nullptr);

    event->startTime = kNow - 10;
    // Called by hand in place of the timer: the new times take effect on the text and the running
    // flag at this update, and the prizes then follow the flag.
    tip->updateTime(1);
    EXPECT_EQ(textOf(tip->getText(3)), "Ends in 01:00:00");
    EXPECT_TRUE(tip->isEventRunning());
    ASSERT_TRUE(holdPrize(3, touch));
    EXPECT_TRUE(tip->getTipNode()->isVisible());
    EXPECT_EQ(textOf(tip->getTipName()), "Gold");
    tip->onTouchEnded(&touch, nullptr);
    EXPECT_FALSE(tip->getTipNode()->isVisible());

    // Zero times mean that neither start nor end is ahead, so the text changes to "Not running"
    // and the flag drops.
    event->startTime = 0;
    event->endTime = 0;
    tip->updateTime(1);
    EXPECT_EQ(textOf(tip->getText(3)), "Not running");
    EXPECT_FALSE(tip->isEventRunning());
}

// The dialog and the tip count down by one rule: to the start while it is ahead, else to the end
// while that is ahead, else nothing. Times at the ends of the range give a countdown held at its
// top, or none, never an overflow.
TEST_F(ScoreTipTest, TheDialogAndTheTipCountDownByOneRule) {
    using Bar = HVRScoreEventBar::Countdown;
    // The inputs are seconds left. The start is looked at first, so {1, -7} still counts to the
    // start although the end has passed, and 0 counts as no longer ahead, so {0, 3600} counts to
    // the end. INT_MAX + 5 is held at INT_MAX, and values below INT_MIN must stay in the past
    // rather than wrap round to a large positive time.
    const struct {
        int64_t toStart, toEnd;
        Bar phase;
        std::string text;
    } cases[] = {
        {90, 3600, Bar::ToStart, "Starts in 00:01:30"},
        {1, -7, Bar::ToStart, "Starts in 00:00:01"},
        {0, 3600, Bar::ToEnd, "Ends in 01:00:00"},
        {-5, 1, Bar::ToEnd, "Ends in 00:00:01"},
        {0, 0, Bar::Over, "kept"},
        {-10, -1, Bar::Over, "kept"},
        {int64_t{INT_MAX} + 5, 0, Bar::ToStart, "Starts in " + std::string(CC_SECTOA(INT_MAX))},
        {int64_t{INT_MIN} - kNow, int64_t{INT_MIN} - kNow, Bar::Over, "kept"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.toStart) + " to the start, " + std::to_string(c.toEnd) + " to the end");
        // A marker for the case Over: the function must leave the text alone then, and choosing
        // another one is up to the caller.
        std::string text = "kept";
        EXPECT_EQ(HVRScoreEventBar::countdown(c.toStart, c.toEnd, text), c.phase);
        EXPECT_EQ(text, c.text);
    }

    // Server times at the bottom of the range: the texts and the flag stay.
    HVRActivityTipDlg* tip = show(detail(150));
    ASSERT_NE(tip, nullptr);
    tip->onMoreInfoClick(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    auto* dialog = dynamic_cast<HVRActivityBeginDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(dialog, nullptr);
    // Remembered before the times change, since the dialog's text is expected to stay exactly as
    // it was.
    const std::string dialogTime = textOf(dialog->getTimeText());
    // Unlike the zero times of the test before, these leave the panel as it stood: still "Ends in
    // 01:00:00" and still running.
    event->startTime = INT_MIN;
    event->endTime = INT_MIN;
    tip->updateTime(1);
    EXPECT_EQ(textOf(tip->getText(3)), "Ends in 01:00:00");
    EXPECT_TRUE(tip->isEventRunning());
    // The dialog reads the controller's event, so that one has to be changed separately.
    scoreEvent().beginTime = INT_MIN;
    scoreEvent().endTime = INT_MIN;
    dialog->updateTime(1);
    EXPECT_EQ(textOf(dialog->getTimeText()), dialogTime);
    dialogs()->removeAllDialog();
}

TEST_F(ScoreTipTest, TheButtonsOpenTheDialogAndTheRoundsOnlyWhileRunning) {
    HVRActivityTipDlg* tip = show(detail(150));
    ASSERT_NE(tip, nullptr);
    tip->onMoreInfoClick(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_NE(dynamic_cast<HVRActivityBeginDlg*>(dialogs()->getCurrentDialog()), nullptr);
    dialogs()->removeAllDialog();
    // This button opens the history view of kind 0, the rounds.
    tip->onPaiHangClick(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    auto* rounds = dynamic_cast<ActivityHistoryView*>(dialogs()->getCurrentDialog());
    ASSERT_NE(rounds, nullptr);
    EXPECT_EQ(rounds->getType(), 0);
    dialogs()->removeAllDialog();
    pumpFrames(2);

    // The times still say running, so there is no "Not running" hint either; the empty hint text
    // checks that the click is silent and not refused with a message.
    event->id = "57001";  // another running score event: nothing
    tip->onMoreInfoClick(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(dialogs()->getCurrentDialog(), nullptr);
    EXPECT_EQ(shownHintText(), "");

    event->endTime = kNow - 1;  // ended: a hint instead
    tip->onMoreInfoClick(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(shownHintText(), "Not running");
    // Clears the first hint, so that the text checked at the end can only come from the second
    // button.
    removeHintCards();
    tip->onPaiHangClick(nullptr, engine::Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(dialogs()->getCurrentDialog(), nullptr);
    EXPECT_EQ(shownHintText(), "Not running");
}

}  // namespace
