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

    // The server time (seconds) when the next online-time reward can be taken; 0 or less: none.
    double getOnlineRewardTime() const { return onlineRewardTime; }
    double onlineRewardTime = 0;

    bool dailyRewardOpen = false;   ///< "function_on" k4
    int cargoRewardTime = 0;        ///< "cargo" "rewardTime" in seconds
    std::string cargoRewardInfo;    ///< "cargo" "rewardInfo"
    std::map<int, std::string> dailyRewards;  ///< sign-in rewards by day; emptied at each login
    std::map<int, std::string> timeRewards;   ///< online rewards by step; emptied at each login

    // The goods of a cargo or zombie reward reply; the bag takes them when the event comes.
    void endTimeRwd(engine::Dictionary* params) { m_rewardReplies.emplace_back(params); }
    const std::vector<HVRSafeObject<engine::Dictionary>>& rewardReplies() const { return m_rewardReplies; }
    // Read by the city's activity buildings; set with the event's screens when they come.
    bool signedToday = false;  ///< today's daily sign-in is done
    // Opens the daily sign-in; until its screen comes, each call is counted.
    void getDailySignData() { ++dailySignRequests; }
    int dailySignRequests = 0;
    // Schedules the cargo ship's local notification; until it comes, each call is counted.
    void addPush() { ++cargoPushes; }
    int cargoPushes = 0;

    // Flies one reward list ([{"value": {"itemId", "number"}}]) out of row `index`; until the
    // flights come, each call is kept, oldest first.
    struct FlownReward {
        int index;
        HVRSafeObject<engine::Array> rewards;
    };
    void flyRewardOnlyOne(int index, engine::Array* rewards) { m_flownRewards.push_back({index, rewards}); }
    const std::vector<FlownReward>& flownRewards() const { return m_flownRewards; }
    // Flies item records ({"value": {"itemId", "rewardAdd"}}) to the bag button, the start moved for
    // the VIP bar when vip; until the flights come, each call is kept, oldest first.
    struct FlownToolReward {
        HVRSafeObject<engine::Array> records;
        bool vip;
    };
    void flyToolReward(engine::Array* records, bool vip) { m_flownToolRewards.push_back({records, vip}); }
    const std::vector<FlownToolReward>& flownToolRewards() const { return m_flownToolRewards; }

    // The day of the month the city last saw (0: none yet), and whether it changed since.
    int rememberedDay = 0;
    bool dayChanged = false;

    // The replies of the event's requests, errors included; until their handling comes, each is
    // kept with the operation's name, oldest first.
    void endGetExchangeData(engine::Dictionary* params, int kind) { keep("endGetExchangeData", params, kind); }
    void endExchange(engine::Dictionary* params) { keep("endExchange", params); }
    void endGetDailyRwdData(engine::Dictionary* params) { keep("endGetDailyRwdData", params); }
    void endGetCheckInRwd(engine::Dictionary* params, bool vip) { keep("endGetCheckInRwd", params, vip ? 1 : 0); }
    void endNextDayRwd(engine::Dictionary* params) { keep("endNextDayRwd", params); }
    // Gives and flies the items of a reply's "reward"; until the flights come, each is kept.
    void flyLotteryReward(engine::Dictionary* params) { keep("flyLotteryReward", params); }
    struct HandedReply {
        std::string operation;
        HVRSafeObject<engine::Dictionary> params;
        int argument;  ///< the request kind, the VIP flag; 0 otherwise
    };
    std::vector<HandedReply> handedReplies;

private:
    PortActController() = default;
    void keep(const char* operation, engine::Dictionary* params, int argument = 0) {
        handedReplies.push_back({operation, params, argument});
    }
    std::vector<int> m_timeDiv;  ///< online-reward steps in seconds
    std::vector<HVRSafeObject<engine::Dictionary>> m_rewardReplies;  ///< oldest first
    std::vector<FlownToolReward> m_flownToolRewards;
    std::vector<FlownReward> m_flownRewards;
};
