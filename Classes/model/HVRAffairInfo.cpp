/*
 * Copies one city affair from a server dictionary into plain fields; parse writes every field, so
 * nothing of an earlier dictionary is left behind.
 */
#include "model/HVRAffairInfo.h"

#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;

HVRAffairInfo* HVRAffairInfo::create() { return engine::autoreleasedOrNull(new HVRAffairInfo(), true); }

void HVRAffairInfo::parse(const engine::Dictionary* d) {
    id = R::getString(d, "id");
    type = R::getInt(d, "type");
    reward = R::getString(d, "reward");
    uid = R::getString(d, "uid");
    // Read as 64 bits because a present-day stamp in milliseconds does not fit an int.
    rewardTime = HVRRecordHelpers::worldTimeFromMs(R::getInt64(d, "rewardTime"));
    cost = R::getInt(d, "cost");
    color = R::getInt(d, "color");
    rewardCd = R::getInt(d, "rewardCd");
    option = R::getInt(d, "option");
}
