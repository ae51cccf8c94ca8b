#include "controller/HVRTroopsController.h"

namespace {
HVRTroopsController* g_instance = nullptr;
}  // namespace

HVRTroopsController* HVRTroopsController::getInstance() {
    if (!g_instance) g_instance = new HVRTroopsController();
    return g_instance;
}

void HVRTroopsController::purgeData() {
    if (g_instance) g_instance->release();
    g_instance = nullptr;
}
