#include "view/HVRDialogRows.h"

#include <utility>

#include "model/HVRWorldCityInfo.h"
#include "scene/world/HVRWorldController.h"
#include "model/HVRGoldExchangeItem.h"

namespace hvr_dialog_rows {

HVRDialogEntry omitted(const char* className, const char* reason) {
    HVRDialogEntry entry;
    entry.className = className;
    entry.omittedBecause = reason;
    return entry;
}

HVRDialogEntry standIn(const char* className, const char* feature) {
    return omitted(className, (std::string("a least stand-in without a layout; its screen comes with ") + feature)
                                  .c_str());
}

HVRGoldExchangeItem* registryOffer() {
    engine::Dictionary* fields = engine::Dictionary::create();
    for (const auto& [key, value] : {std::pair<const char*, const char*>{"id", "9001"}, {"type", "1"},
                                     {"gold_doller", "1300"}, {"dollar", "9.99"}, {"product_id", "zuanshi_2"},
                                     {"price", "300"}})
        fields->setObject(engine::String::create(value), key);
    return HVRGoldExchangeItem::create(fields);
}

HVRWorldCityInfo& sampleTile() {
    // The fort panels' rows put the tile into the world's table; the rows of the sample tile see
    // a table without it, whichever folder's rows came first.
    HVRWorldController::getInstance()->cityTable.erase(721201);
    static HVRWorldCityInfo tile;
    tile.setInfo(721201);
    return tile;
}

}  // namespace hvr_dialog_rows
