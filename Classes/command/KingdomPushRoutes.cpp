#include "command/PushRoutes.h"

#include <iterator>

#include "command/KingdomPushes.h"

// The kingdom and throne pushes.
PushRouteRows kingdomPushRoutes() {
    static const PushRoute rows[] = {
        {"push.kingdom.name", &PushKingdomName::handleResponse},
        {"push.kingdom.officer.cls", &OfficerClearPush::handleResponse},
        {"push.kingdom.officer.add", &OfficerAddPush::handleResponse},
        {"push.kingdom.king", &PushKingdomKing::handleResponse},
        {"push.facilities.buff.info", &PushFacilitiesBuffInfo::handleResponse},
        {"push.kingdom.throne.owner", &PushKingdomThroneOwne::handleResponse},
        {"push.kingdom.facilities.owner", &PushLittleKingdomThroneOwne::handleResponse},
        {"push.kingdom.throne.owner.countdown", &PushKingdomThroneOwnerCountdown::handleResponse},
        {"push.kingdom.owner.facilities.countdown", &PushLittleKingdomThroneOwnerCountdown::handleResponse},
        {"push.kingdom.winner", &PushKingdomWinner::handleResponse},
        {"push.kingdom.facilities.winner", &PushLittleKingdomWinner::handleResponse},
        {"push.kingdom.throne.pic", &PushKingdomThronePic::handleResponse},
        {"push.kingdom.banner", &PushKingdomBanner::handleResponse},
        {"push.kingdom.res", &PushKingdomRes::handleResponse},
    };
    return {rows, std::size(rows)};
}
