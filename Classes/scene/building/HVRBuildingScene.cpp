#include "scene/building/HVRBuildingScene.h"

#include "Ext/HVRUpdateManager.h"
#include "controller/HVRGameController.h"
#include "model/HVRGlobalData.h"

HVRBuildingScene* HVRBuildingScene::create(int sceneId) {
    auto* scene = new HVRBuildingScene();
    scene->m_sceneId = sceneId;
    return engine::autoreleasedOrNull(scene, scene->init());
}

void HVRBuildingScene::onFlyOutPut(int buildingKey, int amount, int type) {
    m_flyOuts.push_back(FlyOut{buildingKey, amount, type});
}

void HVRBuildingScene::onFlyOutPutZombie(engine::Node* node, int itemId, int amount, int type) {
    m_itemFlyOuts.push_back(ItemFlyOut{node, itemId, amount, type});
}

void HVRBuildingScene::downloadXML(float) {
    HVRGlobalData::shared()->xmlDownloaded = true;
    HVRUpdateManager* manager = new HVRUpdateManager();
    HVRGameController::getInstance()->setUpdateManager(manager);
    manager->update();
}
