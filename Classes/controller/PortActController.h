#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"

// The box rewards of one online-time step.
class TimeExInfo : public engine::Ref {
public:
    TimeExInfo(engine::Array* list, int box);
    ~TimeExInfo() override = default;
    int level = 0;                        ///< the box number, from 1
    HVRSafeObject<engine::Array> reward;  ///< a copy of the box's reward list
};

// The sign-in rewards of one day ("loginReward" entry).
class DailyRwdInfo : public engine::Ref {
public:
    explicit DailyRwdInfo(const engine::Dictionary* dict);
    ~DailyRwdInfo() override = default;
    int day = 0;                            ///< "day"
    int showDay = 0;                        ///< "showDay"
    int multiple = 0;                       ///< "multiple"
    int vipMultiple = 0;                    ///< "vipMultiple"
    HVRSafeObject<engine::Array> reward;     ///< "reward"; empty when missing
    HVRSafeObject<engine::Array> vipReward;  ///< "vipReward"; empty when missing
};

// The port's rewards: online-time boxes, the seven-day sign-in with its VIP row, the next-day
// reward and the timed cargo reward with its local notice; and the item fly-outs to the store
// button. The logout reload purges it.
class PortActController : public engine::Ref {
public:
    HVR_SINGLETON(PortActController, getInstance, purgeData)
    ~PortActController() override = default;

    static constexpr int kCargoNotice = 89757;  ///< the local notice of the cargo reward
    static constexpr int kCargoRetries = 3;     ///< re-sends of a failed cargo claim

    // --- login data ---
    // "online_reward": "k1", "k2", ... while present, at most 99, replacing the old steps.
    void parseTimeDiv(const engine::Dictionary* group);

    // --- requests ---
    void startGetExchangeData(int type);
    void startExchange(int box);
    void startGetDailyRwdData();
    void startGetCheckInRwd(int vip, int num, int newNum, int oldNum);
    void startNextDayRwd();
    // The cargo claim; a failed send is sent again up to kCargoRetries times for each claim.
    void startTimeRwd();
    void getTimeRewardFail();

    // --- replies ---
    void endGetExchangeData(const engine::Dictionary* params, int type);
    void endExchange(const engine::Dictionary* params);
    void endGetDailyRwdData(const engine::Dictionary* params);
    void endGetCheckInRwd(const engine::Dictionary* params, int vip);
    void endNextDayRwd(const engine::Dictionary* params);
    void endTimeRwd(engine::Dictionary* params);

    // --- queries ---
    // The sign-in calendar, or the requests for its data.
    void getDailySignData();
    void showDailyRwd();
    // The boxes reached after that many online seconds.
    int getLvByTime(int seconds) const;
    int getMaxRwdLv() const;
    bool isNewDay() const;
    bool isLastDayFirstIn() const;
    bool isCanRwd() const;
    // Schedules the cargo reward's local notice when it lies ahead.
    void addPush();

    // --- fly-outs ---
    // Items ({"value": {"itemId", "rewardAdd" | "count" | "countString"}}) fly up and to the store button.
    void flyToolReward(engine::Array* list, bool bag);
    // The item entries (type 7) of a reward list, flown with flyToolReward.
    void flyReward(engine::Array* list, bool bag);
    // A reply's "reward" items fly, then the bag takes their counts.
    void flyLotteryReward(const engine::Dictionary* reply);
    // One purchase reward's items fly from the centre to slot's place (0 the window origin).
    void flyRewardOnlyOne(int slot, engine::Array* list);

    std::vector<int> timeDivs;                          ///< online minutes of box 1, 2, ...
    int use = 0;                                        ///< online seconds spent on claimed boxes
    int castleLV = 0;                                   ///< castle level of the box rewards
    int online = 0;                                     ///< online seconds the server reported
    int onlineStamp = 0;                                ///< server time stamp of `online`
    std::map<int, HVRSafeObject<TimeExInfo>> timeExMap;  ///< box rewards by box number
    int cargoRewardTime = 0;                            ///< server seconds the cargo is claimable; 0 none
    std::string cargoRewardInfo;                        ///< "rewardInfo"
    bool cargoOn = false;                               ///< "function_on" k4
    int currentDay = 0;                                 ///< sign-in day
    int isValid = 0;                                    ///< 1: today's normal sign-in claimed
    int isVipValid = 0;                                 ///< 1: today's VIP sign-in claimed
    int dayOfMonth = 0;                                 ///< the city's last day check; 0 none yet
    bool dayChanged = false;                            ///< the day changed since the last check
    int lastDayShown = 0;                               ///< the port dialog's last-day hint counter
    std::map<int, HVRSafeObject<DailyRwdInfo>> dailyRwdMap;  ///< sign-in rewards by day
    int cargoRetry = 0;                                 ///< re-sends of the current cargo claim

private:
    PortActController() = default;
    // The cargo dictionary of a reply or the login: claim time and description, each when present.
    void takeCargo(const engine::Dictionary* cargo);
    void sendTimeRwd();
};
