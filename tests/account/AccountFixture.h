#pragma once

// The account screens and commands against the real Java host (its social kit and game service
// answer from settings) and the development server through the Java client, with the server list
// served by its web half: a logged-in session, a text table whose every text is its key in
// brackets ("[105230]"), the player "u77" on kingdom 7.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/HVRConnectionNotifications.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRScreenNotifications.h"
#include "Ext/HVRSettings.h"
#include "command/NetResult.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRNetController.h"
#include "jni/JvmEnvironment.h"
#include "logincommands/LoginCommandsFixture.h"
#include "model/HVRGlobalData.h"
#include "net/CityRoadFixture.h"
#include "platform/JniHelper.h"
#include "support/HintCards.h"
#include "support/HostCalls.h"
#include "support/PostLog.h"
#include "view/dialog/HVRYesNoDlg.h"

// Every text the account screens and commands show, each its own key in brackets; the texts with
// placeholders show them after the key.
inline std::string accountTexts() {
    static const char* const kKeys[] = {
        "105258", "105282", "105263", "105253", "108755", "105249", "105269", "105270", "105230", "105295",
        "105255", "105256", "103748", "105257", "105234", "105235", "137437", "105289", "105252", "105231",
        "105232", "105261", "105250", "105277", "107080", "105293", "105236", "137441", "105265", "105260",
        "108532", "105212", "105211", "105213", "102203", "101272", "101280", "101273", "101274", "101279",
        "101276", "101278", "101277", "105291", "105233", "105296", "105297", "105298", "105286", "105299",
        "105290", "105294", "105268", "105266", "105292", "105262", "105237", "105215", "E100001",
        "dialog_message_exit_confirm", "confirm", "cancel_btn_label"};
    std::string texts;
    for (const char* key : kKeys) texts += std::string(key) + "=[" + key + "]\n";
    texts += "137436=[137436 {0} {1} {2}]\n137438=[137438 {0}]\n105275=[105275 {1}]\n105267=[105267 {0}]\n";
    return texts;
}

// Rewrites the host's settings file with these keys beside the device facts, and has the host read
// it again.
inline void writeAccountHostSettings(const std::map<std::string, std::string>& extra) {
    std::ofstream out(jvmtest::settingsPath(), std::ios::trunc);
    out << "channel=market_global\nlanguage=en\nversionName=1.0.0\n";
    for (const auto& [key, value] : extra) out << key << "=" << value << "\n";
    out.close();
    engine::JniHelper::callStaticVoidMethod("org/tarvel/ext/HostTest", "reloadSettings");
}

class AccountFixture : public CityRoadFixture {
protected:
    AccountFixture() : CityRoadFixture(texts().c_str(), nullptr) {}

    static const std::string& texts() {
        static const std::string all = accountTexts();
        return all;
    }

    void SetUp() override {
        CityRoadFixture::SetUp();
        ASSERT_TRUE(server.startWeb(0));
        HVRSettings::set("webHost", "http://127.0.0.1:" + std::to_string(server.webPort()));
        HVRPlayerInfo& player = data()->playerInfo;
        player.uid = "u77";
        player.name = "Tester";
        player.serverId = 7;
        player.level = 12;
        store()->setStringForKey("game_uid", "u77");
        for (const char* name : {notice::kUserBindOK, notice::kUserBindCancel, notice::kRetWarningAccount,
                                 notice::kVisitRequestBack, notice::kLevelUpRewardDelay, notice::kTempView})
            posts.observe(name);
        takeHostCalls();
    }
    void TearDown() override {
        removeHintCards();
        HVRDialogController::getInstance()->removeAllDialog();
        pumpFrames(2);
        writeAccountHostSettings({});
        CityRoadFixture::TearDown();
    }

    static engine::UserDefault* store() { return engine::UserDefault::getInstance(); }
    static std::string stored(const char* key) { return store()->getStringForKey(key); }

    // The message of the open notice; empty when none is open.
    static std::string shownNotice() {
        auto* dialog = dynamic_cast<HVRYesNoDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
        return dialog && dialog->getMessageLabel() ? dialog->getMessageLabel()->getString() : std::string();
    }
    static HVRYesNoDlg* openNotice() {
        return dynamic_cast<HVRYesNoDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
    }
    // Sends the command and steps frames until its reply was handled.
    void sendAndSettle(CommandBase* command) {
        const std::string name = command->getCommand();
        const size_t before = framesOf(name).size();
        command->sendAndRelease();
        ASSERT_TRUE(waitFor(name, before + 1)) << name;
    }
    // The web requests for the server list, oldest first.
    std::vector<DevServer::WebRequest> listRequests() const {
        std::vector<DevServer::WebRequest> found;
        for (const DevServer::WebRequest& request : server.webRequests())
            if (request.path == "/getserverlist.php") found.push_back(request);
        return found;
    }
    // The posts seen so far are forgotten.
    void forgetPosts() {
        posts.names.clear();
        posts.threads.clear();
        posts.objects.clear();
    }

    PostLog posts;
};
