#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"

// The rescue helicopter's explore tasks. Keeps what the explore-quest reply hands it; the rescue
// views that use it come with the city dialogs.
class HVRExploreTaskController : public engine::Ref {
public:
    HVR_SINGLETON(HVRExploreTaskController, getInstance, purgeData)

    void setRefreshTimeRemained(int64_t seconds) { m_refreshTimeRemained = seconds; }
    int64_t getRefreshTimeRemained() const { return m_refreshTimeRemained; }
    void setRefreshInterval(int64_t seconds) { m_refreshInterval = seconds; }
    int64_t getRefreshInterval() const { return m_refreshInterval; }
    void setRefreshPrice(int gold) { m_refreshPrice = gold; }
    int getRefreshPrice() const { return m_refreshPrice; }
    void setSavedHeros(const std::string& heroes) { m_savedHeroes = heroes; }
    const std::string& getSavedHeros() const { return m_savedHeroes; }
    // The task list (never null).
    engine::Array* getTaskItems() const { return m_taskItems.get(); }
    void setTaskItems(engine::Array* tasks) { m_taskItems = tasks ? tasks : engine::Array::create(); }
    void setRewardList(engine::Array* rewards) { m_rewardList = rewards; }
    engine::Array* getRewardList() const { return m_rewardList.get(); }

private:
    HVRExploreTaskController() : m_taskItems(engine::Array::create()) {}

    int64_t m_refreshTimeRemained = 0;
    int64_t m_refreshInterval = 0;
    int m_refreshPrice = 0;
    std::string m_savedHeroes;
    HVRSafeObject<engine::Array> m_taskItems;
    HVRSafeObject<engine::Array> m_rewardList;
};
