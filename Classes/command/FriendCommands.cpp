/*
 * Sends the friend, gold mine, social-network and invitation requests and passes their replies on.
 * The in-game friend commands hand the reply to HVRGoldMineController through mine(), with one
 * method for each kind of answer. The social-network commands mostly differ in their parameters
 * and take their error handling from FBRawErrorCommand or FBQuietErrorCommand. Commands that
 * override onSuccess and still have a caller to answer call CommandBase::onSuccess themselves.
 */
#include "command/FriendCommands.h"

#include "command/NetResult.h"
#include "controller/HVRGoldMineController.h"
#include "controller/HVRSocialController.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWorldNotifications.h"
#include "model/HVRDictReader.h"
#include "model/HVRPlayerInfo.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

// --- "hvr.friend.search" ---

HVRFriendSearchCmd::HVRFriendSearchCmd(const std::string& key, const std::string& lang, int page)
    : CommandBase("hvr.friend.search", kNoCheck), m_key(key), m_page(page) {
    // Key and page are also kept in members, so the code that receives the reply can tell which
    // search and page it answers; the language is only sent.
    putParam("key", String::create(key));
    putParam("lang", String::create(lang));
    putParam("page", Integer::create(page));
}

// --- "feedReward" ---

FeedRewardCommand::FeedRewardCommand(const std::string& key, int type)
    : FBQuietErrorCommand("feedReward", kNoCheck) {
    putParam("key", String::create(key));
    putParam("type", Integer::create(type));
}

// --- "feed.record" ---

FeedRecordCommand::FeedRecordCommand(const std::string& key) : FBQuietErrorCommand("feed.record", kNoCheck) {
    putParam("key", String::create(key));
}


// --- in-game friends ---

namespace {

HVRGoldMineController* mine() { return HVRGoldMineController::getInstance(); }

// The params with the command's uid under "m_friendUid".
Dictionary* withKeptUid(Dictionary* params, const std::string& uid) {
    // This writes into the reply's own dictionary and returns the same pointer, so a caller may
    // ignore the return value, as HVRFriendDeleteCmd does. The params are not null here, because
    // HVRFriendReplyCmd requires them.
    params->setObject(String::create(uid), "m_friendUid");
    return params;
}

}  // namespace

HVRFriendApplyCmd::HVRFriendApplyCmd(const std::string& friendUid)
    : HVRFriendReplyCmd("hvr.friend.apply", kNoCheck), m_friendUid(friendUid) {
    putParam("friendUid", String::create(friendUid));
}

void HVRFriendApplyCmd::onSuccess(Dictionary* params) {
    auto* multi = dynamic_cast<Array*>(params->objectForKey("multi"));
    if (!multi) {
        // Without a "multi" array the params themselves are the single answer; the false lets the
        // controller show its outcome, while the entries below pass true to stay silent.
        mine()->endApplyFriend(params, false);
        return;
    }
    for (Ref* entry : *multi) {
        // An entry that is no dictionary is skipped and the rest are still applied.
        if (Dictionary* dict = HVRCommonUtils::castDict(entry)) mine()->endApplyFriend(dict, true);
    }
    // Shown once after the loop, whatever the number of entries, so five applications do not give
    // five hints. An empty "multi" array shows it too.
    HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text("115022"), 0, 3.0f);
    removeWaitInterface();
}

HVRFriendAcceptCmd::HVRFriendAcceptCmd(const std::string& friendUid)
    : HVRFriendReplyCmd("hvr.friend.accept", kNoCheck), m_friendUid(friendUid) {
    putParam("friendUid", String::create(friendUid));
}

void HVRFriendAcceptCmd::onSuccess(Dictionary* params) {
    mine()->endAcceptApply(withKeptUid(params, m_friendUid));
}

// The reject flag is not sent. The server gets the uid alone, and m_reject only chooses the
// controller method when the reply arrives.
HVRFriendDeleteCmd::HVRFriendDeleteCmd(const std::string& friendUid, int reject)
    : HVRFriendReplyCmd("hvr.friend.delete", kNoCheck), m_friendUid(friendUid), m_reject(reject != 0) {
    putParam("friendUid", String::create(friendUid));
}

void HVRFriendDeleteCmd::onSuccess(Dictionary* params) {
    withKeptUid(params, m_friendUid);
    if (m_reject) {
        mine()->endRejectApply(params);
    } else {
        mine()->endDeleteFriend(params);
    }
}

void HVRFriendGetCmd::onSuccess(Dictionary* params) { mine()->endGetFriendsData(params); }

HVRFriendWorkCmd::HVRFriendWorkCmd(const std::string& uids) : HVRFriendReplyCmd("hvr.friend.work", kNoCheck) {
    putParam("uids", String::create(uids));
}

void HVRFriendWorkCmd::onSuccess(Dictionary* params) { mine()->endWork(params); }

HVRFriendHelpCmd::HVRFriendHelpCmd(const std::string& uids) : HVRFriendReplyCmd("hvr.friend.help", kNoCheck) {
    putParam("uids", String::create(uids));
}

void HVRFriendHelpCmd::onSuccess(Dictionary* params) { mine()->endHelp(params); }

void HVRFriendCallBackCmd::onSuccess(Dictionary* params) { mine()->endCallBackFriend(params); }

void HVRGoldMineGetRewardCmd::onSuccess(Dictionary* params) { mine()->endGetReward(params); }

// --- social-network mines ---

NetResult* FBRawErrorCommand::onError(Dictionary* params) {
    showRawError(params);
    // The text is already on screen, so the result carries no data for the caller to show again.
    return NetResult::createWithFail(nullptr);
}

// Nothing is shown here, so the fail callback is the caller's only sign of the error, and the
// params go with it.
NetResult* FBQuietErrorCommand::onError(Dictionary* params) { return NetResult::createWithFail(params); }

void FBMineDigCommand::onSuccess(Dictionary* params) {
    // The reply has two forms. For "gold": {"gold": 500} the inner dictionary is read; for "gold":
    // 500 findDict gives null and the same key is read from the params. Both set 500. Without a
    // number the player's gold is left alone, and the initial 0 is not stored.
    Dictionary* goldDict = HVRDictReader::findDict(params, "gold");
    int64_t gold = 0;
    if (HVRDictReader::readIfNumber(goldDict ? goldDict : params, "gold", gold)) HVRRecordHelpers::ownPlayer().setGold(gold);
    HVRSocialController::getInstance()->parseCollect(params);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kCityResourcesUpdate);
    // This override replaces the base method, so it has to call it for the success callback to
    // run. It comes last, when the gold and the collect are already stored.
    CommandBase::onSuccess(params);
}

FBMineFriendsCommand::FBMineFriendsCommand(const std::string& ids) : FBQuietErrorCommand("mine.friend", kNoCheck) {
    putParam("ids", String::create(ids));
}

FBMineCallHelpCommand::FBMineCallHelpCommand(const std::string& uids, const std::string& servers,
                                             const std::string& fbName)
    : FBQuietErrorCommand("mine.callHelp", kNoCheck) {
    putParam("uids", String::create(uids));
    // Several servers travel as one text beside the uids, whereas FBMineHelpCommand sends its
    // single server as a number.
    putParam("servers", String::create(servers));
    putParam("fbName", String::create(fbName));
}

FBMineHelpCommand::FBMineHelpCommand(int server, const std::string& gUid, const std::string& fbName)
    : FBQuietErrorCommand("mine.help", kNoCheck) {
    putParam("server", Integer::create(server));
    putParam("gUid", String::create(gUid));
    putParam("fbName", String::create(fbName));
}

FBCheckRequestCommand::FBCheckRequestCommand(const std::string& ids) : CommandBase("fbId.confirm", kNoCheck) {
    putParam("ids", String::create(ids));
}

NetResult* FBCheckRequestCommand::onError(Dictionary* params) {
    showErrorText(params);
    return nullptr;
}

// --- invitations ---

InviteAcceptCommand::InviteAcceptCommand(const std::string& code) : CommandBase("invite.accept", kNoCheck) {
    putParam("code", String::create(code));
}

InviteFBIdAcceptCommand::InviteFBIdAcceptCommand(const std::string& fbId)
    : FBQuietErrorCommand("invite.fbId.accept", kNoCheck) {
    putParam("fbId", String::create(fbId));
}

NetResult* InviteInfoCommand::onError(Dictionary* params) { return NetResult::createWithFail(params); }

InviteRewardCommand::InviteRewardCommand(int count) : CommandBase("invite.reward", kNoCheck) {
    putParam("count", Integer::create(count));
}

void InviteRewardCommand::onSuccess(Dictionary* params) {
    // The callback runs inside this call, so the tool data notice is posted only after the caller
    // has dealt with the reward.
    CommandBase::onSuccess(params);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kRefreshToolData);
}

NetResult* InviteRewardCommand::onError(Dictionary* params) {
    // The fail callback is called by hand because a returned result would be handled only after
    // this method ends, and the notice has to follow the callback. Returning null then keeps the
    // callback from running a second time.
    callFail(NetResult::createWithFail(params));
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kRefreshToolData);
    return nullptr;
}

// --- analytics ---

DataRecordCommand::DataRecordCommand(int type, Array* param, Array* data) : CommandBase("stat.log", kNoCheck) {
    putParam("type", Integer::create(type));
    // Null and empty arrays are both accepted and leave the key out, so the server sees a missing
    // key and not an empty list.
    if (param && param->count() > 0) putParam("param", param);
    if (data && data->count() > 0) putParam("data", data);
}
