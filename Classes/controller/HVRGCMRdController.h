#pragma once

#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"
#include "model/HVRGCMRewardInfo.h"

// The rewards of tapped push notices. So far it keeps the pending push-activity rewards of the
// login data set; claiming and applying rewards come with the account and social-network features.
class HVRGCMRdController : public engine::Ref {
public:
    // Destroys the singleton; the next getInstance() starts empty.
    HVR_SINGLETON(HVRGCMRdController, getInstance, purgeData)

    // Login step 38: appends one record per dictionary of "pushActivity" and posts
    // "city_gcmreward_update". Nothing of the data set itself is kept.
    void initGCMRewardData(engine::Dictionary* loginData);
    // The pending rewards in arrival order.
    const std::vector<HVRGCMRewardInfo>& getRewards() const { return m_gcmRewards; }

    // Applies a reward reply to the player and answers what flies out; so far the replies are
    // kept and the answer is an empty list.
    engine::Array* retReward(engine::Dictionary* reply);
    // Flies rewards out to the screen; so far the lists are kept.
    void flyReward(engine::Array* rewards);
    // Flies item rewards {"itemId", "count"} as icons; so far the lists are kept.
    void flyToolReward(engine::Array* items);
    // The item rewards of a reward list that fly as icons; so far the lists are kept and the
    // answer is an empty list.
    engine::Array* getFlyArr(engine::Array* rewards);
    // Applies a reward list and shows what it gave; so far the list is kept and applied through the
    // reward controller.
    void retReward2(engine::Array* rewards, bool fly);
    std::vector<HVRSafeObject<engine::Dictionary>> appliedRewards;  ///< replies handed to retReward
    std::vector<HVRSafeObject<engine::Array>> flyArrLists;          ///< lists handed to getFlyArr
    std::vector<HVRSafeObject<engine::Array>> retReward2Lists;      ///< lists handed to retReward2
    std::vector<HVRSafeObject<engine::Array>> flownRewards;         ///< lists handed to flyReward
    std::vector<HVRSafeObject<engine::Array>> flownTools;           ///< lists handed to flyToolReward

private:
    HVRGCMRdController() = default;
    std::vector<HVRGCMRewardInfo> m_gcmRewards;
};
