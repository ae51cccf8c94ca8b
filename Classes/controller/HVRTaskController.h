#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"

// The quests; the quest lists come with the quests and achievements.
class HVRTaskController : public engine::Ref {
public:
    // Deletes the singleton (the logout reload); the next getInstance() starts empty.
    HVR_SINGLETON(HVRTaskController, getInstance, purgeData)

    // Login step 39: the "task" array (null when the data set has none).
    void initQuest(engine::Array* tasks) { m_tasks = tasks; }
    engine::Array* getQuests() const { return m_tasks.get(); }
    // True for the praise quests "2900101" and "2900102" while the quest list holds them; their
    // state is read once the quests come.
    bool onCheckSpeTask(const std::string& questId) const;
    // The quest the quest list recommends (its "id" and "go" are read); null when none. The
    // quest list sets it once it comes.
    engine::Dictionary* getRecommendQuest(bool) const { return m_recommendQuest.get(); }
    void setRecommendQuest(engine::Dictionary* quest) { m_recommendQuest = quest; }
    // The number of completed quests whose rewards wait; the quest list sets it once it comes.
    int getCompleteQuestNum() const { return m_completeQuestNum; }
    void setCompleteQuestNum(int count) { m_completeQuestNum = count < 0 ? 0 : count; }
    // The quest list's claim of a quest's reward and its go-to-target; kept until the quest list
    // sends and moves.
    void getReward(const std::string& questId) { m_rewardRequests.push_back(questId); }
    const std::vector<std::string>& rewardRequests() const { return m_rewardRequests; }
    void goToQuestTarget(const std::string& questId) { m_lastTargetQuest = questId; }
    const std::string& lastTargetQuest() const { return m_lastTargetQuest; }
    // The "task.reward.get" reply: the quest whose reward was taken, the quests it changed (kept
    // until the quest list applies them) and the end of the claim in progress.
    void getRewardSuccessHandle(const std::string& questId) { m_rewardedQuests.push_back(questId); }
    const std::vector<std::string>& rewardedQuests() const { return m_rewardedQuests; }
    void updateTask(engine::Array* tasks) { m_updatedTasks.emplace_back(tasks); }
    const std::vector<HVRSafeObject<engine::Array>>& updatedTasks() const { return m_updatedTasks; }
    void resetGettingRewardFlag(bool on) { m_gettingReward = on; }
    bool isGettingReward() const { return m_gettingReward; }
    // The rewards of "task.reward.info" by key; kept until the quest list reads them.
    void setQuestReward(const std::string& key, engine::Array* rewards) { m_questRewards[key] = rewards; }
    engine::Array* getQuestReward(const std::string& key) const;

    // The city's idle quest arrow is on until the city turns it off for good.
    bool isShowQuestArrow() const { return m_showQuestArrow; }
    void setShowQuestArrow() { m_showQuestArrow = false; }

private:
    HVRTaskController() = default;
    HVRSafeObject<engine::Array> m_tasks;
    HVRSafeObject<engine::Dictionary> m_recommendQuest;
    int m_completeQuestNum = 0;
    std::vector<std::string> m_rewardRequests;
    std::string m_lastTargetQuest;
    bool m_showQuestArrow = true;
    std::vector<std::string> m_rewardedQuests;
    std::vector<HVRSafeObject<engine::Array>> m_updatedTasks;
    bool m_gettingReward = false;
    std::map<std::string, HVRSafeObject<engine::Array>> m_questRewards;
};
