/*
 * Builds the record of one game item from its definition, then keeps its owned count in step with
 * the server. The constructor reads the definition once; SetInfoFromServer later lays the count,
 * the stack's id and the numbered parameters over it. Counts set through setCNT also update the
 * shared new-goods marks, while a silent update leaves those marks alone. The name and speed-up
 * getters work from the raw parameter text, so parameters that the server sends into the map do
 * not reach them.
 */
#include "model/HVRToolInfo.h"

#include <algorithm>
#include <cmath>

#include "Ext/HVRNumberText.h"
#include "model/HVRDictReader.h"
#include "model/HVRNewGoods.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

bool isDigitsOnly(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// A price as a float; a text that is no finite number gives 0.
double finiteOrZero(float value) { return std::isfinite(value) ? static_cast<double>(value) : 0.0; }

}  // namespace

HVRToolInfo::HVRToolInfo() = default;

HVRToolInfo::HVRToolInfo(const engine::Dictionary* d) {
    // Set before the null check, so a null item ends with -1 here as well.
    make1 = make2 = make3 = -1;
    if (!d) return;
    itemId = R::getInt(d, "id");
    name = R::getString(d, "name");
    icon = R::getString(d, "icon");
    des = R::getString(d, "description");
    page = R::getInt(d, "page");
    use = R::getInt(d, "use");
    orderNum = R::getInt(d, "order_num");
    color = R::getInt(d, "color");
    type = R::getInt(d, "type");
    type2 = R::getInt(d, "type2");
    price = finiteOrZero(R::getFloat(d, "price"));
    priceAll = finiteOrZero(R::getFloat(d, "price_all"));
    onsale = R::getInt(d, "onsale");
    lv = R::getInt(d, "lv");
    sales = R::getString(d, "sales");
    lvLimit = R::getInt(d, "lv_limit");
    useall = R::getInt(d, "useall");
    priceHot = R::getInt(d, "price_hot");

    isShow = R::has(d, "is_show") ? R::getInt(d, "is_show") : 0;
    notGift = R::getInt(d, "is_gift") != 1;
    R::readIfPresent(d, "pages", pages);
    R::readIfPresent(d, "store_order", storeOrder);
    R::readIfPresent(d, "alliance_order", allianceOrder);
    R::readIfPresent(d, "version", version);
    pagehot = R::has(d, "pagehot") ? R::getInt(d, "pagehot") : 0;
    R::readIfPresent(d, "seriesId", seriesId);
    R::readIfPresent(d, "value", value);

    if (R::has(d, "make")) {
        std::vector<std::string> recipe = H::split(R::getString(d, "make"), "|");
        // A recipe such as "5|6" leaves all three numbers at -1; parts after the third are
        // ignored.
        if (recipe.size() >= 3) {
            make1 = H::parseInt(recipe[0]);
            make2 = H::parseInt(recipe[1]);
            make3 = H::parseInt(recipe[2]);
        }
    }

    para = R::getString(d, "para");
    // "10;20" gives index 1 "10" and index 2 "20". The server's "para1", "para2" use the same
    // numbering, so they replace these entries.
    int index = 1;
    for (const std::string& piece : H::split(para, ";")) paraMap[index++] = piece;
}

HVRToolInfo* HVRToolInfo::create(const engine::Dictionary* item) {
    return engine::autoreleasedOrNull(new HVRToolInfo(item), true);
}

HVRToolInfo::~HVRToolInfo() = default;

void HVRToolInfo::SetInfoFromServer(const engine::Dictionary* d, bool silent) {
    int count = R::getInt(d, "count");
    if (silent) cnt = count < 0 ? 0 : count;
    else setCNT(count);
    R::readIfPresent(d, "uuid", uuid);
    for (int n = 1; R::has(d, "para" + std::to_string(n)); ++n) paraMap[n] = R::getString(d, "para" + std::to_string(n));
}

void HVRToolInfo::setCNT(int count) {
    std::set<int>& newGoods = HVRNewGoods::shared()->items;
    // Compares with the old count, so it must run before cnt is overwritten. Going from 2 to 5
    // marks the item, from 5 to 3 leaves the mark as it is, and 0 removes it.
    if (count > cnt) newGoods.insert(itemId);
    cnt = count < 0 ? 0 : count;
    if (count <= 0) newGoods.erase(itemId);
}

std::string HVRToolInfo::getName() const {
    if (type == 3 && isDigitsOnly(para)) return H::text(name, {CC_CMDITOA(H::parseInt(para))});
    return H::text(name);
}

std::string HVRToolInfo::getNameWithoutLv() const { return type == 7 || type == 9 ? H::text(name) : getName(); }

engine::Dictionary* HVRToolInfo::toDic() const {
    engine::Dictionary* dict = engine::Dictionary::create();
    dict->setObject(engine::String::create(std::to_string(itemId)), "itemId");
    dict->setObject(engine::String::create(std::to_string(getCNT())), "cnt");
    dict->setObject(engine::String::create(name), "name");
    dict->setObject(engine::String::create(des), "des");
    return dict;
}

int HVRToolInfo::getSpeedUpSeconds() const {
    size_t start = 0;
    // Moves start past the second semicolon: in "1;2;300;4" it ends at the 3 of 300, and the digit
    // loop stops at the next semicolon.
    for (int skipped = 0; skipped < 2; ++skipped) {
        const size_t semicolon = para.find(';', start);
        if (semicolon == std::string::npos) return 0;
        start = semicolon + 1;
    }
    long long seconds = 0;
    bool digits = false;
    for (size_t i = start; i < para.size() && para[i] >= '0' && para[i] <= '9'; ++i) {
        digits = true;
        // Capping after each digit keeps the sum far inside long long and the result inside int,
        // however many digits the text has.
        seconds = std::min<long long>(seconds * 10 + (para[i] - '0'), 2000000000);
    }
    return digits ? static_cast<int>(seconds) : 0;
}
