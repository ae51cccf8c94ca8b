#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"

// The port (daily sign-in) event; its data and screens come with the events.
class PortActController : public engine::Ref {
public:
    // Deletes the singleton (the logout reload); the next getInstance() starts empty.
    HVR_SINGLETON(PortActController, getInstance, purgeData)

    // "online_reward": the steps "k1", "k2", ... while present, at most 99, replacing the old ones.
    void parseTimeDiv(engine::Dictionary* group);
    const std::vector<int>& getTimeDiv() const { return m_timeDiv; }

    // A port reward is waiting to be taken; set by the event's screens when they come.
    bool isCanRwd() const { return canReward; }
    bool canReward = false;

    bool dailyRewardOpen = false;   ///< "function_on" k4
    int cargoRewardTime = 0;        ///< "cargo" "rewardTime" in seconds
    std::string cargoRewardInfo;    ///< "cargo" "rewardInfo"
    std::map<int, std::string> dailyRewards;  ///< sign-in rewards by day; emptied at each login
    std::map<int, std::string> timeRewards;   ///< online rewards by step; emptied at each login

    // Read by the city's activity buildings; set with the event's screens when they come.
    bool signedToday = false;  ///< today's daily sign-in is done
    // Opens the daily sign-in; until its screen comes, each call is counted.
    void getDailySignData() { ++dailySignRequests; }
    int dailySignRequests = 0;
    // Schedules the cargo ship's local notification; until it comes, each call is counted.
    void addPush() { ++cargoPushes; }
    int cargoPushes = 0;

private:
    PortActController() = default;
    std::vector<int> m_timeDiv;  ///< online-reward steps in seconds
};
