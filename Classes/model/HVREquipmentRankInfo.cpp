/*
 * Fills a ranking row from the server's dictionary and completes it with the looks of the item it
 * names.
 */
#include "model/HVREquipmentRankInfo.h"

#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;

HVREquipmentRankInfo* HVREquipmentRankInfo::create() {
    auto* info = new HVREquipmentRankInfo();
    return engine::autoreleasedOrNull(info, info->init());
}

bool HVREquipmentRankInfo::update(const engine::Dictionary* d) {
    // Checked before the first assignment, so a rejected row leaves the object as it was.
    if (!R::hasNumber(d, "power")) return false;
    uid = R::getString(d, "uid");
    uuid = R::getString(d, "uuid");
    power = R::getInt(d, "power");
    itemId = R::getString(d, "itemId");
    shili = R::getInt(d, "shili");
    playerName = R::getString(d, "name");
    rankIndex = R::getInt(d, "rankIndex");
    serverId = R::getInt(d, "serverId");
    attribute = R::getString(d, "attribute");
    // Without an item id the row still counts as read, but colour, item name, icon and the other
    // looks stay from the previous update.
    if (itemId.empty()) return true;
    engine::Dictionary* item = HVRRecordHelpers::dbItem(itemId);
    color = R::getInt(item, "color");
    itemName = R::getString(item, "name");
    description = R::getString(item, "des");
    icon = R::getString(item, "icon");
    heroLevelLimit = R::getInt(item, "heroLevelLimit");
    return true;
}
