/*
 * Turns server offer dictionaries into gold store records and writes those records out again as
 * text for Lua. storeAll() filters a list and passes each usable dictionary through create() to
 * the constructor, which fills the fields once. toString() and toJson() then serialise the same
 * fields in two formats, each with its own escaping helper, and toString() also changes the
 * record. packEntries() stands apart from any record: it parses a pack text such as the item or
 * equipment field on demand.
 */
#include "model/HVRGoldExchangeItem.h"

#include <cstdio>

#include "Ext/HVRCommonUtils.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;

namespace {

// Channels whose purchases may be confirmed by mail.
bool mailsPurchases(const std::string& channel) {
    for (const char* name : {"market_global", "AppStore", "AppStoreCn", "tstore", "nstore", "amazon"})
        if (channel == name) return true;
    return false;
}

// One CSV field: quoted, with quotes doubled, when it holds a separator, a quote or a line break.
std::string csvField(const std::string& text) {
    // Text without special characters goes out unchanged. Otherwise a,"b becomes "a,""b", so the
    // comma stays inside one field.
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

// A Lua string literal of the text, quotes included.
std::string luaString(const std::string& text) {
    std::string literal = "\"";
    for (char c : text) {
        // Where char is signed, bytes from 0x80 up are negative and would pass the below-0x20
        // test. The unsigned copy lets UTF-8 text through unescaped.
        auto byte = static_cast<unsigned char>(c);
        switch (c) {
            case '"': literal += "\\\""; break;
            case '\\': literal += "\\\\"; break;
            case '\n': literal += "\\n"; break;
            case '\r': literal += "\\r"; break;
            case '\t': literal += "\\t"; break;
            default:
                if (byte < 0x20 || byte == 0x7f) {
                    // Three digits always, so a following digit cannot join the escape.
                    char escape[8];
                    // Byte 7 followed by the character 1 gives \0071, which Lua reads as byte 7
                    // and then 1. With \7 the two would merge into \71.
                    std::snprintf(escape, sizeof escape, "\\%03u", static_cast<unsigned>(byte));
                    literal += escape;
                } else {
                    literal += c;
                }
        }
    }
    return literal + '"';
}

}  // namespace

HVRGoldExchangeItem* HVRGoldExchangeItem::create(const engine::Dictionary* dict) {
    return engine::autoreleasedOrNull(new HVRGoldExchangeItem(dict), true);
}

void HVRGoldExchangeItem::storeAll(engine::Array* list,
                                   std::map<std::string, HVRSafeObject<HVRGoldExchangeItem>>& offers) {
    if (!list) return;
    for (engine::Ref* element : *list) {
        auto* dict = dynamic_cast<engine::Dictionary*>(element);
        // The cast gives null for an element of another class, so mixed lists are tolerated. The
        // id test comes before create(), so no record is built for an entry that has no key.
        if (!dict || R::getString(dict, "id").empty()) continue;
        // A repeated id replaces the earlier record, so the last entry of the list wins. Offers
        // already in the map but absent from the list stay.
        if (HVRGoldExchangeItem* offer = create(dict)) offers[offer->id] = offer;
    }
}

HVRGoldExchangeItem::HVRGoldExchangeItem(const engine::Dictionary* d) {
    R::readIfValue(d, "id", id);
    R::readIfValue(d, "type", type);
    R::readIfValue(d, "gold_doller", goldDoller);
    R::readIfValue(d, "dollar", dollar);
    // Must follow the "dollar" read: a sent RMB price overwrites it, and without one the dollar
    // text remains.
    if (HVRGlobalData::isRMBPay()) R::readIfValue(d, "RMB", dollar);
    R::readIfValue(d, "name_doller", nameDoller);
    R::readIfValue(d, "gift", gift);
    R::readIfValue(d, "item", item);
    R::readIfValue(d, "percent", percent);
    R::readIfValue(d, "price", price);
    popupImage = R::hasValue(d, "popup_image") ? R::getString(d, "popup_image") : "1";
    R::readIfValue(d, "name", name);
    R::readIfValue(d, "product_id", productId);
    R::readIfValue(d, "total_gold_value", totalGoldValue);
    start = HVRRecordHelpers::worldTimeFromMs(R::getInt64(d, "start"));
    end = HVRRecordHelpers::worldTimeFromMs(R::getInt64(d, "end"));
    // Depends on type having been read above. A limited sale gets 0 even when the server sends a
    // "time".
    time = type == kTypeLimitedSale ? 0 : R::getInt(d, "time");
    bought = R::getBool(d, "bought");
    popup = R::getInt(d, "popup");
    // The same key also fills the price text above. This number is what toJson() writes as price,
    // while the text goes out as oldprice.
    priceValue = static_cast<float>(R::getInt(d, "price"));
    // The channel is looked up now, so the flag keeps the answer for the region set when the
    // record was built.
    sendMail = R::hasValue(d, "send_mail") && mailsPurchases(HVRGlobalData::shared()->publishRegion) &&
               !R::getString(d, "send_mail").empty();
    R::readIfValue(d, "md5", md5);
    R::readIfValue(d, "md5_v3", md5V3);
    R::readIfValue(d, "equipment", equipment);
}

std::string HVRGoldExchangeItem::toString() {
    std::string line;
    // The fields carry no names, so a reader can tell them apart only by position. Adding,
    // removing or reordering one here shifts every later value.
    for (const std::string* field : {&id, &type, &goldDoller, &dollar, &nameDoller, &gift, &item, &percent, &price,
                                     &name, &productId})
        line += csvField(*field) + ",";
    // The price is printed without decimals here, whereas toJson() prints two. saleBought appears
    // only in this format.
    line += HVRCommonUtils::format("%d,%d,%d,%s,%d,%.f,%s,", start, end, time, bought ? "1" : "0", popup,
                                   static_cast<double>(priceValue), saleBought ? "1" : "0");
    line += csvField(popupImage) + ",";
    line += csvField(equipment) + ",";
    line += sendMail ? "1," : "0,";
    line += csvField(totalGoldValue) + ",";
    // Set before the last field is appended, so the line ends in 0 even on the first call. This
    // write is also why the method is not const.
    newFlag = "0";
    return line + csvField(newFlag);
}

std::string HVRGoldExchangeItem::toJson() const {
    // Texts pass through luaString() because a raw quote or line break would end the literal
    // early. The numbers at the end are written bare, so Lua receives them as numbers.
    return "{id=" + luaString(id) + ", type=" + luaString(type) + ", gold_doller=" + luaString(goldDoller) +
           ", dollar=" + luaString(dollar) + ", name_doller=" + luaString(nameDoller) + ", gift=" + luaString(gift) +
           ", item=" + luaString(item) + ", percent=" + luaString(percent) + ", oldprice=" + luaString(price) +
           ", popup_image=" + luaString(popupImage) + ", name=" + luaString(name) +
           ", product_id=" + luaString(productId) +
           HVRCommonUtils::format(", start=%d, end=%d, time=%d, popup=%d, price=%.2f}", start, end, time, popup,
                                  static_cast<double>(priceValue));
}

namespace {

// A text that is one decimal integer and nothing else.
bool wholeInt(const std::string& text, int& value) {
    const size_t digits = text.size();
    const size_t first = !text.empty() && text[0] == '-' ? 1 : 0;
    // Catches both the empty text (0 and 0) and a lone minus sign (1 and 1), neither of which has
    // a digit.
    if (digits == first) return false;
    for (size_t i = first; i < digits; ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    // Reached only after each character has been checked, so a rejected text leaves value
    // untouched.
    value = HVRRecordHelpers::parseInt(text);
    return true;
}

}  // namespace

std::vector<HVRGoldExchangeItem::Entry> HVRGoldExchangeItem::packEntries(const std::string& list) {
    std::vector<Entry> entries;
    size_t start = 0;
    while (start < list.size()) {
        size_t end = list.find('|', start);
        if (end == std::string::npos) end = list.size();
        const std::string entry = list.substr(start, end - start);
        // Advances before the checks below, so a skipped entry cannot stall the loop. After the
        // last entry, start passes the end of the text and the loop stops.
        start = end + 1;
        const size_t semicolon = entry.find(';');
        // Exactly one semicolon is required. "1;500|7|2;3;4|200;3" yields {1, 500} and {200, 3}:
        // the second entry has no semicolon and the third has two.
        if (semicolon == std::string::npos || entry.find(';', semicolon + 1) != std::string::npos) continue;
        Entry parsed;
        if (!wholeInt(entry.substr(0, semicolon), parsed.id) ||
            !wholeInt(entry.substr(semicolon + 1), parsed.count))
            continue;
        entries.push_back(parsed);
    }
    return entries;
}
