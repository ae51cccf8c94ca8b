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
