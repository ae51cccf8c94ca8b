#include "controller/HVRGCMRdController.h"

#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "model/HVRDictReader.h"

void HVRGCMRdController::initGCMRewardData(engine::Dictionary* loginData) {
    for (engine::Ref* item : *HVRDictReader::getArray(loginData, "pushActivity"))
        if (auto* entry = dynamic_cast<engine::Dictionary*>(item)) m_gcmRewards.emplace_back(entry);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kCityGcmRewardUpdate);
}
