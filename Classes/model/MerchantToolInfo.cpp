#include "model/MerchantToolInfo.h"

#include "model/HVRDictReader.h"

using R = HVRDictReader;

MerchantToolInfo* MerchantToolInfo::create(const engine::Dictionary* dict) {
    return engine::autoreleasedOrNull(new MerchantToolInfo(dict), true);
}

MerchantToolInfo::MerchantToolInfo(const engine::Dictionary* dict) { SetInfoFromServer(dict); }

void MerchantToolInfo::SetInfoFromServer(const engine::Dictionary* d) {
    itemId = R::getInt(d, "itemId");
    itemNum = R::getInt(d, "itemNum");
    price = R::getInt(d, "price");
    priceType = R::getInt(d, "priceType");
    num = R::getInt(d, "num");
    color = R::getInt(d, "color");
    type = R::has(d, "type") ? R::getInt(d, "type") : 1;
    priceHot = R::has(d, "price_hot") ? R::getInt(d, "price_hot") : 0;
}
