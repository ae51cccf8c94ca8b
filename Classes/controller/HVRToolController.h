#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"
#include "model/HVRNewGoods.h"
#include "model/HVRToolInfo.h"
#include "model/MerchantToolInfo.h"
#include "model/ToolRewardInfo.h"



// The player's items: the item table built from the game database with its ready-made lists, the
// owned counts from the login data, the pushes and the replies, the marks of newly received items
// (shown as new in the bag; the data layer's HVRNewGoods, which the item records set, ended with
// the controller), using items and buying them.
class HVRToolController : public engine::Ref {
public:
    // Destroys the singleton; the next getInstance() starts empty.
    HVR_SINGLETON(HVRToolController, getInstance, purgeData)

    // Marks the item as newly received; a second mark changes nothing.
    void addToNewGoodsList(int itemId) { HVRNewGoods::shared()->items.insert(itemId); }
    // Removes the mark, if any.
    void removeFromNewGoodsList(int itemId) { HVRNewGoods::shared()->items.erase(itemId); }
    bool isNewGoods(int itemId) const { return HVRNewGoods::shared()->items.count(itemId) != 0; }
    const std::set<int>& getNewGoodsList() const { return HVRNewGoods::shared()->items; }
    // Drops every mark (the bag was seen).
    void clearNewGoodsList() { HVRNewGoods::shared()->items.clear(); }

    // Login steps 35 and 12: owned items, store rewards and the travelling merchant.
    // initToolData: each entry of "items", "partArray" and "materialArray" whose "itemId" is in
    // the table takes the server state directly (no new-goods mark); an entry without a numeric
    // "itemId", of an unknown id or with a "count" that is no number is skipped. Then makeList is
    // ordered by the first "make" number, highest first. initToolReward: each {"id", "reward"} of
    // "store" appends its rewards to the pack's list. Both keep the sections they read.
    void initToolData(engine::Dictionary* loginData);
    // The same from entry `next` on (the three sections in a row), at most `entries` of them; the
    // order of makeList follows the last part. True when done.
    bool initToolDataPart(engine::Dictionary* loginData, size_t& next, size_t entries);
    // The workshop order of makeList: the higher first "make" number first (an id without a
    // record counts as 0).
    bool sortMakeTool(int a, int b) const;
    void initToolReward(engine::Dictionary* loginData);
    // "isOpen" 1 opens the merchant (state 2; anything else keeps the state); the free refreshes
    // left become "remainTimes" (0 without it). The dictionary is kept.
    void initMerchanteInfo(engine::Dictionary* merchant);
    // Login step 10, the item controller's keys of "lord": "nextDay" (milliseconds, truncated to
    // seconds; when positive, on the world clock) and "exchange" (bool), each only when present.
    void initLordData(const engine::Dictionary* lord);
    // The item table by item id (records retained): every database item, and any id looked up.
    std::map<int, HVRSafeObject<HVRToolInfo>> toolMap;
    // The record of an item id; a missing id gets a new empty record (ask hasToolInfo first).
    HVRToolInfo* getToolInfoById(int itemId);
    bool hasToolInfo(int itemId) const { return toolMap.count(itemId) != 0; }
    // The lowest owned speed-up item (type 2) whose "type2" is the kind or 1 (any kind); -1 none.
    int getSPDItem(int kind) const;
    // Sets the owned count of the item (its record made when missing), keeps a uuid that is not
    // empty and posts "msg.tool.change" with the item id.
    void addTool(int itemId, int count, const std::string& uuid);
    // Buys `count` of the item for gold: the whole price is `price` when above 0, else count x the
    // item's "price". Refused (false, nothing sent, nobody called) for a count below 1, an item
    // without a price, or while a purchase of the same item waits for its reply; with too little
    // gold the go-to-store notice shows (gold equal to the price is enough). Otherwise "item.buy"
    // goes out carrying both callbacks: `onBought` runs on its success (through retBuyTool),
    // `onFailed` on an error or a time-out; each purchase runs its own. `silent` sets the count
    // without the new mark and shows no hint; `batch` sends "batch" 1; `source` names the screen
    // in the social network's purchase event (not sent in the "beta" region). The server charges;
    // the price here is a hint.
    bool buyTool(int itemId, int count, engine::CallFuncO* onBought, float price, bool silent, bool batch,
                 const std::string& source, engine::CallFuncO* onFailed = nullptr);
    // The reply of "item.buy" with the purchase's silent flag and count. An "errorCode" (not empty)
    // stops it. Otherwise the record of the reply's "item" takes its server state ("count" set
    // directly when silent, else through setCNT, which marks a rise as new); a reply without
    // "item" gives the count to its "itemId" ("count", else the owned count plus the count
    // bought); an unknown id, or an "item" without a number "itemId" or "count", changes no
    // record. Then "msg.tool.change" (no object), the gold left ("remainGold", else "gold"; a
    // number of 0 or more, clamped to int) on the player and the main screen, `onBought`, unless
    // silent the hint 104918 with the name (and " x " count above 1), and the game centre's report
    // of the item and count.
    void retBuyTool(engine::Dictionary* params, bool silent, int count, const std::function<void()>& onBought = {});

    // The reply of "item.use". An error shows its text as a hint card for "104928", "104929" and
    // "103746" (others show nothing) and changes nothing. Otherwise the item's owned count takes
    // "count" (never below 0) with the use's hint card, a chest opens the chest dialog, the queue
    // items open their queue, a castle colour item (type 16) with a "color" of 0 to 9 recolours the
    // city ("msg_update_building_color"; any other colour is logged and stored nowhere), and the
    // effects of "itemEffectObj" apply (a key of the wrong kind is skipped); then
    // "msg_refreash_tool_data" with the item id.
    void retUseTool(engine::Dictionary* params);
    // True when a dialog now decides about the status item: notice 101433 when a stronger status of
    // its family runs, else the confirmation 101432 whose OK runs onConfirm. False when it may be
    // used at once (a status that stacks, no running status of its family).
    bool checkUseStateTool(int itemId, engine::CallFunc* onConfirm);
    // Sends "item.use" for useToolId, one unit.
    void onOkUse();
    // A rename with the item: "user.modify.nickName" with the name and the item's uuid.
    bool useItemChnageName(int itemId, const std::string& nickName);
    // A new head picture with the picture item (always 200026): "pic.change"; the item counts as
    // used when the change succeeds.
    bool useItemChnagePic(int itemId, const std::string& picture);
    static constexpr int kCastleColourItem = 208007;
    static constexpr int kColourItemType = 16;

    int nextDayTime = 0;        ///< the lord's "nextDay" in world seconds
    bool exchangeFlag = false;  ///< the lord's "exchange"
    engine::Dictionary* getMerchant() const { return m_merchant.get(); }
    // The travelling merchant's free refreshes left (never below 0).
    int getMerchanteLeftFreeTimes() const { return m_merchanteLeftFreeTimes; }
    void setMerchanteLeftFreeTimes(int times) { m_merchanteLeftFreeTimes = times < 0 ? 0 : times; }
    // The running status items by effect id; "endTime" holds the end in server milliseconds.
    std::map<int, HVRSafeObject<engine::Dictionary>> statusItems;
    // The items offered for a status type (14 the march size: goods of "type2" 14), as the dialog
    // that offers them ordered them; a new list replaces the type's earlier one.
    std::map<int, std::vector<std::string>> statusItemLists;
    // Uses `count` of the item. Refused (false, nothing sent, no count changes) when fewer are
    // owned (or the count is below 1), for a protection item while a march moves (hint 101439),
    // below the item's "lv_limit" or the unlock level of a resource item (104917), for the stamina
    // item at full stamina (103746), and while a status item's confirmation waits. Without `send`
    // the count drops at once ("msg.tool.change", "msg_refreash_tool_data"); with it "item.use"
    // goes out and the count follows the reply. A failed "item.use" (an error or no answer) posts
    // "msg.tool.use.failed" with the item id once.
    bool useTool(int itemId, int count, bool send, bool confirmed);
    // A returned item: the record of its "itemId" takes the server state through its count
    // setter and "msg.tool.change" is posted; an unknown id changes and posts nothing.
    void pushAddTool(const engine::Dictionary* dict);
    // An item taken by the server ("push.item.del"): as pushAddTool; the dictionary is kept.
    void pushDelTool(const engine::Dictionary* dict);
    engine::Dictionary* getLastDeletedTool() const { return m_lastDeletedTool.get(); }
    // The item sections of the login data set last handed over; its store rewards.
    engine::Dictionary* getLoginData() const { return m_loginData.get(); }
    engine::Dictionary* getStoreData() const { return m_storeData.get(); }

    // --- the travelling merchant (HVRToolControllerMerchant.cpp) ---
    static constexpr const char* kMerchantOrderKey = "tool.merchante.save.index";
    // The reply of "hot.item.v2.get" and "hot.item.refresh": the buy index back to 0, the spinner
    // gone, the offers emptied; an "errorCode" stops there. Then the free refreshes, the refresh
    // time and cost, the best offer, and the offers of "hotItem" (up to the first entry that is
    // no dictionary) in the stored order when it lists exactly these offers, else sorted by their
    // order (items by "order_num", resources 400 wood, 401 food, 402 iron, 403 stone, 404 others)
    // and that order stored.
    void retMerchantItems(engine::Dictionary* params);
    // Buys the offer at merchantBuyIndex (1-based; nothing at 0 or below, or past the list). A
    // resource currency (0 to 5, gold 5) the player lacks opens the go-to-store notice and sends
    // nothing; types 6 and 7 and items (above 7) are left to the server. Keeps onBought for the
    // reply and sends "hot.item.v2.buy".
    void buyMerchantTool(const std::string& itemId, int itemNum, int price, int priceType,
                         engine::CallFuncO* onBought, int num);
    // The reply of "hot.item.v2.buy" (after its command took gold and resources): "item" updates
    // that item, "equip" goes to the equipment controller; with "hotItem" and a buy index the
    // bought offer's hint 104918, an item currency (above 7) lowered by the price, the offer
    // updated from "hotItem", the callback run and the order stored.
    void retBuyMerchantTool(engine::Dictionary* params);
    // Stores "itemId:itemNum" of every offer, in order, joined by ",".
    void saveMerchanteIndex();
    static bool sortMerchantItemsByOder(const MerchantToolInfo& a, const MerchantToolInfo& b) { return a.order < b.order; }
    // The display order of an offer of the reply: an item's "order_num", a resource's fixed place.
    int merchantOrderOf(int itemId) const;

    std::vector<MerchantToolInfo> merchantItems;  ///< the offers in display order
    MerchantToolInfo bestItem;                    ///< "bestItem"
    int merchantGoldCost = 0;                     ///< "goldCost": the next refresh's price
    double merchantRefreshTime = 0;               ///< "refreshTime"
    int merchantBuyIndex = 0;                     ///< 1-based row being bought, 0 none
    HVRSafeObject<engine::CallFuncO> callBack;    ///< the purchase's success callback

    // --- the workshop ---
    // Sends "create.tool" with the product; always true.
    bool startMakeTool(int itemId);
    // "create.tool": an error's text in red; otherwise the "queue" added, "mateTool.create.end".
    void retMakeTool(engine::Dictionary* params);
    // Sends "havest.tool" with the workshop queue's uuid; always true.
    bool getMakeTool(const std::string& queueUuid);
    // "havest.tool": an error's text in red; otherwise "add" updates the item, its fly-in and the
    // hint 102381 with its name.
    void retGetMakeTool(engine::Dictionary* params);
    // The fly-in of a collected product on the pop-up level; nothing for an id not in the table.
    void flyToolReward(int itemId);

    // --- the store's hot items ---
    // Kept until the store comes: "hot.item.get" (retHotItems).
    void retHotItems(engine::Dictionary* params) { keepReply("retHotItems", params); }
    // The params last handed to one of the handlers, by its name; null before the first.
    engine::Dictionary* lastReply(const std::string& handler) const {
        auto found = m_lastReplies.find(handler);
        return found == m_lastReplies.end() ? nullptr : found->second.get();
    }
    // ===================== the item table =====================
    // Built once from the database group "goods" (every key a number; the first of an id kept)
    // and the group "status". Sorted lists keep the database order among equal sort values.
    std::map<int, std::vector<HVRSafeObject<ToolRewardInfo>>> toolRewardMap;  ///< pack contents
    std::vector<int> pageList1, pageList2, pageList3, pageList4;  ///< "page" 1 to 4 by "order_num"
    std::vector<int> giftList;      ///< type 7
    std::vector<int> partsList;     ///< type 9
    std::vector<int> bagList;       ///< the four page lists, then 200045
    std::vector<int> makeList;      ///< first "make" number above 0
    std::vector<int> allianceList;  ///< "price_all" above 0, by "alliance_order"
    std::vector<int> mallList1, mallList2, mallList3, mallListOther;  ///< by "pages", by "store_order"
    std::vector<int> hotList;       ///< "pagehot" above 0, by "pagehot"
    std::map<int, std::vector<int>> typeMap;         ///< ids by "type", by "order_num"
    std::map<int, std::vector<int>> statusGroupMap;  ///< status ids by "group" / 100
    // Per status-item "type2": {"startTime", "endTime"} texts, written by the item-use reply.
    std::map<int, HVRSafeObject<engine::Dictionary>> statusTimeMap;
    std::map<int, HVRSafeObject<engine::Array>> statusArrayMap;  ///< filled by the status dialogs
    // Empties statusArrayMap and fills it with the gold-store goods of the categories 1, 2, 3, 4,
    // 6, 7, 8 and 14 (HVRCommonUtils::getTypeArray).
    void refillStatusGoods();
    int useToolId = 0;      ///< the status item waiting for its confirmation
    int payMark = 0;        ///< reset by a credited purchase
    int bagSelectedId = 0;  ///< the bag row opened (0 none)
    static constexpr int kBagExtraItem = 200045;

    // Sums the owned counts of base, base+1, ... base+9, up to the first id not in the table.
    int getMateCntByType(int base) const;
    // The ids of bagList owned at least once (an id listed twice counts twice).
    int getTotalCountInBag() const;
    // Type 4 with "type2" 1; false for an id not in the table.
    bool isProtectTool(int itemId) const;
    // The contents of a pack; null when it has none.
    const std::vector<HVRSafeObject<ToolRewardInfo>>* findToolRewards(int itemId) const;
    // Whether the item's version needs a newer client: the versions' "."-parts compared as
    // numbers from the first, a missing part 0 (a part that is no number counts its leading
    // digits). A newer item shows notice 104956; an empty version is never newer.
    bool isNewVersionGoods(const std::string& version) const;

    bool getMerchante_animation() const { return m_merchanteAnimation; }
    void setMerchante_animation(bool on) { m_merchanteAnimation = on; }
    int getMerchante_state() const { return m_merchanteState; }
    void setMerchante_state(int state) { m_merchanteState = state; }

private:
    HVRToolController() = default;
    // Builds the table and its lists from the game database.
    void initSingleton();
    // The "itemEffectObj" of an item-use reply, for the item used (null: none known).
    void applyUseEffects(engine::Dictionary* effects, HVRToolInfo* tool);
    ~HVRToolController() override { HVRNewGoods::purgeData(); }

    HVRSafeObject<engine::Dictionary> m_loginData;  ///< kept until the login sections are applied here
    HVRSafeObject<engine::Dictionary> m_storeData;
    HVRSafeObject<engine::Dictionary> m_merchant;
    int m_merchanteLeftFreeTimes = 0;
    bool m_merchanteAnimation = false;
    int m_merchanteState = 0;
    HVRSafeObject<engine::Dictionary> m_lastDeletedTool;
    void keepReply(const std::string& handler, engine::Dictionary* params) { m_lastReplies[handler] = params; }
    std::map<std::string, HVRSafeObject<engine::Dictionary>> m_lastReplies;
};
