/*
 * Turns one search result into an autoreleased object, with the constructor doing all the reading;
 * a missing key leaves the member's initial value.
 */
#include "model/HVRPlayerSearchInfo.h"

#include "model/HVRDictReader.h"

using R = HVRDictReader;

HVRPlayerSearchInfo* HVRPlayerSearchInfo::create(const engine::Dictionary* dict) {
    // There is no separate init step that could fail, hence the fixed true.
    return engine::autoreleasedOrNull(new HVRPlayerSearchInfo(dict), true);
}

HVRPlayerSearchInfo::HVRPlayerSearchInfo(const engine::Dictionary* d) {
    R::readIfValue(d, "lang", lang);
    R::readIfValue(d, "name", name);
    R::readIfValue(d, "pic", pic);
    R::readIfValue(d, "power", power);
    R::readIfValue(d, "uid", uid);
    R::readIfValue(d, "alliancename", allianceName);
    R::readIfValue(d, "level", level);
    R::readIfValue(d, "serverId", serverId);
    R::readIfValue(d, "abbr", abbr);
}
