// The titan scene of scene 14 on the titan controller: its layout, taps, drops and their pools,
// the boss fight, the level list and the locking while dialogs are open.

#include <string>

#include "titan/TitanFixture.h"
#include "Ext/GUI/HVRLabel.h"
#include "command/TitanCommands.h"
#include "controller/HVRGameController.h"
#include "controller/HVRSceneController.h"
#include "scene/Titan/HVRTitanDrops.h"
#include "scene/Titan/HVRTitanScene.h"
#include "support/HintCards.h"
#include "view/dialog/HVRTitanNoticeDlg.h"
#include "view/dialog/titan/HVRTitanLevelCell.h"
#include "view/dialog/chat/ChatView.h"

using namespace engine;
using nlohmann::json;

namespace {

// The test levels with a boss no hero beats in its time.
std::string sceneDatabase() {
    std::string database = kTitanTestDatabase;
    const std::string boss = "bossblood=\"500\"";
    database.replace(database.find(boss), boss.size(), "bossblood=\"1e6\"");
    return database;
}

const char* const kSceneTexts =
    "E000000=Something went wrong\n70000004=Beat the boss of your top level first\n101547=More heroes are coming\n";
const json kSlowLevel = {{"hungLevel", "2"}, {"currHungLevel", "2"}};

class TitanSceneTest : public TitanTest {
protected:
    void SetUp() override {
        TitanTest::SetUp();
        database = sceneDatabase();
        loadLocalTables(kSceneTexts, database.c_str());
        TextureCache::getInstance()->addImage(HVRTitanScroll::kPicture, Size(40, 40));
        TextureCache::getInstance()->addImage(HVRTitanLightBall::kPicture, Size(40, 40));
        seedTitanDropSide(3);
    }

    // Scene 14 entered as the player enters it; its "get.hung" waits in the queue.
    HVRTitanScene* enter() {
        HVRSceneController::getInstance()->gotoScene(HVRSceneController::kTitanSceneId, false, true, -1);
        step(0.1f, 12);
        return dynamic_cast<HVRTitanScene*>(HVRSceneController::getInstance()->getCurrentLayerByLevel(0));
    }

    // Entered, with the server state of "get.hung" answered.
    HVRTitanScene* play(json state = json::object()) {
        HVRTitanScene* titanScene = enter();
        if (!titanScene) return nullptr;
        json params = {{"currHungLevel", "1"}, {"hungLevel", "1"}, {"itemNum", "0"}, {"supplyNum", "0"},
                       {"remainKillNum", "500"}, {"currSupplyNum", "0"}, {"currItemNum", "0"},
                       {"skills", json::array()}, {"buffs", json::array()}};
        params.update(state);
        offer(new HVRTitanGetCommand(), params);
        return titanScene;
    }

    // The window point of a node's centre.
    static Vec2 centreOf(const Node* node) {
        return node->convertToWorldSpace(Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
    }
    // A point of the play field that is no button, drop or list.
    static Vec2 field() { return Vec2(320, 560); }
    void tap(const Vec2& point) { view()->tap(point); }

    static int figuresIn(const Node* place) {
        int figures = 0;
        for (Node* child : place->getChildren())
            if (auto* figure = dynamic_cast<HVRTitanCharacter*>(child); figure && !figure->isDead()) ++figures;
        return figures;
    }
    static std::string text(const HVRLabel* label) { return label ? label->getString() : "<none>"; }

    std::string database;
};

TEST_F(TitanSceneTest, TheSceneWaitsForTheServerAndStandsInForTheController) {
    HVRTitanScene* titanScene = enter();
    ASSERT_NE(titanScene, nullptr);
    EXPECT_EQ(titan()->getTitanScene(), titanScene);
    EXPECT_EQ(sent("get.hung").size(), 1u);
    EXPECT_NE(HVRGameController::getInstance()->getWaitView(), nullptr);
    EXPECT_FALSE(titanScene->getSkillBtn()->isEnabled());
    EXPECT_FALSE(titanScene->getBossBtn()->isEnabled());
    EXPECT_FALSE(titanScene->getBossBtnNode()->isVisible());
    EXPECT_FALSE(titanScene->getTimeLabel()->isVisible());
    EXPECT_FALSE(titanScene->getMaxNoticeLabel()->isVisible());
    EXPECT_EQ(titanScene->getScrollPool().size(), 30u);
    EXPECT_EQ(titanScene->getLightBallPool().size(), 100u);
    EXPECT_EQ(titanScene->showingScrolls() + titanScene->showingLightBalls(), 0);

    // A tap before the state is in deals nothing.
    tap(field());
    EXPECT_EQ(titan()->getTarget(), nullptr);
}

TEST_F(TitanSceneTest, TheServerStateBuildsThePlayField) {
    HVRTitanScene* titanScene = play({{"hungLevel", "2"}, {"itemNum", "1234567"}, {"supplyNum", "532"}});
    ASSERT_NE(titanScene, nullptr);
    ASSERT_TRUE(titanScene->isStarted());
    EXPECT_EQ(HVRGameController::getInstance()->getWaitView(), nullptr);
    EXPECT_EQ(titanScene->getHeroNode()->getChildrenCount(), 1u);
    for (int i = 0; i < HVRTitanController::kMaxEnemies; ++i)
        EXPECT_EQ(figuresIn(titanScene->getEnemyNode(i)), i < 3 ? 1 : 0) << i;
    // Lower places are drawn in front.
    EXPECT_GT(titanScene->getEnemyNode(8)->getLocalZOrder(), titanScene->getEnemyNode(0)->getLocalZOrder());
    EXPECT_EQ(text(titanScene->getScrollNumLabel()), "1.23M");
    EXPECT_EQ(text(titanScene->getLightBallLabel()), "532 ");
    EXPECT_EQ(text(titanScene->getPowerLabel()), "100 ");
    EXPECT_EQ(text(titanScene->getWaveLabel()), "0/2");
    EXPECT_FALSE(titanScene->getWaveLabel()->isVisible());  // a level below the top
    EXPECT_FLOAT_EQ(titanScene->getHpBar()->getScaleX(), 1.0f);
    EXPECT_TRUE(titanScene->getSkillBtn()->isEnabled());
    EXPECT_TRUE(titanScene->isTouchEnabled());

    // The level list: one cell a level, the current one starred, those above the top locked.
    EXPECT_EQ(titanScene->getLevelList(), (std::vector<int>{1, 2, 3}));
    TableView* list = titanScene->getLevelView();
    ASSERT_NE(list, nullptr);
    struct Row {
        int level;
        bool star, locked;
    };
    for (const Row& row : {Row{1, true, false}, Row{2, false, false}, Row{3, false, true}}) {
        auto* cell = dynamic_cast<HVRTitanLevelCell*>(list->cellAtIndex(row.level - 1));
        ASSERT_NE(cell, nullptr) << row.level;
        EXPECT_EQ(text(cell->getLevelLabel()), std::to_string(row.level));
        EXPECT_EQ(cell->getStar()->isVisible(), row.star) << row.level;
        EXPECT_EQ(cell->isLocked(), row.locked) << row.level;
        EXPECT_EQ(cell->getLockedIcon()->isVisible(), row.locked) << row.level;
        EXPECT_EQ(cell->getUnlockedIcon()->isVisible(), !row.locked) << row.level;
    }
}

// Three enemies of 50, taps of 20: a tap deals the click damage at its end point; a touch that
// starts on the back button, the list or a drop deals none.
TEST_F(TitanSceneTest, TapsDealTheClickDamageWhereTheyEnd) {
    HVRTitanScene* titanScene = play();
    ASSERT_NE(titanScene, nullptr);
    const Node* first = titan()->getTarget();
    tap(field());
    EXPECT_EQ(titanScene->getTouchMode(), HVRTitanScene::kTouchTap);
    EXPECT_DOUBLE_EQ(titan()->getWaveHP(), 130);
    EXPECT_DOUBLE_EQ(titan()->getTargetHP(), 30);
    titan()->damageEnemy(1.0f);  // a blow of 100: its excess is lost
    EXPECT_DOUBLE_EQ(titan()->getWaveHP(), 100);
    EXPECT_NE(titan()->getTarget(), first);
    EXPECT_DOUBLE_EQ(titan()->getTargetHP(), 50);

    // A touch that starts elsewhere and ends on the list still strikes.
    view()->touchBegan(0, field());
    view()->touchEnded(0, centreOf(titanScene->getLevelView()));
    EXPECT_DOUBLE_EQ(titan()->getWaveHP(), 80);

    struct Case {
        const char* where;
        Vec2 point;
        int mode;
    };
    // (The list takes its own touches; the scene sees those that start on the list's holder.)
    for (const Case& c : {Case{"back button", centreOf(titanScene->getBackBtn()), HVRTitanScene::kTouchBack},
                          Case{"level list", centreOf(titanScene->getLevelView()), -1}}) {
        view()->touchBegan(0, c.point);
        view()->touchEnded(0, field());
        if (c.mode >= 0) {
            EXPECT_EQ(titanScene->getTouchMode(), c.mode) << c.where;
        }
        EXPECT_DOUBLE_EQ(titan()->getWaveHP(), 80) << c.where;
    }
    EXPECT_EQ(titan()->quits(), 0);
}

TEST_F(TitanSceneTest, ATapShowsAFlashAndTheFullDamageNumber) {
    ASSERT_NE(play({{"supplyNum", "0"}}), nullptr);
    auto numbers = [] {
        std::vector<std::string> found;
        for (Node* child : Director::getInstance()->getRunningScene()->getChildren())
            if (auto* label = dynamic_cast<Label*>(child)) found.push_back(label->getString());
        return found;
    };
    tap(field());
    EXPECT_EQ(numbers(), (std::vector<std::string>{"20"}));
    step(0.05f, 20);  // both remove themselves
    EXPECT_TRUE(numbers().empty());
}

TEST_F(TitanSceneTest, ATapInThePauseDoesNothingAndTheNextWaveComes) {
    HVRTitanScene* titanScene = play();
    ASSERT_NE(titanScene, nullptr);
    kill(3);
    ASSERT_TRUE(titan()->isWaveCleared());
    tap(field());
    EXPECT_DOUBLE_EQ(titan()->getWaveHP(), 0);
    EXPECT_EQ(figuresIn(titanScene->getEnemyNode(0)), 0);
    step(0.1f, 4);
    EXPECT_FALSE(titan()->isWaveCleared());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(figuresIn(titanScene->getEnemyNode(i)), 1) << i;
    EXPECT_EQ(text(titanScene->getWaveLabel()), "1/2");
    EXPECT_GT(titanScene->getHpBar()->getScaleX(), 0.9f);
}

// A kill's light ball falls, rests, and is picked up by a touch or by itself; while falling it can
// be neither. (Level 2: the hero needs ten seconds for the next kill.)
TEST_F(TitanSceneTest, DropsArePickedUpByTouchOrByThemselves) {
    HVRTitanScene* titanScene = play(kSlowLevel);
    ASSERT_NE(titanScene, nullptr);
    killOne();
    ASSERT_EQ(titanScene->showingLightBalls(), 1);
    HVRTitanLightBall* ball = titanScene->getLightBallPool()[0].get();
    EXPECT_TRUE(ball->isShowing());
    EXPECT_DOUBLE_EQ(ball->getCount(), 8);

    // Falling: a touch on it is a tap.
    const double hp = titan()->getWaveHP();
    tap(centreOf(ball));
    EXPECT_FALSE(ball->isCollecting());
    EXPECT_DOUBLE_EQ(titan()->getWaveHP(), hp - 20);

    // Resting: a touch picks it up at once and strikes nothing.
    step(0.1f, 3);
    ASSERT_EQ(ball->getNumberOfRunningActions(), 0u);
    const double resting = titan()->getWaveHP();
    tap(centreOf(ball));
    EXPECT_EQ(titanScene->getTouchMode(), HVRTitanScene::kTouchPickUp);
    EXPECT_TRUE(ball->isCollecting());
    EXPECT_DOUBLE_EQ(titan()->getLightBallNum(), 8);
    EXPECT_DOUBLE_EQ(titan()->getWaveHP(), resting);
    EXPECT_EQ(text(titanScene->getLightBallLabel()), "8 ");
    step(0.1f, 5);
    EXPECT_FALSE(ball->isShowing());
    EXPECT_FALSE(ball->isVisible());

    // Left alone: a light ball 0.5 s after it rests, a scroll 3 s after.
    titanScene->dropLightBall(Vec2(200, 300), 7);
    titanScene->dropScroll(Vec2(200, 300), true);
    step(0.1f, 8);
    EXPECT_DOUBLE_EQ(titan()->getLightBallNum(), 15);
    EXPECT_DOUBLE_EQ(titan()->getScrollNum(), 0);
    step(0.1f, 30);
    EXPECT_DOUBLE_EQ(titan()->getScrollNum(), 1);
    EXPECT_EQ(titan()->getBossScrollDropped(), 1);
    EXPECT_EQ(titanScene->showingScrolls(), 0);
}

TEST_F(TitanSceneTest, ASweepOverRestingDropsCollectsThem) {
    HVRTitanScene* titanScene = play(kSlowLevel);
    ASSERT_NE(titanScene, nullptr);
    for (float x : {100.0f, 160.0f, 220.0f}) titanScene->dropScroll(Vec2(x, 300), false);
    step(0.1f, 3);
    const auto& pool = titanScene->getScrollPool();
    view()->touchBegan(0, centreOf(pool[0].get()));
    view()->touchMoved(0, centreOf(pool[1].get()));
    view()->touchMoved(0, centreOf(pool[2].get()));
    view()->touchEnded(0, centreOf(pool[2].get()));
    EXPECT_DOUBLE_EQ(titan()->getScrollNum(), 3);
    EXPECT_DOUBLE_EQ(titan()->getScrollDropped(), 3);
}

// With every sprite of a pool showing, a further drop is credited at once rather than lost.
TEST_F(TitanSceneTest, DropsBeyondFullPoolsAreCreditedAtOnce) {
    HVRTitanScene* titanScene = play(kSlowLevel);
    ASSERT_NE(titanScene, nullptr);
    for (int i = 0; i < 101; ++i) titanScene->dropLightBall(Vec2(200, 300), 2);
    for (int i = 0; i < 31; ++i) titanScene->dropScroll(Vec2(200, 300), i == 30);
    EXPECT_EQ(titanScene->showingLightBalls(), 100);
    EXPECT_EQ(titanScene->showingScrolls(), 30);
    EXPECT_DOUBLE_EQ(titan()->getLightBallNum(), 2);
    EXPECT_DOUBLE_EQ(titan()->getScrollNum(), 1);
    EXPECT_EQ(titan()->getBossScrollDropped(), 1);
    EXPECT_EQ(text(titanScene->getLightBallLabel()), "2 ");

    // Once they rest, the level switch picks every one up: nothing is counted twice.
    step(0.05f, 5);
    titanScene->collectAll();
    EXPECT_DOUBLE_EQ(titan()->getLightBallNum(), 202);
    EXPECT_DOUBLE_EQ(titan()->getScrollNum(), 31);
}

// The boss button starts the fight; the countdown shows until the time is up, then a full wave
// stands again and the boss is offered again.
TEST_F(TitanSceneTest, ABossLostByTimeRebuildsTheWaveAndOffersTheBossAgain) {
    HVRTitanScene* titanScene = play();
    ASSERT_NE(titanScene, nullptr);
    kill(6);
    step(0.1f, 4);
    ASSERT_TRUE(titan()->canFightBoss());
    EXPECT_TRUE(titanScene->getBossBtnNode()->isVisible());
    EXPECT_TRUE(titanScene->getBossBtn()->isEnabled());
    EXPECT_FALSE(titanScene->getWaveLabel()->isVisible());

    titanScene->onBossBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(titan()->isInBossFight());
    EXPECT_TRUE(titanScene->getTimeLabel()->isVisible());
    EXPECT_FALSE(titanScene->getBossBtnNode()->isVisible());
    EXPECT_EQ(figuresIn(titanScene->getEnemyNode(0)), 1);
    EXPECT_EQ(figuresIn(titanScene->getEnemyNode(1)), 0);
    // Each frame shows the time before its own countdown.
    step(1.0f / 60, 1);
    EXPECT_EQ(text(titanScene->getTimeLabel()), "30.00s");
    step(1.0f / 60, 30);
    EXPECT_EQ(text(titanScene->getTimeLabel()), "29.50s");

    for (int i = 0; i < 200 && titan()->isInBossFight(); ++i) step(0.25f);
    EXPECT_FALSE(titan()->isInBossFight());
    EXPECT_FALSE(titanScene->getTimeLabel()->isVisible());
    for (int i = 0; i < 3; ++i) EXPECT_EQ(figuresIn(titanScene->getEnemyNode(i)), 1) << i;
    EXPECT_TRUE(titanScene->getBossBtnNode()->isVisible());
    EXPECT_TRUE(titanScene->getBossBtn()->isEnabled());
}

TEST_F(TitanSceneTest, TheCountdownReadsInSecondsOfTheChannel) {
    HVRGlobalData::shared()->publishRegion = "common";
    ASSERT_TRUE(HVRGlobalData::shared()->isInShenhe());
    HVRTitanScene* titanScene = play();
    ASSERT_NE(titanScene, nullptr);
    kill(6);
    step(0.1f, 4);
    titanScene->onBossBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    step(1.0f / 60, 31);
    EXPECT_EQ(text(titanScene->getTimeLabel()), "29.50秒");
}

// A level of the list: a locked one shows the hint; another unlocked one asks for it; a refusal
// lets the game go on.
TEST_F(TitanSceneTest, TheLevelListSwitchesAndARefusalUnfreezesTheGame) {
    HVRTitanScene* titanScene = play({{"hungLevel", "2"}, {"currHungLevel", "2"}});
    ASSERT_NE(titanScene, nullptr);
    TableView* list = titanScene->getLevelView();
    titanScene->tableCellTouched(list, list->cellAtIndex(2));
    EXPECT_EQ(shownHintText(), "Beat the boss of your top level first");
    titanScene->tableCellTouched(list, list->cellAtIndex(1));  // the current level
    EXPECT_TRUE(sent("change.hung").empty());

    titanScene->dropLightBall(Vec2(200, 300), 3);
    step(0.1f, 3);
    titanScene->tableCellTouched(list, list->cellAtIndex(0));
    ASSERT_TRUE(titan()->isSwitching());
    EXPECT_DOUBLE_EQ(titan()->getLightBallNum(), 3);  // picked up before the switch
    ASSERT_EQ(sent("change.hung").size(), 1u);
    EXPECT_EQ(sent("change.hung")[0]["level"], 1);
    EXPECT_FALSE(titanScene->getBossBtnNode()->isVisible());

    const double hp = titan()->getWaveHP();
    step(0.1f, 3);
    EXPECT_DOUBLE_EQ(titan()->getWaveHP(), hp);  // frozen while the switch is in flight
    EXPECT_TRUE(offer(new HVRTitanStatusCommand(2, 1, 0, 0, 0, 0), {{"errorCode", "1"}}));
    EXPECT_FALSE(titan()->isSwitching());
    EXPECT_EQ(HVRGameController::getInstance()->getWaitView(), nullptr);
    EXPECT_EQ(titan()->getCurrentLevel(), 2);
    step(0.1f, 3);
    EXPECT_LT(titan()->getWaveHP(), titan()->getWaveFullHP());
}

TEST_F(TitanSceneTest, ASwitchReplyRefreshesTheList) {
    HVRTitanScene* titanScene = play({{"hungLevel", "2"}, {"currHungLevel", "2"}});
    ASSERT_NE(titanScene, nullptr);
    TableView* list = titanScene->getLevelView();
    titanScene->tableCellTouched(list, list->cellAtIndex(0));
    EXPECT_TRUE(offer(new HVRTitanStatusCommand(2, 1, 0, 0, 0, 0), {{"currHungLevel", "1"}}));
    EXPECT_EQ(titan()->getCurrentLevel(), 1);
    auto* first = dynamic_cast<HVRTitanLevelCell*>(list->cellAtIndex(0));
    auto* second = dynamic_cast<HVRTitanLevelCell*>(list->cellAtIndex(1));
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->isSelected());
    EXPECT_FALSE(second->isSelected());
    EXPECT_FALSE(titanScene->getWaveLabel()->isVisible());  // below the top level
}

// While a dialog is open the buttons and taps do nothing; the scene opens again when the scene
// controller says it is back and no dialog is left.
TEST_F(TitanSceneTest, DialogsLockTheScene) {
    HVRTitanScene* titanScene = play();
    ASSERT_NE(titanScene, nullptr);
    kill(6);
    step(0.1f, 4);
    ASSERT_TRUE(titan()->canFightBoss());
    HVRBaseDialog* chat = ChatView::create();
    dialogs()->addDialog(chat, false, true);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kTitanButtonsOff);
    EXPECT_TRUE(titanScene->isLocked());
    EXPECT_FALSE(titanScene->getBossBtn()->isEnabled());
    EXPECT_FALSE(titanScene->getLevelView()->isTouchEnabled());

    const double hp = titan()->getWaveHP();
    titanScene->onBossBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    titanScene->onSkillBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    titanScene->onChangeHeroBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    titanScene->OnBackBtnClick();
    EXPECT_FALSE(titan()->isInBossFight());
    EXPECT_TRUE(titanScene->getLastDialogAsked().empty());
    EXPECT_EQ(shownHintText(), "");
    EXPECT_EQ(titan()->quits(), 0);
    tap(field());
    EXPECT_DOUBLE_EQ(titan()->getWaveHP(), hp);

    // Back with the dialog still open: nothing yet.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kCheckTitanSceneButtons);
    EXPECT_TRUE(titanScene->isLocked());
    dialogs()->removeDialog(chat, false);
    step(0.1f, 3);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kCheckTitanSceneButtons);
    EXPECT_FALSE(titanScene->isLocked());
    EXPECT_TRUE(titanScene->getBossBtn()->isEnabled());
    EXPECT_TRUE(titanScene->getLevelView()->isTouchEnabled());
    EXPECT_TRUE(titanScene->getScrollNode()->isVisible());
    tap(field());
    EXPECT_LT(titan()->getWaveHP(), hp);
}

// The skill and shop buttons open their dialogs by name over the scene, which stays locked until
// the dialog is gone; the hero button only hints.
TEST_F(TitanSceneTest, TheButtonsOpenTheirDialogsAndLockTheSceneWhileOpen) {
    HVRTitanScene* titanScene = play();
    ASSERT_NE(titanScene, nullptr);
    struct Case {
        void (HVRTitanScene::*click)(Ref*, Control::EventType);
        const char* dialog;
    };
    for (const Case& c : {Case{&HVRTitanScene::onSkillBtnClick, "HVRTitanSkillDlg"},
                          Case{&HVRTitanScene::onScrollBtnClick, "HVRTitanScrollDlg"}}) {
        (titanScene->*c.click)(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        EXPECT_EQ(titanScene->getLastDialogAsked(), c.dialog);
        HVRBaseDialog* open = dialogs()->getCurrentDialog();
        ASSERT_NE(open, nullptr) << c.dialog;
        EXPECT_EQ(open->getDescription(), c.dialog);
        EXPECT_TRUE(titanScene->isLocked()) << c.dialog;
        EXPECT_FALSE(titanScene->getScrollNode()->isVisible()) << c.dialog;
        dialogs()->removeDialog(open, false);
        step(0.1f, 3);
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kCheckTitanSceneButtons);
        EXPECT_FALSE(titanScene->isLocked()) << c.dialog;
        EXPECT_TRUE(titanScene->getScrollNode()->isVisible()) << c.dialog;
    }
    titanScene->onChangeHeroBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(shownHintText(), "More heroes are coming");
}

// The idle reward of "get.hung" opens its notice with both amounts; confirming it unlocks the scene.
TEST_F(TitanSceneTest, TheIdleRewardNoticeShowsTheAmountsAndUnlocksOnConfirm) {
    HVRTitanScene* titanScene = play({{"currSupplyNum", "1500"}, {"currItemNum", "2"}});
    ASSERT_NE(titanScene, nullptr);
    EXPECT_EQ(titanScene->getLastDialogAsked(), "HVRTitanNoticeDlg");
    auto* notice = dynamic_cast<HVRTitanNoticeDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(notice, nullptr);
    EXPECT_FALSE(notice->getLightBallLabel()->getString().empty());
    EXPECT_FALSE(notice->getScrollLabel()->getString().empty());
    EXPECT_TRUE(titanScene->isLocked());
    notice->onConfirmClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    step(0.1f, 3);
    EXPECT_FALSE(titanScene->isLocked());
    EXPECT_TRUE(titanScene->getSkillBtn()->isEnabled());
}

// Leaving reports to the server, and the controller never keeps a scene that is gone.
TEST_F(TitanSceneTest, LeavingReportsAndTakesTheSceneBack) {
    HVRTitanScene* titanScene = play();
    ASSERT_NE(titanScene, nullptr);
    kill(2);
    tap(centreOf(titanScene->getBackBtn()));
    EXPECT_EQ(titan()->quits(), 1);
    ASSERT_EQ(sent("change.hung").size(), 1u);
    EXPECT_EQ(sent("change.hung")[0], (json{{"status", 3}, {"singleNum", 2}, {"singleItemNum", 0}}));
    step(0.1f, 12);
    EXPECT_EQ(HVRSceneController::getInstance()->getCurrentSceneId(), HVRSceneController::kCitySceneId);
    EXPECT_EQ(titan()->getTitanScene(), nullptr);
    // The controller's calls after the scene left reach nothing.
    titan()->rebornEnemy();
    titan()->setLightBallNum(5);
}

TEST_F(TitanSceneTest, TheBackKeyLeavesLikeTheBackButton) {
    HVRTitanScene* titanScene = play();
    ASSERT_NE(titanScene, nullptr);
    titanScene->onKeyBackClicked();
    EXPECT_EQ(titanScene->backKeyCount(), 1);
    EXPECT_EQ(titan()->quits(), 1);
}

// A scene made and destroyed without ever being shown takes its registration back too.
TEST_F(TitanSceneTest, ADestroyedSceneIsNeverLeftWithTheController) {
    HVRTitanScene* titanScene = HVRTitanScene::create();
    ASSERT_NE(titanScene, nullptr);
    titanScene->retain();
    step();  // the autorelease pool lets go
    EXPECT_EQ(titan()->getTitanScene(), titanScene);
    titanScene->release();
    EXPECT_EQ(titan()->getTitanScene(), nullptr);
    titan()->setScrollNum(3);  // reaches nothing
}

// The last kill the server allows shows the notice and drops nothing; the boss fight hides it.
TEST_F(TitanSceneTest, TheLastAllowedKillShowsTheNotice) {
    HVRTitanScene* titanScene = play({{"remainKillNum", "1"}});
    ASSERT_NE(titanScene, nullptr);
    EXPECT_FALSE(titanScene->getMaxNoticeLabel()->isVisible());
    killOne();
    EXPECT_EQ(titan()->getRemainEnemy(), 0);
    EXPECT_TRUE(titanScene->getMaxNoticeLabel()->isVisible());
    EXPECT_EQ(titanScene->showingLightBalls() + titanScene->showingScrolls(), 0);
}

// Another scene handed to the controller stays when this one leaves.
TEST_F(TitanSceneTest, LeavingTakesBackOnlyItsOwnRegistration) {
    ASSERT_NE(enter(), nullptr);
    titan()->setTitanScene(&scene);
    HVRSceneController::getInstance()->gotoScene(HVRSceneController::kCitySceneId, false, true, -1);
    step(0.1f, 12);
    EXPECT_EQ(titan()->getTitanScene(), &scene);
}

}  // namespace
