/*
 * Sends alliance requests about members, ranks, offices, events and comments, and handles their
 * replies. Constructors put the request parameters; the onSuccess methods update shared data, post
 * notices or pass a list on, mostly ending in callSuccess. The onError methods wrap the reply in a
 * failure result, and some first show its error code. Members land in HVRAllianceManager and the
 * alliance record in HVRGlobalData, while views hear of rank and leader changes through notices.
 */
#include "command/AllianceRankCommands.h"

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/NetResult.h"
#include "controller/HVRAllianceManager.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using R = HVRDictReader;

// Three commands here use "al.rank": this one, ChangeAllianceRankCommand and
// GetAllianceRankCommand, whose constructor spells it out. A new name has to reach all three.
const std::string GetAllianceMembersCommand::kCommandName = "al.rank";
const std::string ChangeAllianceRankCommand::kCommandName = "al.rank";
const std::string ChangeRankCommand::kCommandName = "al.setrank";
// The constructor below reads this string, so no static initialiser in another source file may
// create the command: it could run before the string exists.
const std::string GetAllianceCommentsCommand::kCommandName = "al.commentview";

namespace {

NetResult* serverError(Dictionary* params) { return NetResult::createWithFail(params); }

// Shows the code as it arrives, whereas withErrorText uses it as a text key. Both return the same
// failure result, which still carries the reply for the caller.
NetResult* withRawError(Dictionary* params) {
    HVRCommonUtils::flyText(R::getString(params, "errorCode"), Color3B::RED, 0.5f);
    return serverError(params);
}

NetResult* withErrorText(Dictionary* params) {
    HVRCommonUtils::flyText(HVRRecordHelpers::text(R::getString(params, "errorCode")), Color3B::RED, 0.5f);
    return serverError(params);
}

void postChange(const char* name, Dictionary* info) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, info);
}

}  // namespace

NetResult* GetAllianceMembersCommand::onError(Dictionary* params) { return withErrorText(params); }

GetAllianceRankCommand::GetAllianceRankCommand(const std::string& allianceId)
    : CommandBase("al.rank", kNoCheck), m_allianceId(allianceId) {
    putParam("allianceId", String::create(allianceId));
}

void GetAllianceRankCommand::onSuccess(Dictionary* params) {
    // A reference to the manager's own map, so clearing and filling act on the shared members. A
    // reply without "list" leaves it empty.
    auto& members = HVRAllianceManager::getInstance()->rankUserMap;
    members.clear();
    if (Array* list = R::findArray(params, "list")) {
        for (Ref* element : *list) {
            auto* entry = dynamic_cast<Dictionary*>(element);
            // A bad entry ends the loop instead of being skipped: if the second of three has no
            // uid or is no dictionary, only the first member is kept.
            if (!entry) break;
            auto* member = new HVRPlayerInfo();
            // The new object starts with one reference. The holder takes its own and release drops
            // the first, so this order matters: releasing before the holder exists would destroy
            // the member. On a break the holder frees it.
            HVRSafeObject<HVRPlayerInfo> held(member);
            member->release();
            member->updateInfo(entry);
            if (member->uid.empty()) break;
            // The map's copy of the holder keeps the member alive after this pass; a repeated uid
            // replaces the earlier member.
            members[member->uid] = held;
        }
    }
    // Carries no payload, as the members are already in rankUserMap.
    callSuccess(NetResult::createWithSuccess(nullptr));
}

NetResult* GetAllianceRankCommand::onError(Dictionary* params) { return serverError(params); }

void ChangeAllianceRankCommand::onSuccess(Dictionary* params) {
    // The list goes straight to the caller; rankUserMap is not touched.
    callSuccess(NetResult::createWithSuccess(R::findArray(params, "list")));
}

NetResult* ChangeAllianceRankCommand::onError(Dictionary* params) { return serverError(params); }

void ChangeRankCommand::onSuccess(Dictionary*) {}

NetResult* ChangeRankCommand::onError(Dictionary* params) { return serverError(params); }

// The values are kept as well as sent, because onSuccess builds its notice from them.
SetAllianceRankCommand::SetAllianceRankCommand(const std::string& playerId, int rank, int offical)
    : CommandBase("al.setrank", kNoCheck), m_playerId(playerId), m_rank(rank), m_offical(offical) {
    putParam("playerId", String::create(playerId));
    putParam("rank", Integer::create(rank));
    putParam("offical", Integer::create(offical));
}

// The member views refresh from the command's own values, not the reply's.
void SetAllianceRankCommand::onSuccess(Dictionary*) {
    Dictionary* info = Dictionary::create();
    // Numbers enter the notice as strings, so rank 4 reaches listeners as "4".
    info->setObject(String::create(std::to_string(m_rank)), "rank");
    info->setObject(String::create(m_playerId), "playerId");
    info->setObject(String::create(std::to_string(m_offical)), "offical");
    postChange(notice::kAllianceDataChange, info);
    callSuccess(NetResult::createWithSuccess(nullptr));
    HVRCommonUtils::flyText(HVRRecordHelpers::text("77000040"), Color3B::RED, 0.5f);
}

NetResult* SetAllianceRankCommand::onError(Dictionary* params) { return withRawError(params); }

AllianceSetRankNameCommand::AllianceSetRankNameCommand(const std::string& rankOne, const std::string& rankTwo,
                                                       const std::string& rankThree, const std::string& rankFour,
                                                       const std::string& rankFive)
    : CommandBase("al.rankname.set", kNoCheck) {
    // All five arguments are strings, so a swapped pair would compile and rename the wrong ranks.
    putParam("rankOne", String::create(rankOne));
    putParam("rankTwo", String::create(rankTwo));
    putParam("rankThree", String::create(rankThree));
    putParam("rankFour", String::create(rankFour));
    putParam("rankFive", String::create(rankFive));
}

NetResult* AllianceSetRankNameCommand::onError(Dictionary* params) { return serverError(params); }

AllianceLeaderTransCommand::AllianceLeaderTransCommand(const std::string& playerId)
    : CommandBase("al.leader.trans", kNoCheck), m_playerId(playerId) {
    putParam("playerId", String::create(playerId));
}

void AllianceLeaderTransCommand::onSuccess(Dictionary* params) {
    // Updated before the notice, so listeners find the new state in the record. Without "alliance"
    // the record stays, but the notice still goes out.
    if (Dictionary* alliance = R::findDict(params, "alliance"))
        HVRGlobalData::shared()->playerInfo.allianceInfo.updateAllianceInfo(alliance);
    Dictionary* info = Dictionary::create();
    // Both values describe the former leader: an oldLeaderRank of 4 is posted as "4" beside that
    // player's id.
    info->setObject(String::create(std::to_string(R::getInt(params, "oldLeaderRank"))), "rank");
    info->setObject(String::create(R::getString(params, "oldLeaderId")), "playerId");
    postChange(notice::kAllianceLeaderChange, info);
    callSuccess(NetResult::createWithSuccess(nullptr));
}

NetResult* AllianceLeaderTransCommand::onError(Dictionary* params) { return withRawError(params); }

NetResult* AllianceLeaderReplaceCommand::onError(Dictionary* params) { return serverError(params); }

ApplyAllianceOffical::ApplyAllianceOffical(const std::string& allianceId, int officalType)
    : CommandBase("al.offical.apply", kNoCheck) {
    putParam("allianceId", String::create(allianceId));
    putParam("officalType", Integer::create(officalType));
}

void ApplyAllianceOffical::onSuccess(Dictionary*) {
    // An application changes no local data and posts no notice; the caller is told before the text
    // appears.
    callSuccess(NetResult::createWithSuccess(nullptr));
    HVRCommonUtils::flyText(HVRRecordHelpers::text("115022"), Color3B::RED, 0.5f);
}

NetResult* ApplyAllianceOffical::onError(Dictionary* params) { return withRawError(params); }

AllianceProcessOfficalCommand::AllianceProcessOfficalCommand(const std::string& allianceId, int operateType,
                                                             int officalType, const std::string& playerId,
                                                             const std::string& uid)
    : CommandBase("al.offical.process", kNoCheck) {
    putParam("allianceId", String::create(allianceId));
    putParam("operateType", Integer::create(operateType));
    putParam("officalType", Integer::create(officalType));
    putParam("playerId", String::create(playerId));
    // An empty uid is left out, so the request has no such key rather than an empty value.
    if (!uid.empty()) putParam("uid", String::create(uid));
}

void AllianceProcessOfficalCommand::onSuccess(Dictionary* params) {
    // The reply's operateType decides, not the one sent. Type 4 posts the same notice as
    // SetAllianceRankCommand, but with the reply's values and an added "operateType"; other types
    // only report success.
    if (R::getInt(params, "operateType") == 4) {
        Dictionary* info = Dictionary::create();
        info->setObject(String::create(R::getString(params, "playerId")), "playerId");
        info->setObject(String::create(std::to_string(R::getInt(params, "officalType"))), "offical");
        info->setObject(String::create("4"), "operateType");
        info->setObject(String::create(std::to_string(R::getInt(params, "rank"))), "rank");
        postChange(notice::kAllianceDataChange, info);
    }
    callSuccess(NetResult::createWithSuccess(nullptr));
}

NetResult* AllianceProcessOfficalCommand::onError(Dictionary* params) { return withErrorText(params); }

NetResult* GeAlliancetRankInfoCommand::onError(Dictionary* params) { return serverError(params); }

NetResult* GetUserRankInfoCommand::onError(Dictionary* params) { return serverError(params); }

AllianceEventCommand::AllianceEventCommand(const std::string& lastEventTime) : CommandBase("al.event", kNoCheck) {
    putParam("lastEventTime", String::create(lastEventTime));
}

NetResult* AllianceEventCommand::onError(Dictionary* params) { return withRawError(params); }

GetAllianceCommentsCommand::GetAllianceCommentsCommand(const std::string& allianceId, int page, const std::string& lang)
    : CommandBase(kCommandName, kNoCheck) {
    putParam("allianceId", String::create(allianceId));
    putParam("page", Integer::create(page));
    putParam("lang", String::create(lang));
}

void GetAllianceCommentsCommand::onSuccess(Dictionary* params) {
    // The comments go to the caller as an array and are not stored here.
    callSuccess(NetResult::createWithSuccess(R::findArray(params, "list")));
}

NetResult* GetAllianceCommentsCommand::onError(Dictionary* params) { return serverError(params); }

AllianceSendCommentCommand::AllianceSendCommentCommand(const std::string& allianceId, const std::string& comment,
                                                       const std::string& lang)
    : CommandBase("al.comment", kNoCheck) {
    putParam("allianceId", String::create(allianceId));
    putParam("comment", String::create(comment));
    putParam("lang", String::create(lang));
}

// The only comment command here that shows the error as text; the others just return the failure.
NetResult* AllianceSendCommentCommand::onError(Dictionary* params) { return withErrorText(params); }

AllianceCommentCheck::AllianceCommentCheck(const std::string& allianceId) : CommandBase("al.comment.check", kNoCheck) {
    putParam("allianceId", String::create(allianceId));
}

NetResult* AllianceCommentCheck::onError(Dictionary* params) { return serverError(params); }

AllianceCommentShieldAdd::AllianceCommentShieldAdd(const std::string& playerUid, const std::string& allianceId)
    : CommandBase("al.comment.shield.add", kNoCheck) {
    // Each id is sent only if it is not empty, so a request can name a player, an alliance or
    // both.
    if (!playerUid.empty()) putParam("playerUid", String::create(playerUid));
    if (!allianceId.empty()) putParam("allianceId", String::create(allianceId));
}

NetResult* AllianceCommentShieldAdd::onError(Dictionary* params) { return serverError(params); }

NetResult* AllianceCommentShieldList::onError(Dictionary* params) { return serverError(params); }

AllianceCommentShieldRemove::AllianceCommentShieldRemove(const std::string& uuid)
    : CommandBase("al.comment.shield.remove", kNoCheck) {
    // Sent unconditionally, unlike the ids in AllianceCommentShieldAdd.
    putParam("uuid", String::create(uuid));
}

NetResult* AllianceCommentShieldRemove::onError(Dictionary* params) { return serverError(params); }
