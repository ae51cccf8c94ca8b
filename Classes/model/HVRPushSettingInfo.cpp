/*
 * Makes an autoreleased push setting; parse then overwrites all three values, so a reused setting
 * keeps nothing from before.
 */
#include "model/HVRPushSettingInfo.h"

#include "model/HVRDictReader.h"

HVRPushSettingInfo* HVRPushSettingInfo::create() {
    auto* setting = new HVRPushSettingInfo();
    return engine::autoreleasedOrNull(setting, setting->init());
}

void HVRPushSettingInfo::parse(const engine::Dictionary* d) {
    type = HVRDictReader::getInt(d, "type");
    status = HVRDictReader::getInt(d, "status");
    audio = HVRDictReader::getInt(d, "audio");
}
