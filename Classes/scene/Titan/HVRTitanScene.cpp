#include "scene/Titan/HVRTitanScene.h"

HVRTitanScene* HVRTitanScene::create() {
    auto* scene = new HVRTitanScene();
    return engine::autoreleasedOrNull(scene, scene->init());
}
