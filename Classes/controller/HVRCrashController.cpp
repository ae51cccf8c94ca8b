/*
 * Collects diagnostic pairs under one mutex and serves them as text through a JNI entry point that
 * Java calls. Writers and readers take the same lock, so a text is never built from a half-changed
 * map.
 */
#include "controller/HVRCrashController.h"

#include <jni.h>

#include "platform/JniHelper.h"

void HVRCrashController::setLog(const std::string& key, const std::string& value) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_logs[key] = value;
}

std::string HVRCrashController::collect() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    std::string text;
    for (const auto& [key, value] : m_logs) {
        // With a=1 and an empty b the text is "a,1".
        if (key.empty() || value.empty()) continue;
        text += key;
        text += ',';
        text += value;
        text += ';';
    }
    // Drops the separator after the last pair; the check is needed because pop_back on an empty
    // string is undefined.
    if (!text.empty()) text.pop_back();
    return text;
}

HVRCrashController::LogMap HVRCrashController::getLogs() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The copy is made under the lock, so the caller can walk it without holding one.
    return m_logs;
}

void HVRCrashController::crash() { engine::JniHelper::callStaticVoidMethod("com/halvaren/jni/Jni", "crash"); }

extern "C" JNIEXPORT jstring JNICALL Java_org_tarvel_ext_Native_nativeGetCrashInfo(JNIEnv* env, jclass) {
    return engine::JniHelper::string2jstring(env, HVRCrashController::getInstance()->collect());
}
