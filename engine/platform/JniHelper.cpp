/*
 * Gives native code a JNI environment on its current thread, looks up Java methods, converts
 * strings and makes simple static calls. setJavaVM has to come first: until then getEnv returns
 * null and the look-ups fail. The convenience calls run look-up, call, exception check and release
 * of local references in that order.
 */
#include "platform/JniHelper.h"

#include <atomic>
#include <cstdint>

#include "base/Utf8.h"
#include "platform/Log.h"

namespace engine {

namespace {
// Atomic because one thread may set it while others ask for an environment.
std::atomic<JavaVM*> g_vm{nullptr};

// Detaches, when the thread ends, a thread that getEnv attached.
struct AttachGuard {
    // Stays null on a thread that was already attached when getEnv asked, such as one started by
    // Java, so that thread is not detached here.
    JavaVM* vm = nullptr;
    ~AttachGuard() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local AttachGuard t_attached;
}  // namespace

void JniHelper::setJavaVM(JavaVM* vm) { g_vm = vm; }

JavaVM* JniHelper::getJavaVM() { return g_vm; }

JNIEnv* JniHelper::getEnv() {
    // Read once, so the null test and the calls below use the same pointer.
    JavaVM* vm = g_vm;
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    jint status = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (status == JNI_EDETACHED) {
        if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
        // Arms the guard for this thread. Later calls find the thread attached and take the JNI_OK
        // path without attaching again.
        t_attached.vm = vm;
    } else if (status != JNI_OK) {
        return nullptr;
    }
    return env;
}

bool JniHelper::checkException(JNIEnv* env) {
    if (!env || !env->ExceptionCheck()) return false;
    // Describing comes before clearing, since it prints the exception that is still pending.
    env->ExceptionDescribe();
    env->ExceptionClear();
    return true;
}

static bool lookUp(JniMethodInfo& info, const char* className, const char* methodName, const char* signature,
                   bool isStatic) {
    JNIEnv* env = JniHelper::getEnv();
    if (!env) return false;
    jclass classID = env->FindClass(className);
    // A missing class or method is a skipped call, not an error: its exception is cleared quietly.
    if (!classID) {
        env->ExceptionClear();
        return false;
    }
    jmethodID methodID = isStatic ? env->GetStaticMethodID(classID, methodName, signature)
                                  : env->GetMethodID(classID, methodName, signature);
    if (!methodID) {
        env->ExceptionClear();
        // The caller gets no info on failure, so the reference is dropped here. On an attached
        // native thread it would otherwise stay until the thread detaches.
        env->DeleteLocalRef(classID);
        return false;
    }
    // Filled only when everything was found. The environment belongs to this thread, so info must
    // be used on it.
    info.env = env;
    info.classID = classID;
    info.methodID = methodID;
    return true;
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature) {
    return lookUp(info, className, methodName, signature, true);
}

bool JniHelper::getMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                              const char* signature) {
    return lookUp(info, className, methodName, signature, false);
}

std::string JniHelper::jstring2string(JNIEnv* env, jstring text) {
    if (!env || !text) return "";
    // Counts UTF-16 units, not characters: U+1F600 counts as 2 here and becomes 4 bytes of UTF-8.
    // The region is copied into our own buffer, so there is nothing to give back to the VM.
    const jsize length = env->GetStringLength(text);
    if (length <= 0) return "";
    std::u16string units(static_cast<size_t>(length), u'\0');
    static_assert(sizeof(jchar) == sizeof(char16_t), "jchar is a UTF-16 code unit");
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    if (checkException(env)) return "";
    return utf16ToUtf8(units.data(), units.size());
}

jstring JniHelper::string2jstring(JNIEnv* env, const std::string& text) {
    if (!env) return nullptr;
    const std::u16string units = utf8ToUtf16(text);
    // jsize is a signed 32-bit count, so a longer text would not survive the cast below.
    if (units.size() > static_cast<size_t>(INT32_MAX)) return nullptr;
    jstring result = env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
    if (!result) checkException(env);
    return result;
}

bool JniHelper::callStaticVoidMethod(const char* className, const char* methodName) {
    JniMethodInfo info;
    if (!getStaticMethodInfo(info, className, methodName, "()V")) return false;
    info.env->CallStaticVoidMethod(info.classID, info.methodID);
    // A Java exception is logged and cleared, yet the answer is still true: it says the method was
    // found and called, not that it succeeded.
    checkException(info.env);
    info.env->DeleteLocalRef(info.classID);
    return true;
}

std::string JniHelper::callStaticStringMethod(const char* className, const char* methodName) {
    JniMethodInfo info;
    if (!getStaticMethodInfo(info, className, methodName, "()Ljava/lang/String;")) return "";
    auto text = static_cast<jstring>(info.env->CallStaticObjectMethod(info.classID, info.methodID));
    // Must come before the conversion, as string functions may not be called with an exception
    // pending. A method that threw yields a null text, which converts to an empty string.
    checkException(info.env);
    std::string result = jstring2string(info.env, text);
    if (text) info.env->DeleteLocalRef(text);
    info.env->DeleteLocalRef(info.classID);
    return result;
}

}  // namespace engine
