#include "controller/HVRRewardController.h"

#include "Ext/HVRCommonUtils.h"

namespace {
}

std::string HVRRewardController::getNameByType(int type, int) const {
    return type >= 0 && type <= 4 ? HVRCommonUtils::getResourceNameByType(type) : std::string();
}

std::string HVRRewardController::retReward(engine::Array* rewards, bool show) {
    m_granted.push_back({HVRSafeObject<engine::Array>(rewards), show});
    return std::string();
}
