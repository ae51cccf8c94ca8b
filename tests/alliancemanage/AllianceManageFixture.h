#pragma once

// The alliance management screens through the real Java client, loopback TCP and the development
// server: the player "u1" of faction 1 in alliance "a1", the rights of a small rank table (rank 1
// without the language and flag rights, rank 4 with them), the colour requirements of items 33003
// and 33004, and texts that show their keys.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "controller/HVRAllianceManager.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "model/HVRAllianceInfo.h"
#include "net/CityRoadFixture.h"
#include "support/HintCards.h"
#include "view/dialog/HVRYesNoDlg.h"

inline const char* const kManageTexts =
    "115037=115037\n115039=115039\n115040=115040\n115042=115042\n115249=115249\n115250=115250\n"
    "115256=115256\n115211=115211\n115210=115210\n115823=115823\n115924=115924\n115258=115258\n"
    "115257=115257\n105228=105228\nE100001=E100001\n115061=115061\n115021=115021\n"
    "20000050=need {1} points and place {2}\n32901011=32901011\n32901008=32901008\n32901010=32901010\n"
    "105315=105315\n115922=115922\n115923=115923\n115267=115267\n115268=115268\nE777=Refused\nconfirm=OK\n";

inline const char* const kManageDatabase =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Database>\n"
    "  <Group name=\"rank\">\n"
    "    <ItemSpec id=\"7101\" quit=\"1\" member=\"1\"/>\n"
    "    <ItemSpec id=\"7102\" quit=\"1\" member=\"1\"/>\n"
    "    <ItemSpec id=\"7103\" quit=\"1\" member=\"1\" comment=\"1\"/>\n"
    "    <ItemSpec id=\"7104\" flag=\"1\" alliancelanguage=\"1\" quit=\"1\" changecolor=\"1\"/>\n"
    "    <ItemSpec id=\"7105\" flag=\"1\" alliancelanguage=\"1\" dissolve=\"1\" changecolor=\"1\"/>\n"
    "  </Group>\n"
    "  <Group name=\"alliance_color\">\n"
    "    <ItemSpec id=\"33003\" guildrank=\"5\" guildscience=\"100\"/>\n"
    "    <ItemSpec id=\"33004\" guildrank=\"5\"/>\n"
    "  </Group>\n"
    "</Database>\n";

class AllianceManageFixture : public CityRoadFixture {
protected:
    AllianceManageFixture() : CityRoadFixture(kManageTexts, kManageDatabase) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        HVRAllianceManager::purgeData();
        HVRPlayerInfo& player = data()->playerInfo;
        player.uid = "u1";
        player.shili = 1;
        player.setAllianceId("a1");
        HVRAllianceInfo& alliance = player.allianceInfo;
        alliance.uid = "a1";
        alliance.name = "Northern Watch";
        alliance.abbr = "NRW";
        alliance.rank = 4;
        alliance.curMember = 12;
        HVRAllianceManager::getInstance()->loadRankRights();
    }
    void TearDown() override {
        HVRDialogController::getInstance()->removeAllDialog();
        HVRGameController::getInstance()->removeWaitInterface();
        removeHintCards();
        pumpFrames(2);
        HVRAllianceManager::purgeData();
        data()->playerInfo.setAllianceId("");
        data()->playerInfo.allianceInfo.reset();
        CityRoadFixture::TearDown();
    }

    static HVRAllianceInfo& alliance() { return data()->playerInfo.allianceInfo; }
    static HVRDialogController* dialogs() { return HVRDialogController::getInstance(); }

    // The one-button notice in front (flyText and the leave questions show one); null when none.
    static HVRYesNoDlg* notice() { return dynamic_cast<HVRYesNoDlg*>(dialogs()->getCurrentDialog()); }
    static std::string noticeText() {
        HVRYesNoDlg* shown = notice();
        return shown && shown->getMessageLabel() ? shown->getMessageLabel()->getString() : std::string();
    }
    static bool spinnerShown() { return HVRGameController::getInstance()->getWaitView() != nullptr; }

    // Every node of the class under the node, in child order.
    template <typename T>
    static void collect(engine::Node* node, std::vector<T*>& found) {
        if (!node) return;
        if (auto* match = dynamic_cast<T*>(node)) found.push_back(match);
        for (engine::Node* child : node->getChildren()) collect(child, found);
    }
    template <typename T>
    static std::vector<T*> nodesOf(engine::Node* root) {
        std::vector<T*> found;
        collect(root, found);
        return found;
    }
};
