#pragma once

#include <set>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"
#include "model/HVRActivityEventInfo.h"
#include "model/HVRAllianceActInfo.h"

// The timed events: the score activity and the list of activities.
class HVRActivityController {
public:
    HVR_SINGLETON(HVRActivityController, getInstance, purgeData)

    // Replaces the activity list by one HVRActivityEventObj per dictionary of the array.
    void paraseEventObj(const engine::Array* list);

    HVRActivityEventInfo& getScoreActivity() { return m_scoreActivity; }
    // HVRActivityEventObj entries in display order, or null before the first list.
    engine::Array* getActivityList() const { return m_activityList.get(); }
    // Whether the activity centre is open (it then stands in the city); set with the events.
    bool activityIsOpen() const { return m_activityOpen; }
    void setActivityOpen(bool open) { m_activityOpen = open; }
    // Clears the game data's flags that open a view on entering the game.
    void enterGameOpenView();

    // Read by the city's activity buildings; set with the events' screens when they come.
    // The text the activity centre says; empty for none.
    const std::string& getActInfo() const { return m_actInfo; }
    void setActInfo(const std::string& text) { m_actInfo = text; }
    // Opens the activity centre; until its view comes, each call is counted.
    void openActivityView() { ++m_activityViewOpens; }
    int getActivityViewOpens() const { return m_activityViewOpens; }
    // The current score event ("scoreAct" of "score.login"); so far it is kept.
    void updateCurrentEvent(engine::Dictionary* event) { m_currentEvent = event; }
    engine::Dictionary* getCurrentEvent() const { return m_currentEvent.get(); }
    // A pushed activity; until the activity map comes, each one is kept.
    void addActivity(engine::Dictionary* activity) { addedActivities.emplace_back(activity); }
    std::vector<HVRSafeObject<engine::Dictionary>> addedActivities;
    // Asks for the login event data; until the request comes, each call is counted.
    void loginEventData() { ++m_loginEventRequests; }
    int getLoginEventRequests() const { return m_loginEventRequests; }
    // Whether the month-card entry of that number is shown.
    bool showMonthCard(int entry) const { return m_monthCardEntries.count(entry) != 0; }
    void setShowMonthCard(int entry, bool shown) {
        if (shown) m_monthCardEntries.insert(entry);
        else m_monthCardEntries.erase(entry);
    }

    // Posts a social-network action ("join_alliance") about an object (the alliance's name); until
    // the social posts come, the last one is kept.
    void facebookPostMethod(const std::string& action, const std::string& object) {
        m_lastSocialPost = action + " " + object;
    }
    const std::string& getLastSocialPost() const { return m_lastSocialPost; }

    // The alliance monster siege's state; its dialog refills it from each info reply.
    HVRAllianceActInfo& getAllianceActInfo() { return m_allianceActInfo; }
    // The siege's reward tables (dictionaries): the kill goals, the alliance ranking and the member
    // ranking; empty until a reward reply.
    engine::Array* getSiegeGoalRewards() const { return m_siegeGoalRewards.get(); }
    engine::Array* getSiegeAllianceRankRewards() const { return m_siegeAllianceRankRewards.get(); }
    engine::Array* getSiegeMemberRankRewards() const { return m_siegeMemberRankRewards.get(); }
    // Replaces the three tables by a reply's "msReward" ("gole", "allianceKill", "memberKill"); a
    // missing array leaves its table empty, entries that are no dictionary are dropped.
    void setSiegeRewards(const engine::Dictionary* msReward);

private:
    HVRActivityController();
    std::string m_lastSocialPost;

    HVRActivityEventInfo m_scoreActivity;
    HVRSafeObject<engine::Array> m_activityList;
    bool m_activityOpen = false;  ///< the activity centre is open
    std::string m_actInfo;
    int m_activityViewOpens = 0;
    int m_loginEventRequests = 0;
    std::set<int> m_monthCardEntries;  ///< month-card entries shown
    HVRAllianceActInfo m_allianceActInfo;
    HVRSafeObject<engine::Array> m_siegeGoalRewards, m_siegeAllianceRankRewards, m_siegeMemberRankRewards;
    HVRSafeObject<engine::Dictionary> m_currentEvent;
};
