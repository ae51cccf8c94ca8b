/*
 * Turns alliance membership requests into client state: the constructor or the sender puts the
 * parameters, onSuccess applies the reply, and onError decides what the player sees and returns
 * the result for the fail callback. Replies land in shared records (the alliance manager's maps,
 * the global player info, the chat controller). Where a handler here changes such a record, it
 * does so before it runs the callback or posts the notification, because many callbacks carry no
 * data and their receivers have to read the records. The helpers in the unnamed namespace hold
 * what several commands share: refilling a list, storing gold and building the error result.
 */
#include "command/AllianceMembershipCommands.h"

#include <algorithm>
#include <cstdint>

#include "Ext/ChatService/ChatServiceTarvel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRDevice.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRXMLParser.h"
#include "command/NetResult.h"
#include "controller/HVRAllianceLanguage.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRChatController.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRMainScreenSeam.h"
#include "controller/HVRNotices.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using R = HVRDictReader;

// These names are constructed during static initialization and the inline constructors pass them
// to CommandBase, so a command of these five classes must not be built by another file's static
// initializer, which may run first.
const std::string AllianceKickMemberCommand::kCommandName = "al.kick";
const std::string CheckAllianceNameCommand::kCommandName = "al.name";
const std::string CheckAllianceTagCommand::kCommandName = "al.abbr";
const std::string CreateAllianceCommand::kCommandName = "al.create";
const std::string ChangeAllianceAttributesCommand::kCommandName = "al.attr";

namespace {

HVRAllianceManager* manager() { return HVRAllianceManager::getInstance(); }
HVRPlayerInfo& player() { return HVRGlobalData::shared()->playerInfo; }

void post(const char* name, Ref* object = nullptr) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
}

// The server-error result every error reply hands to the fail callback.
NetResult* serverError(Dictionary* params) { return NetResult::createWithFail(params); }

template <typename T>
HVRSafeObject<T> freshRecord() {
    // The holder takes the record before release() gives up the reference that came with new. In
    // the other order the count could reach zero and destroy the record before anyone held it.
    T* record = new T();
    HVRSafeObject<T> held(record);
    record->release();
    return held;
}

// The alliances of a paged list: "list" in order, up to its first entry that is no alliance with
// a uid; the page count from "total", 10 a page, never below 0.
void refillPagedList(std::map<std::string, HVRSafeObject<HVRAllianceInfo>>& table, Dictionary* params) {
    // Cleared before the reply is looked at, so each page replaces the one before it, and a reply
    // without "list" leaves the table empty.
    table.clear();
    const int64_t total = std::max<int64_t>(0, R::getInt64(params, "total"));
    // Adding 9 before the division rounds up: 0 gives 0 pages, 1 and 10 give 1, 11 gives 2, 25
    // gives 3. The cap at INT32_MAX is applied while the value is still 64 bits wide, so the cast
    // cannot change it. Applications and invitations share this one count, so it belongs to
    // whichever list was refilled last.
    manager()->listPageCount = static_cast<int>(std::min<int64_t>((total + 9) / 10, INT32_MAX));
    Array* list = R::findArray(params, "list");
    if (!list) return;
    for (Ref* element : *list) {
        auto* entry = dynamic_cast<Dictionary*>(element);
        // Stops the whole list, not just this entry: with a bad third entry the first two stay and
        // later ones are dropped, while the page count still reflects "total".
        if (!entry || R::getString(entry, "uid").empty()) break;
        HVRSafeObject<HVRAllianceInfo> alliance = freshRecord<HVRAllianceInfo>();
        alliance->updateAllianceInfo(entry);
        // The map sorts by uid, so the reply's order is not kept, and a uid that appears twice
        // ends up with the later entry.
        table[alliance->uid] = alliance;
    }
}

// Gold a reply brings: stored and announced as the resources' change.
void applyGold(Dictionary* params) {
    // A reply without a numeric "gold" keeps the stored amount. The notification goes out either
    // way, so its receivers cannot take it as proof that the amount changed.
    if (R::hasNumber(params, "gold")) player().setGold(R::getInt64(params, "gold"));
    post(notice::kCityResourcesUpdate);
}

}  // namespace

// --- "al.search" ---

GetAllianceListCommand::GetAllianceListCommand(const std::string& key, int page, int type)
    : CommandBase("al.search", kNoCheck), m_key(key), m_page(page), m_type(type) {
    putParam("key", String::create(key));
    putParam("page", Integer::create(page));
    putParam("type", Integer::create(type));
    if (type == 0) putParam("language", String::create(searchLanguage()));
}

std::string GetAllianceListCommand::searchLanguage() { return allianceLanguage(HVRAllianceLanguageRule::kSearch); }

void GetAllianceListCommand::onSuccess(Dictionary* params) {
    // Depends on the search text alone, not on the page: page 2 of a text search empties the list
    // as page 1 does, while a search without text leaves the earlier alliances in place. It has to
    // come before the callback, or it would wipe whatever the callback adds.
    if (!m_key.empty()) manager()->allianceList.clear();
    callSuccess(NetResult::createWithSuccess(params));
}

// "115299": nothing matched; the screen keeps what it lists.
NetResult* GetAllianceListCommand::onError(Dictionary* params) {
    if (errorCode(params) == "115299") {
        callSuccess(NetResult::createWithSuccess(params));
        // Null instead of a server-error result, because this reply has already been answered
        // through the success callback.
        return nullptr;
    }
    return serverError(params);
}

// --- "al.searchuser" ---

SearchUserAllianceCommand::SearchUserAllianceCommand(const std::string& key, const std::string& lang, int page)
    : CommandBase("al.searchuser", kNoCheck), m_key(key), m_lang(lang) {
    putParam("key", String::create(key));
    putParam("lang", String::create(lang));
    putParam("page", Integer::create(page));
}

NetResult* SearchUserAllianceCommand::onError(Dictionary* params) { return serverError(params); }

// --- "al.apply" ---

ApplyAllianceCommand::ApplyAllianceCommand(const std::string& allianceId)
    : CommandBase("al.apply", kNoCheck), m_allianceId(allianceId) {
    // "language" carries the registration country here, unlike in "al.search", where it is a
    // language id. "allianceId" is still sent when it is empty.
    if (allianceId.empty()) putParam("language", String::create(player().regCountry));
    putParam("allianceId", String::create(allianceId));
    // Runs on construction, so the event is counted even if the command is never sent or the
    // server refuses it.
    HVRDevice::fabricTriggeringEvent("JoinAlliance", "", "", "", "");
}

void ApplyAllianceCommand::onSuccess(Dictionary* params) {
    auto& listed = manager()->allianceList;
    // Looked up by the id the command was built with, not by one from the reply. The list may have
    // been emptied while the request was under way, so a miss is normal and skips only the
    // marking, not the steps below.
    auto found = listed.find(m_allianceId);
    if (found != listed.end()) {
        if (R::getBool(params, "join")) {
            // The erase invalidates the iterator, so nothing after this branch may use it.
            listed.erase(found);
        } else {
            found->second->applied = true;
        }
    }
    // Independent of the list above: an alliance in the reply is taken over even when it was not
    // listed.
    if (Dictionary* alliance = R::findDict(params, "alliance")) {
        HVRPlayerInfo& self = player();
        self.allianceInfo.updateAllianceInfo(alliance);
        // Reads the uid from the record just updated, so the update has to come first. Both are
        // done before the callback, which therefore already sees the player as a member.
        self.setAllianceId(self.allianceInfo.uid);
        if (HVRMainScreenSeam* screen = HVRMainScreenSeam::current()) screen->saveSanBuQuStage(2);
    }
    callSuccess(NetResult::createWithSuccess(nullptr));
    removeWaitInterface();
}

NetResult* ApplyAllianceCommand::onError(Dictionary* params) {
    if (errorCode(params) != "EE000000") showErrorText(params);
    return serverError(params);
}

// --- "al.join" ---

JoinAllianceCommand::JoinAllianceCommand(const std::string& allianceId)
    : CommandBase("al.join", kNoCheck), m_allianceId(allianceId) {
    putParam("allianceId", String::create(allianceId));
}

void JoinAllianceCommand::onSuccess(Dictionary*) { callSuccess(NetResult::createWithSuccess(nullptr)); }

NetResult* JoinAllianceCommand::onError(Dictionary* params) {
    if (errorCode(params) != "EE000000") showRawError(params);
    return serverError(params);
}

// --- "al.cancelapply" ---

CancelAllianceApplyCommand::CancelAllianceApplyCommand(const std::string& allianceId)
    : CommandBase("al.cancelapply", kNoCheck), m_allianceId(allianceId) {
    putParam("allianceId", String::create(allianceId));
}

void CancelAllianceApplyCommand::onSuccess(Dictionary*) { callSuccess(NetResult::createWithSuccess(nullptr)); }

NetResult* CancelAllianceApplyCommand::onError(Dictionary* params) {
    showErrorText(params);
    return serverError(params);
}

// --- "al.invite" ---

InvitesAllianceCommand::InvitesAllianceCommand(const std::string& playerId)
    : CommandBase("al.invite", kNoCheck), m_playerId(playerId) {
    putParam("playerId", String::create(playerId));
}

void InvitesAllianceCommand::onSuccess(Dictionary* params) {
    removeWaitInterface();
    callSuccess(NetResult::createWithSuccess(params));
}

NetResult* InvitesAllianceCommand::onError(Dictionary* params) {
    showErrorText(params);
    return serverError(params);
}

// --- "al.cancelinvite" ---

CancelInviteAllianceCommand::CancelInviteAllianceCommand(const std::string& playerId)
    : CommandBase("al.cancelinvite", kNoCheck), m_playerId(playerId) {
    putParam("playerId", String::create(playerId));
}

void CancelInviteAllianceCommand::onSuccess(Dictionary*) {
    // Erasing an id that is not in the map does nothing, so a repeated reply is harmless; the
    // notification is still posted.
    manager()->inviteUserMap.erase(m_playerId);
    post(notice::kAllianceInvitesData);
}

NetResult* CancelInviteAllianceCommand::onError(Dictionary* params) { return serverError(params); }

// --- "al.acceptinvite" ---

AllianceAcceptInviteCommand::AllianceAcceptInviteCommand(const std::string& mailId)
    : CommandBase("al.acceptinvite", kNoCheck), m_mailId(mailId) {
    putParam("mailId", String::create(mailId));
}

void AllianceAcceptInviteCommand::onSuccess(Dictionary* params) {
    removeWaitInterface();
    // A refusal can arrive as a normal reply, so it has to be caught before any alliance data is
    // read.
    if (!HVRDictReader::getString(params, "resultCode").empty()) {
        HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text("E100070"), 2, 3.0f);
        callFail(NetResult::createWithFail(nullptr));
        return;
    }
    // A cast of null yields null, so a missing reply, a missing level or a value of the wrong type
    // all end in the single check below.
    auto* info = dynamic_cast<Dictionary*>(params ? params->objectForKey("allianceInfo") : nullptr);
    auto* alliance = dynamic_cast<Dictionary*>(info ? info->objectForKey("alliance") : nullptr);
    if (!alliance || HVRDictReader::getString(alliance, "uid").empty()) {
        logMessage("al.acceptinvite: a reply without an alliance was ignored");
        return;
    }
    HVRPlayerInfo& self = player();
    self.allianceInfo.updateAllianceInfo(alliance);
    self.setAllianceId(self.allianceInfo.uid);
    callSuccess(NetResult::createWithSuccess(nullptr));
    // Comes after the record update because it passes on the record's new tag, uid and rank.
    ChatServiceTarvel::setPlayerAllianceInfo(self.allianceInfo.abbr, self.allianceInfo.uid, self.allianceInfo.rank,
                                             self.isfirstJoin != 0);
}

// Shown by the waiting screen, which has the context.
NetResult* AllianceAcceptInviteCommand::onError(Dictionary* params) { return serverError(params); }

// --- "al.refuseinvite" ---

RefuseInviteCommand::RefuseInviteCommand(const std::string& mailId)
    : CommandBase("al.refuseinvite", kNoCheck), m_mailId(mailId) {
    putParam("mailId", String::create(mailId));
}

void RefuseInviteCommand::onSuccess(Dictionary*) {}

NetResult* RefuseInviteCommand::onError(Dictionary* params) { return serverError(params); }

// --- "al.acceptapply", "al.refuseapply" ---

AcceptAllianceApplyCommand::AcceptAllianceApplyCommand(const std::string& playerId, const std::string& mailId)
    : CommandBase("al.acceptapply", kNoCheck), m_playerId(playerId), m_mailId(mailId) {
    putParam("playerId", String::create(playerId));
    // The parameter is left out altogether rather than sent empty when the action did not come
    // from a mail.
    if (!mailId.empty()) putParam("mailId", String::create(mailId));
}

void AcceptAllianceApplyCommand::onSuccess(Dictionary*) { callSuccess(NetResult::createWithSuccess(nullptr)); }

// A mail's action shows nothing: the mail says what happened.
NetResult* AcceptAllianceApplyCommand::onError(Dictionary* params) {
    if (m_mailId.empty()) showErrorText(params);
    return serverError(params);
}

RefuseAllianceApplyCommand::RefuseAllianceApplyCommand(const std::string& playerId, const std::string& mailId)
    : CommandBase("al.refuseapply", kNoCheck), m_playerId(playerId), m_mailId(mailId) {
    putParam("playerId", String::create(playerId));
    if (!mailId.empty()) putParam("mailId", String::create(mailId));
}

void RefuseAllianceApplyCommand::onSuccess(Dictionary*) {
    // The caller drops the applicant first, so the lists reloaded by the post no longer show it.
    callSuccess(NetResult::createWithSuccess(nullptr));
    post(notice::kInvitesData);
}

NetResult* RefuseAllianceApplyCommand::onError(Dictionary* params) {
    if (m_mailId.empty()) showErrorText(params);
    return serverError(params);
}

// --- "al.applylist" ---

AllianceApplylistCommand::AllianceApplylistCommand(int page) : CommandBase("al.applylist", kNoCheck), m_page(page) {
    putParam("page", Integer::create(page));
}

void AllianceApplylistCommand::onSuccess(Dictionary* params) {
    auto& applicants = manager()->applyUserMap;
    // Each page replaces the applicants of the previous one; they do not add up across pages.
    applicants.clear();
    HVRPlayerInfo& self = player();
    if (Array* list = R::findArray(params, "list")) {
        for (Ref* element : *list) {
            auto* entry = dynamic_cast<Dictionary*>(element);
            if (!entry || R::getString(entry, "uid").empty()) break;
            HVRSafeObject<HVRPlayerInfo> applicant = freshRecord<HVRPlayerInfo>();
            applicant->updateInfo(entry);
            // A second check, because the map key comes from the record and not from the entry. It
            // keeps an applicant from being filed under an empty key.
            if (applicant->uid.empty()) break;
            applicants[applicant->uid] = applicant;
            // Only the player's own entry goes on to the lines below, and it stays among the
            // applicants as well. Each field is copied only when the entry has it, so a partial
            // entry does not overwrite known values.
            if (applicant->uid != self.uid) continue;
            if (R::hasNumber(entry, "relinquishEndTime")) self.relinquishEndTime = R::getDouble(entry, "relinquishEndTime");
            if (R::hasValue(entry, "officer")) self.officer = R::getString(entry, "officer");
        }
    }
    callSuccess(NetResult::createWithSuccess(nullptr));
}

NetResult* AllianceApplylistCommand::onError(Dictionary* params) {
    showErrorText(params);
    return serverError(params);
}

// --- the paged lists ---

UserApplyListCommand::UserApplyListCommand(int page) : CommandBase("al.userapplylist", kNoCheck), m_page(page) {
    putParam("page", Integer::create(page));
}

void UserApplyListCommand::onSuccess(Dictionary* params) {
    // The callback gets no data, so its receiver reads the manager's map and page count, which
    // must be filled by then.
    refillPagedList(manager()->userApplyMap, params);
    callSuccess(NetResult::createWithSuccess(nullptr));
}

NetResult* UserApplyListCommand::onError(Dictionary* params) { return serverError(params); }

UserInviteListCommand::UserInviteListCommand(int page) : CommandBase("al.userinvitelist", kNoCheck), m_page(page) {
    putParam("page", Integer::create(page));
}

void UserInviteListCommand::onSuccess(Dictionary* params) {
    refillPagedList(manager()->userInviteMap, params);
    callSuccess(NetResult::createWithSuccess(nullptr));
}

NetResult* UserInviteListCommand::onError(Dictionary* params) { return serverError(params); }

// --- "al.kick", "al.leave", "al.dismiss" ---

void AllianceKickMemberCommand::onSuccess(Dictionary*) { callSuccess(NetResult::createWithSuccess(nullptr)); }

NetResult* AllianceKickMemberCommand::onError(Dictionary* params) {
    showErrorText(params);
    return serverError(params);
}

void LeaveAllianceCommand::onSuccess(Dictionary*) { manager()->onLeaveSuccess(nullptr); }

NetResult* LeaveAllianceCommand::onError(Dictionary* params) {
    showErrorText(params);
    return serverError(params);
}

void DismissAllianceCommand::onSuccess(Dictionary*) { manager()->onLeaveSuccess(nullptr); }

NetResult* DismissAllianceCommand::onError(Dictionary* params) {
    showRawError(params);
    return serverError(params);
}

// --- "al.name", "al.abbr", "al.create", "al.attr" ---

void CheckAllianceNameCommand::onSuccess(Dictionary* params) {
    callSuccess(NetResult::createWithSuccess(params->objectForKey("result")));
}

NetResult* CheckAllianceNameCommand::onError(Dictionary* params) { return serverError(params); }

void CheckAllianceTagCommand::onSuccess(Dictionary* params) {
    callSuccess(NetResult::createWithSuccess(params->objectForKey("result")));
}

NetResult* CheckAllianceTagCommand::onError(Dictionary* params) { return serverError(params); }

void CreateAllianceCommand::onSuccess(Dictionary* params) {
    // Gold is stored and announced first, so the callback already works with the new amount. The
    // alliance it receives is null when the reply has none, and the player's own alliance record
    // is not touched here.
    applyGold(params);
    callSuccess(NetResult::createWithSuccess(R::findDict(params, "alliance")));
}

NetResult* CreateAllianceCommand::onError(Dictionary* params) {
    if (errorCode(params) == "E100001") {
        // Without a current notices object nothing is shown, but the fail callback still gets its
        // result.
        if (HVRNotices* notices = HVRNotices::current()) notices->gotoPayTips();
    } else {
        showErrorText(params);
    }
    return serverError(params);
}

void ChangeAllianceAttributesCommand::onSuccess(Dictionary* params) {
    applyGold(params);
    callSuccess(NetResult::createWithSuccess(nullptr));
}

NetResult* ChangeAllianceAttributesCommand::onError(Dictionary* params) {
    showErrorText(params);
    return serverError(params);
}

// --- "al.check" ---

ChatIsInAllanceCommand::ChatIsInAllanceCommand(const std::string& uid) : CommandBase("al.check", kNoCheck), m_uid(uid) {
    putParam("uid", String::create(uid));
}

void ChatIsInAllanceCommand::onSuccess(Dictionary* params) {
    // One field serves all queries, so a later reply overwrites an earlier one. The callback
    // carries no data, and its receiver should read the id from the controller right away.
    HVRChatController::getInstance()->queriedAllianceId = R::getString(params, "allianceId");
    callSuccess(NetResult::createWithSuccess(nullptr));
}

NetResult* ChatIsInAllanceCommand::onError(Dictionary* params) { return serverError(params); }
