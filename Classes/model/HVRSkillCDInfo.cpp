/*
 * Creates a cool-down record and fills it from a dictionary, converting its times to the world
 * clock.
 */
#include "model/HVRSkillCDInfo.h"

#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;

HVRSkillCDInfo* HVRSkillCDInfo::create() { return engine::autoreleasedOrNull(new HVRSkillCDInfo(), true); }

void HVRSkillCDInfo::parse(const engine::Dictionary* d) {
    R::readIfPresent(d, "uuid", uuid);
    R::readIfPresent(d, "ownerId", ownerId);
    R::readIfPresent(d, "skillId", skillId);
    // Both times are assigned unconditionally, so parsing again without them does not keep the old
    // ones.
    startTime = HVRRecordHelpers::worldTimeFromMs(R::getInt64(d, "startTime"));
    endTime = HVRRecordHelpers::worldTimeFromMs(R::getInt64(d, "endTime"));
    R::readIfPresent(d, "stat", stat);
}
