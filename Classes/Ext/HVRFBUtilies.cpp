/*
 * Carries calls between the game and the app's Java side through JNI, in both directions. Outgoing
 * calls pair a Java method name and signature with C++ values; feed posts first fetch a helper
 * object from Java, and friend ids are first built into a Java list. Apart from the boolean
 * queries, nothing is returned to the caller: Java calls the exported natives, which post a
 * notification and, for several results, first write the text to UserDefault, so a listener finds
 * the stored value in place. getFriendsData stands apart and sends an HTTP request instead.
 */
#include "Ext/HVRFBUtilies.h"

#include <jni.h>

#include "Engine.h"
#include "Ext/HVRHostNotifications.h"
#include "Ext/HVRJniCall.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRSettings.h"
#include "model/HVRGlobalData.h"

using engine::JniHelper;
using engine::JniMethodInfo;

namespace {

// JNI wants class names with slashes. They are looked up at run time, so the C++ compiler cannot
// notice when a Java class is renamed or moved.
const char* const kFBUtil = "org/fernwick/drav/tesmar/sns/FBUtil";
const char* const kFriendPoj = "org/fernwick/drav/tesmar/sns/FBFriendPoj";
const char* const kSNSHelper = "org/fernwick/hvr/sns/SNSHelper";

using HVRJniCall::JniArgs;

// Fills in the FBUtil class for a static call without a result. The signature must list the same
// types in the same order as the values, and the compiler does not check this: for a string, two
// ints and a string it is "(Ljava/lang/String;IILjava/lang/String;)V", as in appEventShareLog.
template <typename... Values>
void callVoid(const char* method, const char* signature, const Values&... values) {
    HVRJniCall::callStaticVoid(kFBUtil, method, signature, values...);
}

template <typename... Values>
bool callBool(const char* method, const char* signature, const Values&... values) {
    return HVRJniCall::callStaticBool(false, kFBUtil, method, signature, values...);
}

// A void call on the feed helper; nothing when the helper or the method is missing.
template <typename... Values>
void callFeed(const char* method, const char* signature, const Values&... values) {
    JniMethodInfo getter;
    if (!JniHelper::getStaticMethodInfo(getter, "org/fernwick/hvr/HVR", "getSNSHelper",
                                        "()Lorg/fernwick/hvr/sns/SNSHelper;"))
        return;
    JNIEnv* env = getter.env;
    jobject helper = env->CallStaticObjectMethod(getter.classID, getter.methodID);
    // The class was needed for the static call alone. Local references are deleted by hand
    // throughout, because the JVM frees them by itself no sooner than the return to Java.
    env->DeleteLocalRef(getter.classID);
    // An exception has to be dealt with before the next JNI call, so it is checked even when a
    // helper came back. In either failure the post is dropped without a message.
    if (JniHelper::checkException(env) || !helper) {
        if (helper) env->DeleteLocalRef(helper);
        return;
    }
    JniMethodInfo info;
    if (JniHelper::getMethodInfo(info, kSNSHelper, method, signature)) {
        {
            // The inner braces end the life of args before the class and the helper are released,
            // so the converted values last for the whole call.
            JniArgs args(env);
            // The pack expands to one jvalue per argument, in order. The extra empty one keeps the
            // array from having zero length when there are no arguments, as in postFeed_market;
            // Java does not read it, since the signature names no such parameter.
            jvalue list[] = {args.make(values)..., jvalue{}};
            env->CallVoidMethodA(helper, info.methodID, list);
            JniHelper::checkException(env);
        }
        env->DeleteLocalRef(info.classID);
    }
    env->DeleteLocalRef(helper);
}

// Despite the name it also makes the call. It does its own lookup so that a method absent from
// FBUtil can be named in the log; it fits static methods without arguments or result, as the fixed
// "()V" shows.
void logIfMissing(const char* method) {
    JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, kFBUtil, method, "()V")) {
        engine::logMessage("jni: no method - FBUtil.%s", method);
        return;
    }
    info.env->CallStaticVoidMethod(info.classID, info.methodID);
    JniHelper::checkException(info.env);
    info.env->DeleteLocalRef(info.classID);
}

// A java.util.ArrayList of FBFriendPoj, one per id; null on any failure (nothing left pending).
jobject friendList(JNIEnv* env, const std::vector<std::string>& ids) {
    jclass listClass = env->FindClass("java/util/ArrayList");
    // The second lookup waits for the first to succeed, because FindClass must not run while the
    // exception of a failed lookup is still pending.
    jclass pojClass = listClass ? env->FindClass(kFriendPoj) : nullptr;
    if (!listClass || !pojClass) {
        JniHelper::checkException(env);
        if (listClass) env->DeleteLocalRef(listClass);
        return nullptr;
    }
    jmethodID listInit = env->GetMethodID(listClass, "<init>", "()V");
    jmethodID add = env->GetMethodID(listClass, "add", "(Ljava/lang/Object;)Z");
    jmethodID pojInit = env->GetMethodID(pojClass, "<init>", "()V");
    jmethodID setUserid = env->GetMethodID(pojClass, "setUserid", "(Ljava/lang/String;)V");
    jobject list = nullptr;
    // Created only when all four method ids were found, so a null list stands for a failure in any
    // of these steps.
    if (listInit && add && pojInit && setUserid) list = env->NewObject(listClass, listInit);
    bool ok = list != nullptr && !JniHelper::checkException(env);
    // The first turn that leaves ok false ends the loop, and the partly filled list is thrown away
    // below: if the second of three ids cannot be converted, the third is not tried and the caller
    // gets null. Empty ids give an empty list, not null.
    for (size_t i = 0; ok && i < ids.size(); ++i) {
        jobject poj = env->NewObject(pojClass, pojInit);
        jstring id = poj ? JniHelper::string2jstring(env, ids[i]) : nullptr;
        if (id) {
            env->CallVoidMethod(poj, setUserid, id);
            if (!JniHelper::checkException(env)) env->CallBooleanMethod(list, add, poj);
        }
        ok = id != nullptr && !JniHelper::checkException(env);
        // Freed in each turn, not after the loop: with two references per friend, 300 ids would
        // otherwise hold 600 at once and could overflow the JVM's local reference table.
        if (id) env->DeleteLocalRef(id);
        if (poj) env->DeleteLocalRef(poj);
    }
    // Catches what the short-circuited checks above skipped: when the list, a record or its id
    // text came back null, ok turned false without a look at the pending exception.
    JniHelper::checkException(env);
    env->DeleteLocalRef(pojClass);
    env->DeleteLocalRef(listClass);
    if (!ok && list) {
        env->DeleteLocalRef(list);
        return nullptr;
    }
    // The caller takes over this local reference.
    return list;
}

void trace(const char* name) { (void)name; }

}  // namespace

bool HVRFBUtilies::fbLogin() { return callBool("Login", "()Z"); }

void HVRFBUtilies::clearFriendLists() {
    auto* store = engine::UserDefault::getInstance();
    // These are the keys that nativeSendInviteFriendsList and nativeSendFriendsList write, so a
    // renamed key must change in both places. The entries are set to empty text rather than
    // removed.
    store->setStringForKey("inviteFriends", "");
    store->setStringForKey("installFriendsInfo", "");
    store->flush();
}

void HVRFBUtilies::fbLogout() {
    // The stored lists are emptied first, so they are gone whatever becomes of the Java call.
    clearFriendLists();
    callVoid("callFacebookLogout", "()V");
}

// Asks Java on each call; no login state is cached on this side that could go stale.
bool HVRFBUtilies::fbIsLogin() { return callBool("isLogin", "()Z"); }
void HVRFBUtilies::getFBFriendList() { callVoid("getFriendsList", "()V"); }
void HVRFBUtilies::getAppRequestList() { callVoid("getAppRequestList", "()V"); }
void HVRFBUtilies::inviteFriends() { callVoid("inviteFriends", "()V"); }
void HVRFBUtilies::requestForMeInfo() { callVoid("requestForMeInfo", "()V"); }
void HVRFBUtilies::fbShowFansWall() { callVoid("showFansWall", "()V"); }
void HVRFBUtilies::checkIsGameFans_FB() { callVoid("checkIsGameFans_FB", "()V"); }
void HVRFBUtilies::fbCreateLikeButton() { logIfMissing("createLikeButton"); }
void HVRFBUtilies::fbLike() { logIfMissing("showLike"); }
void HVRFBUtilies::removeLike() { callVoid("hideLike", "()V"); }

void HVRFBUtilies::postFBSelectedFriendList(const std::vector<std::string>& ids, const std::string& message,
                                            const std::string& data) {
    // Looked up by hand instead of through callVoid, because the first argument is a Java object
    // built here and not a plain C++ value.
    JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, kFBUtil, "sendFriendRequest",
                                        "(Ljava/util/ArrayList;Ljava/lang/String;Ljava/lang/String;)V"))
        return;
    JNIEnv* env = info.env;
    // A list that could not be built drops the whole request, so Java never sees a partial set of
    // friends. Empty ids still make the call, with an empty list.
    if (jobject list = friendList(env, ids)) {
        JniArgs args(env);
        // The list is handed to args, which is why it has no DeleteLocalRef of its own here,
        // unlike the class below.
        args.keep(list);
        // The order follows the signature: list, message, data. The list goes into the member l
        // because it is an object reference.
        jvalue values[3];
        values[0].l = list;
        values[1] = args.make(message);
        values[2] = args.make(data);
        env->CallStaticVoidMethodA(info.classID, info.methodID, values);
        JniHelper::checkException(env);
    }
    env->DeleteLocalRef(info.classID);
}

void HVRFBUtilies::fbPublishFeedDialog(const std::string& name, const std::string& caption,
                                       const std::string& description, const std::string& link,
                                       const std::string& picture, int type, const std::string& ref) {
    // Five strings, an int for type, then the string ref: moving a parameter means moving its
    // letter in the signature too.
    callVoid("publishFeedDialog",
             "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;ILjava/lang/"
             "String;)V",
             name, caption, description, link, picture, type, ref);
}

void HVRFBUtilies::appInvite(const std::string& link) { callVoid("appInvite", "(Ljava/lang/String;)V", link); }

bool HVRFBUtilies::fbHasGranted(const std::string& permission) {
    // Asked once and kept, so the log line and the returned answer cannot differ.
    const bool granted = callBool("facebookHasGranted", "(Ljava/lang/String;)Z", permission);
    if (granted)
        engine::logMessage(" fb has Granted %s", permission.c_str());
    else
        engine::logMessage("fb has not Granted %s", permission.c_str());
    return granted;
}

void HVRFBUtilies::fbPostAction(const std::string& a, const std::string& b, const std::string& c) {
    callVoid("facebookPostAction", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", a, b, c);
}

void HVRFBUtilies::fbPostMethod(const std::string& a, const std::string& b, const std::string& c,
                                const std::string& d, const std::string& e, const std::string& f) {
    callVoid("facebookPostMethod",
             "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/"
             "String;)V",
             a, b, c, d, e, f);
}

void HVRFBUtilies::appEventPurchaseItem(int a, int b, int c, int d, const std::string& s, int e, int f, int g,
                                        const std::string& t) {
    trace("appEventPurchaseItem");
    // The Java method is appPurchaseItem, without the "Event" that the other appEvent methods
    // share with their Java names. The nine values run four ints, a string, three ints, a string.
    callVoid("appPurchaseItem", "(IIIILjava/lang/String;IIILjava/lang/String;)V", a, b, c, d, s, e, f, g, t);
}

void HVRFBUtilies::appEventShareLog(const std::string& s, int a, int b, const std::string& t) {
    trace("appEventShareLog");
    callVoid("appEventShareLog", "(Ljava/lang/String;IILjava/lang/String;)V", s, a, b, t);
}

void HVRFBUtilies::appEventFBEntrance(const std::string& s) {
    trace("appEventFBEntrance");
    callVoid("appEventFBEntrance", "(Ljava/lang/String;)V", s);
}

void HVRFBUtilies::appEventSpeedUp(int a, int b, int c, int d) {
    trace("appEventSpeedUp");
    // Four ints in a row: neither the compiler nor the signature notices two of them swapped, so
    // the order has to be kept by hand down to the Java method.
    callVoid("appEventSpeedUp", "(IIII)V", a, b, c, d);
}

void HVRFBUtilies::appEventGiftPackage(const std::string& s, const std::string& t, int a, int b, int c) {
    trace("appEventGiftPackage");
    callVoid("appEventGiftPackage", "(Ljava/lang/String;Ljava/lang/String;III)V", s, t, a, b, c);
}

void HVRFBUtilies::appEventHireWorker(int a, int b) {
    trace("appEventHireWorker");
    callVoid("appEventHireWorker", "(II)V", a, b);
}

void HVRFBUtilies::appEventLevelUp(int level) {
    trace("appEventLevelUp");
    callVoid("appEventLevelUp", "(I)V", level);
}

void HVRFBUtilies::appEventAllianceHonorExchange(const std::string& s, int a, int b, int c, int d) {
    trace("appEventAllianceHonorExchange");
    callVoid("appEventAllianceHonorExchange", "(Ljava/lang/String;IIII)V", s, a, b, c, d);
}

void HVRFBUtilies::appEventAllianceScoreUsage(const std::string& s, int a, int b) {
    trace("appEventAllianceScoreUsage");
    callVoid("appEventAllianceScoreUsage", "(Ljava/lang/String;II)V", s, a, b);
}

void HVRFBUtilies::appEventGuideComplete(int step) {
    trace("appEventGuideComplete");
    callVoid("appEventGuideComplete", "(I)V", step);
}

void HVRFBUtilies::appEventCastleLevelUp(int level) {
    trace("appEventCastleLevelUp");
    callVoid("appEventCastleLevelUp", "(I)V", level);
}

void HVRFBUtilies::postFeed_FB(const std::string& text) {
    // The feed posts are instance methods of the helper object that callFeed fetches anew for each
    // post, not static methods of FBUtil.
    callFeed("postFeed_facebook", "(Ljava/lang/String;)V", text);
}
void HVRFBUtilies::postFeed_sina(const std::string& text) { callFeed("postFeed_sina", "(Ljava/lang/String;)V", text); }
void HVRFBUtilies::postFeed_email(const std::string& a, const std::string& b) {
    callFeed("postFeed_email", "(Ljava/lang/String;Ljava/lang/String;)V", a, b);
}
// The Java name differs here: "market" on this side is "playStore" on the other.
void HVRFBUtilies::postFeed_market() { callFeed("postFeed_playStore", "()V"); }

// Natives of FBUtil, called by Java on the main thread.
namespace {

// Writes and flushes before posting, because the notification carries no text: a listener has to
// read the value back from the store under the key.
void storeAndPost(const char* key, const std::string& value, const char* notice) {
    engine::UserDefault::getInstance()->setStringForKey(key, value);
    engine::UserDefault::getInstance()->flush();
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice);
}

}  // namespace

extern "C" {

// The JVM finds a native by its exported name, built from package, class and method, and extern
// "C" keeps that name unmangled. Renaming either side compiles but fails when Java first calls it.
JNIEXPORT void JNICALL Java_org_fernwick_drav_tesmar_sns_FBUtil_nativeSetIsLogin(JNIEnv* env, jclass, jboolean flag,
                                                                                 jstring uid, jstring name) {
    // A false flag changes nothing: the name and uid of the last login stay in the store and no
    // notification goes out.
    if (flag != JNI_TRUE) return;
    const std::string uidText = JniHelper::jstring2string(env, uid);
    auto* store = engine::UserDefault::getInstance();
    store->setStringForKey("tmpFaceBook_Name", JniHelper::jstring2string(env, name));
    store->setStringForKey("tmpFaceBook_uid", uidText);
    store->flush();
    // The uid travels with the notification as well, so a listener can use it without reading the
    // store.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kFBLoginSucess,
                                                                        engine::String::create(uidText));
}

JNIEXPORT void JNICALL Java_org_fernwick_drav_tesmar_sns_FBUtil_nativeSetIsFBFan(JNIEnv*, jclass, jboolean flag) {
    // Both answers are posted, unlike the login above, so a listener must look at the Bool and not
    // take the notification itself as a yes.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kFBFans,
                                                                        engine::Bool::create(flag == JNI_TRUE));
}

JNIEXPORT void JNICALL Java_org_fernwick_drav_tesmar_sns_FBUtil_nativeSetRequestResult(JNIEnv* env, jclass,
                                                                                       jint result, jstring id) {
    auto* store = engine::UserDefault::getInstance();
    // Set before storeAndPost so that its single flush covers both values and the listener finds
    // the result and the id together.
    store->setIntegerForKey("FB_RequestResult", static_cast<int>(result));
    storeAndPost("FB_RequestId", JniHelper::jstring2string(env, id), notice::kFBRequestResult);
}

JNIEXPORT void JNICALL Java_org_fernwick_drav_tesmar_sns_FBUtil_nativeSetFeedDialogResult(JNIEnv*, jclass,
                                                                                          jint result) {
    // Any result other than 1 is dropped without a notification, so a screen must not wait for
    // this one to learn of a cancelled or failed dialog.
    if (result == 1) HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kFBFeedDialogResult);
}

JNIEXPORT void JNICALL Java_org_fernwick_drav_tesmar_sns_FBUtil_nativeSetAskForHelpResult(JNIEnv*, jclass,
                                                                                         jint result) {
    if (result == 1) HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kFBAskForHelpResult);
}

JNIEXPORT void JNICALL Java_org_fernwick_drav_tesmar_sns_FBUtil_nativeSetFBUID(JNIEnv* env, jclass, jstring uid) {
    storeAndPost("FB_request_user_id", JniHelper::jstring2string(env, uid), notice::kFBRequestUserId);
}

JNIEXPORT void JNICALL Java_org_fernwick_drav_tesmar_sns_FBUtil_nativeSendFriendsList(JNIEnv* env, jclass,
                                                                                      jstring list) {
    // The text is stored as Java sent it, unparsed, and replaces the previous list. fbLogout
    // empties this key again.
    storeAndPost("installFriendsInfo", JniHelper::jstring2string(env, list), notice::kFBFriendsList);
}

JNIEXPORT void JNICALL Java_org_fernwick_drav_tesmar_sns_FBUtil_nativeSendInviteFriendsList(JNIEnv* env, jclass,
                                                                                            jstring list) {
    storeAndPost("inviteFriends", JniHelper::jstring2string(env, list), notice::kFBInviteFriends);
}

JNIEXPORT void JNICALL Java_org_fernwick_drav_tesmar_sns_FBUtil_nativeSendRequestFriendsList(JNIEnv* env, jclass,
                                                                                             jstring list) {
    storeAndPost("appRequestFriends", JniHelper::jstring2string(env, list), notice::kFBAppRequestFriendsList);
}

JNIEXPORT void JNICALL Java_org_fernwick_drav_tesmar_sns_FBUtil_nativeSendHeadImgUrl(JNIEnv* env, jclass,
                                                                                     jstring address) {
    // The picker answers on a thread of its own: the path reaches the upload on the main thread.
    HVRNotificationCenter::postFromHost(notice::kGetHeadImgUrl, JniHelper::jstring2string(env, address), true);
}

JNIEXPORT jstring JNICALL Java_org_fernwick_drav_tesmar_sns_FBUtil_nativeGetFBLikeUrl(JNIEnv* env, jclass) {
    // Here the game gives the answer: Java receives a new string with the value that fbLikeUrl has
    // at the moment of the call.
    return JniHelper::string2jstring(env, HVRGlobalData::shared()->fbLikeUrl);
}

JNIEXPORT void JNICALL Java_com_halvaren_util_MyGooglePlusUtil_nativeSetIsLogin(JNIEnv* env, jclass, jboolean flag,
                                                                            jstring playerId) {
    if (flag != JNI_TRUE) return;
    const std::string id = JniHelper::jstring2string(env, playerId);
    // An empty id counts as no login. Nothing is stored for this service, so the notification's
    // object is the one place a listener gets the id from.
    if (id.empty()) return;
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kGPLoginSucess,
                                                                        engine::String::create(id));
}

}  // extern "C"

void HVRFBUtilies::getFriendsData() {
    const std::string token = HVRSettings::get("socialAccessToken");
    const std::string address = HVRSettings::get("socialAppPictureUrl");
    // Both settings are needed; with either one empty no request is made.
    if (token.empty() || address.empty()) return;
    auto* request = new engine::network::HttpRequest();
    request->setRequestType(engine::network::HttpRequest::Type::GET);
    // Continues a query that the address already has: an address ending in "/picture" gets
    // "?access_token=", one ending in "/picture?type=small" gets "&access_token=". The token is
    // encoded because a raw "&" or "+" in it would change the query's meaning.
    const char separator = address.find('?') == std::string::npos ? '?' : '&';
    request->setUrl(address + separator + "access_token=" + engine::network::encodeQueryValue(token));
    request->setTag("social_app_picture");
    // The answer is not read; the token never reaches a log.
    request->setResponseCallback(nullptr, [](engine::network::HttpClient*, engine::network::HttpResponse*) {});
    engine::network::HttpClient::getInstance()->send(request);
    // Gives up the reference that new created, so the request must not be touched after this.
    request->release();
}
