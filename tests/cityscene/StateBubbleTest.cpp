#include <algorithm>

#include "cityscene/CitySceneFixture.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRDialogController.h"
#include "Ext/HVRTextHelpers.h"
#include "controller/HVRGuideController.h"
#include "scene/building/HVRBuildingState.h"
#include "view/dialog/building/HVRUnlockBuildingTipDlg.h"

using namespace engine;

namespace {

// Bubbles made straight from the city table, on the running scene, with the world clock moved by
// hand; the free speed-up threshold is five minutes.
class StateBubbleTest : public CitySceneTest {
protected:
    static constexpr int kBarracks = 423000003;

    void SetUp() override {
        CitySceneTest::SetUp();
        city()->freeSpeedUpTime = 300;  // the base the city's pass keeps the threshold at
        city()->freeSpeedUpThreshold = 300;
    }

    // A barracks upgrade that began 400 s ago and ends in 600 s, on build queue 1.
    static HVRQueueInfo& upgradeBarracks() {
        HVRFunBuildInfo& record = putBuilding(423000, 3, 4, "barracks");
        record.state = FUN_BUILD_UPGRADING;
        record.time = 1000;
        record.updateTime = kNow + 600;
        HVRQueueInfo& queue = putQueue({{"qid", "1"}, {"type", "0"}, {"uuid", "q1"}, {"updateTime", ms(kNow + 600)}});
        queue.startTime = kNow - 400;
        queue.key = std::to_string(kBarracks);
        return queue;
    }

    HVRBuildingState* bubbleOn(int key, const Vec2& at = Vec2(200, 200)) {
        HVRBuildingState* bubble = HVRBuildingState::create(key);
        if (bubble) {
            bubble->setPosition(at);
            scene()->addChild(bubble);
        }
        return bubble;
    }

    static void setNow(double seconds) { data()->setWorldTime(seconds, 0); }

    static const CommandBase* lastSent(const std::string& name) {
        const std::vector<CommandBase*> commands = sent();
        for (auto it = commands.rbegin(); it != commands.rend(); ++it)
            if ((*it)->getCommand() == name) return *it;
        return nullptr;
    }
};

TEST_F(StateBubbleTest, AnUpgradeFillsItsBarUpToTheFreeThresholdThenOffersTheFreeFinish) {
    upgradeBarracks();
    std::vector<std::string> logLines;
    setLogSink([&](const std::string& line) { logLines.push_back(line); });
    HVRBuildingState* bubble = bubbleOn(kBarracks);
    setLogSink(nullptr);
    ASSERT_NE(bubble, nullptr);
    for (const std::string& line : logLines)
        EXPECT_EQ(line.find("is not bound"), std::string::npos) << "the layout binds every member: " << line;
    ASSERT_NE(bubble->getTimeBar(), nullptr);
    EXPECT_EQ(bubble->getTotalTime(), 1000);
    EXPECT_EQ(bubble->getLeftTime(), 600);
    EXPECT_FLOAT_EQ(bubble->getTimeBar()->getPercentage(), (1 - 300.0f / 1000) * 100);
    EXPECT_FALSE(bubble->isFreeNodeVisible());
    EXPECT_EQ(bubble->getTimeLabel()->getString(), CC_SECTOA(600));

    // The one-second timer follows the clock: full bar once only the free seconds remain.
    setNow(kNow + 150);
    step(1.0f);
    EXPECT_FLOAT_EQ(bubble->getTimeBar()->getPercentage(), (1 - 150.0f / 1000) * 100);
    EXPECT_FALSE(bubble->isFreeNodeVisible());
    setNow(kNow + 300);
    step(1.0f);
    EXPECT_TRUE(bubble->isFreeNodeVisible());
    EXPECT_FALSE(bubble->getBarNode()->isVisible());
    EXPECT_FALSE(bubble->getTimeLabel()->isVisible());
    EXPECT_EQ(bubble->getGuideNode("cd"), bubble->getGuideNode("cd")) << "stable";
    EXPECT_NE(bubble->getGuideNode("cd"), nullptr);
    EXPECT_TRUE(bubble->isCanClick());
}

TEST_F(StateBubbleTest, TheFreeFinishCompletesTheUpgradeOnceNoDialogIsOpen) {
    upgradeBarracks();
    setNow(kNow + 300);
    HVRBuildingState* bubble = bubbleOn(kBarracks);
    ASSERT_NE(bubble, nullptr);
    ASSERT_TRUE(bubble->isFreeNodeVisible());
    clearSent();

    dialogs()->addDialog(HVRUnlockBuildingTipDlg::create(9990008), false, true);
    ASSERT_GT(dialogs()->getCurrDlgCount(), 0);
    bubble->ClickState();
    EXPECT_EQ(data()->buildings.at(kBarracks).state, FUN_BUILD_UPGRADING) << "a dialog is open";
    EXPECT_EQ(lastSent("queue.ccd"), nullptr);
    dialogs()->removeAllDialog();
    ASSERT_EQ(dialogs()->getCurrDlgCount(), 0);

    bubble->ClickState();
    EXPECT_EQ(data()->buildings.at(kBarracks).state, FUN_BUILD_UPGRADE_DONE);
    const CommandBase* ccd = lastSent("queue.ccd");
    ASSERT_NE(ccd, nullptr);
    auto* isGold = dynamic_cast<Integer*>(ccd->getData()->objectForKey("isGold"));
    ASSERT_NE(isGold, nullptr);
    EXPECT_EQ(isGold->getValue(), 0);
    EXPECT_EQ(posts.objectsOf(notice::kGuideIndexChange).back(), "BU_423000_cd");
}

TEST_F(StateBubbleTest, AFreeFinishRefusedByTheCityPostsNothing) {
    upgradeBarracks();
    HVRBuildingState* bubble = bubbleOn(kBarracks);
    ASSERT_NE(bubble, nullptr);
    clearSent();
    bubble->onFreeBtnClick();  // 600 s left: outside the threshold
    EXPECT_EQ(data()->buildings.at(kBarracks).state, FUN_BUILD_UPGRADING);
    EXPECT_EQ(lastSent("queue.ccd"), nullptr);
    const auto triggers = posts.objectsOf(notice::kGuideIndexChange);
    EXPECT_EQ(std::count(triggers.begin(), triggers.end(), "BU_423000_cd"), 0);
}

TEST_F(StateBubbleTest, TheFreeFinishNeverShowsDuringTheTutorialStepsThatExplainTheTimer) {
    for (const char* step : {"6071400", "4072300", "6072800", "6074800", "6071300", "6072200", "6072700", "6074700",
                             "6071401", ""}) {
        SCOPED_TRACE(step);
        const bool hidden = std::string(step).size() == 7 && std::string(step) != "6071401";
        HVRGuideController::getInstance()->setCurrentStepId(step);
        upgradeBarracks();
        setNow(kNow + 300);
        HVRBuildingState* bubble = bubbleOn(kBarracks);
        ASSERT_NE(bubble, nullptr);
        EXPECT_EQ(bubble->isFreeNodeVisible(), !hidden);
        setNow(kNow + 301);
        bubble->onEnterFrame();
        EXPECT_EQ(bubble->isFreeNodeVisible(), !hidden);
        EXPECT_EQ(bubble->getGuideNode("cd") != nullptr, !hidden);
        EXPECT_FALSE(bubble->getBarNode()->isVisible()) << "the bar goes either way";
        bubble->removeFromParent();
        setNow(kNow);
    }
}

TEST_F(StateBubbleTest, AQueueWithoutStartTimeStartsNowAndAFinishedJobDropsItsTargets) {
    upgradeBarracks().startTime = 0;
    HVRBuildingState* bubble = bubbleOn(kBarracks);
    ASSERT_NE(bubble, nullptr);
    EXPECT_DOUBLE_EQ(queues()->getQueue(bubble->getQid())->startTime, kNow);
    EXPECT_EQ(bubble->getTotalTime(), 600);
    setNow(kNow + 600);
    bubble->onEnterFrame();
    EXPECT_EQ(bubble->getLeftTime(), 0);
    EXPECT_FALSE(bubble->getUpNode()->isVisible());
    EXPECT_FALSE(bubble->isFreeNodeVisible());
    EXPECT_FALSE(bubble->isCanClick());
}

TEST_F(StateBubbleTest, CheckTimeTakesTheNewFinishOfItsOwnBuildingOnly) {
    upgradeBarracks();
    HVRBuildingState* bubble = bubbleOn(kBarracks);
    ASSERT_NE(bubble, nullptr);
    queues()->getQueue(bubble->getQid())->updateTime = kNow + 900;
    HVRNotificationCenter* center = HVRNotificationCenter::sharedNotificationCenter();
    for (Ref* other : {static_cast<Ref*>(Integer::create(423000004)), static_cast<Ref*>(String::create("423000003")),
                       static_cast<Ref*>(nullptr)})
        center->postNotification(notice::kCheckTime, other);
    EXPECT_EQ(bubble->getLeftTime(), 600);
    center->postNotification(notice::kCheckTime, Integer::create(kBarracks));
    EXPECT_EQ(bubble->getLeftTime(), 900);
    EXPECT_EQ(bubble->getTotalTime(), 1300);
}

TEST_F(StateBubbleTest, TheHelpBuildingWithOpenMemberRequestsHelpsThemAllAtOnce) {
    putBuilding(402000, 5, 1, "embassy");
    data()->playerInfo.allianceHelpCount = 0;
    HVRBuildingState* quiet = bubbleOn(402000005);
    ASSERT_NE(quiet, nullptr) << "the help building always has a bubble";
    EXPECT_FALSE(quiet->isHelpNodeVisible());
    quiet->removeFromParent();
    data()->playerInfo.allianceHelpCount = 3;
    HVRBuildingState* bubble = bubbleOn(402000005);
    ASSERT_NE(bubble, nullptr);
    ASSERT_TRUE(bubble->isHelpNodeVisible());
    bubble->ClickState();
    EXPECT_FALSE(bubble->isHelpNodeVisible());
    EXPECT_EQ(HVRAllianceManager::getInstance()->getHelpAllCount(), 1);
    EXPECT_TRUE(HVRAllianceManager::getInstance()->getHelpCalls().empty()) << "no own job to help";
}

// --- collecting a finished job ---

TEST_F(StateBubbleTest, TheRecTargetCollectsThroughTheQueueControllerAndLocallyInTheTutorial) {
    struct Case {
        bool tutorial;
        bool sendsFinish;  ///< the training end goes to the server
    };
    for (const Case& c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(c.tutorial);
        HVRGuideController::getInstance()->setInNewGuide(c.tutorial);
        putBuilding(423000, 3, 4, "barracks");
        data()->soldiers["107001"].finishTime = kNow - 5;
        HVRQueueInfo& queue = putQueue({{"qid", "2"}, {"type", "1"}, {"uuid", "t2"}, {"updateTime", ms(kNow - 5)}});
        queue.startTime = kNow - 100;
        queue.key = HVRQueueController::getKey(107001, 1);
        const int qid = queue.qid;
        HVRBuildingState* bubble = bubbleOn(kBarracks);
        ASSERT_NE(bubble, nullptr);
        bubble->onShowRecState();  // as the building node does for a job that ended before
        ASSERT_TRUE(bubble->isRecNodeVisible()) << "a finished troop job";
        clearSent();

        EXPECT_TRUE(bubble->autoClickKey("troop"));
        EXPECT_EQ(data()->soldiers.at("107001").finishTime, 0);
        EXPECT_TRUE(queues()->getQueue(qid)->key.empty()) << "the queue controller ended the job";
        EXPECT_EQ(queues()->getCanRecQidByType(1), HVRQueueController::kNoQueue);
        EXPECT_EQ(!sent().empty(), c.sendsFinish);
        EXPECT_EQ(posts.objectsOf(notice::kGuideIndexChange).back(), "BU_423000_troop");
        bubble->removeFromParent();
    }
    HVRGuideController::getInstance()->setInNewGuide(false);
}

// --- resource bubbles ---

class ResourceBubbleTest : public StateBubbleTest {
protected:
    // A stone quarry at the position; full when its last collection lies an hour back.
    static void quarry(int position, bool full) {
        HVRFunBuildInfo& record = putBuilding(412000, position, 1, "stone" + std::to_string(position));
        record.para1 = 3600;
        record.para2 = 1000;
        record.refreshTime = full ? kNow - 3600 : kNow - 600;
    }
    static Touch* touchOn(HVRBuildingState* bubble, Touch& touch) {
        ControlButton* button = bubble->getGetButton();
        const Size size = button->getContentSize();
        touch.setTouchInfo(0, button->convertToWorldSpace(Vec2(size.width / 2, size.height / 2)), true);
        return &touch;
    }
    static bool collected(int key) { return data()->buildings.at(key).refreshTime == kNow; }
};

TEST_F(ResourceBubbleTest, ASwipeFromOneFullBuildingCollectsEveryFullOneItCrosses) {
    const std::vector<int> positions = {20, 21, 22, 23};
    for (int position : positions) quarry(position, true);
    std::vector<HVRBuildingState*> bubbles;
    for (size_t i = 0; i < positions.size(); ++i) {
        bubbles.push_back(bubbleOn(412000000 + positions[i], Vec2(150.0f + 250.0f * i, 300)));
        ASSERT_NE(bubbles.back(), nullptr);
        ASSERT_TRUE(bubbles.back()->isGetNodeVisible());
        EXPECT_FALSE(bubbles.back()->getGetButton()->isVisible()) << "the full mark stands in its place";
    }
    clearSent();

    Touch touch;
    ASSERT_TRUE(bubbles[0]->onTouchBegan(touchOn(bubbles[0], touch), nullptr));
    EXPECT_FALSE(bubbles[0]->isTouchReleased());
    EXPECT_TRUE(collected(412000020));
    bubbles[0]->onTouchMoved(touchOn(bubbles[1], touch), nullptr);
    bubbles[0]->onTouchMoved(touchOn(bubbles[2], touch), nullptr);
    bubbles[0]->onTouchMoved(touchOn(bubbles[2], touch), nullptr);  // still on the third: once
    bubbles[0]->onTouchEnded(&touch, nullptr);
    EXPECT_TRUE(bubbles[0]->isTouchReleased());

    EXPECT_TRUE(collected(412000021));
    EXPECT_TRUE(collected(412000022));
    EXPECT_FALSE(collected(412000023)) << "not touched";
    EXPECT_TRUE(bubbles[3]->isGetNodeVisible());
    const std::vector<std::string> names = sentNames();
    EXPECT_EQ(std::count(names.begin(), names.end(), "build.collect"), 3);
    EXPECT_EQ(posts.objectsOf(notice::kGuideIndexChange).back(), "BU_412000_collect");
}

TEST_F(ResourceBubbleTest, ATouchIsTakenOnlyOnAShownGetButtonWithNoDialogOpen) {
    quarry(20, true);
    HVRBuildingState* bubble = bubbleOn(412000020);
    ASSERT_NE(bubble, nullptr);
    Touch touch;
    touch.setTouchInfo(0, Vec2(-500, -500), true);
    EXPECT_FALSE(bubble->onTouchBegan(&touch, nullptr)) << "outside";
    dialogs()->addDialog(HVRUnlockBuildingTipDlg::create(9990008), false, true);
    EXPECT_FALSE(bubble->onTouchBegan(touchOn(bubble, touch), nullptr)) << "a dialog is open";
    EXPECT_TRUE(bubble->isTouchReleased());
    EXPECT_FALSE(collected(412000020));
}

TEST_F(ResourceBubbleTest, TheGaugeShowsTheStoredShareAndTheFullMarkAtTheCap) {
    for (const auto& [refresh, percent] : std::vector<std::pair<int, float>>{{100, 10}, {500, 50}, {1000, 100}}) {
        SCOPED_TRACE(refresh);
        quarry(20, false);
        data()->buildings.at(412000020).refreshTime = kNow - refresh;
        HVRBuildingState* bubble = bubbleOn(412000020);
        ASSERT_NE(bubble, nullptr);
        ASSERT_NE(bubble->getResBar(), nullptr);
        EXPECT_NEAR(bubble->getResBar()->getPercentage(), percent, 0.01f);
        EXPECT_EQ(bubble->getGetButton()->isVisible(), percent < 100);
        bubble->removeFromParent();
    }
}

}  // namespace
