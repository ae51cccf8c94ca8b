#include "controller/HVRModController.h"

namespace {
HVRModController* g_modController = nullptr;
}  // namespace

HVRModController* HVRModController::getInstance() {
    if (!g_modController) g_modController = new HVRModController();
    return g_modController;
}

void HVRModController::purgeData() {
    // The next getInstance() starts again from zero.
    delete g_modController;
    g_modController = nullptr;
}

void HVRModController::parseData(engine::Dictionary*) {}
