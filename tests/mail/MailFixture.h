#pragma once

// The mail box against the development server through the real Java client, with the Java
// host's recording chat-and-mail interface: a logged-in session on the fixture's text table, the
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
#include "controller/HVRMailController.h"
#include "controller/HVRToolController.h"
#include "controller/JNIScheduleObject.h"
#include "logincommands/LoginCommandsFixture.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailDialogInfo.h"
#include "model/HVRMailInfo.h"
#include "model/HVRPlayerInfo.h"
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

class MailFixture : public CityRoadFixture {
protected:
    MailFixture() : CityRoadFixture(kMailTexts, nullptr) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        HVRMailController::purgeData();
        HVRGCMRdController::purgeData();
        HVREQUMController::purgeData();
        HVRToolController::purgeData();
        ChatServiceTarvel::enableNativeChat = true;
        ChatServiceTarvel::enableNativeMail = false;
        ChatServiceTarvel::isChatShowing = false;
        ChatServiceTarvel::m_curSendMailIndex = 0;
        JNIScheduleObject::destroyInstance();
        JNIScheduleObject::getInstance();
        HVRPlayerInfo& player = data()->playerInfo;
        player.uid = "u77";
        player.name = "Tester";
        player.gmFlag = 0;
        data()->mails.clear();
        data()->mailCount = HVRMailCountObj();
        data()->mailConfig = {500, 100, 50};
        for (const char* name : {notice::kMailListChange, notice::kMailSaveListChange, notice::kMailListDelete,
                                 notice::kMailListAdd, notice::kMailContentRead, notice::kMailPersonChatChange,
                                 notice::kMailGetRewardRefresh, notice::kMailSendSuccess, notice::kMailSendGiftSuccess})
            posts.observe(name);
        takeHostCalls();
    }
    void TearDown() override {
        removeHintCards();
        HVRDialogController::getInstance()->removeAllDialog();
        data()->mails.clear();
        HVRMailController::purgeData();
        ChatServiceTarvel::isChatShowing = false;
        CityRoadFixture::TearDown();
    }

    static HVRMailController* mails() { return HVRMailController::getInstance(); }
    // A server dictionary as the Java client builds it (every scalar a text).
    static engine::Dictionary* message(const nlohmann::json& fields) { return makeReply(fields); }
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
    // The params of the command's frames the server received, without "cmdBaseTime".
    std::vector<nlohmann::json> sentParams(const std::string& cmd) const {
        std::vector<nlohmann::json> all;
        for (const nlohmann::json& frame : framesOf(cmd)) all.push_back(paramsWithoutTime(frame));
        return all;
    }
    // Sends the command and steps frames until its reply was handled.
    void sendAndSettle(CommandBase* command) {
        const std::string name = command->getCommand();
        const size_t before = framesOf(name).size();
        command->sendAndRelease();
        ASSERT_TRUE(waitFor(name, before + 1)) << name;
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
    // The message of the open one-button notice; empty when none is open.
    static std::string shownNotice() {
        auto* dialog = dynamic_cast<HVRYesNoDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
        return dialog && dialog->getMessageLabel() ? dialog->getMessageLabel()->getString() : std::string();
    }
    void forgetPosts() {
        posts.names.clear();
        posts.threads.clear();
        posts.objects.clear();
    }

    PostLog posts;
};
