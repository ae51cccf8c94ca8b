/*
 * Copies one offered hero out of a dictionary, assigning every member, so a reused record keeps
 * nothing old.
 */
#include "model/HVRTavernInfo.h"

#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;

void HVRTavernInfo::parse(const engine::Dictionary* d) {
    pos = R::getInt(d, "pos");
    id = R::getString(d, "id");
    recruit = R::getInt(d, "recruit");
    // The text is stored, not its key.
    name = HVRRecordHelpers::text(R::getString(d, "name"));
    description = HVRRecordHelpers::text(R::getString(d, "desc"));
    open = R::getInt(d, "open");
    attack = R::getInt(d, "attack");
    defense = R::getInt(d, "defense");
    cost = R::getInt(d, "cost");
}
