#include "scene/world/HVRWorldScene.h"

#include "scene/world/HVRWorldController.h"

using namespace engine;

void HVRWorldScene::onRefreshAAreaBuilding(int index, int state, bool superMine) {
    if (index <= 0) return;
    auto& table = HVRWorldController::getInstance()->cityTable;
    auto found = table.find(static_cast<uint32_t>(index));
    if (found == table.end()) return;
    HVRWorldCityInfo& info = found->second;
    if (superMine) info.superMineState = state;
    else info.territoryState = state;
    releaseCity(info);
    createCity(info);
}

void HVRWorldScene::redrawBatchItem(int type, unsigned index) {
    delBatchItem(type, index);
    addBatchItem(type, index, nullptr);
}
