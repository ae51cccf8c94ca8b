#pragma once

#include "Engine.h"

// One offer of the travelling merchant; copyable by value (the item controller keeps its offers
// in a vector).
class MerchantToolInfo : public engine::Ref {
public:
    static MerchantToolInfo* create(const engine::Dictionary* dict);
    MerchantToolInfo() = default;
    explicit MerchantToolInfo(const engine::Dictionary* dict);

    // Reads every key (a missing one gives 0); "type" is 1 when not sent.
    void SetInfoFromServer(const engine::Dictionary* dict);
    // The merchant's best offer {"goodsId" "id;count", "type", "priceType", "price", "color",
    // "price_hot"}: id and count are the first two numbers of "goodsId" when it has two parts,
    // else both 0; "type" is 1 when not sent.
    void SetBestFromServer(const engine::Dictionary* dict);
    // Same item id, amount and colour.
    bool sameOffer(const MerchantToolInfo& other) const {
        return itemId == other.itemId && itemNum == other.itemNum && color == other.color;
    }

    int itemId = 0;     ///< "itemId"
    int itemNum = 0;    ///< "itemNum": count offered
    int price = 0;      ///< "price"
    int priceType = 0;  ///< "priceType": the currency
    int num = 0;        ///< "num"
    int color = 0;      ///< "color"
    int type = 1;       ///< "type"; 1 when not sent
    int priceHot = 0;   ///< "price_hot"; 0 when not sent
    int order = 0;      ///< display order (set by the item controller)
};
