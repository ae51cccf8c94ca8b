#pragma once

// A fresh device launched as the app does, against the development game and web servers: the
// start-up road's fixture, with its views of the loading log, the scene and the server's frames.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <thread>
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
#include "model/HVRClock.h"
#include "model/HVRGlobalData.h"
#include "net/NetFixture.h"
#include "network/HttpClient.h"
#include "platform/JniHelper.h"
#include "view/HVRGameUI.h"
#include "view/dialog/HVRYesNoDlg.h"

// The start-up suites name the engine's classes and JSON unqualified.
using namespace engine;
using nlohmann::json;

inline const char* const kDeviceUid = "road-device-7";

// The loading log's entries that make up the road, in the order a fresh start passes them.
inline const std::vector<std::string> kRoad = {
    "HVRLoadingScene:selectLogin",    "HVRLoadingScene:sendCmdGetServerList", "HVRLoadingScene:onGetServerList",
    "HVRLoadingScene:doLogin",        "HVRNetController:onConnection",        "HVRLoadingScene:doResourceUpdate",
    "HVRLoadingScene:stepLoading",    "HVRLoadingScene:gotoMainScene"};

// A fresh device launched as the app does, against the development game and web servers on free
// ports: the web host setting points at the web port, the game port comes with the server list.
class StartupFixture : public NetFixture {
protected:
    // Director steps of 0.1 s with the sockets given 10 ms each, until the condition holds or
    // 1,000 steps passed.
    static bool runUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 1000; ++frame) {
            if (done()) return true;
            engine::Director::getInstance()->mainLoop(0.1f);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return done();
    }
    void SetUp() override {
        NetFixture::SetUp();
        // The road runs on the system clock, as the server's jobs end while its seconds pass.
        HVRClock::useSystemClock();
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
        HVRDailyActiveController::purge();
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
        EXPECT_TRUE(data->initFinished);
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

// Frames enough for the whole road.
constexpr int kRoadFrames = 3000;

