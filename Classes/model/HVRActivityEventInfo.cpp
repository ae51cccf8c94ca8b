/*
 * Merges server dictionaries into one event record. The small readers leave a field alone when its
 * key is absent, so parse() can run again and again with partial data. The two reward arrays are
 * emptied and refilled in place, and reset() clears the same fields that parse() fills.
 */
#include "model/HVRActivityEventInfo.h"

#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;

namespace {

// A phase sent from 0, counted from 1; a value that is no number leaves the field.
void readPhase(const engine::Dictionary* d, const char* key, int& field) {
    int sent = 0;
    if (!R::readIfNumber(d, key, sent)) return;
    // A sent 0 becomes 1, and a negative number becomes 0, the same as never sent. Adding in 64
    // bits keeps the largest int from overflowing.
    field = sent < 0 ? 0 : HVRRecordHelpers::clampInt(static_cast<int64_t>(sent) + 1);
}

void readTime(const engine::Dictionary* d, const char* key, int& field) {
    if (R::has(d, key)) field = HVRRecordHelpers::worldTimeFromMs(R::getInt64(d, key));
}

// The entries are copied into the record's own array, which reset() empties.
void readList(const engine::Dictionary* d, const char* key, HVRSafeObject<engine::Array>& field) {
    if (!R::has(d, key)) return;
    // Emptied before the type is checked, so a key that is present but holds no array clears the
    // list.
    field->removeAllObjects();
    if (engine::Array* sent = R::findArray(d, key))
        for (engine::Ref* entry : *sent) field->addObject(entry);
}

}  // namespace

// The arrays must exist from the start, since readList() and reset() use them without a null
// check.
HVRActivityEventInfo::HVRActivityEventInfo()
    : rankReward(engine::Array::create()), totalRankReward(engine::Array::create()) {}

void HVRActivityEventInfo::parse(const engine::Dictionary* d) {
    if (!d) return;
    readTime(d, "readyTime", readyTime);
    readTime(d, "beginTime", beginTime);
    readTime(d, "endTime", endTime);
    R::readIfValue(d, "id", id);
    R::readIfValue(d, "events", events);
    R::readIfValue(d, "target", target);
    R::readIfValue(d, "reward", reward);
    readPhase(d, "curPhase", curPhase);
    readPhase(d, "maxPhase", maxPhase);
    readList(d, "rankReward", rankReward);
    readList(d, "totalRankReward", totalRankReward);
}

void HVRActivityEventInfo::reset() {
    readyTime = beginTime = endTime = 0;
    id.clear();
    events.clear();
    target.clear();
    reward.clear();
    curPhase = maxPhase = 0;
    // The arrays stay the same objects, so whoever holds one from getRankReward() sees it empty as
    // well.
    rankReward->removeAllObjects();
    totalRankReward->removeAllObjects();
}
