#pragma once

#include <map>
#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"

// The april-fool event. So far its switch and the reset of its data; the event comes with the
// events.
class HVRAprilFoolActController : public engine::Ref {
public:
    // Destroys the singleton; the next getInstance() starts empty.
    HVR_SINGLETON(HVRAprilFoolActController, getInstance, purgeData)

    // Forgets the event: no activity, refresh time 0, level -1, no rewards.
    void purge();

    virtual int getIsAprilFoolActOpen() const { return m_open; }
    virtual void setIsAprilFoolActOpen(int open) { m_open = open; }

    std::string activityId;                   ///< the running activity; empty for none
    double refreshTime = 0;                   ///< next refresh
    int level = -1;                           ///< the player's level in the event
    std::map<int, std::string> rewards;       ///< rewards by level

    // The replies of "activity.exchange.info" and "activity.exchange.reward"; each keeps the params.
    void parseData(engine::Dictionary* params);
    void exchangeRewardBack(engine::Dictionary* params);
    engine::Dictionary* getExchangeData() const { return m_data.get(); }
    engine::Dictionary* getRewardResult() const { return m_rewardResult.get(); }

private:
    HVRAprilFoolActController() = default;
    int m_open = 0;  ///< "activityOn"
    HVRSafeObject<engine::Dictionary> m_data;
    HVRSafeObject<engine::Dictionary> m_rewardResult;
};
