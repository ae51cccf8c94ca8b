/*
 * Builds each mail request by putting its parameters in the constructor, then applies the reply in
 * onSuccess or turns an error into a result in onError. Held mails live in the shared map of
 * HVRGlobalData and are looked up by uid when the reply arrives, so one that went away meanwhile
 * is skipped. Several success paths split on who shows the mails: the Java side is served through
 * ChatServiceTarvel and the controller's pending arrays, the engine's own views through the
 * controllers and posted notices. Data is changed first and notices go out afterwards, so
 * observers read the new state.
 */
#include "command/MailCommands.h"

#include "Ext/ChatService/ChatServiceTarvel.h"
#include "Ext/HVRChatNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRMailNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/NetResult.h"
#include "controller/HVREQUMController.h"
#include "controller/HVRGCMRdController.h"
#include "controller/HVRMailController.h"
#include "model/HVRChatMailInfo.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailDialogInfo.h"
#include "model/HVRMailInfo.h"
#include "model/HVRPlayerInfo.h"
#include "model/HVRRecordHelpers.h"
#include "scene/battle/HVRBattleManager.h"

using namespace engine;
using R = HVRDictReader;

namespace {

HVRMailController* mailBox() { return HVRMailController::getInstance(); }

// The object tells observers what changed: a String uid for one mail, an Integer count for added
// rows, null when the whole list is meant.
void post(const char* name, Ref* object = nullptr) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
}

void postListChanges() {
    post(notice::kMailSaveListChange);
    post(notice::kMailListChange);
}

// The held mail of a uid, or null.
HVRMailInfo* heldMail(const std::string& uid) {
    // Searches with find, since operator[] would insert an empty entry for an unknown uid. The
    // pointer is borrowed from the map; callers that go on into controllers or notices wrap it in
    // HVRSafeObject first.
    auto& mails = HVRGlobalData::shared()->mails;
    auto found = mails.find(uid);
    return found != mails.end() ? found->second.get() : nullptr;
}

// A held moderator conversation (types 23, 24).
bool isModeratorConversation(const std::string& mailUid) {
    // A uid that is empty or not held counts as no moderator conversation, so the request then
    // goes out without the moderator parameter.
    const HVRMailInfo* mail = mailUid.empty() ? nullptr : heldMail(mailUid);
    return mail && (mail->type == 23 || mail->type == 24);
}

// The error's text, and a server-error result for the fail callback.
NetResult* shownFailure(Dictionary* params) {
    // The error code doubles as the key of the text to show: "E105016" shows the text stored under
    // that key.
    HVRCommonUtils::flyText(HVRRecordHelpers::text(R::getString(params, "errorCode")), Color3B::RED, 0.5f);
    return NetResult::createWithFail(params);
}

// "fromUser" for a conversation (list type -1), else the report folder's "type".
void putAddressee(CommandBase& command, const std::string& fromUser, int type) {
    // Exactly one of the two keys is sent. With type 5 the request carries "type" 5 and fromUser
    // is ignored; with type -1 it carries "fromUser" and no type.
    if (type == -1)
        command.putParam("fromUser", String::create(fromUser));
    else
        command.putParam("type", Integer::create(type));
}

// "honor" and "alliancepoint" of a reward reply into the player's alliance record.
void takeAlliancePoints(Dictionary* params) {
    // The reply's values replace the held ones, they are not added to them. A missing key leaves
    // its field as it was, which is why each is tested before it is read.
    HVRAllianceInfo& alliance = HVRGlobalData::shared()->playerInfo.allianceInfo;
    if (R::hasValue(params, "honor")) alliance.accPoint = R::getInt(params, "honor");
    if (R::hasValue(params, "alliancepoint")) alliance.alliancepoint = R::getInt(params, "alliancepoint");
}

}  // namespace

// --- "mail.read" ---

MailReadCommand::MailReadCommand(const std::string& uid, const std::string& type)
    : CommandBase("mail.read", kNoCheck), m_uid(uid), m_type(type) {
    // The type is a text here, while "mail.read.status" and "mail.save" send theirs as an integer.
    putParam("uid", String::create(uid));
    putParam("type", String::create(type));
}

void MailReadCommand::onSuccess(Dictionary* params) {
    removeWaitInterface();
    // For the chat the held mails stay untouched and no notice is posted; whoever set the callback
    // works on the params alone.
    if (m_fromChat) {
        callSuccess(NetResult::createWithSuccess(params));
        return;
    }
    HVRMailController* controller = mailBox();
    // A reply without "result" skips the parsing only: the notices and the callback below still
    // run.
    if (Array* results = R::findArray(params, "result")) {
        for (Ref* object : *results) {
            auto* detail = dynamic_cast<Dictionary*>(object);
            // The first entry that is no dictionary ends the loop. Entries before it stay applied,
            // entries after it are dropped.
            if (!detail) break;
            // The mail is found by the entry's own "u", not by m_uid, so one reply can fill
            // several mails. The safe object holds it while the parser runs.
            HVRSafeObject<HVRMailInfo> mail(heldMail(R::getString(detail, "u")));
            if (!mail) continue;
            // Set before the parse, so that whatever the parser calls already sees the mail as
            // loaded.
            mail->isDetailLoaded = true;
            controller->parseDetail(mail.get(), detail, false);
        }
    }
    // Carries the requested uid, whether or not the reply had an entry for it. It waits for the
    // loop to end so that observers find the details parsed.
    post(notice::kMailContentRead, String::create(m_uid));
    callSuccess(NetResult::createWithSuccess(params));
    postListChanges();
}

NetResult* MailReadCommand::onError(Dictionary* params) { return shownFailure(params); }

// --- "mread.batch" ---

MailReadBatchCommand::MailReadBatchCommand(int type, int num, int offset)
    : CommandBase("mread.batch", kNoCheck), m_type(type), m_num(num), m_offset(offset) {
    putParam("num", Integer::create(num));
    putParam("offset", Integer::create(offset));
    putParam("type", Integer::create(type));
}

void MailReadBatchCommand::onSuccess(Dictionary* params) {
    // The list type is not taken from the reply but from the request, so m_type must be the one
    // that was sent. Without "result" nothing is added and the controller is not called.
    if (Array* results = R::findArray(params, "result")) mailBox()->addMailPage(results, m_type);
}

NetResult* MailReadBatchCommand::onError(Dictionary* params) { return shownFailure(params); }

// --- read state, saving, deleting ---

MailReadStatusCommand::MailReadStatusCommand(const std::string& uid, int type)
    : CommandBase("mail.read.status", kNoCheck), m_uid(uid), m_type(type) {
    putParam("uid", String::create(uid));
    putParam("type", Integer::create(type));
}

NetResult* MailReadStatusCommand::onError(Dictionary* params) { return shownFailure(params); }

MailSaveCommand::MailSaveCommand(const std::string& uid, int type)
    : CommandBase("mail.save", kNoCheck), m_uid(uid), m_type(type) {
    putParam("uid", String::create(uid));
    putParam("type", Integer::create(type));
}

NetResult* MailSaveCommand::onError(Dictionary* params) { return shownFailure(params); }

// Like "mail.save" it has no onSuccess of its own, so the base class handles the reply; the uid
// and type are kept to tell which mail the request was for.
MailCancelSaveCommand::MailCancelSaveCommand(const std::string& uid, int type)
    : CommandBase("mail.cancel.save", kNoCheck), m_uid(uid), m_type(type) {
    putParam("uid", String::create(uid));
    putParam("type", Integer::create(type));
}

NetResult* MailCancelSaveCommand::onError(Dictionary* params) { return shownFailure(params); }

MailDeleteCommand::MailDeleteCommand(const std::string& uids, int num)
    : CommandBase("mail.delete", kNoCheck), m_uids(uids) {
    putParam("uids", String::create(uids));
    putParam("num", Integer::create(num));
}

void MailDeleteCommand::onSuccess(Dictionary* params) {
    // Removal happens only after removeOnSuccess was called; otherwise the held mails are left to
    // the caller. It comes before the callback, which therefore runs after the controller has
    // dealt with the list.
    if (m_remove) mailBox()->endRemoveMail(m_uids, m_index);
    callSuccess(NetResult::createWithSuccess(params));
}

NetResult* MailDeleteCommand::onError(Dictionary* params) { return shownFailure(params); }

MailDeleteAllCommand::MailDeleteAllCommand() : CommandBase("mail.delete.all", kNoCheck) {}

NetResult* MailDeleteAllCommand::onError(Dictionary* params) { return shownFailure(params); }

MailBatchDelCommand::MailBatchDelCommand(const std::string& uids, const std::string& types)
    : CommandBase("mail.delete.batch", kNoCheck), m_uids(uids) {
    // An empty list leaves its key out altogether instead of sending an empty text, so a selection
    // by uids alone or by types alone carries just that key.
    if (!uids.empty()) putParam("uids", String::create(uids));
    if (!types.empty()) putParam("types", String::create(types));
}

void MailBatchDelCommand::onSuccess(Dictionary* params) {
    HVRMailController* controller = mailBox();
    // With the Java list on, the reply changes nothing here. The success callback is not run on
    // either path.
    if (!controller->getIsNewMailListEnable()) controller->endRemoveAllOpMails(R::findDict(params, "RetObj"));
}

NetResult* MailBatchDelCommand::onError(Dictionary* params) { return shownFailure(params); }

// --- rewards ---

MailGetRewardCommand::MailGetRewardCommand(const std::string& uid, int type)
    : CommandBase("mail.reward", kNoCheck), m_uid(uid) {
    putParam("uid", String::create(uid));
    putParam("type", Integer::create(type));
}

void MailGetRewardCommand::onSuccess(Dictionary* params) {
    // Java is told by uid before the lookup below, so its list is updated even when the mail is
    // not held on this side.
    if (mailBox()->getIsNewMailListEnable()) ChatServiceTarvel::setMailRewardStatus(m_uid);
    takeAlliancePoints(params);
    HVRSafeObject<HVRMailInfo> mail(heldMail(m_uid));
    // Without a held mail no item is flown, no equipment passed on and no reward granted here; the
    // alliance points above and the callback below do not depend on it.
    if (mail) {
        mail->rewardStatus = 1;
        HVRGCMRdController* rewards = HVRGCMRdController::getInstance();
        if (Array* goods = R::findArray(params, "goods")) rewards->flyToolReward(goods);
        if (Array* equipment = R::findArray(params, "hero_equip")) HVREQUMController::getInstance()->pushUpdateEqums(equipment);
        rewards->flyReward(rewards->retReward(params));
        // Posted after rewardStatus is set, so a view that redraws on this notice shows the mail
        // as collected.
        post(notice::kMailGetRewardRefresh, String::create(m_uid));
    }
    callSuccess(NetResult::createWithSuccess(params));
}

NetResult* MailGetRewardCommand::onError(Dictionary* params) {
    NetResult* failure = shownFailure(params);
    // The server says the reward was taken before, so the held mail is brought in line with it;
    // otherwise it would go on offering the reward. The error text is shown in this case too, and
    // the fail callback still gets its result.
    if (errorCode(params) == "E105016") {
        if (HVRMailInfo* mail = heldMail(m_uid)) {
            mail->rewardStatus = 1;
            post(notice::kMailGetRewardRefresh, String::create(m_uid));
        }
    }
    return failure;
}

MailBatchRewardCommand::MailBatchRewardCommand(const std::string& uids, const std::string& types)
    : CommandBase("mail.reward.batch", kNoCheck), m_uids(uids) {
    if (!uids.empty()) putParam("uids", String::create(uids));
    if (!types.empty()) putParam("types", String::create(types));
}

void MailBatchRewardCommand::onSuccess(Dictionary* params) {
    takeAlliancePoints(params);
    HVRMailController* controller = mailBox();
    HVRGCMRdController* rewards = HVRGCMRdController::getInstance();
    // Read once, so that the goods and the rest of the reply take the same path even if a call in
    // between changes the setting.
    const bool javaList = controller->getIsNewMailListEnable();
    if (Array* goods = R::findArray(params, "goods")) {
        if (!javaList) {
            rewards->flyToolReward(goods);
        } else {
            // A separate array with the same item objects, so the pending list does not hang on
            // the reply's own array.
            Array* pending = Array::create();
            for (Ref* item : *goods) pending->addObject(item);
            controller->pendingToolRewards = pending;
            if (ChatServiceTarvel::isChatShowing) ChatServiceTarvel::exitChatActivityFromTarvel();
        }
    }
    if (!javaList) {
        rewards->flyReward(rewards->retReward(params));
        controller->endRewardAllOpMails();
    } else {
        // The whole reply is stored as the single element of an array, unlike the goods, which are
        // stored item by item.
        Array* pending = Array::create();
        pending->addObject(params);
        controller->pendingResourceRewards = pending;
        // Needed besides the check above, because a reply without "goods" never reaches that one.
        if (ChatServiceTarvel::isChatShowing) ChatServiceTarvel::exitChatActivityFromTarvel();
        ChatServiceTarvel::setMutiMailRewardStatus(m_uids);
    }
    callSuccess(NetResult::createWithSuccess(params));
}

NetResult* MailBatchRewardCommand::onError(Dictionary* params) { return shownFailure(params); }

// --- translation ---

MailDialogTranslateCommand::MailDialogTranslateCommand(const std::string& uids, const std::string& conversationUids)
    : CommandBase("mail.translate", kNoCheck), m_conversationUids(conversationUids) {
    // Only the message uids are sent. The conversation uids stay in the command and tell the
    // controller where the returned translations belong.
    putParam("uids", String::create(uids));
}

void MailDialogTranslateCommand::onSuccess(Dictionary* params) {
    // A reply without "result" still reaches the controller, with a null list.
    mailBox()->backInitTranslateMails(R::findArray(params, "result"), m_conversationUids);
    callSuccess(NetResult::createWithSuccess(params));
    postListChanges();
}

// The failure goes to the callback without any text on screen, unlike the other errors handled
// here.
NetResult* MailDialogTranslateCommand::onError(Dictionary* params) { return NetResult::createWithFail(params); }

// --- conversations and report folders ---

MailDialogReadCommand::MailDialogReadCommand(const std::string& fromUser, int type, const std::string& mailUid,
                                             bool mod, const std::string& extra)
    : CommandBase("chatMail.read", kNoCheck), m_type(type), m_fromUser(fromUser), m_mailUid(mailUid), m_extra(extra) {
    putAddressee(*this, fromUser, type);
    // The caller's flag covers a moderator conversation that is not held, which the lookup alone
    // would miss. The key is sent as 1 or left out, never as 0.
    if (isModeratorConversation(mailUid) || mod) putParam("mod", Integer::create(1));
}

NetResult* MailDialogReadCommand::onError(Dictionary* params) { return shownFailure(params); }

MailDialogDeleteCommand::MailDialogDeleteCommand(const std::string& fromUser, int type, const std::string& mailUid)
    : CommandBase("chatMail.delete", kNoCheck), m_type(type), m_mailUid(mailUid) {
    putAddressee(*this, fromUser, type);
    // Decided while the request is built, when the conversation is still held; removing it later
    // cannot change what was sent.
    if (isModeratorConversation(mailUid)) putParam("mod", Integer::create(1));
}

void MailDialogDeleteCommand::onSuccess(Dictionary*) {
    // Java's copy goes whether or not removeOnSuccess was called; the held mail goes only with it.
    // The reply's content is not read and no success callback runs.
    if (mailBox()->getIsNewMailListEnable()) ChatServiceTarvel::deleteMail(m_mailUid, 4, m_type);
    if (m_remove) mailBox()->endRemoveDialogMail(m_mailUid, m_index);
}

NetResult* MailDialogDeleteCommand::onError(Dictionary* params) { return shownFailure(params); }

MailDialogSaveCommand::MailDialogSaveCommand(const std::string& fromUser, int flag, int type,
                                             const std::string& mailUid, int extra)
    : CommandBase("chatMail.save", kNoCheck), m_type(type), m_flag(flag), m_mailUid(mailUid), m_extra(extra) {
    putAddressee(*this, fromUser, type);
    putParam("flag", Integer::create(flag));
    if (isModeratorConversation(mailUid)) putParam("mod", Integer::create(1));
}

NetResult* MailDialogSaveCommand::onError(Dictionary* params) { return shownFailure(params); }

MailDialogReadBatchCommand::MailDialogReadBatchCommand(const std::string& fromUser, const std::string& mailUid,
                                                       int num, int offset)
    : CommandBase("mread.chat", kNoCheck), m_fromUser(fromUser), m_mailUid(mailUid), m_num(num), m_offset(offset) {
    if (isModeratorConversation(mailUid)) putParam("type", Integer::create(9));
    putParam("num", Integer::create(num));
    putParam("offset", Integer::create(offset));
    putParam("fromUser", String::create(fromUser));
}

void MailDialogReadBatchCommand::onSuccess(Dictionary* params) {
    // The conversation may have been deleted while the request was under way. Then the page is
    // dropped without a notice, to Java or to the views.
    HVRSafeObject<HVRMailInfo> conversation(heldMail(m_mailUid));
    if (!conversation) return;
    Array* page = R::findArray(params, "result");
    if (!page) {
        ChatServiceTarvel::postNoMoreMessage(3);
        return;
    }
    HVRSafeObject<Array> messages(page);
    // A short page still gets applied: 12 messages first tell Java that nothing older exists, then
    // are added below. The limit is fixed at 20 and does not follow m_num.
    if (messages->count() < 20) {
        ChatServiceTarvel::postChannelNoMoreData(3, true);
        if (messages->count() == 0) {
            ChatServiceTarvel::postNoMoreMessage(3);
            // The conversation view's spinner goes with an empty page too.
            if (!ChatServiceTarvel::isChatShowing) post(notice::kMailListAdd, Integer::create(0));
            return;
        }
    }
    HVRMailController* controller = mailBox();
    Array* forJava = Array::create();
    // Read once, so every message of the page takes the same path and the notices at the end match
    // it.
    const bool javaShows = ChatServiceTarvel::isChatShowing;
    int added = 0;
    for (Ref* object : *messages) {
        auto* message = dynamic_cast<Dictionary*>(object);
        if (!message) break;
        if (!javaShows) {
            // Only messages the controller takes are counted: if it refuses 3 of 20, added is 17.
            // Counting the page's length instead would shift the view by rows that do not exist.
            if (controller->addOneDialogToMail(conversation.get(), message, false)) ++added;
            continue;
        }
        // For Java each message is parsed into a dialog of its own and wrapped with the
        // conversation; the message is not added to the held mail here.
        HVRMailDialogInfo* dialog = HVRMailDialogInfo::create();
        dialog->parse(message);
        if (HVRChatMailInfo* wrapped = HVRChatMailInfo::create(conversation.get(), dialog, false, 2))
            forJava->addObject(wrapped);
    }
    // Reached on both paths. While Java is not showing, the array passed is empty, since the
    // messages went into the held conversation instead.
    controller->notifyMailMsgToAndroid(forJava, conversation->fromUid, "", false);
    if (javaShows) return;
    // The conversation view keeps the rows the player saw in place by this count.
    post(notice::kMailListAdd, Integer::create(added));
    post(notice::kMailListChange);
}

NetResult* MailDialogReadBatchCommand::onError(Dictionary* params) { return shownFailure(params); }

// --- battle replay ---

MailFightReportCommand::MailFightReportCommand(const std::string& reportUid) : CommandBase(kName, kNoCheck) {
    putParam("reportUid", String::create(reportUid));
}

// With no onError here the base class deals with errors, so the success callback is the sign that
// the report was parsed and can be replayed.
void MailFightReportCommand::onSuccess(Dictionary* params) {
    // A refused report starts no replay.
    if (HVRBattleManager::shared()->parseBattleReport(params)) callSuccess(params);
}
