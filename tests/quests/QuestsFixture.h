/*
 * Prepares a fresh state for the quest, achievement and daily activity tests and gives them
 * helpers for both ends of the exchange. The constructor hands the tables to CityRoadFixture, and
 * SetUp then purges the singleton controllers, so a test starts without the quests of an earlier
 * one. On the way in, record and records turn JSON into the engine's containers; on the way out,
 * sentParams and shownNotice read what the server got and what the player sees. A derived fixture
 * with its own SetUp must call this one first.
 */
#pragma once

// Quests, achievements, medals and the daily activity against the development server through the
// real Java client: a logged-in session on the suite's text table and game database, the three
// controllers fresh.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRQuestNotifications.h"
#include "command/AchievementCommands.h"
#include "command/QuestNoticeCommands.h"
#include "controller/HVRAchievementController.h"
#include "controller/HVRAffairsController.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDailyActiveController.h"
#include "controller/HVRGCMRdController.h"
#include "controller/HVRTaskController.h"
#include "logincommands/LoginCommandsFixture.h"
#include "net/CityRoadFixture.h"
#include "support/HintCards.h"
#include "support/HostCalls.h"
#include "support/PostLog.h"
#include "view/dialog/HVRYesNoDlg.h"

// One key=value pair per line. The E entries are found by the errorCode of a refusing reply, and
// "ach_a" is the key that the achievements below carry in their type attribute.
inline const char* const kQuestTexts =
    "107530=No quests left\n"
    "E100001=Something went wrong\n"
    "E200002=Not yet\n"
    "ach_a=Builder\n"
    "108206=Affair done\n"
    "108207=Alliance affair done\n";

// Quests q1..q5 of type 2 with list orders 1..5, main quests m1 (order 2), m2 and m3 (order 1);
// two achievement series (s1: a1 level 3 show 1, a2 level 4 show 2; s2: b1 without a medal),
// medals 501 and 502; daily tasks d1..d3 and d9 hidden.
inline const char* const kQuestDatabase =
    "<Database>"
    "<Group name=\"quest\">"
    "<ItemSpec id=\"q1\" type=\"2\" order2=\"1\"/><ItemSpec id=\"q2\" type=\"2\" order2=\"2\"/>"
    "<ItemSpec id=\"q3\" type=\"2\" order2=\"3\"/><ItemSpec id=\"q4\" type=\"2\" order2=\"4\"/>"
    "<ItemSpec id=\"q5\" type=\"2\" order2=\"5\"/>"
    "<ItemSpec id=\"m1\" type=\"1\" Order=\"2\"/><ItemSpec id=\"m2\" type=\"1\" Order=\"1\"/>"
    "<ItemSpec id=\"m3\" type=\"1\" Order=\"1\"/>"
    "</Group>"
    "<Group name=\"achieve\">"
    "<ItemSpec id=\"a1\" series=\"s1\" level=\"3\" show=\"1\" para1=\"10\" medal=\"501\" type=\"ach_a\" gp_id=\"GP_A1\"/>"
    "<ItemSpec id=\"a2\" series=\"s1\" level=\"4\" show=\"2\" para1=\"20\" medal=\"501\" type=\"ach_a\" gp_id=\"GP_A2\"/>"
    "<ItemSpec id=\"b1\" series=\"s2\" level=\"1\" show=\"1\" para1=\"5\" type=\"ach_a\" gp_id=\"GP_B1\"/>"
    "</Group>"
    "<Group name=\"medal\">"
    "<ItemSpec id=\"501\" name=\"m\" icon_main=\"medal_a\" icon_sub=\"2\"/><ItemSpec id=\"502\" icon_sub=\"1\"/>"
    "</Group>"
    "<Group name=\"daily_quest\">"
    "<ItemSpec id=\"d1\" point=\"5\" show=\"1\" accept1=\"1\"/>"
    "<ItemSpec id=\"d2\" point=\"10\" show=\"1\" accept1=\"3\"/>"
    "<ItemSpec id=\"d3\" point=\"1\" show=\"1\" accept1=\"30\"/>"
    "<ItemSpec id=\"d9\" point=\"100\" show=\"0\"/>"
    "</Group>"
    "</Database>";

class QuestsFixture : public CityRoadFixture {
protected:
    QuestsFixture() : CityRoadFixture(kQuestTexts, kQuestDatabase) {}

    // The purges come after the base set-up, so that whatever it left in these controllers is
    // dropped as well. The region and the main building's level are set last, as a known start for
    // all tests.
    void SetUp() override {
        CityRoadFixture::SetUp();
        HVRTaskController::purgeData();
        HVRSingleton<HVRAchievementController>::purge();
        HVRDailyActiveController::purge();
        HVRGCMRdController::purgeData();
        HVRAffairsController::purgeData();
        data()->publishRegion = "market_global";
        mainLevel(5);
        takeHostCalls();
    }
    PostLog posts;

    // The controllers are purged before the base takes the session down, the reverse of the order
    // in SetUp.
    void TearDown() override {
        HVRTaskController::purgeData();
        HVRDailyActiveController::purge();
        CityRoadFixture::TearDown();
    }

    // Sets the level directly in the building controller, without a request to the server.
    static void mainLevel(int level) {
        HVRBuildingController::getInstance()->setBuildingLevel(true, HVRBuildingController::kMainBuildingKey, level);
    }
    static HVRTaskController* quests() { return HVRTaskController::getInstance(); }
    static HVRAchievementController* achievements() { return HVRAchievementController::getInstance(); }
    static HVRDailyActiveController* daily() { return HVRDailyActiveController::shared(); }
    static engine::Dictionary* record(const nlohmann::json& fields) { return makeReply(fields); }
    // The order of the list is kept. An empty list gives an empty array and not null, which lets a
    // test hand over "no quests" like any other list.
    static engine::Array* records(const nlohmann::json& list) {
        engine::Array* all = engine::Array::create();
        for (const nlohmann::json& fields : list) all->addObject(makeReply(fields));
        return all;
    }
    // Keeps the order of the list, so tests can check sorting by comparing ids. The entries must
    // not be null.
    static std::vector<std::string> ids(const std::vector<HVRQuestInfo*>& list) {
        std::vector<std::string> out;
        for (HVRQuestInfo* quest : list) out.push_back(quest->itemId);
        return out;
    }
    // Looks at the top dialog only. If that is no HVRYesNoDlg or has no label, the text is empty
    // and a test's comparison fails instead of crashing.
    static std::string shownNotice() {
        auto* dialog = dynamic_cast<HVRYesNoDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
        return dialog && dialog->getMessageLabel() ? dialog->getMessageLabel()->getString() : std::string();
    }
    // Closes all dialogs, not just notices; a test that needs its own dialog afterwards must
    // remove the notice alone.
    static void closeNotices() { HVRDialogController::getInstance()->removeAllDialog(); }
    // The params of the command's frames the server received, without "cmdBaseTime".
    std::vector<nlohmann::json> sentParams(const std::string& cmd) const {
        std::vector<nlohmann::json> all;
        // One entry per frame, so repeated sends stay visible. The time differs from run to run
        // and would defeat a comparison with fixed JSON.
        for (const nlohmann::json& frame : framesOf(cmd)) all.push_back(paramsWithoutTime(frame));
        return all;
    }
    // Sends the command and steps frames until its reply was handled.
    void sendAndSettle(CommandBase* command) {
        // The name is copied before sending, because the command may no longer exist after
        // sendAndRelease.
        const std::string name = command->getCommand();
        // Counting first keeps earlier frames of the same command from ending the wait: with two
        // already received, it waits for the third.
        const size_t before = framesOf(name).size();
        command->sendAndRelease();
        // A timeout leaves this helper only; the calling test continues, so it should check the
        // outcome itself.
        ASSERT_TRUE(waitFor(name, before + 1)) << name;
    }
};
