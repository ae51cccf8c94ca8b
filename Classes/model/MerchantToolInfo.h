#pragma once

#include "Engine.h"

// One offer of the travelling merchant.
class MerchantToolInfo : public engine::Ref {
public:
    static MerchantToolInfo* create(const engine::Dictionary* dict);
    explicit MerchantToolInfo(const engine::Dictionary* dict);

    // Reads every key (a missing one gives 0); "type" is 1 when not sent.
    void SetInfoFromServer(const engine::Dictionary* dict);

    int itemId = 0;     ///< "itemId"
    int itemNum = 0;    ///< "itemNum": count offered
    int price = 0;      ///< "price"
    int priceType = 0;  ///< "priceType": the currency
    int num = 0;        ///< "num"
    int color = 0;      ///< "color"
    int type = 1;       ///< "type"; 1 when not sent
    int priceHot = 0;   ///< "price_hot"; 0 when not sent
};
