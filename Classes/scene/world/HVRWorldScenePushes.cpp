/*
 * Redraws one batch item by deleting it and adding it afresh.
 */
#include "scene/world/HVRWorldScene.h"

#include "scene/world/HVRWorldController.h"

using namespace engine;

void HVRWorldScene::redrawBatchItem(int type, unsigned index) {
    delBatchItem(type, index);
    addBatchItem(type, index, nullptr);
}
