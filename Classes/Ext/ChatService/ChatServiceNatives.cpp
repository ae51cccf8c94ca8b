// The natives the Java chat calls on its own thread. Value natives answer from the snapshot the
// main thread publishes (ChatServiceSnapshot) or from the read-only tables (texts, database);
// every native that acts on the game hands its work to the main thread and returns at once.

#include <jni.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Ext/ChatService/ChatServiceJni.h"
#include "Ext/ChatService/ChatServiceSnapshot.h"
#include "Ext/ChatService/ChatServiceTarvel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRIniParser.h"
#include "Ext/HVRTextHelpers.h"
#include "Ext/HVRUrlImageCache.h"
#include "command/ChatCommands.h"
#include "controller/HVRChatController.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRMailController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRNotices.h"
#include "controller/HVRRewardController.h"
#include "controller/JNIScheduleObject.h"

using chat_natives::JavaModel;
using chat_natives::onMain;
using Snapshot = ChatServiceSnapshot;

namespace {

// Class names in the slash form that JNI look-ups expect. They have to match the package and class
// on the Java side exactly, and since they are plain strings a move or rename there is not noticed
// by the C++ build.
const char* const kLanguageItem = "com/fernwick/chatservice/model/LanguageItem";
const char* const kUserInfo = "com/fernwick/chatservice/model/UserInfo";
const char* const kMsgItem = "com/fernwick/chatservice/model/MsgItem";

// Every jstring passes through here before it is used. A jstring is a local reference that belongs
// to the calling thread and ends with the native call, so a job for the main thread must capture
// the std::string made here and never the jstring or env.
std::string javaText(JNIEnv* env, jstring value, const char* native) {
    return chat_natives::text(env, value, native);
}

// Without an env no Java string can be made, so the caller gets null. An empty std::string is
// still converted, which is how a missing text differs from a missing env.
jstring toJava(JNIEnv* env, const std::string& value) { return env ? engine::JniHelper::string2jstring(env, value) : nullptr; }

// The text table; null until it is loaded.
const HVRIniParser* texts() {
    // Both steps can be null: the controller itself and the table inside it. Callers have to test
    // the result on each use instead of keeping the pointer.
    HVRLocalController* local = HVRLocalController::shared();
    return local ? local->TextINIManager() : nullptr;
}

// Shared look-up behind the getLang natives, the language array and the ban dialog. An empty
// argument list selects the plain look-up, a filled one the look-up that takes arguments. The
// choice goes by the number of arguments and not by their content, so one empty string still
// counts as an argument.
std::string textOf(const std::string& key, const std::vector<std::string>& arguments) {
    const HVRIniParser* table = texts();
    // Until the table is loaded each key reads as an empty text, so Java receives "" and not null.
    if (!table) return std::string();
    return arguments.empty() ? table->getObjectByKey(key) : table->getObjectByKey(key, arguments);
}

// The keys of getChatLangArray, in the Java chat's order.
const char* const kChatLangKeys[] = {
    "E100068", "115020", "105207", "105209", "105210", "105300", "105302", "105304", "105307", "105308",
    "105309", "105312", "105313", "105315", "105316", "105321", "105322", "105502", "105602", "108584",
    "115922", "115923", "115925", "115926", "115929", "115181", "115182", "115281", "115282", "115168",
    "115169", "115170", "105326", "105327", "105328", "105324", "105325", "115068", "confirm", "cancel_btn_label",
    "114110", "104932", "105564", "101205", "105329", "105522", "105591", "105330", "105332", "137450",
    "105333", "104371", "104912", "105331", "115100", "115101", "115102", "115104", "103001", "105348",
    "105349", "105350", "105351", "105352", "105353", "105354", "105355", "105344", "119004", "113907",
    "105356", "105357", "105369", "103731", "105569", "103738", "103783", "133053", "115337", "115338",
    "115339", "115340", "132000", "108675", "105519", "105590", "105591", "105592", "105593", "3000002",
    "105734", "105735", "138067", "138068", "105570", "105512", "105599", "108523", "4100013", "4100014",
    "114010", "101007", "115295", "114012", "115103", "105718", "133017", "105550", "105710", "105711",
    "105537", "105712", "105713", "105538", "105708", "105709", "115356", "105527", "115312", "114101",
    "138039", "114121", "114000", "114002", "105385", "111665", "105778", "105781", "105782", "137451",
    "105516", "103758", "105373", "105374", "105547", "102187", "108678", "105384", "115540", "115541",
    "115542", "115543", "115539", "115534", "111660", "105383", "105777", "105504", "105505", "114102",
    "114006", "114008", "105523", "114014", "114016", "114019", "114020", "114115", "114116", "114117",
    "114022", "101227", "114124", "114128", "105068", "105069", "113905", "110014", "110100", "110119",
    "110120", "110121", "105722", "105732", "105742", "111079", "111080", "111066", "114135", "133062",
    "133026", "133100", "137460", "137461", "133270", "114111", "114025", "115464", "115476", "105714",
    "105720", "105726", "105727", "105728", "105729", "105730", "3110118", "103786", "105750", "101019",
    "110167", "110191", "115335", "114144", "115399", "105757", "105759", "138065", "115429", "138099",
    "111504", "105567", "114005", "105524", "137429", "137431", "137430", "105118", "105117", "111506",
    "105700", "105704", "105578", "105702", "105706", "108554", "105579", "105019", "115341", "105701",
    "105705", "105583", "105703", "105581", "105707", "105535", "105582", "105580", "103715", "108896",
    "105305", "115335", "115544", "105771", "101041", "101042", "103691", "133083", "115493", "115494",
    "115496", "105347", "105387", "105388", "105392", "105393", "105394", "105395", "77770020", "77000050",
    "77000060", "77000061", "77000062",
};
// The array holds pointers, so its size divided by the size of one element is the number of keys.
// Adding or removing a key stops the build until this number is changed as well, which is the
// moment to bring the Java reader into line. A key listed twice, such as 105591, counts twice.
static_assert(sizeof(kChatLangKeys) / sizeof(kChatLangKeys[0]) == 263, "the Java chat reads 263 texts");

// The message copies as MsgItem objects.
jobjectArray msgItems(JNIEnv* env, const Snapshot::Items<Snapshot::Message>& items) {
    // Turns copies already taken out of the snapshot into Java objects, so no lock is held and no
    // engine object is touched while JNI calls run. The quoted names below are Java field names
    // resolved at run time; renaming a field in the Java class needs the same change here.
    JavaModel model(env, kMsgItem);
    jobjectArray array = model.newArray(items.size());
    if (!array) return nullptr;
    // The model's state is tested before each element, so a failure in one round ends the loop and
    // the array goes back as far as it was filled.
    for (size_t i = 0; i < items.size() && model.ok(); ++i) {
        // An element that could not be copied has an empty slot. Nothing is stored at its index
        // and later messages keep their positions: with slots {copy, empty, copy} indexes 0 and 2
        // are filled.
        if (!items[i]) continue;
        const Snapshot::Message& m = *items[i];
        jobject item = model.newObject();
        model.setBool(item, "isNewMsg", m.isNewMsg);
        model.setBool(item, "isSelfMsg", m.isSelfMsg);
        model.setInt(item, "channelType", m.channelType);
        model.setInt(item, "sequenceId", m.sequenceId);
        model.setInt(item, "lastUpdateTime", m.lastUpdateTime);
        model.setInt(item, "post", m.post);
        model.setInt(item, "gmod", m.gmod);
        model.setInt(item, "headPicVer", m.headPicVer);
        model.setString(item, "mailId", m.mailId);
        model.setString(item, "vip", m.vip);
        model.setInt(item, "createTime", m.createTime);
        model.setString(item, "uid", m.uid);
        model.setString(item, "name", m.name);
        model.setString(item, "asn", m.asn);
        model.setString(item, "msg", m.msg);
        model.setString(item, "translateMsg", m.translateMsg);
        model.setString(item, "headPic", m.headPic);
        // Set when the message kind has an attachment. Otherwise the Java field keeps the value
        // the new object started with, which lets Java tell "none" from an attachment whose text
        // is empty.
        if (m.attachmentId) model.setString(item, "attachmentId", *m.attachmentId);
        model.setString(item, "originalLang", m.originalLang);
        model.setInt(item, "sendLocalTime", m.sendLocalTime);
        model.setInt(item, "shili", m.shili);
        model.store(array, i, item);
    }
    return array;
}

// Drops the fetched array from its controller's dictionary, when it is still the one copied.
void dropHandedOver(Snapshot::Store store, int key, std::uintptr_t source) {
    // The address travels as a number and is compared, never dereferenced, so it does no harm if
    // the array has been released by the time the job runs. The job captures plain values for the
    // same reason: nothing in it depends on the Java call that queued it.
    onMain([store, key, source] {
        // The reference binds to the chosen dictionary itself, which works because both members
        // have the same type. If one of them changed its type, this expression would no longer
        // name the original map and the erase below could not reach it.
        auto& map = store == Snapshot::Store::kChat ? HVRChatController::getInstance()->sentChatArrays
                                                    : HVRMailController::getInstance()->pendingMailMsgs;
        auto found = map.find(key);
        // Between the hand-over and this job the main thread may have put a new array under the
        // same key. Its address differs from the one copied, so the new array stays. Erasing by
        // key alone would lose messages that Java has not received yet.
        if (found != map.end() && reinterpret_cast<std::uintptr_t>(found->second.get()) == source) map.erase(found);
    });
}

}  // namespace

extern "C" {

// --- arrays and look-ups ---

JNIEXPORT jobjectArray JNICALL Java_com_fernwick_chatservice_host_GameHost_getChatLangArray(JNIEnv* env, jobject) {
    // Builds one item per key, in table order. If the text table is not loaded yet the array still
    // has its full length of 263, with an empty langValue in each item, so a reader that goes by
    // position stays in step.
    JavaModel model(env, kLanguageItem);
    const size_t count = sizeof(kChatLangKeys) / sizeof(kChatLangKeys[0]);
    jobjectArray array = model.newArray(count);
    if (!array) return nullptr;
    for (size_t i = 0; i < count && model.ok(); ++i) {
        jobject item = model.newObject();
        model.setString(item, "key", kChatLangKeys[i]);
        model.setString(item, "langValue", textOf(kChatLangKeys[i], {}));
        model.store(array, i, item);
    }
    return array;
}

JNIEXPORT jobjectArray JNICALL Java_com_fernwick_chatservice_host_GameHost_getUserInfoArray(JNIEnv* env, jobject,
                                                                                         jint index) {
    Snapshot::Items<Snapshot::User> users;
    // Tested before the snapshot is asked, because asking can use up the one-time mark of a
    // dropped key. Without an env that answer could not be passed on and would be lost.
    if (!env) return nullptr;
    const Snapshot::Taken taken = Snapshot::shared().users(index, users);
    // Null tells Java that nothing is known for this index. A dropped entry goes on with an empty
    // list and yields an array of length 0, so the two answers stay distinct. An entry published
    // with no users also yields length 0, unlike messages, where an empty entry reads as null.
    if (taken == Snapshot::Taken::kNone) return nullptr;
    JavaModel model(env, kUserInfo);
    jobjectArray array = model.newArray(users.size());
    if (!array) return nullptr;
    for (size_t i = 0; i < users.size() && model.ok(); ++i) {
        // A record that was not a dictionary left an empty slot, and its place in the array is
        // skipped so that the others keep their index.
        if (!users[i]) continue;
        const Snapshot::User& u = *users[i];
        jobject item = model.newObject();
        model.setString(item, "uid", u.uid);
        model.setString(item, "userName", u.userName);
        model.setString(item, "headPic", u.headPic);
        // The optional fields are written when the source record had the key. A user without an
        // allianceRank therefore keeps the Java default, while a rank of 0 that was really sent is
        // set as 0.
        if (u.allianceRank) model.setInt(item, "allianceRank", *u.allianceRank);
        if (u.allianceId) model.setString(item, "allianceId", *u.allianceId);
        if (u.asn) model.setString(item, "asn", *u.asn);
        model.setInt(item, "headPicVer", u.headPicVer);
        model.setInt(item, "mGmod", u.mGmod);
        model.setInt(item, "lastUpdateTime", u.lastUpdateTime);
        model.setInt(item, "vipLevel", u.vipLevel);
        model.setInt(item, "serverId", u.serverId);
        model.setInt(item, "shili", u.shili);
        model.setInt(item, "honor", u.honor);
        if (u.vipEndTime) model.setInt(item, "vipEndTime", *u.vipEndTime);
        if (u.crossFightSrcServerId) model.setInt(item, "crossFightSrcServerId", *u.crossFightSrcServerId);
        model.store(array, i, item);
    }
    return array;
}

JNIEXPORT jobjectArray JNICALL Java_com_fernwick_chatservice_host_GameHost_getChatInfoArray(JNIEnv* env, jobject,
                                                                                         jint index, jstring source) {
    // Hands a message list over once: the snapshot gives up its copy here, and a second call for
    // the same index finds nothing until the main thread publishes again. Users are different, as
    // their entry stays and can be read repeatedly.
    const std::string from = javaText(env, source, "getChatInfoArray");
    // A negative index or an empty source returns before the snapshot is touched, so a bad call
    // cannot consume an entry.
    if (!env || index < 0 || from.empty()) return nullptr;
    // Exactly "0" selects the chat store; any other text that is not empty, "1" or "00" alike,
    // selects conversations.
    const Snapshot::Store store = from == "0" ? Snapshot::Store::kChat : Snapshot::Store::kConversation;
    Snapshot::Items<Snapshot::Message> items;
    std::uintptr_t address = 0;
    const Snapshot::Taken taken = Snapshot::shared().takeMessages(store, index, items, address);
    if (taken == Snapshot::Taken::kNone) return nullptr;
    // Queued for a real hand-over alone. For a dropped key takeMessages sets no address, so there
    // is no array to compare with. The job is queued before the Java objects are built, so the
    // controller lets go of its array whether or not that building succeeds.
    if (taken == Snapshot::Taken::kItems) dropHandedOver(store, index, address);
    // For a dropped key the list is empty and Java gets an array of length 0. The mark is used up
    // by that answer, so asking again returns null.
    return msgItems(env, items);
}

JNIEXPORT jstring JNICALL Java_com_fernwick_chatservice_host_GameHost_getLang(JNIEnv* env, jobject, jstring key) {
    return toJava(env, textOf(javaText(env, key, "getLang"), {}));
}

JNIEXPORT jstring JNICALL Java_com_fernwick_chatservice_host_GameHost_getLang1ByKey(JNIEnv* env, jobject, jstring key,
                                                                                 jstring a) {
    // The argument list has one entry even when the Java string is empty, so this goes through the
    // look-up with arguments, never the plain one.
    return toJava(env, textOf(javaText(env, key, "getLang1ByKey"), {javaText(env, a, "getLang1ByKey")}));
}

JNIEXPORT jstring JNICALL Java_com_fernwick_chatservice_host_GameHost_getLang2ByKey(JNIEnv* env, jobject, jstring key,
                                                                                 jstring a, jstring b) {
    // The braces keep the order of the parameters, a before b, and that order is what the text
    // look-up receives.
    return toJava(env, textOf(javaText(env, key, "getLang2ByKey"),
                              {javaText(env, a, "getLang2ByKey"), javaText(env, b, "getLang2ByKey")}));
}

JNIEXPORT jstring JNICALL Java_com_fernwick_chatservice_host_GameHost_getLang3ByKey(JNIEnv* env, jobject, jstring key,
                                                                                 jstring a, jstring b, jstring c) {
    return toJava(env, textOf(javaText(env, key, "getLang3ByKey"),
                              {javaText(env, a, "getLang3ByKey"), javaText(env, b, "getLang3ByKey"),
                               javaText(env, c, "getLang3ByKey")}));
}

JNIEXPORT jstring JNICALL Java_com_fernwick_chatservice_host_GameHost_getNameById(JNIEnv* env, jobject, jstring id) {
    return toJava(env, HVRCommonUtils::getNameById(javaText(env, id, "getNameById"), 0));
}

JNIEXPORT jstring JNICALL Java_com_fernwick_chatservice_host_GameHost_getPropById(JNIEnv* env, jobject, jstring id,
                                                                               jstring attribute) {
    return toJava(env, HVRCommonUtils::getPropById(javaText(env, id, "getPropById"),
                                                   javaText(env, attribute, "getPropById")));
}

JNIEXPORT jstring JNICALL Java_com_fernwick_chatservice_host_GameHost_getPicByType(JNIEnv* env, jobject, jint type,
                                                                                jint value) {
    // Passes type and value straight on; the controller chooses the picture name and an empty
    // result reaches Java as "".
    return toJava(env, HVRRewardController::getInstance()->getPicByType(type, value));
}

JNIEXPORT jstring JNICALL Java_com_fernwick_chatservice_host_GameHost_getPointByIndex(JNIEnv* env, jobject, jint index) {
    return toJava(env, HVRMailController::getInstance()->getPointByOccupyIdx(index));
}

JNIEXPORT jstring JNICALL Java_com_fernwick_chatservice_host_GameHost_getPointByMapTypeAndIndex(JNIEnv* env, jobject,
                                                                                             jint mapType, jint index) {
    // The two numbers change places: Java passes the map type first, the controller takes the
    // index first. A call with mapType 2 and index 5 becomes (5, 2). Both are plain integers, so
    // the compiler would not notice if they were put back in the Java order.
    return toJava(env, HVRMailController::getInstance()->getPointByMapTypeAndIndex(index, mapType));
}

JNIEXPORT jstring JNICALL Java_com_fernwick_chatservice_host_GameHost_getCustomHeadPicUrl(JNIEnv* env, jobject,
                                                                                       jstring uid, jint picVer) {
    return toJava(env, HVRCommonUtils::getCustomPicUrl(javaText(env, uid, "getCustomHeadPicUrl"), picVer));
}

JNIEXPORT jstring JNICALL Java_com_fernwick_chatservice_host_GameHost_getCustomHeadPic(JNIEnv* env, jobject, jstring url) {
    // Gives Java the cache path that belongs to the url, as text, and not the picture data itself.
    return toJava(env, HVRUrlImageCache::shared()->getCachePath(javaText(env, url, "getCustomHeadPic")));
}

JNIEXPORT jint JNICALL Java_com_fernwick_chatservice_host_GameHost_getHonorRank(JNIEnv*, jobject, jint honor) {
    return HVRCommonUtils::getHonorRank(honor);
}

// --- chat, notices and history ---

JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_sendChatMessage(JNIEnv* env, jobject, jstring msg,
                                                                                jint channel, jint post,
                                                                                jint sendLocalTime) {
    // Java and the game number their channels differently here: 0 stays 0, 1 becomes 2, and any
    // other channel is passed on as -1. A message for channel 1 is thus sent with type 2.
    const int type = channel == 0 ? 0 : (channel == 1 ? 2 : -1);
    // The text is captured by value, so the pointer from c_str() stays valid while the call runs.
    // The controller takes the send time as text, which is why the number is converted: 1500
    // becomes "1500".
    onMain([text = javaText(env, msg, "sendChatMessage"), type, post, sendLocalTime] {
        HVRChatController::getInstance()->sendCountryChat(text.c_str(), type, post, std::to_string(sendLocalTime), "",
                                                          nullptr);
    });
}

JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_sendHornMessage(JNIEnv* env, jobject, jstring msg,
                                                                                jboolean usePoint,
                                                                                jstring sendLocalTime) {
    // A jboolean is an unsigned byte, so it is compared with JNI_TRUE to get a real bool. The send
    // time already arrives as text here, unlike in sendChatMessage, and goes on unchanged.
    onMain([text = javaText(env, msg, "sendHornMessage"), usePoint = usePoint == JNI_TRUE,
            time = javaText(env, sendLocalTime, "sendHornMessage")] {
        HVRChatController::getInstance()->sendNotice(text, HVRChatController::kNoticeItemId, usePoint, time);
    });
}

JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_requestChatMsg(JNIEnv*, jobject, jint channel) {
    // Channels other than 0 and 2 are turned away on the calling thread, before any job is queued.
    if (channel != 0 && channel != 2) return;
    onMain([channel] { HVRChatController::getInstance()->sendRequestChatFromAndroid(channel); });
}

JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_getMsgBySeqId(JNIEnv* env, jobject, jint start,
                                                                              jint end, jint channel, jstring id) {
    // The command is created inside the job, so it is both built and sent on the main thread. No
    // pointer to it is kept, and nothing may use it after sendAndRelease.
    onMain([start, end, channel, roomId = javaText(env, id, "getMsgBySeqId")] {
        (new GetMsgBySeqIdCommand(start, end, channel, roomId))->sendAndRelease();
    });
}

JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_postCurChannel(JNIEnv*, jobject, jint channel) {
    onMain([channel] {
        // Two values are kept: the channel now open, whatever it is, and the last one that was 0
        // or 2. After 0 and then 1, m_channelType is 1 while m_curChatType is still 0. They are
        // written on the main thread, so game code there sees both change together.
        ChatServiceTarvel::m_channelType = channel;
        if (channel == 0 || channel == 2) ChatServiceTarvel::m_curChatType = channel;
    });
}

JNIEXPORT jint JNICALL Java_com_fernwick_chatservice_host_GameHost_getHornBanedTime(JNIEnv*, jobject) {
    // Read once and used for both the dialog and the return value, so the player and Java are told
    // the same number even if new values are published meanwhile. The number is as fresh as the
    // last publishValues.
    const int left = Snapshot::shared().values().noticeBanLeft;
    if (left <= 0) return 0;
    // Besides answering, the native has a visible effect: each call with a ban still running asks
    // for a dialog. Code that just wants to poll the time would bring it up again and again.
    onMain([left] {
        const std::string message = textOf("105334", {}) + "\n" + textOf("105335", {}) + CC_SECTOA(left);
        // With no current notices object the dialog is left out, but Java still gets the remaining
        // time.
        if (HVRNotices* notices = HVRNotices::current()) notices->showYesDialog(message, false, nullptr);
    });
    return left;
}

JNIEXPORT jint JNICALL Java_com_fernwick_chatservice_host_GameHost_isHornEnough(JNIEnv*, jobject) {
    // The whole set is copied in one step, so hornCount and noticePrice come from the same
    // publish. Two separate reads could mix an old count with a new price.
    const Snapshot::Values values = Snapshot::shared().values();
    // Despite the name this is a price and not a yes or no: 0 means a horn is at hand, otherwise
    // the result is what one costs. With 2 horns it returns 0; with none and a price of 200 it
    // returns 200.
    return values.hornCount > 0 ? 0 : values.noticePrice;
}

JNIEXPORT jboolean JNICALL Java_com_fernwick_chatservice_host_GameHost_isCornEnough(JNIEnv*, jobject, jint amount) {
    // Having exactly the amount is enough: 100 gold against 100 gives true, 99 gives false.
    return Snapshot::shared().values().gold >= amount ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_getMultiUserInfo(JNIEnv* env, jobject, jstring uids) {
    onMain([all = javaText(env, uids, "getMultiUserInfo")] {
        // The list is stored before either branch runs and replaces the one from an earlier call,
        // so it is in place when the look-up starts.
        ChatServiceTarvel::uidStr = all;
        // While the chat is not showing the look-up is put off by 0.1 seconds through the
        // scheduler. With the chat showing it runs at once, unless the net controller is busy;
        // then no look-up starts from this call, though uidStr keeps the list.
        if (!ChatServiceTarvel::isChatShowing) {
            JNIScheduleObject::getInstance()->scheduleOnce(&JNIScheduleObject::getMultiUserInfo, 0.1f,
                                                           "getMultiUserInfo");
        } else if (!HVRNetController::shared()->isProcessing()) {
            JNIScheduleObject::lookUpUsers();
        }
    });
}

JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_callXCApi(JNIEnv*, jobject) {
    onMain([] { HVRChatController::getInstance()->callXCApiForGoogleTranslate(); });
}

// --- moderation and reports ---

JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_shieldPlayer(JNIEnv* env, jobject, jstring uid) {
    // The id is converted in the capture, on the Java thread, and the lambda owns that copy. The
    // moderation and report natives below follow the same pattern.
    onMain([id = javaText(env, uid, "shieldPlayer")] { HVRChatController::getInstance()->shieldPlayer(id); });
}

JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_unShieldPlayer(JNIEnv* env, jobject, jstring uid,
                                                                               jstring name) {
    std::string id = javaText(env, uid, "unShieldPlayer"), shown = javaText(env, name, "unShieldPlayer");
    // Both the id and the name are required. If one is empty the call ends here and no job is
    // queued.
    if (id.empty() || shown.empty()) return;
    onMain([id, shown] { HVRChatController::getInstance()->unShieldPlayer(id, shown); });
}

JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_banPlayerByIndex(JNIEnv* env, jobject, jstring uid,
                                                                                 jint index) {
    onMain([id = javaText(env, uid, "banPlayerByIndex"), index] { HVRChatController::getInstance()->banPlayer(id, index); });
}

JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_unBanPlayer(JNIEnv* env, jobject, jstring uid) {
    onMain([id = javaText(env, uid, "unBanPlayer")] { HVRChatController::getInstance()->unBanPlayer(id); });
}

JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_joinAnnounceInvitation(JNIEnv* env, jobject,
                                                                                       jstring allianceId) {
    onMain([id = javaText(env, allianceId, "joinAnnounceInvitation")] {
        HVRChatController::getInstance()->joinAnnounceInvitation(id);
    });
}

JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_reportCustomHeadImg(JNIEnv* env, jobject, jstring uid) {
    onMain([id = javaText(env, uid, "reportCustomHeadImg")] { HVRChatController::getInstance()->reportCustomHeadPic(id); });
}

JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_reportPlayerChatContent(JNIEnv* env, jobject,
                                                                                        jstring uid, jstring content) {
    onMain([id = javaText(env, uid, "reportPlayerChatContent"), text = javaText(env, content, "reportPlayerChatContent")] {
        HVRChatController::getInstance()->reportPlayerChatContent(id, text);
    });
}

// --- translation ---

JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_translateOptimize(JNIEnv* env, jobject, jstring a,
                                                                                  jstring b, jstring c, jstring d,
                                                                                  jstring e) {
    const char* const native = "translateOptimize";
    // Each capture reuses the name of its parameter: the initializer on the right reads the
    // jstring, while inside the body the same name means the std::string copy. All five are
    // converted before the job is queued, and their order is kept in the call.
    onMain([a = javaText(env, a, native), b = javaText(env, b, native), c = javaText(env, c, native),
            d = javaText(env, d, native), e = javaText(env, e, native)] {
        HVRChatController::getInstance()->translateOptimize(a, b, c, d, e);
    });
}

// The Java method is matched by this exact function name under JNI's naming scheme, so its
// spelling has to stay the same as on the Java side. The answer is the flag from the last
// published values.
JNIEXPORT jboolean JNICALL Java_com_fernwick_chatservice_host_GameHost_canTransalteByLua(JNIEnv*, jobject) {
    return Snapshot::shared().values().canTranslate ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_translateMsgByLua(JNIEnv* env, jobject, jstring text,
                                                                                  jstring lang) {
    javaText(env, text, "translateMsgByLua");
    javaText(env, lang, "translateMsgByLua");
}

// --- the input field ---

JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_sendMessage(JNIEnv* env, jobject, jstring text) {
    onMain([value = javaText(env, text, "sendMessage")] {
        // The listener is looked up when the job runs and not when it is queued. If it has been
        // taken away in between, the text is dropped. The three natives below rely on the same
        // check.
        if (ChatServiceMessageListener* listener = ChatServiceTarvel::sendMessageListener) listener->sendMessage(value);
    });
}

JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_onTextChanged(JNIEnv* env, jobject, jstring text) {
    onMain([value = javaText(env, text, "onTextChanged")] {
        if (ChatServiceMessageListener* listener = ChatServiceTarvel::sendMessageListener) listener->onTextChanged(value);
    });
}

JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_onBackPressed(JNIEnv*, jobject) {
    onMain([] {
        if (ChatServiceMessageListener* listener = ChatServiceTarvel::sendMessageListener) listener->onBackPressed();
    });
}

JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_setTarvelViewHeight(JNIEnv*, jobject, jint a, jint b) {
    onMain([a, b] {
        if (ChatServiceMessageListener* listener = ChatServiceTarvel::sendMessageListener)
            listener->setHeightFromNative(a, b);
    });
}

// --- the actions left for the game ---

JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_setActionAfterResume(JNIEnv* env, jobject,
                                                                                     jstring action, jstring p1,
                                                                                     jstring p2, jstring p3, jstring p4,
                                                                                     jboolean returnToChat) {
    const char* const native = "setActionAfterResume";
    onMain([action = javaText(env, action, native), p1 = javaText(env, p1, native), p2 = javaText(env, p2, native),
            p3 = javaText(env, p3, native), p4 = javaText(env, p4, native), back = returnToChat == JNI_TRUE] {
        // All fields are written within one main-thread job, so other code on that thread never
        // sees a new action with old parameters beside it. actionParam5 is not touched here.
        JNIScheduleObject* schedule = JNIScheduleObject::getInstance();
        schedule->actionAfterResume = action;
        schedule->actionParam1 = p1;
        schedule->actionParam2 = p2;
        schedule->actionParam3 = p3;
        schedule->actionParam4 = p4;
        schedule->returnToChat = back;
    });
}

JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_setActionAfterResumeNew(JNIEnv* env, jobject,
                                                                                        jstring action, jstring p1,
                                                                                        jstring p2, jstring attachment,
                                                                                        jboolean returnToChat) {
    const char* const native = "setActionAfterResumeNew";
    onMain([action = javaText(env, action, native), p1 = javaText(env, p1, native), p2 = javaText(env, p2, native),
            p5 = javaText(env, attachment, native), back = returnToChat == JNI_TRUE] {
        // The variant with an attachment: it fills parameters 1, 2 and 5 and leaves 3 and 4 as an
        // earlier call set them. The Java parameter called attachment is what ends up in
        // actionParam5.
        JNIScheduleObject* schedule = JNIScheduleObject::getInstance();
        schedule->actionAfterResume = action;
        schedule->actionParam1 = p1;
        schedule->actionParam2 = p2;
        schedule->actionParam5 = p5;
        schedule->returnToChat = back;
    });
}

JNIEXPORT void JNICALL Java_com_fernwick_chatservice_host_GameHost_onResume(JNIEnv*, jobject, jint channel) {
    onMain([channel] { JNIScheduleObject::getInstance()->onResume(channel); });
}

// Belongs to another Java class than the natives above, so its name follows that class's package.
// updateHS is not run directly but one second later through the scheduler.
JNIEXPORT void JNICALL Java_com_helpshift_HelpshiftBridge_helpshiftSessionEnded2(JNIEnv*, jobject) {
    onMain([] { JNIScheduleObject::getInstance()->scheduleOnce(&JNIScheduleObject::updateHS, 1.0f, "updateHS"); });
}

}  // extern "C"
