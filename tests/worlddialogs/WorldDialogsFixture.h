#pragma once

// The world dialogs (missiles, resource tile information, monster camps, wild monsters) through
// the real Java client, loopback TCP and the development server, with a small text table.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "controller/HVRDialogController.h"
#include "controller/HVRToolController.h"
#include "model/HVRClock.h"
#include "model/HVRWorldMapData.h"
#include "net/CityRoadFixture.h"
#include "scene/world/HVRWorldController.h"
#include "support/HintCards.h"
#include "view/dialog/HVRBaseDialog.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "model/HVRMarchInfo.h"

inline const char* const kWorldDialogTexts =
    "88100007=Flight time\n88100009=No missile ready\n105112=Choose a missile\n104907=Ready\n"
    "108634=Lv.\n108869=Speed {0}\n102201=/h\n108868=Collected {0}\n135011=No boost\n102361=Boost \n"
    "108629=Gather here\n108631=Gems here\n108870=Left{0}\n108638=Troops\n"
    "108669={0} min\n108670={0} h\n108671={0} h\n108672={0} h\n108657=Stays \n108658=Waiting\n108673=Left \n"
    "77004038=First kill\n101452=Drops\n105849=Chest\nE100047=Too tired\nE100001=Refused\n";

class WorldDialogsFixture : public CityRoadFixture {
protected:
    explicit WorldDialogsFixture(const char* database = nullptr, const char* texts = kWorldDialogTexts)
        : CityRoadFixture(texts, database) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        resetWorld();
        data()->playerInfo.name = "Tester";
        data()->playerInfo.serverId = 1;
        data()->playerInfo.viewServerId = 1;
    }
    void TearDown() override {
        removeHintCards();
        HVRDialogController::getInstance()->removeAllDialog();
        pumpFrames(2);
        resetWorld();
        HVRToolController::purgeData();
        CityRoadFixture::TearDown();
    }

    static HVRWorldController* world() { return HVRWorldController::getInstance(); }
    static void resetWorld() {
        world()->purge();
        world()->marchs.clear();
        world()->stationedMarchTable.clear();
    }
    // Shows the dialog as the dialog controller does; false when it was not made.
    bool show(HVRBaseDialog* dialog) {
        if (!dialog) return false;
        HVRDialogController::getInstance()->addDialog(dialog, false, true);
        step();
        return dialog->isRunning();
    }
    static bool shown(HVRBaseDialog* dialog) { return dialog && dialog->getParent() && dialog->isRunning(); }
    // The params of the frames of the command, without "cmdBaseTime".
    std::vector<nlohmann::json> paramsOf(const std::string& cmd) const {
        std::vector<nlohmann::json> found;
        for (nlohmann::json frame : framesOf(cmd)) {
            frame["params"].erase("cmdBaseTime");
            found.push_back(frame["params"]);
        }
        return found;
    }
    void settle() {
        ASSERT_TRUE(pumpUntil(idle));
        pumpFrames(3);
    }
    // The command went out unanswered and timed out.
    void timeOut(const std::string& cmd) {
        ASSERT_TRUE(server.waitForReceived(cmd, 5000));
        pumpFrames(3);
        HVRClock::advanceMonotonic(61);
        settle();
    }
    // A player march record in the world's table.
    static void addMarch(const std::string& uuid, int target, int ownerType) {
        auto* march = new HVRMarchInfo();
        march->uuid = uuid;
        march->endPointIndex = target;
        march->ownerType = ownerType;
        march->marchType = 1;
        world()->marchs[uuid] = march;
        march->release();
    }
};
