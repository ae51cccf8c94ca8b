#include "controller/HVRSocialController.h"

namespace {
HVRSocialController* g_social = nullptr;
}

HVRSocialController* HVRSocialController::getInstance() {
    if (!g_social) g_social = new HVRSocialController();
    return g_social;
}

void HVRSocialController::purgeData() {
    delete g_social;
    g_social = nullptr;
}
