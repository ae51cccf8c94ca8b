/*
 * Turns Java texts into C++ strings, passes work to the main thread and builds Java model objects
 * for the chat natives. JavaModel looks up its class and constructor once, then makes objects and
 * fills fields by name. Its m_ok flag links the steps: any Java exception clears it, and later
 * calls then make or set nothing.
 */
#include "Ext/ChatService/ChatServiceJni.h"

#include "Ext/ChatService/ChatServiceTarvel.h"
#include "Ext/HVRConfigBridge.h"
#include "platform/JniHelper.h"

namespace chat_natives {

std::string text(JNIEnv* env, jstring value, const char* origin) {
    if (!env || !value) {
        ChatServiceTarvel::trackExceptionOnFB("GetStringUTFChars", origin);
        return std::string();
    }
    return engine::JniHelper::jstring2string(env, value);
}

void onMain(std::function<void()> work) { HVRConfigBridge::runOnMainThread(std::move(work)); }

JavaModel::JavaModel(JNIEnv* env, const char* className) : m_env(env) {
    if (!env) return;
    // Inside a native called from Java, FindClass uses the caller's class loader and so finds the
    // app's classes; a thread attached from native code would normally see system classes only.
    m_class = env->FindClass(className);
    if (!check() || !m_class) return;
    m_constructor = env->GetMethodID(m_class, "<init>", "()V");
    m_ok = check() && m_constructor;
}

JavaModel::~JavaModel() {
    if (m_env && m_class) m_env->DeleteLocalRef(m_class);
}

// The exception must be cleared here, since most JNI calls are not allowed while one is pending.
bool JavaModel::check() {
    if (!m_env->ExceptionCheck()) return true;
    m_env->ExceptionDescribe();
    m_env->ExceptionClear();
    m_ok = false;
    return false;
}

// The cache is keyed by the pointer, not the characters, so pass string literals. An equal name at
// another address just costs one more lookup.
jfieldID JavaModel::field(const char* name, const char* signature) {
    auto found = m_fields.find(name);
    if (found != m_fields.end()) return found->second;
    jfieldID id = m_env->GetFieldID(m_class, name, signature);
    if (!check()) id = nullptr;
    m_fields[name] = id;
    return id;
}

jobjectArray JavaModel::newArray(size_t length) {
    if (!m_ok) return nullptr;
    jobjectArray array = m_env->NewObjectArray(static_cast<jsize>(length), m_class, nullptr);
    return check() ? array : nullptr;
}

jobject JavaModel::newObject() {
    if (!m_ok) return nullptr;
    jobject object = m_env->NewObject(m_class, m_constructor);
    if (!check()) {
        if (object) m_env->DeleteLocalRef(object);
        return nullptr;
    }
    return object;
}

void JavaModel::setString(jobject object, const char* name, const std::string& value) {
    if (!m_ok || !object) return;
    jfieldID id = field(name, "Ljava/lang/String;");
    if (!id) return;
    jstring javaText = engine::JniHelper::string2jstring(m_env, value);
    if (!check()) return;
    m_env->SetObjectField(object, id, javaText);
    check();
    m_env->DeleteLocalRef(javaText);
}

void JavaModel::setInt(jobject object, const char* name, int value) {
    if (!m_ok || !object) return;
    if (jfieldID id = field(name, "I")) {
        m_env->SetIntField(object, id, value);
        check();
    }
}

void JavaModel::setBool(jobject object, const char* name, bool value) {
    if (!m_ok || !object) return;
    if (jfieldID id = field(name, "Z")) {
        m_env->SetBooleanField(object, id, value ? JNI_TRUE : JNI_FALSE);
        check();
    }
}

// Takes over the element's local reference and deletes it even when nothing could be stored, so
// long arrays do not fill the local reference table.
void JavaModel::store(jobjectArray array, size_t index, jobject element) {
    if (!element) return;
    if (m_ok && array) {
        m_env->SetObjectArrayElement(array, static_cast<jsize>(index), element);
        check();
    }
    m_env->DeleteLocalRef(element);
}

}  // namespace chat_natives
