/*
 * Maps the names of server pushes to the static handlers that apply them to the player's alliance.
 * A row pairs one name with one handleResponse, and three rows add playerInAlliance as a third
 * entry. The table is built once and handed out as the array with its length.
 */
#include "command/PushRoutes.h"

#include <iterator>

#include "command/AlliancePushes.h"
#include "model/HVRGlobalData.h"

// Asks the shared player record on every call, so the answer follows a join or leave applied in
// the meantime.
bool playerInAlliance() { return HVRGlobalData::shared()->playerInfo.isInAlliance(); }

// The pushes of the player's alliance.
PushRouteRows alliancePushRoutes() {
    // Static because the returned value refers to this array after the call has ended; a plain
    // local would dangle.
    static const PushRoute rows[] = {
        {"push.al.sign", &AlliacnePushSignRewardCount::handleResponse},
        {"push.al.active", &AlliacnePushDailyActRewardCount::handleResponse},
        {"push.al.active.mission", &AlliacnePushDailyActGroupRewardCount::handleResponse},
        {"push.al.contribution.num", &AlliacnePushDailycontrPresonCount::handleResponse},
        {"push.al.contribution.cur", &AlliacnePushDailycontrbutionPerson::handleResponse},
        {"push.al.join", &AllianceJoinPush::handleResponse},
        {"push.al.update", &PushAllianceUpdate::handleResponse, &playerInAlliance},
        {"push.al.leave", &AllianceLeavelPush::handleResponse},
        {"push.al.help.update", &AlliacnePushHelpUpdate::handleResponse},
        {"push.al.help.new", &AlliacnePushHelpNew::handleResponse},
        {"push.al.dismiss", &AllianceDismissPush::handleResponse},
        {"push.al.leader.trans", &PushAllianceLeaderTrans::handleResponse, &playerInAlliance},
        {"player.rank", &PushPlayerAllianceRank::handleResponse},
        {"push.al.science", &PushAllianceScience::handleResponse},
        {"push.al.fight.bulletin", &PushAllianceFightBulletin::handleResponse},
        {"al.shop.update", &AllianceShopPush::handleResponse},
        {"al.point.push", &AlliancePointPush::handleResponse},
        {"push.al.event", &AllianceEventPush::handleResponse, &playerInAlliance},
    };
    return {rows, std::size(rows)};
}
