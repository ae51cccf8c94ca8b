#include <gtest/gtest.h>

#include <httplib.h>

#include <chrono>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Ext/HVRConnectionNotifications.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRIniParser.h"
#include "command/PushUserOff.h"
#include "controller/HVRGameController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRSceneController.h"
#include "support/RecordingNotices.h"
#include "scene/HVRSceneContainer.h"
#include "support/LoopbackServer.h"
#include "support/SessionFixture.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;

namespace {

// A status page on loopback that answers every probe with the answer set last.
class StatusPage {
public:
    StatusPage() {
        server.http.Get("/probe.php", [this](const httplib::Request&, httplib::Response& response) {
            std::lock_guard<std::mutex> lock(mutex);
            response.status = 200;
            response.set_content(body, "application/json");
        });
        server.listen();
    }
    void answer(const std::string& json) {
        std::lock_guard<std::mutex> lock(mutex);
        body = json;
    }
    std::string url() const { return server.url(); }

private:
    std::mutex mutex;
    std::string body = "{}";
    LoopbackServer server;  // last: stops before what its handler uses
};

// A lost connection on the loading scene, with a scene container up so that any dialog asked for
// would open, and the notices of the screen either taken away or recorded.
class LostConnectionTest : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        HVRSettings::set("gameServerHost", "10.0.0.5");
        HVRSettings::set("webHost", status.url());
        HVRGlobalData::shared()->country = "DE";
        HVRSceneController::purge();
        HVRGuideController::getInstance()->setCurrentStepId("");
        HVRLocalController::shared()->TextINIManager()->parseText(
            "E100048=Connection lost\nE100083=Logged in elsewhere\nE100087=No network\n"
            "E100088=Cannot reach the server\nE100069=Server down\nconfirm=OK\n105248=Retry\nE100089=Quit\n"
            "E100075=Support\n");
        setLogSink([this](const std::string& line) { logLines.push_back(line); });
        HVRGameController::getInstance();  // observes the game master's loss notice from now on
        Director::getInstance()->replaceScene(HVRSceneContainer::create());
        step();
        dialogs = HVRDialogController::getInstance();  // attaches the screen's notices
    }
    void TearDown() override {
        HVRNotices::detach(&recorder);
        setLogSink(nullptr);
        Director::getInstance()->resume();
        SessionFixture::TearDown();
    }

    static void post(const char* name) { HVRNotificationCenter::sharedNotificationCenter()->postNotification(name); }
    bool logged(const std::string& text) const {
        for (const std::string& line : logLines)
            if (line.find(text) != std::string::npos) return true;
        return false;
    }
    // Probes the server status and runs frames until the answer has been handled.
    bool probe(const std::string& answer) {
        status.answer(answer);
        const int before = net()->getConnectTimes();
        net()->getServerStatus();
        for (int i = 0; i < 5000 && net()->getConnectTimes() == before; ++i) {
            step(1.0f / 60);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return net()->getConnectTimes() == before + 1;
    }

    // The loss of the connection without a network and what follows it without a server: the
    // silent reconnection ticks, the probe finding the server down and then up, the game master's
    // loss notice and the account used elsewhere. Checks the records and commands on the way,
    // which do not depend on what the screen shows.
    void loseTheConnection() {
        sendProbe("build.upgrade");  // waits for the connection
        net()->setIsConnecting(true);
        post(notice::kConnectionLost);
        EXPECT_FALSE(net()->getIsConnecting());
        EXPECT_EQ(net()->getCheckLog(), ";onConnectionLost2");
        EXPECT_NE(HVRGameController::getInstance()->getLoadingLogString().find("onConnectionLost"), std::string::npos);

        for (int tick = 0; tick < 4; ++tick) net()->checkReConnection(5);
        EXPECT_EQ(net()->getReconnectTries(), 0);
        EXPECT_EQ(net()->getCheckLog(), ";onConnectionLost2;checkReConnection");

        ASSERT_TRUE(probe(R"({"code": 503, "message": "Maintenance"})"));
        ASSERT_TRUE(probe(R"({"code": 200})"));
        EXPECT_EQ(net()->getConnectTimes(), 2);

        post(notice::kCommandConnectionLost);
        PushUserOff::handleResponse(Dictionary::create());
        EXPECT_TRUE(Director::getInstance()->isPaused());
        Director::getInstance()->resume();
        EXPECT_EQ(waiting(), std::vector<std::string>{"build.upgrade"});
    }

    StatusPage status;
    RecordingNotices recorder;
    HVRDialogController* dialogs = nullptr;
    std::vector<std::string> logLines;
};

TEST_F(LostConnectionTest, WithoutNoticesTheLossRunsToTheEndAndShowsNothing) {
    HVRNotices::detach(HVRNotices::current());
    ASSERT_EQ(HVRNotices::current(), nullptr);
    loseTheConnection();
    post(notice::kPlayerLevelup);
    EXPECT_EQ(dialogs->getCurrDlgCount(), 0);
    EXPECT_EQ(dialogs->getPushDlgCount(), 0);
    EXPECT_EQ(HVRYesNoDlg::deferredDialogCount(), 0u);
    EXPECT_EQ(HVRGuideController::getInstance()->getLevelUpPop(), nullptr);
}

TEST_F(LostConnectionTest, EachQuestionIsAskedAsANetworkNoticeAndItsButtonsReconnectOrQuit) {
    HVRNotices::attach(&recorder);
    loseTheConnection();
    struct Expected {
        const char* op;
        const char* message;
        const char* ok;
        const char* cancel;
        bool cancelShown, alsoOnClose, networkCheck;
    };
    const Expected expected[] = {
        {"show2BtnsDiaLog", "No network", "Retry", "Quit", true, false, false},         // the loss
        {"show2BtnsDiaLog", "No network", "Retry", "Quit", true, false, false},         // the fourth tick
        {"showVariableTitle", "Maintenance", "OK", "Quit", false, false, false},        // server down
        {"show2BtnsDiaLog", "Cannot reach the server", "Retry", "Support", true, false, false},  // up
        {"showVariableTitle", "Connection lost", "Retry", "", false, true, true},       // game master
        {"showVariableTitle", "Logged in elsewhere", "OK", "", false, true, false},     // used elsewhere
    };
    const std::vector<RecordingNotices::Asked>& asked = recorder.asked;
    ASSERT_EQ(asked.size(), std::size(expected));
    for (size_t i = 0; i < asked.size(); ++i) {
        SCOPED_TRACE(expected[i].message);
        EXPECT_EQ(asked[i].op, expected[i].op);
        EXPECT_EQ(asked[i].message, expected[i].message);
        EXPECT_EQ(asked[i].okTitle, expected[i].ok);
        EXPECT_EQ(asked[i].cancelTitle, expected[i].cancel);
        EXPECT_EQ(asked[i].cancelShown, expected[i].cancelShown);
        EXPECT_EQ(asked[i].alsoOnClose, expected[i].alsoOnClose);
        EXPECT_EQ(asked[i].networkCheck, expected[i].networkCheck);
        EXPECT_EQ(asked[i].tag(), HVRNotices::kNetworkNoticeTag);
    }
    EXPECT_EQ(dialogs->getCurrDlgCount(), 0);

    // Retry logs in again; the game master's question connects again.
    asked[0].pressYes();
    EXPECT_EQ(waiting(), (std::vector<std::string>{"build.upgrade", "login"}));
    net()->setIsConnecting(true);
    asked[4].pressYes();
    EXPECT_TRUE(logged("HVRNetController::doConnecting"));
    // Quit on the network question, OK on the server-down and the used-elsewhere notices quit.
    const int quits = HVRGameController::getInstance()->quitRequests();
    asked[0].pressNo();
    asked[2].pressYes();
    asked[5].pressYes();
    EXPECT_EQ(HVRGameController::getInstance()->quitRequests(), quits + 3);
}

}  // namespace
