#include "Ext/HVRDevice.h"

#include <cstdlib>

#include "Engine.h"

using engine::JniHelper;
using engine::JniMethodInfo;

namespace {

// A device fact from the Java side, or from the host's setting while no Java side runs.
std::string deviceFact(const char* className, const char* method, const char* setting, const char* fallback) {
    if (JniHelper::getJavaVM()) return JniHelper::callStaticStringMethod(className, method);
    const char* value = std::getenv(setting);
    return value ? value : fallback;
}

// The first answers, kept for the life of the process.
std::string g_language;
std::string g_versionName;

}  // namespace

std::string HVRDevice::getPublishRegion() {
    return deviceFact("org/tarvel/ext/CppCallJava", "getPublishRegion", "HVR_PUBLISH_REGION", "market_global");
}

std::string HVRDevice::getLanguage() {
    if (g_language.empty()) {
        g_language = deviceFact("org/tarvel/ext/Device", "getLanguage", "HVR_DEVICE_LANGUAGE", "en");
    }
    return g_language;
}

std::string HVRDevice::getVersionName() {
    if (g_versionName.empty()) {
        g_versionName = deviceFact("org/tarvel/ext/Device", "getVersionName", "HVR_VERSION_NAME", "1.0.0");
    }
    return g_versionName;
}

void HVRDevice::setFactsForTesting(const std::string& language, const std::string& versionName) {
    g_language = language;
    g_versionName = versionName;
}

void HVRDevice::cancelNotice(int id) {
    JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, "org/fernwick/hvr/Jni", "cancelNotification", "(I)V")) return;
    info.env->CallStaticVoidMethod(info.classID, info.methodID, static_cast<jint>(id));
    JniHelper::checkException(info.env);
    info.env->DeleteLocalRef(info.classID);
}
