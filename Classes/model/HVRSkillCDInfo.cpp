#include "model/HVRSkillCDInfo.h"

#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;

HVRSkillCDInfo* HVRSkillCDInfo::create() { return engine::autoreleasedOrNull(new HVRSkillCDInfo(), true); }

void HVRSkillCDInfo::parse(const engine::Dictionary* d) {
    if (R::has(d, "uuid")) uuid = R::getString(d, "uuid");
    if (R::has(d, "ownerId")) ownerId = R::getString(d, "ownerId");
    if (R::has(d, "skillId")) skillId = R::getString(d, "skillId");
    startTime = HVRRecordHelpers::worldTimeFromMs(R::getInt64(d, "startTime"));
    endTime = HVRRecordHelpers::worldTimeFromMs(R::getInt64(d, "endTime"));
    if (R::has(d, "stat")) stat = R::getInt(d, "stat");
}
