#include "scene/HVRLoadingScene.h"

HVRLoadingScene* HVRLoadingScene::create() {
    auto* scene = new HVRLoadingScene();
    return engine::autoreleasedOrNull(scene, scene->init());
}

bool HVRLoadingScene::init() { return Layer::init(); }
