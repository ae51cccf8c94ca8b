#include "command/AllianceMembershipCommands.h"

#include "Ext/ChatService/ChatServiceTarvel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRXMLParser.h"
#include "command/NetResult.h"
#include "controller/HVRLocalController.h"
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

// --- the alliance search ---

GetAllianceListCommand::GetAllianceListCommand(const std::string& key, int page, int type)
    : CommandBase("al.search", kNoCheck), m_key(key), m_page(page), m_type(type) {
    putParam("key", String::create(key));
    putParam("page", Integer::create(page));
    putParam("type", Integer::create(type));
    if (type == 0)
        putParam("language", String::create(languageIdOf(HVRLocalController::shared()->getLanguageFileName())));
}

std::string GetAllianceListCommand::languageIdOf(const std::string& code) {
    std::string wanted = code;
    for (const char* chinese : {"zh_CN", "zh-Hans", "zh_TW", "zh-Hant"})
        if (wanted.find(chinese) != std::string::npos) wanted = "zh";
    HVRXMLParser* items = HVRLocalController::shared()->DBXMLManager();
    Dictionary* group = items ? items->getGroupByKey("language") : nullptr;
    const size_t languages = group ? group->count() : 0;
    for (size_t i = 0; i < languages; ++i) {
        Dictionary* item = items->getObjectByKey(std::to_string(9500 + i));
        if (!item) continue;
        const std::string mark = item->valueForKey("mark")->getString();
        const std::string match = item->valueForKey("lang_ma")->getString();
        if (!mark.empty() && !match.empty() && wanted.find(match) != std::string::npos)
            return item->valueForKey("lang_id")->getString();
    }
    return "115601";
}

NetResult* GetAllianceListCommand::onError(Dictionary* params) {
    if (errorCode(params) == "115299") callSuccess(NetResult::createWithSuccess(params));
    return nullptr;
}
