/*
 * Copies a scroll's database item into a record, leaving the defaults in place for a null item.
 */
#include "model/HVRScrollsInfo.h"

#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;

HVRScrollsInfo* HVRScrollsInfo::create(const engine::Dictionary* item) {
    return engine::autoreleasedOrNull(new HVRScrollsInfo(item), true);
}

HVRScrollsInfo::HVRScrollsInfo(const engine::Dictionary* d) {
    if (!d) return;
    position = R::getInt(d, "position");
    name = R::getString(d, "name");
    des = R::getString(d, "des");
    icon = R::getString(d, "icon");
    // The numbers keep their order in the text: "5;10;15" gives 5, 10 and 15.
    for (const std::string& piece : HVRRecordHelpers::split(R::getString(d, "range"), ";"))
        range.push_back(HVRRecordHelpers::parseInt(piece));
}
