#pragma once

#include <set>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"

// The friends' gold mine: keeps the login section "goldmine" for its screens.
class HVRGoldMineController {
public:
    HVR_SINGLETON(HVRGoldMineController, getInstance, purgeData)

    void parseGoldMine(engine::Dictionary* goldMine) { m_goldMine = goldMine; }
    engine::Dictionary* getGoldMineData() const { return m_goldMine.get(); }

    // The friend pushes "push.hvr.friend.accepted", ".apply", ".delete" and ".refuse"; ignored
    // while the friends feature is off. Until the friend lists exist they are only logged.
    void handleResponse(engine::Dictionary* message);
    // "push.hvr.friend.online": marks the friend "params"."uid" online and posts
    // "HVR_REFRESH_FRIENDS_STATE".
    void handleFriendOnline(engine::Dictionary* message);
    bool isFriendOnline(const std::string& uid) const { return m_onlineFriends.count(uid) > 0; }

    // True while no friend works the mine (the mine's flag then stays hidden in the city); set
    // with the gold mine's screens.
    bool isIdle() const { return m_idle; }
    void setIdle(bool idle) { m_idle = idle; }

    // A friend asks to work the player's gold mine; set by the gold mine's screens when they come.
    bool hasApplyForMe() const { return applyForMe; }
    bool applyForMe = false;
    // The mine's reward is waiting, its work's progress (0 to 1) and left seconds; set with the
    // gold mine's screens.
    bool canGetReward() const { return m_canGetReward; }
    void setCanGetReward(bool ready) { m_canGetReward = ready; }
    float getProgress() const { return m_progress; }
    void setProgress(float progress) { m_progress = progress; }
    int getLeftTime() const { return m_leftTime; }
    void setLeftTime(int seconds) { m_leftTime = seconds; }
    // Takes the reward; until the request comes, each call is counted.
    void startGetReward() { ++m_rewardRequests; }
    int getRewardRequests() const { return m_rewardRequests; }

    // The friends' data: loaded or not (set with the friend lists when they come); the new
    // applications' check and the request for the data are counted until they come.
    bool friendsLoaded = false;
    void checkHasNewApplyForMe() { ++applyChecks; }
    void startGetFriendsData() { ++friendsRequests; }
    int applyChecks = 0;
    int friendsRequests = 0;
    // The friends working the mine; set with the gold mine's screens.
    int getHelpCount() const { return helpCount; }
    int helpCount = 0;

    // Applies for friendship to one uid or several joined by ";"; false without sending while the
    // friends feature is off, for an empty text, and for a pending application (hint "105389").
    // Until the friend commands come, each application is kept and its uids count as applied.
    bool startApplyFriend(const std::string& uids);
    const std::vector<std::string>& getSentApplications() const { return m_sentApplications; }
    // An application of the player to the uid waits; the uid is a friend. Filled with the friend
    // lists when they come.
    bool isBeingAppliedByMe(const std::string& uid) const { return m_appliedByMe.count(uid) > 0; }
    bool isMyFriend(const std::string& uid) const { return m_friends.count(uid) > 0; }
    void setFriend(const std::string& uid, bool isFriend);
    // Ends the friendship with the uid; false without sending while the friends feature is off or
    // for an empty uid. Until the friend commands come, each removal is kept.
    bool startDeleteFriend(const std::string& uid);
    const std::vector<std::string>& getSentRemovals() const { return m_sentRemovals; }

    bool friendSwitch = false;    ///< "friend_gold" k1
    bool goldMineSwitch = false;  ///< "friend_gold" k3

private:
    HVRGoldMineController() = default;

    HVRSafeObject<engine::Dictionary> m_goldMine;
    std::set<std::string> m_appliedByMe;      ///< uids the player applied to
    std::set<std::string> m_friends;          ///< the player's friends
    std::vector<std::string> m_sentApplications;
    std::vector<std::string> m_sentRemovals;
    std::set<std::string> m_onlineFriends;  ///< uids the server reported online
    bool m_idle = true;                     ///< no friend works the mine
    bool m_canGetReward = false;
    float m_progress = 0;
    int m_leftTime = 0;
    int m_rewardRequests = 0;
};
