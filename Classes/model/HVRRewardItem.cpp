/*
 * Creates reward records and maps their type to a shown name. The two lookups cover different
 * types: 1 and 3 have no text in getItemName but are within the range resourceName passes on.
 */
#include "model/HVRRewardItem.h"

#include "Ext/HVRCommonUtils.h"
#include "model/HVRRecordHelpers.h"

HVRRewardItem* HVRRewardItem::create(int type, int itemId) {
    return engine::autoreleasedOrNull(new HVRRewardItem(type, itemId), true);
}

std::string HVRRewardItem::getItemName() const {
    switch (type) {
        case 0: return HVRRecordHelpers::text("105003");
        case 2: return HVRRecordHelpers::text("105005");
        case 4: return HVRRecordHelpers::text("105002");
        case 6: return HVRRecordHelpers::text("105115");
        case kTypeItem: return HVRCommonUtils::getNameById(std::to_string(itemId));
        default: return "";
    }
}

std::string HVRRewardItem::resourceName(int type) {
    // The range check comes first, so the lookup never receives a type outside 0 to 4.
    return type >= 0 && type <= 4 ? HVRCommonUtils::getResourceNameByType(type) : std::string();
}
