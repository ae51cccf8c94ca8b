#pragma once

#include <string>

#include "Ext/HVRIniParser.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRSceneController.h"
#include "model/HVRGlobalData.h"
#include "support/DialogFixture.h"
#include "view/HVRGameUI.h"

// The main screen on level 3 of a scene container, in a chosen scene.
class MainScreenTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        scenes()->addGUI();
        step();
    }
    HVRSceneController* scenes() const { return HVRSceneController::getInstance(); }
    HVRGameUI* ui() const { return HVRGameUI::getInstance(); }
    engine::Node* level3() const { return scenes()->getLevelNode(3); }
    void setMainCityLevel(int level) { HVRGlobalData::shared()->buildings[HVRBuildingController::kMainBuildingKey].level = level; }
    static std::string text(const char* key) {
        HVRIniParser* table = HVRLocalController::shared()->TextINIManager();
        return table ? table->getObjectByKey(key) : std::string();
    }
    static bool shown(const engine::Node* node) { return node && node->isVisible(); }
};
