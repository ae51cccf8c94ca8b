#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"
#include "model/HVRAllianceGiftInfo.h"
#include "model/HVRAllianceInfo.h"
#include "model/HVRPlayerInfo.h"

// The alliance's help requests. This least form keeps what it is asked: the queues whose help
// was asked for and how often every member was helped at once. Main thread only.
class HVRAllianceManager : public engine::Ref {
public:
    HVR_SINGLETON(HVRAllianceManager, getInstance, purgeData)
    ~HVRAllianceManager() override = default;

    // Asks the alliance to help the job of the queue.
    void callHelp(int qid) { m_helpCalls.push_back(qid); }
    // Helps every open request of the members.
    void sendHelpAllToServer() { ++m_helpAllCount; }

    const std::vector<int>& getHelpCalls() const { return m_helpCalls; }
    int getHelpAllCount() const { return m_helpAllCount; }

    // --- asked by the building ring until the alliance trade comes ---
    // Opens the alliance trade view (a hint without a market); counted until the view comes.
    void openMarketView() { ++m_marketViewOpens; }
    int getMarketViewOpens() const { return m_marketViewOpens; }

    // The player left the alliance (a move to another kingdom); counted until the alliance comes.
    void onLeaveSuccess() { ++m_leaveCount; }
    // The same after "al.leave" and "al.dismiss"; the argument is kept.
    void onLeaveSuccess(engine::Ref* argument) {
        ++m_leaveCount;
        m_leaveArguments.push_back(argument);
    }
    const std::vector<HVRSafeObject<engine::Ref>>& getLeaveArguments() const { return m_leaveArguments; }
    int getLeaveCount() const { return m_leaveCount; }
    // A teleport invitation (its mail uid) was used.
    void endTeleport(const std::string& mailUid) { m_endedTeleports.push_back(mailUid); }
    const std::vector<std::string>& getEndedTeleports() const { return m_endedTeleports; }
    // --- asked by the alliance territory rings until the rally comes ---
    // Opens the rally against the tile; counted until the view comes.
    void openAllianceMassView(uint32_t targetIndex) { m_massViews.push_back(targetIndex); }
    const std::vector<uint32_t>& getMassViews() const { return m_massViews; }
    // 1 while an invitation to move next to the alliance waits for the world: the world opens the
    // city move for its mail when the area comes.
    int teleportInvitation = 0;
    std::string invitationMailUid;

    // Set when the join guide leads the player to the leader's tile on the world map.
    bool goToLeaderFromGuide = false;

    // --- the lists the alliance commands fill for the screens ---
    std::map<std::string, HVRSafeObject<HVRAllianceInfo>> allianceList;    ///< listed alliances by uid
    std::map<std::string, HVRSafeObject<HVRAllianceInfo>> userApplyMap;    ///< the player's applications
    std::map<std::string, HVRSafeObject<HVRAllianceInfo>> userInviteMap;   ///< invitations received
    std::map<std::string, HVRSafeObject<HVRPlayerInfo>> applyUserMap;      ///< applicants by player uid
    std::map<std::string, HVRSafeObject<HVRPlayerInfo>> rankUserMap;       ///< members by player uid
    std::map<std::string, HVRSafeObject<HVRPlayerInfo>> inviteUserMap;     ///< invitations sent, by player uid
    std::map<std::string, HVRSafeObject<HVRAllianceGiftInfo>> allianceGiftMap;  ///< gifts by gift id
    int listPageCount = 0;  ///< pages of the last paged list (10 a page)

private:
    HVRAllianceManager() = default;

    std::vector<int> m_helpCalls;
    std::vector<uint32_t> m_massViews;
    int m_helpAllCount = 0;
    int m_marketViewOpens = 0;
    int m_leaveCount = 0;
    std::vector<std::string> m_endedTeleports;
    std::vector<HVRSafeObject<engine::Ref>> m_leaveArguments;
};
