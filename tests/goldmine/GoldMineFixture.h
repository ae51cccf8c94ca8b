/*
 * Puts each gold-mine test into one known state: the friends' texts, the player, both switches on,
 * a fresh mine and the scripted replies of the friends' fixture. SetUp builds this on top of the
 * city fixture, and TearDown clears it before the base goes down. The request helpers pair an
 * action with the wait for its answer, so a test looks at the controller only after the reply came
 * in. Host calls gather in one shared log that is emptied by reading it, so two checks cannot read
 * the same call.
 */
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "controller/HVRDialogController.h"
#include "controller/HVRGoldMineController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRToolController.h"
#include "logincommands/LoginCommandsFixture.h"
#include "model/HVRFriendInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRPushSettingInfo.h"
#include "net/CityRoadFixture.h"
#include "support/HintCards.h"
#include "support/HostCalls.h"
#include "support/PostLog.h"
#include "support/Pump.h"

// The texts the friends' screens and hints show.
inline const char* const kFriendTexts =
    "100002=Accept\n"
    "100003=Reject\n"
    "100004=Your gold mine is done\n"
    "102173=Friends {0}/{1}\n"
    "102192=Not open yet\n"
    "105037=Add friends\n"
    "105249=Lv.\n"
    "105308=Chat\n"
    "105590=min\n"
    "105591=h\n"
    "105592=d\n"
    "105593=ago\n"
    "115242=On line\n"
    "132103=Friends\n"
    "132116=No friends yet\n"
    "32000010=Free\n"
    "32000012=Resting\n"
    "32000020=Gold mine\n"
    "32000021=Go\n"
    "32002002=Call back\n"
    "32002004=Called back\n"
    "32901002={0}{1}{2} helped, {3}{4}{5} saved\n"
    "32901004=Start the mine to open the box\n"
    "71000010=Worker A\n"
    "71000011=Worker B\n"
    "71000012=Worker C\n"
    "71000013=Worker D\n"
    "71000014=Worker E\n"
    "71000015=Add\n"
    "73000001=Start with fewer than five?\n"
    "E100001=Something went wrong\n";

// The friends and the gold mine against the development server, with the family's replies of
// devserver/fixtures/friends.json, the player "me" and the world clock at kNow.
class GoldMineFixture : public CityRoadFixture {
protected:
    GoldMineFixture() : CityRoadFixture(kFriendTexts, nullptr) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        // The controller is a singleton and outlives a test, so what an earlier one left is
        // dropped before the switches below are set.
        HVRGoldMineController::purgeData();
        data()->playerInfo.uid = "me";
        data()->playerInfo.name = "Tester";
        data()->playerInfo.level = 23;
        data()->pushSettings.clear();
        mine()->friendSwitch = true;
        mine()->goldMineSwitch = true;
        mine()->initKuGongInfo();
        // Kept in a named variable because items() only refers to the json it walks; over a
        // temporary the loop would read a destroyed object.
        const nlohmann::json fixture = friendFixture();
        for (const auto& [cmd, params] : fixture["replies"].items()) server.setReply(cmd, params);
        // Throws away the calls made during set-up, so that noticeCalls() starts with the test's
        // own.
        takeHostCalls();
    }
    void TearDown() override {
        HVRDialogController::getInstance()->removeAllDialog();
        removeHintCards();
        HVRGoldMineController::purgeData();
        CityRoadFixture::TearDown();
    }

    static HVRGoldMineController* mine() { return HVRGoldMineController::getInstance(); }
    static nlohmann::json friendFixture() {
        std::ifstream in(std::string(HVR_SOURCE_DIR) + "/devserver/fixtures/friends.json");
        // With exceptions off, a missing or malformed file gives a discarded value here; the first
        // lookup by key in it throws.
        return nlohmann::json::parse(in, nullptr, false);
    }
    // Scripts the command's reply and waits until the request the action sends is answered.
    void answer(const std::string& cmd, const nlohmann::json& params, const std::function<void()>& action) {
        server.setReply(cmd, params);
        // Counted before the action, so an earlier frame of the same command cannot end the wait.
        const size_t before = framesOf(cmd).size();
        action();
        ASSERT_TRUE(waitFor(cmd, before + 1)) << cmd;
    }
    // The friend list of the fixture (two friends, one applicant), applied.
    void loadFriends() {
        const size_t before = framesOf("hvr.friend.get").size();
        mine()->startGetFriendsData();
        ASSERT_TRUE(waitFor("hvr.friend.get", before + 1));
    }
    // A gold-mine record of a run from start to finish (world-clock seconds).
    static engine::Dictionary* run(long long start, long long finish, bool rewardTaken = false, int helps = 0) {
        // The record carries text and milliseconds: run(1000, 1100) gives st "1000000" and ft
        // "1100000".
        return makeReply({{"st", std::to_string(start * 1000)},
                          {"ft", std::to_string(finish * 1000)},
                          {"rw", rewardTaken ? "1" : "0"},
                          {"hn", std::to_string(helps)},
                          {"rt", "300"}});
    }
    static void allowMineNotice(bool allowed) {
        data()->pushSettings.clear();
        HVRPushSettingInfo* kind = HVRPushSettingInfo::create();
        kind->type = 9;
        kind->status = allowed ? 1 : 0;
        data()->pushSettings.emplace_back(kind);
    }
    // The host's local-notice calls since the last take.
    static std::vector<std::string> noticeCalls() {
        std::vector<std::string> notices;
        // The take empties the whole log, so calls of other kinds are lost to later checks too.
        for (const std::string& call : takeHostCalls())
            if (call.rfind("pushNotification|", 0) == 0 || call.rfind("cancelNotification|", 0) == 0)
                notices.push_back(call);
        return notices;
    }
};
