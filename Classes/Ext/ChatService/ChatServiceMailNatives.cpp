// The natives of the Java mail list, its conversations and chat rooms, called on the Java side's
// thread: the mail-record hand-over answers from the snapshot, everything else runs on the main
// thread through the mail controller.

#include <jni.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "Ext/ChatService/ChatServiceJni.h"
#include "Ext/ChatService/ChatServiceSnapshot.h"
#include "Ext/HVRSFSConvert.h"
#include "controller/HVRMailController.h"
#include "controller/JNIScheduleObject.h"
#include "model/HVRDictReader.h"

using chat_natives::JavaModel;
using chat_natives::onMain;
using Snapshot = ChatServiceSnapshot;
using R = HVRDictReader;

namespace {

// The slash form is what FindClass expects. The field names and types set in getMailDataArray must
// match this Java class; renaming or stripping a field there makes the lookup throw and stops the
// builder.
const char* const kMailData = "com/fernwick/chatservice/model/mail/MailData";

// The native's name goes along as the origin, so a report about a null text tells which call it
// came from. The caller simply gets an empty string.
std::string javaText(JNIEnv* env, jstring value, const char* native) {
    return chat_natives::text(env, value, native);
}

HVRMailController* mails() { return HVRMailController::getInstance(); }

// The mail a Java mail list handed over, in the mail box's form: milliseconds, and the reply bits
// as four flags.
void addHandedMail(engine::Dictionary* wrapper) {
    // A wrapper without a mailInfo dictionary is ignored. The changes below are made in place on
    // the inner dictionary, so a mail must pass through here only once or its time would be
    // multiplied again.
    engine::Dictionary* mail = R::findDict(wrapper, "mailInfo");
    if (!mail) return;
    char milliseconds[400];
    // Seconds become a whole number of milliseconds written as text: 1500 turns into "1500000".
    // The format prints no decimals and no exponent, and the buffer holds even the largest double,
    // which needs 309 digits.
    std::snprintf(milliseconds, sizeof milliseconds, "%.f", R::getDouble(mail, "createTime") * 1000);
    mail->setObject(engine::String::create(milliseconds), "createTime");
    // Read before the loop, because its first turn overwrites the "reply" key with a flag.
    const int reply = R::getInt(mail, "reply");
    const char* const keys[] = {"reply", "share", "like", "donate"};
    // Bit 0 is reply, bit 1 share, bit 2 like and bit 3 donate. A value of 5 (binary 0101)
    // therefore gives reply "1", share "0", like "1" and donate "0". The order of the keys array
    // is what ties a bit to its name.
    for (int bit = 0; bit < 4; ++bit)
        mail->setObject(engine::String::create((reply & (1 << bit)) ? "1" : "0"), keys[bit]);
    mails()->addMailFromAndroidToList(mail, true);
}

using MemberChange = void (HVRMailController::*)(const std::string&, const std::string&, const std::string&);

// Invites or removes room members: nothing unless the room, the names and the uids are given.
void changeMembers(JNIEnv* env, jstring roomId, jstring memberNames, jstring memberUids, const char* native,
                   MemberChange change) {
    // The Java strings are copied here because their references are valid only during the native
    // call, while the work below may run after it has returned.
    std::string room = javaText(env, roomId, native), names = javaText(env, memberNames, native);
    std::string uids = javaText(env, memberUids, native);
    if (room.empty() || names.empty() || uids.empty()) return;
    // The controller's methods take names, uids, room, whereas Java passes the room first. All
    // three are strings, so the compiler would not notice a swap.
    onMain([room, names, uids, change] { (mails()->*change)(names, uids, room); });
}

}  // namespace

extern "C" {

// Hands Java the mails waiting under an index, straight from the snapshot, so the calling thread
// never waits for the main thread. Null means a negative index, nothing under that index, or a
// failure to build the array. As with the other natives, the exported symbol spells out the Java
// package, class and method, and renaming either side breaks the link.
JNIEXPORT jobjectArray JNICALL Java_com_fernwick_chatservice_host_GameHost_getMailDataArray(JNIEnv* env, jobject,
                                                                                         jint index) {
    if (!env || index < 0) return nullptr;
    Snapshot::Items<Snapshot::Mail> items;
    std::uintptr_t source = 0;
    const Snapshot::Taken taken = Snapshot::shared().takeMails(index, items, source);
    // Results other than kNone carry on and yield an array as long as items, which may be empty;
    // Java can thus tell an empty answer from a missing one.
    if (taken == Snapshot::Taken::kNone) return nullptr;
    if (taken == Snapshot::Taken::kItems) {
        // The controller's own copy is erased on the main thread, where its map is used. By then
        // another array may have been stored under the same index, so the entry goes only if its
        // address still equals the source that was taken. The address is just compared, never
        // followed.
        onMain([index, source] {
            auto& map = mails()->mailDataArrays;
            auto found = map.find(index);
            if (found != map.end() && reinterpret_cast<std::uintptr_t>(found->second.get()) == source) map.erase(found);
        });
    }
    JavaModel model(env, kMailData);
    jobjectArray array = model.newArray(items.size());
    if (!array) return nullptr;
    // A builder failure ends the loop early, and the slots not yet filled stay null.
    for (size_t i = 0; i < items.size() && model.ok(); ++i) {
        // A missing mail leaves a null slot, so the other mails keep their positions.
        if (!items[i]) continue;
        const Snapshot::Mail& m = *items[i];
        // May be null after a failure; the setters and store accept that and do nothing.
        jobject item = model.newObject();
        model.setString(item, "uid", m.uid);
        model.setString(item, "title", m.title);
        model.setString(item, "contents", m.contents);
        model.setString(item, "fromName", m.fromName);
        model.setString(item, "fromUid", m.fromUid);
        model.setString(item, "rewardId", m.rewardId);
        model.setInt(item, "type", m.type);
        model.setInt(item, "createTime", m.createTime);
        model.setInt(item, "status", m.status);
        model.setInt(item, "reply", m.reply);
        model.setInt(item, "rewardStatus", m.rewardStatus);
        model.setInt(item, "itemIdFlag", m.itemIdFlag);
        model.setInt(item, "save", m.save);
        // Set only when the mail has a value, otherwise the field keeps what the Java constructor
        // gave it.
        if (m.mbLevel) model.setInt(item, "mbLevel", *m.mbLevel);
        // This also deletes the item's local reference, so the loop holds one mail object at a
        // time however long the list is.
        model.store(array, i, item);
    }
    return array;
}

JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_transportMailInfo(JNIEnv*, jobject, jlong handle) {
    // Only a dictionary the builders handed out and Java still owns; its reference is ours now.
    engine::Dictionary* wrapper = takeBuiltDictionary(handle);
    // A handle that takeBuiltDictionary does not hand over leaves nothing to add or release.
    if (!wrapper) return;
    onMain([wrapper] {
        addHandedMail(wrapper);
        // Gives back the reference taken over above. It must come last, since the mail is read out
        // of the wrapper.
        wrapper->release();
    });
}

JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_readMail(JNIEnv* env, jobject, jstring uid, jint type) {
    // The captures are evaluated on the calling thread while the lambda is being made, so the text
    // is copied while env and uid are still valid. Moving javaText into the body would use them on
    // the wrong thread. The natives below rely on the same pattern.
    onMain([id = javaText(env, uid, "readMail"), type] { mails()->notyfyReadMail(id, type); });
}

JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_readChatMail(JNIEnv* env, jobject, jstring fromUid,
                                                                             jboolean mod) {
    // Comparing with JNI_TRUE turns the jboolean into a plain bool for the controller.
    onMain([id = javaText(env, fromUid, "readChatMail"), mod = mod == JNI_TRUE] { mails()->notyfyReadChatMail(id, mod); });
}

JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_requestMoreMail(JNIEnv* env, jobject, jstring fromUid,
                                                                                jstring mailUid, jint start) {
    // Neither id is checked here, so a null one reaches the controller as an empty string.
    onMain([from = javaText(env, fromUid, "requestMoreMail"), uid = javaText(env, mailUid, "requestMoreMail"), start] {
        mails()->requestMoreMail(from, uid, start);
    });
}

JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_getUpdateMail(JNIEnv* env, jobject, jstring time) {
    onMain([since = javaText(env, time, "getUpdateMail")] { mails()->getUpdateMail(since); });
}

JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_sendMailMsg(JNIEnv* env, jobject, jstring name,
                                                                            jstring title, jstring contents,
                                                                            jstring allianceId, jstring extra,
                                                                            jboolean getUnread, jint type,
                                                                            jstring sendLocalTime, jstring targetUid) {
    const char* const native = "sendMailMsg";
    onMain([name = javaText(env, name, native), title = javaText(env, title, native),
            contents = javaText(env, contents, native), alliance = javaText(env, allianceId, native),
            extra = javaText(env, extra, native), unread = getUnread == JNI_TRUE, type,
            time = javaText(env, sendLocalTime, native), target = javaText(env, targetUid, native)] {
        // The order differs from Java's: the local send time moves up to fourth place, ahead of
        // the alliance id, and the target uid follows the type. Most arguments are strings, so
        // check each position by hand when changing either list. The last two arguments are fixed
        // for mails sent from here.
        mails()->sendMailToServer(name, title, contents, time, alliance, extra, unread, type, target, "", true);
    });
}

JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_searchPlayer(JNIEnv* env, jobject, jstring name) {
    onMain([text = javaText(env, name, "searchPlayer")] { mails()->searchPlayer(text); });
}

JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_getAllianceMember(JNIEnv*, jobject) {
    onMain([] { mails()->getAllianceMember(); });
}

JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_deleteSingleMail(JNIEnv* env, jobject, jint kind,
                                                                                 jint type, jstring uid,
                                                                                 jstring fromUid) {
    std::string id = javaText(env, uid, "deleteSingleMail"), from = javaText(env, fromUid, "deleteSingleMail");
    // The kind must be zero or more and the uid present; the sender's uid may be empty and is
    // passed on as it is.
    if (kind < 0 || id.empty()) return;
    onMain([kind, type, id, from] { mails()->deleteMailFromAndroid(kind, type, id, from); });
}

JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_deleteMutiMail(JNIEnv* env, jobject, jstring uids,
                                                                               jstring types) {
    std::string ids = javaText(env, uids, "deleteMutiMail"), kinds = javaText(env, types, "deleteMutiMail");
    // Dropped only when both texts are empty: uids alone or types alone are enough for the
    // controller to be called. The room natives are stricter and need each of their required
    // texts.
    if (ids.empty() && kinds.empty()) return;
    onMain([ids, kinds] { mails()->deleteMailBySelectFromAndroid(ids, kinds); });
}

JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_rewardMutiMail(JNIEnv* env, jobject, jstring uids,
                                                                               jstring types) {
    std::string ids = javaText(env, uids, "rewardMutiMail"), kinds = javaText(env, types, "rewardMutiMail");
    // Follows the same rule as deleteMutiMail: one filled text is enough.
    if (ids.empty() && kinds.empty()) return;
    onMain([ids, kinds] { mails()->getMailRewardBySelectFromAndroid(ids, kinds); });
}

JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_postUnreadMailNum(JNIEnv*, jobject, jint count) {
    onMain([count] {
        mails()->setNewMailUnreadNum(count);
        // The count is stored first and the refresh follows a tenth of a second later, so it runs
        // with the new number in place.
        JNIScheduleObject::getInstance()->scheduleOnce(&JNIScheduleObject::refreshUI, 0.1f, "refreshUI");
    });
}

JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_changeMailListSwitch(JNIEnv*, jobject, jboolean on) {
    onMain([on = on == JNI_TRUE] { mails()->setIsNewMailListEnable(on); });
}

// Does nothing, but a Java native method without a matching symbol throws UnsatisfiedLinkError
// when it is called.
JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_testMailCommand(JNIEnv*, jobject) {}

// --- chat rooms ---

JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_createChatRoom(JNIEnv* env, jobject, jstring memberNames,
                                                                               jstring memberUids, jstring roomName,
                                                                               jstring content) {
    const char* const native = "createChatRoom";
    std::string names = javaText(env, memberNames, native), uids = javaText(env, memberUids, native);
    std::string room = javaText(env, roomName, native), first = javaText(env, content, native);
    // Names and uids are required; the first message may be empty and is still passed on.
    if (names.empty() || uids.empty()) return;
    // A room without a name is called after its members: names "Ann" and no room name give a room
    // "Ann".
    if (room.empty()) room = names;
    onMain([names, uids, room, first] {
        // createChatRoom receives only the first message, so the room's name and members have to
        // be set before it.
        mails()->setChatRoomInfo(room, names, uids);
        mails()->createChatRoom(first);
    });
}

JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_selectChatRoomMember(JNIEnv* env, jobject,
                                                                                     jstring roomName,
                                                                                     jstring memberNames,
                                                                                     jstring memberUids) {
    const char* const native = "selectChatRoomMember";
    std::string room = javaText(env, roomName, native), names = javaText(env, memberNames, native);
    std::string uids = javaText(env, memberUids, native);
    if (names.empty() || uids.empty()) return;
    // Falls back to the member names, as createChatRoom does.
    if (room.empty()) room = names;
    onMain([room, names, uids] {
        mails()->setChatRoomInfo(room, names, uids);
        // The selection is stored at once, while refreshMailWriteName runs a second later and so
        // comes after it.
        JNIScheduleObject::getInstance()->scheduleOnce(&JNIScheduleObject::refreshMailWriteName, 1.0f,
                                                       "refreshMailWriteName");
    });
}

JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_inviteChatRoomMember(JNIEnv* env, jobject,
                                                                                     jstring roomId,
                                                                                     jstring memberNames,
                                                                                     jstring memberUids) {
    // Shares its checks and argument order with kickChatRoomMember through changeMembers; only the
    // origin name and the controller method differ.
    changeMembers(env, roomId, memberNames, memberUids, "inviteChatRoomMember", &HVRMailController::inviteChatRoomMembers);
}

JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_kickChatRoomMember(JNIEnv* env, jobject,
                                                                                   jstring roomId,
                                                                                   jstring memberNames,
                                                                                   jstring memberUids) {
    changeMembers(env, roomId, memberNames, memberUids, "kickChatRoomMember", &HVRMailController::kickChatRoomMembers);
}

JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_quitChatRoom(JNIEnv* env, jobject, jstring roomId) {
    std::string room = javaText(env, roomId, "quitChatRoom");
    if (room.empty()) return;
    onMain([room] { mails()->quitChatRoom(room); });
}

JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_modifyChatRoomName(JNIEnv* env, jobject, jstring roomId,
                                                                                   jstring name) {
    std::string room = javaText(env, roomId, "modifyChatRoomName"), title = javaText(env, name, "modifyChatRoomName");
    if (room.empty() || title.empty()) return;
    // The controller takes the new title first and the room id second, the reverse of Java's
    // order.
    onMain([room, title] { mails()->modifyChatRoomName(title, room); });
}

JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_getChatRoomMsgRecord(JNIEnv* env, jobject,
                                                                                     jstring roomId, jint seqId,
                                                                                     jint count) {
    std::string room = javaText(env, roomId, "getChatRoomMsgRecord");
    // Both numbers must be at least 1: a request with seqId 0 or count 0 ends here and never
    // reaches the controller.
    if (room.empty() || seqId <= 0 || count <= 0) return;
    onMain([room, seqId, count] { mails()->requestChatRoomMsgRecord(true, seqId, count, room); });
}

JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_sendChatRoomMsg(JNIEnv* env, jobject, jstring roomId,
                                                                                jstring msg, jstring sendLocalTime) {
    const char* const native = "sendChatRoomMsg";
    std::string room = javaText(env, roomId, native), text = javaText(env, msg, native);
    std::string time = javaText(env, sendLocalTime, native);
    // An empty message is never sent. The local time is not checked and may arrive empty.
    if (room.empty() || text.empty()) return;
    // The message goes before the room id here, unlike in the Java call.
    onMain([room, text, time] { mails()->sendChatRoomMsg(text, room, time); });
}

}  // extern "C"
