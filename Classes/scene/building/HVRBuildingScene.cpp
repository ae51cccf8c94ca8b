#include "scene/building/HVRBuildingScene.h"

HVRBuildingScene* HVRBuildingScene::create(int sceneId) {
    auto* scene = new HVRBuildingScene();
    scene->m_sceneId = sceneId;
    return engine::autoreleasedOrNull(scene, scene->init());
}
