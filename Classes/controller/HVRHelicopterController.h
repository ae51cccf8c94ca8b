#pragma once

#include "Engine.h"
#include "Ext/HVRSingleton.h"

// The rescue helicopter of the city. Keeps the explore task's times it is handed; the helicopter
// itself comes with the city scene.
class HVRHelicopterController : public engine::Ref {
public:
    HVR_SINGLETON(HVRHelicopterController, getInstance, purgeData)

    // The task's duration in seconds.
    void setCDTime(int seconds) { m_cdTime = seconds; }
    int getCDTime() const { return m_cdTime; }
    // The task's start in server seconds.
    void setStartTime(int64_t seconds) { m_startTime = seconds; }
    int64_t getStartTime() const { return m_startTime; }
    // Whether the rescue's reward waits.
    void setRescueReward(bool waiting) { m_rescueReward = waiting; }
    bool getRescueReward() const { return m_rescueReward; }

private:
    HVRHelicopterController() = default;

    int m_cdTime = 0;
    int64_t m_startTime = 0;
    bool m_rescueReward = false;
};
