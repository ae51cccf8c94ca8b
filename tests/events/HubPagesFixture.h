#pragma once

// The events hub's pages standing alone (play-time tasks, pay-back, next day) against the
// development server through the real Java client: a logged-in session on a text table and game
// database of their own, the event controllers fresh, the world clock at kNow.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "controller/HVRCompTimeForPlayController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/PortActController.h"
#include "controller/RepayController.h"
#include "logincommands/LoginCommandsFixture.h"
#include "model/HVRClock.h"
#include "net/CityRoadFixture.h"
#include "support/HintCards.h"
#include "support/PostLog.h"
#include "support/Pump.h"
#include "view/dialog/activity/CompTimeForPlayCell.h"

inline const char* const kHubPageTexts =
    "102271=Details\n"
    "133251=Claim\n"
    "170057=Claimed\n"
    "107504=Completed\n"
    "102139=Rewards\n"
    "1000007=Opens on day 1\n"
    "1000008=Troop power\n"
    "1000010=Opens on day 4\n"
    "d_level=Raise {0} to {1}\n"
    "it_a=Speed-up\n"
    "it_a_des=Shortens a queue\n"
    "133247=Points\n"
    "133248={0} points to the next tier\n"
    "133249=How pay-back works\n"
    "133258=Tier {0}: {1} points\n"
    "133265=All tiers reached\n"
    "133271=Buy gold to earn points\n"
    "1001000=Buy\n"
    "1001001=Pay-back\n"
    "111052=Claim now\n"
    "91000008=Not yet\n"
    "E100001=Something went wrong\n";

// Play-time activity 7001 of tasks 70011 (level to 10; rewards 200101 x3 and 200001 x2), 70012
// (troop power to 30), 70013 (target 0); item 200101 of quality 2 with a description, 200001; the
// next-day rewards 12000001 to 12000006.
inline const char* const kHubPageDatabase =
    "<Database>"
    "<Group name=\"deseno_activity\">"
    "<ItemSpec id=\"7001\" task_id=\"70011|70012|70013\"/>"
    "</Group>"
    "<Group name=\"deseno_task\">"
    "<ItemSpec id=\"70011\" type=\"0\" des=\"d_level\" para1=\"200001\" para2=\"10\" reward=\"200101;3|200001;2\"/>"
    "<ItemSpec id=\"70012\" type=\"30\" des=\"d_level\" para1=\"2\" para2=\"30\" reward=\"200001;1\"/>"
    "<ItemSpec id=\"70013\" type=\"0\" para2=\"0\"/>"
    "</Group>"
    "<Group name=\"goods\">"
    "<ItemSpec id=\"200101\" name=\"it_a\" description=\"it_a_des\" icon=\"item101\" color=\"2\"/>"
    "<ItemSpec id=\"200001\" name=\"it_a\" icon=\"item001\" color=\"0\"/>"
    "</Group>"
    "<Group name=\"nextday_reward\">"
    "<ItemSpec id=\"12000001\" itemId=\"200101\" type=\"7\" num=\"5\"/>"
    "<ItemSpec id=\"12000002\" itemId=\"200001\" type=\"7\" num=\"1\"/>"
    "<ItemSpec id=\"12000003\" itemId=\"200001\" type=\"7\" num=\"2\"/>"
    "<ItemSpec id=\"12000004\" itemId=\"200001\" type=\"7\" num=\"3\"/>"
    "<ItemSpec id=\"12000005\" itemId=\"200001\" type=\"7\" num=\"4\"/>"
    "<ItemSpec id=\"12000006\" itemId=\"200001\" type=\"7\" num=\"6\"/>"
    "<ItemSpec id=\"12000007\" itemId=\"200001\" type=\"7\" num=\"7\"/>"
    "</Group>"
    "</Database>";

class HubPagesFixture : public CityRoadFixture {
protected:
    HubPagesFixture() : CityRoadFixture(kHubPageTexts, kHubPageDatabase) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        purgeControllers();
        data()->publishRegion = "market_global";
    }
    void TearDown() override {
        HVRDialogController::getInstance()->removeAllDialog();
        removeHintCards();
        purgeControllers();
        CityRoadFixture::TearDown();
    }
    static void purgeControllers() {
        PortActController::purgeData();
        RepayController::purgeData();
        HVRCompTimeForPlayController::purgeData();
        CompTimeForPlayCell::clearAsks();
    }

    static HVRDialogController* dialogs() { return HVRDialogController::getInstance(); }
    static HVRGameController* game() { return HVRGameController::getInstance(); }
    // Seconds of the server clock pass, in frames of 1/60 s.
    static void passSeconds(int seconds) {
        for (int i = 0; i < seconds; ++i) {
            HVRClock::advanceDeviceTime(1);
            pumpFrames(60);
        }
    }
    // The node placed on the running scene so that it enters it.
    template <typename T>
    static T* place(T* node) {
        if (node) engine::Director::getInstance()->getRunningScene()->addChild(node);
        pumpFrames(1);
        return node;
    }
    // A sprite frame of that name, so the code's pictures are known.
    static void addFrame(const std::string& name) {
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                engine::SpriteFrame::create("frames.png", engine::Rect(0, 0, 40, 40)), name);
    }

    PostLog posts;
};
