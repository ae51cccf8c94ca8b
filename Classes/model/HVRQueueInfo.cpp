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

// Server milliseconds as world-clock seconds; 0 stays 0.
double worldSeconds(const engine::Dictionary* d, const char* key) {
    double seconds = R::getDouble(d, key) / 1000;
    if (!(seconds >= 1)) return 0;  // also not a number; changeTime keeps negatives at 0 anyway
    seconds = std::min(seconds, 9.2e18);  // stays inside int64 with the zone offset added
    return static_cast<double>(HVRGlobalData::shared()->changeTime(static_cast<int64_t>(seconds)));
}

}  // namespace

HVRQueueInfo::~HVRQueueInfo() = default;

int HVRQueueInfo::makeQueueId(int qid, int type) {
    int64_t id = static_cast<int64_t>(qid) + static_cast<int64_t>(HVRCommonUtils::getQueueSortByType(type)) * 1000 +
                 (static_cast<int64_t>(type) + 1) * 100;
    return HVRRecordHelpers::clampInt(id);
}

std::string HVRQueueInfo::makeKey(int itemId, int type) {
    return std::to_string(static_cast<int64_t>(itemId) * 100 + type);
}

HVRQueueInfo::HVRQueueInfo(const engine::Dictionary* d) {
    type = R::getInt(d, "type");
    qid = makeQueueId(R::getInt(d, "qid"), type);
    uuid = R::getString(d, "uuid");
    endTime = worldSeconds(d, "endTime");
    updateTime = worldSeconds(d, "updateTime");
    startTime = worldSeconds(d, "startTime");
    if (R::hasValue(d, "isHelped")) canHelp = R::getInt(d, "isHelped") == 0;

    auto* itemObj = d ? dynamic_cast<engine::Dictionary*>(d->objectForKey("itemObj")) : nullptr;
    if (!itemObj) return;
    itemId = R::getInt(itemObj, "itemId");
    if (itemId == 0) return;
    if (type == kTypeBuilding) {
        int buildKey = 0;
        if (!HVRCityTable::buildKeyOf(itemObj, buildKey)) return;
        key = std::to_string(buildKey);
        HVRCityTable::putUnderWay(itemObj, false);
    } else if (type > 0 && type <= kLastKeyedType && type != kTypeMarch) {
        key = makeKey(itemId, type);
    }
}

void HVRQueueInfo::updateInfo(const engine::Dictionary* d) {
    const double lease = worldSeconds(d, "endTime");
    if (lease > 0) endTime = lease;
    setJobTimes(d);
    if (R::hasValue(d, "isHelped")) canHelp = R::getInt(d, "isHelped") == 0;
}

void HVRQueueInfo::setJobTimes(const engine::Dictionary* d) {
    updateTime = worldSeconds(d, "updateTime");
    startTime = worldSeconds(d, "startTime");
}

double HVRQueueInfo::getTime() const {
    if (type == kTypeMarch) return HVRWorldMapData::shared()->getTime();
    return HVRGlobalData::shared()->getWorldTime();
}
