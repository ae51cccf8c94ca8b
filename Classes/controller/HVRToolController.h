#pragma once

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
    // item's "price". Refused (false, nothing sent, the callback not called) for a count below 1
    // or an item without a price; with too little gold the not-enough-gold notice shows.
    // Otherwise "item.buy" goes out and the callback runs once on its outcome, success, error or
    // time-out alike (its object the NetResult). The server charges; the price here is a hint.
    // `batch` is sent as "batch"; `silent` and `text` are kept for the bag's use.
    bool buyTool(int itemId, int count, engine::CallFuncO* callback, float price, bool batch, bool silent,
                 const std::string& text);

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
};
