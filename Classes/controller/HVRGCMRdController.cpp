#include "controller/HVRGCMRdController.h"

namespace {
HVRGCMRdController* g_instance = nullptr;
}  // namespace

HVRGCMRdController* HVRGCMRdController::getInstance() {
    if (!g_instance) g_instance = new HVRGCMRdController();
    return g_instance;
}

void HVRGCMRdController::purgeData() {
    if (g_instance) g_instance->release();
    g_instance = nullptr;
}
