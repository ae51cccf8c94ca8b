/*
 * Builds the item records and the id lists over them from the local database, then applies the
 * server's counts at login, on pushes and after purchases. toolMap holds the records, and the bag,
 * mall, page and type lists hold ids to look up in it. initSingleton has to run before the login
 * data is applied, because server entries for ids missing from toolMap are skipped. buyTool checks
 * and sends a purchase without touching counts or gold; retBuyTool changes them from the reply.
 * Count changes from pushes and purchases are announced with kToolChange.
 */
#include "controller/HVRToolController.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRToolInfo.h"
#include "command/ToolCommands.h"
#include "controller/HVRNotices.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRWorldNotifications.h"
#include "controller/HVRCitySeam.h"
#include "Ext/HVRAppLibHelper.h"
#include "Ext/HVRFBUtilies.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRMainScreenSeam.h"
#include "controller/HVRNetController.h"
#include "controller/HVREquipmentController.h"
#include "controller/HVRLocalController.h"
#include "Ext/HVRXMLParser.h"
#include "platform/Log.h"

namespace {

// A database key as an item id: an optional minus and digits only, within int.
bool readId(const std::string& key, int& id) {
    // Eleven characters fit a minus and ten digits, the longest int, and keep strtoll far from
    // overflow. "2147483648" passes here and is refused by the range check below.
    if (key.empty() || key.size() > 11) return false;
    const size_t first = key[0] == '-' ? 1 : 0;
    // The first test refuses a lone "-", which has no digits to search.
    if (first == key.size() || key.find_first_not_of("0123456789", first) != std::string::npos) return false;
    const long long value = std::strtoll(key.c_str(), nullptr, 10);
    if (value < INT32_MIN || value > INT32_MAX) return false;
    id = static_cast<int>(value);
    return true;
}

// Ids with their sort values, in database order, into a list sorted by the value (stable: equal
// values keep the database order).
struct SortedIds {
    std::vector<std::pair<int, int>> keyed;  ///< (sort value, id)
    void add(int value, int id) { keyed.emplace_back(value, id); }
    void into(std::vector<int>& list) {
        // Only the sort value is compared; comparing whole pairs would order equal values by id
        // and lose the database order.
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const std::pair<int, int>& a, const std::pair<int, int>& b) { return a.first < b.first; });
        list.clear();
        list.reserve(keyed.size());
        for (const auto& entry : keyed) list.push_back(entry.second);
    }
};

// The "."-parts of a version as numbers (each its leading digits; none: 0).
std::vector<long long> versionParts(const std::string& version) {
    std::vector<long long> parts;
    size_t start = 0;
    while (true) {
        const size_t end = version.find('.', start);
        const std::string part = version.substr(start, end == std::string::npos ? std::string::npos : end - start);
        size_t digits = 0;
        while (digits < part.size() && digits < 18 && part[digits] >= '0' && part[digits] <= '9') ++digits;
        parts.push_back(digits ? std::stoll(part.substr(0, digits)) : 0);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return parts;
}

}  // namespace

void HVRToolController::initSingleton() {
    using R = HVRDictReader;
    HVRXMLParser* database = HVRLocalController::shared()->DBXMLManager();
    if (!database) return;
    for (const auto& entry : *database->getGroupByKey("status")) {
        int id = 0;
        auto* status = dynamic_cast<engine::Dictionary*>(entry.second);
        if (!status || !readId(entry.first, id)) continue;
        // Groups are gathered by their hundreds: statuses of groups 1201 and 1203 both land under
        // 12.
        statusGroupMap[R::getInt(status, "group") / 100].push_back(id);
    }
    std::map<int, SortedIds> byType;
    SortedIds alliance, hot, pages[4], mall1, mall2, mall3, mallOther;
    for (const auto& entry : *database->getGroupByKey("goods")) {
        int id = 0;
        auto* item = dynamic_cast<engine::Dictionary*>(entry.second);
        // Different keys such as "7" and "07" read as the same id. The first one met keeps it, so
        // that no id enters a list twice.
        if (!item || !readId(entry.first, id) || toolMap.count(id)) continue;
        HVRToolInfo* record = HVRToolInfo::create(item);
        record->itemId = id;
        toolMap.emplace(id, record);
        if (record->type == 9) HVREquipmentController::getInstance()->parsePartsInfo(item);
        byType[record->type].add(record->orderNum, id);
        // For the alliance, hot and make lists a value of 0 or less means the item is not in them,
        // and a page outside 1 to 4 leaves it out of the bag pages. Each item goes into exactly
        // one mall list, with mallOther taking whatever is not 1, 2 or 3.
        if (record->priceAll > 0) alliance.add(record->allianceOrder, id);
        if (record->pagehot > 0) hot.add(record->pagehot, id);
        if (record->page >= 1 && record->page <= 4) pages[record->page - 1].add(record->orderNum, id);
        // Kept in database order here; the sort by make1 comes when the login data has been read
        // to its end.
        if (record->make1 > 0) makeList.push_back(id);
        SortedIds& mall = record->pages == 1 ? mall1 : record->pages == 2 ? mall2 : record->pages == 3 ? mall3 : mallOther;
        mall.add(record->storeOrder, id);
    }
    for (auto& [type, ids] : byType) ids.into(typeMap[type]);
    alliance.into(allianceList);
    hot.into(hotList);
    pages[0].into(pageList1);
    pages[1].into(pageList2);
    pages[2].into(pageList3);
    pages[3].into(pageList4);
    mall1.into(mallList1);
    mall2.into(mallList2);
    mall3.into(mallList3);
    mallOther.into(mallListOther);
    // The bag shows the pages one after another, each in its own order, with the extra item last,
    // so this must follow the page lists.
    for (const std::vector<int>* page : {&pageList1, &pageList2, &pageList3, &pageList4})
        bagList.insert(bagList.end(), page->begin(), page->end());
    bagList.push_back(kBagExtraItem);
    // Copies of the type lists; a type without items gives an empty list.
    giftList = typeMap[7];
    partsList = typeMap[9];
}

// Sums the counts of up to ten consecutive ids: base 200 covers 200 to 209. The first id absent
// from toolMap ends the run, so with 203 absent, 204 to 209 are not counted.
int HVRToolController::getMateCntByType(int base) const {
    int total = 0;
    for (int id = base; id < base + 10; ++id) {
        auto it = toolMap.find(id);
        if (it == toolMap.end()) break;
        if (it->second) total += it->second->getCNT();
    }
    return total;
}

int HVRToolController::getTotalCountInBag() const {
    int owned = 0;
    for (int id : bagList) {
        auto it = toolMap.find(id);
        // Counts kinds, not pieces: five of one item and one of another give 2.
        owned += it != toolMap.end() && it->second && it->second->getCNT() > 0;
    }
    return owned;
}

bool HVRToolController::isProtectTool(int itemId) const {
    auto it = toolMap.find(itemId);
    return it != toolMap.end() && it->second && it->second->type == 4 && it->second->type2 == 1;
}

// The result points into toolRewardMap, so it must not be kept past changes to that item's entry.
// Null means that no rewards were recorded for the item.
const std::vector<HVRSafeObject<ToolRewardInfo>>* HVRToolController::findToolRewards(int itemId) const {
    auto it = toolRewardMap.find(itemId);
    return it == toolRewardMap.end() ? nullptr : &it->second;
}

// Compares the versions part by part as numbers, with absent parts as 0. An item of 1.10 is newer
// than a client of 1.9, while 1.2 and 1.2.0 are equal. A true result also shows the notice dialog
// when notices are available, so this is more than a plain query.
bool HVRToolController::isNewVersionGoods(const std::string& version) const {
    if (version.empty()) return false;
    const std::vector<long long> item = versionParts(version);
    const std::vector<long long> client = versionParts(HVRGlobalData::shared()->clientVersion);
    for (size_t i = 0; i < std::max(item.size(), client.size()); ++i) {
        const long long mine = i < item.size() ? item[i] : 0;
        const long long theirs = i < client.size() ? client[i] : 0;
        if (mine < theirs) return false;
        if (mine > theirs) {
            if (HVRNotices* notices = HVRNotices::current())
                notices->showYesDialog(HVRRecordHelpers::text("104956"), false, nullptr);
            return true;
        }
    }
    return false;
}

void HVRToolController::initLordData(const engine::Dictionary* lord) {
    if (HVRDictReader::has(lord, "nextDay")) {
        // The server sends milliseconds and changeTime is given seconds. A time of 0 or less
        // leaves the former nextDayTime standing.
        const int64_t nextDay = HVRDictReader::getInt64(lord, "nextDay") / 1000;
        if (nextDay > 0) nextDayTime = HVRRecordHelpers::clampInt(HVRGlobalData::shared()->changeTime(nextDay));
    }
    HVRDictReader::readIfPresent(lord, "exchange", exchangeFlag);
}

// An unknown id gets a blank record that stays in toolMap, and from then on server entries for
// that id are accepted. Code that must not create one asks hasToolInfo first or searches toolMap
// itself.
HVRToolInfo* HVRToolController::getToolInfoById(int itemId) {
    HVRSafeObject<HVRToolInfo>& record = toolMap[itemId];
    if (!record) {
        record = HVRToolInfo::create(nullptr);
        record->itemId = itemId;
    }
    return record.get();
}

void HVRToolController::initToolData(engine::Dictionary* loginData) {
    size_t next = 0;
    initToolDataPart(loginData, next, SIZE_MAX);
}

// Applies the login entries in portions, so that the work can be spread over several calls. The
// caller starts with `next` at 0 and passes it back unchanged until the result is true. With 100
// items, 50 parts and portions of 120, the first call does the items and 20 parts and leaves
// `next` at 120; the second resumes at part 20.
bool HVRToolController::initToolDataPart(engine::Dictionary* loginData, size_t& next, size_t entries) {
    using R = HVRDictReader;
    // The sections are taken once, at the start; later calls read m_loginData and ignore the
    // argument.
    if (next == 0) m_loginData = R::sectionsOf(loginData, {"items", "partArray", "materialArray"});
    // At least one entry is taken, so that each unfinished call advances. The second bound stops
    // the sum from wrapping when `entries` is SIZE_MAX.
    const size_t end = next + std::min(std::max<size_t>(entries, 1), SIZE_MAX - next);
    size_t index = 0;  // of the entry in the three sections in a row
    for (const char* section : {"items", "partArray", "materialArray"}) {
        engine::Array* list = m_loginData ? R::findArray(m_loginData.get(), section) : nullptr;
        const size_t count = list ? list->count() : 0;
        // `next - index` is the resume point within this section; a section that was finished
        // earlier starts at or past its count and is passed over.
        for (size_t i = next > index ? next - index : 0; i < count && index + i < end; ++i) {
            auto* entry = dynamic_cast<engine::Dictionary*>(list->objectAtIndex(i));
            if (!entry || !R::hasNumber(entry, "itemId")) continue;
            // A count that is present but not a number rejects the whole entry; an entry without a
            // count is still applied.
            if (R::has(entry, "count") && !R::hasNumber(entry, "count")) continue;
            auto it = toolMap.find(R::getInt(entry, "itemId"));
            if (it == toolMap.end() || !it->second) continue;
            it->second->SetInfoFromServer(entry, true);
        }
        index += count;
    }
    // `index` is now the total of all sections. A total of 150 with `end` at 150 is finished,
    // while 151 leaves one entry for the next call.
    if (index > end) {
        next = end;
        return false;
    }
    next = index;
    std::stable_sort(makeList.begin(), makeList.end(), [this](int a, int b) { return sortMakeTool(a, b); });
    return true;
}

// Larger make1 first, with an unknown id counted as 0. The comparison must stay strict: with >=
// two equal items would each precede the other, which the sort does not allow.
bool HVRToolController::sortMakeTool(int a, int b) const {
    const auto makeOf = [this](int id) {
        auto found = toolMap.find(id);
        return found != toolMap.end() && found->second ? found->second->make1 : 0;
    };
    return makeOf(a) > makeOf(b);
}

void HVRToolController::initToolReward(engine::Dictionary* loginData) {
    using R = HVRDictReader;
    m_storeData = R::sectionsOf(loginData, {"store"});
    engine::Array* packs = R::findArray(loginData, "store");
    if (!packs) return;
    for (engine::Ref* element : *packs) {
        auto* pack = dynamic_cast<engine::Dictionary*>(element);
        engine::Array* rewards = pack && R::hasNumber(pack, "id") ? R::findArray(pack, "reward") : nullptr;
        if (!rewards) continue;
        auto& list = toolRewardMap[R::getInt(pack, "id")];
        // Rewards are appended, so packs sharing an id share one list.
        for (engine::Ref* reward : *rewards)
            if (auto* entry = dynamic_cast<engine::Dictionary*>(reward)) list.emplace_back(ToolRewardInfo::create(entry));
    }
}

void HVRToolController::initMerchanteInfo(engine::Dictionary* merchant) {
    using R = HVRDictReader;
    m_merchant = merchant;
    // Only an isOpen of 1 changes the state; any other value leaves it as it was, whereas absent
    // remainTimes sets the free times to 0.
    if (R::hasNumber(merchant, "isOpen") && R::getInt(merchant, "isOpen") == 1) m_merchanteState = 2;
    setMerchanteLeftFreeTimes(R::hasNumber(merchant, "remainTimes") ? R::getInt(merchant, "remainTimes") : 0);
}

void HVRToolController::addTool(int itemId, int count, const std::string& uuid) {
    HVRToolInfo* record = getToolInfoById(itemId);
    // `count` is the new total, not an amount to add.
    record->setCNT(count);
    if (!uuid.empty()) record->uuid = uuid;
    // This notification carries the item id, while those of pushAddTool and retBuyTool carry no
    // object, so an observer has to cope with both.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kToolChange,
                                                                        engine::Integer::create(itemId));
}

// Finds an owned item of type 2 that fits the kind, where a type2 of 1 fits every kind. The first
// match in the order of toolMap wins, even if a later one matches the kind exactly; -1 means none
// is owned.
int HVRToolController::getSPDItem(int kind) const {
    for (const auto& [itemId, tool] : toolMap) {
        if (!tool || tool->type != 2 || tool->getCNT() <= 0) continue;
        if (tool->type2 == kind || tool->type2 == 1) return itemId;
    }
    return -1;
}

void HVRToolController::pushAddTool(const engine::Dictionary* dict) {
    if (!HVRDictReader::hasNumber(dict, "itemId")) return;
    if (HVRDictReader::has(dict, "count") && !HVRDictReader::hasNumber(dict, "count")) return;
    // Searched with find rather than getToolInfoById, so a push for an unknown item creates no
    // record.
    auto it = toolMap.find(HVRDictReader::getInt(dict, "itemId"));
    if (it == toolMap.end() || !it->second) return;
    it->second->SetInfoFromServer(dict, false);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kToolChange);
}

void HVRToolController::pushDelTool(const engine::Dictionary* dict) {
    // Stored before the update, so observers of the kToolChange posted by pushAddTool can already
    // read it. The deletion itself is applied like any other change, from the values in the entry.
    m_lastDeletedTool = const_cast<engine::Dictionary*>(dict);
    pushAddTool(dict);
}

// True means that the command was sent. The callbacks are attached only after the checks have
// passed, so a caller that gets false must not wait for either of them.
bool HVRToolController::buyTool(int itemId, int count, engine::CallFuncO* onBought, float price, bool silent, bool batch,
                                const std::string& source, engine::CallFuncO* onFailed) {
    if (count < 1) return false;
    // An unknown item has a unit price of 0, so it is refused below unless the caller gives a
    // price.
    const double unit = hasToolInfo(itemId) ? getToolInfoById(itemId)->price : 0.0;
    // A given price covers the whole purchase: 50 for a count of 3 costs 50, while without it a
    // unit price of 20 costs 60.
    const double total = price > 0 ? static_cast<double>(price) : unit * count;
    if (!std::isfinite(total) || total <= 0) return false;
    HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    // Gold is only compared here; the balance changes when retBuyTool reads it from the reply.
    if (static_cast<double>(player.gold) < total) {
        if (HVRNotices* notices = HVRNotices::current()) notices->gotoPayTips();
        return false;
    }
    HVRSafeObject<ToolBuyCommand> command(new ToolBuyCommand("item.buy", itemId, count, silent, batch ? 1 : 0));
    // Drops the reference from `new`, leaving the safe object as the owner until the function
    // returns. This also frees the command when the queue check refuses it.
    command->release();
    // The network controller drops a second purchase of the item while one waits: refused here,
    // so that the caller is not left waiting for a reply that never comes.
    if (HVRNetController::shared()->checkIsAlreadyInQueue(command->getCheckType(), command->getCommand(),
                                                          command->getCheckDict()))
        return false;
    if (onBought) command->setSuccessCallback(onBought);
    if (onFailed) command->setFailCallback(onFailed);
    command->send();
    if (HVRGlobalData::shared()->publishRegion != "beta") {
        const HVRToolInfo* record = getToolInfoById(itemId);
        HVRFBUtilies::appEventPurchaseItem(record->page, player.level, HVRBuildingController::getInstance()->getMainCityLv(),
                                           itemId, std::to_string(itemId), HVRRecordHelpers::truncToInt(unit),
                                           HVRRecordHelpers::truncToInt(unit * count), count, source);
    }
    return true;
}

// Accepts two shapes of reply: an "item" dictionary, or "itemId" with an optional "count" at the
// top level. An error code stops everything, including onBought. Without a matching record the
// gold is still updated and onBought still runs; just the hint and the purchase report are left
// out.
void HVRToolController::retBuyTool(engine::Dictionary* params, bool silent, int count,
                                   const std::function<void()>& onBought) {
    using R = HVRDictReader;
    if (!R::getString(params, "errorCode").empty()) return;
    HVRToolInfo* record = nullptr;
    // The presence of "item" settles the shape; a malformed one is logged and not tried as the
    // other shape.
    if (R::has(params, "item")) {
        engine::Dictionary* item = R::findDict(params, "item");
        if (item && R::hasNumber(item, "itemId") && R::hasNumber(item, "count") && hasToolInfo(R::getInt(item, "itemId"))) {
            record = getToolInfoById(R::getInt(item, "itemId"));
            record->SetInfoFromServer(item, silent);
        } else {
            engine::logMessage("item.buy: the bought \"item\" names no known item with a count; no count changes");
        }
    } else if (R::hasNumber(params, "itemId") && hasToolInfo(R::getInt(params, "itemId"))) {
        record = getToolInfoById(R::getInt(params, "itemId"));
        // The reply's count is the new total. Without one the bought amount is added, so 3 owned
        // and 2 bought give 5. The sum is made in 64 bits and then clamped to int, and a negative
        // total becomes 0.
        const int64_t owned = R::hasNumber(params, "count") ? R::getInt64(params, "count")
                                                           : static_cast<int64_t>(record->getCNT()) + count;
        const int total = HVRRecordHelpers::clampInt(owned < 0 ? 0 : owned);
        // A silent purchase writes the field directly and bypasses setCNT.
        if (silent) record->cnt = total;
        else record->setCNT(total);
        const std::string uuid = R::getString(params, "uuid");
        if (!uuid.empty()) record->uuid = uuid;
    }
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kToolChange);
    // "remainGold" is preferred over "gold". The -1 stands for no balance in the reply, so a
    // balance of 0 is still applied.
    const char* goldKey = R::hasNumber(params, "remainGold") ? "remainGold" : R::hasNumber(params, "gold") ? "gold" : nullptr;
    const int gold = goldKey ? HVRRecordHelpers::truncToInt(R::getDouble(params, goldKey)) : -1;
    if (gold >= 0) {
        HVRGlobalData::shared()->playerInfo.setGold(gold);
        if (HVRMainScreenSeam* screen = HVRMainScreenSeam::current()) screen->updateGold(gold);
    }
    // Called after the counts and gold are updated, so the callback sees the new values.
    if (onBought) onBought();
    if (!record) return;
    if (!silent) {
        std::string name = record->getName();
        if (count > 1) name += " x " + std::to_string(count);
        HVRCommonUtils::flyHintWithDefault(record->icon, "", HVRRecordHelpers::text("104918", {name}), 1, 3);
    }
    // Reported for silent purchases too; `silent` holds back only the hint.
    HVRAppLibHelper::ZBGameCenterBuyVirtualItemsByVC(std::to_string(record->itemId), count);
}

void HVRToolController::refillStatusGoods() {
    static constexpr int kCategories[] = {1, 2, 3, 4, 6, 7, 8, 14};
    statusArrayMap.clear();
    for (int category : kCategories) {
        // The map has to take its own reference before the handed-over one is released, otherwise
        // the array could be freed while being stored.
        engine::Array* goods = HVRCommonUtils::getTypeArray(category);  // handed over owned
        statusArrayMap[category] = goods;
        goods->release();
    }
}
