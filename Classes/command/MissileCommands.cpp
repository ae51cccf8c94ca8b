/*
 * Builds the missile, moderator, mine help and chat room requests and applies their replies. The
 * constructors put in the parameters; matchesReply can turn a reply down, and onSuccess or onError
 * then updates the shared game data, shows a hint or passes a NetResult on. Success handlers with
 * a result for the caller hand it over through callSuccess, after the data is updated.
 */
#include "command/MissileCommands.h"

#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/BuildingCommands.h"
#include "command/NetResult.h"
#include "controller/HVRModController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

void post(const char* name) { HVRNotificationCenter::sharedNotificationCenter()->postNotification(name); }

}  // namespace

// --- missiles ---

void MissileEndCommand::onSuccess(Dictionary* params) {
    HVRGlobalData* data = HVRGlobalData::shared();
    // Indexing the map makes a blank record for an unknown id. The empty id is how the next test
    // recognises it, so the fixed fields are filled in only once.
    HVRArmyInfo& missile = data->missiles[m_id];
    if (missile.id.empty()) {
        missile.id = m_id;
        missile.isSoldier = false;
        missile.isMissile = true;
        // The last two decimal digits of the id: "1203" gives 3.
        missile.idSuffix = H::parseInt(m_id) % 100;
    }
    missile.train = 0;
    // The reply's count replaces the stored one; it is not added to it.
    missile.free = R::getInt(params, "free");
    HVRCommonUtils::flyHint(missile.getHeadIcon(0), H::text("103675"), H::text("103676", {missile.getName()}), 1,
                            3.0f);
    finishCollection(params);
}

MissileDetailCommand::MissileDetailCommand(unsigned int point) : CommandBase("world.missile.detail", kNoCheck), m_point(point) {
    putParam("point", Integer::create(static_cast<int>(point)));
}

// A reply without "point", or with a text that is no whole number, is nobody's here.
bool MissileDetailCommand::matchesReply(Dictionary*, Dictionary* params) const {
    if (!R::has(params, "point")) return false;
    const std::string text = R::getString(params, "point");
    // With digits only and at most 10 of them, stoull below can neither throw nor overflow: the
    // largest text, 9999999999, fits in 64 bits.
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 10) return false;
    // Compared in 64 bits, so a text of 4294967297 does not wrap round and match point 1.
    return std::stoull(text) == m_point;
}

NetResult* MissileDetailCommand::onError(Dictionary* params) { return NetResult::createWithFail(params); }

// --- moderators ---

NetResult* MODBaseCommand::onError(Dictionary* params) {
    HVRCommonUtils::flyHint("", "", H::text(errorCode(params)), 2, 3.0f);
    return NetResult::createWithFail(params);
}

MODCommand::MODCommand(const std::string& lang) : MODBaseCommand("mod.choose", kNoCheck) {
    putParam("lang", String::create(lang));
}

MODGetServerModInfoCommand::MODGetServerModInfoCommand(int serverId) : MODBaseCommand("mod.search.mod", kNoCheck) {
    putParam("serverId", Integer::create(serverId));
}

MODGetUserInfoCommand::MODGetUserInfoCommand(int serverId, const std::string& name)
    : MODBaseCommand("mod.search.user", kNoCheck) {
    putParam("serverId", Integer::create(serverId));
    putParam("name", String::create(name));
}

void MODGetUserInfoCommand::onSuccess(Dictionary* params) {
    HVRCommonUtils::flyHint("", "", H::text("132016"), 1, 3.0f);
    callSuccess(NetResult::createWithSuccess(params));
}

MODSetCommand::MODSetCommand(int serverId, const std::string& uid) : MODBaseCommand("mod.set", kNoCheck) {
    putParam("serverId", Integer::create(serverId));
    putParam("uid", String::create(uid));
}

void MODSetCommand::onSuccess(Dictionary* params) {
    HVRCommonUtils::flyHint("", "", H::text("132018", {std::to_string(R::getInt(params, "remain"))}), 1, 3.0f);
    callSuccess(NetResult::createWithSuccess(params));
}

void MODRewardCommand::onSuccess(Dictionary* params) {
    // The amount in the hint comes from the controller's figures; "gold" in the reply is the
    // player's new total, not the sum collected.
    const int amount = HVRModController::getInstance()->getGoldAmount();
    HVRCommonUtils::flyHint("", "", H::text("132007", {std::to_string(amount)}), 1, 3.0f);
    // Without "gold" the player's gold stays as it is.
    if (R::has(params, "gold")) HVRGlobalData::shared()->playerInfo.gold = R::getInt(params, "gold");
    // Posted even when the reply had no "gold".
    post(notice::kCityResourcesUpdate);
    callSuccess(NetResult::createWithSuccess(params));
}

// --- mine help, chat room ---

NetResult* MineHelpInfoCommand::onError(Dictionary* params) {
    showRawError(params);
    // The fail callback gets the code alone, without the "errorCode" text that createWithFail
    // would add.
    return NetResult::create(NetResult::kServerError, nullptr);
}

ModifyChatRoomNameCommand::ModifyChatRoomNameCommand(const std::string& name, const std::string& id)
    : CommandBase("chat.room.name", kNoCheck), m_name(name), m_id(id) {
    putParam("id", String::create(id));
    putParam("name", String::create(name));
}

NetResult* ModifyChatRoomNameCommand::onError(Dictionary* params) {
    showErrorText(params);
    return NetResult::createWithFail(params);
}

// callSuccess is not called here, so the caller gets no result object from this handler.
void ModifyChatRoomNameCommand::onSuccess(Dictionary*) {}
