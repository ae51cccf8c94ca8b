#include "controller/HVRTaskController.h"

namespace {
HVRTaskController* g_hVRTaskController = nullptr;
}  // namespace

HVRTaskController* HVRTaskController::getInstance() {
    if (!g_hVRTaskController) g_hVRTaskController = new HVRTaskController();
    return g_hVRTaskController;
}

void HVRTaskController::purgeData() {
    if (g_hVRTaskController) g_hVRTaskController->release();
    g_hVRTaskController = nullptr;
}
