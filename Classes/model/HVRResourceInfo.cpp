#include "model/HVRResourceInfo.h"

#include <string>
#include <utility>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "model/HVRDictReader.h"
#include "platform/Log.h"

namespace {

// The amounts under their wire keys, in the order an update applies them.
const std::pair<const char*, int HVRResourceInfo::*> kAmounts[] = {
    {"silver", &HVRResourceInfo::silver}, {"food", &HVRResourceInfo::food},   {"wood", &HVRResourceInfo::wood},
    {"iron", &HVRResourceInfo::iron},     {"stone", &HVRResourceInfo::stone}, {"chip", &HVRResourceInfo::chip},
    {"diamond", &HVRResourceInfo::diamond}};

// One amount of an update: an empty or missing text keeps it; so does a value that is no number
// or is negative.
void readAmount(const engine::Dictionary* d, const char* key, int& amount) {
    if (HVRDictReader::getString(d, key).empty()) return;
    const int value = HVRDictReader::getInt(d, key);
    if (!HVRDictReader::hasNumber(d, key) || value < 0) {
        engine::logMessage("resources: \"%s\" of \"%s\" is no amount; %d kept", key,
                           HVRDictReader::getString(d, key).c_str(), amount);
        return;
    }
    amount = value;
}

}  // namespace

HVRResourceInfo::HVRResourceInfo(const engine::Dictionary* d) {
    for (const auto& amount : kAmounts) this->*amount.second = HVRDictReader::getInt(d, amount.first);
}

void HVRResourceInfo::setResourceData(const engine::Dictionary* d) {
    HVRCommonUtils::resourceChange(d);
    for (const auto& amount : kAmounts) readAmount(d, amount.first, this->*amount.second);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kCityResourcesUpdate);
}

void HVRResourceInfo::setCityResources(const engine::Dictionary* d) {
    readAmount(d, "wood", wood);
    readAmount(d, "iron", iron);
    readAmount(d, "stone", stone);
    readAmount(d, "food", food);
}
