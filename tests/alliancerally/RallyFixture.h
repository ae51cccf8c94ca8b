#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "Engine.h"
#include "support/HintCards.h"
#include "alliancewar/AllianceWarFixture.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRScienceController.h"
#include "model/HVRAllianceTeamInfo.h"
#include "model/HVRGlobalData.h"
#include "net/CityRoadFixture.h"

// Each text is its key; a text with values shows them after its key, blank-separated.
inline const char* allianceRallyTexts() {
    return "115130=115130 {0}\n115131=115131 {0}\n115212=115212\n115213=115213\n115145=115145\n115146=115146\n"
           "115219=115219\n115144=115144\n115136=115136\n108557=108557\n115222=115222\n108582=108582\n"
           "115221=115221\n115162=115162 {0} {1}\n115806=115806\n102272=102272 {0}\n115165=115165\n"
           "115800=115800\n115159=115159\n115133=m\n137464=137464 {0}\n115214=115214\n";
}

// The rally screens of the player "u1" of alliance "a1" against the development server: the world
// clock at kNow (zone 0), the rally size "world_alliancewar" k2 at 5 and an empty science table.
class AllianceRallyTest : public CityRoadFixture {
protected:
    AllianceRallyTest() : CityRoadFixture(allianceRallyTexts(), nullptr) {}
    void SetUp() override {
        CityRoadFixture::SetUp();
        HVRPlayerInfo& player = data()->playerInfo;
        player.uid = "u1";
        player.setAllianceId("a1");
        player.allianceInfo.uid = "a1";
        player.allianceInfo.rank = 3;
        data()->allianceWar = {10, 5};
        HVRScienceController* sciences = HVRScienceController::getInstance();
        sciences->allianceSciences.clear();
        sciences->floors.clear();
        removeHintCards();
    }
    void TearDown() override {
        removeHintCards();
        HVRDialogController::getInstance()->removeAllDialog();
        step();
        HVRScienceController::purgeData();
        data()->playerInfo.setAllianceId("");
        data()->playerInfo.allianceInfo.reset();
        CityRoadFixture::TearDown();
    }
    static std::string msFromNow(int seconds) { return std::to_string((int64_t{kNow} + seconds) * 1000); }
    static engine::Dictionary* dict(const nlohmann::json& object) {
        return dynamic_cast<engine::Dictionary*>(warObject(object));
    }
    static HVRAllianceTeamInfo* rally(const nlohmann::json& entry) {
        HVRAllianceTeamInfo* record = HVRAllianceTeamInfo::create();
        record->parseInfo(dict(entry));
        return record;
    }
    // A touch at the centre of the node, in world space.
    static engine::Vec2 centreOf(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }
};
