#pragma once

#include <cstddef>

#include "command/PushRouteTable.h"

// One push family's rows of the dispatcher's route table.
struct PushRouteRows {
    const PushRoute* rows;
    size_t count;
};

// The push families' rows, each in its routes file beside the family's pushes
// (AlliancePushRoutes.cpp beside AlliancePushes.cpp). PushBase::routes() joins them in the order
// of its list (kFamilies in PushBase.cpp); a name is routed by one row of one family only.
PushRouteRows sessionPushRoutes();         // SessionPushRoutes.cpp
PushRouteRows playerPushRoutes();          // PlayerPushRoutes.cpp
PushRouteRows troopPushRoutes();           // TroopPushRoutes.cpp
PushRouteRows chatMailPushRoutes();        // ChatMailPushRoutes.cpp
PushRouteRows eventPushRoutes();           // EventPushRoutes.cpp
PushRouteRows marchPushRoutes();           // MarchPushRoutes.cpp
PushRouteRows worldTilePushRoutes();       // WorldTilePushRoutes.cpp
PushRouteRows territoryPushRoutes();       // TerritoryPushRoutes.cpp
PushRouteRows alliancePushRoutes();        // AlliancePushRoutes.cpp
PushRouteRows kingdomPushRoutes();         // KingdomPushRoutes.cpp
PushRouteRows friendPushRoutes();          // FriendPushRoutes.cpp

// The gate of the pushes about the player's alliance: a player who left it takes none of them
// (AlliancePushRoutes.cpp).
bool playerInAlliance();
