#pragma once

// The chat against the real Java host (its chat interface records every call) and the development
// server through the Java client: a logged-in session on the fixture's text table, the Java chat
// switched on, the chat controller fresh, the player "u77" named "Tester".

#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/ChatService/ChatServiceSnapshot.h"
#include "Ext/ChatService/ChatServiceTarvel.h"
#include "Ext/HVRChatNotifications.h"
#include "Ext/HVRGameDataNotifications.h"
#include "controller/HVRChatController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRMailController.h"
#include "controller/JNIScheduleObject.h"
#include "jni/JvmEnvironment.h"
#include "logincommands/LoginCommandsFixture.h"
#include "model/HVRChatMailInfo.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRPlayerInfo.h"
#include "net/CityRoadFixture.h"
#include "platform/JniHelper.h"
#include "support/HintCards.h"
#include "support/HostCalls.h"
#include "support/PostLog.h"
#include "view/dialog/HVRYesNoDlg.h"

inline const char* const kChatTexts =
    "105311=Type a message first\n"
    "105316=Chat\n"
    "105201=Muted by {1} for {2}\n"
    "115264=Recruitment sent\n"
    "115275=Report shared\n"
    "105334=You may not send notices\n"
    "105335=Time left: \n"
    "1100002={1} rolled {2}\n"
    "1100003= - what a roll!\n"
    "1100004= - a poor roll\n"
    "115182={1} was invited\n"
    "115181=join us\n"
    "101207=Announcement\n"
    "105312=Blocked\n"
    "105319={1} is blocked\n"
    "105315=Unblocked\n"
    "105320={1} is unblocked\n"
    "105209=The player is muted\n"
    "110068=The player may talk again\n"
    "E100001=Something went wrong\n"
    "chat_translate_consent=Translations are made by a web service. Allow?\n";

// Rewrites the host's settings file with these keys beside the device facts, and has the host read
// it again.
inline void writeHostSettings(const std::map<std::string, std::string>& extra) {
    std::ofstream out(jvmtest::settingsPath(), std::ios::trunc);
    out << "channel=market_global\nlanguage=en\nversionName=1.0.0\n";
    for (const auto& [key, value] : extra) out << key << "=" << value << "\n";
    out.close();
    engine::JniHelper::callStaticVoidMethod("org/tarvel/ext/HostTest", "reloadSettings");
}

class ChatFixture : public CityRoadFixture {
protected:
    // Forgets every copy the Java chat's snapshot holds: it outlives the controllers of earlier tests.
    static void clearSnapshot() {
        for (auto store : {ChatServiceSnapshot::Store::kChat, ChatServiceSnapshot::Store::kConversation,
                           ChatServiceSnapshot::Store::kUsers, ChatServiceSnapshot::Store::kMails})
            ChatServiceSnapshot::shared().clear(store);
    }
    ChatFixture() : CityRoadFixture(kChatTexts, nullptr) {}
    // With a text table of the suite's own.
    explicit ChatFixture(const char* texts) : CityRoadFixture(texts, nullptr) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        HVRChatController::purgeData();
        HVRMailController::purgeData();
        resetBridge();
        HVRPlayerInfo& player = data()->playerInfo;
        player.uid = "u77";
        player.name = "Tester";
        player.setAllianceId("");
        player.allianceInfo.reset();
        for (const char* name : {notice::kChatUpdate, notice::kMailListAdd, notice::kMailListChange})
            posts.observe(name);
        takeHostCalls();
    }
    void TearDown() override {
        removeHintCards();
        HVRDialogController::getInstance()->removeAllDialog();
        HVRChatController::purgeData();
        resetBridge();
        CityRoadFixture::TearDown();
    }

    // The bridge's flags as a new process has them, the Java chat in use.
    static void resetBridge() {
        ChatServiceTarvel::enableNativeChat = true;
        ChatServiceTarvel::enableNativeMail = false;
        ChatServiceTarvel::isChatShowing = false;
        ChatServiceTarvel::isForumShowing = false;
        ChatServiceTarvel::isTranslationWebViewShowing = false;
        ChatServiceTarvel::isChatDialogNeedBack = false;
        ChatServiceTarvel::m_rememberPosition = false;
        ChatServiceTarvel::m_channelType = -1;
        ChatServiceTarvel::m_curChatType = -1;
        ChatServiceTarvel::m_isNoticItemUsed = 0;
        ChatServiceTarvel::m_isInMailDialog = 0;
        ChatServiceTarvel::m_curPopupWindowNum = 0;
        ChatServiceTarvel::m_curSendChatIndex = 0;
        ChatServiceTarvel::m_curSendMailIndex = 0;
        ChatServiceTarvel::m_curUserInfoIndex = 0;
        ChatServiceTarvel::isAccountChanged = false;
        JNIScheduleObject::destroyInstance();
        JNIScheduleObject::getInstance();
    }

    static void hostSettings(const std::map<std::string, std::string>& extra) { writeHostSettings(extra); }

    static HVRChatController* chat() { return HVRChatController::getInstance(); }
    static HVRMailController* mails() { return HVRMailController::getInstance(); }

    // A server dictionary as the Java client builds it (every scalar a text).
    static engine::Dictionary* message(const nlohmann::json& fields) { return makeReply(fields); }
    // A history page of the sequence ids from firstSeq on, newest first as the server sends them.
    static nlohmann::json page(int firstSeq, int count, int type = 0) {
        nlohmann::json list = nlohmann::json::array();
        for (int seq = firstSeq + count - 1; seq >= firstSeq; --seq)
            list.push_back({{"type", std::to_string(type)}, {"seqId", std::to_string(seq)},
                            {"senderName", "P" + std::to_string(seq)}, {"msg", "m" + std::to_string(seq)}});
        return list;
    }
    // The sequence ids of a list, oldest first.
    static std::vector<int> seqIds(const std::deque<HVRChatInfo>& list) {
        std::vector<int> ids;
        for (const HVRChatInfo& record : list) ids.push_back(record.seqId);
        return ids;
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
    // Pushes the messages (and raw frames: length header and body as they stand), then an energy
    // push as a marker, and steps frames until the marker is applied: everything before it was
    // handled or dropped.
    bool pushAndSettle(const std::vector<nlohmann::json>& messages, const std::vector<std::string>& rawFrames = {}) {
        for (const nlohmann::json& m : messages) server.push(m);
        for (const std::string& bytes : rawFrames) server.pushRaw(bytes);
        const int marker = ++m_pushMarker + 5000;
        server.push({{"cmd", "lord.recover.energy"}, {"params", {{"energy", marker}}}});
        // Frames enough for a loaded machine; the wait ends as soon as the marker is in.
        return pumpUntil([marker] { return HVRGlobalData::shared()->energy == marker; }, 3000);
    }
    // A push of "push.chat" with these params.
    static nlohmann::json chatPush(const nlohmann::json& params) { return {{"cmd", "push.chat"}, {"params", params}}; }

    // The message of the open one-button notice; empty when none is open.
    static std::string shownNotice() {
        auto* dialog = dynamic_cast<HVRYesNoDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
        return dialog && dialog->getMessageLabel() ? dialog->getMessageLabel()->getString() : std::string();
    }

    // Forgets the posts seen so far.
    void forgetPosts() {
        posts.names.clear();
        posts.threads.clear();
        posts.objects.clear();
    }

    PostLog posts;

private:
    int m_pushMarker = 0;
};
