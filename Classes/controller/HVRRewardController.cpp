#include "controller/HVRRewardController.h"

#include "Ext/HVRCommonUtils.h"

namespace {
}

std::string HVRRewardController::getNameByType(int type, int) const {
    return type >= 0 && type <= 4 ? HVRCommonUtils::getResourceNameByType(type) : std::string();
}
