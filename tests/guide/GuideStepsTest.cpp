// The tutorial's step machine on the fixture chain: starting, setting, passing by actions, "lag"
// and the auto-pass timer, and the records each pass leaves for the server.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/HVRAppLibHelper.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "controller/HVRGuideController.h"
#include "model/HVRFunBuildInfo.h"
#include "model/HVRGlobalData.h"
#include "support/DialogFixture.h"
#include "support/GuideSteps.h"
#include "support/LocalTables.h"
#include "view/dialog/vip/HVRUserUpgradeDlg.h"
#include "view/guide/HVRGuideLayer.h"

using namespace engine;

namespace {

class GuideStepsTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        FileUtils::getInstance()->setSearchPaths({writableDir, HVR_RESOURCES_DIR});
        loadLocalTables(nullptr, kGuideStepTables);
        HVRGlobalData* data = HVRGlobalData::shared();
        data->playerInfo.uid = "u1";
        for (const char* name : {notice::kGuideEnd, notice::kSceneChanged, notice::kRepayInfoInit}) log.observe(name);
        HVRAppLibHelper::clearTrackedCalls();
    }

    static HVRGuideController* guide() { return HVRGuideController::share(); }
    static std::string savedStep() { return UserDefault::getInstance()->getStringForKey("u1guideStep", "none"); }
    static void freshAccount(bool fresh) {
        HVRGlobalData* data = HVRGlobalData::shared();
        data->playerInfo.level = fresh ? 1 : 12;
        data->playerInfo.exp = fresh ? 0 : 900;
        data->resources.wood = 6000;
        data->resources.food = 6000;
    }
    static void act(const std::string& action) {
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kGuideIndexChange,
                                                                             String::create(action));
    }
    // Runs the director in frames of 0.1 s.
    void runTenths(int tenths) { step(0.1f, tenths); }

    PostLog log;
};

TEST_F(GuideStepsTest, TheControllerTicksUnderLevelSixOfTheSceneContainer) {
    Node* level = HVRSceneController::getInstance()->getLevelNode(6);
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(guide()->getParent(), level);
    EXPECT_EQ(guide()->getLocalZOrder(), 999);
    EXPECT_TRUE(guide()->isScheduled("onEnterFrame"));
}

// Who starts: only a fresh account outside "common"; a saved step is never resumed.
TEST_F(GuideStepsTest, StartBeginsTheNewPlayerTutorialOnlyForAFreshAccount) {
    struct Case {
        const char* name;
        const char* region;
        bool fresh;
        const char* saved;
        bool runs;
        const char* current;
        const char* savedAfter;
    };
    const Case cases[] = {
        {"fresh account", "market_global", true, "", true, "4070100", "4070100"},
        {"fresh account on common", "common", true, "", false, "", ""},
        {"returning account with a saved step", "market_global", false, "4070400", false, "", ""},
        {"returning account on common", "common", false, "4070400", false, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HVRGuideController::purgeData();
        HVRGlobalData::shared()->publishRegion = c.region;
        freshAccount(c.fresh);
        UserDefault::getInstance()->setStringForKey("u1guideStep", c.saved);
        UserDefault::getInstance()->setBoolForKey("TASK_TIPS_ON", false);
        log.names.clear();

        EXPECT_EQ(guide()->start(), c.runs);
        EXPECT_EQ(guide()->getCurrentId(), c.current);
        EXPECT_EQ(guide()->isInNewGuide(), c.runs);
        EXPECT_TRUE(UserDefault::getInstance()->getBoolForKey("TASK_TIPS_ON", false));
        EXPECT_EQ(UserDefault::getInstance()->getStringForKey("u1guideStep", "none"), c.savedAfter);
        EXPECT_EQ(guide()->hasGuide(), c.runs);
        // A second start in the same login changes nothing.
        guide()->setGuide("");
        EXPECT_FALSE(guide()->start());
        EXPECT_FALSE(guide()->isInTutorial());
    }
}

TEST_F(GuideStepsTest, SettingTheCurrentStepAgainKeepsItsOverlayAndTimers) {
    guide()->setGuide("4079100");
    HVRGuideOverlay* overlay = guide()->getGView();
    ASSERT_NE(overlay, nullptr);
    runTenths(15);
    guide()->setGuide("4079100");
    EXPECT_EQ(guide()->getGView(), overlay);
    // The running timer was not restarted: it still clicks at 3 s from the first start.
    runTenths(17);
    EXPECT_EQ(guide()->autoPassClicks(), 1);
    EXPECT_EQ(log.count(notice::kGuideEnd), 0);
}

TEST_F(GuideStepsTest, AnEmptyStepSavesTheEmptyIdOpensTheKeptLevelUpDialogAndEndsTheChain) {
    guide()->setGuide("4070100");  // marked: saved
    EXPECT_EQ(savedStep(), "4070100");
    HVRUserUpgradeDlg* levelUp = HVRUserUpgradeDlg::create();
    ASSERT_NE(levelUp, nullptr);
    guide()->addLevelUpPop(levelUp);
    ASSERT_EQ(dialogs()->getCurrDlgCount(), 0);

    guide()->setGuide("");
    EXPECT_EQ(savedStep(), "");
    EXPECT_EQ(dialogs()->getCurrentDialog(), levelUp);
    EXPECT_EQ(guide()->getLevelUpPop(), nullptr);
    EXPECT_FALSE(guide()->hasGuide());
    EXPECT_EQ(log.count(notice::kGuideEnd), 1);
    EXPECT_FALSE(guide()->isInTutorial());
}

// "pass_timer" N clicks once, N seconds after the step starts; 0 never clicks; a later step stops it.
TEST_F(GuideStepsTest, TheAutoPassTimerClicksOnceAfterItsSeconds) {
    guide()->setGuide("4079100");  // pass_timer 3
    runTenths(28);
    EXPECT_EQ(guide()->autoPassClicks(), 0);
    runTenths(4);
    EXPECT_EQ(guide()->autoPassClicks(), 1);
    runTenths(50);
    EXPECT_EQ(guide()->autoPassClicks(), 1);
    EXPECT_FALSE(guide()->isScheduled("autoPass"));

    guide()->setGuide("4070900");  // pass_timer 0
    runTenths(50);
    EXPECT_EQ(guide()->autoPassClicks(), 1);

    guide()->setGuide("4079100");
    runTenths(25);
    guide()->setGuide("4070200");
    runTenths(50);
    EXPECT_EQ(guide()->autoPassClicks(), 1) << "the next step stopped the timer";
    EXPECT_EQ(guide()->getAutoPassParam(), "");
}

// Outside a chain there is nothing to pass nor to end: no step record, no "guide_end".
TEST_F(GuideStepsTest, PassingWithoutAStepRecordsNothing) {
    guide()->next();
    EXPECT_TRUE(recordedGuideSteps().empty());
    EXPECT_EQ(log.count(notice::kGuideEnd), 0);
}

// A step replaced before its "lag" delay ends: the delay does not pass the new step.
TEST_F(GuideStepsTest, AReplacedStepsDelayDoesNotPassTheNewStep) {
    guide()->setGuide("4070500");  // lag 1.5
    runTenths(5);
    guide()->setGuide("4070300");
    runTenths(20);
    EXPECT_EQ(guide()->getCurrentId(), "4070300");
    EXPECT_TRUE(recordedGuideSteps().empty());
}

// Without the overlay's layout a step cannot be shown: the chain ends instead of the app.
TEST_F(GuideStepsTest, AStepWithoutItsOverlayLayoutEndsTheChain) {
    FileUtils::getInstance()->setSearchPaths({writableDir});
    guide()->setGuide("4079000");
    EXPECT_FALSE(guide()->isInTutorial());
    EXPECT_FALSE(guide()->hasGuide());
    EXPECT_EQ(savedStep(), "");
    EXPECT_EQ(log.count(notice::kGuideEnd), 1);
}

// A step id that the database does not hold ends the chain instead of waiting on an empty step.
TEST_F(GuideStepsTest, AStepWithoutARecordEndsTheChain) {
    guide()->setGuide("4079000");
    ASSERT_TRUE(guide()->hasGuide());
    guide()->next();  // its "next" is 4079999, which has no record
    EXPECT_FALSE(guide()->isInTutorial());
    EXPECT_FALSE(guide()->hasGuide());
    EXPECT_EQ(savedStep(), "");
    EXPECT_EQ(log.count(notice::kGuideEnd), 1);
    EXPECT_EQ(recordedGuideSteps(), std::vector<std::string>{"4079002"});

    guide()->setGuide("1234567");
    EXPECT_FALSE(guide()->isInTutorial());
    EXPECT_EQ(log.count(notice::kGuideEnd), 2);
}

TEST_F(GuideStepsTest, WillGuideWaitsForTheOpenDialog) {
    HVRUserUpgradeDlg* dialog = HVRUserUpgradeDlg::create();
    ASSERT_NE(dialog, nullptr);
    dialogs()->addDialog(dialog, false, true);
    guide()->willGuide("4070200");
    runTenths(3);
    EXPECT_FALSE(guide()->isInTutorial());
    dialogs()->removeAllDialog();
    runTenths(3);
    EXPECT_EQ(guide()->getCurrentId(), "4070200");
}

TEST_F(GuideStepsTest, UserActionsPassOnlyWithTheStepsOwnValues) {
    guide()->setGuide("4070300");  // area MC_400000
    for (const char* other : {"BU_400000_upgrade", "guide_tip_build", "showShip", ""}) {
        act(other);
        EXPECT_EQ(guide()->getCurrentId(), "4070300") << other;
    }
    act("MC_400000");
    EXPECT_EQ(guide()->getCurrentId(), "4070400");

    // The two special actions of the main building and the barracks.
    guide()->setCurrentStepId("4075700");
    act("MC_400000_2");
    EXPECT_EQ(recordedGuideSteps().back(), "4075702");
    guide()->setCurrentStepId("4076500");
    act("MC_419000_2");
    EXPECT_EQ(recordedGuideSteps().back(), "4076702");
}

TEST_F(GuideStepsTest, ALostTargetPassesTheStepOutsideTheNewPlayerTutorial) {
    for (bool newPlayer : {false, true}) {
        SCOPED_TRACE(newPlayer ? "new-player tutorial" : "quest guide");
        guide()->setInNewGuide(newPlayer);
        guide()->setGuide("4070300");
        Node* holder = Node::create();
        Node* target = Node::create();
        holder->addChild(target);
        scene()->addChild(holder);
        guide()->setGuideTarget(target);
        runTenths(2);
        EXPECT_EQ(guide()->getCurrentId(), "4070300");
        holder->setVisible(false);
        runTenths(2);
        EXPECT_EQ(guide()->getCurrentId(), newPlayer ? "4070300" : "4070400");
        holder->removeFromParent();
        guide()->setGuide("");
    }
}

// The whole fixture chain from a fresh account, passed as the player and the views would.
TEST_F(GuideStepsTest, TheFixtureChainRunsFromStartToTheEnd) {
    freshAccount(true);
    ASSERT_TRUE(guide()->start());
    EXPECT_TRUE(guide()->canSkip() == HVRGlobalData::shared()->skipguideSwitch);
    guide()->next();  // the dialogue closed
    act("guide_tip_build");
    act("BU_400000_upgrade");  // another step's target
    EXPECT_EQ(guide()->getCurrentId(), "4070300");
    act("MC_400000");
    act("BU_400000_upgrade");
    EXPECT_EQ(guide()->getCurrentId(), "4070500");
    EXPECT_EQ(savedStep(), "4070400");
    EXPECT_EQ(dynamic_cast<HVRGuideLayer*>(guide()->getGView())->getModelLayerOpacity(), 0) << "a lag step is transparent";
    runTenths(14);
    EXPECT_EQ(guide()->getCurrentId(), "4070500");
    runTenths(2);
    EXPECT_EQ(guide()->getCurrentId(), "4070600");
    act("showShip");
    guide()->next();  // the dialogue of 4070700 closed
    // "move_to_power" passed itself.
    EXPECT_EQ(guide()->getCurrentId(), "4070900");
    EXPECT_TRUE(guide()->isInNewGuide());
    act("UI_world_go");
    EXPECT_EQ(guide()->getCurrentId(), "4078300");
    EXPECT_FALSE(guide()->isInNewGuide());
    EXPECT_EQ(log.count(notice::kSceneChanged), 2);
    EXPECT_EQ(log.count(notice::kRepayInfoInit), 1);
    EXPECT_EQ(HVRAppLibHelper::trackedCalls(),
              (std::vector<std::string>{"sendAdjustTrack:tutorial_over", "fbEventCompletedTutorial"}));
    guide()->next();
    act("guide_tip_end");

    EXPECT_FALSE(guide()->isInTutorial());
    EXPECT_EQ(log.count(notice::kGuideEnd), 1);
    EXPECT_EQ(savedStep(), "");
    EXPECT_EQ(recordedGuideSteps(),
              (std::vector<std::string>{"4070102", "4070202", "4070302", "4070402", "4070502", "4070602",
                                        "4070702", "4070802", "4070902", "4078302", "4078402"}));
}

TEST_F(GuideStepsTest, SkipLandsOnItsStepAndForgetsTheSavedOne) {
    UserDefault::getInstance()->setStringForKey("u1guideStep", "4070400");
    guide()->skip();
    EXPECT_TRUE(guide()->isInSkip());
    EXPECT_FALSE(guide()->canSkip());
    EXPECT_EQ(savedStep(), "");
    // "4089800" has no record in the fixture: the chain ends there.
    EXPECT_EQ(log.count(notice::kGuideEnd), 1);
}

TEST_F(GuideStepsTest, TheSoftGuideListAndTheSpecialRecords) {
    EXPECT_TRUE(guide()->needRuanGuide("2200602"));
    EXPECT_TRUE(guide()->needRuanGuide("2403002"));
    EXPECT_FALSE(guide()->needRuanGuide("4070100"));
    guide()->checkSpeStepForRecord(5);
    EXPECT_TRUE(recordedGuideSteps().empty());
    guide()->setCurrentStepId("6074400");
    guide()->checkSpeStepForRecord(6);
    EXPECT_EQ(recordedGuideSteps(), std::vector<std::string>{"6074406"});
}


// Dialogs held back while a target was framed open on the second tick without a step.
TEST_F(GuideStepsTest, HeldBackDialogsOpenOnTheSecondTickWithoutAStep) {
    dialogs()->setDeferSwitch(false);
    guide()->setGuide("4070200");
    for (int tick = 0; tick < 3; ++tick) guide()->onEnterFrame(0.1f);
    EXPECT_FALSE(dialogs()->getDeferSwitch()) << "a step runs";
    guide()->setGuide("");
    guide()->onEnterFrame(0.1f);
    EXPECT_FALSE(dialogs()->getDeferSwitch());
    guide()->onEnterFrame(0.1f);
    EXPECT_TRUE(dialogs()->getDeferSwitch());
}


// The step after "4089700" follows the main building: upgrading, at level 2, or neither.
TEST_F(GuideStepsTest, TheMainBuildingChoosesTheStepAfterItsGuide) {
    struct Case {
        const char* name;
        bool built;
        int level;
        int state;
        const char* following;
    };
    const Case cases[] = {
        {"no main building", false, 0, FUN_BUILD_IDLE, "4089830"},
        {"upgrading", true, 1, FUN_BUILD_UPGRADING, "4089875"},
        {"upgrading at level 2", true, 2, FUN_BUILD_UPGRADING, "4089875"},
        {"level 2", true, 2, FUN_BUILD_IDLE, "4078100"},
        {"level 3", true, 3, FUN_BUILD_IDLE, "4089830"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& buildings = HVRGlobalData::shared()->buildings;
        buildings.erase(400000000);
        if (c.built) {
            HVRFunBuildInfo& main = buildings[400000000];
            main.key = 400000000;
            main.level = c.level;
            main.state = c.state;
        }
        guide()->setGuide("4089700");
        act("guide_tip_main");
        EXPECT_EQ(guide()->getCurrentId(), c.following);
        guide()->setGuide("");
    }
}

}  // namespace
