/*
 * Implements the chat, mail and chat room requests: constructors fill the parameters, onSuccess
 * reads the reply dictionary, and onError turns a failure into a shown text, a result or both.
 * Replies mostly flow through the shared chat and mail controllers and go on as arrays of wrapped
 * messages to the Java chat behind ChatServiceTarvel. The two catch-up commands share one walk
 * over the reply's rooms, which hands messages over and returns a summary of the channels. Chat
 * room messages hang on a record in the global mails map, so a reply that stores it must come
 * before the commands that only look it up.
 */
#include "command/ChatCommands.h"

#include <set>

#include "Ext/ChatService/ChatServiceTarvel.h"
#include "Ext/HVRChatNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRDevice.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRTextHelpers.h"
#include "command/NetResult.h"
#include "controller/HVRChatController.h"
#include "controller/HVRMailController.h"
#include "controller/HVRNotices.h"
#include "controller/HVRToolController.h"
#include "model/HVRChatInfo.h"
#include "model/HVRChatMailInfo.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailDialogInfo.h"
#include "model/HVRMailInfo.h"
#include "model/HVRPlayerInfo.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRToolInfo.h"

using namespace engine;
using R = HVRDictReader;

namespace {

// Messages of a full "chat.room.msg" page.
constexpr size_t kRoomPage = 20;

HVRChatController* chat() { return HVRChatController::getInstance(); }
HVRMailController* mailBox() { return HVRMailController::getInstance(); }

void post(const char* name, Ref* object = nullptr) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
}

void hint(const std::string& icon, const std::string& title, const std::string& text, int kind) {
    HVRCommonUtils::flyHint(icon, title, text, kind, 3.0f);
}

// The remaining seconds to a ban end given in server milliseconds, as "hh:mm:ss" or "Nd hh:mm:ss".
std::string remainingTime(int64_t endMilliseconds) {
    const HVRGlobalData* data = HVRGlobalData::shared();
    // The division cuts to whole seconds, the unit of the rest of the sum: an end of 90,500 ms
    // counts as 90.
    const int64_t left = data->changeTime(endMilliseconds / 1000) - data->getWorldTime();
    // The cap of 3650 days, 315,360,000 seconds, keeps the cast to int in range.
    return CC_SECTOA(static_cast<int>(left > 86400 * 3650 ? 86400 * 3650 : left));
}

// A room or conversation id that would break the channel summary's entries.
bool breaksSummary(const std::string& id) { return id.find_first_of(",|") != std::string::npos; }

// The "uid" texts of the member dictionaries joined by "_" (empty uids and other entries skipped).
std::string joinMemberUids(Array* members) {
    std::string joined;
    if (!members) return joined;
    for (Ref* object : *members) {
        const std::string uid = R::getString(dynamic_cast<Dictionary*>(object), "uid");
        if (uid.empty()) continue;
        // The separator is written only when something stands before it, so the uids "7", "" and
        // "9" give "7_9".
        if (!joined.empty()) joined += "_";
        joined += uid;
    }
    return joined;
}

// The room's mail record in the game data's mails, made and stored there when missing (a room
// without id gets a record of its own that is not stored).
HVRMailInfo* roomMail(const std::string& id) {
    // Taken by reference, so the store below changes the game data's own map and not a copy.
    auto& mails = HVRGlobalData::shared()->mails;
    if (!id.empty()) {
        auto found = mails.find(id);
        // An id can be present with a null record; it is then replaced below instead of being
        // returned.
        if (found != mails.end() && found->second) return found->second.get();
    }
    HVRMailInfo* mail = HVRMailInfo::create();
    mail->chatRoomId = id;
    if (!id.empty()) mails[id] = mail;
    return mail;
}

// The known room's record, or null.
HVRMailInfo* knownRoomMail(const std::string& id) {
    // Unlike roomMail this creates nothing: null tells the callers that the room has no record
    // yet, and they skip their work on it.
    if (id.empty()) return nullptr;
    auto& mails = HVRGlobalData::shared()->mails;
    auto found = mails.find(id);
    return found != mails.end() ? found->second.get() : nullptr;
}

// The catch-up's walk over "rooms", shared by "chat.get.new" and "chat.get.new.mails" (which also
// reads the conversations and system mails); answers the channel summary.
class RoomWalk {
public:
    // The map is held by reference and must outlive the walk, as the commands' own m_known does
    // for the temporary they build.
    RoomWalk(const std::map<std::string, int>& known, bool mails) : m_known(known), m_mails(mails) {}

    // Needs a non-null array; both callers return earlier on a missing or empty one. One object
    // serves one reply, because the summary and the written slots build up over the rooms and are
    // not reset.
    std::string walk(Array* rooms) {
        for (Ref* object : *rooms)
            if (auto* room = dynamic_cast<Dictionary*>(object)) walkRoom(room);
        return m_summary;
    }

private:
    void append(const std::string& entry) {
        if (!m_summary.empty()) m_summary += ",";
        m_summary += entry;
    }

    void walkRoom(Dictionary* room) {
        const int type = R::getInt(room, "type");
        std::string id;
        int known = 0;
        // No id is read for types 2 and 4, whose entries are built from their messages in
        // conversations and systemMails. The other types get their entry before the messages are
        // looked at, so a room with nothing new is still named in the summary.
        if (type != 2 && type != 4) {
            id = R::getString(room, "id");
            if (breaksSummary(id)) {
                logMessage("catch-up: a room id holding \",\" or \"|\" is left out");
                // Drops the room's messages as well as its entry.
                return;
            }
            std::string first = R::getString(room, "firstSeqId");
            std::string last = R::getString(room, "lastSeqId");
            if (breaksSummary(first) || breaksSummary(last)) return;
            // The last sequence number the request reported for this room. A room missing from the
            // state keeps 0, so its messages from seqId 1 up count as new.
            auto entry = m_known.find(id);
            if (entry != m_known.end()) known = entry->second;
            // Type 0, id k1, first 5 and last 9 give "0|k1|5|9"; without sequence ids it is
            // "0|k1|-1|-1".
            append(std::to_string(type) + "|" + id + "|" + (first.empty() ? "-1" : first) + "|" +
                   (last.empty() ? "-1" : last));
        }
        Array* messages = R::findArray(room, "msg");
        if (!messages || messages->count() == 0) return;
        if (type == 0 || type == 1) {
            chatRoom(type, id, known, messages);
        } else if (type == 3) {
            // With chat rooms switched off the messages are left out, but the summary entry made
            // above stays.
            if (mailBox()->getChatRoomEnable()) chatRoomMessages(room, id, known, messages);
        } else if (type == 2) {
            if (m_mails && mailBox()->getIsNewMailListEnable()) conversations(messages);
        } else if (type == 4) {
            if (m_mails && mailBox()->getIsNewMailListEnable()) systemMails(messages);
        }
    }

    // Puts each message into the chat history but hands over only those above the known number:
    // with known 40, messages 39 to 42 are all inserted, and 41 and 42 go on. The hand-over is
    // also called with an empty list.
    void chatRoom(int type, const std::string& id, int known, Array* messages) {
        Array* forJava = Array::create();
        for (Ref* object : *messages) {
            auto* entry = dynamic_cast<Dictionary*>(object);
            if (!entry) continue;
            const HVRChatInfo record(entry);
            // Type 0 uses history 0 and type 1 uses history 2. GetMsgBySeqIdCommand has the same
            // mapping, so the two must change together.
            chat()->insertHistory(type == 0 ? 0 : 2, record, true);
            HVRChatMailInfo* wrapped = HVRChatMailInfo::create(record, false);
            if (wrapped && wrapped->seqId > known) forJava->addObject(wrapped);
        }
        chat()->notifyMsgToAndroid(forJava, type, id, "", false);
    }

    void chatRoomMessages(Dictionary* room, const std::string& id, int known, Array* messages) {
        Array* members = R::findArray(room, "members");
        // Without members the room is skipped before it is listed, given a record or parsed.
        if (!members || members->count() == 0) return;
        const std::string founder = R::getString(room, "founder");
        const std::string roomName = R::getString(room, "roomName");
        mailBox()->listChatRoom(id);
        const std::string memberUids = joinMemberUids(members);
        // Makes the record on first contact, so that later commands calling knownRoomMail for this
        // id find it.
        HVRMailInfo* mail = roomMail(id);
        // Without the native mail nothing goes to the Java chat. The messages are only parsed,
        // from last to first, and the returned objects are not used, so any effect comes from
        // parseChatRoomDic itself.
        if (!ChatServiceTarvel::enableNativeMail) {
            for (size_t i = messages->count(); i-- > 0;)
                mailBox()->parseChatRoomDic(dynamic_cast<Dictionary*>(messages->objectAtIndex(i)), true, true, false);
            return;
        }
        Array* forJava = Array::create();
        for (Ref* object : *messages) {
            HVRMailDialogInfo* message =
                mailBox()->parseChatRoomDic(dynamic_cast<Dictionary*>(object), true, true, false);
            if (!message) continue;
            HVRChatMailInfo* wrapped = HVRChatMailInfo::create(mail, message, true, 3);
            if (wrapped && wrapped->seqId > known) forJava->addObject(wrapped);
        }
        // The members are set even when no message is new, and before the messages are handed
        // over. The member flag, the messages and the founder follow only when there is something
        // new.
        ChatServiceTarvel::setChannelMemberArray(3, id, memberUids, roomName);
        if (forJava->count() > 0) {
            ChatServiceTarvel::postIsChatRoomMemberFlag(id, true);
            chat()->notifyMsgToAndroid(forJava, 3, id, roomName, false);
            if (!founder.empty()) ChatServiceTarvel::setChatRoomFounder(id, founder);
        }
    }

    // Sorts the dialogs of each mail by their post value: 0 goes to the ordinary list, 200 to the
    // moderator list, and other values to neither. The earliest time of each sort is kept for the
    // one summary entry written at the end.
    void conversations(Array* messages) {
        int ordinaryTime = -1;
        int moderatorTime = -1;
        std::string fromUid;
        auto earliest = [](int& slot, int time) {
            // -1 stands for no time yet, so the first time is taken as it is; 900, 400 and 700
            // leave 400.
            if (slot == -1 || time < slot) slot = time;
        };
        for (Ref* object : *messages) {
            auto* entry = dynamic_cast<Dictionary*>(object);
            if (!entry) continue;
            HVRMailInfo* mail = HVRMailInfo::create();
            mail->parse(entry);
            // The sender's uid becomes part of the summary, so one with a separator in it drops
            // the whole mail before anything is wrapped.
            if (breaksSummary(mail->fromUid)) continue;
            fromUid = mail->fromUid;
            Array* ordinary = Array::create();
            Array* moderator = Array::create();
            if (mail->dialogs) {
                for (Ref* item : *mail->dialogs) {
                    auto* dialog = dynamic_cast<HVRMailDialogInfo*>(item);
                    if (!dialog) break;
                    HVRChatMailInfo* wrapped = HVRChatMailInfo::create(mail, dialog, dialog->status != 1, 2);
                    if (!wrapped) continue;
                    if (wrapped->post == 0) {
                        ordinary->addObject(wrapped);
                        earliest(ordinaryTime, wrapped->time);
                    } else if (wrapped->post == 200) {
                        moderator->addObject(wrapped);
                        earliest(moderatorTime, wrapped->time);
                    }
                }
            }
            // An empty uid passes the separator test above, so it is stopped here: the hand-over
            // needs it to name the conversation.
            if (mail->fromUid.empty()) continue;
            if (ordinary->count() > 0) chat()->notifyMsgToAndroid(ordinary, 2, mail->fromUid, mail->senderLabel, false);
            // Both lists go out under the same type and uid; only the last argument tells the
            // moderator's messages apart.
            if (moderator->count() > 0)
                chat()->notifyMsgToAndroid(moderator, 2, mail->fromUid, mail->senderLabel, true);
        }
        // Uid 77 with an ordinary time of 500 gives "2|77|500|-1", and a moderator time of 620
        // adds "|77@mod|620|-1". With neither time the entry is a bare "2".
        std::string entry = "2";
        if (ordinaryTime != -1) entry += "|" + fromUid + "|" + std::to_string(ordinaryTime) + "|-1";
        if (moderatorTime != -1) entry += "|" + fromUid + "@mod|" + std::to_string(moderatorTime) + "|-1";
        append(entry);
    }

    // Yields two things: the earliest creation time per kind for the summary, and the raw entries,
    // not the parsed mails, which are handed over in batches through mailDataArrays.
    void systemMails(Array* messages) {
        // Indexed by the slot chosen below. Slot 0 has no name and is never written, since the
        // summary loop starts at 1.
        static const char* const kSlotNames[9] = {"",     "system",   "notice",  "studio",      "fight",
                                                  "mod",  "resource", "monster", "resourcehelp"};
        // Runs parallel to kSlotNames. A new kind needs an element in both, and the bound 9 in the
        // range test and in the summary loop must grow with them.
        int earliestTime[9] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
        Array* handed = Array::create();
        for (Ref* object : *messages) {
            auto* entry = dynamic_cast<Dictionary*>(object);
            if (!entry) continue;
            if (Array* parts = R::findArray(entry, "contentsArr")) {
                std::string contents;
                for (Ref* part : *parts)
                    if (auto* text = dynamic_cast<String*>(part)) contents += text->getCString();
                // Contents sent in parts are joined, "ab" and "cd" to "abcd", and written back
                // into the reply's own entry. This has to come before parse and before the entry
                // is handed over, so that both work with the whole text.
                entry->setObject(String::create(contents), "contents");
            }
            HVRMailInfo* mail = HVRMailInfo::create();
            mail->parse(entry);
            // The channel is the default slot, and the types 5, 18 and 21 override it: a mail of
            // type 18 in channel 1 counts for slot 7, "monster".
            int slot = mail->channel;
            if (mail->type == 5) slot = 6;
            if (mail->type == 18) slot = 7;
            if (mail->type == 21) slot = 8;
            // The range test guards the array index. A mail with a channel outside 0 to 8 gets no
            // summary time but is still handed over below.
            if (slot >= 0 && slot < 9 && (earliestTime[slot] == -1 || mail->createTime < earliestTime[slot]))
                earliestTime[slot] = mail->createTime;
            handed->addObject(entry);
        }
        for (int slot = 1; slot < 9; ++slot) {
            // The set spans the whole walk, so a kind that an earlier room of type 4 has written
            // is not named again. A slot without mails is skipped before the insert and stays free
            // for a later room.
            if (earliestTime[slot] == -1 || !m_writtenSlots.insert(slot).second) continue;
            // A system mail created at 1200 gives "4|system|1200|-1".
            append(std::string("4|") + kSlotNames[slot] + "|" + std::to_string(earliestTime[slot]) + "|-1");
        }
        if (handed->count() == 0) return;
        HVRMailController* mails = mailBox();
        for (const HVRSafeObject<Array>& part :
             HVRChatController::batchesOf(handed, HVRChatController::kHandOverBatch)) {
            // The notification carries only the index, so the batch must be stored under it first.
            // The index then moves on, so that the next batch does not replace this one: the first
            // goes to 4, the second to 5.
            const int index = mails->getCurNotifyMailDataIndex();
            mails->mailDataArrays.store(index, part.get());
            ChatServiceTarvel::notifyMailDataIndex(index, true);
            mails->setCurNotifyMailDataIndex(index + 1);
        }
    }

    const std::map<std::string, int>& m_known;
    bool m_mails;
    std::string m_summary;
    std::set<int> m_writtenSlots;  ///< the system-mail kinds the summary names already
};

}  // namespace

// --- "chat.get" ---

GetChatCommand::GetChatCommand(int type, int start, int end) : CommandBase("chat.get", kNoCheck), m_type(type) {
    putParam("type", Integer::create(type));
    putParam("start", Integer::create(start));
    putParam("end", Integer::create(end));
    putParam("lang", String::create(HVRDevice::getLanguage()));
}

// The type is the one kept from the request; it is not read from the reply here.
void GetChatCommand::onSuccess(Dictionary* params) { chat()->retRequestChat(params, m_type); }

// The failure goes to the chat controller instead of a shown text, and no result is built.
NetResult* GetChatCommand::onError(Dictionary*) {
    chat()->receiveNoMessage();
    return nullptr;
}

// --- "chat.country", "al.msg" ---

CountryChatCommand::CountryChatCommand(const std::string& name, const std::string& msg, int post,
                                       const std::string& sendLocalTime, const std::string& dialog, Array* msgarr,
                                       const std::string& thanksUid)
    : CommandBase(name, kNoCheck), m_post(post) {
    putParam("msg", String::create(msg));
    putParam("lang", String::create(HVRCommonUtils::getLanguage()));
    putParam("post", Integer::create(post));
    putParam("sendLocalTime", String::create(sendLocalTime));
    // The optional parameters are left out when empty or null, so the request has no such key
    // instead of an empty value.
    if (!dialog.empty()) putParam("dialog", String::create(dialog));
    if (msgarr) putParam("msgarr", msgarr);
    if (!thanksUid.empty()) putParam("thanksUid", String::create(thanksUid));
}

// The hint depends on the post kind kept from the request. Gold is touched only for a recruit post
// whose reply has the key, so a reply without it leaves the amount as it is.
void CountryChatCommand::onSuccess(Dictionary* params) {
    if (m_post == CHAT_POST_RECRUIT) {
        hint("", "", HVRRecordHelpers::text("115264"), 1);
        if (R::has(params, "gold")) {
            // Set before the update is posted, so that observers find the new amount.
            HVRGlobalData::shared()->playerInfo.setGold(R::getInt64(params, "gold"));
            post(notice::kCityResourcesUpdate);
        }
    } else if (m_post == CHAT_POST_BATTLE_REPORT || m_post == CHAT_POST_REPORT_WITH_UID ||
               m_post == CHAT_POST_ALLIANCE_EXPLORE) {
        hint("", "", HVRRecordHelpers::text("115275"), 1);
    }
    // Reached for all post kinds, those without a hint included.
    callSuccess(NetResult::createWithSuccess(params));
}

NetResult* CountryChatCommand::onError(Dictionary* params) {
    // This code gets a text naming the sender of the ban and the time left of it; other codes get
    // the general text. Either way the reply travels on in the fail result.
    if (errorCode(params) == "105201") {
        HVRCommonUtils::flyText(HVRRecordHelpers::textFromOne(
            "105201", {R::getString(params, "banGmName"), remainingTime(R::getInt64(params, "banTime"))}));
    } else {
        showErrorText(params);
    }
    return NetResult::createWithFail(params);
}

// --- "chat.notice" ---

NoticeChatCommand::NoticeChatCommand(const std::string& msg, bool usePoint, int itemId,
                                     const std::string& sendLocalTime)
    : CommandBase("chat.notice", kNoCheck), m_usePoint(usePoint), m_itemId(itemId) {
    putParam("msg", String::create(msg));
    putParam("usePoint", Integer::create(usePoint ? 1 : 0));
    // Sent as text, unlike usePoint. Both values are also kept as members, because onSuccess needs
    // them to know whether an item was spent.
    putParam("itemId", String::create(std::to_string(itemId)));
    putParam("sendLocalTime", String::create(sendLocalTime));
}

void NoticeChatCommand::onSuccess(Dictionary* params) {
    // An empty text is taken as no gold in the reply, which keeps the stored amount from being
    // overwritten.
    if (!R::getString(params, "gold").empty()) HVRGlobalData::shared()->playerInfo.setGold(R::getInt64(params, "gold"));
    HVRToolController* tools = HVRToolController::getInstance();
    // A notice not paid with points uses up one item, so the local count follows, from 3 to 2 for
    // instance. The hasToolInfo test comes first because the looked-up item is used directly.
    if (!m_usePoint && tools->hasToolInfo(m_itemId)) {
        HVRToolInfo* item = tools->getToolInfoById(m_itemId);
        item->setCNT(item->getCNT() - 1);
    }
}

NetResult* NoticeChatCommand::onError(Dictionary* params) {
    if (errorCode(params) != "105334") {
        showErrorText(params);
        return nullptr;
    }
    const int64_t banEnd = R::getInt64(params, "noticeBanTime");
    // Kept in whole seconds, 1,500,999 ms becoming 1500, and stored even when there is no place to
    // show the dialog. The remaining time below is worked out from the milliseconds, since
    // remainingTime divides by itself.
    chat()->setNoticeBanTime(static_cast<double>(banEnd / 1000));
    if (HVRNotices* notices = HVRNotices::current())
        notices->showYesDialog(HVRRecordHelpers::text("105334") + "\n" + HVRRecordHelpers::text("105335") +
                                   remainingTime(banEnd),
                               false, nullptr);
    return nullptr;
}

// --- the catch-up ---

std::map<std::string, int> parseChannelState(const std::string& state) {
    std::map<std::string, int> known;
    size_t start = 0;
    // "k1|40|x,r7,r9|abc" gives k1 = 40 and r9 = 0; r7 has no bar and is skipped. The bound
    // includes the size itself, so an empty state or a trailing comma yields one last empty entry,
    // which is skipped likewise.
    while (start <= state.size()) {
        const size_t comma = state.find(',', start);
        const std::string entry = state.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        const size_t bar = entry.find('|');
        if (bar != std::string::npos) {
            const size_t next = entry.find('|', bar + 1);
            // Only the text between the first two bars counts. In "k1|40|x" the bars are at 2 and
            // 5, so 5 - 2 - 1 = 2 characters are taken from position 3: "40".
            const std::string seq =
                entry.substr(bar + 1, next == std::string::npos ? std::string::npos : next - bar - 1);
            // A number that is no decimal text becomes 0, which makes the room's messages from 1
            // up count as new. When an id comes twice the later entry wins.
            known[entry.substr(0, bar)] = R::isDecimalText(seq) ? R::toInt(String::create(seq)) : 0;
        }
        // Must leave before the next step: npos + 1 wraps to 0 and the loop would start over.
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return known;
}

// The state is used twice: parsed into m_known to filter the reply, and sent to the server as the
// unchanged text.
GetNewMsgCommand::GetNewMsgCommand(const std::string& channelState)
    : CommandBase("chat.get.new", kNoCheck), m_known(parseChannelState(channelState)) {
    putParam("params", String::create(channelState));
}

void GetNewMsgCommand::onSuccess(Dictionary* params) {
    // Has to stay ahead of the walk, which lists the rooms anew through listChatRoom. It also runs
    // when the reply has no rooms.
    mailBox()->getChatRoomIdArray()->removeAllObjects();
    Array* rooms = R::findArray(params, "rooms");
    if (!rooms || rooms->count() == 0) return;
    // With false, rooms of type 2 and 4 are passed over and add nothing to the summary.
    const std::string summary = RoomWalk(m_known, false).walk(rooms);
    if (!summary.empty()) ChatServiceTarvel::postChannelInfo(summary);
}

NetResult* GetNewMsgCommand::onError(Dictionary* params) {
    showRawError(params);
    return nullptr;
}

GetNewMailMsgCommand::GetNewMailMsgCommand(const std::string& channelState, const std::string& updateMailTime)
    : GetNewMsgCommand(channelState) {
    // The base constructor has already set "chat.get.new", so the name is replaced here, while the
    // state and its parameter are taken over.
    setCommand("chat.get.new.mails");
    if (!updateMailTime.empty()) putParam("updatemailtime", String::create(updateMailTime));
}

void GetNewMailMsgCommand::onSuccess(Dictionary* params) {
    const std::string update = R::getString(params, "updatemail");
    // Passed on before the rooms are looked at, so a reply without rooms still delivers its mail
    // update.
    if (!update.empty()) ChatServiceTarvel::postMailUpdate(update);
    mailBox()->getChatRoomIdArray()->removeAllObjects();
    Array* rooms = R::findArray(params, "rooms");
    if (!rooms || rooms->count() == 0) return;
    const std::string summary = RoomWalk(m_known, true).walk(rooms);
    // The same kind of summary as in the base command, but given to another receiver.
    if (!summary.empty()) ChatServiceTarvel::handleGetNewMailMsg(summary);
}

// --- "chat.get.by.seq" ---

GetMsgBySeqIdCommand::GetMsgBySeqIdCommand(int start, int end, int type, const std::string& id)
    : CommandBase("chat.get.by.seq", kNoCheck), m_start(start), m_end(end), m_type(type), m_id(id) {
    putParam("start", String::create(std::to_string(start)));
    putParam("end", String::create(std::to_string(end)));
    putParam("type", Integer::create(type));
    putParam("id", String::create(id));
}

void GetMsgBySeqIdCommand::onSuccess(Dictionary* params) {
    const std::string name = R::getString(params, "name");
    Array* messages = R::findArray(params, "msg");
    // A reply without the array reports the end in two ways, for the channel's data and for the
    // messages; an empty array below sends only the second.
    if (!messages) {
        ChatServiceTarvel::postChannelNoMoreData(m_type, true);
        ChatServiceTarvel::postNoMoreMessage(m_type);
        return;
    }
    // Cleared before the count is tested, so an empty page ends the pending state too.
    if (m_type == 0) chat()->kingdomHistoryPending = false;
    // Widened before the subtraction, so that far apart bounds cannot overflow an int.
    const int64_t asked = static_cast<int64_t>(m_end) - m_start;
    // An empty page counts as the end only if the end lies above the start. With both at 50 the
    // test is 0 < 0, and the empty list goes on to the hand-over.
    if (static_cast<int64_t>(messages->count()) < asked && messages->count() == 0) {
        ChatServiceTarvel::postNoMoreMessage(m_type);
        return;
    }
    Array* forJava = Array::create();
    if (m_type == 0 || m_type == 1) {
        for (Ref* object : *messages) {
            auto* entry = dynamic_cast<Dictionary*>(object);
            if (!entry) continue;
            const HVRChatInfo record(entry);
            // There is no filter by known number as in the catch-up: the page was asked for, so
            // all its usable messages are handed over.
            chat()->insertHistory(m_type == 0 ? 0 : 2, record, false);
            if (HVRChatMailInfo* wrapped = HVRChatMailInfo::create(record, false)) forJava->addObject(wrapped);
        }
    } else if (m_type == 3) {
        HVRMailInfo* mail = knownRoomMail(m_id);
        // Older messages of a room are dropped when rooms are switched off or the room has no
        // record yet; nothing is handed over then.
        if (!mailBox()->getChatRoomEnable() || !mail) return;
        // Goes from the last message to the first, so the list handed over runs against the
        // reply's order. The test lowers i before the body, which takes the unsigned index from
        // count - 1 down to 0 and skips an empty array.
        for (size_t i = messages->count(); i-- > 0;) {
            HVRMailDialogInfo* message = mailBox()->parseChatRoomDic(
                dynamic_cast<Dictionary*>(messages->objectAtIndex(i)), false, true, false);
            if (!message) continue;
            if (HVRChatMailInfo* wrapped = HVRChatMailInfo::create(mail, message, false, 3))
                forJava->addObject(wrapped);
        }
    }
    // Types other than 0, 1 and 3 arrive here with an empty list.
    chat()->notifyMsgToAndroid(forJava, m_type, m_id, name, false);
}

NetResult* GetMsgBySeqIdCommand::onError(Dictionary* params) {
    showRawError(params);
    return nullptr;
}

// --- user look-ups ---

GetUserInfoCommand::GetUserInfoCommand(const std::string& uid) : CommandBase("get.user.info", kNoCheck), m_uid(uid) {
    putParam("uid", String::create(uid));
}

// A refused request still answers its caller, with a fail result that has no reply to carry.
void GetUserInfoCommand::onRefused() { callFail(NetResult::createWithFail(nullptr)); }

NetResult* GetUserInfoCommand::onError(Dictionary* params) {
    showErrorText(params);
    return NetResult::createWithFail(params);
}

GetMultiUserInfoCommand::GetMultiUserInfoCommand(const std::vector<std::string>& uids)
    : CommandBase("get.user.info.multi", kNoCheck) {
    Array* list = Array::create();
    // The order and any duplicates are kept; an empty vector sends an empty list.
    for (const std::string& uid : uids) list->addObject(String::create(uid));
    putParam("uids", list);
}

void GetMultiUserInfoCommand::onSuccess(Dictionary* params) { chat()->getMultiUserInfoCallback(params); }

NetResult* GetMultiUserInfoCommand::onError(Dictionary* params) {
    showErrorText(params);
    return NetResult::createWithFail(params);
}

namespace {

// The uids of the list's entries and their update times ("0" for none), each joined by "_", to
// the Java chat.
void notifyUserList(Array* list, int kind) {
    // Both texts grow together, so the nth time belongs to the nth uid: uid 5 without a time and
    // uid 8 with 300 give "5_8" and "0_300". An entry without uid adds to neither.
    std::string uids;
    std::string times;
    if (list) {
        for (Ref* object : *list) {
            auto* entry = dynamic_cast<Dictionary*>(object);
            const std::string uid = R::getString(entry, "uid");
            if (uid.empty()) continue;
            std::string time = R::getString(entry, "lastUpdateTime");
            if (time.empty()) time = "0";
            if (!uids.empty()) {
                uids += "_";
                times += "_";
            }
            uids += uid;
            times += time;
        }
    }
    // A missing list or one without uids sends nothing.
    if (!uids.empty()) ChatServiceTarvel::notifyUserUids(uids, times, kind);
}

}  // namespace

void GetFriendListCommand::onSuccess(Dictionary* params) { notifyUserList(R::findArray(params, "contactList"), 1); }

void GetInviteeCommand::onSuccess(Dictionary* params) {
    // Emptied even when the reply names no invitee; the uids found go to the Java chat and are not
    // stored here.
    mailBox()->inviteeList.clear();
    notifyUserList(R::findArray(params, "invitee"), 0);
}

// --- chat rooms ---

CreateChatRoomCommand::CreateChatRoomCommand(const std::string&, Array* members, const std::string& name,
                                             const std::string& msg)
    : CommandBase("chat.room.mk", kNoCheck) {
    putParam("name", String::create(name));
    if (!msg.empty()) putParam("msg", String::create(msg));
    if (members) putParam("members", members);
}

void CreateChatRoomCommand::onSuccess(Dictionary* params) {
    const std::string id = R::getString(params, "id");
    HVRCommonUtils::HVRLog("CreateChatRoomCommand 1 groupIdStr= %s", id.c_str());
    // The room is opened only if its record exists already, since this reply does not make one.
    // The notice at the end is posted in either case.
    if (HVRMailInfo* mail = knownRoomMail(id)) {
        HVRMailController* mails = mailBox();
        if (mails->getIsNewMailListEnable()) {
            ChatServiceTarvel::m_channelType = 3;
            ChatServiceTarvel::m_isNoticItemUsed = 0;
            mails->setOldOpenMailInfo(mail);
            ChatServiceTarvel::setMailInfo(id.c_str(), mail->uid.c_str(), mail->senderLabel.c_str(), 35);
            ChatServiceTarvel::onCreateChatroomSuccess();
        } else {
            ChatServiceTarvel::setMailInfo(id.c_str(), mail->uid.c_str(), mail->senderLabel.c_str(), 35);
            // A chat on screen is closed first. The channel type and the open mail are then set
            // before it is shown again, so that it comes up with the new room's values.
            if (ChatServiceTarvel::isChatShowing) ChatServiceTarvel::exitChatActivityFromTarvel();
            ChatServiceTarvel::m_channelType = 3;
            ChatServiceTarvel::m_isNoticItemUsed = 0;
            mails->setOldOpenMailInfo(mail);
            ChatServiceTarvel::showChatActivityFromTarvel();
        }
    }
    post(notice::kMailSendSuccess);
}

void GetChatRoomListCommand::onSuccess(Dictionary* params) {
    Array* rooms = R::findArray(params, "rooms");
    if (!rooms || rooms->count() == 0) return;
    HVRMailController* mails = mailBox();
    // Cleared only once the reply is known to have rooms, so an empty answer keeps the former
    // list.
    mails->getChatRoomIdArray()->removeAllObjects();
    for (Ref* object : *rooms) {
        auto* room = dynamic_cast<Dictionary*>(object);
        if (!room) continue;
        const std::string id = R::getString(room, "id");
        // Done before the tests below, so a room without members or without a message is listed
        // too.
        mails->listChatRoom(id);
        Array* members = R::findArray(room, "members");
        if (!members || members->count() == 0) continue;
        // Here "msg" is a single JSON text, not an array as in the catch-up, so it goes through
        // parseChatRoomJsonMsg first.
        auto* last = dynamic_cast<String*>(room->objectForKey("msg"));
        if (!last) continue;
        // Stores the record that GetChatRoomMsgCommand needs before it accepts a reply for this
        // room.
        HVRMailInfo* mail = roomMail(id);
        HVRMailDialogInfo* message = mails->parseChatRoomDic(mails->parseChatRoomJsonMsg(last->getCString()), true,
                                                             true, false);
        HVRChatMailInfo* wrapped = message ? HVRChatMailInfo::create(mail, message, false, 3) : nullptr;
        // The record and the parsed message are made in any case; the native mail and room
        // switches decide only on the hand-over.
        if (ChatServiceTarvel::enableNativeMail && mails->getChatRoomEnable() && wrapped) {
            ChatServiceTarvel::postIsChatRoomMemberFlag(id, true);
            Array* list = Array::create();
            list->addObject(wrapped);
            mails->notifyMailMsgToAndroid(list, id, "");
        }
    }
    if (!ChatServiceTarvel::isChatShowing) {
        post(notice::kMailListChange);
        post(notice::kMailPersonChatChange);
    }
}

GetChatRoomMemberCommand::GetChatRoomMemberCommand(const std::string& id)
    : CommandBase("chat.room.members", kNoCheck), m_id(id) {
    putParam("id", String::create(id));
}

void GetChatRoomMemberCommand::onSuccess(Dictionary* params) {
    Array* members = R::findArray(params, "members");
    if (!members || members->count() == 0) return;
    const std::string uids = joinMemberUids(members);
    // Without uids the call is left out, so an unusable member list does not replace the one set
    // before.
    if (ChatServiceTarvel::enableNativeMail && mailBox()->getChatRoomEnable() && !uids.empty())
        ChatServiceTarvel::setChannelMemberArray(3, m_id, uids, R::getString(params, "name"));
}

GetChatRoomMsgCommand::GetChatRoomMsgCommand(bool, int seqId, int count, const std::string& id)
    : CommandBase("chat.room.msg", kNoCheck), m_id(id) {
    putParam("id", String::create(id));
    putParam("seqId", String::create(std::to_string(seqId)));
    putParam("count", Integer::create(count));
}

// Looks at neither dictionary: a reply is accepted if, when it arrives, rooms are switched on and
// the room has a record.
bool GetChatRoomMsgCommand::matchesReply(Dictionary*, Dictionary*) const {
    return mailBox()->getChatRoomEnable() && knownRoomMail(m_id);
}

void GetChatRoomMsgCommand::onSuccess(Dictionary* params) {
    HVRMailController* mails = mailBox();
    // Looked up again because matchesReply answers only yes or no and does not keep the record.
    HVRMailInfo* mail = knownRoomMail(m_id);
    if (!mail) return;
    Array* messages = R::findArray(params, "msg");
    if (!messages) {
        ChatServiceTarvel::postNoMoreMessage(3);
        return;
    }
    // A page below 20 messages is the last one. With 19 the channel is marked as finished and the
    // messages still go on, with 0 the end is reported as well and the work stops, and with 20
    // more may follow.
    if (messages->count() < kRoomPage) {
        ChatServiceTarvel::postChannelNoMoreData(3, true);
        if (messages->count() == 0) {
            ChatServiceTarvel::postNoMoreMessage(3);
            return;
        }
    }
    Array* forJava = Array::create();
    // The list is built from last to first, as for the pages asked by sequence number.
    for (size_t i = messages->count(); i-- > 0;) {
        auto* text = dynamic_cast<String*>(messages->objectAtIndex(i));
        if (!text) continue;
        HVRMailDialogInfo* message = mails->parseChatRoomDic(mails->parseChatRoomJsonMsg(text->getCString()), false,
                                                             true, false);
        if (!message) continue;
        if (HVRChatMailInfo* wrapped = HVRChatMailInfo::create(mail, message, false, 3)) forJava->addObject(wrapped);
    }
    // The page can hold messages and still leave this list empty, when none of them could be
    // parsed and wrapped.
    if (ChatServiceTarvel::enableNativeMail && forJava->count() > 0) mails->notifyMailMsgToAndroid(forJava, m_id, "");
    if (!ChatServiceTarvel::isChatShowing) {
        // The number is the page's own count, with skipped entries included.
        post(notice::kMailListAdd, Integer::create(static_cast<int>(messages->count())));
        post(notice::kMailListChange);
    }
}

InviteChatRoomMemberCommand::InviteChatRoomMemberCommand(const std::string&, Array* members, const std::string& id)
    : CommandBase("chat.room.member.invite", kNoCheck) {
    putParam("id", String::create(id));
    if (members) putParam("members", members);
}

KickChatRoomMemberCommand::KickChatRoomMemberCommand(const std::string&, Array* members, const std::string& id)
    : CommandBase("chat.room.member.kick", kNoCheck) {
    putParam("id", String::create(id));
    if (members) putParam("members", members);
}

// --- mails, reports, translations ---

GetUpdateMailCommand::GetUpdateMailCommand(const std::string& time) : CommandBase("chat.get.update.mails", kNoCheck) {
    putParam("time", String::create(time));
}

void GetUpdateMailCommand::onSuccess(Dictionary* params) {
    const std::string data = R::getString(params, "data");
    // Goes to the same receiver as the "updatemail" text of the catch-up; an empty text is not
    // passed on.
    if (!data.empty()) ChatServiceTarvel::postMailUpdate(data);
}

NetResult* GetNewSystemMailMsg_iOS_Command::onError(Dictionary* params) {
    showRawError(params);
    return nullptr;
}

ReportPlayChatCommand::ReportPlayChatCommand(const std::string& reportUid, const std::string& content)
    : CommandBase("chat.report", kNoCheck) {
    putParam("reportUid", String::create(reportUid));
    putParam("content", String::create(content));
}

ReportCustomHeadPicCommand::ReportCustomHeadPicCommand(const std::string& uid)
    : CommandBase("report.picVer", kNoCheck) {
    putParam("uid", String::create(uid));
}

TranslateOptimizeCommand::TranslateOptimizeCommand(const std::string& method, const std::string& originalLang,
                                                   const std::string& userLang, const std::string& msg,
                                                   const std::string& translationMsg)
    : CommandBase("chat.translate.improve", kNoCheck), m_method(method) {
    // The method is also kept as a member, because onSuccess acts on only two of them.
    putParam("method", String::create(method));
    if (!originalLang.empty()) putParam("originalLang", String::create(originalLang));
    if (!userLang.empty()) putParam("userLang", String::create(userLang));
    if (!msg.empty()) putParam("msg", String::create(msg));
    if (!translationMsg.empty()) putParam("translationMsg", String::create(translationMsg));
}

void TranslateOptimizeCommand::onSuccess(Dictionary* params) {
    // The page opens only after "addtranslate" or "votetranslate". For another method, or without
    // a url, translateImproveUrl keeps its former value.
    if (!R::has(params, "url") || (m_method != "addtranslate" && m_method != "votetranslate")) return;
    const std::string url = R::getString(params, "url");
    if (url.empty()) return;
    chat()->translateImproveUrl = url;
    ChatServiceTarvel::showTranslationOptimizationFromTarvel(url.c_str());
}
