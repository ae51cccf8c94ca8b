/*
 * Works with building keys, type times 1000 plus position, over the shared game data: it makes a
 * key from a server dictionary, files a record under it, and scans the city by the type a key
 * divides back to. Only putUnderWay writes to the game data; the queries leave it as it is.
 */
#include "model/HVRCityTable.h"

#include <cstdint>

#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"

using R = HVRDictReader;

const HVRCityTable::City& HVRCityTable::ownCity() { return HVRGlobalData::shared()->buildings; }

bool HVRCityTable::buildKeyOf(const engine::Dictionary* itemObj, int& key) {
    // Computed in 64 bits so that a large itemId cannot overflow before the range test: 400 with
    // pos 2 gives 400002, while 3000000 gives 3000000000 and is refused with key untouched.
    const int64_t wide = static_cast<int64_t>(R::getInt(itemObj, "itemId")) * 1000 + R::getInt(itemObj, "pos");
    if (wide < INT32_MIN || wide > INT32_MAX) return false;
    key = static_cast<int>(wide);
    return true;
}

void HVRCityTable::putUnderWay(const engine::Dictionary* dict, bool clearFinish) {
    int key = 0;
    if (!dict || !buildKeyOf(dict, key)) return;
    HVRFunBuildInfo& next = HVRGlobalData::shared()->buildingsUnderWay[key];
    next.SetInfoFromServer(dict);
    // Set after SetInfoFromServer, so the record's key matches its map key whatever that call
    // stored.
    next.key = key;
    if (clearFinish) next.updateTime = 0;
}

int HVRCityTable::mainCityLevel(const City& city) {
    auto it = city.find(kMainBuildingKey);
    return it == city.end() ? 1 : it->second.level;
}

int HVRCityTable::mainCityLevel() { return mainCityLevel(ownCity()); }

int HVRCityTable::maxLevelKeyOfType(int type, int levelLimit) {
    int bestKey = 0;
    int bestLevel = -1;
    for (const auto& entry : ownCity()) {
        const HVRFunBuildInfo& info = entry.second;
        // The map runs in key order, so refusing an equal level keeps the lowest key. Starting
        // from -1 lets a level 0 building count.
        if (entry.first / 1000 != type || info.level >= levelLimit || info.level <= bestLevel) continue;
        bestLevel = info.level;
        bestKey = entry.first;
    }
    return bestKey;
}

bool HVRCityTable::existsOfTypeAndLevel(int type, int level) {
    for (const auto& entry : ownCity()) {
        const HVRFunBuildInfo& info = entry.second;
        if (entry.first / 1000 == type && info.level >= level &&
            (info.state == FUN_BUILD_IDLE || info.state == FUN_BUILD_UPGRADING))
            return true;
    }
    return false;
}
