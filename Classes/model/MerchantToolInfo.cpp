/*
 * Fills a merchant's offer from either of two server layouts. SetInfoFromServer, which the
 * constructor runs, reads item and count from separate keys, while SetBestFromServer takes both
 * from one text and overwrites the same fields.
 */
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
    // An offer without a type counts as type 1, here and in SetBestFromServer.
    type = R::has(d, "type") ? R::getInt(d, "type") : 1;
    priceHot = R::has(d, "price_hot") ? R::getInt(d, "price_hot") : 0;
}

void MerchantToolInfo::SetBestFromServer(const engine::Dictionary* d) {
    const std::string goods = R::getString(d, "goodsId");
    const size_t split = goods.find(';');
    // Cleared first, so a text without a semicolon leaves item and count at 0.
    itemId = 0;
    itemNum = 0;
    if (split != std::string::npos) {
        const size_t end = goods.find(';', split + 1);
        itemId = R::toInt(engine::String::create(goods.substr(0, split)));
        // "1001;5;2" has split 4 and end 6, so one character, "5", is taken; without a second
        // semicolon the rest of the text is the count.
        itemNum = R::toInt(engine::String::create(goods.substr(split + 1, end == std::string::npos ? end : end - split - 1)));
    }
    type = R::has(d, "type") ? R::getInt(d, "type") : 1;
    priceType = R::getInt(d, "priceType");
    price = R::getInt(d, "price");
    color = R::getInt(d, "color");
    priceHot = R::getInt(d, "price_hot");
    num = 0;
}
