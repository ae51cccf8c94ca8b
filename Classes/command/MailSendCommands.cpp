/*
 * Sends text mails and gifts and, on success, writes the player's own message into the matching
 * held conversation. That message is built from the reply plus the texts the command kept from its
 * constructor, then handed to the mail controller under the uid of the conversation found for the
 * partner. The partner is the reply's "toUid"; without it no message is added. Success is
 * announced by notices in the conversation and gift commands, while MailUnSignSendCommand runs the
 * success callback and touches no conversation.
 */
#include "command/MailSendCommands.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "Ext/HVRChatNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRMailNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/NetResult.h"
#include "controller/HVRMailController.h"
#include "controller/HVRToolController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailInfo.h"
#include "model/HVRPlayerInfo.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRToolInfo.h"

using namespace engine;
using R = HVRDictReader;

// The extra text is kept in the command and not sent. Every parameter goes out even when empty,
// whereas MailSendCommand leaves its optional ones out.
MailUnSignSendCommand::MailUnSignSendCommand(const std::string& name, const std::string& title,
                                             const std::string& contents, const std::string& allianceId,
                                             const std::string& extra, int type, bool showHints)
    : CommandBase("mail.send", kNoCheck), m_extra(extra), m_showHints(showHints) {
    putParam("name", String::create(name));
    putParam("title", String::create(title));
    putParam("contents", String::create(contents));
    putParam("allianceId", String::create(allianceId));
    putParam("type", Integer::create(type));
}

void MailUnSignSendCommand::onSuccess(Dictionary* params) {
    if (m_showHints) HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text("101389"), 0, 3.0f);
    callSuccess(NetResult::createWithSuccess(params));
}

NetResult* MailUnSignSendCommand::onError(Dictionary* params) {
    if (m_showHints) HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text(errorCode(params)), 2, 3.0f);
    return NetResult::createWithFail(params);
}

// --- "mail.send" ---

namespace {

void postNotice(const char* name, Ref* object = nullptr) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
}

// The reply completed into the player's sent message (texts only).
Dictionary* sentMessage(Dictionary* params, const std::string& type, const std::string& fromName,
                        const std::string& contents, const std::string& title) {
    // A new dictionary, so the reply itself is not changed. Its entries are copied first and the
    // fields below are set over them, so they win where a key exists in both.
    Dictionary* message = Dictionary::create();
    for (const Dictionary::Entry& entry : *params) message->setObject(entry.second, entry.first);
    const HVRGlobalData* data = HVRGlobalData::shared();
    char now[32];
    // The world time is multiplied by 1000 before renewTime: 1700000000 becomes 1700000000000.
    // "%.f" writes the double as plain digits, with no fraction and no exponent.
    std::snprintf(now, sizeof now, "%.f", data->renewTime(static_cast<double>(data->getWorldTime()) * 1000.0));
    // "fromUid" is given the receiver's uid although the player wrote the message, because
    // conversations are matched by the partner's uid in that field, as conversationWith does.
    const std::pair<const char*, std::string> fields[] = {
        {"type", type},       {"createTime", now},        {"rewardId", ""}, {"fromName", fromName},
        {"save", "0"},        {"rewardStatus", "0"},      {"contents", contents}, {"itemIdFlag", "0"},
        {"title", title},     {"status", "1"},            {"fromUid", R::getString(params, "toUid")}};
    for (const auto& [key, value] : fields) message->setObject(String::create(value), key);
    return message;
}

bool isModeratorType(int type) { return type == 23 || type == 24; }

// The first held conversation with the partner in key order: a moderator one (23, 24) or a
// personal one of another type. Empty when none.
std::string conversationWith(const std::string& partner, bool moderator) {
    for (const auto& [uid, mail] : HVRGlobalData::shared()->mails) {
        if (!mail || mail->fromUid != partner) continue;
        // The choice binds last: for a moderator only the type is tested, for a personal
        // conversation the channel must be 0 and the type neither 23 nor 24.
        if (moderator ? isModeratorType(mail->type) : mail->channel == 0 && !isModeratorType(mail->type)) return uid;
    }
    return std::string();
}

}  // namespace

MailSendCommand::MailSendCommand(const std::string& name, const std::string& title, const std::string& contents,
                                 const std::string& allianceId, const std::string& mailUid, bool getUnread, int type,
                                 const std::string& thanksUid, bool showHint, const std::string& sendLocalTime,
                                 const std::string& targetUid)
    : CommandBase("mail.send", kNoCheck),
      m_name(name),
      m_title(title),
      m_contents(contents),
      m_allianceId(allianceId),
      m_mailUid(mailUid),
      m_thanksUid(thanksUid),
      m_sendLocalTime(sendLocalTime),
      m_showHint(showHint),
      m_type(type) {
    putParam("name", String::create(name));
    putParam("title", String::create(title));
    putParam("contents", String::create(contents));
    putParam("allianceId", String::create(allianceId));
    // From here on a key is sent only when it has something to say; false or an empty text leaves
    // it out.
    if (!targetUid.empty()) putParam("targetUid", String::create(targetUid));
    if (getUnread) putParam("getUnread", Integer::create(1));
    if (!sendLocalTime.empty()) putParam("sendLocalTime", String::create(sendLocalTime));
    // Both moderator types are sent as 24, so type 23 goes out as 24 too. Any other type is not
    // sent at all.
    if (isModeratorType(type)) putParam("type", Integer::create(24));
    if (!thanksUid.empty()) putParam("thanksUid", String::create(thanksUid));
}

void MailSendCommand::onSuccess(Dictionary* params) {
    const bool moderator = isModeratorType(m_type);
    if (m_showHint) {
        // A thank-you mail always gets its own short text. An ordinary mail gets the hint with the
        // receiver's name, unless nativeMailSwitch is 1, when nothing is shown.
        if (!m_thanksUid.empty())
            HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text("101389"), 0, 3.0f);
        else if (HVRGlobalData::shared()->nativeMailSwitch != 1)
            HVRCommonUtils::flyHint("", HVRRecordHelpers::text("105552"), HVRRecordHelpers::text("105553", {m_name}),
                                    0, 3.0f);
    }
    const std::string partner = R::getString(params, "toUid");
    if (!partner.empty()) {
        // A moderator message is stored as type 23 even if the command was made with 24;
        // isModeratorType treats both alike.
        HVRSafeObject<Dictionary> message(
            sentMessage(params, moderator ? "23" : "0", m_name, m_contents, m_title));
        std::string mailUid = m_mailUid.empty() ? partner : m_mailUid;
        // A conversation made on this device under the partner's uid takes the server's uid.
        auto& mails = HVRGlobalData::shared()->mails;
        const std::string serverUid = R::getString(params, "uid");
        auto local = mails.find(partner);
        // Moves the record only if it is held, the server sent a uid and the two differ. With
        // partner "1001" and server uid "a7", the record leaves key "1001" and is found under "a7"
        // from then on.
        if (local != mails.end() && local->second && !serverUid.empty() && serverUid != partner) {
            // Taken before the erase, which drops the map's own hold on the record; the bare
            // pointer could be left dangling.
            HVRSafeObject<HVRMailInfo> record(local->second.get());
            mails.erase(local);
            // The record's uid and its key in the map must stay equal, so both change together.
            record->uid = serverUid;
            mails[serverUid] = record;
            mailUid = serverUid;
        }
        // Searched after the move, so a renamed conversation is found under its new key. A match
        // wins over mailUid, which serves only when no conversation with the partner is held.
        const std::string found = conversationWith(partner, moderator);
        HVRMailController::getInstance()->addOneDialogToMailEnd(message.get(), found.empty() ? mailUid : found);
    }
    // Posted even when the reply names no partner and no message was added. This notice, not the
    // success callback, reports the sent mail.
    postNotice(notice::kMailSendSuccess);
}

NetResult* MailSendCommand::onError(Dictionary* params) {
    if (m_showHint) HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text(errorCode(params)), 2, 3.0f);
    return NetResult::createWithFail(params);
}

// --- "mail.gift.send" ---

MailGiftSendCommand::MailGiftSendCommand(const std::string& name, int consumeItem, int giftItem,
                                         const std::string& contents, const std::string& uids, int giftCount)
    : CommandBase("mail.gift.send", kNoCheck),
      m_name(name),
      m_contents(contents),
      m_consumeItem(consumeItem),
      m_giftItem(giftItem),
      m_uids(uids),
      m_giftCount(giftCount) {
    putParam("name", String::create(name));
    putParam("contents", String::create(contents));
    // Item ids travel as texts, the gift count as an integer. A count of 0 or less is left out and
    // treated as one gift when the reply arrives.
    putParam("consum_item", String::create(std::to_string(consumeItem)));
    putParam("gift_item", String::create(std::to_string(giftItem)));
    if (!uids.empty()) putParam("uids", String::create(uids));
    if (giftCount > 0) putParam("gift_count", Integer::create(giftCount));
}

void MailGiftSendCommand::onSuccess(Dictionary* params) {
    HVRToolController* tools = HVRToolController::getInstance();
    HVRToolInfo* consumed = tools->getToolInfoById(m_consumeItem);
    // The count is lowered on this side at once, and the test keeps it from going below zero.
    if (consumed && consumed->getCNT() > 0) consumed->setCNT(consumed->getCNT() - 1);
    HVRToolInfo* gift = tools->getToolInfoById(m_giftItem);
    if (gift) {
        // The server's remaining count is preferred, with a negative one raised to 0. Without it
        // the count is worked out here: 5 held and 3 sent leave 2, while 2 held and 3 sent leave
        // 0.
        if (R::hasValue(params, "remainCount")) {
            gift->setCNT(std::max(0, R::getInt(params, "remainCount")));
        } else if (gift->getCNT() > 0) {
            const int spent = m_giftCount < 1 ? 1 : m_giftCount;
            gift->setCNT(gift->getCNT() > spent ? gift->getCNT() - spent : 0);
        }
    }
    // Posted after both counts are set, so a view that redraws on it reads the new numbers. The
    // value 1 means success; onError posts the same notice with 0.
    postNotice(notice::kMailSendGiftSuccess, Integer::create(1));
    HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text("101384"), 0, 3.0f);
    const std::string partner = R::getString(params, "toUid");
    // Such a gift adds no message to a conversation, but its item counts, notice and hint are
    // already done by now.
    if (m_consumeItem == kNoMessageItem || partner.empty()) return;
    // With a uid list m_name is not used as the sender's name; the player's own name takes its
    // place.
    const std::string fromName = m_uids.empty() ? m_name : HVRGlobalData::shared()->playerInfo.name;
    HVRSafeObject<Dictionary> message(sentMessage(params, "0", fromName, m_contents, ""));
    const std::string found = conversationWith(partner, false);
    // Without a held conversation the reply's uid is used directly; unlike MailSendCommand, no
    // record is moved to another key.
    const std::string mailUid = found.empty() ? R::getString(params, "uid") : found;
    HVRMailController::getInstance()->addOneDialogToMailEnd(message.get(), mailUid);
    postNotice(notice::kMailListChange);
}

NetResult* MailGiftSendCommand::onError(Dictionary* params) {
    HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text(errorCode(params)), 2, 3.0f);
    // Uses the same notice as the success, so a waiting view hears of the end either way and tells
    // the outcome by the value.
    postNotice(notice::kMailSendGiftSuccess, Integer::create(0));
    return NetResult::createWithFail(params);
}
