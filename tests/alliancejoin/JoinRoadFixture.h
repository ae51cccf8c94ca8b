/*
 * Puts the player, the costs and the alliance manager into a known state before each test, and
 * clears dialogs and manager again afterwards. Tests build their replies with the entry and page
 * helpers, hand them to the server, open a dialog and look up any further dialog by its type.
 * Settings that a test changes, such as a cost or the first-join flag, must be set before the
 * dialog that reads them is opened.
 */
#pragma once

// Finding and founding an alliance through the real Java client, loopback TCP and the development
// server: a logged-in player "u77" of faction 1 on server 1 outside any alliance, with texts that
// show their keys.

#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "controller/HVRAllianceManager.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "model/HVRAllianceInfo.h"
#include "net/CityRoadFixture.h"
#include "view/dialog/HVRYesNoDlg.h"

// One "key=text" pair per line, with numbered places for values: "free from level {1}" with 8
// reads "free from level 8". Tests compare these texts literally, so a changed wording here must
// be changed there too.
inline const char* const kJoinTexts =
    "115012=Founded {1}\n"
    "115062=Free\n"
    "115204=No alliance found\n"
    "115241=free from level {1}\n"
    "115189=Pull for more\n"
    "105318=Release for more\n"
    "77004037=Other faction\n"
    "115020=Join\n"
    "115019=Apply\n"
    "115021=Withdraw\n"
    "115015=Leader {0}\n"
    "115600=Any language\n"
    "confirm=OK\n";

class JoinRoadFixture : public CityRoadFixture {
protected:
    JoinRoadFixture() : CityRoadFixture(kJoinTexts, nullptr) {}

    // The base comes first, and its defaults are then overwritten.
    void SetUp() override {
        CityRoadFixture::SetUp();
        HVRAllianceManager::purgeData();
        HVRPlayerInfo& player = data()->playerInfo;
        player.uid = "u77";
        player.allianceInfo.reset();
        player.setAllianceId("");
        player.shili = 1;
        player.serverId = 1;
        player.viewServerId = 1;
        // Off by default, so that opening a list brings up no prompt; the test of the prompt turns
        // it on.
        player.isfirstJoin = 0;
        player.openFromChat = false;
        player.setGold(1000);
        data()->allianceCost[3] = 200;  // "k5": gold
        // One level above the castle, so founding costs gold unless a test lowers the value.
        data()->allianceCost[4] = HVRBuildingController::getInstance()->getMainCityLv(true) + 1;  // "k6"
    }
    // Runs in the reverse order of SetUp: the dialogs go first and get two frames to leave before
    // the manager is purged and the base shuts down.
    void TearDown() override {
        HVRDialogController::getInstance()->removeAllDialog();
        pumpFrames(2);
        HVRAllianceManager::purgeData();
        CityRoadFixture::TearDown();
    }

    // Opens the dialog as a full-screen view and lets it enter the scene.
    template <typename Dialog>
    Dialog* open(Dialog* dialog) {
        // ASSERT_NE can't be used in a function that returns a value, so a null dialog is
        // reported, skipped and returned for the caller to check.
        EXPECT_NE(dialog, nullptr);
        if (dialog) HVRDialogController::getInstance()->addDialogInView(dialog, true);
        step();
        return dialog;
    }

    // An alliance entry of a reply.
    static nlohmann::json allianceEntry(int i) {
        return {{"uid", "al-" + std::to_string(i)},
                {"alliancename", "Band " + std::to_string(i)},
                {"abbr", "B" + std::to_string(i)},
                {"icon", "Knight"},
                {"curMember", "3"},
                {"maxMember", "50"}};
    }
    // Holds the entries from first to first + count - 1, and total is independent of them:
    // page(11, 5, 25) carries "al-11" to "al-15" out of 25.
    static nlohmann::json page(int first, int count, int total) {
        // Created as an array explicitly, so that a count of 0 sends an empty list and not null.
        nlohmann::json list = nlohmann::json::array();
        for (int i = first; i < first + count; ++i) list.push_back(allianceEntry(i));
        return {{"list", list}, {"total", std::to_string(total)}};
    }
    static HVRAllianceManager* manager() { return HVRAllianceManager::getInstance(); }
    // Returns the first open dialog of the type, or null if there is none, so it can also prove
    // that a dialog did not open.
    template <typename T>
    static T* openDialogOf() {
        for (HVRBaseDialog* dialog : HVRDialogController::getInstance()->getOpenDialogs())
            if (auto* found = dynamic_cast<T*>(dialog)) return found;
        return nullptr;
    }
};
