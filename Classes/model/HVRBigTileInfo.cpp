/*
 * Fills a big tile from one database dictionary and derives its state from the unlock value just
 * read.
 */
#include "model/HVRBigTileInfo.h"

#include "model/HVRDictReader.h"

using R = HVRDictReader;

HVRBigTileInfo* HVRBigTileInfo::create(const engine::Dictionary* item) {
    return engine::autoreleasedOrNull(new HVRBigTileInfo(item), true);
}

HVRBigTileInfo::HVRBigTileInfo(const engine::Dictionary* item) {
    if (item) SetInfoFromXml(item);
}

void HVRBigTileInfo::SetInfoFromXml(const engine::Dictionary* d) {
    id = R::getInt(d, "id");
    unlock = R::getInt(d, "unlock");
    silver = R::getInt(d, "silver");
    wood = R::getInt(d, "wood");
    stone = R::getInt(d, "stone");
    food = R::getInt(d, "food");
    iron = R::getInt(d, "iron");
    position = R::getString(d, "position");
    level = R::getInt(d, "lv");
    pos = R::getInt(d, "pos");
    exploreId = R::getInt(d, "exploreid");
    // There is no final else: unlock 3 leaves state at 0 on a new tile, or at its former value
    // when the same object is read again.
    if (unlock == 0) state = 1;
    else if (unlock == 1) state = 2;
    else if (unlock == 2) state = 16;
}
