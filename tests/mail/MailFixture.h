#pragma once

// The mail box against the development server through the real Java client, with the Java
// host's recording chat-and-mail interface: a logged-in session on the suite's text table, the
// mail controller and its helpers fresh, the player "u77" named "Tester".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/ChatService/ChatServiceTarvel.h"
#include "Ext/HVRChatNotifications.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRMailNotifications.h"
#include "command/CommandBase.h"
#include "controller/HVRDialogController.h"
#include "controller/HVREQUMController.h"
#include "controller/HVRGCMRdController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRMailController.h"
#include "controller/HVRToolController.h"
#include "controller/JNIScheduleObject.h"
#include "logincommands/LoginCommandsFixture.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailDialogInfo.h"
#include "model/HVRMailInfo.h"
#include "model/HVRPlayerInfo.h"
#include "chat/ChatFixture.h"
#include "net/CityRoadFixture.h"
#include "support/HintCards.h"
#include "support/HostCalls.h"
#include "support/PostLog.h"
#include "view/dialog/HVRYesNoDlg.h"

inline const char* const kMailTexts =
    "105509=Name the receiver\n"
    "105540=Write something\n"
    "105507=Some mails stay\n"
    "105552=Sent\n"
    "105553=Your mail to {0} is on its way\n"
    "101389=Thanks sent\n"
    "101384=Gift sent\n"
    "105305=Studio\n"
    "E100001=Something went wrong\n"
    "E105016=Already collected\n";

// The chat's fixture (the Java chat in use, the bridge's flags fresh, the chat controller fresh)
// with the mail box's texts, store and helpers fresh.
class MailFixture : public ChatFixture {
protected:
    // The reward holders flying on the pop-up level.
    static size_t flyingRewards() {
        engine::Node* level = HVRSceneController::getInstance()->getLevelNode(4);
        return level ? level->getChildren().size() : 0;
    }
    MailFixture() : ChatFixture(kMailTexts) {}
    // With a text table of the suite's own.
    explicit MailFixture(const char* texts) : ChatFixture(texts) {}

    void SetUp() override {
        ChatFixture::SetUp();
        HVRGCMRdController::purgeData();
        HVREQUMController::purgeData();
        HVRToolController::purgeData();
        data()->playerInfo.gmFlag = 0;
        data()->mails.clear();
        data()->mailCount = HVRMailCountObj();
        data()->mailConfig = {500, 100, 50};
        for (const char* name : {notice::kMailSaveListChange, notice::kMailListDelete, notice::kMailContentRead,
                                 notice::kMailPersonChatChange, notice::kMailGetRewardRefresh,
                                 notice::kMailSendSuccess, notice::kMailSendGiftSuccess})
            posts.observe(name);
    }
    void TearDown() override {
        data()->mails.clear();
        HVRMailController::purgeData();
        ChatFixture::TearDown();
    }

    // A mail added to the store as the login adds it (no detail, no notification).
    static HVRMailInfo* held(const nlohmann::json& fields) {
        mails()->addMail(message(fields), false, false);
        return mail(fields.value("uid", std::string()));
    }
    static HVRMailInfo* mail(const std::string& uid) {
        auto found = data()->mails.find(uid);
        return found != data()->mails.end() ? found->second.get() : nullptr;
    }
    static std::vector<std::string> heldUids() {
        std::vector<std::string> uids;
        for (const auto& entry : data()->mails) uids.push_back(entry.first);
        return uids;
    }
    // Sends the command with a recorder in both callback slots; the codes it heard.
    std::vector<int> runWithResults(CommandBase* command) {
        auto* recorder = new ResultRecorder();
        command->setCallback(recorder->callback());
        sendAndSettle(command);
        std::vector<int> codes = recorder->codes;
        recorder->release();
        return codes;
    }
};
