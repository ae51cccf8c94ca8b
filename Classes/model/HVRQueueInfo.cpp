/*
 * Turns server queue dictionaries into queue records and converts their times between server
 * milliseconds, the queue's own unit and world-clock seconds. The type decides the unit, so each
 * conversion asks runsOnWorldMapClock first and depends on the type being set. The constructor
 * fills the whole record, while updateInfo and setJobTimes later refresh the times of the same
 * queue.
 */
#include "model/HVRQueueInfo.h"

#include <algorithm>
#include <cstdint>

#include "Ext/HVRCommonUtils.h"
#include "model/HVRCityTable.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRWorldMapData.h"

using R = HVRDictReader;

namespace {

// World-clock seconds of server seconds, inside int64 with the zone offset added.
double worldOfServerSeconds(double seconds) {
    // Casting a double beyond the int64 range is undefined, so the value is capped just below 2^63
    // (about 9.223e18), which leaves room for the offset.
    seconds = std::min(seconds, 9.2e18);
    return static_cast<double>(HVRGlobalData::shared()->changeTime(static_cast<int64_t>(seconds)));
}

}  // namespace

HVRQueueInfo::~HVRQueueInfo() = default;

int HVRQueueInfo::makeQueueId(int qid, int type) {
    // The sum is built in 64 bits so that it cannot wrap before the clamp: qid 3, type 5 and a
    // sort of 2 give 3 + 2000 + 600 = 2603.
    int64_t id = static_cast<int64_t>(qid) + static_cast<int64_t>(HVRCommonUtils::getQueueSortByType(type)) * 1000 +
                 (static_cast<int64_t>(type) + 1) * 100;
    return HVRRecordHelpers::clampInt(id);
}

std::string HVRQueueInfo::makeKey(int itemId, int type) {
    // Item 1234 with type 7 gives "123407"; types below 100 stay within the last two digits, so
    // keys of different items do not collide.
    return std::to_string(static_cast<int64_t>(itemId) * 100 + type);
}

HVRQueueInfo::HVRQueueInfo(const engine::Dictionary* d) {
    // The type comes first because makeQueueId and fromServerTime both depend on it.
    type = R::getInt(d, "type");
    qid = makeQueueId(R::getInt(d, "qid"), type);
    uuid = R::getString(d, "uuid");
    endTime = fromServerTime(R::getDouble(d, "endTime"));
    updateTime = fromServerTime(R::getDouble(d, "updateTime"));
    startTime = fromServerTime(R::getDouble(d, "startTime"));
    if (R::hasValue(d, "isHelped")) canAskHelp = R::getInt(d, "isHelped") == 0;

    auto* itemObj = d ? dynamic_cast<engine::Dictionary*>(d->objectForKey("itemObj")) : nullptr;
    if (!itemObj) return;
    itemId = R::getInt(itemObj, "itemId");
    if (itemId == 0) return;
    if (type == kTypeBuilding) {
        int buildKey = 0;
        // Without a building key the queue's key stays empty and nothing is put under way.
        if (!HVRCityTable::buildKeyOf(itemObj, buildKey)) return;
        key = std::to_string(buildKey);
        HVRCityTable::putUnderWay(itemObj, false);
    } else if (type > 0 && type <= kLastKeyedType && type != kTypeMarch) {
        key = makeKey(itemId, type);
    }
}

void HVRQueueInfo::updateInfo(const engine::Dictionary* d) {
    const double lease = fromServerTime(R::getDouble(d, "endTime"));
    // A missing or zero end keeps the old lease, whereas setJobTimes overwrites both job times
    // even with 0.
    if (lease > 0) endTime = lease;
    setJobTimes(d);
    if (R::hasValue(d, "isHelped")) canAskHelp = R::getInt(d, "isHelped") == 0;
}

void HVRQueueInfo::setJobTimes(const engine::Dictionary* d) {
    updateTime = fromServerTime(R::getDouble(d, "updateTime"));
    startTime = fromServerTime(R::getDouble(d, "startTime"));
}

bool HVRQueueInfo::runsOnWorldMapClock(int type) {
    return type == kTypeMarch || (type >= kFirstWorldJobType && type <= kLastWorldJobType);
}

double HVRQueueInfo::getTime() const {
    if (runsOnWorldMapClock(type)) return HVRWorldMapData::shared()->getTime();
    return HVRGlobalData::shared()->getWorldTime();
}

double HVRQueueInfo::fromServerTime(double milliseconds) const {
    // The cap of 9.2e21 milliseconds is the same limit as 9.2e18 seconds after the division by
    // 1000.
    if (runsOnWorldMapClock(type)) return milliseconds > 0 ? std::min(milliseconds, 9.2e21) : 0;  // also not a number
    const double seconds = milliseconds / 1000;
    if (!(seconds >= 1)) return 0;  // also not a number; changeTime keeps negatives at 0 anyway
    return worldOfServerSeconds(seconds);
}

double HVRQueueInfo::toWorldSeconds(double time) const {
    if (!runsOnWorldMapClock(type)) return time;
    // Less than one full second counts as not set, so the zone offset is never added to an empty
    // time.
    if (!(time >= 1000)) return 0;  // also not a number
    return worldOfServerSeconds(time / 1000);
}

double HVRQueueInfo::fromWorldSeconds(double seconds) const {
    if (!runsOnWorldMapClock(type)) return seconds;
    if (!(seconds > 0)) return 0;
    return static_cast<double>(HVRGlobalData::shared()->renewTime(std::min(seconds, 9.2e18) * 1000));
}
