/*
 * Builds a small city tile from its database item and derives its locked or open state from the
 * unlock number.
 */
#include "model/HVRTileInfo.h"

#include "model/HVRDictReader.h"

using R = HVRDictReader;

HVRTileInfo* HVRTileInfo::create(const engine::Dictionary* item) {
    return engine::autoreleasedOrNull(new HVRTileInfo(item), true);
}

HVRTileInfo::HVRTileInfo(const engine::Dictionary* item) {
    if (item) SetInfoFromXml(item);
}

void HVRTileInfo::SetInfoFromXml(const engine::Dictionary* d) {
    position = R::getInt(d, "position");
    unlock = R::getInt(d, "unlock");
    hide = R::getInt(d, "hide");
    // A missing "unlock" reads as 0 and so gives a locked tile.
    if (unlock == 0) state = 1;
    else if (unlock == 1) state = 2;
}
