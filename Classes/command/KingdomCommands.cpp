/*
 * Builds the requests for kingdoms, map tiles, territories, city moves and royal gifts, and
 * applies their replies. Where several commands of one name may wait, matchesReply picks the owner
 * by the tile. A success then updates the world controller, the player record or the scene and
 * posts a notice or calls back; onError chooses what the fail callback gets, and a null result
 * calls nobody. The world scene and the main screen may not exist when a reply comes, so their
 * current() is tested before use. The longest path is the move to another server, which checks and
 * stores a new address, disconnects and reloads.
 */
#include "command/KingdomCommands.h"

#include <algorithm>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRFBUtilies.h"
#include "Ext/HVRGATrackingController.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRKingdomNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "Ext/HVRSettings.h"
#include "Ext/HVRWorldNotifications.h"
#include "command/LoginCommands.h"
#include "command/NetResult.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRDialogController.h"
#include "controller/HVREnemyInfoController.h"
#include "controller/HVRMainScreenSeam.h"
#include "controller/HVRNetController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRSoundController.h"
#include "controller/HVRToolController.h"
#include "controller/HVRWorldSeam.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

void post(const char* name, Ref* object = nullptr) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
}

// The error's text on a hint card.
void errorHint(Dictionary* params, int type = 2) {
    HVRCommonUtils::flyHint("", "", H::text(R::getString(params, "errorCode")), type, 3.0f);
}

// Hands the amount to the main screen alone: without a current screen nothing happens, and the
// player record is not written here.
void showGold(int64_t gold) {
    if (auto* screen = HVRMainScreenSeam::current()) screen->updateGold(gold);
}


}  // namespace

void GetLeaderPointCommand::onSuccess(Dictionary* params) {
    // Starts at -1 so that a reply without the key ends with the same mark as 0 or a negative
    // value, while 57 is stored as 57.
    int point = -1;
    HVRDictReader::readIfValue(params, "leaderWorldPoint", point);
    // Tiles are 1 and up; anything else counts as no answer.
    HVRGlobalData::shared()->playerInfo.allianceInfo.leaderPointId = point > 0 ? point : -1;
}

NetResult* GetLeaderPointCommand::onError(Dictionary*) {
    // Overwrites the tile of an earlier answer, so a failed request does not leave an outdated
    // position behind.
    HVRGlobalData::shared()->playerInfo.allianceInfo.leaderPointId = -1;
    return nullptr;
}

// --- kingdoms ---

void GetAllServerListCommand::onSuccess(Dictionary* params) {
    // Parsed before the notice goes out, so a listener can use the controller's list as well as
    // the raw params it is handed.
    HVRWorldController::getInstance()->parseServerList(params);
    post("serverListBack", params);
}

// --- one tile ---

NetResult* WorldTileRequestCommand::onError(Dictionary* params) {
    errorHint(params);
    // The fail callback gets the tile the request was made for, not the error's params, so the
    // caller knows which tile failed.
    return NetResult::create(NetResult::kServerError, Integer::create(m_point));
}

// The four values are kept as well as sent, because onSuccess builds the new bookmark from them
// and takes only the creation time from the reply.
WorldAddFavoriteCommand::WorldAddFavoriteCommand(int point, const std::string& name, int type, int serverId)
    : CommandBase("world.favo.add", kNoCheck), m_point(point), m_name(name), m_type(type), m_server(serverId) {
    putParam("name", String::create(name));
    putParam("point", Integer::create(point));
    putParam("type", Integer::create(type));
    putParam("server", Integer::create(serverId));
}

bool WorldAddFavoriteCommand::matchesReply(Dictionary*, Dictionary* params) const {
    // With additions for tiles 100 and 200 waiting, the reply that names 200 is refused by the
    // first command and taken by the second.
    return R::has(params, "point") && R::getInt(params, "point") == m_point;
}

void WorldAddFavoriteCommand::onSuccess(Dictionary* params) {
    Dictionary* favorite = Dictionary::create();
    favorite->setObject(Integer::create(m_point), "point");
    favorite->setObject(String::create(m_name), "name");
    favorite->setObject(Integer::create(m_type), "type");
    // The server goes in as text, while point and type stay integers; whoever reads the bookmark
    // has to expect this mix.
    favorite->setObject(String::create(std::to_string(m_server)), "server");
    // Read as 64 bits and passed on as text, so a value above 2147483647 is not cut.
    favorite->setObject(String::create(std::to_string(R::getInt64(params, "createTime"))), "createTime");
    // The scene receives the bookmark directly, as no success callback is run here. Without a
    // scene the bookmark goes no further, but the hint and the icon still follow.
    if (auto* scene = HVRWorldSeam::current()) scene->onAddFavoriteCallback(favorite);
    HVRCommonUtils::flyHint("", "", H::text("108871"), 1, 3.0f);
    if (auto* screen = HVRMainScreenSeam::current()) screen->setFavoriteIconVisible(true);
}

NetResult* WorldAddFavoriteCommand::onError(Dictionary* params) { return NetResult::createWithFail(params); }

WorldGetFavoriteCommand::WorldGetFavoriteCommand() : CommandBase("world.favo.get", kNoCheck) {
    // The bookmarks of the home server: the table fills once per process.
    putParam("server", Integer::create(HVRGlobalData::shared()->playerInfo.serverId));
}

bool WorldGetFavoriteCommand::matchesReply(Dictionary*, Dictionary* params) const { return R::has(params, "favo"); }

void WorldGetFavoriteCommand::onSuccess(Dictionary* params) {
    // The callback gets the bare value of "favo", not the whole params; matchesReply has already
    // made sure that the key is there.
    callSuccess(NetResult::createWithSuccess(params->objectForKey("favo")));
}

NetResult* WorldGetFavoriteCommand::onError(Dictionary* params) { return NetResult::createWithFail(params); }

WorldDelFavoriteCommand::WorldDelFavoriteCommand(int point, int serverId)
    : CommandBase("world.favo.del", kNoCheck), m_point(point), m_server(serverId) {
    putParam("point", Integer::create(point));
    putParam("server", Integer::create(serverId));
}

bool WorldDelFavoriteCommand::matchesReply(Dictionary* reply, Dictionary* params) const {
    if (!R::has(params, "point") || R::getInt(params, "point") != m_point) return false;
    // Matching has a side effect: the whole reply is kept, because onSuccess is handed only the
    // params while the callback is to get the outer dictionary. It is stored after the tile check,
    // so another command's reply is not held.
    m_reply = reply;
    return true;
}

void WorldDelFavoriteCommand::onSuccess(Dictionary*) {
    // The key joins tile and server, since the same tile number can be bookmarked in more than one
    // kingdom. The entry is gone before the callback runs, so a list rebuilt there no longer shows
    // it.
    HVRWorldController::getInstance()->favoriteTable.erase(HVRWorldController::getFavoriteKey(m_point, m_server));
    callSuccess(NetResult::createWithSuccess(m_reply.get()));
}

NetResult* WorldDelFavoriteCommand::onError(Dictionary* params) { return NetResult::createWithFail(params); }

// --- territories ---

WorldAllianceAreaCreateCommand::WorldAllianceAreaCreateCommand(int point, const std::string& uid)
    : WorldTileRequestCommand("territory.create", point) {
    putParam("point", Integer::create(point));
    putParam("uid", String::create(uid));
}

void WorldAllianceAreaCreateCommand::onSuccess(Dictionary* params) {
    if (R::has(params, "remainGold")) showGold(R::getInt64(params, "remainGold"));
}

WorldAllianceAreaCancelCommand::WorldAllianceAreaCancelCommand(int point, const std::string& uid)
    : WorldTileRequestCommand("territory.cancel", point) {
    putParam("point", Integer::create(point));
    putParam("uid", String::create(uid));
}

bool WorldAllianceAreaCancelCommand::matchesReply(Dictionary*, Dictionary* params) const {
    // An error is taken without comparing tiles, since it need not name one. A success must carry
    // "pointId": a command made for tile 350 refuses 351, and one made with point 0 takes
    // whichever tile is named.
    if (!errorCode(params).empty()) return true;
    return R::has(params, "pointId") && (getPoint() == 0 || R::getInt(params, "pointId") == getPoint());
}

WorldTerritoryResCreateCommand::WorldTerritoryResCreateCommand(int point, int resourceType)
    : WorldTileRequestCommand("territory.resource.create", point) {
    putParam("point", Integer::create(point));
    putParam("resType", Integer::create(resourceType));
}

WorldTerritoryResCancelCommand::WorldTerritoryResCancelCommand(const std::string& uid, int point, int resourceType)
    : WorldTileRequestCommand("territory.resource.cancel", point) {
    putParam("uid", String::create(uid));
    putParam("point", Integer::create(point));
    putParam("resType", Integer::create(resourceType));
}

// --- city moves ---

void WorldCityMoveBaseCommand::addMailUid(const std::string& mailUid) {
    // Call this before the command is sent, or "mailId" is missing from the request. The uid is
    // also kept here, because onSuccess needs it to end the teleport at the alliance manager.
    m_mailUid = mailUid;
    putParam("mailId", String::create(mailUid));
}

bool WorldCityMoveBaseCommand::matchesReply(Dictionary*, Dictionary* params) const {
    if (!errorCode(params).empty()) return true;
    // A command made with point 0 takes a success even without a "point", which is looser than the
    // rule for cancelling a territory.
    return getPoint() == 0 || (R::has(params, "point") && R::getInt(params, "point") == getPoint());
}

// The common course of a city move; subclasses add only the steps around it. beforeMove runs while
// the city still has its old tile, which is when the item is used, and afterMove runs once the
// controller and the scene know the new one.
void WorldCityMoveBaseCommand::onSuccess(Dictionary* params) {
    beforeMove(params);
    // Only a move that was given a mail uid has a teleport to end.
    if (!m_mailUid.empty()) HVRAllianceManager::getInstance()->endTeleport(m_mailUid);
    HVRSoundController::sharedSound()->playEffects("item_Teleport");
    HVREnemyInfoController::getInstance()->clearEnemies();
    HVRWorldController* world = HVRWorldController::getInstance();
    // The new tile is read from the reply and not from getPoint(), because a command made with
    // point 0 does not know where the city went.
    const int point = R::getInt(params, "point");
    // The controller learns the position before the scene is told, so the scene's callback can
    // already read it from there.
    world->setOwnCityPoint(world->getPointByIndex(point));
    if (auto* scene = HVRWorldSeam::current()) scene->onCityMoveCallback(point);
    afterMove(params);
}

WorldCityMoveCommand::WorldCityMoveCommand(int point, const std::string& itemUuid)
    : WorldCityMoveBaseCommand("world.mv", point), m_itemUuid(itemUuid) {
    putParam("point", Integer::create(point));
    putParam("itemUUid", String::create(itemUuid));
}

void WorldCityMoveCommand::beforeMove(Dictionary*) {
    // The item taken is the one whose uuid was sent; none owned with it, nothing changes.
    if (m_itemUuid.empty()) return;
    HVRToolController* tools = HVRToolController::getInstance();
    for (auto& entry : tools->toolMap) {
        // The null test stands first, so an empty entry is not dereferenced. An entry with the
        // right uuid but a count of 0 is passed over as well.
        if (!entry.second || entry.second->uuid != m_itemUuid || entry.second->getCNT() < 1) continue;
        tools->useTool(entry.first, 1, false, false);
        // One item pays for one move. Leaving at once also keeps the loop from stepping on through
        // a map that useTool may have changed.
        return;
    }
}

// Comes after the item has been used in beforeMove, so a bag redrawn on this notice reads the
// lowered count.
void WorldCityMoveCommand::afterMove(Dictionary*) { post(notice::kRefreshToolData); }

WorldCityMoveGoldCommand::WorldCityMoveGoldCommand(int point) : WorldCityMoveBaseCommand("world.mv.gold", point) {
    putParam("point", Integer::create(point));
}

NetResult* WorldCityMoveGoldCommand::onError(Dictionary* params) {
    errorHint(params);
    // An error may bring the current gold too, here under "gold"; the success reads it from
    // "remainGold".
    if (R::has(params, "gold")) showGold(R::getInt64(params, "gold"));
    return NetResult::create(NetResult::kServerError, Integer::create(getPoint()));
}

void WorldCityMoveGoldCommand::afterMove(Dictionary* params) {
    if (R::has(params, "remainGold")) showGold(R::getInt64(params, "remainGold"));
}

WorldCrossCityMoveCommand::WorldCrossCityMoveCommand(int point, const std::string& itemUuid, int serverId)
    : WorldTileRequestCommand("cross.world.mv", point) {
    putParam("point", Integer::create(point));
    putParam("itemUUid", String::create(itemUuid));
    putParam("serverId", Integer::create(serverId));
}

namespace {

// The reply's new address, when every part of it is usable.
bool usableAddress(Dictionary* info, std::string& ip, std::string& zone, int& port) {
    // The outputs are filled once all three keys are there, but a later check can still refuse
    // them, so the caller must go by the result and not by whether they are set.
    if (!R::hasValue(info, "ip") || !R::hasValue(info, "zone") || !R::hasValue(info, "port")) return false;
    ip = R::getString(info, "ip");
    zone = R::getString(info, "zone");
    port = HVRNetController::parsePort(R::getString(info, "port"));
    // The zone must have 4 to 64 characters, because the caller cuts off the first three to get
    // the server id: "abc" would leave nothing, "abc7" leaves "7".
    if (!HVRNetController::isUsableHost(ip) || port <= 0 || zone.size() <= 3 || zone.size() > 64) return false;
    // Lets through the characters from '!' to '~'. Spaces, control characters and bytes above 126
    // are refused; where char is signed those high bytes are negative and fail the first
    // comparison.
    if (!std::all_of(zone.begin(), zone.end(), [](char c) { return c > ' ' && c < 127; })) return false;
    // An empty setting means that no host list is in force, and the checks above decide alone.
    // Otherwise the host must equal one of the comma-separated entries exactly.
    const std::string allowed = HVRSettings::get("crossMoveHosts");
    if (allowed.empty()) return true;
    for (const std::string& host : H::split(allowed, ","))
        if (host == ip) return true;
    return false;
}

// The picture the loading scene shows while the game reloads on the new server: the running
// scene without the world's cover, on opaque black and of the window's size, in place of any
// picture kept before.
void keepScreenForReload() {
    HVRSceneController* scenes = HVRSceneController::getInstance();
    // Released before the new picture is made, so if that fails there is no picture at all instead
    // of an outdated one.
    scenes->releaseScreenSnapshot();
    if (auto* scene = HVRWorldSeam::current()) scene->removeCover();
    const Size win = Director::getInstance()->getWinSize();
    RenderTexture* picture = RenderTexture::create(static_cast<int>(win.width), static_cast<int>(win.height));
    // Without a render target the move goes on, only without a picture.
    if (!picture) return;
    picture->beginWithClear(0, 0, 0, 1);
    picture->drawNode(Director::getInstance()->getRunningScene());
    picture->end();
    scenes->setScreenSnapshot(picture);
}

}  // namespace

// The address is checked before anything is changed, so an unusable one leaves the stored account
// and the present connection as they were. With a usable one the order matters: clear what belongs
// to the old server, take the picture, store the address, point the net controller at it,
// disconnect, and reload last.
void WorldCrossCityMoveCommand::onSuccess(Dictionary* params) {
    std::string ip, zone;
    int port = 0;
    Dictionary* info = R::findDict(params, "serverInfo");
    if (!usableAddress(info, ip, zone, port)) {
        logMessage("cross.world.mv: the reply's address is not usable; nothing stored");
        if (auto* scene = HVRWorldSeam::current()) scene->clearCrossMoveFlags();
        HVRCommonUtils::flyText(H::text("E100069"), Color3B::RED, 0.5f);
        // The server answered with a success, so onError does not run for this reply; the failure
        // has to be reported by hand, in the form onError would give it.
        callFail(NetResult::create(NetResult::kServerError, Integer::create(getPoint())));
        return;
    }
    post(notice::kRemoveAllHint);
    HVRAllianceManager::getInstance()->onLeaveSuccess();
    // Taken while the old scene is still the running one, before the reload replaces it.
    keepScreenForReload();
    // The server id is the zone without its first three characters: "abc12" gives "12".
    // usableAddress has made sure that at least one character remains.
    const std::string serverId = zone.substr(3);
    const std::string uid = R::getString(params, "uid");
    if (HVRFBUtilies::fbIsLogin()) HVRFBUtilies::fbLogout();
    // Written and flushed before the connection is dropped, so the new address is already kept if
    // the game ends during the reload.
    UserDefault* store = UserDefault::getInstance();
    store->setStringForKey("account_ip", ip);
    store->setStringForKey("account_zone", zone);
    store->setStringForKey("server_id", serverId);
    store->setIntegerForKey("account_port", port);
    store->setStringForKey("game_uid", uid);
    store->flush();
    HVRGATrackingController::changeUserServer("S" + serverId);
    HVRNetController* net = HVRNetController::shared();
    // The new address and the logout mark are set before disconnect(), so whatever reacts to the
    // closing connection finds the new server and a deliberate logout.
    net->setIp(ip);
    net->setZone(zone);
    net->setPort(port);
    net->setServerId(H::parseInt(serverId));
    net->setIsLogout(true);
    net->disconnect();
    LogoutCommand::reloadLocally(zone, false);
}

NetResult* WorldCrossCityMoveCommand::onError(Dictionary* params) {
    // The scene has to leave its crossing state although no move takes place. The shared handling
    // then shows the hint and fails with the tile.
    if (auto* scene = HVRWorldSeam::current()) scene->clearCrossMoveFlags();
    return WorldTileRequestCommand::onError(params);
}

// --- activities ---

void WorldActivityGetCommand::onSuccess(Dictionary* params) {
    Array* list = R::findArray(params, "act");
    // Without "act" the stored times stay as they are; no callback or notice follows in either
    // case.
    if (!list) return;
    HVRWorldController* world = HVRWorldController::getInstance();
    for (Ref* element : *list) {
        // A null element ends the reading, while an element of another kind is only skipped.
        if (!element) break;
        if (auto* activity = dynamic_cast<Dictionary*>(element)) world->updateWorldActivityTime(activity);
    }
}

NetResult* WorldActivityGetCommand::onError(Dictionary* params) {
    errorHint(params);
    return nullptr;
}

// The notice's name comes from the constructor, so a subclass supplies only command, parameters
// and notice. Listeners get the params unchanged.
void KingdomPostCommand::onSuccess(Dictionary* params) { post(m_notice, params); }

NetResult* KingdomPostCommand::onError(Dictionary* params) {
    errorHint(params, 0);
    return nullptr;
}

CrossWorldActivityGetCommand::CrossWorldActivityGetCommand(int serverId, int pointId)
    : KingdomPostCommand("kingdom.throne.info", notice::kCrossWorldDataBack) {
    putParam("serverId", Integer::create(serverId));
    putParam("pointId", Integer::create(pointId));
}

FacilitiesWorldActivityGetCommand::FacilitiesWorldActivityGetCommand(int type)
    : KingdomPostCommand("kingdom.facilities.info", notice::kFacilitiesWorldDataBack) {
    putParam("type", Integer::create(type));
}

// The command name is an argument, so one class can serve several bulletin requests with the same
// three parameters.
FightBulletinCommand::FightBulletinCommand(const std::string& name, int start, int end, int pointId)
    : CommandBase(name, kNoCheck) {
    putParam("pointId", Integer::create(pointId));
    putParam("start", Integer::create(start));
    putParam("end", Integer::create(end));
}

NetResult* FightBulletinCommand::onError(Dictionary* params) {
    errorHint(params);
    return nullptr;
}

void GetACTBossCommand::onSuccess(Dictionary* params) {
    HVRWorldController* world = HVRWorldController::getInstance();
    const int tile = R::getInt(params, "id");
    // Stored first, so the boss's tile is known to the world scene whichever way it is reached
    // below.
    world->activityBossPoint = tile;
    HVRSceneController* scenes = HVRSceneController::getInstance();
    // If the world is already shown, the map only goes to the tile, which needs the index turned
    // into a point. From another scene the switch itself carries the plain index, so that the
    // world opens there.
    if (scenes->getCurrentSceneId() == HVRSceneController::kWorldSceneId) {
        if (auto* scene = HVRWorldSeam::current()) scene->gotoTilePoint(world->getPointByIndex(tile), false);
    } else {
        scenes->gotoScene(HVRSceneController::kWorldSceneId, false, true, tile);
    }
    // The dialogs are closed before the callback runs, so one that the callback opens stays.
    HVRDialogController::getInstance()->removeAllDialog();
    callSuccess(NetResult::createWithSuccess(params));
}

NetResult* GetACTBossCommand::onError(Dictionary* params) {
    errorHint(params);
    return NetResult::createWithFail(params);
}

NetResult* HVRMonsterSiegeActInfoCmd::onError(Dictionary* params) {
    showErrorText(params);
    return NetResult::createWithFail(params);
}

// --- "al.invite.move" ---

InviteTeleportCommand::InviteTeleportCommand(const std::string& targetUid, const std::string& allianceId,
                                             int targetPoint)
    : CommandBase("al.invite.move", kNoCheck) {
    putParam("targetUid", String::create(targetUid));
    putParam("allianceId", String::create(allianceId));
    // A negative tile means that none is proposed, and the key is left out; 0 is still sent.
    if (targetPoint >= 0) putParam("targetPoint", Integer::create(targetPoint));
}

void InviteTeleportCommand::onSuccess(Dictionary* params) {
    HVRCommonUtils::flyHint("", "", H::text("115288"), 1, 3.0f);
    post(notice::kInviteTeleportSendSuccess);
    callSuccess(NetResult::createWithSuccess(params));
}

NetResult* InviteTeleportCommand::onError(Dictionary* params) {
    showErrorText(params);
    return NetResult::create(NetResult::kServerError, params);
}

RefuseTeleportCommand::RefuseTeleportCommand(const std::string& mailUid)
    : CommandBase("al.invite.move.refuse", kNoCheck) {
    putParam("mailId", String::create(mailUid));
}

NetResult* RefuseTeleportCommand::onError(Dictionary* params) {
    HVRCommonUtils::flyText(H::text(errorCode(params)), Color3B::RED, 0.5f);
    return NetResult::createWithFail(params);
}

// --- the player picker's kingdom requests ---

void KingdomExecCommand::onRefused() { callFail(NetResult::createWithFail(nullptr)); }

// The wait interface goes before the callback, so one that the callback puts up for a next request
// is not taken away again.
void KingdomExecCommand::onSuccess(Dictionary* params) {
    removeWaitInterface();
    callSuccess(NetResult::createWithSuccess(params));
}

// A failure is a server error without data, not the success code.
NetResult* KingdomExecCommand::onError(Dictionary* params) {
    removeWaitInterface();
    showErrorText(params);
    return NetResult::createWithFail(nullptr);
}

// This form fixes the command name. The other one takes it as an argument, so
// LittleKingsGiftPostCommand can send its own request and still share the parameters and the reply
// handling.
KingsGiftPostCommand::KingsGiftPostCommand(const std::string& toUserId, const std::string& presentId,
                                           const std::string& name, const std::string& giftName)
    : KingsGiftPostCommand("Send.King.Present", toUserId, presentId, name, giftName) {}

KingsGiftPostCommand::KingsGiftPostCommand(const std::string& command, const std::string& toUserId,
                                           const std::string& presentId, const std::string& name,
                                           const std::string& giftName)
    : CommandBase(command, kNoCheck), m_name(name), m_giftName(giftName) {
    putParam("toUserId", String::create(toUserId));
    // The id comes in as text but is sent as a number.
    putParam("presentId", Integer::create(H::parseInt(presentId)));
}

void KingsGiftPostCommand::onSuccess(Dictionary* params) {
    removeWaitInterface();
    HVRCommonUtils::flyHint("", "", H::text("110131"), 0, 3.0f);
    callSuccess(NetResult::createWithSuccess(params));
}

NetResult* KingsGiftPostCommand::onError(Dictionary* params) {
    removeWaitInterface();
    // This text takes the name given at construction, which errorHint does not pass on, so it is
    // shown separately.
    if (errorCode(params) == "110117") {
        HVRCommonUtils::flyHint("", "", H::text("110117", {m_name}), 2, 3.0f);
    } else {
        errorHint(params, 0);
    }
    // Null, so the sender is not called back on an error; the hint is the only sign of it.
    return nullptr;
}

LittleKingsGiftPostCommand::LittleKingsGiftPostCommand(const std::string& toUserId, const std::string& presentId,
                                                       const std::string& name, const std::string& giftName, int type)
    : KingsGiftPostCommand("Send.King.Facilities.Present", toUserId, presentId, name, giftName), m_type(type) {
    putParam("type", Integer::create(type));
}

NetResult* LittleKingsGiftPostCommand::onError(Dictionary* params) {
    // This one code is shown with text 110513 instead of the text of its own code. The base is not
    // reached then, so the wait interface has to be removed here; for other codes the base removes
    // it.
    if (errorCode(params) == "EF90001") {
        removeWaitInterface();
        HVRCommonUtils::flyHint("", "", H::text("110513"), 0, 3.0f);
        return nullptr;
    }
    return KingsGiftPostCommand::onError(params);
}

// --- the alliance's tiles ---

void GetAllianceMemberPointCommand::onSuccess(Dictionary* params) { post(notice::kGetMemberPointBack, params); }

// --- "kingdom.king.choose" ---

KingdomKingChooseCommand::KingdomKingChooseCommand(const std::string& uid)
    : CommandBase("kingdom.king.choose", kNoCheck) {
    putParam("uid", String::create(uid));
}

void KingdomKingChooseCommand::onSuccess(Dictionary* params) {
    removeWaitInterface();
    callSuccess(NetResult::createWithSuccess(params));
}

NetResult* KingdomKingChooseCommand::onError(Dictionary* params) {
    removeWaitInterface();
    // No text is shown here; that is left to the fail callback, which gets the params for it.
    return NetResult::createWithFail(params);
}

// --- alliance explore ---

void HVRAllianceExploreCommand::onSuccess(Dictionary* params) {
    // Without "points" the notice goes out with null, the same as after an error, so listeners
    // must accept a null list.
    post(notice::kExplorePointBack, R::findArray(params, "points"));
}

NetResult* HVRAllianceExploreCommand::onError(Dictionary* params) {
    showErrorText(params);
    post(notice::kExplorePointBack);
    return nullptr;
}

// A request that stays unanswered posts the notice too. Success, error and silence thus all end in
// it, and a view waiting for the points does not wait forever.
void HVRAllianceExploreCommand::failUnanswered(Ref* result) {
    CommandBase::failUnanswered(result);
    post(notice::kExplorePointBack);
}

// --- offices, banner, name ---

KingdomOfficersCommand::KingdomOfficersCommand(int serverId) : CommandBase("kingdom.officers", kNoCheck) {
    // Server 0 is sent like any other id; a negative one leaves the key out.
    if (serverId >= 0) putParam("serverId", Integer::create(serverId));
}

NetResult* KingdomOfficersCommand::onError(Dictionary* params) { return NetResult::createWithFail(params); }

NetResult* KingdomBannerCommand::onError(Dictionary* params) { return NetResult::createWithFail(params); }

NetResult* KingdomCheckNameCommand::onError(Dictionary* params) { return NetResult::createWithFail(params); }

// --- the gifts' packs and records ---

NetResult* KingsGiftRequestCommand::onError(Dictionary* params) {
    // Shared by the four gift requests below: the hint is shown and nobody is called back.
    errorHint(params);
    return nullptr;
}

KingsGiftGetInfoCommand::KingsGiftGetInfoCommand() : KingsGiftRequestCommand("Get.King.Present.Info") {
    // Read when the command is made, so the player record must be filled by then.
    putParam("uid", String::create(HVRGlobalData::shared()->playerInfo.uid));
}

GetKingsGiftHistoryCommand::GetKingsGiftHistoryCommand() : KingsGiftRequestCommand("Get.King.Present.Record") {
    // The page is fixed, so only the first page of the records is requested.
    putParam("page", Integer::create(1));
}

LittleKingsGiftGetInfoCommand::LittleKingsGiftGetInfoCommand(int type)
    : KingsGiftRequestCommand("Get.King.Facilities.Present.Info") {
    putParam("uid", String::create(HVRGlobalData::shared()->playerInfo.uid));
    putParam("type", Integer::create(type));
}

LittleGetKingsGiftHistoryCommand::LittleGetKingsGiftHistoryCommand(int type)
    : KingsGiftRequestCommand("Get.King.Facilities.Present.Record") {
    putParam("page", Integer::create(1));
    putParam("type", Integer::create(type));
}

// --- past kings and lords ---

NetResult* KingRecordCommand::onError(Dictionary* params) {
    showErrorText(params);
    // Unlike the gift records, a failure here reaches the fail callback, with the error's params.
    return NetResult::create(NetResult::kServerError, params);
}

GetFightOfKingRecord::GetFightOfKingRecord(int serverId, int page) : KingRecordCommand("Get.FightOfKing.Record") {
    // The page comes from the caller, so older records can be fetched with further commands.
    putParam("page", Integer::create(page));
    putParam("serverId", Integer::create(serverId));
}

GetLittleFightOfKingRecord::GetLittleFightOfKingRecord(int type, int page)
    : KingRecordCommand("Get.FightOfFacilities.Record") {
    putParam("page", Integer::create(page));
    putParam("type", Integer::create(type));
}

// --- the nearest free tile ---

GetNearestPointCommand::GetNearestPointCommand(const std::string& mailUid, int point)
    : CommandBase("point.nearest.find", kNoCheck), m_mailUid(mailUid) {
    putParam("point", Integer::create(point));
}

void GetNearestPointCommand::onSuccess(Dictionary* params) {
    Dictionary* found = Dictionary::create();
    // The notice carries a single object, so the reply and the mail uid are packed together. A
    // listener can then tell which mail the free tile was looked up for.
    found->setObject(params, "params");
    found->setObject(String::create(m_mailUid), "mailUid");
    post(notice::kGetNearestPointEnd, found);
}
