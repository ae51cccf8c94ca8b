#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGoldMineController.h"
#include "alliancemembers/MembersFixture.h"
#include "support/PostLog.h"

// Each text is its own key; "115029" shows its placeholder.
inline const char* pickerTexts() {
    return "115271=115271\n115272=115272\n115259=115259\n115178=115178\n115273=115273\n115204=115204\n"
           "32901000=32901000\n100000=100000\nconfirm=confirm\n115172=115172\n115029=P{0}\n115030=115030\n"
           "115263=115263\n115261=115261\n105302=105302\n115043=115043\n115027=115027\n115044=115044\n115045=115045\n102163=102163\n"
           "101002=Give {0} to {1}?\n101003=101003\ncrown_pack=Crown pack\n";
}

// The picker and the applications of the player "u1" (rank 4) in the alliance "a1", against the
// development server.
class PickerRoadFixture : public MembersRoadTest {
protected:
    PickerRoadFixture() : MembersRoadTest(pickerTexts()) {}
    void SetUp() override {
        MembersRoadTest::SetUp();
        HVRGoldMineController::purgeData();
        joinAlliance(4);
    }
    void TearDown() override {
        HVRGoldMineController::purgeData();
        MembersRoadTest::TearDown();
    }
    // Players as a search reply lists them.
    static nlohmann::json players(const std::vector<std::string>& uids) {
        nlohmann::json list = nlohmann::json::array();
        for (const std::string& uid : uids)
            list.push_back({{"uid", uid}, {"name", "n" + uid}, {"pic", "g010"}, {"power", "1200"}, {"lang", "115601"}});
        return list;
    }
    // The "page" of each request of the name, in order.
    std::vector<int> pagesOf(const std::string& cmd) const {
        std::vector<int> pages;
        for (const nlohmann::json& frame : framesOf(cmd)) pages.push_back(frame["params"].value("page", -1));
        return pages;
    }
    // Waits until the server has answered `count` requests of the name.
    bool answered(const std::string& cmd, size_t count) { return waitFor(cmd, count); }
};
