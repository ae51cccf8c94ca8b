/*
 * Connects the Java host with the game: the exported functions receive host values or events, and
 * a few return values to Java. Java strings are converted on the calling thread, and changes to
 * the game data or the stored config are then passed to the main thread through runOnMainThread.
 * Config writes still waiting there are also kept in g_pendingConfig, so nativeGetConfig can
 * answer with them. JNI finds these functions by name, so a name must match its Java package,
 * class and method.
 */
#include "Ext/HVRConfigBridge.h"

#include <jni.h>

#include <map>
#include <mutex>
#include <utility>

#include "Ext/HVRAdConsent.h"
#include "Ext/HVRHostNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/AccountCommands.h"
#include "command/LoginCommands.h"
#include "controller/HVRGameController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRNetController.h"
#include "model/HVRGlobalData.h"
#include "platform/Director.h"
#include "platform/JniHelper.h"
#include "platform/Log.h"
#include "platform/MessageQueueThread.h"
#include "platform/Scheduler.h"
#include "platform/UserDefault.h"

using engine::JniHelper;
using engine::JniMethodInfo;

namespace {

const char* const kSettingsClass = "org/tarvel/ext/HostSettings";
const char* const kGooglePublicKeySetting = "googleEncodedPublicKey";
const char* const kZBClientSecretSetting = "zbClientSecret";

// Config writes handed to the main thread and not yet applied, so a getter on another thread
// sees its own writes.
std::mutex g_pendingMutex;
// Guarded by g_pendingMutex. It holds the newest waiting value for each key, so a second write to
// a key replaces the first.
std::map<std::string, std::string> g_pendingConfig;

bool onMainThread() {
    return engine::MessageQueueThread::mainThread()->isCurrentThread();
}

void applyConfig(const std::string& key, const std::string& value) {
    // Called here only on the main thread, either directly or from a queued job. The flush follows
    // each write, so the value does not wait for a later save.
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setStringForKey(key, value);
    store->flush();
}

// Sets one text of the game data on the main thread.
void setGlobalText(std::string HVRGlobalData::*member, std::string value) {
    // The pointer to member lets one helper serve all the plain text fields. The value moves into
    // the job, which may run after the caller has returned.
    HVRConfigBridge::runOnMainThread(
        [member, value = std::move(value)] { HVRGlobalData::shared()->*member = value; });
}

void setPlatformUid(const std::string& uid) {
    engine::logMessage("platformUID %s", uid.c_str());
    // An empty uid leaves the stored accounts alone but still clears the uid in the game data
    // below.
    if (!uid.empty()) {
        engine::UserDefault* store = engine::UserDefault::getInstance();
        // The stored uid is compared first because the host may report the same account again;
        // only a real change may drop the stored game account.
        if (store->getStringForKey("platformUid") != uid) {
            // Another channel account: the stored game account belongs to the old one.
            store->setStringForKey("game_uid", "");
            store->setStringForKey("account_uuid", "");
            store->setStringForKey("platformUid", uid);
            store->flush();
        }
    }
    HVRGlobalData::shared()->platformUid = uid;
}

void setGaid(const std::string& gaid) {
    HVRGlobalData* data = HVRGlobalData::shared();
    // In this state the id goes into recordedGaid and to the server, and gaid itself keeps its
    // value. In any other state the id is just stored in gaid and nothing is sent.
    if (data->gaid == "missed") {
        // Reported only with the player's consent; without it the id stays unrecorded.
        if (!HVRAdConsent::mayReport()) return;
        data->recordedGaid = gaid;
        (new UserBindGaidCommand(gaid))->sendAndRelease();
    } else {
        data->gaid = gaid;
    }
}

// The channel account logged out: forget it and reload, through the server when connected.
void logOut() {
    HVRGlobalData* data = HVRGlobalData::shared();
    // Cleared before the branch, so the channel account is forgotten with or without a connection.
    data->platformUid.clear();
    data->platformToken.clear();
    if (HVRNetController::shared()->isConnected()) {
        (new LogoutCommand())->sendAndRelease();
    } else {
        LogoutCommand::reloadLocally("hvr", true);
    }
}

}  // namespace

namespace HVRConfigBridge {

void runOnMainThread(std::function<void()> work) {
    // On the main thread the work is finished when this returns; from another thread it is only
    // queued. Callers must not count on the effect being visible afterwards, and the work must own
    // what it uses, since the caller's locals may be gone.
    if (onMainThread()) {
        work();
        return;
    }
    engine::Director::getInstance()->getScheduler()->runOnMainThread(std::move(work));
}

// Reads one setting through the static Java method get. A missing method, a failed key string, a
// Java exception and a null result all give empty text, so the caller cannot tell them apart.
std::string hostSetting(const char* key) {
    JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, kSettingsClass, "get", "(Ljava/lang/String;)Ljava/lang/String;")) {
        return std::string();
    }
    std::string value;
    jstring javaKey = JniHelper::string2jstring(info.env, key);
    if (javaKey) {
        auto result = static_cast<jstring>(info.env->CallStaticObjectMethod(info.classID, info.methodID, javaKey));
        // The exception is checked right after the call, because most JNI functions may not be
        // called while one is pending.
        if (!JniHelper::checkException(info.env) && result) value = JniHelper::jstring2string(info.env, result);
        if (result) info.env->DeleteLocalRef(result);
        info.env->DeleteLocalRef(javaKey);
    }
    // Local references are freed by hand because on a native thread that stays attached they would
    // pile up until it detaches.
    info.env->DeleteLocalRef(info.classID);
    return value;
}

}  // namespace HVRConfigBridge

extern "C" {

JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeSetConfig(JNIEnv* env, jclass, jstring key, jstring value) {
    // Both texts are copied out first: the env belongs to this thread and the jstrings are valid
    // only during this call, so neither may enter the queued job.
    std::string keyText = JniHelper::jstring2string(env, key);
    std::string valueText = JniHelper::jstring2string(env, value);
    if (keyText.empty()) return;
    // On the main thread the write takes effect at once, so it needs no pending entry.
    if (onMainThread()) {
        applyConfig(keyText, valueText);
        return;
    }
    {
        // The entry is made before the job is queued. The other way round, the job could run
        // first, find nothing to erase and leave the entry behind. The block ends the lock before
        // the hand-over, since the job takes the same mutex.
        std::lock_guard<std::mutex> lock(g_pendingMutex);
        g_pendingConfig[keyText] = valueText;
    }
    HVRConfigBridge::runOnMainThread([keyText, valueText] {
        // The store is written before the entry is erased; otherwise a getter in between would
        // find neither the pending nor the new value.
        applyConfig(keyText, valueText);
        std::lock_guard<std::mutex> lock(g_pendingMutex);
        auto pending = g_pendingConfig.find(keyText);
        // The entry may already belong to a later write. If A and then B are queued for a key, the
        // job for A finds B and leaves it, and the job for B erases it.
        if (pending != g_pendingConfig.end() && pending->second == valueText) g_pendingConfig.erase(pending);
    });
}

JNIEXPORT jstring JNICALL Java_org_tarvel_ext_Native_nativeGetConfig(JNIEnv* env, jclass, jstring key) {
    std::string keyText = JniHelper::jstring2string(env, key);
    // Another thread looks at the waiting writes first, since the store may still hold the older
    // value. The main thread reads the store directly.
    if (!onMainThread()) {
        std::lock_guard<std::mutex> lock(g_pendingMutex);
        auto pending = g_pendingConfig.find(keyText);
        if (pending != g_pendingConfig.end()) return JniHelper::string2jstring(env, pending->second);
    }
    // The store copies its value out under its own lock.
    return JniHelper::string2jstring(env, engine::UserDefault::getInstance()->getStringForKey(keyText));
}

JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeAPPLink(JNIEnv* env, jclass, jstring link) {
    std::string text = JniHelper::jstring2string(env, link);
    // This write does not enter g_pendingConfig, so a getter on another thread sees the new link
    // only after the job has run.
    HVRConfigBridge::runOnMainThread([text] { applyConfig("fbAPPLink", text); });
}

JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeSetGcmRegisterId(JNIEnv* env, jclass, jstring id) {
    setGlobalText(&HVRGlobalData::gcmRegisterId, JniHelper::jstring2string(env, id));
}

JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeSetParseRegisterId(JNIEnv* env, jclass, jstring id) {
    setGlobalText(&HVRGlobalData::parseRegisterId, JniHelper::jstring2string(env, id));
}

JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeSetAdReferrer(JNIEnv* env, jclass, jstring referrer) {
    setGlobalText(&HVRGlobalData::adReferrer, JniHelper::jstring2string(env, referrer));
}

JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeSetFromCountry(JNIEnv* env, jclass, jstring country) {
    setGlobalText(&HVRGlobalData::country, JniHelper::jstring2string(env, country));
}

JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeSetStartType(JNIEnv* env, jclass, jstring type) {
    setGlobalText(&HVRGlobalData::startType, JniHelper::jstring2string(env, type));
}

// The token is kept in the game data only, not in the stored config, and logOut clears it.
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeSetPlatformToken(JNIEnv* env, jclass, jstring token) {
    setGlobalText(&HVRGlobalData::platformToken, JniHelper::jstring2string(env, token));
}

JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeIsGooglePlayAvailable(JNIEnv* env, jclass, jstring text) {
    // Only the exact text 1 counts as available; empty or other text means no.
    const bool available = JniHelper::jstring2string(env, text) == "1";
    HVRConfigBridge::runOnMainThread([available] { HVRGlobalData::s_isGooglePlayAvailable = available; });
}

JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeSetGaid(JNIEnv* env, jclass, jstring gaid) {
    std::string text = JniHelper::jstring2string(env, gaid);
    HVRConfigBridge::runOnMainThread([text] { setGaid(text); });
}

JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeSetPlatformUID(JNIEnv* env, jclass, jstring uid) {
    // Converted here rather than in the job, as the Java string does not outlive this call.
    std::string text = JniHelper::jstring2string(env, uid);
    HVRConfigBridge::runOnMainThread([text] { setPlatformUid(text); });
}

// The secrets come from the host settings and are never logged.
JNIEXPORT jstring JNICALL Java_org_tarvel_ext_Native_nativeGetGoogleEncodedPublickey(JNIEnv* env, jclass) {
    return JniHelper::string2jstring(env, HVRConfigBridge::hostSetting(kGooglePublicKeySetting));
}

JNIEXPORT jstring JNICALL Java_org_tarvel_ext_Native_nativeGetZBClientSecret(JNIEnv* env, jclass) {
    return JniHelper::string2jstring(env, HVRConfigBridge::hostSetting(kZBClientSecretSetting));
}

JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeLogOut(JNIEnv*, jclass) {
    HVRConfigBridge::runOnMainThread(logOut);
}

JNIEXPORT jint JNICALL Java_org_tarvel_ext_Native_nativeGetServerId(JNIEnv*, jclass) {
    return HVRNetController::shared()->getServerId();
}

JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeSetPingResult(JNIEnv* env, jclass, jstring result) {
    std::string text = JniHelper::jstring2string(env, result);
    // An empty result is dropped, so observers are not notified about it.
    if (!text.empty()) HVRNotificationCenter::postFromHost(notice::kPingResult, text, true);
}

JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_quitGame(JNIEnv*, jclass) {
    // Wrapped in a job because the call may arrive on a Java thread, while the game controller is
    // driven from the main thread.
    HVRConfigBridge::runOnMainThread([] { HVRGameController::getInstance()->quitGame(nullptr); });
}

JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeClearGuideData(JNIEnv*, jclass) {
    HVRConfigBridge::runOnMainThread([] { HVRGuideController::getInstance()->clearGuideData(); });
}

JNIEXPORT jstring JNICALL Java_org_tarvel_ext_Native_nativeGetAFKText(JNIEnv* env, jclass) {
    // A fixed English text, independent of the game's language.
    return JniHelper::string2jstring(env, "You have a free chance on the lottery. Click it to try your luck!");
}

JNIEXPORT jint JNICALL Java_org_tarvel_ext_Native_nativeGetAbFlag(JNIEnv*, jclass) { return 0; }

JNIEXPORT jboolean JNICALL Java_org_tarvel_ext_Native_nativeIsGECLogEnable(JNIEnv*, jclass) { return JNI_FALSE; }

// Java receives null here rather than an empty string, so the caller has to allow for it.
JNIEXPORT jstring JNICALL Java_org_tarvel_ext_Native_nativeGetMultiLangText(JNIEnv*, jclass) { return nullptr; }

// Accepts the call and ignores the text, so the Java side can call it without effect.
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeSetConnectConfig(JNIEnv*, jclass, jstring) {}

JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeSetABTestConfig(JNIEnv*, jclass, jstring) {}

JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeShowLoginPanel(JNIEnv*, jclass) {}

JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativeCloseLoginPanel(JNIEnv*, jclass) {}

JNIEXPORT jint JNICALL Java_org_fernwick_hvr_Jni_nativeGetAppId(JNIEnv*, jclass) { return 0; }

// Belongs to another Java class than the functions above, but takes the same path: the text is
// converted here and set on the main thread.
JNIEXPORT void JNICALL Java_org_fernwick_hvr_Net_nativeConnectMode(JNIEnv* env, jclass, jstring mode) {
    setGlobalText(&HVRGlobalData::connectMode, JniHelper::jstring2string(env, mode));
}

}  // extern "C"
