/*
 * Checks the quest bar: which quest it remembers, how it draws an open or a completed one, its
 * badge, its story state and the panel that unlocks it. Most of the cases fill the quest data,
 * call onQuestStateUpdate and read the nodes, because filling alone doesn't redraw the bar. The
 * bar compares the new recommendation with the one it remembers, so the order of the steps in a
 * case matters. The last two fixtures put the screen on stage and let time run, since the unlock
 * panel and the bouncing tip are animations.
 */
#include <gtest/gtest.h>

#include "support/QuestFill.h"

#include "controller/HVRGuideController.h"
#include "controller/HVRTaskController.h"
#include "mainui/MainScreenSupport.h"
#include "support/PostLog.h"
#include "view/guide/HVRQuestUnlockAniView.h"
#include "model/HVRGlobalData.h"
#include "support/EngineTest.h"
#include "view/HVRGameUI.h"

namespace {
class QuestBarTest : public EngineTest {
protected:
    // All values are stored as strings, numbers included, so callers write "1" for a state or an
    // order.
    static engine::Dictionary* cityQuest(std::initializer_list<std::pair<const char*, std::string>> entries) {
        engine::Dictionary* quest = engine::Dictionary::create();
        for (const auto& [key, value] : entries) quest->setObject(engine::String::create(value), key);
        return quest;
    }
    // A null id leads to a null quest, which stands for having no recommendation at all.
    static void recommend(const char* id) {
        engine::Dictionary* quest = nullptr;
        if (id) {
            quest = engine::Dictionary::create();
            quest->setObject(engine::String::create(id), "id");
        }
        fillRecommendedQuest(quest);
    }
};

// The flight count is a running total, so the 1 in the last row means one flight over all four
// steps. Going from no quest to 2100101 isn't a replacement; going from 2100101 to 2100201 is.
TEST_F(QuestBarTest, ReplacedQuestFliesOnceAndBadgeFollowsWaitingCount) {
    HVRGameUI* ui = HVRGameUI::getInstance();
    HVRTaskController* tasks = HVRTaskController::getInstance();
    struct Step {
        const char* quest;
        int waiting;
        int flights;
        bool badge;
        const char* badgeText;
    } steps[] = {
        {nullptr, 2, 0, true, "2"},        // no quest: the badge alone
        {"2100101", 0, 0, false, ""},      // first quest after start: no flight
        {"2100101", -4, 0, false, ""},     // same quest; none waiting
        {"2100201", 1, 1, true, "1"},      // replaced: one flight
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.quest ? step.quest : "none");
        // The recommended quest and as many completed listed quests as wait.
        std::vector<engine::Dictionary*> quests;
        if (step.quest) quests.push_back(cityQuest({{"id", step.quest}}));
        // A waiting value of -4 adds no quest, just as 0 does, and the expected count below is
        // held at 0 to match.
        for (int i = 0; i < step.waiting; ++i) {
            const std::string n = std::to_string(i + 1);
            // With two waiting this makes the ids 290001 and 290002. State "1" marks them as
            // completed; the recommended quest has no state and so doesn't add to the count.
            quests.push_back(cityQuest({{"id", "29000" + n}, {"type", "2"}, {"order2", n}, {"state", "1"}}));
        }
        fillQuests(quests);
        EXPECT_EQ(tasks->getCompleteQuestNum(), std::max(step.waiting, 0));
        ui->onQuestStateUpdate();
        EXPECT_EQ(ui->questChangeFlights(), step.flights);
        EXPECT_EQ(ui->m_questTipBG->isVisible(), step.badge);
        EXPECT_EQ(ui->m_questTipNum->getString(), step.badgeText);
    }
}

TEST_F(QuestBarTest, GuideAndProgressHintDependOnQuestAndLevel) {
    HVRGameUI* ui = HVRGameUI::getInstance();
    struct Case {
        const char* quest;
        int mainLevel;
        bool needGuide, hint;
    } cases[] = {
        {"2403001", 3, true, false}, {"2200101", 4, false, true}, {"2200101", 5, false, false},
        {"2203101", 9, true, false}, {nullptr, 2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quest ? c.quest : "none");
        // The level is written straight into the building's record, so the bar sees it at the next
        // refresh.
        HVRGlobalData::shared()->buildings[400000000].level = c.mainLevel;
        recommend(c.quest);
        ui->onQuestStateUpdate();
        EXPECT_EQ(ui->isQuestNeedGuide(), c.needGuide);
        // The two rows for quest 2200101 differ in level alone: 4 gives the hint and 5 takes it
        // away.
        EXPECT_EQ(ui->getQuestProgressHint(), c.hint);
    }
}
TEST_F(QuestBarTest, CompletedQuestWigglesAndShowsItsClaimableLookOpenOneTheOther) {
    HVRGameUI* ui = HVRGameUI::getInstance();
    struct Case {
        const char* state;
        bool telep, tanHao, canGet, worklab, worklab2;
        size_t tickers;
    } cases[] = {
        {"1", true, false, true, false, true, 2},
        {"0", false, true, false, true, false, 1},
        {"1", true, false, true, false, true, 2},
    };
    // The order complete, open, complete makes the bar enter each look from the other one, so
    // leftovers of the previous look would show.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        engine::Dictionary* quest = engine::Dictionary::create();
        quest->setObject(engine::String::create("2100101"), "id");
        quest->setObject(engine::String::create(c.state), "state");
        fillRecommendedQuest(quest);
        ui->onQuestStateUpdate();
        EXPECT_EQ(ui->isCurrentQuestComplete(), c.state[0] == '1');
        EXPECT_EQ(ui->m_telepIcon->isVisible(), c.telep);
        EXPECT_EQ(ui->m_tanHaoIcon->isVisible(), c.tanHao);
        EXPECT_EQ(ui->m_canGet->isVisible(), c.canGet);
        EXPECT_EQ(ui->m_worklab->isVisible(), c.worklab);
        EXPECT_EQ(ui->m_worklab2->isVisible(), c.worklab2);
        // A completed quest puts two children into the name node and an open one puts one; a
        // refresh that didn't clear the old ones would raise the count from row to row.
        EXPECT_EQ(ui->m_questNameNode->getChildrenCount(), c.tickers);
        EXPECT_EQ(ui->m_telepIcon->getNumberOfRunningActions() > 0, c.telep) << "the wiggle runs only while complete";
        if (!c.telep) {
            // Stopping the wiggle halfway would leave the icon tilted, so the open look must also
            // bring the rotation back to 0.
            EXPECT_FLOAT_EQ(ui->m_telepIcon->getRotation(), 0);
        }
    }
    // The scripted quest of the tutorial replaces the name and nothing else.
    HVRGuideController::getInstance()->setInNewGuideFakeTask(true);
    // The last row left the claimable look with two name children. The scripted quest brings back
    // the open icon and a single child.
    ui->onQuestStateUpdate();
    EXPECT_TRUE(ui->m_tanHaoIcon->isVisible());
    EXPECT_FALSE(ui->m_telepIcon->isVisible());
    EXPECT_EQ(ui->m_questNameNode->getChildrenCount(), 1u);
}

TEST_F(QuestBarTest, CurrentQuestFollowsTheRecommendationAndTheScriptedQuestRedrawsTheBar) {
    HVRGameUI* ui = HVRGameUI::getInstance();
    EXPECT_EQ(HVRGameUI::COLOR_TASK, engine::Color3B(255, 255, 255));
    EXPECT_EQ(HVRGameUI::COLOR_TASK_COMPLETE, engine::Color3B(0, 255, 0));
    EXPECT_EQ(ui->currentQuest(), nullptr);
    recommend("2100101");
    ui->onQuestStateUpdate();
    // Stops the case here if there is no quest, since the next line reads through the pointer.
    ASSERT_NE(ui->currentQuest(), nullptr);
    EXPECT_EQ(ui->currentQuest()->itemId, "2100101");
    recommend(nullptr);
    ui->onQuestStateUpdate();
    EXPECT_EQ(ui->currentQuest(), nullptr);
    EXPECT_TRUE(ui->claimedQuest().empty());

    recommend("2100101");
    ui->onQuestStateUpdate();
    HVRGuideController::getInstance()->setInNewGuideFakeTask(true);
    // Redraws the bar for the scripted quest without a full quest update, which is why the
    // remembered id is still 2100101 afterwards.
    ui->refreshFakeTask();
    EXPECT_TRUE(ui->m_tanHaoIcon->isVisible());
    EXPECT_FALSE(ui->m_telepIcon->isVisible());
    EXPECT_EQ(ui->m_questNameNode->getChildrenCount(), 1u);
    EXPECT_EQ(ui->currentQuest()->itemId, "2100101") << "the scripted quest leaves the remembered one";
}

TEST_F(QuestBarTest, ClaimableHighlightFollowsTheRectNotice) {
    HVRGameUI* ui = HVRGameUI::getInstance();
    recommend("2100101");
    ui->onQuestStateUpdate();
    // The payload's type counts as well as its value: Integer 1 lights the highlight, while
    // Integer 2, the string "1" and null all put it out. The third row lights it again so that the
    // string has something to switch off.
    struct Case {
        engine::Ref* object;
        bool canGet;
    } cases[] = {{engine::Integer::create(1), true}, {engine::Integer::create(2), false},
                 {engine::Integer::create(1), true}, {engine::String::create("1"), false}, {nullptr, false}};
    for (const Case& c : cases) {
        ui->onPlayQuestRect(c.object);
        EXPECT_EQ(ui->m_canGet->isVisible(), c.canGet);
        // The open quest keeps its own background whatever the highlight.
        EXPECT_TRUE(ui->m_worklab->isVisible());
        EXPECT_FALSE(ui->m_worklab2->isVisible());
    }
}

TEST_F(QuestBarTest, StoryStateShowsTheHelpAndPostsItsEnd) {
    HVRGameUI* ui = HVRGameUI::getInstance();
    // Has to exist before the first state change, because the count of 2 further down covers
    // everything posted since then.
    PostLog log({"NewPlotFinish"});
    ui->setNewPlot(1);
    EXPECT_EQ(ui->isNewPlot(), 1);
    EXPECT_FALSE(ui->m_newuserHelpNode->isVisible());
    EXPECT_FALSE(ui->m_rechargeNode->isVisible());
    ui->setNewPlotFinish();
    EXPECT_EQ(ui->isNewPlot(), 2);
    EXPECT_TRUE(ui->m_newuserHelpNode->isVisible());
    EXPECT_EQ(log.count("NewPlotFinish"), 2);
    // Ends the story state: the value has gone from 1 through 2 back to 0.
    ui->setFeedBackVisible();
    EXPECT_EQ(ui->isNewPlot(), 0);
}
}  // namespace

namespace {
class QuestUnlockTest : public MainScreenTest {};

TEST_F(QuestUnlockTest, PanelIgnoresEarlyTouchesThenLeavesAndItsIconFliesIntoTheBar) {
    // Starts from the locked state, with the entry hidden both in the store and on screen, so that
    // the panel's end has something to undo.
    engine::UserDefault::getInstance()->setStringForKey("hideQuestGuide", "hideQuest");
    HVRGameUI* gui = ui();
    gui->m_questIcon->setVisible(false);
    gui->showQuestUnlockPanel();
    auto* view = dynamic_cast<HVRQuestUnlockAniView*>(gui->getUnlockView());
    ASSERT_NE(view, nullptr);
    // The panel hangs on the running scene and not on the main screen, so it is looked up through
    // getUnlockView.
    EXPECT_EQ(view->getParent(), engine::Director::getInstance()->getRunningScene());
    engine::Touch touch;
    EXPECT_TRUE(view->onTouchBegan(&touch, nullptr));  // swallowed while it shows
    view->onTouchEnded(&touch, nullptr);
    run(0.1f);
    EXPECT_NE(view->getParent(), nullptr) << "a touch before the opening ends does nothing";
    run(1.0f);
    ASSERT_TRUE(view->canContinue());
    // The next touch takes the panel out of the scene, which may drop its last reference; the
    // retain keeps the pointer valid for the check of its parent.
    view->retain();
    view->onTouchEnded(&touch, nullptr);
    run(0.6f);
    EXPECT_EQ(view->getParent(), nullptr);
    view->release();
    engine::Node* scene = engine::Director::getInstance()->getRunningScene();
    // The two tagged nodes are on the scene once the panel has left, and they remove themselves
    // within the 3.5 seconds that follow.
    EXPECT_NE(scene->getChildByTag(1234), nullptr);
    EXPECT_NE(scene->getChildByTag(1235), nullptr);
    run(3.5f);
    EXPECT_EQ(scene->getChildByTag(1234), nullptr);
    EXPECT_EQ(scene->getChildByTag(1235), nullptr);
    EXPECT_TRUE(gui->isQuestIconVisible());
    EXPECT_TRUE(shown(gui->m_UIQuestNode.get()));
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("hideQuestGuide", "x"), "");
    EXPECT_FLOAT_EQ(gui->m_telepIcon->getScaleY(), 1.0f);
}
}  // namespace

namespace {
class QuestTipTest : public MainScreenTest {};

TEST_F(QuestTipTest, TheTipBouncesThreeTimesRestsAndStartsAgain) {
    HVRGameUI* gui = ui();
    engine::Node* tip = gui->m_questTipNode.get();
    ASSERT_NE(tip, nullptr);
    // Sets a known rest position before the animation starts, so the heights below can be compared
    // with 75.4.
    tip->setPosition(-398.8f, 75.4f);
    gui->playQusetTiAnim();
    run(0.2f);
    // The first move lifts the tip by 10, from 75.4 to 85.4, and leaves x alone.
    EXPECT_NEAR(tip->getPositionY(), 85.4f, 0.5f);
    EXPECT_FLOAT_EQ(tip->getPositionX(), -398.8f);
    run(2.3f);  // three rounds of four moves end at the rest position
    EXPECT_NEAR(tip->getPositionY(), 75.4f, 0.01f);
    // 7.3 seconds after the start the tip is still at rest; 0.4 seconds later it has left that
    // height again, so the pause ends between the two.
    run(4.8f);  // the rest
    EXPECT_NEAR(tip->getPositionY(), 75.4f, 0.01f);
    run(0.4f);  // the next round has begun
    EXPECT_GT(tip->getNumberOfRunningActions(), 0u);
    EXPECT_GT(tip->getPositionY(), 75.5f);
}
}  // namespace
