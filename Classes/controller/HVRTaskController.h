#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"
#include "model/HVRQuestInfo.h"

// The quests: the definitions of the database group "quest", the quests the server reports as
// active, the recommended main quest, the badge count, the claims and the go action.
class HVRTaskController : public engine::Ref {
public:
    // Deletes the singleton (the logout reload) with its timers; the next getInstance() starts empty.
    HVR_SINGLETON(HVRTaskController, getInstance, purgeData)
    void initSingleton();
    static void destroySingleton(HVRTaskController* controller);

    // Rebuilds the definitions and the active quests from scratch: the database group "quest",
    // then the server records ("id", "state", "num", "reward"); unknown ids are skipped.
    void initQuest(engine::Array* records);
    // Applies server records (new ids of the database join the active quests), may start the guide
    // step of a quest that became completed, and posts "questStateUpdate".
    void updateTask(engine::Array* records);
    // The active main quest (type 1, "Order" above 0) of the lowest order, in state 0, or 0 and 1
    // with withCompleted; equal orders take the smaller id text. Null when none.
    HVRQuestInfo* getRecommendQuest(bool withCompleted) const;
    // The active ordinary quests listed in the quest dialog, in display order (at most three).
    std::vector<HVRQuestInfo*> getListQuests() const;
    // The completed quests among the listed ones, plus one for a completed recommended quest.
    int getCompleteQuestNum() const;
    // Moves the camera to where the quest is advanced; true when it moved.
    bool goToQuestTarget(HVRQuestInfo* quest);
    // The id of the quest the last go action was asked for; empty before any.
    const std::string& lastTargetQuest() const { return m_lastTargetQuest; }
    // Sends "task.reward.get" for the quest and sets the getting-reward flag until the reply or
    // the command's time-out; the flag is not otherwise carried.
    void getReward(const std::string& questId, bool flag = false);
    bool isGettingReward() const { return m_gettingReward; }
    void resetGettingRewardFlag(float dt = 0);
    // A granted claim: the quest leaves the active ones; posts "questStateUpdate".
    void getRewardSuccessHandle(const std::string& questId);

    HVRQuestInfo* getQuestDefinition(const std::string& id) const;
    HVRQuestInfo* getActiveQuest(const std::string& id) const;
    const std::map<std::string, HVRSafeObject<HVRQuestInfo>>& getActiveQuests() const { return m_active; }
    // True when an active quest in state 0 has the id and it is "2900101" or "2900102".
    bool onCheckSpeTask(const std::string& questId) const;
    static std::string getTypeName(int type);
    static std::string getTypeIcon(int type);

    // The rewards of "task.reward.info" by key; kept until the quest list reads them.
    void setQuestReward(const std::string& key, engine::Array* rewards) { m_questRewards[key] = rewards; }
    engine::Array* getQuestReward(const std::string& key) const;

    // The city's idle quest arrow is on until the city turns it off for good.
    bool isShowQuestArrow() const { return m_showQuestArrow; }
    void setShowQuestArrow() { m_showQuestArrow = false; }

private:
    HVRTaskController() = default;
    void onLevelUpRewardDelay(engine::Ref*);
    void storeActive(const std::string& id, HVRQuestInfo* quest, const engine::Dictionary* record);
    void maybeStartGuide(const std::string& lastId, const std::string& guide);
    void shareFinishedQuest();

    std::map<std::string, HVRSafeObject<HVRQuestInfo>> m_definitions;
    std::map<int, int> m_typeCounts;
    std::map<std::string, HVRSafeObject<HVRQuestInfo>> m_active;
    bool m_gettingReward = false;
    bool m_showQuestArrow = true;
    std::string m_lastTargetQuest;
    std::map<std::string, HVRSafeObject<engine::Array>> m_questRewards;
};
