#include "controller/HVRGMController.h"

namespace {
HVRGMController* g_gmController = nullptr;
}  // namespace

HVRGMController* HVRGMController::getInstance() {
    if (!g_gmController) g_gmController = new HVRGMController();
    return g_gmController;
}

void HVRGMController::purgeData() {
    HVRGMController* controller = g_gmController;
    g_gmController = nullptr;
    if (controller) controller->release();
}
