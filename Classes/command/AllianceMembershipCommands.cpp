#include "command/AllianceMembershipCommands.h"

#include "Ext/ChatService/ChatServiceTarvel.h"
#include "Ext/HVRCommonUtils.h"
#include "command/NetResult.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

AllianceAcceptInviteCommand::AllianceAcceptInviteCommand(const std::string& mailId)
    : CommandBase("al.acceptinvite", kNoCheck), m_mailId(mailId) {
    putParam("mailId", String::create(mailId));
}

void AllianceAcceptInviteCommand::onSuccess(Dictionary* params) {
    removeWaitInterface();
    if (!HVRDictReader::getString(params, "resultCode").empty()) {
        HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text("E100070"), 2, 3.0f);
        callFail(NetResult::createWithFail(nullptr));
        return;
    }
    auto* info = dynamic_cast<Dictionary*>(params ? params->objectForKey("allianceInfo") : nullptr);
    auto* alliance = dynamic_cast<Dictionary*>(info ? info->objectForKey("alliance") : nullptr);
    if (!alliance || HVRDictReader::getString(alliance, "uid").empty()) {
        logMessage("al.acceptinvite: a reply without an alliance was ignored");
        return;
    }
    HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    player.allianceInfo.updateAllianceInfo(alliance);
    player.setAllianceId(player.allianceInfo.uid);
    callSuccess(NetResult::createWithSuccess(nullptr));
    ChatServiceTarvel::setPlayerAllianceInfo(player.allianceInfo.abbr, player.allianceInfo.uid,
                                             player.allianceInfo.rank, player.isfirstJoin != 0);
}

// Shown by the waiting screen, which has the context.
NetResult* AllianceAcceptInviteCommand::onError(Dictionary* params) { return NetResult::createWithFail(params); }

GetAllianceListCommand::GetAllianceListCommand(const std::string& key, int page, int type)
    : CommandBase("al.search", kNoCheck) {
    putParam("key", String::create(key));
    putParam("page", Integer::create(page));
    putParam("type", Integer::create(type));
    if (type == 0) putParam("language", String::create("115601"));
}

void GetAllianceListCommand::onSuccess(Dictionary* params) { callSuccess(NetResult::createWithSuccess(params)); }

NetResult* GetAllianceListCommand::onError(Dictionary* params) {
    if (errorCode(params) == "115299") callSuccess(NetResult::createWithSuccess(params));
    return nullptr;
}
