#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSingleton.h"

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
    int getLeaveCount() const { return m_leaveCount; }
    // A teleport invitation (its mail uid) was used.
    void endTeleport(const std::string& mailUid) { m_endedTeleports.push_back(mailUid); }
    const std::vector<std::string>& getEndedTeleports() const { return m_endedTeleports; }
    // 1 while an invitation to move next to the alliance waits for the world: the world opens the
    // city move for its mail when the area comes.
    int teleportInvitation = 0;
    std::string invitationMailUid;

    // Set when the join guide leads the player to the leader's tile on the world map.
    bool goToLeaderFromGuide = false;

    // --- asked by the tile rings until the alliance war and trade come ---
    // The tile an alliance action of a ring is aimed at (the invitation, the fort placing); 0 none.
    int targetTile = 0;
    // The rally against the tile; the reinforcement of the ally at the tile; the resource help to
    // the ally (uid, castle level) at the tile. Each is kept until its view comes.
    void openAllianceMassView(int tile) { massViewTiles.push_back(tile); }
    void openYuanYunView(int tile) { reinforceViewTiles.push_back(tile); }
    void openAllianceTradeView(const std::string& uid, int level, int tile) {
        tradeViews.push_back({uid, level, tile});
    }
    struct TradeView {
        std::string uid;
        int level;
        int tile;
    };
    std::vector<int> massViewTiles, reinforceViewTiles;
    std::vector<TradeView> tradeViews;

private:
    HVRAllianceManager() = default;

    std::vector<int> m_helpCalls;
    int m_helpAllCount = 0;
    int m_marketViewOpens = 0;
    int m_leaveCount = 0;
    std::vector<std::string> m_endedTeleports;
};
