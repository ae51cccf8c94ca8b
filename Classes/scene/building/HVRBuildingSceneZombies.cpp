/*
 * Returns the existing zombie manager if there is one; otherwise creates one under the map layer,
 * but only in scene 1, with the feature enabled and no new-player guide running.
 */
#include "scene/building/HVRBuildingScene.h"

#include "controller/HVRGuideController.h"
#include "scene/building/HVRZombieManager.h"

using namespace engine;

HVRZombieManager* HVRBuildingScene::addZombieManager() {
    if (HVRZombieManager* manager = HVRZombieManager::shared()) return manager;
    if (m_sceneId != 1 || !m_mapLayer || !HVRZombieManager::enable()) return nullptr;
    if (HVRGuideController::getInstance()->isInNewGuide()) return nullptr;
    HVRZombieManager* manager = HVRZombieManager::create();
    if (manager) m_mapLayer->addChild(manager, 1000);
    return manager;
}
