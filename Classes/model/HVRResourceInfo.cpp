#include "model/HVRResourceInfo.h"

#include <string>
#include <utility>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRNotificationCenter.h"
#include "model/HVRDictReader.h"

void HVRResourceInfo::setResourceData(const engine::Dictionary* d) {
    HVRCommonUtils::resourceChange(d);
    const std::pair<const char*, int*> amounts[] = {{"silver", &silver}, {"food", &food},   {"wood", &wood},
                                                    {"iron", &iron},     {"stone", &stone}, {"chip", &chip},
                                                    {"diamond", &diamond}};
    for (const auto& amount : amounts) {
        std::string text = HVRDictReader::getString(d, amount.first);
        if (!text.empty()) *amount.second = HVRDictReader::getInt(d, amount.first);
    }
    HVRNotificationCenter::sharedNotificationCenter()->postNotification("city_resources_update");
}
