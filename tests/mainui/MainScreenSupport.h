#pragma once

#include <gtest/gtest.h>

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
    // Makes a touch area of the node at (x, y), w x h points.
    static void place(engine::Node* node, float x, float y, float w = 100, float h = 60) {
        ASSERT_NE(node, nullptr);
        node->setAnchorPoint(engine::Vec2::ZERO);
        node->setPosition(x, y);
        node->setContentSize(engine::Size(w, h));
        node->setVisible(true);
    }
    // A touch of the main screen from `from` to `to`; returns whether it was claimed.
    bool tap(engine::Vec2 from, engine::Vec2 to) const {
        engine::Touch touch;
        touch.setTouchInfo(1, from, true);
        const bool claimed = ui()->onTouchBegan(&touch, nullptr);
        touch.setTouchInfo(1, to, false);
        if (claimed) ui()->onTouchEnded(&touch, nullptr);
        return claimed;
    }
};
