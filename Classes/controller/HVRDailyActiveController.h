#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"

// The daily activity. So far its switch and the request of the login; the records and views come
// with the quests and daily activity.
class HVRDailyActiveController : public engine::Ref {
public:
    // Destroys the singleton; the next getInstance() starts empty.
    HVR_SINGLETON(HVRDailyActiveController, getInstance, purgeData)

    virtual int getDailyActiveOpenFlag() const { return m_openFlag; }
    virtual void setDailyActiveOpenFlag(int flag) { m_openFlag = flag; }

    // When the switch is 1: forgets the kept data and sends "daily.quest.ls"; otherwise nothing.
    void getDataFormServer();
    // The daily-activity data kept from the last reply; null when none.
    engine::Dictionary* getData() const { return m_data.get(); }
    void setData(engine::Dictionary* data) { m_data = data; }
    // The main building's level-up opened an item of the daily activity.
    void setHasUnlockItem(bool unlocked) { m_hasUnlockItem = unlocked; }
    bool getHasUnlockItem() const { return m_hasUnlockItem; }
    // The ids of the unlocked daily tasks in display order; set with the tasks when they come.
    const std::vector<std::string>& getSortItemArr() const { return m_sortItems; }
    void setSortItemArr(std::vector<std::string> ids) { m_sortItems = std::move(ids); }

private:
    HVRDailyActiveController() = default;
    int m_openFlag = 0;  ///< "function_on3" k3
    HVRSafeObject<engine::Dictionary> m_data;
    bool m_hasUnlockItem = false;
    std::vector<std::string> m_sortItems;
};
