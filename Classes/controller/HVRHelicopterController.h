#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSingleton.h"

// The city's rescue helicopter: when it left and how long its flight lasts, whether it carries a
// hero rescue's reward or flies an explore task, the flight's reward and the player's rescue
// items. Filled by the login data and the "get.airplane" and "get.airplaneSearch" replies; shown
// by the helicopter in the city and the rescue dialogs. Main thread only.
class HVRHelicopterController {
public:
    HVR_SINGLETON(HVRHelicopterController, getInstance, destroyInstance)

    virtual ~HVRHelicopterController();

    // The server timestamp (UTC seconds) the helicopter left; 0 once its reward is taken. Every
    // call sets the flying flag.
    void setStartTime(int seconds);
    int getStartTime() const { return m_startTime; }
    // Seconds the flight lasts.
    void setCDTime(int seconds) { m_cdTime = seconds; }
    int getCDTime() const { return m_cdTime; }
    // True (the default) for a hero rescue's reward, false for an explore task.
    void setRescueReward(bool rescue) { m_rescueReward = rescue; }
    bool isRescueReward() const { return m_rescueReward; }
    // The hero the current flight rescues.
    void setCurHeroSaved(int heroId) { m_curHeroSaved = heroId; }
    int getCurHeroSaved() const { return m_curHeroSaved; }
    bool isFlying() const { return m_flying; }

    // The flight's reward: "item", "num", "type" of each dictionary, in order; the lists exist
    // from the first call on (hasItems).
    void setItems(engine::Array* rewards);
    bool hasItems() const { return m_hasItems; }
    const std::vector<int>& getItemIds() const { return m_itemIds; }
    const std::vector<int>& getItemNums() const { return m_itemNums; }
    const std::vector<std::string>& getItemTypes() const { return m_itemTypes; }
    // The player's rescue items: "count", "uuid" of each dictionary, in order.
    void setItemCounts(engine::Array* goods);
    const std::vector<int>& getTotalItemNums() const { return m_stockCounts; }
    const std::vector<std::string>& getUUIDs() const { return m_stockUuids; }

    // A start time was stored and the server timestamp has reached start + flight time.
    bool isHelicopterBack() const;
    // The start time is 0: no reward waits.
    bool isRewardGot() const { return m_startTime == 0; }

private:
    HVRHelicopterController() = default;

    int m_startTime = 0;
    int m_cdTime = 0;
    bool m_flying = false;
    bool m_rescueReward = true;
    int m_curHeroSaved = 0;
    bool m_hasItems = false;
    std::vector<int> m_itemIds, m_itemNums;
    std::vector<std::string> m_itemTypes;
    std::vector<int> m_stockCounts;
    std::vector<std::string> m_stockUuids;
};
