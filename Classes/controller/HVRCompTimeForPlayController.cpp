#include "controller/HVRCompTimeForPlayController.h"

namespace {
HVRCompTimeForPlayController* g_compTime = nullptr;
}

HVRCompTimeForPlayController* HVRCompTimeForPlayController::getInstance() {
    if (!g_compTime) g_compTime = new HVRCompTimeForPlayController();
    return g_compTime;
}

void HVRCompTimeForPlayController::purgeData() {
    delete g_compTime;
    g_compTime = nullptr;
}
