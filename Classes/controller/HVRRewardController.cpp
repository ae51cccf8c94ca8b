#include "controller/HVRRewardController.h"

#include "model/HVRRewardItem.h"

namespace {
}

std::string HVRRewardController::getNameByType(int type, int) const { return HVRRewardItem::resourceName(type); }

std::string HVRRewardController::retReward(engine::Array* rewards, bool show) {
    m_granted.push_back({HVRSafeObject<engine::Array>(rewards), show});
    return std::string();
}
