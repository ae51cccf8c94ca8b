#include "controller/HVREnemyInfoController.h"

#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"

void HVREnemyInfoController::pushEnemyData(engine::Dictionary* data) {
    if (!HVRDictReader::hasValue(data, "uuid")) return;
    const std::string uuid = HVRDictReader::getString(data, "uuid");
    if (uuid.empty()) return;
    enemies[uuid] = data;
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kEnemyInfoListChange);
}

HVREnemyInfoController::Incoming HVREnemyInfoController::readIncoming(const std::string& uuid,
                                                                      const engine::Dictionary* data) {
    Incoming entry;
    entry.uuid = uuid;
    HVRDictReader::readIfValue(data, "type", entry.type);
    HVRDictReader::readIfValue(data, "et", entry.arrival);
    HVRDictReader::readIfValue(data, "zombieTotalPower", entry.zombiePower);
    return entry;
}

bool HVREnemyInfoController::checkEnemyData() {
    const double now = HVRGlobalData::shared()->getWorldTime();
    for (auto it = enemies.begin(); it != enemies.end(); ++it) {
        if (readIncoming(it->first, it->second.get()).arrival <= now) {
            enemies.erase(it);
            return true;
        }
    }
    return false;
}

std::vector<HVREnemyInfoController::Incoming> HVREnemyInfoController::incomingList() const {
    std::vector<Incoming> list;
    for (const auto& item : enemies) list.push_back(readIncoming(item.first, item.second.get()));
    return list;
}
