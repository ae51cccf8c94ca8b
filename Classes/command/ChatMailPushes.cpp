/*
 * Applies chat and mail pushes to the game's held state, then tells the screens and the Java chat
 * about the change. Each handler unwraps "params", updates the chat lists or the mails in
 * HVRGlobalData through the controllers, and only then posts notifications or hands records to
 * ChatServiceTarvel, so listeners read the new state. Blocked senders are filtered before a chat
 * line or a room message of one kind is stored. Mail goes by its type to a conversation, a shared
 * folder mail or a mail of its own.
 */
#include "command/ChatMailPushes.h"

#include <deque>
#include <string>

#include "Ext/ChatService/ChatServiceTarvel.h"
#include "Ext/HVRChatNotifications.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRMailNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRChatController.h"
#include "controller/HVRGCMRdController.h"
#include "controller/HVRLuaController.h"
#include "controller/HVRMailController.h"
#include "controller/HVRToolController.h"
#include "model/HVRChatMailInfo.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailDialogInfo.h"
#include "model/HVRMailInfo.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

Dictionary* pushParams(Dictionary* message) { return message ? R::findDict(message, "params") : nullptr; }

void postPush(const char* name, Ref* object = nullptr) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
}

bool isBlocked(const std::string& uid) { return HVRGlobalData::shared()->chatShield.isShield(uid); }

// How long a system notice of the chat stays in the notice bar.
constexpr double kChatNoticeMs = 59000;

// These types are threaded into dialogs. MailPush tests this twice: to choose the storing branch,
// and to end before the Java mail list step.
bool isConversationType(int type) { return type == 0 || type == 1 || type == 20 || type == 23 || type == 24; }

// The uid of the first held mail (in key order) that passes.
template <class Test>
std::string firstHeld(Test test) {
    // A linear walk over the held mails; empty slots are skipped. The empty text means none was
    // found, which callers take as "create the first one".
    for (const auto& [uid, mail] : HVRGlobalData::shared()->mails)
        if (mail && test(*mail)) return uid;
    return "";
}

std::string folderOfType(int type) {
    return firstHeld([type](const HVRMailInfo& mail) { return mail.type == type; });
}

// The item drops of a gathering push's reports.
void addDroppedItems(const Dictionary* params) {
    Array* reports = R::findArray(params, "collect");
    if (!reports) return;
    for (Ref* object : *reports) {
        Array* drops = R::findArray(dynamic_cast<Dictionary*>(object), "drop");
        if (!drops) continue;
        for (Ref* entry : *drops) {
            auto* drop = dynamic_cast<Dictionary*>(entry);
            // Only drops of type 7 reach the tool bag; another type, or one without a "value"
            // dictionary, is passed by and the loop goes on.
            if (!drop || R::getInt(drop, "type") != 7) continue;
            Dictionary* item = R::findDict(drop, "value");
            if (!item) continue;
            HVRToolController::getInstance()->addTool(R::getInt(item, "itemId"), R::getInt(item, "count"),
                                                      R::getString(item, "uuid"));
        }
    }
}

}  // namespace

void ChatPush::handleResponse(Dictionary* message) {
    Dictionary* params = pushParams(message);
    if (!params) return;
    const int post = R::getInt(params, "post");
    if (post == 3) {
        std::string text = R::getString(params, "msg");
        if (R::has(params, "inviteAlliance")) {
            text = H::text("115261", {R::getString(params, "inviteAlliance")});
            // The text is written back into the params because receiveChat reads them below: chat
            // line and notice bar then show the same words. Emptying the translation keeps one of
            // the replaced text from being shown.
            params->setObject(String::create(text), "msg");
            params->setObject(String::create(""), "translationMsg");
        }
        const HVRGlobalData* data = HVRGlobalData::shared();
        // World time is in seconds and the notice bar works in milliseconds: 1000 s enters
        // renewTime as 1000000, and 59000 is added to what it returns.
        const double until = data->renewTime(static_cast<double>(data->getWorldTime()) * 1000) + kChatNoticeMs;
        HVRLuaController::getInstance()->addSystemUpdate(until, true, text, 3, "");
    }
    // A "type" that is no whole number names no channel: the push is no chat line.
    int type = 0;
    // Post 6 gets through even from a blocked sender; the block list is asked for every other
    // post.
    if (R::readIfWholeInt(params, "type", type) && (post == 6 || !isBlocked(R::getString(params, "senderUid"))))
        HVRChatController::getInstance()->receiveChat(params);
    // Posted for every push with params, also when the chat line was blocked or had no usable
    // type.
    postPush(notice::kAllianceHelpNumChange);
}

void ChatBanPush::handleResponse(Dictionary* message) {
    Dictionary* params = pushParams(message);
    if (!params || !R::hasNumber(params, "banTime")) return;
    // Milliseconds to whole seconds, rounded towards zero: 1999 becomes 1, while 999 becomes 0 and
    // ends the handler below with no record touched.
    const int64_t banEnd = R::getInt64(params, "banTime") / 1000;
    if (banEnd <= 0) return;
    const int until = H::clampInt(HVRGlobalData::shared()->changeTime(banEnd));
    const std::string uid = R::getString(params, "uid");
    const std::string gm = R::getString(params, "banGmName");
    HVRChatController* chat = HVRChatController::getInstance();
    for (int channel : {0, 2}) {
        std::deque<HVRChatInfo>* list = chat->listOf(channel);
        if (!list) continue;
        // Taken by reference, so the ban lands in the stored records; every line of that sender in
        // the two channels gets it.
        for (HVRChatInfo& record : *list) {
            if (record.senderUid != uid) continue;
            record.banTime = until;
            record.banGmName = gm;
        }
    }
    postPush(notice::kChatBan);
}

void ChatRoomMsgPush::handleResponse(Dictionary* message) {
    Dictionary* params = pushParams(message);
    HVRMailController* mails = HVRMailController::getInstance();
    const std::string roomId = R::getString(params, "roomId");
    if (!params || roomId.empty() || !mails->getChatRoomEnable()) return;
    Dictionary* body = R::findDict(params, "body");
    // A missing body or type becomes -1, because 0 is a real body type here and would list the
    // room and announce a sent mail.
    const int bodyType = body ? (R::has(body, "type") ? R::getInt(body, "type") : -1) : -1;
    if (bodyType == 4 && isBlocked(R::getString(params, "senderUid"))) return;

    // Keeps the params alive until the handler ends, whatever the calls below release.
    HVRSafeObject<Dictionary> held(params);
    Array* forJava = Array::create();
    if (HVRMailDialogInfo* record = mails->parseChatRoomDic(params, true, false, true)) {
        auto& stored = HVRGlobalData::shared()->mails;
        auto room = stored.find(roomId);
        // Looked up only after parseChatRoomDic has run. With no room held under this id nothing
        // is wrapped, forJava stays empty and the Java side is not told.
        if (room != stored.end() && room->second)
            if (HVRChatMailInfo* wrapped = HVRChatMailInfo::create(room->second.get(), record, true, 3))
                forJava->addObject(wrapped);
        // The sender and the local send time together pick out the player's own copy of the
        // message, now that the server's has arrived.
        if (R::has(params, "sendLocalTime"))
            mails->removeChatRoomSelfMsg(roomId, record->fromUid, R::getString(params, "sendLocalTime"));
    }
    if (bodyType == 0) mails->listChatRoom(roomId);
    // A new room name or founder travels only along with a wrapped message; with an empty list
    // neither is passed on.
    if (ChatServiceTarvel::enableNativeMail && mails->getChatRoomEnable() && forJava->count() > 0) {
        mails->notifyMailMsgToAndroid(forJava, roomId, R::getString(params, "name"), false);
        if (bodyType == 5) ChatServiceTarvel::notifyChatRoomNameChanged(R::getString(body, "msg"));
        const std::string founder = R::getString(params, "founder");
        if (!founder.empty()) ChatServiceTarvel::setChatRoomFounder(roomId, founder);
    }
    // While the Java chat is showing, these list notices are held back; the room notice after them
    // goes out either way.
    if (!ChatServiceTarvel::isChatShowing) {
        if (bodyType == 0) postPush(notice::kMailSendSuccess);
        postPush(notice::kMailListChange);
        postPush(notice::kMailPersonChatChange);
    }
    postPush(notice::kMailRoomMsgChange, String::create("push"));
}

void MailPush::handleResponse(Dictionary* message) {
    Dictionary* params = pushParams(message);
    if (!params) return;
    HVRSafeObject<Dictionary> held(params);
    // Handled before the type is looked at, so it does not depend on how the mail itself is
    // stored.
    if (Dictionary* reward = R::findDict(params, "reward")) HVRGCMRdController::getInstance()->retReward(reward);
    HVRMailController* mails = HVRMailController::getInstance();
    const int type = R::getInt(params, "type");
    if (isConversationType(type)) {
        const std::string fromUid = R::getString(params, "fromUid");
        const std::string toUid = R::getString(params, "toUid");
        const std::string& me = HVRGlobalData::shared()->playerInfo.uid;
        // Another player's message is not kept; the player's own goes to its conversation.
        if ((me.empty() || fromUid != me) && !toUid.empty() && toUid != me) {
            // For player "7", a message from "9" to "8" ends here; one to "7", one without
            // "toUid", or one sent by "7" goes on. While the player's uid is still empty, any
            // message with a "toUid" ends here.
            logMessage("MailPush: a message addressed to another player was dropped");
            return;
        }
        // Moderator mails (23, 24) are matched only with each other, so one sender can have a
        // moderator conversation and an ordinary one side by side.
        const bool moderator = type == 23 || type == 24;
        const std::string found = firstHeld([&fromUid, moderator](const HVRMailInfo& mail) {
            if (mail.fromUid != fromUid) return false;
            const bool modMail = mail.type == 23 || mail.type == 24;
            return moderator ? modMail : HVRMailInfo::channelOf(mail.type) == 0 && !modMail;
        });
        // A message held already (the push again) changes nothing.
        if (found.empty())
            mails->pushMailDialogFirst(params);
        else if (!mails->holdsMessage(found, R::getString(params, "uid")))
            mails->addOneDialogToMailEnd(params, found);
    } else if (type == 5) {
        addDroppedItems(params);
        // Types 5, 21 and 18 each gather in one folder mail: the first push creates it, later ones
        // are added to it.
        const std::string folder = folderOfType(5);
        if (!folder.empty())
            mails->addOneResourceToMail(params, folder);
        else
            mails->pushMailResourceFirst(params);
    } else if (type == 21) {
        const std::string folder = folderOfType(21);
        if (!folder.empty())
            mails->addOneResourceHelpToMail(params, folder);
        else
            mails->pushMailResourceHelpFirst(params);
    } else if (type == 18) {
        const std::string folder = folderOfType(18);
        if (!folder.empty())
            mails->addOneMonsterToMail(params, folder);
        else
            mails->pushMailMonsterFirst(params);
    } else {
        mails->addMail(params, false, true);
    }

    // From here on the mail is only prepared for the Java mail list; the game's own mails are
    // already updated.
    if (!mails->getIsNewMailListEnable() || isConversationType(type)) return;
    // "contentsLocal" replaces "contents", and a "contentsArr" after it replaces both: pieces "ab"
    // and "cd" give "abcd". Both must happen before parse reads the params.
    if (R::has(params, "contentsLocal")) params->setObject(String::create(R::getString(params, "contentsLocal")), "contents");
    if (Array* pieces = R::findArray(params, "contentsArr")) {
        std::string joined;
        for (Ref* piece : *pieces)
            if (auto* text = dynamic_cast<String*>(piece)) joined += text->getString();
        params->setObject(String::create(joined), "contents");
    }
    HVRMailInfo* record = HVRMailInfo::create();
    if (!record) return;
    record->parse(params);
    Array* list = Array::create();
    list->addObject(record);
    // The index names the slot Java is told to read, so the list is stored first and the index
    // moved on last: with 4, the list goes to slot 4, Java hears 4, and the next mail uses 5.
    const int index = mails->getCurNotifyMailDataIndex();
    mails->mailDataArrays.store(index, list);
    ChatServiceTarvel::notifyMailDataIndex(index, false);
    mails->setCurNotifyMailDataIndex(index + 1);
}
