/*
 * Drives the game controller through notifications and direct calls, and checks the effects on its
 * neighbours: the net controller's port and queue, the stored account values, the dialogs, the
 * running scene and the log. The fixture rebuilds the shared controllers for each test, so
 * counters, flags and observers start fresh. Time is simulated: the world time is set by hand, and
 * run() lets delayed work such as reconnections, spinners and deferred reloads come due. Most
 * tests therefore set the state first, post the notification next and then run past a time limit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/GUI/HVRCommonUtilsFly.h"
#include "Ext/GUI/HVRFloatingText.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVRAppLibHelper.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRConnectionNotifications.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "Ext/HVRSettings.h"
#include "command/CommandBase.h"
#include "controller/HVRGameController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRPayController.h"
#include "model/HVRClock.h"
#include "scene/battle/HVRBattleManager.h"
#include "support/DialogFixture.h"
#include "support/PostLog.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/vip/HVRUserUpgradeDlg.h"

using namespace engine;

namespace {

// A command that waits in the request queue and claims nothing.
struct ServicesProbeCommand : CommandBase {
    ServicesProbeCommand() : CommandBase("probe", 0) {}
    bool handleRecieve(Dictionary*) override { return false; }
};

class GameServicesTest : public DialogTest {
protected:
    // The controllers are purged before getInstance makes the one under test, so nothing kept from
    // an earlier test takes part. The log sink captures this fixture and collects lines for
    // logged().
    void SetUp() override {
        DialogTest::SetUp();
        HVRGameController::purgeData();
        HVRNetController::purgeShared();
        HVRBattleManager::purgeData();
        HVRPayController::purgeData();
        HVRGuideController::purgeData();
        HVRClock::setDeviceTime(1'000'000);
        HVRGlobalData::shared()->setWorldTime(0, 2'000'000);
        game = HVRGameController::getInstance();
        setLogSink([this](const std::string& line) { logLines.push_back(line); });
    }
    // The sink goes first because it writes into logLines, which dies with the fixture. The
    // animation is started again because the quit test stops the director, and the settings are
    // reloaded to drop values a test has set.
    void TearDown() override {
        setLogSink(nullptr);
        HVRSettings::reload();
        Director::getInstance()->startAnimation();
        DialogTest::TearDown();
        HVRClock::useSystemClock();
    }

    static HVRGlobalData* data() { return HVRGlobalData::shared(); }
    static HVRNetController* net() { return HVRNetController::shared(); }
    static UserDefault* store() { return UserDefault::getInstance(); }
    static void post(const std::string& name, Ref* object = nullptr) {
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
    }
    // A connect error and the delayed reconnection after it.
    void connectError() {
        post(notice::kSfsConnectError);
        run(0.25f);
    }
    // A player who has logged in and left the app `seconds` ago.
    void returnAfter(int seconds) {
        data()->playerInfo.shili = 1;
        data()->playerInfo.uid = "1000001";
        data()->backgroundTime = data()->getWorldTime() - seconds;
        post(notice::kAppWillEnterForeground);
    }
    // Looks at commands still waiting in the net controller; without a connection a sent command
    // stays there, so its presence shows that it was asked for.
    static bool queued(const std::string& command) {
        for (const auto& waiting : net()->getRequestQueue())
            if (waiting->getCommand() == command) return true;
        return false;
    }
    // Counts direct children of the running scene, so a spinner placed deeper, over a single node,
    // is not included.
    int waitViewsInScene() const {
        int count = 0;
        for (Node* child : Director::getInstance()->getRunningScene()->getChildren())
            count += dynamic_cast<HVRWaitView*>(child) != nullptr;
        return count;
    }
    bool logged(const std::string& part) const {
        for (const std::string& line : logLines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    HVRGameController* game = nullptr;
    std::vector<std::string> logLines;
};

// --- diagnostic logs ---

TEST_F(GameServicesTest, LogsAppendTheirEntries) {
    // The milliseconds are real elapsed time, so the checks cover the text around the numbers and
    // not the numbers themselves.
    game->setLoadingLog("login", "sent");
    game->setLoadingLog("init", "done");
    const std::string loading = game->getLoadingLogString();
    // "step:value=ms; " with the milliseconds since the previous call, twice.
    EXPECT_EQ(loading.rfind("login:sent=", 0), 0u) << loading;
    EXPECT_NE(loading.find("; init:done="), std::string::npos) << loading;
    EXPECT_EQ(loading.substr(loading.size() - 2), "; ");

    // This setter replaces the whole text, where setLoadingLog appends to it.
    game->setLoadingLogString("kept");
    EXPECT_EQ(game->getLoadingLogString(), "kept");

    game->setLoginErrorLog("HVRNetController", "timeout");
    game->setLoginErrorLog("HVRGameController", "onConnectError");
    EXPECT_EQ(game->getLoginErrorLog(), "HVRNetController:timeout; HVRGameController:onConnectError; ");
    EXPECT_TRUE(logged("LoginErrorLog:HVRNetController:timeout; "));
}

// --- connect errors ---

TEST_F(GameServicesTest, ConnectErrorsSwitchThePortBackAndForthAndNeverStoreTheFallback) {
    // The listed port is the starting point: the three errors move the connection 9933 to 8088,
    // back to 9933 and again to 8088. The stored port must stay 9933 throughout, or a later start
    // would take the fallback for the listed port.
    ASSERT_EQ(net()->getPort(), 9933);
    store()->setStringForKey("account_ip", "10.1.2.3");
    store()->setIntegerForKey("account_port", 9933);
    std::vector<int> ports;
    for (int i = 0; i < 3; ++i) {
        connectError();
        EXPECT_EQ(store()->getIntegerForKey("account_port", 0), 9933);
        ports.push_back(net()->getPort());
    }
    EXPECT_EQ(ports, (std::vector<int>{8088, 9933, 8088}));
    EXPECT_EQ(net()->getListedPort(), 9933);
    // Three failed attempts: the server list is due.
    EXPECT_TRUE(net()->isServerListDue());
    EXPECT_EQ(net()->connectErrorTimes, 3);
    EXPECT_EQ(game->getConnectRetries(), 3);
    EXPECT_EQ(net()->getIp(), "10.1.2.3");
    // The default passed here is true, so a false answer proves that the value was really written.
    EXPECT_FALSE(store()->getBoolForKey("agent", true));
    EXPECT_NE(game->getLoginErrorLog().find("HVRGameController:onConnectError; "), std::string::npos);
}

TEST_F(GameServicesTest, OnlyTheSecondConnectErrorOffersHelp) {
    // The count is cumulative: 0, 1, 1 means that the second error posted the notice and the third
    // added none.
    PostLog help({notice::kShowLoadingsFaq});
    std::vector<int> counts;
    for (int i = 0; i < 3; ++i) {
        connectError();
        counts.push_back(help.count());
    }
    EXPECT_EQ(counts, (std::vector<int>{0, 1, 1}));
}

TEST_F(GameServicesTest, FifthAndSixthAttemptsOfSixUseTheSecondAddress) {
    // The argument counts from zero and the pattern repeats after six: 4 and 5 give the second
    // address, 6 starts over with the first, and 10 and 11 behave like 4 and 5.
    const std::pair<int, int> cases[] = {{0, 0}, {1, 0}, {3, 0}, {4, 1}, {5, 1}, {6, 0}, {10, 1}, {11, 1}, {12, 0}};
    for (const auto& [attempts, type] : cases)
        EXPECT_EQ(HVRGameController::addressTypeForAttempt(attempts), type) << attempts;
}

TEST_F(GameServicesTest, ConnectErrorInTheCommonRegionUsesItsOwnServer) {
    // Here the port and address are stored as well as used, unlike the fallback port, which stays
    // out of the store.
    data()->publishRegion = "common";
    HVRSettings::set("gameServerHostCommon", "10.9.9.9");
    connectError();
    EXPECT_EQ(net()->getPort(), 9943);
    EXPECT_EQ(store()->getIntegerForKey("account_port", 0), 9943);
    EXPECT_EQ(net()->getZone(), "HVR0");
    EXPECT_EQ(store()->getStringForKey("account_zone", ""), "HVR0");
    EXPECT_EQ(net()->getIp(), "10.9.9.9");
    EXPECT_EQ(store()->getStringForKey("account_ip", ""), "10.9.9.9");
}

TEST_F(GameServicesTest, ConnectionLostOffersToConnectAgain) {
    post(notice::kCommandConnectionLost);
    EXPECT_NE(dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog()), nullptr);
}

// --- return to the foreground ---

TEST_F(GameServicesTest, ReturnAfterMoreThanAMinuteReloads) {
    // 61 seconds is the first whole second past the limit; the next test holds the other side of
    // it with exactly 60.
    returnAfter(61);
    EXPECT_FALSE(queued("login.init"));
    // Without a connection the logout reply is handed over at once: the reload starts.
    run(0.1f);
    // Scene id 0 is what a started reload leaves as the current scene.
    EXPECT_EQ(HVRSceneController::getInstance()->getCurrentSceneId(), 0);
}

TEST_F(GameServicesTest, ReturnWithinAMinuteAsksForTheLoginDataAgain) {
    returnAfter(60);
    EXPECT_TRUE(queued("login.init"));
    run(0.1f);
    EXPECT_NE(HVRSceneController::getInstance()->getCurrentSceneId(), 0);
}

TEST_F(GameServicesTest, ReturnAfterAPaymentNeitherReloadsNorAsksAndClearsTheFlags) {
    // 600 seconds would otherwise cause a reload, so the flags alone hold it back. They are
    // cleared on this return, and the next one is judged by its time away again.
    data()->paymentRunning = true;
    data()->outsideViewOpen = true;
    returnAfter(600);
    run(0.1f);
    EXPECT_FALSE(queued("login.init"));
    EXPECT_NE(HVRSceneController::getInstance()->getCurrentSceneId(), 0);
    EXPECT_FALSE(data()->paymentRunning);
    EXPECT_FALSE(data()->outsideViewOpen);
}

TEST_F(GameServicesTest, ReturnWithoutPlayerDataDoesNothing) {
    // The payment flag serves as a probe: it is still set afterwards, so the handler left before
    // the step that clears it.
    data()->paymentRunning = true;
    data()->playerInfo.uid = "1000001";
    post(notice::kAppWillEnterForeground);
    EXPECT_FALSE(queued("login.init"));
    EXPECT_TRUE(data()->paymentRunning);
}

TEST_F(GameServicesTest, ReturnAfterTheChannelAccountIsGoneDropsTheSession) {
    // In this region the return ends the session instead of resuming it. Queued commands, the held
    // push and the payment flag must all go, or they would leak into the next login.
    data()->publishRegion = "wesmoor";
    data()->paymentRunning = true;
    data()->pendingPayPush = Dictionary::create();
    (new ServicesProbeCommand())->sendAndRelease();
    // Makes sure the probe really was in the queue; otherwise its absence after the return would
    // prove nothing.
    ASSERT_TRUE(queued("probe"));
    returnAfter(600);
    EXPECT_FALSE(queued("probe"));
    EXPECT_FALSE(queued("login.init"));
    EXPECT_EQ(data()->pendingPayPush.get(), nullptr);
    EXPECT_FALSE(data()->paymentRunning);
}

TEST_F(GameServicesTest, APushHeldInTheBackgroundIsHandedOnAfterTheReturn) {
    // The payment flag keeps the return from reloading, so the push is the one thing left to
    // watch. It is handed on after five seconds: still held at 4.9, gone at 5.1.
    data()->paymentRunning = true;
    Dictionary* push = Dictionary::create();
    push->setObject(String::create("push.pay"), "cmd");
    data()->pendingPayPush = push;
    returnAfter(10);
    run(4.9f);
    EXPECT_EQ(data()->pendingPayPush.get(), push);
    run(0.2f);
    EXPECT_EQ(data()->pendingPayPush.get(), nullptr);
    // Gives work started by the hand-over time to finish while the fixture still stands.
    run(5.0f);
}

// --- the wait spinner ---

TEST_F(GameServicesTest, WaitSpinnerShowsOnceAndGoesByItselfAfterAMinute) {
    game->showWaitInterface();
    HVRWaitView* first = game->getWaitView();
    ASSERT_NE(first, nullptr);
    // A second request answers with the spinner already shown; stacking another would leave one
    // behind when the first is removed.
    game->showWaitInterface();
    EXPECT_EQ(game->getWaitView(), first);
    EXPECT_EQ(waitViewsInScene(), 1);
    EXPECT_EQ(first->getMaskOpacity(), 64);
    EXPECT_EQ(first->getTouchMask()->getContentSize(), Director::getInstance()->getWinSize());

    // 59.5 seconds is just inside the minute and 60.5 just past it. The controller must also
    // forget its pointer, or the next request would find a spinner that is gone.
    run(59.5f);
    EXPECT_EQ(waitViewsInScene(), 1);
    run(1.0f);
    EXPECT_EQ(waitViewsInScene(), 0);
    EXPECT_EQ(game->getWaitView(), nullptr);
}

TEST_F(GameServicesTest, RemovingTheSpinnerCancelsItsTimer) {
    // The first spinner would end at second 60. The second starts at 30, is 40 seconds old at
    // second 70 and must still be there, and at 61 seconds of age it has gone. A timer left from
    // the first would take the second away too early.
    game->showWaitInterface();
    run(30.0f);
    game->removeWaitInterface();
    EXPECT_EQ(waitViewsInScene(), 0);
    game->showWaitInterface();
    // The first spinner's minute is over; the second has its own.
    run(40.0f);
    EXPECT_EQ(waitViewsInScene(), 1);
    run(21.0f);
    EXPECT_EQ(waitViewsInScene(), 0);
}

TEST_F(GameServicesTest, SpinnerOverOneNodeCoversItInItsParent) {
    Node* parent = Node::create();
    Node* node = Node::create();
    node->setPosition(Vec2(100, 200));
    node->setContentSize(Size(80, 40));
    parent->addChild(node);
    scene()->addChild(parent);

    // The mask is placed by its lower left corner, half the node's size away from its position:
    // 100 - 80 / 2 = 60 and 200 - 40 / 2 = 180.
    HVRWaitView* view = game->showWaitInterface(node, 100);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getParent(), parent);
    EXPECT_EQ(view->getTouchMask()->getContentSize(), Size(80, 40));
    EXPECT_EQ(view->getTouchMask()->getPosition(), Vec2(60, 180));
    // A spinner over one node belongs to the caller: the controller does not record it as the
    // global one.
    EXPECT_EQ(game->getWaitView(), nullptr);
    // A node without a parent has nowhere to put the spinner, so the answer is null.
    EXPECT_EQ(game->showWaitInterface(Node::create(), 100), nullptr);
}

TEST_F(GameServicesTest, PurgeRemovesTheSpinnerAndEveryObservation) {
    game->showWaitInterface();
    // After the purge the test no longer uses game; it watches the scene and the net controller
    // instead. An observation left behind would switch the port away from 9933.
    HVRGameController::purgeData();
    EXPECT_EQ(waitViewsInScene(), 0);
    post(notice::kSfsConnectError);
    EXPECT_EQ(net()->getPort(), 9933);
    // Runs past the spinner's minute, where a timer that outlived the purge would fire.
    run(61.0f);
}

// --- level-up ---

TEST_F(GameServicesTest, LevelUpDuringABattleShowsAtTheFirstSceneChangeAfterIt) {
    // A scene change during the battle must not use up the remembered level-up; the first one
    // after the battle shows it.
    HVRBattleManager::shared()->setBattleRunning(true);
    post(notice::kPlayerLevelup);
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
    post(notice::kSceneChanged);
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);

    HVRBattleManager::shared()->setBattleRunning(false);
    post(notice::kSceneChanged);
    ASSERT_EQ(dialogs()->getCurrDlgCount(), 1);
    EXPECT_NE(dynamic_cast<HVRUserUpgradeDlg*>(dialogs()->getCurrentDialog()), nullptr);

    dialogs()->removeAllDialog();
    run(1.0f);
    // The level-up was used up by the earlier change, so this one brings nothing.
    post(notice::kSceneChanged);
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
}

// The same notification takes three routes, checked in one run: the dialogs of the earlier steps
// stay open, so the tutorial has to win over the deferred queue, whose count remains 1.
TEST_F(GameServicesTest, LevelUpGoesWhereTheScreenLetsIt) {
    // Nothing open: at once.
    post(notice::kPlayerLevelup);
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 1);

    // A dialog open: deferred until it closes.
    post(notice::kPlayerLevelup);
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 1);
    EXPECT_EQ(dialogs()->getPushDlgCount(), 1);

    // During the tutorial: held by the tutorial.
    HVRGuideController::getInstance()->setCurrentStepId("3");
    post(notice::kPlayerLevelup);
    EXPECT_NE(dynamic_cast<HVRUserUpgradeDlg*>(HVRGuideController::getInstance()->getLevelUpPop()), nullptr);
    EXPECT_EQ(dialogs()->getPushDlgCount(), 1);
}

TEST_F(GameServicesTest, LevelUpIsNotShownInTheCommonRegion) {
    data()->publishRegion = "common";
    post(notice::kPlayerLevelup);
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
    EXPECT_EQ(dialogs()->getPushDlgCount(), 0);
}

// --- floating text ---

TEST_F(GameServicesTest, FlyTextFloatsRedOverThePopupLevel) {
    Node* layer = levelLayer(4);
    size_t before = layer->getChildrenCount();
    // An object that is not a String is ignored without adding a node.
    post(notice::kFlyText, Integer::create(7));
    EXPECT_EQ(layer->getChildrenCount(), before);

    post(notice::kFlyText, String::create("E100001"));
    ASSERT_EQ(layer->getChildrenCount(), before + 1);
    auto* text = dynamic_cast<HVRFloatingText*>(layer->getChildren().back());
    ASSERT_NE(text, nullptr);
    ASSERT_NE(text->getLabel(), nullptr);
    EXPECT_EQ(text->getLabel()->getString(), "E100001");
    EXPECT_EQ(text->getLabel()->getColor(), Color3B::RED);
    Size window = Director::getInstance()->getWinSize();
    EXPECT_EQ(text->getPosition(), Vec2(window.width / 2, window.height / 2));
    // The text removes itself within 1.5 seconds, which brings the layer back to its earlier child
    // count.
    run(1.5f);
    EXPECT_EQ(layer->getChildrenCount(), before);
}

TEST_F(GameServicesTest, FlyTextWithoutAParentOpensANotice) {
    // With no node to float over, the message must still reach the player, so it becomes a dialog.
    HVRCommonUtils::flyTextOnParent("E100001", nullptr, Vec2::ZERO, Color3B::RED);
    EXPECT_NE(dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog()), nullptr);
}

// --- web pages ---

TEST_F(GameServicesTest, OnlyWebAddressesAreOpened) {
    const std::pair<const char*, bool> cases[] = {
        {"https://play.example.com/store/apps/details?id=x", true},
        {"http://example.com", true},
        {"HTTPS://EXAMPLE.COM", true},
        {"javascript:alert(1)", false},
        {"file:///data/data/app/shared_prefs", false},
        {"intent://scan/#Intent;end", false},
        {"ftp://example.com", false},
        {"http://", false},
        {" http://example.com", false},
        {"", false},
    };
    for (const auto& [url, openable] : cases) EXPECT_EQ(HVRGameController::isOpenableUrl(url), openable) << url;
}

// Both ways of opening an address have to apply the check. The lines are cleared before each call
// because logged() searches everything collected so far and would find an older refusal.
TEST_F(GameServicesTest, UpdateVersionRefusesAddressesThatAreNotWebPages) {
    for (const char* url : {"javascript:alert(document.cookie)", "file:///etc/passwd"}) {
        logLines.clear();
        data()->downloadUrl = url;
        data()->packageName = "org.example.game";
        game->updateVersion(nullptr);
        EXPECT_TRUE(logged("refused")) << url;

        logLines.clear();
        game->goTurntoUrl(url);
        EXPECT_TRUE(logged("refused")) << url;
    }
    logLines.clear();
    data()->downloadUrl = "https://play.example.com/app";
    game->updateVersion(nullptr);
    HVRSettings::set("facebookPageUrl", "https://social.example.com/game");
    game->gotoFaceBookLike();
    EXPECT_FALSE(logged("refused"));
}

// --- purchases, update reports, quitting ---

TEST_F(GameServicesTest, ReceiptCheckWaitsForTheConnection) {
    // Asking twice must leave one check running. After 11 seconds it is still waiting, and no
    // receipt check has been made.
    game->enableQueryHistoryPurchase();
    game->enableQueryHistoryPurchase();
    EXPECT_TRUE(game->isReceiptCheckRunning());
    run(11.0f);
    // No connection without the Java client: the check keeps waiting.
    EXPECT_TRUE(game->isReceiptCheckRunning());
    EXPECT_EQ(HVRPayController::getInstance()->receiptChecks(), 0);
}

// The controller takes over the manager it is given: progress keeps it, an error or success drops
// it, and the test deletes none of them itself.
TEST_F(GameServicesTest, FinishedUpdatesAreDropped) {
    auto* manager = new HVRUpdateManager();
    game->setUpdateManager(manager);
    EXPECT_EQ(manager->getDelegate(), game);
    game->onProgress(50);
    EXPECT_EQ(game->getUpdateManager(), manager);
    game->onError(kUMNetwork);
    EXPECT_EQ(game->getUpdateManager(), nullptr);

    game->setUpdateManager(new HVRUpdateManager());
    game->onSuccess();
    EXPECT_EQ(game->getUpdateManager(), nullptr);

    // One still running goes with the controller.
    game->setUpdateManager(new HVRUpdateManager());
}

TEST_F(GameServicesTest, QuitLogsOutOfTheGameCentreAndStopsTheEngine) {
    // The counters are compared with their earlier values, so the test does not depend on what ran
    // before it.
    int logouts = HVRAppLibHelper::gameCenterLogouts();
    int quits = game->quitRequests();
    game->quitGame(nullptr);
    EXPECT_EQ(game->quitRequests(), quits + 1);
    EXPECT_EQ(HVRAppLibHelper::gameCenterLogouts(), logouts + 1);
    EXPECT_FALSE(Director::getInstance()->isAnimating());
}

}  // namespace
