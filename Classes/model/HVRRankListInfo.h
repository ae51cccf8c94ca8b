#pragma once

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// The player's places in the ranking lists and the rows last loaded. Each list owns one reference
// to each of its rows; a reply empties a list before filling it again.
class HVRRankListInfo {
public:
    HVRRankListInfo();
    HVRRankListInfo(const HVRRankListInfo&) = delete;
    HVRRankListInfo& operator=(const HVRRankListInfo&) = delete;

    // The params of an alliance list reply: "selfRanking" (kept unless a number) and the rows of
    // "allianceRanking", in order, up to the first element that is no dictionary.
    void updateAllianceRanks(const engine::Dictionary* params);
    // The same for a player list reply: "selfRanking", "refreshTime" (ms) and "serverRanking"; a
    // row whose "power" is no number is left out.
    void updatePlayerRanks(const engine::Dictionary* params);
    // An equipment list reply of this server (scope 0) or of all servers (1): "selfRanking" and
    // "serverRanking" without the rows of power 0 or of no number; the list's load flag is
    // cleared. Any other scope changes nothing.
    void updateEquipRanks(const engine::Dictionary* params, int scope);

    int selfPlayerRank = 0;          ///< "selfRanking" of the player lists
    int selfAllianceRank = 0;        ///< the place of the player's alliance
    int selfLocalEquipRank = 0;      ///< place in the equipment list of this server
    int selfGlobalEquipRank = 0;     ///< place in the equipment list of all servers
    HVRSafeObject<engine::Array> allianceRanks;     ///< HVRAllianceRankInfo rows
    HVRSafeObject<engine::Array> playerRanks;       ///< HVRPlayerRankInfo rows
    bool localEquipNeedsLoad = true;                ///< the list of this server is to be fetched
    HVRSafeObject<engine::Array> localEquipRanks;   ///< HVREquipmentRankInfo rows of this server
    bool globalEquipNeedsLoad = true;               ///< the list of all servers is to be fetched
    HVRSafeObject<engine::Array> globalEquipRanks;  ///< HVREquipmentRankInfo rows of all servers
};
