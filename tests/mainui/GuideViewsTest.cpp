/*
 * Runs the tutorial's views through their visible life: layout at creation, entry animation,
 * touches, and the notifications or commands they end with. A view that is only created shows its
 * starting layout; adding it to the scene starts its animation, and run() then moves time forward
 * to just before and just after each expected moment. PostLog collects notifications, commandsSent
 * reads the network queues, and the counter below the views shows whether a touch was claimed.
 * Views that remove themselves are retained by the test so that they can still be examined
 * afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Ext/HVRCityNotifications.h"
#include "command/CommandBase.h"
#include "controller/HVRNetController.h"
#include "mainui/GuideSupport.h"
#include "model/HVRGlobalData.h"
#include "view/guide/HVRGuidePlotTip.h"
#include "view/guide/HVRGuideTroopChooseView.h"
#include "view/guide/HVRManhuaView.h"
#include "view/guide/HVRPlotView.h"
#include "view/guide/HVRStoryView.h"

using namespace engine;

namespace {

class GuideViewsTest : public GuideViewTest {
protected:
    // Gives null when the view cannot be created, so callers assert on the result. Adding the view
    // to the scene starts its entry animation and its click delay.
    HVRPlotView* addPlot(const std::string& plotId) {
        HVRPlotView* plot = HVRPlotView::create(plotId);
        if (plot) scene()->addChild(plot);
        return plot;
    }
    // The names of the commands waiting or sent, oldest first.
    static std::vector<std::string> commandsSent() {
        std::vector<std::string> names;
        HVRNetController* net = HVRNetController::shared();
        // Commands already sent are older than those still waiting, so the sent queue is read
        // first.
        for (const auto* queue : {&net->getSentQueue(), &net->getRequestQueue()})
            for (const auto& command : *queue) names.push_back(command->getCommand());
        return names;
    }
    static int countOf(const std::vector<std::string>& names, const std::string& name) {
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
};

TEST_F(GuideViewsTest, OneSpeakerRecordsPlaceFigureTextAndPanel) {
    struct Case {
        const char* plotId;
        int mode;
        float mainY;  ///< half the window height, lowered by the seat
        float iconX, contentX, nextX;
        Vec2 anchor;
        bool mirrored;
    };
    // The window is 852 high, so its middle is 426, and each seat after the first lowers the view
    // by 100: seat 3 gives 426 - 200 = 226 and seat 4 gives 126. Only at="2" puts the figure on
    // the right, which turns the sign of the three x values, moves the anchor to the other corner
    // and drops the mirroring.
    const Case cases[] = {
        {"3010100", HVRPlotView::kFigureLeft, 426, -324, 125, 286, Vec2(0, 0), true},
        {"3010101", HVRPlotView::kFigureRight, 226, 324, -125, -286, Vec2(1, 0), false},
        {"3010102", HVRPlotView::kFigureLeft, 326, -324, 125, 286, Vec2(0, 0), true},
        {"3010103", HVRPlotView::kFigureLeft, 126, -324, 125, 286, Vec2(0, 0), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.plotId);
        // The view is not added to the scene, so these are the values before any entry action has
        // moved or faded something.
        HVRPlotView* plot = HVRPlotView::create(c.plotId);
        ASSERT_NE(plot, nullptr);
        EXPECT_EQ(plot->getMode(), c.mode);
        EXPECT_FALSE(plot->getMain2Node()->isVisible());
        EXPECT_EQ(plot->getContentText()->getString(), "Alpha");
        // The record does have the name "n", but it is not shown for a single speaker.
        EXPECT_EQ(plot->getNameText()->getString(), "");
        EXPECT_EQ(plot->getMainNode()->getPositionY(), c.mainY);
        EXPECT_EQ(plot->getIconNode()->getPositionX(), c.iconX);
        EXPECT_EQ(plot->getContentText()->getPositionX(), c.contentX);
        EXPECT_EQ(plot->getNextNode()->getPositionX(), c.nextX);
        ASSERT_NE(plot->getFigure(), nullptr);
        EXPECT_EQ(plot->getFigure()->getParent(), plot->getIconNode());
        EXPECT_EQ(plot->getFigure()->getDisplayName(), "guide_woman.png");
        EXPECT_EQ(plot->getFigure()->getAnchorPoint(), c.anchor);
        EXPECT_EQ(plot->getFigure()->isFlippedX(), c.mirrored);
        EXPECT_EQ(plot->getFigure()->getOpacity(), 0) << "fades in on entry";
        EXPECT_FALSE(plot->getSkipNode()->isVisible());
        EXPECT_FALSE(plot->getAtkButton()->isVisible());
    }
}

TEST_F(GuideViewsTest, SingleSpeakerEntersFigureAndTextBox) {
    HVRPlotView* plot = addPlot("3010100");
    ASSERT_NE(plot, nullptr);
    // Long enough for both the figure's fade and the text box's slide to have ended.
    run(0.5f);
    EXPECT_EQ(plot->getFigure()->getOpacity(), 255);
    EXPECT_EQ(plot->getTxtNode()->getPositionX(), 320) << "half the window width";
}

TEST_F(GuideViewsTest, TwoSpeakersSlideInFromTheirSides) {
    // Created without being added, so that the starting positions can be read before the slides
    // begin.
    HVRPlotView* plot = HVRPlotView::create("3010200");
    ASSERT_NE(plot, nullptr);
    EXPECT_EQ(plot->getMode(), HVRPlotView::kTwoSpeakers);
    EXPECT_TRUE(plot->getMain2Node()->isVisible());
    EXPECT_EQ(plot->getContentText()->getString(), "Alpha");
    EXPECT_EQ(plot->getContent2Text()->getString(), "Beta");
    ASSERT_NE(plot->getFigure(), nullptr);
    ASSERT_NE(plot->getFigure2(), nullptr);
    EXPECT_EQ(plot->getFigure()->getDisplayName(), "guide_woman.png");
    EXPECT_EQ(plot->getFigure2()->getDisplayName(), "guide_man.png");
    EXPECT_EQ(plot->getFigure2()->getParent(), plot->getIcon2Node());
    EXPECT_EQ(plot->getFigure2()->getAnchorPoint(), Vec2(0, 0));
    // The slides are checked as distances from these starting points: each figure moves 600 to the
    // right and each text box 700 to the left.
    const float icon = plot->getIconNode()->getPositionX(), icon2 = plot->getIcon2Node()->getPositionX();
    const float txt = plot->getTxtNode()->getPositionX(), txt2 = plot->getTxt2Node()->getPositionX();
    EXPECT_EQ(plot->getMainNode()->getPositionX(), 170);

    scene()->addChild(plot);
    // At 0.4 s the first figure has arrived while the second speaker has not yet begun.
    run(0.4f);
    EXPECT_FLOAT_EQ(plot->getIconNode()->getPositionX(), icon + 600);
    EXPECT_FLOAT_EQ(plot->getIcon2Node()->getPositionX(), icon2) << "starts after 0.5 s";
    // At 1.4 s in all, both speakers have finished.
    run(1.0f);
    EXPECT_FLOAT_EQ(plot->getTxtNode()->getPositionX(), txt - 700);
    EXPECT_FLOAT_EQ(plot->getIcon2Node()->getPositionX(), icon2 + 600);
    EXPECT_FLOAT_EQ(plot->getTxt2Node()->getPositionX(), txt2 - 700);
}

TEST_F(GuideViewsTest, PlayersOwnBustIsThatOfG026OnlyForItsBodyPicture) {
    struct Case {
        const char* pic;
        const char* bust;
    };
    // "g012" stands for any other picture: it has no case of its own and falls back to the g044
    // bust.
    const Case cases[] = {{"g026", "g026_bust.png"}, {"g044", "g044_bust.png"}, {"g012", "g044_bust.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pic);
        // The bust is chosen while the view is being created, so the picture has to be set first.
        HVRGlobalData::shared()->playerInfo.pic = c.pic;
        HVRPlotView* plot = HVRPlotView::create("3010300");
        ASSERT_NE(plot, nullptr);
        ASSERT_NE(plot->getFigure(), nullptr);
        EXPECT_EQ(plot->getFigure()->getDisplayName(), c.bust);
        EXPECT_EQ(plot->getFigure()->getAnchorPoint(), Vec2(1, 0));
        EXPECT_TRUE(plot->getFigure()->isFlippedX());
        // 500 high limited to 350, then scaled by 0.82.
        EXPECT_NEAR(plot->getFigure()->getScale(), 350.f / 500 * 0.82f, 1e-4);
    }
}

TEST_F(GuideViewsTest, ActionButtonAndHiddenSpeaker) {
    // With the action button shown, the next mark gives way to it and the guide is pointed at the
    // button.
    HVRPlotView* withButton = HVRPlotView::create("3010400");
    ASSERT_NE(withButton, nullptr);
    EXPECT_TRUE(withButton->getAtkButton()->isVisible());
    EXPECT_FALSE(withButton->getNextNode()->isVisible());
    EXPECT_EQ(withButton->getGuideNode(), withButton->getAtkButton());

    // Hiding the speaker hides figure and text box but not the main node, which is then what the
    // guide is given.
    HVRPlotView* hidden = HVRPlotView::create("3010500");
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->getIconNode()->isVisible());
    EXPECT_FALSE(hidden->getTxtNode()->isVisible());
    EXPECT_EQ(hidden->getGuideNode(), hidden->getMainNode());

    // The view takes over the step at creation, so the step is set before create. During a step
    // the view offers the guide no node at all.
    guide->setCurrentStepId("3070500");
    HVRPlotView* duringStep = HVRPlotView::create("3010100");
    ASSERT_NE(duringStep, nullptr);
    EXPECT_EQ(duringStep->getStepId(), "3070500");
    EXPECT_EQ(duringStep->getGuideNode(), nullptr);
}

TEST_F(GuideViewsTest, TapClosesOnlyAfterTheStepsDelayAndNeverInTheAutomaticSteps) {
    struct Case {
        const char* step;
        float delay;
        bool tapCloses;
    };
    // Steps 3070200 to 3070400 wait longer and ignore taps; the steps on either side of them
    // behave like having no step, with 0.5 s and closing by a tap.
    const Case cases[] = {
        {"", 0.5f, true},         {"3070100", 0.5f, true},  {"3070200", 2.0f, false},
        {"3070300", 2.0f, false}, {"3070400", 3.0f, false}, {"3070500", 0.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        guide->setCurrentStepId(c.step);
        // Must exist before the view is added, because entering the scene already posts
        // kPopupViewIn.
        PostLog posts({notice::kPlotPlayOver, notice::kPopupViewIn, notice::kPopupViewOut});
        HVRPlotView* plot = addPlot("3010100");
        ASSERT_NE(plot, nullptr);
        EXPECT_EQ(posts.count(notice::kPopupViewIn), 1);
        EXPECT_FLOAT_EQ(plot->clickableDelay(), c.delay);

        // Stops 0.1 s short of the delay, and the next run goes 0.1 s past it. With a delay of 2 s
        // the checks fall at 1.9 s and 2.1 s.
        run(c.delay - 0.1f);
        EXPECT_FALSE(plot->isClickable());
        view()->tap(Vec2(320, 426));
        EXPECT_EQ(posts.count(notice::kPlotPlayOver), 0);
        run(0.2f);
        EXPECT_TRUE(plot->isClickable());
        // The counter runs on through all the cases, so only the difference is compared.
        const int below0 = below->began;
        view()->tap(Vec2(320, 426));
        // Two taps follow each other, yet at most one kPlotPlayOver is expected: once closed by
        // the first tap, the view does not post again for the second.
        view()->tap(Vec2(10, 10));
        EXPECT_EQ(below->began, below0) << "the dialogue claims every touch";
        EXPECT_EQ(posts.count(notice::kPlotPlayOver), c.tapCloses ? 1 : 0);
        if (!c.tapCloses) {
            // Such a step ends by the guide's automatic click.
            plot->autoClick();
            EXPECT_EQ(posts.count(notice::kPlotPlayOver), 1);
        }
        // Leaving the scene is what posts kPopupViewOut, once for each view.
        plot->removeFromParent();
        EXPECT_EQ(posts.count(notice::kPopupViewOut), 1);
    }
}

TEST_F(GuideViewsTest, ActionButtonPressesOnlyOnceTheViewIsClickable) {
    PostLog posts({notice::kPlotPlayOver});
    HVRPlotView* plot = addPlot("3010400");
    ASSERT_NE(plot, nullptr);
    const Vec2 button = worldOf(plot->getAtkButton());
    // At 0.3 s the 0.5 s delay is still running, so even a tap right on the button does nothing.
    // The second run brings the time to 0.6 s.
    run(0.3f);
    view()->tap(button);
    EXPECT_EQ(posts.count(), 0);
    run(0.3f);
    view()->tap(Vec2(10, 10));
    EXPECT_EQ(posts.count(), 0) << "with the button shown, only the button closes";
    view()->tap(button);
    EXPECT_EQ(posts.count(), 1);
}

// Building guide mode is refused, without an error, if a step is set or the new player's guide is
// on. The two conditions are tried one at a time.
TEST_F(GuideViewsTest, BuildingGuideModeOnlyOutsideTheTutorial) {
    HVRPlotView* plot = HVRPlotView::create("3010100");
    ASSERT_NE(plot, nullptr);
    EXPECT_FALSE(plot->isBuildingGuide());
    plot->setBuildingGuide(true);
    EXPECT_TRUE(plot->isBuildingGuide());

    guide->setCurrentStepId("3070100");
    HVRPlotView* inChain = HVRPlotView::create("3010100");
    inChain->setBuildingGuide(true);
    EXPECT_FALSE(inChain->isBuildingGuide());
    // The step is cleared again so that only the new-guide flag can be the reason for the next
    // refusal.
    guide->setCurrentStepId("");
    guide->setInNewGuide(true);
    HVRPlotView* newPlayer = HVRPlotView::create("3010100");
    newPlayer->setBuildingGuide(true);
    EXPECT_FALSE(newPlayer->isBuildingGuide());
}

// The guide chain is looked at twice: when the mode is switched on and again when the dialogue
// closes. A chain that starts in between leaves the mode on but still costs the reward.
TEST_F(GuideViewsTest, BuildingGuideDialogueAsksForItsRewardOnlyWhenClosedOutsideAGuideChain) {
    struct Case {
        const char* name;
        bool chainStartsMeanwhile;
        bool byActionButton;
        int rewards;
    };
    const Case cases[] = {
        {"closed by a tap", false, false, 1},
        {"closed during a guide chain", true, false, 0},
        {"closed by the action button", false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The second case leaves a step set, and with it setBuildingGuide would be refused in the
        // third.
        guide->setCurrentStepId("");
        // Commands of earlier cases stay in the queues, so the count before this case is
        // subtracted.
        const int before = countOf(commandsSent(), "guider.reward");
        HVRPlotView* plot = addPlot("3010100");
        ASSERT_NE(plot, nullptr);
        plot->setBuildingGuide(true);
        ASSERT_TRUE(plot->isBuildingGuide());
        if (c.chainStartsMeanwhile) guide->setCurrentStepId("3070100");
        // Goes past the 0.5 s click delay; an earlier tap would not close the dialogue.
        run(0.6f);
        // Record 3010100 shows no action button to tap, so its handler is called directly.
        if (c.byActionButton)
            plot->onAtkClick();
        else
            view()->tap(Vec2(320, 426));
        EXPECT_EQ(countOf(commandsSent(), "guider.reward") - before, c.rewards);
        plot->removeFromParent();
    }
}

// The card posts twice, in a fixed order: the battle end between 3.4 and 3.6 s, then the index
// change, by 4.1 s, with the card's own key as its object.
TEST_F(GuideViewsTest, BattleEndCardPostsTheBattleEndThenPassesItsStep) {
    PostLog posts({notice::kGuideBattleEnd, notice::kGuideIndexChange});
    HVRGuidePlotTip* tip = HVRGuidePlotTip::create(HVRGuidePlotTip::kBattleEndKey);
    ASSERT_NE(tip, nullptr);
    scene()->addChild(tip);
    EXPECT_EQ(tip->getContentText()->getString(), "Victory");
    // The text starts unseen at double size, and the entry action brings it in.
    EXPECT_EQ(tip->getContentText()->getOpacity(), 0);
    EXPECT_EQ(tip->getContentText()->getScale(), 2.0f);
    EXPECT_EQ(tip->getPositionY(), 0);

    run(1.2f);
    EXPECT_EQ(tip->getColorLayer()->getOpacity(), 255);
    run(2.2f);  // 3.4 s
    EXPECT_EQ(posts.count(), 0);
    EXPECT_EQ(tip->getContentText()->getOpacity(), 255);
    run(0.2f);  // 3.6 s
    EXPECT_EQ(posts.names, std::vector<std::string>{notice::kGuideBattleEnd});
    run(0.5f);  // 4.1 s
    EXPECT_EQ(posts.names, (std::vector<std::string>{notice::kGuideBattleEnd, notice::kGuideIndexChange}));
    EXPECT_EQ(posts.objectsOf(notice::kGuideIndexChange), std::vector<std::string>{"3070710"});
    // At 5.1 s in all, the backdrop has faded out again.
    run(1.0f);
    EXPECT_EQ(tip->getColorLayer()->getOpacity(), 0);

    HVRGuidePlotTip* plain = HVRGuidePlotTip::create("3110113");
    scene()->addChild(plain);
    // Runs well past the times at which the battle-end card posted. The total of 2 below is still
    // that card's two notifications.
    run(6);
    EXPECT_EQ(plain->getContentText()->getString(), "Build the farm");
    EXPECT_EQ(posts.count(), 2) << "other cards post nothing";
}

TEST_F(GuideViewsTest, ComicShowsItsPagesAndEndsAfterFiveAndAHalfSeconds) {
    PostLog posts({notice::kManhuaEnd});
    HVRManhuaView* comic = HVRManhuaView::create();
    ASSERT_NE(comic, nullptr);
    // The comic takes itself out of the scene at the end, which drops the scene's reference.
    // Without this one, the checks after that would read a freed object.
    comic->retain();
    scene()->addChild(comic);
    EXPECT_EQ(comic->getLabel(1)->getString(), "Line one");
    EXPECT_EQ(comic->getLabel(2)->getString(), "Line two");
    // The third label skips a text: it shows 77550004, not 77550003.
    EXPECT_EQ(comic->getLabel(3)->getString(), "Line four");
    // The page is made for a height of 1136 and squeezed to the window's 852, a factor of 0.75.
    EXPECT_FLOAT_EQ(comic->getMainNode()->getScaleY(), 852.f / 1136);
    EXPECT_EQ(comic->getPosition(), Vec2(320, 426));

    view()->tap(Vec2(320, 426));
    EXPECT_EQ(below->began, 0) << "claimed and ignored";
    // 5.4 s is just before the end and the next run reaches 5.6 s, which brackets the 5.5 s
    // duration.
    run(5.4f);
    EXPECT_EQ(comic->getParent(), scene());
    EXPECT_EQ(posts.count(), 0);
    run(0.2f);
    EXPECT_EQ(comic->getParent(), nullptr);
    EXPECT_EQ(posts.count(notice::kManhuaEnd), 1);
    EXPECT_EQ(countOf(commandsSent(), "stat.tt"), 1) << "the step \"2\" recorded";
    comic->release();
}

TEST_F(GuideViewsTest, StoryLinesRiseIntoPlaceAndTheViewLeaves) {
    HVRStoryView* story = HVRStoryView::create();
    ASSERT_NE(story, nullptr);
    // Keeps the view alive after it removes itself, for the checks on its parent and touch state.
    story->retain();
    scene()->addChild(story);
    EXPECT_EQ(story->getLines(), (std::vector<std::string>{"Line one", "Line two", "Line three", "Line four"}));
    const float lineHeight = story->getLineHeight();
    // A height of zero would make the position checks below meaningless, since all lines would
    // start at the same place.
    ASSERT_GT(lineHeight, 0);
    for (int i = 0; i < HVRStoryView::kLineCount; ++i) {
        SCOPED_TRACE(i);
        // The lines start stacked downwards from 284, a third of the window's 852. With a line
        // height of 30 they would start at 254, 224, 194 and 164.
        EXPECT_FLOAT_EQ(story->getLineLabel(i)->getPositionY(), 284 - (i + 1) * lineHeight);
        EXPECT_EQ(story->getLineLabel(i)->getOpacity(), 0);
    }
    view()->tap(Vec2(320, 426));
    EXPECT_EQ(below->began, 0);

    // The first line reaches a third of the window at 70 points a second.
    run(lineHeight / 70 + 0.05f);
    // The tolerance is four frames of movement at 60 frames a second, about 4.7 points; the extra
    // 0.05 s above amounts to 3.5 points.
    EXPECT_NEAR(story->getLineLabel(0)->getPositionY(), 284, 70.f / 60 * 4);
    // The last line needs 4 L to the middle and 284 - 3 L up to its place, then the view fades out.
    const float lastLine = (4 * lineHeight + 284 - 3 * lineHeight) / 70;
    run(lastLine);
    EXPECT_EQ(story->getParent(), scene());
    run(1.2f);
    EXPECT_EQ(story->getParent(), nullptr);
    // Touches must be given up on leaving, or the retained view would go on claiming them.
    EXPECT_FALSE(story->isTouchEnabled());
    story->release();
}

TEST_F(GuideViewsTest, TroopPanelDropsInThenEitherButtonHandsTheChoiceToTheGuide) {
    // Decides the lord picture, so it is set before the panels are created.
    HVRGlobalData::shared()->playerInfo.pic = "g026";
    // A press removes the panel, so each button gets a fresh one, along with a fresh log that
    // expects exactly one post.
    for (bool left : {true, false}) {
        SCOPED_TRACE(left ? "left" : "right");
        PostLog posts({notice::kGuideIndexChange});
        HVRGuideTroopChooseView* panel = HVRGuideTroopChooseView::create();
        ASSERT_NE(panel, nullptr);
        panel->retain();
        scene()->addChild(panel);
        // The panel starts 1000 above its place at 426. Both buttons stay disabled during the
        // drop, so a choice cannot be made while they are moving.
        EXPECT_EQ(panel->getPanel()->getPosition(), Vec2(320, 1426));
        EXPECT_FALSE(panel->getLeftButton()->isEnabled());
        EXPECT_FALSE(panel->getRightButton()->isEnabled());
        EXPECT_EQ(panel->getTitleLeft()->getString(), "Footmen");
        EXPECT_EQ(panel->getContentRight()->getString(), "Archers");
        EXPECT_EQ(panel->getLordPicture()->getDisplayName(), "g026_bust.png");

        view()->tap(Vec2(10, 10));
        // Even a tap outside the panel during the drop must not reach what lies below.
        EXPECT_EQ(below->began, 0) << "claims every touch";
        run(0.7f);
        EXPECT_EQ(panel->getPanel()->getPosition(), Vec2(320, 426));
        ControlButton* button = left ? panel->getLeftButton() : panel->getRightButton();
        EXPECT_TRUE(button->isEnabled());
        // The button's world position is taken only now, after the drop, since it moves with the
        // panel.
        view()->tap(worldOf(button));
        // Both buttons post the same object, so the notification does not tell which side was
        // chosen.
        EXPECT_EQ(posts.objectsOf(notice::kGuideIndexChange), std::vector<std::string>{"backup_troop_choice"});
        // The panel has left already within the tap, before another frame runs; only the test's
        // reference keeps it valid here.
        EXPECT_EQ(panel->getParent(), nullptr);
        EXPECT_FALSE(panel->isTouchEnabled());
        // Lets a few frames pass after the press before the test gives up its reference.
        run(0.1f);
        panel->release();
    }
}

}  // namespace
