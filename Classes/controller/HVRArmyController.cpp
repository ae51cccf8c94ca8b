#include "controller/HVRArmyController.h"

namespace {
HVRArmyController* g_armyController = nullptr;
}  // namespace

HVRArmyController* HVRArmyController::getInstance() {
    if (!g_armyController) g_armyController = new HVRArmyController();
    return g_armyController;
}

void HVRArmyController::purgeData() {
    if (g_armyController) g_armyController->release();
    g_armyController = nullptr;
}
