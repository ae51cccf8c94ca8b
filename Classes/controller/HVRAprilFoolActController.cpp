#include "controller/HVRAprilFoolActController.h"

void HVRAprilFoolActController::purge() {
    activityId.clear();
    refreshTime = 0;
    level = -1;
    rewards.clear();
}

void HVRAprilFoolActController::parseData(engine::Dictionary* params) { m_data = params; }

void HVRAprilFoolActController::exchangeRewardBack(engine::Dictionary* params) { m_rewardResult = params; }
