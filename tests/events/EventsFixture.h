#pragma once

// The event controllers against the development server through the real Java client: a logged-in
// session on the suite's text table and game database, the controllers fresh, a pop-up level to
// fly rewards on.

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
#include "controller/HVRGCMRdController.h"
#include "controller/HVRSceneController.h"
#include "controller/PortActController.h"
#include "controller/RepayController.h"
#include "logincommands/LoginCommandsFixture.h"
#include "net/CityRoadFixture.h"
#include "support/HintCards.h"
#include "support/HostCalls.h"
#include "support/PostLog.h"
#include "view/dialog/HVRYesNoDlg.h"

inline const char* const kEventTexts =
    "ev_name=Kill event\n"
    "ev_desc=Kill zombies\n"
    "133001={0} starts in {1}\n"
    "133002={0} ends in {1}\n"
    "111055=Signed in\n"
    "111056=All seven days signed\n"
    "111090=The cargo ship is in\n"
    "E100001=Something went wrong\n";

// Events E1..E7 (57001..57007): types 1, 3, 2 (sort 5), 2 (sort 9), 5, 6, 6; the login offer item
// 330000001 with "dlg4" "1;4;2"; one play-time activity 7001 of tasks 70011, 70012, 70017 and an
// activity 7002 of 70021; items 200001 and 200361.
inline const char* const kEventDatabase =
    "<Database>"
    "<Group name=\"activity\">"
    "<ItemSpec id=\"57001\" name=\"ev_name\" desc=\"ev_desc\" type=\"1\" sort=\"1\" Advertise_pic=\"ad1\"/>"
    "<ItemSpec id=\"57002\" type=\"3\"/>"
    "<ItemSpec id=\"57003\" type=\"2\" sort=\"5\"/>"
    "<ItemSpec id=\"57004\" type=\"2\" sort=\"9\"/>"
    "<ItemSpec id=\"57005\" type=\"5\"/>"
    "<ItemSpec id=\"57006\" type=\"6\"/>"
    "<ItemSpec id=\"57007\" type=\"6\"/>"
    "<ItemSpec id=\"330000001\" dlg4=\"1;4;2\"/>"
    "</Group>"
    "<Group name=\"deseno_activity\">"
    "<ItemSpec id=\"7001\" activity_name=\"an\" activity_icon=\"ai\" activity_text=\"at\" task_id=\"70011|70012|70017\"/>"
    "<ItemSpec id=\"7002\" task_id=\"70021\"/>"
    "</Group>"
    "<Group name=\"deseno_task\">"
    "<ItemSpec id=\"70011\" type=\"0\" des=\"d1\" para2=\"10\" reward=\"200001;5|200002\"/>"
    "<ItemSpec id=\"70012\" type=\"30\" para1=\"2\" para2=\"5000\" reward=\"200001;1|200361;2\"/>"
    "<ItemSpec id=\"70017\" type=\"7\"/>"
    "<ItemSpec id=\"70021\" type=\"0\"/>"
    "</Group>"
    "<Group name=\"goods\">"
    "<ItemSpec id=\"200001\" name=\"ev_name\" icon=\"item001\"/>"
    "<ItemSpec id=\"200361\" icon=\"item361\"/>"
    "</Group>"
    "</Database>";

class EventsFixture : public CityRoadFixture {
protected:
    EventsFixture() : CityRoadFixture(kEventTexts, kEventDatabase) {}
    // The same game database with a text table of the suite's own.
    explicit EventsFixture(const char* texts) : CityRoadFixture(texts, kEventDatabase) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        purgeControllers();
        data()->publishRegion = "market_global";
        takeHostCalls();
    }
    void TearDown() override {
        purgeControllers();
        CityRoadFixture::TearDown();
    }
    static void purgeControllers() {
        HVRActivityController::purgeData();
        PortActController::purgeData();
        RepayController::purgeData();
        ChristmasActController::purgeData();
        HVRCompTimeForPlayController::purgeData();
        HVRGCMRdController::purgeData();
    }

    static engine::Dictionary* dict(const nlohmann::json& fields) { return makeReply(fields); }
    static engine::Array* list(const nlohmann::json& entries) {
        engine::Array* all = engine::Array::create();
        for (const nlohmann::json& entry : entries) all->addObject(makeReply(entry));
        return all;
    }
    // Server milliseconds of a world-clock second (zone 0).
    static std::string ms(int64_t seconds) { return std::to_string(seconds * 1000); }
    // The params the server received for each frame of the command.
    std::vector<nlohmann::json> sentParams(const std::string& cmd) const {
        std::vector<nlohmann::json> all;
        for (const nlohmann::json& frame : framesOf(cmd)) all.push_back(paramsWithoutTime(frame));
        return all;
    }
    static engine::Node* popupLevel() { return HVRSceneController::getInstance()->getLevelNode(4); }

    // --- the commands' and pushes' roads ---
    // Sends the command and steps frames until its reply was handled.
    void sendAndSettle(CommandBase* command) {
        const std::string name = command->getCommand();
        const size_t before = framesOf(name).size();
        command->sendAndRelease();
        ASSERT_TRUE(waitFor(name, before + 1)) << name;
    }
    // Pushes the message (null params: none), then waits for the reply of a request sent after it:
    // the push, written first on the same connection, was handled by then.
    void pushAndSettle(const std::string& cmd, const nlohmann::json& params) {
        nlohmann::json message = {{"cmd", cmd}};
        if (!params.is_null()) message["params"] = params;
        server.push(message);
        sendAndSettle(new GuideRecordCommand("after-push"));
    }
    // The text of the one-button notice on top; empty when none.
    static std::string shownNotice() {
        auto* dialog = dynamic_cast<HVRYesNoDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
        return dialog && dialog->getMessageLabel() ? dialog->getMessageLabel()->getString() : std::string();
    }
    static void closeNotices() {
        HVRDialogController::getInstance()->removeAllDialog();
        removeHintCards();
    }

    PostLog posts;
};
