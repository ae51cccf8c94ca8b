#include "controller/HVRGCMRdController.h"

#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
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
