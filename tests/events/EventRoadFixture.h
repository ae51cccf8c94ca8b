#pragma once

// The event and reward commands and pushes against the development server through the real Java
// client: a logged-in session on the suite's text table, the event controllers fresh.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "command/CommandBase.h"
#include "command/EventCommands.h"
#include "controller/ChristmasActController.h"
#include "controller/HVRActivityController.h"
#include "controller/HVRCompTimeForPlayController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRGCMRdController.h"
#include "controller/HVRLotteryController.h"
#include "controller/PortActController.h"
#include "logincommands/LoginCommandsFixture.h"
#include "model/HVRDictReader.h"
#include "net/CityRoadFixture.h"
#include "support/HintCards.h"
#include "support/PostLog.h"
#include "view/dialog/HVRYesNoDlg.h"

inline const char* const kEventTexts = "E100001=Something went wrong\n";

class EventRoadFixture : public CityRoadFixture {
protected:
    EventRoadFixture() : CityRoadFixture(kEventTexts, nullptr) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        purgeEvents();
    }
    void TearDown() override {
        closeNotices();
        removeHintCards();
        purgeEvents();
        CityRoadFixture::TearDown();
    }
    static void purgeEvents() {
        PortActController::purgeData();
        ChristmasActController::purgeData();
        HVRCompTimeForPlayController::purgeData();
        HVRGCMRdController::purgeData();
        HVRLotteryController::purgeData();
        HVRActivityController::purgeData();
    }

    static PortActController* port() { return PortActController::getInstance(); }
    static HVRCompTimeForPlayController* tasks() { return HVRCompTimeForPlayController::getInstance(); }
    static HVRLotteryController* lottery() { return HVRLotteryController::shared(); }
    static HVRGameController* game() { return HVRGameController::getInstance(); }

    static std::string shownNotice() {
        auto* dialog = dynamic_cast<HVRYesNoDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
        return dialog && dialog->getMessageLabel() ? dialog->getMessageLabel()->getString() : std::string();
    }
    static void closeNotices() { HVRDialogController::getInstance()->removeAllDialog(); }

    // Sends the command and steps frames until its reply was handled.
    void sendAndSettle(CommandBase* command) {
        const std::string name = command->getCommand();
        const size_t before = framesOf(name).size();
        command->sendAndRelease();
        ASSERT_TRUE(waitFor(name, before + 1)) << name;
    }
    // Pushes the message, then waits for the reply of a request sent after it: the push, which the
    // server wrote first on the same connection, was handled by then.
    void pushAndSettle(const std::string& cmd, const nlohmann::json& params) {
        nlohmann::json message = {{"cmd", cmd}};
        if (!params.is_null()) message["params"] = params;
        server.push(message);
        sendAndSettle(new GuideRecordCommand("after-push"));
    }
    // A task of an activity with its state and window (server seconds).
    static void task(const std::string& id, const std::string& actId, int state, double start, double stop) {
        tasks()->setTask(id, stop, actId);
        HVRCompTimeForPlayController::_taskInfo* record = tasks()->getCompTimeForPlayTaskInfoById(id);
        record->state = state;
        record->startTime = start;
    }
    // The operations the port controller was handed, in order.
    static std::vector<std::string> portOperations() {
        std::vector<std::string> names;
        for (const auto& reply : port()->handedReplies) names.push_back(reply.operation);
        return names;
    }
};
