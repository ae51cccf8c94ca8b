#pragma once

// The built-in chat window and its rows against the development server: the chat fixture on a text
// table whose texts name their keys, the built-in chat in use (the Java chat off), the replies of
// devserver/fixtures/chat/window.json, and helpers that put records into the controller's lists,
// open the window and tap a row's nodes.

#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "chat/ChatFixture.h"
#include "controller/HVRChatCMDController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRLocalController.h"
#include "platform/UserDefault.h"
#include "support/Pump.h"
#include "view/dialog/chat/ChatCell.h"
#include "view/dialog/chat/ChatFunView.h"
#include "view/dialog/chat/ChatView.h"

inline const char* const kChatWindowTexts =
    "105302=Send\n105316=Chat\n115929=Board\n105300=Kingdom\n105602=Alliance\n105502=Pull\n"
    "105307=Too fast\n105311=Type first\n105321=from {0}\n105322=Translate\n103001=VIP {0}\n115262=Join\n"
    "77770020=Welcome\n77000050=Greet {0}\n77000060=Hi A\n77000061=Hi B\n77000062=Hi C\n"
    "77000053=I am new\n115282=Report gone\n115299=Scout gone\n1100002={1} rolled {2}\n1100003=!\n1100004=?\n"
    "105316=Chat\nE100068=Join an alliance\n115020=Look\n115276={1} attacked\nE100001=Failed\n";

class ChatWindowFixture : public ChatFixture {
protected:
    ChatWindowFixture() : ChatFixture(kChatWindowTexts) {}

    void SetUp() override {
        ChatFixture::SetUp();
        ChatServiceTarvel::enableNativeChat = false;
        std::ifstream in(std::string(HVR_SOURCE_DIR) + "/devserver/fixtures/chat/window.json");
        fixture = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(fixture.is_object());
        for (const char* cmd : {"chat.get", "al.check", "al.apply", "al.invite", "al.commentview", "al.comment",
                                "mail.read"})
            server.setReply(cmd, fixture[cmd]);
        data()->translationOn = true;
        HVRLocalController::shared()->clearLanguageCache();
    }
    void TearDown() override {
        HVRChatCMDController::destroyInstance();
        ChatFixture::TearDown();
    }

    // A record as the server sends it (scalars as texts), the sender "u9" "Nia" unless given.
    static HVRChatInfo record(nlohmann::json fields) {
        if (!fields.contains("senderUid")) fields["senderUid"] = "u9";
        if (!fields.contains("senderName")) fields["senderName"] = "Nia";
        return HVRChatInfo(message(fields));
    }
    // Appends a record to the list of the channel (0, 2, 3) at a time in seconds.
    static HVRChatInfo& add(int channel, int seconds, nlohmann::json fields = nlohmann::json::object()) {
        fields["time"] = std::to_string(static_cast<int64_t>(seconds) * 1000);
        if (!fields.contains("msg")) fields["msg"] = "hello";
        fields["type"] = std::to_string(channel == 3 ? 1 : channel);
        HVRChatInfo made = record(fields);
        if (channel == 3) made.type = 3;
        std::deque<HVRChatInfo>& list = ChatCell::listOfChannel(channel);
        list.push_back(made);
        return list.back();
    }
    // Local midnight of the day `daysBack` before the world clock's day.
    static int localMidnight(int daysBack) {
        std::time_t now = kNow;
        std::tm local{};
        localtime_r(&now, &local);
        local.tm_mday -= daysBack;
        local.tm_hour = 0;
        local.tm_min = 0;
        local.tm_sec = 0;
        local.tm_isdst = -1;
        return static_cast<int>(std::mktime(&local));
    }

    // A row drawn on the running scene.
    ChatCell* row(int channel, int index, const std::string& board = "") {
        ChatCell* cell = ChatCell::create(channel, index, nullptr, board);
        if (cell) engine::Director::getInstance()->getRunningScene()->addChild(cell);
        return cell;
    }
    // Touches the middle of a node of the row: began, then ended `drag` points higher. False when
    // the row does not take the touch.
    static bool tap(ChatCell* cell, const std::string& member, float drag = 0) {
        engine::Node* node = cell->getMember(member);
        if (!node) return false;
        const engine::Size size = node->getContentSize();
        const engine::Vec2 centre = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        engine::Touch touch;
        touch.setTouchInfo(1, centre, true);
        if (!cell->onTouchBegan(&touch, nullptr)) return false;
        touch.setTouchInfo(1, centre + engine::Vec2(0, drag), false);
        cell->onTouchEnded(&touch, nullptr);
        return true;
    }

    // Opens the window full-screen and steps until its table is built.
    ChatView* openWindow(int channel = 0, const std::string& board = "", int mode = 0) {
        ChatView* view = ChatView::create(channel, board, mode);
        if (!view) return nullptr;
        HVRDialogController::getInstance()->addDialogInView(view, true);
        pumpUntil([view] { return view->isTableReady(); });
        pumpFrames(2);
        return view;
    }
    static ChatCell* cellOf(ChatView* view, ssize_t index) {
        return view->getTableView() ? dynamic_cast<ChatCell*>(view->getTableView()->cellAtIndex(index)) : nullptr;
    }
    template <typename T>
    static T* openOf() {
        for (HVRBaseDialog* dialog : HVRDialogController::getInstance()->getOpenDialogs())
            if (auto* found = dynamic_cast<T*>(dialog)) return found;
        return nullptr;
    }
    static int openCount(const std::string& description) {
        int count = 0;
        for (HVRBaseDialog* dialog : HVRDialogController::getInstance()->getOpenDialogs())
            if (dialog->getDescription() == description) ++count;
        return count;
    }

    nlohmann::json fixture;
};
