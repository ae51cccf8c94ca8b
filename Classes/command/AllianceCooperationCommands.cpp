#include "command/AllianceCooperationCommands.h"

#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/NetResult.h"
#include "controller/HVRAllianceManager.h"
#include "model/HVRDictReader.h"

using namespace engine;
using R = HVRDictReader;

namespace {

NetResult* serverError(Dictionary* params) { return NetResult::createWithFail(params); }

void post(const char* name, Ref* object = nullptr) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
}

// The territory id as the integer the notification carries; 0 for a text that is no number.
Integer* territoryNumber(const std::string& territoryId) {
    return Integer::create(R::toInt(String::create(territoryId)));
}

}  // namespace

// --- help ---

AllianceCallHelpCommand::AllianceCallHelpCommand(const std::string& queueId, int qType, const std::string& itemId)
    : CommandBase("al.callhelp", kNoCheck), m_queueId(queueId), m_qType(qType), m_itemId(itemId) {
    putParam("queueId", String::create(queueId));
    putParam("qType", Integer::create(qType));
    putParam("itemId", String::create(itemId));
}

void AllianceCallHelpCommand::onSuccess(Dictionary*) { callSuccess(NetResult::createWithSuccess(nullptr)); }

NetResult* AllianceCallHelpCommand::onError(Dictionary* params) {
    showRawError(params);
    return serverError(params);
}

void AllianceHelpAllCommand::onSuccess(Dictionary*) { callSuccess(NetResult::createWithSuccess(nullptr)); }

NetResult* AllianceHelpAllCommand::onError(Dictionary* params) {
    showErrorText(params);
    return serverError(params);
}

AllianceRenderHelpCommand::AllianceRenderHelpCommand(const std::string& helpId)
    : CommandBase("al.renderhelp", kNoCheck), m_helpId(helpId) {
    putParam("helpId", String::create(helpId));
}

void AllianceRenderHelpCommand::onSuccess(Dictionary*) { callSuccess(NetResult::createWithSuccess(nullptr)); }

NetResult* AllianceRenderHelpCommand::onError(Dictionary* params) {
    showErrorText(params);
    return serverError(params);
}

void AllianceShowHelpCommand::onSuccess(Dictionary* params) {
    callSuccess(NetResult::createWithSuccess(params->objectForKey("helps")));
}

NetResult* AllianceShowHelpCommand::onError(Dictionary* params) {
    showRawError(params);
    return serverError(params);
}

// --- gifts ---

void AllianceShowGiftCommand::onSuccess(Dictionary* params) {
    auto& gifts = HVRAllianceManager::getInstance()->allianceGiftMap;
    gifts.clear();
    if (Array* list = R::findArray(params, "gifts")) {
        for (Ref* element : *list) {
            auto* entry = dynamic_cast<Dictionary*>(element);
            if (!entry) break;
            HVRAllianceGiftInfo* gift = HVRAllianceGiftInfo::create();
            gift->updateInfo(entry);
            if (gift->giftId.empty()) break;
            gifts[gift->giftId] = gift;
        }
    }
    callSuccess(NetResult::createWithSuccess(nullptr));
}

NetResult* AllianceShowGiftCommand::onError(Dictionary* params) { return serverError(params); }

OpenAllianceGiftCommand::OpenAllianceGiftCommand(const std::string& giftId)
    : CommandBase("al.opengift", kNoCheck), m_giftId(giftId) {
    putParam("giftId", String::create(giftId));
}

void OpenAllianceGiftCommand::onSuccess(Dictionary*) {
    auto& gifts = HVRAllianceManager::getInstance()->allianceGiftMap;
    auto found = gifts.find(m_giftId);
    if (found != gifts.end()) found->second->valid = 0;
    callSuccess(NetResult::createWithSuccess(nullptr));
}

NetResult* OpenAllianceGiftCommand::onError(Dictionary* params) { return serverError(params); }

ClearAllianceGiftCommand::ClearAllianceGiftCommand(const std::string& giftId)
    : CommandBase("al.cleargift", kNoCheck), m_giftId(giftId) {
    putParam("giftId", String::create(giftId));
}

void ClearAllianceGiftCommand::onSuccess(Dictionary*) {
    HVRAllianceManager::getInstance()->allianceGiftMap.erase(m_giftId);
    post(notice::kUpdateAllianceGiftData);
}

NetResult* ClearAllianceGiftCommand::onError(Dictionary* params) { return serverError(params); }

// --- war and reinforcements ---

AllianceFightBulletinCommand::AllianceFightBulletinCommand(int start, int end)
    : CommandBase("al.fight.bulletin", kNoCheck) {
    putParam("start", Integer::create(start));
    putParam("end", Integer::create(end));
}

NetResult* AllianceFightBulletinCommand::onError(Dictionary* params) {
    showRawError(params);
    return serverError(params);
}

NetResult* GetAllianceWarListCommand::onError(Dictionary* params) {
    showRawError(params);
    return serverError(params);
}

NetResult* AllianceRallyListCommand::onError(Dictionary* params) {
    showRawError(params);
    return serverError(params);
}

NetResult* AllianceReinforceSoldier::onError(Dictionary* params) {
    showRawError(params);
    return serverError(params);
}

void JoinAllianceTeamCommand::onSuccess(Dictionary*) { callSuccess(NetResult::createWithSuccess(nullptr)); }

NetResult* JoinAllianceTeamCommand::onError(Dictionary* params) {
    showRawError(params);
    return serverError(params);
}

CancelAllianceTeamCommand::CancelAllianceTeamCommand(const std::string& teamUid)
    : CommandBase("alliance.team.cancel", kNoCheck), m_teamUid(teamUid) {
    putParam("teamUid", String::create(teamUid));
}

void CancelAllianceTeamCommand::onSuccess(Dictionary*) { callSuccess(NetResult::createWithSuccess(nullptr)); }

NetResult* CancelAllianceTeamCommand::onError(Dictionary* params) {
    showRawError(params);
    return serverError(params);
}

YuanYunReturnCommand::YuanYunReturnCommand(const std::string& uuid) : CommandBase("al.ref.return", kNoCheck), m_uuid(uuid) {
    putParam("uuid", String::create(uuid));
}

void YuanYunReturnCommand::onSuccess(Dictionary*) { callSuccess(NetResult::create(NetResult::kSuccess, nullptr)); }

NetResult* YuanYunReturnCommand::onError(Dictionary* params) {
    showRawError(params);
    return serverError(params);
}

// --- territory ---

AllianceTerritoryPlaceCommand::AllianceTerritoryPlaceCommand(const std::string& territoryId)
    : CommandBase("al.territory.place", kNoCheck), m_territoryId(territoryId) {}

void AllianceTerritoryPlaceCommand::onSuccess(Dictionary*) {
    removeWaitInterface();
    post(notice::kAllianceTerritoryPlace, territoryNumber(m_territoryId));
}

NetResult* AllianceTerritoryPlaceCommand::onError(Dictionary* params) {
    showErrorText(params);
    return serverError(params);
}

AllianceTerritoryWithdrawCommand::AllianceTerritoryWithdrawCommand(const std::string& territoryId)
    : CommandBase("al.territory.withdraw", kNoCheck), m_territoryId(territoryId) {}

void AllianceTerritoryWithdrawCommand::onSuccess(Dictionary*) {
    removeWaitInterface();
    post(notice::kAllianceTerritoryWithdraw, territoryNumber(m_territoryId));
}

NetResult* AllianceTerritoryWithdrawCommand::onError(Dictionary* params) {
    showErrorText(params);
    return serverError(params);
}

bool AllianceTerritoryShowCommand::matchesReply(Dictionary*, Dictionary*) const { return m_claim; }

void AllianceTerritoryShowCommand::onSuccess(Dictionary* params) {
    removeWaitInterface();
    callSuccess(NetResult::createWithSuccess(params));
}

NetResult* AllianceTerritoryShowCommand::onError(Dictionary* params) {
    showRawError(params);
    return serverError(params);
}

AllianceTerritoryDetailCommand::AllianceTerritoryDetailCommand(int point)
    : CommandBase("territory.detail", kNoCheck), m_point(point) {
    putParam("point", Integer::create(point));
}

void AllianceTerritoryDetailCommand::onSuccess(Dictionary* params) {
    removeWaitInterface();
    callSuccess(NetResult::createWithSuccess(params));
}

NetResult* AllianceTerritoryDetailCommand::onError(Dictionary* params) {
    showRawError(params);
    return serverError(params);
}

AllianceSetTerritoryNameCommand::AllianceSetTerritoryNameCommand(const std::string (&names)[5],
                                                                 const std::string (&uids)[5])
    : CommandBase("al.territoryname.set", kNoCheck) {
    static const char* const kNameKeys[5] = {"nameOne", "nameTwo", "nameThree", "nameFour", "nameFive"};
    static const char* const kUidKeys[5] = {"uidOne", "uidTwo", "uidThree", "uidFour", "uidFive"};
    for (int i = 0; i < 5; ++i) putParam(kNameKeys[i], String::create(names[i]));
    for (int i = 0; i < 5; ++i) putParam(kUidKeys[i], String::create(uids[i]));
}

NetResult* AllianceSetTerritoryNameCommand::onError(Dictionary* params) { return serverError(params); }
