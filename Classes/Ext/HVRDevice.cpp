#include "Ext/HVRDevice.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <cstring>

#include "Engine.h"
#include "Ext/HVRHostNotifications.h"
#include "Ext/HVRJniCall.h"
#include "Ext/HVRNotificationCenter.h"

using engine::JniHelper;
using engine::JniMethodInfo;

std::string g_theBranchLinkData;
std::string g_theBranchLinkUrl;
int g_nFBLikeResult = 0;

namespace {

const char* const kDevice = "org/tarvel/ext/Device";
const char* const kCppCallJava = "org/tarvel/ext/CppCallJava";
const char* const kTarvelHelper = "org/tarvel/lib/TarvelHelper";
const char* const kHvrJni = "org/fernwick/hvr/Jni";
const char* const kHvr = "org/fernwick/hvr/HVR";
const char* const kHalvarenJni = "com/halvaren/jni/Jni";
const char* const kGooglePlus = "com/halvaren/util/MyGooglePlusUtil";
const char* const kStringResult = "()Ljava/lang/String;";

template <typename... Args>
void callVoid(const char* className, const char* method, const char* signature, const Args&... args) {
    HVRJniCall::callStaticVoid(className, method, signature, args...);
}

template <typename... Args>
bool callBool(bool fallback, const char* className, const char* method, const char* signature,
              const Args&... args) {
    return HVRJniCall::callStaticBool(fallback, className, method, signature, args...);
}

template <typename... Args>
std::string callString(const std::string& fallback, const char* className, const char* method,
                       const char* signature, const Args&... args) {
    return HVRJniCall::callStaticString(fallback, className, method, signature, args...);
}

std::string stringFact(const char* className, const char* method) {
    return callString("", className, method, kStringResult);
}

// A device fact from the Java side, or from the host's setting while no Java side runs.
std::string deviceFact(const char* className, const char* method, const char* setting, const char* fallback) {
    if (JniHelper::getJavaVM()) return stringFact(className, method);
    const char* value = std::getenv(setting);
    return value ? value : fallback;
}

// The first non-empty answers, kept for the life of the process.
std::string g_language;
std::string g_versionName;
std::string g_handSetInfo;
std::string g_versionCode;

const std::string& cached(std::string& cache, const char* method) {
    if (cache.empty()) cache = stringFact(kDevice, method);
    return cache;
}

const char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

}  // namespace

std::string HVRDevice::getPublishRegion() {
    return deviceFact(kCppCallJava, "getPublishRegion", "HVR_PUBLISH_REGION", "market_global");
}

std::string HVRDevice::getLanguage() {
    if (g_language.empty()) g_language = deviceFact(kDevice, "getLanguage", "HVR_DEVICE_LANGUAGE", "en");
    return g_language;
}

std::string HVRDevice::getVersionName() {
    if (g_versionName.empty()) g_versionName = deviceFact(kDevice, "getVersionName", "HVR_VERSION_NAME", "1.0.0");
    return g_versionName;
}

void HVRDevice::setFactsForTesting(const std::string& language, const std::string& versionName) {
    g_language = language;
    g_versionName = versionName;
}

void HVRDevice::resetCachesForTesting() {
    g_language.clear();
    g_versionName.clear();
    g_handSetInfo.clear();
    g_versionCode.clear();
}

std::string HVRDevice::getChannel() { return stringFact(kDevice, "getChannel"); }
std::string HVRDevice::getDeviceUid() { return stringFact(kDevice, "getUid"); }
std::string HVRDevice::getOldDeviceId() { return stringFact(kDevice, "getStaticUid"); }
std::string HVRDevice::getAllAccountInfo() { return stringFact(kDevice, "getAllAccountInfo"); }
std::string HVRDevice::getAccountInfo() { return stringFact(kDevice, "getAccountInfo"); }
std::string HVRDevice::getHandSetInfo() { return cached(g_handSetInfo, "getHandSetInfo"); }
std::string HVRDevice::getVersionCode() { return cached(g_versionCode, "getVersionCode"); }
std::string HVRDevice::getStartType() { return stringFact(kDevice, "getStartType"); }

void HVRDevice::openURL(const std::string& url) {
    callVoid(kDevice, "showWebView", "(Ljava/lang/String;)V", url);
}

std::string HVRDevice::clipboardGetText() { return stringFact(kDevice, "clipboardGetText"); }

void HVRDevice::clipboardSetText(const std::string& text) {
    callVoid(kDevice, "clipboardSetText", "(Ljava/lang/String;)V", text);
}

bool HVRDevice::hasEnoughSpace(int size) { return callBool(false, kDevice, "hasEnoughSpace", "(I)Z", size); }

void HVRDevice::testNetworkAndSendToHelpshift(const std::string& uid, const std::string& address) {
    callVoid(kCppCallJava, "testNetwork", "(Ljava/lang/String;Ljava/lang/String;)V", uid, address);
}

void HVRDevice::getPingResult(const std::string& host) {
    callVoid(kCppCallJava, "getPingResult", "(Ljava/lang/String;)V", host);
}

void HVRDevice::sendMail(const std::string& a, const std::string& b, const std::string& c) {
    callVoid(kCppCallJava, "sendMail", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", a, b, c);
}

void HVRDevice::updateVersion(const std::string& url, const std::string& extra) {
    callVoid(kCppCallJava, "gotoMarket", "(Ljava/lang/String;Ljava/lang/String;)V", url, extra);
}

void HVRDevice::showUserCenter() { callVoid(kCppCallJava, "showUserCenter", "()V"); }
void HVRDevice::showFloatView() { callVoid(kCppCallJava, "showFloatView", "()V"); }
void HVRDevice::hideFloatView() { callVoid(kCppCallJava, "hideFloatView", "()V"); }
void HVRDevice::login_Platform(int platform) { callVoid(kCppCallJava, "login_Platform", "(I)V", platform); }
void HVRDevice::logout_Platform(int platform) { callVoid(kCppCallJava, "logout_Platform", "(I)V", platform); }

bool HVRDevice::isAvailable_Platform(int platform) {
    return callBool(false, kCppCallJava, "isAvailable_Platform", "(I)Z", platform);
}

bool HVRDevice::isConnected_Platform(int platform) {
    return callBool(false, kCppCallJava, "isConnected_Platform", "(I)Z", platform);
}

engine::Dictionary* HVRDevice::getLoginedInfo_Platform(int platform) {
    engine::Dictionary* info = engine::Dictionary::create();
    std::string text = callString("", kCppCallJava, "getLoginedInfo_Platform", "(I)Ljava/lang/String;", platform);
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (!parsed.is_object()) return info;
    for (const char* key : {"is_connect", "userName", "userId"}) {
        auto member = parsed.find(key);
        if (member == parsed.end() || !member->is_string()) continue;
        std::string value = member->get<std::string>();
        if (!value.empty()) info->setObject(engine::String::create(value), key);
    }
    return info;
}

void HVRDevice::onUploadPhoto(const std::string& uid, int source, int index) {
    callVoid(kCppCallJava, "onUploadPhoto", "(Ljava/lang/String;II)V", uid, source, index);
}

std::string HVRDevice::getSDcardPath() { return stringFact(kCppCallJava, "getSDcardPath"); }

void HVRDevice::createBranchLinkUrl(const std::string& data) {
    callVoid(kCppCallJava, "createBranchLinkUrl", "(Ljava/lang/String;)V", data);
}

std::string HVRDevice::getDeviceModel() { return callString("unknown", kTarvelHelper, "getDeviceModel", kStringResult); }

std::string HVRDevice::getOSVersion() {
    JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, kTarvelHelper, "getOSVersion", kStringResult)) return "";
    auto text = static_cast<jstring>(info.env->CallStaticObjectMethod(info.classID, info.methodID));
    bool failed = JniHelper::checkException(info.env);
    std::string version = failed ? "" : JniHelper::jstring2string(info.env, text);
    if (text) info.env->DeleteLocalRef(text);
    info.env->DeleteLocalRef(info.classID);
    return failed ? "" : "Android" + version;
}

bool HVRDevice::isAndroidMAbove() { return callBool(true, kHvrJni, "isAndroidMAbove", "()Z"); }

void HVRDevice::pushNotice(int id, int seconds, const std::string& text1, const std::string& text2,
                           const std::string& text3) {
    if (text1.empty()) return;
    callVoid(kHvrJni, "pushNotification", "(IILjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", id, seconds,
             text1, text2, text3);
}

void HVRDevice::cancelNotice(int id) { callVoid(kHvrJni, "cancelNotification", "(I)V", id); }
std::string HVRDevice::getPushRecordData() { return stringFact(kHvrJni, "getPushRecordData"); }
std::string HVRDevice::getPushClickData() { return stringFact(kHvrJni, "getPushClickData"); }
void HVRDevice::clearPushCache() { callVoid(kHvrJni, "clearPushCache", "()V"); }
void HVRDevice::finishGame() { callVoid(kHvrJni, "finishGame", "()V"); }

void HVRDevice::doPlatformCollectUserInfo(const std::string& uid, const std::string& name, const std::string& level) {
    callVoid(kHvrJni, "doSetHelpShiftUserInfo", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", uid, name,
             level);
}

void HVRDevice::sendEvent(const std::string& name) { callVoid(kHvrJni, "sendEvent", "(Ljava/lang/String;)V", name); }

bool HVRDevice::isExternalStoragePermissionAvailable() {
    return callBool(false, kHvr, "isExternalStoragePermissionAvailable", "()Z");
}

void HVRDevice::doPlatformLogin() { callVoid(kHalvarenJni, "doPlatformLogin", "()V"); }
void HVRDevice::doPlatformQuit() { callVoid(kHalvarenJni, "doPlatformQuit", "()V"); }

void HVRDevice::fabricTriggeringEvent(const std::string& a, const std::string& b, const std::string& c,
                                      const std::string& d, const std::string& e) {
    callVoid(kHalvarenJni, "febricTriggeringEvent",
             "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", a, b, c,
             d, e);
}

void HVRDevice::GooglePlusLogin() { callVoid(kGooglePlus, "GooglePlusLogin", "()V"); }
void HVRDevice::GooglePlusLogout() { callVoid(kGooglePlus, "GooglePlusLogout", "()V"); }
bool HVRDevice::GooglePlusIsLogin() { return callBool(false, kGooglePlus, "GooglePlusIsLogin", "()Z"); }

void HVRDevice::sendTraceLogToHelpshift(const std::string&, const std::string&) {}

std::string HVRDevice::base64Encode(const std::vector<unsigned char>& bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        size_t left = bytes.size() - i;
        unsigned group = static_cast<unsigned>(bytes[i]) << 16;
        if (left > 1) group |= static_cast<unsigned>(bytes[i + 1]) << 8;
        if (left > 2) group |= bytes[i + 2];
        out += kBase64Alphabet[(group >> 18) & 63];
        out += kBase64Alphabet[(group >> 12) & 63];
        out += left > 1 ? kBase64Alphabet[(group >> 6) & 63] : '=';
        out += left > 2 ? kBase64Alphabet[group & 63] : '=';
    }
    return out;
}

std::vector<unsigned char> HVRDevice::base64DEcode(const std::string& text) {
    std::vector<unsigned char> out;
    unsigned group = 0;
    int count = 0;
    for (char c : text) {
        const char* found = c ? std::strchr(kBase64Alphabet, c) : nullptr;
        if (!found) break;
        group = (group << 6) | static_cast<unsigned>(found - kBase64Alphabet);
        if (++count == 4) {
            out.push_back(static_cast<unsigned char>(group >> 16));
            out.push_back(static_cast<unsigned char>(group >> 8));
            out.push_back(static_cast<unsigned char>(group));
            group = 0;
            count = 0;
        }
    }
    if (count == 2) {
        out.push_back(static_cast<unsigned char>(group >> 4));
    } else if (count == 3) {
        out.push_back(static_cast<unsigned char>(group >> 10));
        out.push_back(static_cast<unsigned char>(group >> 2));
    }
    return out;
}

// Entry points of the Java side, registered in HVRNatives.cpp.
extern "C" {

JNIEXPORT void JNICALL Java_org_fernwick_hvr_HVR_onGetBranchLinkData(JNIEnv* env, jclass, jstring data) {
    g_theBranchLinkData = JniHelper::jstring2string(env, data);
    if (g_theBranchLinkData.size() > 250) return;
    // Saved before the post, so observers read the new data from the store.
    engine::UserDefault::getInstance()->setStringForKey("BranchLinkData", g_theBranchLinkData);
    engine::UserDefault::getInstance()->flush();
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kBranchLinkData);
}

JNIEXPORT void JNICALL Java_org_fernwick_hvr_HVR_networkAvailable(JNIEnv*, jclass) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kNetworkAvailable);
}

JNIEXPORT void JNICALL Java_org_tarvel_ext_CppCallJava_onBranchLinkUrlCreated(JNIEnv* env, jclass, jstring url) {
    g_theBranchLinkUrl = JniHelper::jstring2string(env, url);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kBranchLinkUrl);
}

JNIEXPORT void JNICALL Java_org_tarvel_lib_TarvelRenderer_FBLikeResult(JNIEnv*, jclass, jint result) {
    g_nFBLikeResult = static_cast<int>(result);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kFBLikeResult);
}
}

int HVRDevice::s_dpi = 160;
