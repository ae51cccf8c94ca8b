/*
 * Fills a medal from its database item: the id overload looks the item up and passes it to the
 * dictionary overload. Neither touches obtained or level.
 */
#include "model/HVRMedalInfo.h"

#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;

void HVRMedalInfo::setXmlData(const engine::Dictionary* d) {
    id = R::getInt(d, "id");
    name = HVRRecordHelpers::text(R::getString(d, "name"));
    iconMain = R::getString(d, "icon_main") + ".png";
    iconBase = R::getString(d, "icon_base") + ".png";
    achievement = R::getString(d, "achievement");
    iconSub = R::getInt(d, "icon_sub");
}

void HVRMedalInfo::setXmlData(const std::string& itemId) { setXmlData(HVRRecordHelpers::dbItem(itemId)); }
