#pragma once

#include <set>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"

class HVRFriendInfo;

// The in-game friends and the friends' gold mine: the friend records, the applications both ways,
// the applications the player has seen, the mine's workers; the friend requests and their replies.
class HVRGoldMineController {
public:
    HVR_SINGLETON(HVRGoldMineController, getInstance, purgeData)

    static constexpr int kFinishedNotice = 201641;  ///< the local notice of the finished mine
    static constexpr int kMaxHelp = 5;              ///< helping friends per run, set by every parse

    // Applies a gold-mine dictionary ("nu", "rw", "ft", "st", "rt", "hn"; times in server
    // milliseconds) and schedules the finished mine's notice; nothing while the mine is off.
    void parseGoldMine(engine::Dictionary* goldMine);
    // (Re)schedules the local notice 201641 for the finish ahead; nothing once it has passed.
    void addPush();

    // --- pushes ---
    // "push.hvr.friend.accepted", ".apply", ".delete" and ".refuse"; ignored while the friends
    // feature is off. A record of the player's own uid is refused.
    void handleResponse(engine::Dictionary* message);
    // "push.hvr.friend.online": when the friends table holds "params"."uid", that record is on
    // line and free for the mine, and "HVR_REFRESH_FRIENDS_STATE" is posted; any other uid is
    // not kept.
    void handleFriendOnline(engine::Dictionary* message);
    bool isFriendOnline(const std::string& uid) const { return m_onlineFriends.count(uid) > 0; }

    // --- relations ---
    // 0 for an empty or unknown uid; else the record's stat, from the friends first.
    int getRelation(const std::string& uid) const;
    bool isMyFriend(const std::string& uid) const;
    // The player applied to the uid: a stored application, or one sent and not yet answered.
    bool isBeingAppliedByMe(const std::string& uid) const;
    bool isApplyingMe(const std::string& uid) const;
    bool isStranger(const std::string& uid) const { return getRelation(uid) == 0; }
    // The mine state of a friend (relation 1); 0 otherwise.
    int getFriendState(const std::string& uid) const;
    // The record in the friends table (friends and applicants), or null.
    HVRFriendInfo* getFriend(const std::string& uid) const;
    engine::Dictionary* getFriends() const { return m_friendTable.get(); }
    engine::Dictionary* getApplications() const { return m_applications.get(); }
    // Makes the uid a friend (relation 1) or removes it.
    void setFriend(const std::string& uid, bool isFriend);
    // The friends feature is on and somebody applies to the player.
    bool hasApplyForMe() const;
    // Posts "HVR_HAS_NEW_FRIEND_APPLY" with the uid for every applicant not seen yet.
    void checkHasNewApplyForMe();

    // --- seen applications: an exact set per account, stored as "uid;uid;" ---
    void addInfoToApplySeenLocal(const std::string& uid);
    // True for an empty uid.
    bool hasInfoInApplySeenLocal(const std::string& uid) const;
    void delInfoFromApplySeenLocal(const std::string& uid);
    // Only the present applicants count as seen.
    void resetLocalSeenApply();

    // --- the mine's workers (at most five; the sixth drops the oldest) ---
    void initKuGongInfo();
    void addKuGongInfo(const std::string& uid);
    // The five scripted workers "1" to "5" of the first mine.
    void initFirstMineKuGongInfo();
    const std::vector<std::string>& getWorkers() const { return m_workers; }
    bool isFirstMine() const { return m_firstMine; }
    // Seconds of the call-back cool-down left; 0 when none.
    int getCallBackLeftTime() const;

    // --- the mine's phases, against the server clock (seconds) ---
    // The run is over and its reward collected (or none ever ran).
    bool isIdle() const;
    // The run is over and its reward waits.
    bool canGetReward() const;
    // Seconds to the finish; negative after it.
    int getLeftTime() const;
    // The run's share done, 0 to 1; 1 for an empty span and before the start.
    float getProgress() const;
    int getFinishTime() const { return m_finishTime; }
    int getStartTime() const { return m_startTime; }
    bool getCanHelp() const { return m_canHelp; }
    // Helping friends allowed per run, help given in this run and the help time in seconds.
    int getMaxHelp() const { return m_maxHelp; }
    int getHelpCount() const { return m_helpCount; }
    int getHelpTime() const { return m_helpTime; }
    // Collects the reward; only with the mine on.
    void startGetReward();

    // The friend list has been received once since login.
    bool friendsLoaded = false;
    // The friend list dialog is open: applications pushed meanwhile count as seen.
    bool friendListOpen = false;
    // Asks for the friend list ("hvr.friend.get"); only with the friends feature on.
    void startGetFriendsData();

    // --- requests ---
    // Applies for friendship to one uid or several joined by ";"; false without sending while the
    // friends feature is off, for an empty text, and for a pending application (hint "105389").
    bool startApplyFriend(const std::string& uids);
    // Ends the friendship with the uid; false without sending while the friends feature is off or
    // for an empty uid.
    bool startDeleteFriend(const std::string& uid);
    // Refuses the application of a uid of the friends table; accepts an application.
    void startRejectApply(const std::string& uid);
    void startAcceptApply(const std::string& uid);
    // Starts the mine with the uids joined by "|"; more friends help it. Only with the mine on.
    void startWork(const std::string& uids);
    void startHelp(const std::string& uids);
    void startCallBackFriend();

    // --- replies (the params of each) ---
    void endApplyFriend(engine::Dictionary* dict, bool silent);
    void endDeleteFriend(engine::Dictionary* dict);
    void endRejectApply(engine::Dictionary* dict);
    void endAcceptApply(engine::Dictionary* dict);
    void endCallBackFriend(engine::Dictionary* dict);
    void endGetFriendsData(engine::Dictionary* dict);
    void endWork(engine::Dictionary* dict);
    void endHelp(engine::Dictionary* dict);
    void endGetReward(engine::Dictionary* dict);

    bool friendSwitch = false;    ///< "friend_gold" k1
    bool goldMineSwitch = false;  ///< "friend_gold" k3

    // The store key of the seen applications of the account with the uid.
    static std::string seenKey(const std::string& ownUid);

private:
    HVRGoldMineController();

    // The seen set of the current account, read from and written to the store.
    std::set<std::string> readSeen() const;
    void writeSeen(const std::set<std::string>& seen) const;
    // Marks the friend records of the uids of the list with the mine state; returns whether the
    // list was an array. With addWorkers, each marked uid joins the workers.
    bool markFriends(engine::Array* uids, int state, bool addWorkers);
    // The mine's work or help reply, steps shared by both; false on an error.
    bool applyMineReply(engine::Dictionary* dict, bool& hadUids);

    HVRSafeObject<engine::Dictionary> m_friendTable;   ///< uid -> HVRFriendInfo, relations 1 and 3
    HVRSafeObject<engine::Dictionary> m_applications;  ///< uid -> HVRFriendInfo, relation 2
    std::set<std::string> m_appliedByMe;               ///< applications sent, not yet answered
    std::set<std::string> m_onlineFriends;  ///< friends reported on line: uids the friends table held then
    std::vector<std::string> m_workers;
    int m_callBackTime = 0;  ///< server seconds; end of the call-back cool-down
    bool m_firstMine = false;
    bool m_rewardTaken = true;  ///< "rw"
    int m_finishTime = 0;       ///< "ft", server seconds
    int m_startTime = 0;        ///< "st", server seconds
    bool m_canHelp = false;
    int m_maxHelp = kMaxHelp;
    int m_helpCount = 0;  ///< "hn"
    int m_helpTime = 0;   ///< "rt", seconds
};
