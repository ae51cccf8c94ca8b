#pragma once

#include <array>
#include <map>
#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"

// One level of the socks exchange.
class SocksExInfo : public engine::Ref {
public:
    ~SocksExInfo() override = default;
    int level = 0;                        ///< "level"
    int needNum = 0;                      ///< "needNum": socks needed
    std::string rewardId;                 ///< "rewardId"
    HVRSafeObject<engine::Array> reward;  ///< "reward"
};

// The Christmas and New Year event: phase times, the snowball game, the socks exchange with its
// history and the fourteen-day log-in rewards. The logout reload purges it.
class ChristmasActController : public engine::Ref {
public:
    HVR_SINGLETON(ChristmasActController, getInstance, purgeData)
    ~ChristmasActController() override;

    static constexpr size_t kSockHistoryLimit = 100;  ///< pushed messages kept in the history
    static constexpr int kLoginDays = 14;
    static constexpr int kSocksItemId = 209000;  ///< the socks the exchange takes

    // The request that failed (refused or unanswered): the object of "christmas.request.fail".
    enum RequestFail {
        kFailLoginInfo = 1,     ///< "login14.info"
        kFailSnowData = 2,      ///< "snowball.get" of kind 1
        kFailExchangeInit = 3,  ///< "christmas.exchange.init"
        kFailCheckIn = 4,       ///< "login14.checkin"
        kFailExchange = 5,      ///< "christmas.exchange"
    };

    // --- requests ---
    void startGetActTime();
    void startGetLogin14Day();
    void startGetLogin14RD();
    void startGetExchangeData(int type);
    // "snowball.get"; the reply of a kind-1 request also tells the hub its data came.
    void startGetSnowActData(int kind);
    void startExchange(int level);

    // --- replies ---
    // "christmas.tree": the nine phase times present.
    void endGetActTime(const engine::Dictionary* params);
    void endGetSnowActData(const engine::Dictionary* params);
    void endGetLogin14Day(const engine::Dictionary* params);
    void endGetLogin14RD(const engine::Dictionary* params);
    void endGetExchangeData(const engine::Dictionary* params, int type);
    // A success with the level sent lowers the socks held by that level's need.
    void endExchange(const engine::Dictionary* params, int sentLevel = 0);
    // "push.sock.new": "|" and the message join the history, which keeps its last messages.
    void pushSocksMsg(const engine::Dictionary* params);

    // --- queries ---
    // The phase 1-7 of the world clock; missing phase times read 0.
    int checkActState() const;
    int getStartTime() const { return phaseTime("checkInStartTime"); }
    int getSnowTime() const { return phaseTime("snowBallStartTime"); }
    int getEndTime() const { return phaseTime("checkInEndTime"); }
    int phaseTime(const std::string& key) const;

    int sockRefreshTime = 0;                                   ///< world clock of the next refresh
    int sockLevel = 0;                                         ///< exchange level reached
    std::string sockHistory;                                   ///< history, pushed messages after "|"
    std::map<int, HVRSafeObject<SocksExInfo>> socksMap;        ///< exchange levels
    int loginCurrentDay = 0;                                   ///< fourteen-day log-in day
    int loginIsValid = 0;                                      ///< 1: today's log-in reward claimed
    std::map<int, HVRSafeObject<engine::Array>> loginRewardMap;  ///< log-in rewards by day
    int dayOfMonth = 0;                                        ///< the city's last day check; 0 none
    bool dayChanged = false;                                   ///< the day changed since
    double snowRefreshTime = 0;                                ///< "refreshTime", milliseconds as sent
    int maxThrowCount = 0;
    int todayThrowCount = 0;
    int curLevel = 0;
    int goldCostRecover = 0;
    std::array<int, 5> expArr{};                               ///< "expArr" reversed
    int goldThrowMultiply = 0;
    int goldCostThrow = 0;
    int resourceType = 0;                                      ///< 0 wood, 1 stone, 2 iron, 3 food
    int resourceNum = 0;
    int remainGold = 0;
    int m_exp = 0;
    int snowRequestKind = 0;                                   ///< kind of the last snowball request
    int free = 0;                                              ///< 1: the buy button costs nothing
    std::map<std::string, int> phaseTimes;                     ///< world clock of the phase times

private:
    ChristmasActController() = default;
    // The "sock" section: refresh time, level and the exchange levels.
    void takeSocks(const engine::Dictionary* sock);
};
