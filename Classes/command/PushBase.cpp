/*
 * Takes a server message, reads its "cmd" and hands the whole message to the function that kRoutes
 * lists for that name. Two gates come before the lookup, in a fixed order: first the background
 * state, then the login state, both read from HVRGlobalData. A row may add a condition of its own,
 * which is tested anew for each message that reaches it. PushRouteTable indexes the rows on first
 * use and later calls share that index, so a new push needs a row in kRoutes and, where no push
 * class fits, a small adapter function like those above the table.
 */
#include "command/PushBase.h"

#include <iterator>
#include <string>

#include "command/AlliancePushes.h"
#include "command/ChatMailPushes.h"
#include "command/EventPushes.h"
#include "command/KingdomPushes.h"
#include "command/MarchChangePushes.h"
#include "command/MarchOutcomePushes.h"
#include "command/PlayerPushes.h"
#include "command/PushInit.h"
#include "command/PushInitError.h"
#include "command/PushUserGmOff.h"
#include "command/PushUserOff.h"
#include "command/ServerStop.h"
#include "command/SystemUpdatePush.h"
#include "command/TerritoryPushes.h"
#include "command/TroopPushes.h"
#include "command/WorldMarchPush.h"
#include "command/WorldTilePushes.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRGoldMineController.h"
#include "controller/HVRQueueController.h"
#include "model/HVRGlobalData.h"

using namespace engine;

namespace {

// Four rows share this adapter: accepted, apply, delete and refuse. The message is passed whole,
// with its "cmd" still inside, because the call itself says nothing about which of the four names
// arrived.
void friendPush(Dictionary* message) { HVRGoldMineController::getInstance()->handleResponse(message); }
// Kept apart from friendPush because the online push goes to a different method of the same
// controller; it too receives the whole message and not just its "params".
void friendOnline(Dictionary* message) { HVRGoldMineController::getInstance()->handleFriendOnline(message); }
// An adapter is needed because a row holds a plain function pointer, while pushQueue is called on
// the controller's instance.
void vipQueueOpen(Dictionary* message) { HVRQueueController::getInstance()->pushQueue(message); }
// No command sends "build.ccd"; its replies still carry a building speed-up.
void buildCostCD(Dictionary* message) {
    // Unlike the other adapters, this one unwraps the message and passes on "params" alone. The
    // cast yields null when "params" is not a dictionary, and retCostCD then receives that null.
    HVRBuildingController::getInstance()->retCostCD(dynamic_cast<Dictionary*>(message->objectForKey("params")));
}

// Gates the create, cancel and update rows of "push.territory". The dispatcher calls it for each
// such message and not when the table is built, so a change of the switch counts from the next
// push on. The match is exact: with a value of 2, for instance, these three rows take nothing.
bool territoryOn() { return HVRGlobalData::shared()->territorySwitch == 1; }
// Gates the three "push.territory.resource" rows and compares with 2, not 1, on a switch separate
// from the one in territoryOn. The two conditions are independent: one group of rows can be on
// while the other is off.
bool resourceTerritoryOn() { return HVRGlobalData::shared()->territoryResourceSwitch == 2; }
// The pushes about the player's alliance: a player who left it takes none of them.
bool inAlliance() { return HVRGlobalData::shared()->playerInfo.isInAlliance(); }

// One row per name; a second row of a name is refused when the table is checked (PushRouteTable).
const PushRoute kRoutes[] = {
    {"init.error", &PushInitError::handleResponse},
    {"init", &PushInit::handleResponse},
    {"push.city.refresh", &ResourcesPush::handleResponse},
    {"push.pcounter", &BattlePush::handleResponse},
    {"push.chat", &ChatPush::handleResponse},
    {"push.user.update", &UserDataUpdatePush::handleResponse},
    {"push.mail", &MailPush::handleResponse},
    {"push.adreward", &AdRewardPush::handleResponse},
    {"task.push", &QuestDataPush::handleResponse},
    {"lord.recover.energy", &EnergyPush::handleResponse},
    {"achieve.push", &AchievementPush::handleResponse},
    {"push.enemy.report", &EnemyReportPush::handleResponse},
    {"push.world.march", &WorldMarchPush::handleResponse},
    {"push.world.march.win", &WorldMarchWinPush::handleResponse},
    {"push.world.march.fail", &WorldMarchLosePush::handleResponse},
    {"push.monster.siege.def.win", &WorldMarchLosePush::handleResponse},
    {"push.monster.siege.def.fail", &WorldMarchWinPush::handleResponse},
    {"push.world.march.spd", &WorldMarchSpeedUpPush::handleResponse},
    {"push.world.march.retreat", &WorldMarchCancelPush::handleResponse},
    {"army.food", &ArmyFoodPush::handleResponse},
    {"push.world.mv", &WorldTeleportPush::handleResponse},
    {"push.territory.create", &WorldAllianceAreaPush::handleResponse, &territoryOn},
    {"push.territory.cancel", &WorldAllianceAreaCancelPush::handleResponse, &territoryOn},
    {"push.territory.update", &TerritoryInformationPush::handleResponse, &territoryOn},
    {"push.territory.resource.create", &WolrdSuperMinePush::handleResponse, &resourceTerritoryOn},
    {"push.territory.resource.cancel", &WolrdSuperMineCancelPush::handleResponse, &resourceTerritoryOn},
    {"push.territory.resource.update", &TerritoryResourcePush::handleResponse, &resourceTerritoryOn},
    {"push.world.march.compete", &WorldMarchCompetePush::handleResponse},
    {"push.world.user.crash", &WorldCrashPush::handleResponse},
    {"push.world.injured", &BeenAttackedPush::handleResponse},
    {"affairs.push", &AffairsPush::handleResponse},
    {"alliance.affair", &LeagueAffairsPush::handleResponse},
    {"push.task.complete", &QuestDataPush::handleResponse},
    {"push.task.new", &QuestDataPush::handleResponse},
    {"tavern.push", &TavernPush::handleResponse},
    {"world.refresh", &WorldRefreshPush::handleResponse},
    {"player.info", &PlayerInfoPush::handleResponse},
    {"push.world.relic.reset.time", &WorldRelicUpdatePush::handleResponse},
    {"push.world.relic.finish", &WorldRelicFinishPush::handleResponse},
    {"push.world.tower", &WorldTowerPush::handleResponse},
    {"act.score.gcm", &ActivityPush::handleResponse},
    {"push.score.update", &ActivityScorePush::handleResponse},
    {"push.stamina.rollback", &StaminaRollbackPush::handleResponse},
    {"push.bs", &EmailConfirmPush::handleResponse},
    {"push.al.sign", &AlliacnePushSignRewardCount::handleResponse},
    {"push.al.active", &AlliacnePushDailyActRewardCount::handleResponse},
    {"push.al.active.mission", &AlliacnePushDailyActGroupRewardCount::handleResponse},
    {"push.al.contribution.num", &AlliacnePushDailycontrPresonCount::handleResponse},
    {"push.al.contribution.cur", &AlliacnePushDailycontrbutionPerson::handleResponse},
    {"push.al.join", &AllianceJoinPush::handleResponse},
    {"push.al.update", &PushAllianceUpdate::handleResponse, &inAlliance},
    {"push.al.leave", &AllianceLeavelPush::handleResponse},
    {"defence.push", &DefencePush::handleResponse},
    {"hospital.receive", &HospitalReceivePush::handleResponse},
    {"genInfo.push", &GeneralPush::handleResponse},
    {"push.item.add", &ItemAddPush::handleResponse},
    {"push.item.del", &ItemDelPush::handleResponse},
    {"army.open", &ArmyOpenPush::handleResponse},
    {"fort.open", &FortOpenPush::handleResponse},
    {"push.pay", &PayPush::handleResponse},
    {"push.world.explore", &ExplorePush::handleResponse},
    {"army.up", &GeneralUpdateDataPush::handleResponse},
    {"army.info", &ArmyInfoPush::handleResponse},
    {"push.server.stop", &ServerStop::handleResponse},
    {"push.al.help.update", &AlliacnePushHelpUpdate::handleResponse},
    {"push.al.help.new", &AlliacnePushHelpNew::handleResponse},
    {"push.al.dismiss", &AllianceDismissPush::handleResponse},
    {"push.al.leader.trans", &PushAllianceLeaderTrans::handleResponse, &inAlliance},
    {"player.rank", &PushPlayerAllianceRank::handleResponse},
    {"push.al.science", &PushAllianceScience::handleResponse},
    {"push.user.off", &PushUserOff::handleResponse},
    {"user.same", &PushUserOff::handleResponse},
    {"push.user.gm.off", &PushUserGmOff::handleResponse},
    {"push.al.fight.bulletin", &PushAllianceFightBulletin::handleResponse},
    {"push.alliance.march.spd", &PushAllianceMarchSpd::handleResponse},
    {"push.alliance.num", &PushAllianceNum::handleResponse, &inAlliance},
    {"push.world.al.flush", &WorldAllianceRefreshPush::handleResponse},
    {"al.shop.update", &AllianceShopPush::handleResponse},
    {"al.point.push", &AlliancePointPush::handleResponse},
    {"exchange.new", &GoldExchangePush::handleResponse},
    {"push.server.tostop", &SystemUpdatePush::handleResponse},
    {"resource.time.refresh", &ResBuildingsPush::handleResponse},
    {"push.world.res.spd", &ResourceSpeedPush::handleResponse},
    {"push.al.event", &AllianceEventPush::handleResponse, &inAlliance},
    {"push.chat.ban", &ChatBanPush::handleResponse},
    {"push.world.get", &WorldProtectUpdatePush::handleResponse},
    {"push.world.resource.prt", &WorldResourceProtectUpdatePush::handleResponse},
    {"mine.help.push", &MineHelpPush::handleResponse},
    {"mine.call.push", &MineCallHelpPush::handleResponse},
    {"push.act.time", &WorldActivityPush::handleResponse},
    {"push.sock.new", &ChristmasPush::handleResponse},
    {"push.kingdom.name", &PushKingdomName::handleResponse},
    {"push.world.march.del", &WorldMarchDeletePush::handleResponse},
    {"push.kingdom.trebuchet.att", &WorldTrebuchetAttPush::handleResponse},
    {"push.world.march.add", &WorldMarchAddPush::handleResponse},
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
    {"push.businessman.refresh", &MerchantePush::handleResponse},
    {"push.kingdom.throne.pic", &PushKingdomThronePic::handleResponse},
    {"push.kingdom.banner", &PushKingdomBanner::handleResponse},
    {"push.kingdom.res", &PushKingdomRes::handleResponse},
    {"push.achieve.complete", &AchieveCompletePush::handleResponse},
    {"push.monster.attack", &MonsterAttackPush::handleResponse},
    {"push.picVer.update", &CustomPicPush::handleResponse},
    {"push.daily.quest", &DailyActivePush::handleResponse},
    {"push.chat.room.msg", &ChatRoomMsgPush::handleResponse},
    {"push.popup.5star", &Popup5starPush::handleResponse},
    {"push.hvr.friend.accepted", &friendPush},
    {"push.hvr.friend.apply", &friendPush},
    {"push.hvr.friend.delete", &friendPush},
    {"push.hvr.friend.refuse", &friendPush},
    {"push.hvr.friend.online", &friendOnline},
    {"push.vip.queue.open", &vipQueueOpen},
    {"build.ccd", &buildCostCD},
    {"push.nextday.reward", &HVRNextDayRewardPush::handleResponse},
    {"push.task7day.complete", &CompTimeForPlayPush::handleResponse},
};

}  // namespace

void PushBase::handleResponse(Dictionary* message) {
    // From here on the message is not null, which is why buildCostCD can dereference it without a
    // test of its own.
    if (!message) return;
    const std::string cmd = message->valueForKey("cmd")->getString();
    HVRGlobalData* data = HVRGlobalData::shared();
    // This test stands before the login test, so a "push.pay" that arrives in the background is
    // held even if the login data are not applied yet. With the order reversed, such a message
    // would be dropped.
    if (data->inBackground) {
        // Only the newest purchase push survives the background, to be replayed on return.
        if (cmd == "push.pay") data->pendingPayPush = message;
        // Leaves for the held purchase push as well, so its handler does not run now and then once
        // more at the replay. Everything else that arrives in the background ends here, "init" and
        // "init.error" included.
        return;
    }
    // Until initFinished is set, handlers would work on player data that are not there yet, so
    // only the two answers to the login get through. Once it is set this line stops nothing: a
    // later "init" also reaches PushInit, which decides for itself whether to apply the data or
    // only announce them.
    if (!data->initFinished && cmd != "init" && cmd != "init.error") return;
    const PushRoute* route = routes().find(cmd);
    // The order of the tests matters: an unknown name gives a null route, and a null condition
    // means the row always takes the message, so neither pointer is used before it is tested. For
    // example, "push.al.update" for a player outside an alliance finds its row, inAlliance()
    // returns false and the handler is not called. "push.al.join" has no condition, so it reaches
    // its handler whether or not the player is in an alliance yet.
    if (route && (!route->condition || route->condition())) route->handler(message);
}

// Returns a reference to the one shared table, which stays valid for later calls; callers can look
// names up in it but not change it.
const PushRouteTable& PushBase::routes() {
    // Built by the first call only, so a refused row is logged once and not at each message. The
    // table stores pointers into kRoutes, which works because that array has static storage and
    // outlives each lookup. std::size takes the row count from the array itself, so added or
    // removed rows need no change here.
    static const PushRouteTable table(kRoutes, std::size(kRoutes));
    return table;
}
