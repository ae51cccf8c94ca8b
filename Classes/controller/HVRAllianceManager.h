#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"
#include "model/HVRAllianceEventInfo.h"
#include "model/HVRAllianceGiftInfo.h"
#include "model/HVRAllianceInfo.h"
#include "model/HVRPlayerInfo.h"

// One alliance right: the index into a rank's row of rights, named by the database field that
// holds it.
enum RankType {
    kRankRankName = 0,
    kRankFlag,
    kRankBriefName,
    kRankName,
    kRankDissolve,
    kRankTransfer,
    kRankKick,
    kRankSlogan,
    kRankRecruitment,
    kRankInvite,
    kRankAnnouncement,
    kRankAllianceLanguage,
    kRankAllianceShop,
    kRankAllianceScience,
    kRankAllianceActivity,
    kRankComment,
    kRankRankDown,
    kRankRankUp,
    kRankQuit,
    kRankRankDetails,
    kRankHelp,
    kRankTrade,
    kRankMember,
    kRankAllMail,
    kRankChangeColor,
    kRankTypeCount
};

// The alliance: each rank's rights (database group "rank"), the event log, the lists the alliance
// commands fill for the screens, and the entry points other screens call (help, teleport
// invitations, reinforcement, rally, trade, leaving). The player's rank is the alliance record's
// `rank`. Main thread only.
class HVRAllianceManager : public engine::Ref {
public:
    // purgeData ends the instance (lists, events, invitation state); the logout's reset calls it.
    HVR_SINGLETON(HVRAllianceManager, getInstance, purgeData)
    ~HVRAllianceManager() override = default;

    // The database fields of the rights, in RankType order.
    static const char* const kRankFields[kRankTypeCount];
    // The key of the announcement in the event map.
    static constexpr const char* kAnnounceEventKey = "notice_0123456789";
    // The event map keeps at most this many events, the announcement among them; the oldest go.
    static constexpr size_t kMaxEvents = 1000;

    // --- rights ---
    // Reloads the rights from the database group "rank": a row per rank 1 to 5 ("id" 7101 to
    // 7105), 25 integers in RankType order, a missing field 0; the first item of a rank decides.
    void loadRankRights();
    // True when the rank's row holds 1 at the right's index; false for a rank outside 1 to 5, a
    // right outside the table, or a row that is missing or short.
    bool checkRight(int type, int rank) const;
    const std::vector<int>& getRankRights(int rank) const;

    // --- events ---
    // Puts the alliance's announcement into the event map, or refreshes it (time and text).
    void addAnnounceEvent();
    // Stores an event under its key, or makes the held one parse the dictionary again; the oldest
    // events other than the announcement go past kMaxEvents. Null or keyless dictionaries change
    // nothing. The stored record, or null.
    HVRAllianceEventInfo* putEvent(const engine::Dictionary* dict);
    void clearEvents();
    const std::map<std::string, HVRSafeObject<HVRAllianceEventInfo>>& getEvents() const { return m_events; }

    // --- entry points ---
    // Helps every open request of the members: "al.helpall", the analytics event, the count to 0.
    void sendHelpAllToServer();
    // Asks the alliance to help the queue of that id; nothing for a queue not in the game data.
    void callHelp(int qid);
    // Invites an ally to teleport next to the player; targetPoint below 0 sends none. Nothing when
    // a text is empty, the alliance is not the player's or the player's rank is 2 or lower.
    void startInviteTeleport(const std::string& targetUid, const std::string& allianceId, int targetPoint);
    // A city move made on a teleport invitation: the invitation mail (type 26) is dealt with.
    void endTeleport(const std::string& mailUid);
    // Sends reinforcements to the city on that tile (nothing for 0 or below); the march-limit
    // alert when every march is out.
    void openYuanYunView(int tileIndex);
    // The resource trade with an ally; a hint without a market.
    void openAllianceTradeView(const std::string& uid, int cityLevel, int tileIndex);
    // Starts a rally on a tile; a hint without a war hall.
    void openAllianceMassView(int tileIndex);
    // The member list of the player's alliance; a hint without a market.
    void openMarketView();
    // Joins a rally's attack on a tile.
    void onAttackView(int tileIndex);
    // The player left the alliance, was removed or it was dissolved: the record, events, chat,
    // dialogs and stored headings are reset. An engine Bool holding false sends no analytics event.
    void onLeaveSuccess(engine::Ref* argument = nullptr);
    // How often onLeaveSuccess ran, and how often the market view was asked for.
    int getLeaveCount() const { return m_leaveCount; }
    int getMarketViewOpens() const { return m_marketViewOpens; }

    // --- the lists the commands fill ---
    std::map<std::string, HVRSafeObject<HVRAllianceInfo>> allianceList;   ///< search results by alliance uid
    std::map<std::string, HVRSafeObject<HVRAllianceInfo>> userApplyMap;   ///< "al.userapplylist" by alliance uid
    std::map<std::string, HVRSafeObject<HVRAllianceInfo>> userInviteMap;  ///< "al.userinvitelist" by alliance uid
    std::map<std::string, HVRSafeObject<HVRPlayerInfo>> applyUserMap;     ///< "al.applylist" by player uid
    std::map<std::string, HVRSafeObject<HVRAllianceGiftInfo>> allianceGiftMap;  ///< gifts by gift uid
    std::map<std::string, HVRSafeObject<HVRPlayerInfo>> rankUserMap;      ///< "al.rank" members by player uid
    int listPageCount = 0;     ///< pages of ten of the last apply or invite list
    bool joinListFlag = false; ///< the search list reloads on entering
    // The resource trade's working values.
    struct TradeValues {
        double rate = 0;       ///< tax rate, a fraction
        double capacity = 0;   ///< load limit: the highest total weight
        double load = 0;       ///< total weight of the chosen amounts
        double otherLoad = 0;  ///< weight of the rows but the one changed last
    } tradeValues;
    int inviteTeleportPoint = -1;  ///< the free tile picked for a territory or an invitation teleport
    // 1 while an invitation to move next to the alliance waits for the world: the world opens the
    // city move for its mail when the area comes.
    int pendingInviteMove = 0;
    std::string inviteMailUid;
    // Set when the join guide leads the player to the leader's tile on the world map.
    bool goToLeaderFromGuide = false;

    std::map<std::string, HVRSafeObject<HVRPlayerInfo>> inviteUserMap;  ///< invitations sent, by player uid
    // The tile an alliance action of a ring is aimed at (the invitation, the fort placing); 0 none.
    int targetTile = 0;

private:
    HVRAllianceManager() = default;
    // addAnnounceEvent, then loadRankRights; runs once the accessor answers the new instance.
    void initSingleton();

    std::array<std::vector<int>, 5> m_rankRights;
    std::map<std::string, HVRSafeObject<HVRAllianceEventInfo>> m_events;
    // The stored events but the announcement by (time, key): the oldest goes first.
    std::set<std::pair<int, std::string>> m_eventAges;
    int m_leaveCount = 0;
    int m_marketViewOpens = 0;
};
