#pragma once

// The winter event's views against the development server through the Java client: the suite's
// own texts and goods, the Christmas controller fresh, scripted replies for its requests.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "Ext/GUI/HVRLabel.h"
#include "controller/ChristmasActController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRToolController.h"
#include "logincommands/LoginCommandsFixture.h"
#include "net/CityRoadFixture.h"
#include "support/HintCards.h"
#include "support/PostLog.h"

inline const char* const kChristmasTexts =
    "101300=Snowballs\n"
    "101305=Daily\n"
    "101306=Claim\n"
    "101307=Socks\n"
    "101309=Socks held:\n"
    "101310=Refresh:\n"
    "101311=Level {0}\n"
    "101312=Exchanged\n"
    "101313=Exchange\n"
    "101314=Needs {0}\n"
    "101315=Socks rules\n"
    "101316=r1\n101317=r2\n101318=r3\n101319=r4\n101320=r5\n101321=r6\n101335=r7\n101330=r8\n"
    "101327=Soon\n"
    "101328=Snowballs soon\n"
    "101331=Christmas\n"
    "101332=Ends soon\n"
    "101333=Too few socks\n"
    "101334=Not yet\n"
    "101336=Over\n"
    "103005=day\n"
    "105805=Ends in {0}\n"
    "h_got=Got {0} x{1}\n"
    "h_gold=Got {0} gold\n"
    "xm_socks=Socks\n"
    "xm_crate=Crate\n"
    "xm_crate_des=A crate of wood\n"
    "E100001=Something went wrong\n";

// The socks 209000 and a crate 200001 of quality 2.
inline const char* const kChristmasDatabase =
    "<Database>"
    "<Group name=\"goods\">"
    "<ItemSpec id=\"209000\" name=\"xm_socks\" icon=\"xm_socks\"/>"
    "<ItemSpec id=\"200001\" name=\"xm_crate\" icon=\"xm_crate\" color=\"2\" description=\"xm_crate_des\"/>"
    "</Group>"
    "</Database>";

class ChristmasFixture : public CityRoadFixture {
protected:
    ChristmasFixture() : CityRoadFixture(kChristmasTexts, kChristmasDatabase) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        ChristmasActController::purgeData();
        HVRToolController::purgeData();
        engine::TextureCache::getInstance()->addImage("winter-pictures", engine::Size(200, 100));
        engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
        for (const char* name : {"technology_09.png", "xm_crate.png", "xm_socks.png", "tool_3.png"})
            frames->addSpriteFrame(engine::SpriteFrame::create("winter-pictures", engine::Rect(0, 0, 200, 100)), name);
    }
    void TearDown() override {
        HVRDialogController::getInstance()->removeAllDialog();
        removeHintCards();
        step();
        ChristmasActController::purgeData();
        CityRoadFixture::TearDown();
    }

    static ChristmasActController* christmas() { return ChristmasActController::getInstance(); }
    static engine::Dictionary* dict(const nlohmann::json& fields) { return makeReply(fields); }
    static std::string ms(int64_t seconds) { return std::to_string(seconds * 1000); }
    static void setSocks(int count) {
        HVRToolController::getInstance()->getToolInfoById(ChristmasActController::kSocksItemId)->setCNT(count);
    }
    static int socks() {
        return HVRToolController::getInstance()->getToolInfoById(ChristmasActController::kSocksItemId)->getCNT();
    }
    static std::string textOf(HVRLabel* label) { return label ? label->getString() : "<none>"; }
    static bool shown(engine::Node* node) { return node && node->isVisible(); }

    // A goods reward and a resource reward, as the server sends them.
    static nlohmann::json goods(const char* id, const char* num) {
        return {{"type", "7"}, {"value", {{"id", id}, {"num", num}}}};
    }
    static nlohmann::json resource(const char* type, const char* value) { return {{"type", type}, {"value", value}}; }
    // "login14.info": the days 1 to 14, day d with d rewards (at most three) unless given.
    static nlohmann::json loginReply(int currentDay, int isValid) {
        nlohmann::json days = nlohmann::json::array();
        for (int day = 1; day <= 14; ++day) {
            nlohmann::json rewards = nlohmann::json::array();
            for (int n = 0; n < std::min(day, 3); ++n) rewards.push_back(n == 0 ? goods("200001", "5") : resource("0", "100"));
            days.push_back({{"day", std::to_string(day)}, {"reward", rewards}});
        }
        return {{"currentDay", std::to_string(currentDay)}, {"isValid", std::to_string(isValid)}, {"loginReward", days}};
    }
    // "christmas.exchange.init": levels 1 to count, level n needing 10 n socks (level 3 needs
    // exactly `needOfThree` when given), each with a crate and wood; refresh in an hour.
    static nlohmann::json socksReply(int level, int count = 4, int needOfThree = 30) {
        nlohmann::json levels = nlohmann::json::array();
        for (int n = 1; n <= count; ++n)
            levels.push_back({{"level", std::to_string(n)},
                              {"needNum", std::to_string(n == 3 ? needOfThree : n * 10)},
                              {"rewardId", "r" + std::to_string(n)},
                              {"reward", nlohmann::json::array({goods("200001", "2"), resource("0", "500")})}});
        return {{"sock", {{"refreshTime", ms(kNow + 3600)}, {"level", std::to_string(level)}, {"rewards", levels}}},
                {"history", "h_gold;7"}};
    }
    // Steps until the server got `count` frames of the command and its replies were handled.
    void settle(const std::string& cmd, size_t count) { ASSERT_TRUE(waitFor(cmd, count)) << cmd; }
    // The command's `count`th frame went out unanswered and timed out.
    void timeOut(const std::string& cmd, size_t count) {
        ASSERT_TRUE(pumpUntil([&] { return framesOf(cmd).size() >= count; })) << cmd;
        pumpFrames(3);
        HVRClock::advanceMonotonic(61);
        settleReplies();
    }

    PostLog posts;
};
