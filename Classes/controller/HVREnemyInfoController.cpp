#include "controller/HVREnemyInfoController.h"

namespace {
HVREnemyInfoController* g_hVREnemyInfoController = nullptr;
}  // namespace

HVREnemyInfoController* HVREnemyInfoController::getInstance() {
    if (!g_hVREnemyInfoController) g_hVREnemyInfoController = new HVREnemyInfoController();
    return g_hVREnemyInfoController;
}

void HVREnemyInfoController::purgeData() {
    if (g_hVREnemyInfoController) g_hVREnemyInfoController->release();
    g_hVREnemyInfoController = nullptr;
}
