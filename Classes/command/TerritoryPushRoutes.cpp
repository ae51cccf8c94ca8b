/*
 * Ties the names of the territory pushes to their handlers in one fixed table. Six rows also name
 * a switch test, while the flush row has none and so does not depend on either switch.
 */
#include "command/PushRoutes.h"

#include <iterator>

#include "command/TerritoryPushes.h"
#include "model/HVRGlobalData.h"

namespace {

// Reads the switch at the moment of the call, so a later change of the global data counts without
// rebuilding the table.
bool territoryOn() { return HVRGlobalData::shared()->territorySwitch == 1; }
// This switch is on at 2, not at 1 like the one above.
bool resourceTerritoryOn() { return HVRGlobalData::shared()->territoryResourceSwitch == 2; }

}  // namespace

// The alliance territory pushes; those of forts and super mines are taken only while their switch is on.
PushRouteRows territoryPushRoutes() {
    // Static, because the returned rows refer to this array after the function has ended.
    static const PushRoute rows[] = {
        {"push.territory.create", &WorldAllianceAreaPush::handleResponse, &territoryOn},
        {"push.territory.cancel", &WorldAllianceAreaCancelPush::handleResponse, &territoryOn},
        {"push.territory.update", &TerritoryInformationPush::handleResponse, &territoryOn},
        {"push.territory.resource.create", &WolrdSuperMinePush::handleResponse, &resourceTerritoryOn},
        {"push.territory.resource.cancel", &WolrdSuperMineCancelPush::handleResponse, &resourceTerritoryOn},
        {"push.territory.resource.update", &TerritoryResourcePush::handleResponse, &resourceTerritoryOn},
        {"push.world.al.flush", &WorldAllianceRefreshPush::handleResponse},
    };
    return {rows, std::size(rows)};
}
