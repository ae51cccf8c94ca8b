#include "controller/HVREnemyInfoController.h"

#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "model/HVRDictReader.h"

void HVREnemyInfoController::pushEnemyData(engine::Dictionary* data) {
    if (!HVRDictReader::hasValue(data, "uuid")) return;
    const std::string uuid = HVRDictReader::getString(data, "uuid");
    if (uuid.empty()) return;
    enemies[uuid] = data;
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kEnemyInfoListChange);
}
