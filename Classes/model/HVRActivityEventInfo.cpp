#include "model/HVRActivityEventInfo.h"

#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;

HVRActivityEventInfo::HVRActivityEventInfo() { reset(); }

void HVRActivityEventInfo::parse(const engine::Dictionary* d) {
    if (R::has(d, "readyTime")) readyTime = HVRRecordHelpers::worldTimeFromMs(R::getInt64(d, "readyTime"));
    if (R::has(d, "beginTime")) beginTime = HVRRecordHelpers::worldTimeFromMs(R::getInt64(d, "beginTime"));
    if (R::has(d, "endTime")) endTime = HVRRecordHelpers::worldTimeFromMs(R::getInt64(d, "endTime"));
    id = R::getString(d, "id");
    events = R::getArray(d, "events");
    target = R::getArray(d, "target");
    reward = R::getArray(d, "reward");
    rankReward = R::getArray(d, "rankReward");
    totalRankReward = R::getArray(d, "totalRankReward");
    curPhase = R::getInt(d, "curPhase");
    maxPhase = R::getInt(d, "maxPhase");
}

void HVRActivityEventInfo::reset() {
    readyTime = beginTime = endTime = 0;
    id.clear();
    events = engine::Array::create();
    target = engine::Array::create();
    reward = engine::Array::create();
    rankReward = engine::Array::create();
    totalRankReward = engine::Array::create();
}
