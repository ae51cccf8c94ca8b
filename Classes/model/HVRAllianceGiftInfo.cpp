/*
 * Copies one alliance gift from a server dictionary into public fields; a repeated update
 * overwrites them all, so the object can be refilled for another gift.
 */
#include "model/HVRAllianceGiftInfo.h"

#include "model/HVRDictReader.h"

using R = HVRDictReader;

HVRAllianceGiftInfo* HVRAllianceGiftInfo::create() { return engine::autoreleasedOrNull(new HVRAllianceGiftInfo(), true); }

void HVRAllianceGiftInfo::updateInfo(const engine::Dictionary* d) {
    id = R::getString(d, "id");
    icon = R::getString(d, "icon");
    desc = R::getString(d, "desc");
    name = R::getString(d, "name");
    giftId = R::getString(d, "giftId");
    gifttype = R::getInt(d, "gifttype");
    giftlevel = R::getInt(d, "giftlevel");
    // Stored as sent, without a change of unit or clock.
    timeleft = R::getDouble(d, "timeleft");
    valid = R::getInt(d, "valid");
    item = R::getInt(d, "item");
    exp = R::getInt(d, "exp");
    para = R::getInt(d, "para");
}
