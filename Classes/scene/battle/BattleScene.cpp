#include "scene/battle/BattleScene.h"

#include "controller/HVRSceneController.h"

BattleScene* BattleScene::create() {
    auto* scene = new BattleScene();
    return engine::autoreleasedOrNull(scene, scene->init());
}

void BattleScene::goBackMainScene() { HVRSceneController::getInstance()->gotoScene(1, false, true, -1); }
