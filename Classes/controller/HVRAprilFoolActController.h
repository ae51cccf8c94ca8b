#pragma once

#include <map>
#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"

// One level of the april-fool exchange, read from one entry of "rewards".
class AprilFoolInfo : public engine::Ref {
public:
    // Null for an entry that is no dictionary.
    static AprilFoolInfo* create(const engine::Dictionary* entry);
    ~AprilFoolInfo() override = default;
    AprilFoolInfo& operator=(const AprilFoolInfo& other);

    int level = 0;                             ///< "level"
    int needNum = 0;                           ///< "needNum": tokens needed, never below 0
    std::string rewardId;                      ///< "rewardId"
    HVRSafeObject<engine::Dictionary> reward;  ///< the first entry of "reward"; null for none

private:
    AprilFoolInfo() = default;
};

// The april-fool exchange: tokens (item 209174) traded for rewards level after level, the offer
// refreshing at a server time. The login loader purges it and sets the open flag.
class HVRAprilFoolActController : public engine::Ref {
public:
    HVR_SINGLETON(HVRAprilFoolActController, getInstance, purgeData)
    static HVRAprilFoolActController* shared() { return getInstance(); }

    static constexpr int kTokenItem = 209174;

    // Forgets the event: closed, refresh time 0, level -1, no levels.
    void purge();

    virtual int getIsAprilFoolActOpen() const { return m_open; }
    virtual void setIsAprilFoolActOpen(int open) { m_open = open; }
    virtual int getRefreshTime() const { return refreshTime; }
    virtual void setRefreshTime(int time) { refreshTime = time; }
    virtual int getLevel() const { return level; }

    // "activity.exchange.info" {"type": 5}.
    void startExchangeData();
    // "activity.exchange.reward" {"type": 5, "level": level + 1}; a refusal or no answer posts
    // "APRILFOOL_REFRESHDATA" "0".
    void exchangeReward();

    // The reply of the event data: nothing without "activity".
    void parseData(engine::Dictionary* params);
    // The reply of an exchange: level, rewards given, tokens held, and the new event data.
    void exchangeRewardBack(engine::Dictionary* params);

    // The level of that number; null when not held.
    AprilFoolInfo* infoOf(int levelNumber) const;

    int refreshTime = 0;  ///< world clock of the next refresh
    int level = -1;       ///< the last level exchanged; -1 until known
    std::map<int, HVRSafeObject<AprilFoolInfo>> rewardMap;  ///< exchange levels by level

private:
    HVRAprilFoolActController() = default;
    // Refresh time and levels of an "activity" section.
    void takeActivity(const engine::Dictionary* activity);

    int m_open = 0;  ///< "activityOn"
};
