#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"

// The winter event; its data and screens come with the events.
class ChristmasActController : public engine::Ref {
public:
    // Deletes the singleton (the logout reload); the next getInstance() starts empty.
    HVR_SINGLETON(ChristmasActController, getInstance, purgeData)

    // Read by the Christmas tree of the city; set with the event when it comes.
    bool hasPhaseTimes = false;  ///< the event's phase times arrived
    int phase = 0;               ///< the event's phase (1 to 7)
    int checkActState() const { return phase; }
    // Asks for the phase times; until the request comes, each call is counted.
    void startGetActTime() { ++timeRequests; }
    int timeRequests = 0;

    // The day of the month the city last saw (0: none yet), and whether it changed since.
    int rememberedDay = 0;
    bool dayChanged = false;

    // The replies of the event's requests; each keeps the params it is handed.
    void endGetActTime(engine::Dictionary* params);
    void endGetExchangeData(engine::Dictionary* params, int mode);
    void endExchange(engine::Dictionary* params);
    // The current day, the validity and the 14-day rewards by day ("rewards": an array, day 1 first).
    void endGetLogin14Day(engine::Dictionary* params);
    void endGetLogin14RD(engine::Dictionary* params);

    engine::Dictionary* getActTimeData() const { return m_actTime.get(); }
    engine::Dictionary* getExchangeData() const { return m_exchange.get(); }
    int getExchangeMode() const { return m_exchangeMode; }
    engine::Dictionary* getExchangeResult() const { return m_exchangeResult.get(); }
    engine::Dictionary* getLogin14Reward() const { return m_login14Reward.get(); }

    // A new sock message ("msg" of the push); until the socks' history comes, each push is kept.
    void pushSocksMsg(engine::Dictionary* params) { sockPushes.emplace_back(params); }
    // The snowball event's state; until it comes, each reply is kept.
    void endGetSnowActData(engine::Dictionary* params) { snowReplies.emplace_back(params); }
    std::vector<HVRSafeObject<engine::Dictionary>> sockPushes, snowReplies;

    int login14Day = 0;                              ///< "day"
    bool login14Valid = false;                       ///< "valid"
    std::map<int, HVRSafeObject<engine::Dictionary>> login14Rewards;  ///< by day, from 1

private:
    ChristmasActController() = default;
    HVRSafeObject<engine::Dictionary> m_actTime;
    HVRSafeObject<engine::Dictionary> m_exchange;
    HVRSafeObject<engine::Dictionary> m_exchangeResult;
    HVRSafeObject<engine::Dictionary> m_login14Reward;
    int m_exchangeMode = 0;
};
