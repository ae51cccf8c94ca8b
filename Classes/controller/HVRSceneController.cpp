#include "controller/HVRSceneController.h"

#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGATrackingController.h"
#include "scene/HVRLoadingScene.h"
#include "scene/HVRSceneContainer.h"
#include "scene/Titan/HVRTitanScene.h"
#include "scene/battle/BattleScene.h"
#include "scene/building/HVRBuildingScene.h"
#include "scene/world/HVRCloudView.h"
#include "scene/world/HVRFakeWorld.h"
#include "scene/world/HVRWorldScene.h"
#include "view/HVRGameUI.h"

using namespace engine;

namespace {
HVRSceneController* g_sceneController = nullptr;
}

HVRSceneController* HVRSceneController::getInstance() {
    if (!g_sceneController) g_sceneController = new HVRSceneController();
    return g_sceneController;
}

void HVRSceneController::purge() {
    if (g_sceneController) g_sceneController->release();
    g_sceneController = nullptr;
}

Node* HVRSceneController::getLevelNode(int level) const {
    return m_container ? m_container->getChildByTag(level) : nullptr;
}

Layer* HVRSceneController::getCurrentLayerByLevel(int level) {
    Node* levelNode = getLevelNode(level);
    if (!levelNode) return nullptr;
    if (levelNode->getChildrenCount() == 0) {
        Layer* layer = Layer::create();
        levelNode->addChild(layer);
        return layer;
    }
    return dynamic_cast<Layer*>(levelNode->getChildren().front());
}

int HVRSceneController::getSceneIdByTag(int tag) {
    if (tag >= 3000) return tag - 3000;
    if (tag >= 2000) return tag - 2000;
    if (tag >= 1000) return tag - 1000;
    return tag;
}

void HVRSceneController::setLayerTag(Node* layer, int id, bool keep, bool cleanup) {
    if (layer) layer->setTag(id + (keep ? 1000 : 0) + (cleanup ? 2000 : 0));
}

void HVRSceneController::doSceneInit(int id, bool keep, bool cleanup, bool, int index) {
    HVRLoadSprite::loadResourceBySceneId(id, nullptr);
    Layer* layer = nullptr;
    switch (id) {
        case 0: layer = HVRLoadingScene::create(); break;
        case 1:
        case 10: layer = HVRBuildingScene::create(id); break;
        case 2: layer = BattleScene::create(); break;
        case 11: layer = HVRWorldScene::create(index == -1 ? Vec2(-1, -1) : Vec2(0, 0)); break;
        case 13: layer = HVRFakeWorld::getInstance(); break;
        case 14: layer = HVRTitanScene::create(); break;
        default: return;
    }
    if (!layer) return;
    setLayerTag(layer, id, keep, cleanup);
    if (Node* level = getLevelNode(0)) level->addChild(layer);
    m_currentSceneId = id;
    HVRNotificationCenter::sharedNotificationCenter()->postNotification("msgSceneChangeFinish");
    HVRNotificationCenter::sharedNotificationCenter()->postNotification("scene_changed");
}

void HVRSceneController::doLastSceneClear(int nextId) {
    HVRDialogController::getInstance()->removeAllDialog();
    HVRNotificationCenter::sharedNotificationCenter()->postNotification("city_gcmreward_update");
    Node* level = getLevelNode(0);
    if (!level || level->getChildrenCount() == 0) return;
    auto* layer = dynamic_cast<Layer*>(level->getChildren().front());
    if (!layer) return;
    int tag = layer->getTag();
    if (auto* battle = dynamic_cast<BattleScene*>(layer)) battle->destory();
    level->removeChild(layer, shouldCleanUpSceneByTag(tag));
    int leftId = getSceneIdByTag(tag);
    HVRLoadSprite::releaseResourceBySceneId(leftId, nullptr);
    if (nextId == 0)
        if (Node* hints = getLevelNode(5)) hints->removeAllChildren();
}

void HVRSceneController::gotoLoading(bool force) {
    if (m_currentSceneId != -1 && (m_currentSceneId != 0 || force)) doLastSceneClear(0);
    HVRGATrackingController::sendEvent("Launch");
    if (m_currentSceneId == 0 && !force) return;
    doSceneInit(0, false, true, true, -1);
}

void HVRSceneController::gotoScene(int id, bool keep, bool cleanup, int index) {
    if (id != 2 && isGotoSelf(id)) return;
    Scene* running = Director::getInstance()->getRunningScene();
    if (running && running->getPositionY() != 0) {
        running->setPositionY(0);
        return;
    }
    bool playEnd;
    switch (id) {
        case 0: playEnd = false; break;
        case 1:
        case 10:
        case 11: playEnd = m_currentSceneId != 0; break;
        case 2:
        case 13:
        case 14: playEnd = true; break;
        default: return;
    }
    if (m_currentSceneId == 0 && id == 1) {
        doLastSceneClear(id);
        doSceneInit(id, false, true, true, -1);
        return;
    }
    if (HVRCloudView* cloud = HVRCloudView::createTransition(id, keep, cleanup, playEnd, index)) cloud->start();
}

void HVRSceneController::backToSceneView() {
    if (m_currentSceneId == 14)
        HVRNotificationCenter::sharedNotificationCenter()->postNotification("check_titanScene_btns");
}
