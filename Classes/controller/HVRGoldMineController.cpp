#include "controller/HVRGoldMineController.h"

namespace {
HVRGoldMineController* g_goldMine = nullptr;
}

HVRGoldMineController* HVRGoldMineController::getInstance() {
    if (!g_goldMine) g_goldMine = new HVRGoldMineController();
    return g_goldMine;
}

void HVRGoldMineController::purgeData() {
    delete g_goldMine;
    g_goldMine = nullptr;
}
