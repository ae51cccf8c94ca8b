#include "controller/HVRRewardController.h"

#include "Ext/HVRCommonUtils.h"

namespace {
HVRRewardController* g_reward = nullptr;
}

HVRRewardController* HVRRewardController::getInstance() {
    if (!g_reward) g_reward = new HVRRewardController();
    return g_reward;
}

void HVRRewardController::purgeData() {
    delete g_reward;
    g_reward = nullptr;
}

std::string HVRRewardController::getNameByType(int type, int) const {
    return type >= 0 && type <= 4 ? HVRCommonUtils::getResourceNameByType(type) : std::string();
}
