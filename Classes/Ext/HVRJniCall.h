#pragma once

#include <jni.h>

#include <string>
#include <vector>

#include "Engine.h"

// Calls of static Java methods with text and integer arguments: look-up by class, name and
// signature, a fallback when the method is missing or raises an exception (described and cleared),
// and every local reference deleted.
namespace HVRJniCall {

// The arguments of one call as jvalues, holding the local references they made.
class JniArgs {
public:
    explicit JniArgs(JNIEnv* env) : _env(env) {}
    ~JniArgs() {
        for (jobject local : _locals) _env->DeleteLocalRef(local);
    }
    JniArgs(const JniArgs&) = delete;
    JniArgs& operator=(const JniArgs&) = delete;

    jvalue make(const std::string& text) {
        jvalue value{};
        value.l = keep(engine::JniHelper::string2jstring(_env, text));
        return value;
    }
    // Null stays a null Java string.
    jvalue make(const char* text) {
        jvalue value{};
        value.l = text ? keep(engine::JniHelper::string2jstring(_env, text)) : nullptr;
        return value;
    }
    jvalue make(int number) {
        jvalue value{};
        value.i = static_cast<jint>(number);
        return value;
    }
    jvalue make(bool flag) {
        jvalue value{};
        value.z = flag ? JNI_TRUE : JNI_FALSE;
        return value;
    }
    jvalue make(float number) {
        jvalue value{};
        value.f = static_cast<jfloat>(number);
        return value;
    }
    jvalue make(double number) {
        jvalue value{};
        value.d = static_cast<jdouble>(number);
        return value;
    }
    // Deletes the local reference with the others.
    jobject keep(jobject local) {
        if (local) _locals.push_back(local);
        return local;
    }

private:
    JNIEnv* _env;
    std::vector<jobject> _locals;
};

// False when the method is missing or raised an exception.
template <typename... Args>
bool callStaticVoid(const char* className, const char* method, const char* signature, const Args&... args) {
    engine::JniMethodInfo info;
    if (!engine::JniHelper::getStaticMethodInfo(info, className, method, signature)) return false;
    bool called = false;
    {
        JniArgs values(info.env);
        jvalue list[] = {values.make(args)..., jvalue{}};
        info.env->CallStaticVoidMethodA(info.classID, info.methodID, list);
        called = !engine::JniHelper::checkException(info.env);
    }
    info.env->DeleteLocalRef(info.classID);
    return called;
}

template <typename... Args>
bool callStaticBool(bool fallback, const char* className, const char* method, const char* signature,
                    const Args&... args) {
    engine::JniMethodInfo info;
    if (!engine::JniHelper::getStaticMethodInfo(info, className, method, signature)) return fallback;
    bool answer = fallback;
    {
        JniArgs values(info.env);
        jvalue list[] = {values.make(args)..., jvalue{}};
        jboolean result = info.env->CallStaticBooleanMethodA(info.classID, info.methodID, list);
        if (!engine::JniHelper::checkException(info.env)) answer = result == JNI_TRUE;
    }
    info.env->DeleteLocalRef(info.classID);
    return answer;
}

// The returned text; `fallback` when the method is missing or raised an exception.
template <typename... Args>
std::string callStaticString(const std::string& fallback, const char* className, const char* method,
                             const char* signature, const Args&... args) {
    engine::JniMethodInfo info;
    if (!engine::JniHelper::getStaticMethodInfo(info, className, method, signature)) return fallback;
    std::string answer = fallback;
    {
        JniArgs values(info.env);
        jvalue list[] = {values.make(args)..., jvalue{}};
        auto text = static_cast<jstring>(info.env->CallStaticObjectMethodA(info.classID, info.methodID, list));
        if (!engine::JniHelper::checkException(info.env)) answer = engine::JniHelper::jstring2string(info.env, text);
        if (text) info.env->DeleteLocalRef(text);
    }
    info.env->DeleteLocalRef(info.classID);
    return answer;
}

// How a call of a method returning a Java string went.
enum class TextAnswer {
    kNoCall,  ///< the method is missing or raised an exception
    kNull,    ///< it answered a null string
    kText,    ///< it answered a text
};

// The returned text in `answer` (left as it is unless the answer is kText).
template <typename... Args>
TextAnswer callStaticText(std::string& answer, const char* className, const char* method, const char* signature,
                          const Args&... args) {
    engine::JniMethodInfo info;
    if (!engine::JniHelper::getStaticMethodInfo(info, className, method, signature)) return TextAnswer::kNoCall;
    TextAnswer outcome = TextAnswer::kNoCall;
    {
        JniArgs values(info.env);
        jvalue list[] = {values.make(args)..., jvalue{}};
        auto text = static_cast<jstring>(info.env->CallStaticObjectMethodA(info.classID, info.methodID, list));
        if (!engine::JniHelper::checkException(info.env)) {
            outcome = text ? TextAnswer::kText : TextAnswer::kNull;
            if (text) answer = engine::JniHelper::jstring2string(info.env, text);
        }
        if (text) info.env->DeleteLocalRef(text);
    }
    info.env->DeleteLocalRef(info.classID);
    return outcome;
}

// The returned integer; `fallback` when the method is missing or raised an exception.
template <typename... Args>
int callStaticInt(int fallback, const char* className, const char* method, const char* signature, const Args&... args) {
    engine::JniMethodInfo info;
    if (!engine::JniHelper::getStaticMethodInfo(info, className, method, signature)) return fallback;
    int answer = fallback;
    {
        JniArgs values(info.env);
        jvalue list[] = {values.make(args)..., jvalue{}};
        const jint result = info.env->CallStaticIntMethodA(info.classID, info.methodID, list);
        if (!engine::JniHelper::checkException(info.env)) answer = static_cast<int>(result);
    }
    info.env->DeleteLocalRef(info.classID);
    return answer;
}

}  // namespace HVRJniCall
