#include "scene/world/HVRWorldScene.h"

#include "command/WorldCommands.h"
#include "controller/HVRGuideController.h"
#include "model/HVRDictReader.h"
#include "scene/world/HVRDynamicTiledMap.h"
#include "scene/world/HVRWorldController.h"
#include "view/world/HVRTroopInfoPanel.h"

using namespace engine;

void HVRWorldScene::showTroopInfo(const std::string& marchId) {
    if (marchId.empty() || marchId == m_shownTroop) return;
    const auto& marches = HVRWorldController::getInstance()->marchs;
    auto it = marches.find(marchId);
    if (it == marches.end() || !it->second) return;
    // A march that has ended makes no panel and is not followed.
    HVRTroopInfoPanel* panel = HVRTroopInfoPanel::create(marchId);
    if (!panel) return;
    if (auto* open = dynamic_cast<HVRTroopInfoPanel*>(getTroopInfoPanel())) open->closeThis();
    addPopupView4(panel);
    m_shownTroop = marchId;
    m_followMarch = true;
}

void HVRWorldScene::stopFollowingMarch() {
    m_followMarch = false;
    m_shownTroop.clear();
}

Node* HVRWorldScene::getTroopInfoPanel() const {
    return m_dialogLayer ? m_dialogLayer->getChildByTag(kTroopPanelTag) : nullptr;
}

void HVRWorldScene::removeTroopInfoPanel() {
    if (!m_followMarch || !HVRGuideController::getInstance()->isInTutorial()) return;
    if (auto* panel = dynamic_cast<HVRTroopInfoPanel*>(getTroopInfoPanel())) panel->closeThis();
}

Vec2 HVRWorldScene::getMarchPoint(HVRMarchInfo&) { return Vec2(-1, -1); }

Vec2 HVRWorldScene::getTilePointByViewPoint(const Vec2& point) { return HVRDynamicTiledMap::getTilePointByViewPoint(point); }

void HVRWorldScene::afterMarchCancel(Dictionary* info, CallFuncO* onReply) {
    auto* command = new WorldMarchCancelCommand(HVRDictReader::getString(info, "marchId"),
                                                HVRDictReader::getString(info, "goodsId"));
    if (onReply) command->setCallback(onReply);
    command->sendAndRelease();
}
