#include "scene/world/HVRWorldScene.h"

#include "command/WorldCommands.h"
#include "controller/HVRNetController.h"
#include "controller/HVRSceneController.h"
#include "model/HVRGlobalData.h"
#include "scene/world/HVRWorldController.h"
#include "model/HVRMarchInfo.h"
#include "scene/world/HVRLineBatchedSprite.h"

namespace {
HVRWorldScene* g_worldScene = nullptr;
}

HVRWorldScene* HVRWorldScene::create(const engine::Vec2&) {
    auto* scene = new HVRWorldScene();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    g_worldScene = scene;
    scene->autorelease();
    return scene;
}

HVRWorldScene* HVRWorldScene::instance() { return g_worldScene; }

HVRWorldScene::~HVRWorldScene() {
    detach(this);
    if (g_worldScene == this) g_worldScene = nullptr;
}

void HVRWorldScene::onEnter() {
    Layer::onEnter();
    attach(this);
}

void HVRWorldScene::onExit() {
    detach(this);
    Layer::onExit();
}

void HVRWorldScene::clearPopupView() {
    ++m_clearPopupCount;
    // The back key: the old-style tile dialogs go first, then the world.
    if (m_dialogLayer && !m_dialogLayer->getChildren().empty()) {
        m_dialogLayer->removeAllChildren();
        return;
    }
    leaveWorld();
}

void HVRWorldScene::leaveWorld() {
    ++m_leaveWorldCount;
    ++m_parseSequence;  // a parse under way stops
    HVRNetController::shared()->cancelForTarget(this);
    if (!HVRGlobalData::shared()->playerInfo.uid.empty()) (new WorldLeaveCommand())->sendAndRelease();
    HVRWorldController::getInstance()->purge();
    HVRSceneController::getInstance()->gotoScene(HVRSceneController::kCitySceneId, false, true, -1);
}

void HVRWorldScene::showTroopInfo(const std::string& marchId) {
    if (marchId.empty() || marchId == m_shownTroop) return;
    m_shownTroop = marchId;
}

engine::Node* HVRWorldScene::getArrowLayer() {
    if (!m_arrowLayer) {
        m_arrowLayer = engine::Node::create();
        addChild(m_arrowLayer);
    }
    return m_arrowLayer;
}

HVRLineBatchedLayer* HVRWorldScene::getMarchLineLayer() {
    if (!m_marchLineLayer) {
        m_marchLineLayer = HVRLineBatchedLayer::create();
        addChild(m_marchLineLayer);
    }
    return m_marchLineLayer;
}

int HVRWorldScene::updateMarchTarget(HVRMarchInfo& march, double, float) {
    m_lastMarchTarget = march.uuid;
    return 0;
}
