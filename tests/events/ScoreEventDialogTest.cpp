// The running score event dialog against the development server: what a "score.info" reply
// shows, the bar, what bad or failed replies leave, the countdown, the touches and the ways to earn
// points.

#include <functional>
#include <string>

#include "ScoreEventFixture.h"
#include "command/AchievementCommands.h"
#include "model/HVRActivityEventObj.h"
#include "view/dialog/activity/ActivityEarnPointCell.h"
#include "view/dialog/activity/ActivityEarnPointView.h"
#include "view/dialog/activity/ActivityHistoryView.h"
#include "view/dialog/activity/ActivityRewardView.h"
#include "view/dialog/activity/HVRActivityBeginDlg.h"
#include "view/dialog/activity/HVRActivityTipDlg.h"

namespace {

using nlohmann::json;

class ScoreEventDialogTest : public ScoreEventFixture {
protected:
    // The dialog opened after scripting "score.info"; its first reply handled.
    HVRActivityBeginDlg* open(const json& reply) {
        // The reply is scripted and the frames are counted before the dialog exists, because
        // opening it sends the request. Counting later could miss that frame and leave the wait
        // below without one to find.
        server.setReply("score.info", reply);
        const size_t before = framesOf("score.info").size();
        HVRActivityBeginDlg* dialog = HVRActivityBeginDlg::create();
        if (!dialog) return nullptr;
        dialogs()->addDialog(dialog, false, true);
        // EXPECT, since a gtest ASSERT returns without a value and cannot be used in a function
        // that returns a pointer.
        EXPECT_TRUE(settleAfter("score.info", before));
        return dialog;
    }
    // Asks again with a new reply.
    void askAgain(HVRActivityBeginDlg* dialog, const json& reply) {
        server.setReply("score.info", reply);
        const size_t before = framesOf("score.info").size();
        dialog->updateEventData(nullptr);
        // A failing ASSERT leaves this helper, not the test that called it, which goes on with its
        // next line.
        ASSERT_TRUE(settleAfter("score.info", before));
    }
    // The cast cuts the fraction, so a fill of 9.9 percent reads as 9.
    static int barOf(HVRActivityBeginDlg* dialog) { return static_cast<int>(dialog->getBar()->getPercentage()); }
    static HVRBaseDialog* onTop() { return dialogs()->getCurrentDialog(); }
};

TEST_F(ScoreEventDialogTest, TheReplyFillsTitleScorePlacesAndSteps) {
    scoreEvent().curPhase = 3;  // beyond the phases: the last is shown
    // The score lies far beyond the third step of 300, so the bar is held at 100. A rank of 5001
    // is past the last exact place, whereas 17 is shown as it is.
    HVRActivityBeginDlg* dialog = open(detail(1234567, 100, 200, 300, {{"rank", "5001"}, {"totalRank", "17"}}));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(textOf(dialog->getTitleText()), "2 of 2 Kill event");
    EXPECT_EQ(scoreEvent().name, "Kill event");
    EXPECT_EQ(textOf(dialog->getScoreText()), "1,234,567");
    EXPECT_EQ(dialog->getOwnRankText(), "5000+");
    EXPECT_EQ(dialog->getTotalRankText(), "17");
    EXPECT_EQ(textOf(dialog->getTargetText(1)), "100");
    EXPECT_EQ(textOf(dialog->getTargetText(3)), "300");
    EXPECT_EQ(dialog->getEventString(), "200101|200102|200103");
    EXPECT_EQ(barOf(dialog), 100);
}

TEST_F(ScoreEventDialogTest, TheBarShowsEachStepAThirdAndNeverNotANumber) {
    // The second and third steps stay at 200 and 300. With a first step of 0 and a score of 0 the
    // first third has no width, and 0 / 0 must not reach the bar.
    const struct {
        int score, s1;
        int expected;
    } cases[] = {{100, 100, 33}, {200, 100, 66}, {300, 100, 99}, {303, 100, 99}, {304, 100, 100}, {0, 0, 0}};
    for (const auto& c : cases) {
        HVRActivityBeginDlg* dialog = open(detail(c.score, c.s1));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(barOf(dialog), c.expected) << c.score << " with a first step at " << c.s1;
        // Closes the dialog and lets a frame pass, so the next case opens on an empty stack.
        dialogs()->removeAllDialog();
        pumpFrames(1);
    }
}

TEST_F(ScoreEventDialogTest, TheScoreMarkerMovesFromTenPercent) {
    HVRActivityBeginDlg* dialog = open(detail(30));
    ASSERT_NE(dialog, nullptr);
    const float resting = dialog->getScoreMarker()->getPositionX();
    EXPECT_EQ(barOf(dialog), 9);
    // 9.9 percent is below the limit, so the marker has not left the place it had on opening.
    EXPECT_FLOAT_EQ(dialog->getScoreMarker()->getPositionX(), resting);
    askAgain(dialog, detail(31));
    EXPECT_EQ(barOf(dialog), 10);
    // 31 of 100 in the first third is 0.31 * 0.33 = 0.1023. The marker's way is 506 wide and
    // centred on x 0, so it stands at (0.1023 - 0.5) * 506, about -201. The product is narrowed to
    // float first and the rest is worked out in double.
    const double fill = static_cast<float>(0.31f * 0.33);
    EXPECT_FLOAT_EQ(dialog->getScoreMarker()->getPositionX(), static_cast<float>((fill - 0.5) * 506));
}

TEST_F(ScoreEventDialogTest, StepsThatAreNotThreeLeaveTheBarAndTargets) {
    HVRActivityBeginDlg* dialog = open(detail(200));
    ASSERT_NE(dialog, nullptr);
    // The starting value for the checks below: a score equal to the second step gives 66.
    ASSERT_EQ(barOf(dialog), 66);
    for (const json& steps : {json::array({{{"score", "5"}}, {{"score", "6"}}}), json("300"),
                              json::array({{{"score", "5"}}, {{"score", "6"}}, {{"score", "7"}}, {{"score", "8"}}})}) {
        // The score changes as well, so a bar that was wrongly redrawn would show: 250 with the
        // steps 100, 200, 300 would be 82, not 66.
        json reply = detail(250);
        reply["reward"] = steps;
        askAgain(dialog, reply);
        EXPECT_EQ(barOf(dialog), 66) << steps.dump();
        EXPECT_EQ(textOf(dialog->getTargetText(1)), "100") << steps.dump();
        EXPECT_EQ(textOf(dialog->getScoreText()), "250") << "the score is still shown";
    }
    // A third step that is no dictionary keeps the bar; a first one counts as 0.
    json reply = detail(250);
    // The reply is whole except for its last step, so there are still three entries; their number
    // alone does not decide whether the bar is drawn.
    reply["reward"][2] = "x";
    askAgain(dialog, reply);
    EXPECT_EQ(barOf(dialog), 66);
    reply = detail(50);
    reply["reward"][0] = "x";
    askAgain(dialog, reply);
    EXPECT_EQ(textOf(dialog->getTargetText(1)), "100") << "left as it was";
    // Score 50 is past a first step of 0, so that third is full, and 50 / 200 of the next adds
    // 8.25: 41.25, cut to 41.
    EXPECT_EQ(barOf(dialog), 41) << "50 of 200 past a first step of 0";
}

TEST_F(ScoreEventDialogTest, UnknownRankRewardsAskTheScoreEventFirstAndAFailureChangesNothing) {
    // Without the rank rewards the dialog sends "score.login" before "score.info". open() waits
    // for the "score.info" reply, so the login frame is already there to be counted.
    scoreEvent().setRankReward(nullptr);
    const size_t logins = framesOf("score.login").size();
    HVRActivityBeginDlg* dialog = open(detail(200));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(framesOf("score.login").size(), logins + 1);
    EXPECT_EQ(barOf(dialog), 66);

    // The error reply has no score or steps. The bar, the title and the open dialog must stay as
    // the good reply left them.
    askAgain(dialog, {{"errorCode", "E100001"}});
    EXPECT_EQ(barOf(dialog), 66);
    EXPECT_EQ(textOf(dialog->getTitleText()), "2 of 2 Kill event");
    EXPECT_EQ(onTop(), dialog) << "no notice for a failed \"score.info\"";
}

TEST_F(ScoreEventDialogTest, TheCountdownRunsToTheStartThenToTheEnd) {
    // 90 seconds ahead of the fixture's clock, which the text shows as 00:01:30.
    scoreEvent().beginTime = kNow + 90;
    HVRActivityBeginDlg* dialog = open(detail(0));
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(textOf(dialog->getTimeText()), "Starts in 00:01:30");
    EXPECT_EQ(dialog->getOwnRankText(), "~") << "unranked before the start";
    EXPECT_EQ(dialog->getTotalRankText(), "5000+") << "phase 2";
    EXPECT_EQ(textOf(dialog->getScoreText()), "~");
    // Moves the start into the past while the dialog is open. The frames let the countdown notice
    // it and turn to the end time, which this test leaves as the fixture set it.
    scoreEvent().beginTime = kNow - 10;
    pumpFrames(60);
    EXPECT_EQ(textOf(dialog->getTimeText()), "Ends in 00:59:59");
}

TEST_F(ScoreEventDialogTest, ButtonsOpenTheirViewsUnlessDraggedAndPrizesShowTheirReward) {
    HVRActivityBeginDlg* dialog = open(detail(150, 100, 200, 300, {{"rank", "7"}, {"totalRank", "9"}}));
    ASSERT_NE(dialog, nullptr);

    // The release is 31 away from the press, just over the limit, so the dialog on top must not
    // change.
    tap(dialog, dialog->getButton("m_btnRecord"), engine::Vec2(0, 31));
    EXPECT_EQ(onTop(), dialog) << "a drag of more than 30 presses nothing";
    tap(dialog, dialog->getButton("m_btnRecord"));
    auto* rounds = dynamic_cast<ActivityHistoryView*>(onTop());
    ASSERT_NE(rounds, nullptr);
    // Both buttons open the same view class, so the type tells them apart: 0 from the record
    // button, 1 from the history button.
    EXPECT_EQ(rounds->getType(), 0);
    // Each view is taken off again before the next tap, so that onTop() shows what that tap opened
    // and not a leftover.
    dialogs()->removeDialog(rounds);
    tap(dialog, dialog->getButton("m_btnHistory"));
    auto* earlier = dynamic_cast<ActivityHistoryView*>(onTop());
    ASSERT_NE(earlier, nullptr);
    EXPECT_EQ(earlier->getType(), 1);
    dialogs()->removeDialog(earlier);
    tap(dialog, dialog->getButton("m_btnReward"));
    auto* rewards = dynamic_cast<ActivityRewardView*>(onTop());
    ASSERT_NE(rewards, nullptr);
    // The 7 is the player's own rank from the reply, not the total rank of 9.
    EXPECT_EQ(textOf(rewards->getRankNumber()), "7");
    dialogs()->removeDialog(rewards);

    // A prize held shows the reward of its step; the release hides it.
    engine::Node* prize = dialog->getPrize(2);
    engine::Touch touch;
    // A touch carries window coordinates, so the middle of the prize is converted from its own
    // space.
    touch.setTouchInfo(0, prize->convertToWorldSpace(engine::Vec2(prize->getContentSize().width / 2, prize->getContentSize().height / 2)), true);
    // The handlers are called directly here, not through the window. The dialog has to claim the
    // touch, since in the engine an unclaimed touch gets no ended call and the tip would stay
    // open.
    ASSERT_TRUE(dialog->onTouchBegan(&touch, nullptr));
    // The tip's kind is the number of the prize held, so the name and count below belong to the
    // second step.
    EXPECT_EQ(dialog->getTipKind(), 2);
    EXPECT_TRUE(dialog->getTipNode()->isVisible());
    EXPECT_EQ(textOf(dialog->getTipName()), "Gold");
    EXPECT_EQ(textOf(dialog->getTipCount()), "X20");
    dialog->onTouchEnded(&touch, nullptr);
    EXPECT_FALSE(dialog->getTipNode()->isVisible());
}

TEST_F(ScoreEventDialogTest, TheWaysToEarnPointsListEachIdWithItsNameAndPoints) {
    HVRActivityBeginDlg* dialog = open(detail(10));
    ASSERT_NE(dialog, nullptr);
    tap(dialog, dialog->getButton("m_infoBtn"));
    auto* ways = dynamic_cast<ActivityEarnPointView*>(onTop());
    ASSERT_NE(ways, nullptr);
    ASSERT_EQ(ways->getIds().size(), 3u);
    const struct {
        const char* name;
        const char* points;
    } expected[] = {{"Kill a zombie", "5"}, {"Build", "10"}, {"Train", "20"}};
    for (size_t i = 0; i < 3; ++i) {
        auto* cell = dynamic_cast<ActivityEarnPointCell*>(ways->getTable()->cellAtIndex(static_cast<ssize_t>(i)));
        // Stops the test before a missing row, or one of another class, is used through a null
        // pointer.
        ASSERT_NE(cell, nullptr) << i;
        EXPECT_EQ(textOf(cell->getNameText()), expected[i].name);
        EXPECT_EQ(textOf(cell->getPointText()), expected[i].points);
    }
    tap(ways, ways->getBackButton());
    // Gives the view two frames to close before the stack is read.
    pumpFrames(2);
    EXPECT_EQ(onTop(), dialog);
}

}  // namespace

namespace {

// Screens closed before their slow reply came: the reply finds nobody to call back.
TEST_F(ScoreEventFixture, AReplyAfterItsScreenClosedCallsNobody) {
    // Pairs the command a screen sends with the way to open it. The openers have different screen
    // types, so each is returned as a plain node, null if creation failed.
    struct Case {
        const char* cmd;
        std::function<engine::Node*()> open;
    };
    // Declared outside the cases because the tip's opener captures it by reference and runs later,
    // in the loop.
    HVRSafeObject<HVRActivityEventObj> event(HVRActivityEventObj::create());
    event->id = "57000";
    event->type = 1;
    const Case cases[] = {
        {"score.info", [] { auto* d = HVRActivityBeginDlg::create(); if (d) dialogs()->addDialog(d, false, true); return d; }},
        {"score.history", [] { auto* d = ActivityHistoryView::create(0); if (d) dialogs()->addDialog(d, false, true); return d; }},
        {"score.info", [&event] {
             // The tip is no dialog: it is added to the running scene, so clearing the dialog
             // stack does not close it.
             auto* tip = HVRActivityTipDlg::create(event.get());
             if (tip) engine::Director::getInstance()->getRunningScene()->addChild(tip);
             return tip;
         }},
    };
    for (const Case& c : cases) {
        server.setReply(c.cmd, detail(200));
        // Holds the reply back long enough for the screen to be closed between request and answer.
        server.setDelay(c.cmd, 300);
        const size_t before = framesOf(c.cmd).size();
        // The screen is still used after the dialog stack has been cleared, so it is kept in a
        // holder and not as a bare pointer.
        HVRSafeObject<engine::Node> screen(c.open());
        ASSERT_NE(screen.get(), nullptr) << c.cmd;
        // The request must have gone out before the screen closes; otherwise there would be no
        // reply on its way and the case would check nothing.
        ASSERT_TRUE(pumpUntil([&] { return framesOf(c.cmd).size() > before; })) << c.cmd;
        dialogs()->removeAllDialog();
        // Needed for the tip, which the line above does not reach.
        screen->removeFromParent();
        // Waits until the late reply has been handled. This is the moment under test: a call back
        // into the closed screen would happen here.
        ASSERT_TRUE(settleAfter(c.cmd, before)) << c.cmd;
        // The delay belongs to the command and two cases share "score.info", so it is reset before
        // the next one sets its own.
        server.setDelay(c.cmd, 0);
    }
}

}  // namespace
