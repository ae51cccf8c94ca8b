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



// The player's items: the marks of newly received items (shown as new in the bag; the data layer's
// HVRNewGoods, which the item records set, ended with the controller) and the item table the
// city's jobs use and refill; the bag and the item commands come with the bag.
class HVRToolController : public engine::Ref {
public:
    // Destroys the singleton; the next getInstance() starts empty.
    HVR_SINGLETON(HVRToolController, getInstance, purgeData)

    // Marks the item as newly received; a second mark changes nothing.
    void addToNewGoodsList(int itemId) { m_newGoods.insert(itemId); }
    // Removes the mark, if any.
    void removeFromNewGoodsList(int itemId) { m_newGoods.erase(itemId); }
    bool isNewGoods(int itemId) const { return m_newGoods.count(itemId) != 0; }
    const std::set<int>& getNewGoodsList() const { return m_newGoods; }

    // Login steps 35 and 12: owned items, store rewards and the travelling merchant.
    // Each keeps only the sections it reads: "items", "partArray" and "materialArray"; "store".
    void initToolData(engine::Dictionary* loginData);
    void initToolReward(engine::Dictionary* loginData);
    void initMerchanteInfo(engine::Dictionary* merchant) { m_merchant = merchant; }
    // Login step 10, the item controller's keys of "lord": "nextDay" (milliseconds, truncated to
    // seconds; when positive, on the world clock) and "exchange" (bool), each only when present.
    void initLordData(const engine::Dictionary* lord);
    // The item table by item id (records retained); the bag fills it with the item commands.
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
    // "103746" and changes nothing. Otherwise the item's owned count takes "count" (never below 0)
    // and, for the castle colour item (type 16), a "color" of 0 to 9 becomes the player's building
    // colour: the city tints its buildings again and "msg_update_building_color" is posted (any
    // other colour is logged and stored nowhere); then "msg_refreash_tool_data" with the item id.
    void retUseTool(engine::Dictionary* params);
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
    // Takes `count` of the item: false, and nothing changes, when fewer are owned (or the count is
    // negative). Without `send` only the owned count drops, as the city's jobs use it; a request
    // of its own comes with the bag.
    bool useTool(int itemId, int count, bool send, bool confirmed);
    // A returned item: the record of its "itemId" takes the server state; an unknown id is ignored.
    void pushAddTool(const engine::Dictionary* dict);
    // An item taken by the server ("push.item.del"); kept until the bag comes.
    void pushDelTool(const engine::Dictionary* dict) { m_lastDeletedTool = const_cast<engine::Dictionary*>(dict); }
    engine::Dictionary* getLastDeletedTool() const { return m_lastDeletedTool.get(); }
    // Collects the material the workshop made; kept until the workshop comes.
    void getMakeTool(const std::string& queueUuid) { m_lastMadeTool = queueUuid; }
    const std::string& getLastMadeTool() const { return m_lastMadeTool; }
    // The item sections of the login data set last handed over; its store rewards.
    engine::Dictionary* getLoginData() const { return m_loginData.get(); }
    engine::Dictionary* getStoreData() const { return m_storeData.get(); }

    // --- the merchant, the workshop and the store's hot items ---
    // Their replies are kept until the merchant, the workshop and the store come: "hot.item.v2.get"
    // and "hot.item.refresh" (retMerchantItems), "hot.item.v2.buy" (retBuyMerchantTool),
    // "create.tool" (retMakeTool), "havest.tool" (retGetMakeTool), "hot.item.get" (retHotItems).
    void retMerchantItems(engine::Dictionary* params) { keepReply("retMerchantItems", params); }
    void retBuyMerchantTool(engine::Dictionary* params) { keepReply("retBuyMerchantTool", params); }
    void retMakeTool(engine::Dictionary* params) { keepReply("retMakeTool", params); }
    void retGetMakeTool(engine::Dictionary* params) { keepReply("retGetMakeTool", params); }
    void retHotItems(engine::Dictionary* params) { keepReply("retHotItems", params); }
    // The params last handed to one of them, by its name; null before the first.
    engine::Dictionary* lastReply(const std::string& handler) const {
        auto found = m_lastReplies.find(handler);
        return found == m_lastReplies.end() ? nullptr : found->second.get();
    }

private:
    HVRToolController() : m_newGoods(HVRNewGoods::shared()->items) {}
    ~HVRToolController() override { HVRNewGoods::purgeData(); }

    std::set<int>& m_newGoods;  ///< item ids marked as newly received
    HVRSafeObject<engine::Dictionary> m_loginData;  ///< kept until the login sections are applied here
    HVRSafeObject<engine::Dictionary> m_storeData;
    HVRSafeObject<engine::Dictionary> m_merchant;
    int m_merchanteLeftFreeTimes = 0;
    std::string m_lastMadeTool;
    HVRSafeObject<engine::Dictionary> m_lastDeletedTool;
    void keepReply(const std::string& handler, engine::Dictionary* params) { m_lastReplies[handler] = params; }
    std::map<std::string, HVRSafeObject<engine::Dictionary>> m_lastReplies;
};
