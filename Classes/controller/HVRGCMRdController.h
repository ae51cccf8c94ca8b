#pragma once

#include <vector>

#include "Engine.h"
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

private:
    HVRGCMRdController() = default;
    std::vector<HVRGCMRewardInfo> m_gcmRewards;
};
