#include "model/HVRResourceInfo.h"

#include <string>
#include <utility>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "model/HVRDictReader.h"

namespace {

// The amounts under their wire keys, in the order an update applies them.
const std::pair<const char*, int HVRResourceInfo::*> kAmounts[] = {
    {"silver", &HVRResourceInfo::silver}, {"food", &HVRResourceInfo::food},   {"wood", &HVRResourceInfo::wood},
    {"iron", &HVRResourceInfo::iron},     {"stone", &HVRResourceInfo::stone}, {"chip", &HVRResourceInfo::chip},
    {"diamond", &HVRResourceInfo::diamond}};

}  // namespace

HVRResourceInfo::HVRResourceInfo(const engine::Dictionary* d) {
    for (const auto& amount : kAmounts) this->*amount.second = HVRDictReader::getInt(d, amount.first);
}

void HVRResourceInfo::setResourceData(const engine::Dictionary* d) {
    HVRCommonUtils::resourceChange(d);
    for (const auto& amount : kAmounts) {
        std::string text = HVRDictReader::getString(d, amount.first);
        if (!text.empty()) this->*amount.second = HVRDictReader::getInt(d, amount.first);
    }
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kCityResourcesUpdate);
}
