/*
 * Works out the player's VIP level from points and reads effect values for it. The current-value
 * call chains the other two: points give a level, the level gives an id text ("7002" for level 3),
 * and that id selects the table item to read.
 */
#include "Ext/VipUtil.h"

#include "Ext/HVRXMLParser.h"
#include "controller/HVRLocalController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"

using R = HVRDictReader;

int VipUtil::getVipLevel(int64_t points) {
    HVRXMLParser* database = HVRLocalController::shared()->DBXMLManager();
    if (!database) return 0;
    engine::Dictionary* group = database->getGroupByKey("vip");
    const int64_t count = group ? static_cast<int64_t>(group->count()) : 0;
    // An empty or null group gives a start of 6999, so the loop ends before group is used.
    for (int64_t id = VipConstants::VIP_DATA_ID_OFFSET + count - 1; id >= VipConstants::VIP_DATA_ID_OFFSET; --id) {
        auto* item = dynamic_cast<engine::Dictionary*>(group->objectForKey(std::to_string(id)));
        if (!item) continue;
        if (R::getInt64(item, "point") <= points) return static_cast<int>(id - VipConstants::VIP_DATA_ID_OFFSET + 1);
    }
    // Below every threshold there is no level (not the top one).
    return 0;
}

int VipUtil::getVipItemValueByKey(const std::string& id, const std::string& key) {
    for (const auto& entry : HVRGlobalData::shared()->vipItems) {
        if (entry.second && R::getString(entry.second.get(), "id") == id) return R::getInt(entry.second.get(), key);
    }
    return 0;
}

int VipUtil::getCurVipValueByKey(const std::string& key) {
    HVRGlobalData* data = HVRGlobalData::shared();
    const int level = getVipLevel(data->playerInfo.vipPoints);
    if (data->playerInfo.vipEndTime <= data->getWorldTime()) return 0;
    // Level 0 asks for id "6999", one below the first level's id.
    return getVipItemValueByKey(std::to_string(level + VipConstants::VIP_DATA_ID_OFFSET - 1), key);
}
