#pragma once

#include <jni.h>

#include <string>

namespace engine {

struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;
};

// Calls into the Java side. Without a Java VM, or when a class or method is missing, a look-up
// answers false and the call is skipped.
class JniHelper {
public:
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
    // The calling thread's environment, attaching the thread when needed; null without a VM.
    static JNIEnv* getEnv();

    // On success the caller deletes info.classID as a local reference after the call.
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature);
    static bool getMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                              const char* signature);

    // Java strings and native texts in standard UTF-8, both ways (not the JNI's modified UTF-8):
    // characters beyond the Basic Multilingual Plane and NUL cross unchanged; a lone surrogate of
    // a Java string and bytes that are not UTF-8 in a native text become U+FFFD.
    static std::string jstring2string(JNIEnv* env, jstring text);
    // A new local reference; null (with a pending exception cleared) when the VM is out of memory.
    static jstring string2jstring(JNIEnv* env, const std::string& text);
    // Clears and logs a pending Java exception; true when there was one.
    static bool checkException(JNIEnv* env);

    // Convenience calls of static methods; skipped (false, empty) when the method is missing.
    static bool callStaticVoidMethod(const char* className, const char* methodName);
    static std::string callStaticStringMethod(const char* className, const char* methodName);
};

}  // namespace engine
