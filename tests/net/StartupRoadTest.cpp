#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "AppDelegate.h"
#include "Ext/DataParse.h"
#include "Ext/HVRConnectionNotifications.h"
#include "Ext/HVRSettings.h"
#include "command/HVRAsyncTask.h"
#include "controller/HVRAchievementController.h"
#include "controller/HVRActivityController.h"
#include "controller/HVRAffairsController.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRChatController.h"
#include "controller/HVRDailyActiveController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVREQUMController.h"
#include "controller/HVREnemyInfoController.h"
#include "controller/HVREquipmentController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRGeneralManager.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRLotteryController.h"
#include "controller/HVRMailController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRPayController.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRScienceController.h"
#include "controller/HVRTalentController.h"
#include "controller/HVRTaskController.h"
#include "controller/HVRTimerController.h"
#include "controller/HVRToolController.h"
#include "controller/HVRTroopsController.h"
#include "controller/HVRUploadImageController.h"
#include "jni/JvmEnvironment.h"
#include "model/HVRGlobalData.h"
#include "net/NetFixture.h"
#include "network/HttpClient.h"
#include "platform/JniHelper.h"
#include "view/HVRGameUI.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

const char* const kDeviceUid = "road-device-7";

// The loading log's entries that make up the road, in the order a fresh start passes them.
const std::vector<std::string> kRoad = {
    "HVRLoadingScene:selectLogin",    "HVRLoadingScene:sendCmdGetServerList", "HVRLoadingScene:onGetServerList",
    "HVRLoadingScene:doLogin",        "HVRNetController:onConnection",        "HVRLoadingScene:doResourceUpdate",
    "HVRLoadingScene:stepLoading",    "HVRLoadingScene:gotoMainScene"};

// A fresh device launched as the app does, against the development game and web servers on free
// ports: the web host setting points at the web port, the game port comes with the server list.
class StartupRoadTest : public NetFixture {
protected:
    void SetUp() override {
        NetFixture::SetUp();
        setReplyHook(nullptr);  // replies go to the session controller
        ASSERT_TRUE(server.startWeb(0));
        forgetGameState();
        JniHelper::callStaticStringMethod("org/tarvel/ext/HostRecord", "take");
        {
            std::ofstream out(jvmtest::settingsPath(), std::ios::app);
            out << "uid=" << kDeviceUid << "\n";
        }
        JniHelper::callStaticVoidMethod("org/tarvel/ext/HostTest", "reloadSettings");
        HVRSettings::reload();
        HVRSettings::set("webHost", "http://127.0.0.1:" + std::to_string(server.webPort()));
        for (const char* name : {notice::kLoginSucess, notice::kLoginInit, notice::kInitFinish}) observe(name);

        // The host creates the window before the library starts; the delegate builds the scene.
        Director* director = Director::getInstance();
        director->end();
        GLView* window = GLView::create("road");
        window->setFrameSize(720, 1280);
        director->setOpenGLView(window);
    }

    void TearDown() override {
        HVRNetBridge::disconnect();
        forgetGameState();
        HVRSettings::reload();
        jvmtest::writeSettings("market_global", "en", "1.0.0");
        JniHelper::callStaticStringMethod("org/tarvel/ext/HostRecord", "take");
        NetFixture::TearDown();
    }

    // Drops every singleton the road fills, so each case starts as a first launch.
    static void forgetGameState() {
        DataParse::cancelRunning();
        HVRNetController::purgeShared();
        HVRAsyncTask::purgeTaskManager();
        HVRDialogController::getInstance()->removeAllDialog();
        HVRDialogController::purge();
        Director::getInstance()->end();
        HVRSceneController::purge();
        HVRGameUI::purgeData();
        HVRGameController::purgeData();
        HVRGuideController::getInstance()->setFirstStepPending(false);
        HVRTimerController::purgeData();
        HVRQueueController::purgeData();
        HVRBuildingController::purgeData();
        HVRToolController::purgeData();
        HVRScienceController::purgeData();
        HVRMailController::purgeData();
        HVRChatController::purgeData();
        HVRLotteryController::purgeData();
        HVREQUMController::purgeData();
        HVRDailyActiveController::purgeData();
        HVRAchievementController::purgeData();
        HVRTroopsController::purgeData();
        HVRTaskController::purgeData();
        HVRTalentController::purgeData();
        HVRPayController::purgeData();
        HVREnemyInfoController::purgeData();
        HVRAffairsController::purgeData();
        HVREquipmentController::purgeData();
        HVRActivityController::purgeData();
        HVRGeneralManager::purgeData();
        HVRUploadImageController::purge();
        HVRGlobalData::purgeData();
        HVRLocalController::purge();
        SpriteFrameCache::getInstance()->removeSpriteFrames();
    }

    void launch() { ASSERT_TRUE(app.applicationDidFinishLaunching()); }

    // The loading log as "Tag:step" names, without the values and times ("tag:value=ms; ").
    static std::vector<std::string> loadingLog() {
        std::vector<std::string> steps;
        const std::string log = HVRGameController::getInstance()->getLoadingLogString();
        size_t start = 0;
        for (size_t end; (end = log.find("; ", start)) != std::string::npos; start = end + 2) {
            std::string entry = log.substr(start, end - start);
            entry = entry.substr(0, entry.rfind('='));
            const size_t tagEnd = entry.find(':');
            const size_t stepEnd = tagEnd == std::string::npos ? tagEnd : entry.find(':', tagEnd + 1);
            steps.push_back(entry.substr(0, stepEnd));
        }
        return steps;
    }
    // The log's entries that belong to the road, in order.
    static std::vector<std::string> roadSteps() {
        const std::set<std::string> road(kRoad.begin(), kRoad.end());
        std::vector<std::string> found;
        for (const std::string& step : loadingLog())
            if (road.count(step)) found.push_back(step);
        return found;
    }
    static int logged(const std::string& step) {
        int count = 0;
        for (const std::string& seen : loadingLog()) count += seen == step;
        return count;
    }
    static std::string wholeLog() { return HVRGameController::getInstance()->getLoadingLogString(); }

    static int sceneId() { return HVRSceneController::getInstance()->getCurrentSceneId(); }
    static bool inCity() { return sceneId() == HVRSceneController::kCitySceneId && logged("HVRLoadingScene:gotoMainScene") > 0; }
    static HVRYesNoDlg* currentDialog() {
        return dynamic_cast<HVRYesNoDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
    }

    int receivedCount(const std::string& cmd) const {
        int count = 0;
        for (const json& frame : server.received()) count += frame.value("cmd", std::string()) == cmd;
        return count;
    }
    std::vector<json> receivedFrames(const std::string& cmd) const {
        std::vector<json> found;
        for (const json& frame : server.received())
            if (frame.value("cmd", std::string()) == cmd) found.push_back(frame);
        return found;
    }

    // Director steps of `dt` up to `seconds`, giving the sockets a moment between them.
    static void advance(float seconds, float dt) {
        for (float done = 0; done + dt / 2 < seconds; done += dt) {
            Director::getInstance()->mainLoop(dt);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    // What every completed road leaves behind: the account from the server list stored and used
    // for the login, the login data applied once and the player of the fixture.
    void expectArrivedWithTheServerListAccount() {
        UserDefault* store = UserDefault::getInstance();
        EXPECT_EQ(store->getStringForKey("game_uid"), "10001");
        EXPECT_EQ(store->getStringForKey("server_id"), "1");
        EXPECT_EQ(store->getStringForKey("account_zone"), "HVR1");
        EXPECT_EQ(store->getIntegerForKey("account_port"), server.port());

        HVRNetController* net = HVRNetController::shared();
        EXPECT_EQ(net->getRealPort(), server.port());
        EXPECT_EQ(net->getZone(), "HVR1");
        EXPECT_EQ(net->getServerId(), 1);

        // One login, after the server list, carrying the ids the list gave.
        const std::vector<json> logins = receivedFrames("login");
        ASSERT_EQ(logins.size(), 1u);
        const json& login = logins.front();
        EXPECT_EQ(login.value("user", std::string()), "10001");
        EXPECT_EQ(login.value("zone", std::string()), "HVR1");
        const json params = login.value("params", json::object());
        EXPECT_EQ(params.value("gameUid", std::string()), "10001");
        // The server list hands back the device's id as the account's.
        EXPECT_EQ(params.value("uuid", std::string()), kDeviceUid);
        EXPECT_EQ(params.value("deviceId", std::string()), kDeviceUid);
        EXPECT_EQ(params.value("serverId", std::string()), "1");
        int serverLists = 0;
        for (const DevServer::WebRequest& request : server.webRequests()) serverLists += request.path == "/getserverlist.php";
        EXPECT_EQ(serverLists, 1);

        EXPECT_EQ(posted(notice::kLoginSucess), 1);
        EXPECT_EQ(posted(notice::kInitFinish), 1);
        EXPECT_EQ(posted(notice::kConnectionLost), 0);
        EXPECT_TRUE(postsOnMainThread());
        EXPECT_EQ(logged("HVRNetController:onConnectionLost"), 0) << wholeLog();

        HVRGlobalData* data = HVRGlobalData::shared();
        EXPECT_TRUE(data->initDone);
        EXPECT_EQ(data->playerInfo.uid, "10001");
        EXPECT_EQ(data->playerInfo.name, "Tester");
        EXPECT_EQ(data->playerInfo.level, 12);
        EXPECT_EQ(data->serverVersion, "1.2.0");
        EXPECT_EQ(data->xmlVersion, "1.0.42");
        EXPECT_EQ(DataParse::getRunning(), nullptr);
        EXPECT_NE(HVRSceneController::getInstance()->getLevelNode(3)->getChildByTag(HVRSceneController::kGameUITag),
                  nullptr);
    }

    AppDelegate app;
};

constexpr int kRoadFrames = 3000;

TEST_F(StartupRoadTest, AFreshStartGoesFromTheServerListThroughTheLoginToTheCity) {
    launch();
    EXPECT_EQ(sceneId(), 0);
    ASSERT_TRUE(pumpUntil(inCity, kRoadFrames)) << wholeLog();
    EXPECT_EQ(roadSteps(), kRoad) << wholeLog();
    EXPECT_EQ(posted(notice::kLoginInit), 1);
    expectArrivedWithTheServerListAccount();
    // The city stays: no second pass over the road.
    pumpFrames(30);
    EXPECT_EQ(sceneId(), HVRSceneController::kCitySceneId);
    EXPECT_EQ(posted(notice::kInitFinish), 1);
    EXPECT_EQ(receivedCount("login"), 1);
}

TEST_F(StartupRoadTest, AnOfferedUpdateShowsAfterTheLoginDataAndCancelGoesOnToTheCity) {
    // The shipped texts lack the offer; a copy with it lets the message be checked.
    std::filesystem::create_directories(writableDir + "local");
    {
        std::ifstream shipped(std::string(HVR_RESOURCES_DIR) + "/local/text_en.ini", std::ios::binary);
        ASSERT_TRUE(shipped.good());
        std::ofstream texts(writableDir + "local/text_en.ini", std::ios::binary);
        texts << shipped.rdbuf() << "\n77779900=A new version is on {0}\n";
    }
    FileUtils::getInstance()->setSearchPaths({writableDir, HVR_RESOURCES_DIR});

    std::ifstream file(DevServer::defaultFixturesDir() + "/login_reply.json");
    json loginReply = json::parse(file, nullptr, false);
    ASSERT_TRUE(loginReply.is_object());
    loginReply["updateType"] = "1";
    loginReply["downloadurl"] = "https://store.example/halvaren";
    server.setReply("login", loginReply);

    launch();
    bool offeredEarly = false;
    ASSERT_TRUE(pumpUntil(
        [&] {
            if (posted(notice::kInitFinish) == 0 && currentDialog()) offeredEarly = true;
            return posted(notice::kInitFinish) > 0;
        },
        kRoadFrames))
        << wholeLog();
    EXPECT_FALSE(offeredEarly);
    HVRYesNoDlg* offer = currentDialog();
    ASSERT_NE(offer, nullptr);
    ASSERT_NE(offer->getMessageLabel(), nullptr);
    EXPECT_EQ(offer->getMessageLabel()->getString(), "A new version is on GOOGLE");
    ASSERT_NE(offer->getBtnCancel(), nullptr);
    EXPECT_TRUE(offer->getBtnCancel()->isVisible());
    EXPECT_EQ(HVRGlobalData::shared()->updateType, 1);
    EXPECT_EQ(HVRGlobalData::shared()->downloadUrl, "https://store.example/halvaren");

    // The road waits for the answer.
    pumpFrames(60);
    EXPECT_EQ(sceneId(), 0);
    EXPECT_EQ(currentDialog(), offer);
    EXPECT_EQ(logged("HVRLoadingScene:gotoMainScene"), 0);

    const int quits = HVRGameController::getInstance()->quitRequests();
    offer->keypressedBtnCancel();
    ASSERT_TRUE(pumpUntil(inCity, kRoadFrames)) << wholeLog();
    EXPECT_EQ(HVRGlobalData::shared()->updateType, 0);
    EXPECT_EQ(HVRGameController::getInstance()->quitRequests(), quits);
    // The declined offer passes the last step a second time, then leaves.
    std::vector<std::string> expected = kRoad;
    expected.insert(expected.end() - 1, "HVRLoadingScene:stepLoading");
    EXPECT_EQ(roadSteps(), expected) << wholeLog();
    expectArrivedWithTheServerListAccount();
}

TEST_F(StartupRoadTest, WithoutTheInitPushTheSceneAsksForTheLoginDataAfterTenSeconds) {
    server.setPushInitOnLogin(false);
    launch();
    ASSERT_TRUE(pumpUntil([] { return logged("HVRLoadingScene:doResourceUpdate") > 0; }, kRoadFrames)) << wholeLog();
    EXPECT_EQ(posted(notice::kLoginSucess), 1);

    // Short of ten seconds of director time nothing is asked for.
    advance(9.5f, 0.5f);
    EXPECT_FALSE(server.waitForReceived("login.init", 300));
    EXPECT_EQ(posted(notice::kLoginInit), 0);
    EXPECT_EQ(sceneId(), 0);
    EXPECT_EQ(logged("HVRLoadingScene:doLoginInit-false"), 0);

    // The tick at ten seconds sends "login.init"; its reply completes the road.
    advance(1.0f, 0.1f);
    EXPECT_EQ(logged("HVRLoadingScene:doLoginInit-false"), 1) << wholeLog();
    ASSERT_TRUE(server.waitForReceived("login.init", 5000));
    ASSERT_TRUE(pumpUntil(inCity, kRoadFrames)) << wholeLog();
    EXPECT_EQ(roadSteps(), kRoad) << wholeLog();
    EXPECT_EQ(receivedCount("login.init"), 1);
    expectArrivedWithTheServerListAccount();
}

}  // namespace
