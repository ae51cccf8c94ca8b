#include "controller/HVRGCMRdController.h"

#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "controller/HVRRewardController.h"
#include "model/HVRDictReader.h"

void HVRGCMRdController::initGCMRewardData(engine::Dictionary* loginData) {
    for (engine::Ref* item : *HVRDictReader::getArray(loginData, "pushActivity"))
        if (auto* entry = dynamic_cast<engine::Dictionary*>(item)) m_gcmRewards.emplace_back(entry);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kCityGcmRewardUpdate);
}

engine::Array* HVRGCMRdController::retReward(engine::Dictionary* reply) {
    appliedRewards.emplace_back(reply);
    return engine::Array::create();
}

void HVRGCMRdController::flyReward(engine::Array* rewards) { flownRewards.emplace_back(rewards); }

void HVRGCMRdController::flyToolReward(engine::Array* items) { flownTools.emplace_back(items); }

engine::Array* HVRGCMRdController::getFlyArr(engine::Array* rewards) {
    flyArrLists.emplace_back(rewards);
    return engine::Array::create();
}

void HVRGCMRdController::retReward2(engine::Array* rewards, bool fly) {
    retReward2Lists.emplace_back(rewards);
    HVRRewardController::getInstance()->retReward(rewards, fly);
}
