#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"

// The explore tasks the rescue helicopter can fly: the task list with its refresh price and
// timers, the hero to rescue and those already rescued, and the current rewards. Filled by the
// "get.airplane" and "get.airplaneSearch" replies; read by the helicopter and the explore and
// rescue dialogs. Main thread only.
class HVRExploreTaskController {
public:
    HVR_SINGLETON(HVRExploreTaskController, getInstance, destoryInstance)

    virtual ~HVRExploreTaskController();

    // The task list (each a dictionary with "taskId"; never null): emptied, then every element of
    // the array added; a null array leaves it empty.
    void setTaskItems(engine::Array* tasks);
    engine::Array* getTaskItems() const { return m_taskItems.get(); }
    // Removes the first task whose "taskId" is the text.
    void removeTask(const std::string& taskId);

    void setRefreshPrice(int gold) { m_refreshPrice = gold; }
    int getRefreshPrice() const { return m_refreshPrice; }
    void setRefreshTimeRemained(int seconds) { m_refreshTimeRemained = seconds; }
    int getRefreshTimeRemained() const { return m_refreshTimeRemained; }
    void setRefreshInterval(int seconds) { m_refreshInterval = seconds; }
    int getRefreshInterval() const { return m_refreshInterval; }
    void setRescueNeedTime(int seconds) { m_rescueNeedTime = seconds; }
    int getRescueNeedTime() const { return m_rescueNeedTime; }
    void setHeroToSave(int heroId) { m_heroToSave = heroId; }
    int getHeroToSave() const { return m_heroToSave; }

    // A copy of the current task's reward (null clears it).
    void setCurRewardDict(engine::Dictionary* reward);
    engine::Dictionary* getCurRewardDict() const { return m_curReward.get(); }
    // The rewards (never null), filled as the task list.
    void setRewardList(engine::Array* rewards);
    engine::Array* getRewardList() const { return m_rewardList.get(); }

    // The rescued heroes from "id,id,..."; "SOS" means none, empty pieces are skipped.
    void setSavedHeros(const std::string& heroes);
    const std::vector<int>& getSavedHeros() const { return m_savedHeroes; }

private:
    HVRExploreTaskController();

    HVRSafeObject<engine::Array> m_taskItems;
    int m_refreshPrice = 0;
    int m_refreshTimeRemained = 0;
    int m_refreshInterval = 0;
    int m_rescueNeedTime = 0;
    int m_heroToSave = 0;
    std::vector<int> m_savedHeroes;
    HVRSafeObject<engine::Dictionary> m_curReward;
    HVRSafeObject<engine::Array> m_rewardList;
};
