#include "controller/HVRAprilFoolActController.h"

namespace {
HVRAprilFoolActController* g_instance = nullptr;
}  // namespace

HVRAprilFoolActController* HVRAprilFoolActController::getInstance() {
    if (!g_instance) g_instance = new HVRAprilFoolActController();
    return g_instance;
}

void HVRAprilFoolActController::purgeData() {
    if (g_instance) g_instance->release();
    g_instance = nullptr;
}

void HVRAprilFoolActController::purge() {
    activityId.clear();
    refreshTime = 0;
    level = -1;
    rewards.clear();
}
