#include "scene/building/HVRBuildingScene.h"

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
