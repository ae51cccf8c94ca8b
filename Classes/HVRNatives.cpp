#include "HVRNatives.h"

#include <iterator>

#include "platform/JniHelper.h"
#include "platform/Log.h"

// The entry points, defined beside the code they serve.
extern "C" {
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativePostNotification(JNIEnv* env, jclass, jstring name);
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativePostNotificationArgs(JNIEnv* env, jclass, jstring name,
                                                                             jstring argument);
JNIEXPORT jstring JNICALL Java_org_tarvel_ext_Native_nativeGetCrashInfo(JNIEnv* env, jclass);
}

namespace {

struct NativeClass {
    const char* className;
    const JNINativeMethod* methods;
    jint count;
};

const JNINativeMethod kNativeMethods[] = {
    {const_cast<char*>("nativePostNotification"), const_cast<char*>("(Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_org_tarvel_ext_Native_nativePostNotification)},
    {const_cast<char*>("nativePostNotificationArgs"), const_cast<char*>("(Ljava/lang/String;Ljava/lang/String;)V"),
     reinterpret_cast<void*>(&Java_org_tarvel_ext_Native_nativePostNotificationArgs)},
    {const_cast<char*>("nativeGetCrashInfo"), const_cast<char*>("()Ljava/lang/String;"),
     reinterpret_cast<void*>(&Java_org_tarvel_ext_Native_nativeGetCrashInfo)},
};

const NativeClass kNativeClasses[] = {
    {"org/tarvel/ext/Native", kNativeMethods, static_cast<jint>(std::size(kNativeMethods))},
};

}  // namespace

bool hvrRegisterNatives(JNIEnv* env) {
    if (!env) return false;
    bool allRegistered = true;
    for (const NativeClass& entry : kNativeClasses) {
        jclass classID = env->FindClass(entry.className);
        if (!classID) {
            engine::JniHelper::checkException(env);
            engine::logMessage("hvrRegisterNatives: class %s not found", entry.className);
            allRegistered = false;
            continue;
        }
        if (env->RegisterNatives(classID, entry.methods, entry.count) != JNI_OK) {
            engine::JniHelper::checkException(env);
            engine::logMessage("hvrRegisterNatives: natives of %s not registered", entry.className);
            allRegistered = false;
        }
        env->DeleteLocalRef(classID);
    }
    return allRegistered;
}
