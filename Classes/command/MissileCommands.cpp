#include "command/MissileCommands.h"

#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/BuildingCommands.h"
#include "command/CCBoolean.h"
#include "command/NetResult.h"
#include "controller/HVRModController.h"
#include "controller/HVRQueueController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

void post(const char* name) { HVRNotificationCenter::sharedNotificationCenter()->postNotification(name); }

void addReplyQueue(Dictionary* params) {
    if (auto* queue = dynamic_cast<Dictionary*>(params->objectForKey("queue")))
        HVRQueueController::getInstance()->addQueueInfo(queue, 0);
}

}  // namespace

// --- missiles ---

MissileStartCommand::MissileStartCommand(const std::string& id, int num, bool gold)
    : CommandBase("missile.build", kNoCheck), m_id(id), m_num(num), m_gold(gold) {
    putParam("id", String::create(id));
    putParam("num", Integer::create(num));
    putParam("gold", CCBoolean::create(gold));
}

void MissileStartCommand::onSuccess(Dictionary* params) {
    params->setObject(String::create(std::to_string(m_num)), "train");
    ResultParser::parseResult(getCommand(), m_id, params);
    addReplyQueue(params);
    callSuccess(NetResult::createWithSuccess(nullptr));
    post(notice::kArmyNumChange);
    post(notice::kTroopsChange);
}

NetResult* MissileStartCommand::onError(Dictionary* params) {
    showErrorText(params);
    return NetResult::createWithFail(params);
}

MissileStartUseGoldCommand::MissileStartUseGoldCommand(const std::string& id, int num, int max)
    : CommandBase("missile.cd", kNoCheck), m_id(id) {
    putParam("id", String::create(id));
    putParam("num", Integer::create(num));
    if (max == 1) putParam("max", Integer::create(1));
}

void MissileStartUseGoldCommand::onSuccess(Dictionary* params) {
    ResultParser::parseResult(getCommand(), m_id, params);
    addReplyQueue(params);
    callSuccess(NetResult::createWithSuccess(nullptr));
}

NetResult* MissileStartUseGoldCommand::onError(Dictionary* params) {
    showErrorText(params);
    return NetResult::createWithFail(params);
}

void MissileEndCommand::onSuccess(Dictionary* params) {
    HVRGlobalData* data = HVRGlobalData::shared();
    HVRArmyInfo& missile = data->missiles[m_id];
    if (missile.id.empty()) {
        missile.id = m_id;
        missile.isSoldier = false;
        missile.isMissile = true;
        missile.idSuffix = H::parseInt(m_id) % 100;
    }
    missile.train = 0;
    missile.free = R::getInt(params, "free");
    HVRCommonUtils::flyHint(missile.getHeadIcon(0), H::text("103675"), H::text("103676", {missile.getName()}), 1,
                            3.0f);
    ResultParser::parseResult(getCommand(), m_id, params);
    post(notice::kArmyNumChange);
    post(notice::kTroopsChange);
    post(notice::kQuickTroopsHarvest);
    data->playerInfo.collectedArmyPower = 0;
}

MissileCancelCommand::MissileCancelCommand(const std::string& id)
    : CommandBase("missile.cancel", kNoCheck), m_id(id) {
    putParam("id", String::create(id));
}

void MissileCancelCommand::onSuccess(Dictionary* params) { ResultParser::parseResult(getCommand(), m_id, params); }

MissileDismissCommand::MissileDismissCommand(const std::string& id, int num)
    : CommandBase("missile.destory", kNoCheck), m_id(id) {
    putParam("id", String::create(id));
    putParam("num", Integer::create(num));
}

void MissileDismissCommand::onSuccess(Dictionary* params) { ResultParser::parseResult(getCommand(), m_id, params); }

MissileDetailCommand::MissileDetailCommand(unsigned int point) : CommandBase("world.missile.detail", kNoCheck), m_point(point) {
    putParam("point", Integer::create(static_cast<int>(point)));
}

// A reply without "point", or with a text that is no whole number, is nobody's here.
bool MissileDetailCommand::matchesReply(Dictionary*, Dictionary* params) const {
    if (!R::has(params, "point")) return false;
    const std::string text = R::getString(params, "point");
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos || text.size() > 10) return false;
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
    const int amount = HVRModController::getInstance()->getGoldAmount();
    HVRCommonUtils::flyHint("", "", H::text("132007", {std::to_string(amount)}), 1, 3.0f);
    // Without "gold" the player's gold stays as it is.
    if (R::has(params, "gold")) HVRGlobalData::shared()->playerInfo.gold = R::getInt(params, "gold");
    post(notice::kCityResourcesUpdate);
    callSuccess(NetResult::createWithSuccess(params));
}

// --- mine help, chat room ---

NetResult* MineHelpInfoCommand::onError(Dictionary* params) {
    showRawError(params);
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

void ModifyChatRoomNameCommand::onSuccess(Dictionary*) {}
