/*
 * Shows the info panel of one march at a time and keeps followMarch and followedMarch in step with
 * it. showTroopInfo replaces an open panel; stopFollowingMarch clears both fields and withdraws a
 * pending request for that march.
 */
#include "scene/world/HVRWorldScene.h"

#include "controller/HVRGuideController.h"
#include "scene/world/HVRDynamicTiledMap.h"
#include "scene/world/HVRWorldController.h"
#include "view/world/HVRTroopInfoPanel.h"

using namespace engine;

void HVRWorldScene::showTroopInfo(const std::string& marchId) {
    if (marchId.empty() || marchId == followedMarch) return;
    const auto& marches = HVRWorldController::getInstance()->marchs;
    auto it = marches.find(marchId);
    if (it == marches.end() || !it->second) return;
    // A march that has ended makes no panel and is not followed.
    HVRTroopInfoPanel* panel = HVRTroopInfoPanel::create(marchId);
    if (!panel) return;
    // The old panel is closed before the follow fields are set, so they end up naming the new
    // march whatever closing does to them.
    if (auto* open = dynamic_cast<HVRTroopInfoPanel*>(getTroopInfoPanel())) open->closeThis();
    addPopupView4(panel);
    followedMarch = marchId;
    followMarch = true;
}

void HVRWorldScene::stopFollowingMarch() {
    // A panel closed before the area came: its march is no longer asked for.
    std::string& asked = HVRWorldController::getInstance()->marchToFollow;
    if (!followedMarch.empty() && asked == followedMarch) asked.clear();
    followMarch = false;
    followedMarch.clear();
}

Node* HVRWorldScene::getTroopInfoPanel() const {
    return m_dialogLayer ? m_dialogLayer->getChildByTag(kTroopPanelTag) : nullptr;
}

void HVRWorldScene::removeTroopInfoPanel() {
    // Closes the panel only in the tutorial and while a march is followed.
    if (!followMarch || !HVRGuideController::getInstance()->isInTutorial()) return;
    if (auto* panel = dynamic_cast<HVRTroopInfoPanel*>(getTroopInfoPanel())) panel->closeThis();
}

Vec2 HVRWorldScene::getTilePointByViewPoint(const Vec2& point) { return HVRDynamicTiledMap::getTilePointByViewPoint(point); }
