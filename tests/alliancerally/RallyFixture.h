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

// Each text is its key; a text with values shows them after its key, blank-separated.
inline const char* allianceRallyTexts() {
    return "115130=115130 {0}\n115131=115131 {0}\n115212=115212\n115213=115213\n115145=115145\n115146=115146\n"
           "115219=115219\n115144=115144\n115136=115136\n108557=108557\n115222=115222\n108582=108582\n"
           "115221=115221\n115162=115162 {0} {1}\n115806=115806\n102272=102272 {0}\n115165=115165\n"
           "115800=115800\n115159=115159\n115133=m\n137464=137464 {0}\n115214=115214\n";
}

// The rally screens of the war list's player "u1" of alliance "a1" against the development server,
// with the rally size "world_alliancewar" k2 at 5 and an empty science table.
class AllianceRallyTest : public AllianceWarRoadTest {
protected:
    AllianceRallyTest() : AllianceWarRoadTest(allianceRallyTexts()) {}
    void SetUp() override {
        AllianceWarRoadTest::SetUp();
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
        AllianceWarRoadTest::TearDown();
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
