#pragma once

// Calls of the Java chat's natives from a thread of the Java host's own (GameHostTest), as the
// Java chat calls them. Only where the Java host runs.

#include <jni.h>

#include <string>
#include <vector>

#include "platform/JniHelper.h"

// What the native answered (GameHostTest's description), "" for nothing; arguments as texts,
// "(null)" for a null text.
inline std::string gameHostCall(const std::string& name, const std::vector<std::string>& args = {}) {
    engine::JniMethodInfo info;
    if (!engine::JniHelper::getStaticMethodInfo(info, "com/fernwick/chatservice/host/GameHostTest", "call",
                                                "(Ljava/lang/String;[Ljava/lang/String;)Ljava/lang/String;"))
        return "(no helper)";
    JNIEnv* env = info.env;
    jclass textClass = env->FindClass("java/lang/String");
    jobjectArray array = env->NewObjectArray(static_cast<jsize>(args.size()), textClass, nullptr);
    for (size_t i = 0; i < args.size(); ++i) {
        jstring arg = engine::JniHelper::string2jstring(env, args[i]);
        env->SetObjectArrayElement(array, static_cast<jsize>(i), arg);
        env->DeleteLocalRef(arg);
    }
    jstring method = engine::JniHelper::string2jstring(env, name);
    auto* answer = static_cast<jstring>(env->CallStaticObjectMethod(info.classID, info.methodID, method, array));
    std::string result =
        engine::JniHelper::checkException(env) ? "(exception)" : engine::JniHelper::jstring2string(env, answer);
    if (answer) env->DeleteLocalRef(answer);
    env->DeleteLocalRef(method);
    env->DeleteLocalRef(array);
    env->DeleteLocalRef(textClass);
    env->DeleteLocalRef(info.classID);
    return result;
}
