/*
 * Forwards network calls to static methods of one Java class over JNI. Calls with arguments first
 * build Java strings and objects, which a LocalRefs owns until the call is over, and then mostly
 * go through callVoid. isConnected and send make the call themselves, because they need its
 * outcome: a boolean, or whether an exception was thrown.
 */
#include "Ext/HVRNetBridge.h"

#include <jni.h>

#include <vector>

#include "Ext/HVRSFSConvert.h"
#include "platform/JniHelper.h"

using engine::JniHelper;
using engine::JniMethodInfo;

namespace {

const char* const kNetClass = "org/fernwick/hvr/Net";

// Local references made for one call, deleted together.
class LocalRefs {
public:
    explicit LocalRefs(JNIEnv* env) : _env(env) {}
    // Native code that stays long outside Java would otherwise pile up local references, since the
    // VM frees them only on return to Java.
    ~LocalRefs() {
        for (jobject ref : _refs) {
            if (ref) _env->DeleteLocalRef(ref);
        }
    }
    // A copy would delete the same references a second time.
    LocalRefs(const LocalRefs&) = delete;
    LocalRefs& operator=(const LocalRefs&) = delete;

    // The reference stays owned by this object: callers must not delete it, nor use it after the
    // LocalRefs goes out of scope.
    jstring text(const std::string& value) {
        jstring result = JniHelper::string2jstring(_env, value);
        _refs.push_back(result);
        return result;
    }
    jobject keep(jobject ref) {
        _refs.push_back(ref);
        return ref;
    }

private:
    JNIEnv* _env;
    std::vector<jobject> _refs;
};

// The arguments pass through C varargs, which convert and check nothing, so their number, order
// and types must match the signature; that is why connect casts the port to jint.
template <typename... Args>
void callVoid(const char* method, const char* signature, Args... args) {
    JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, kNetClass, method, signature)) return;
    info.env->CallStaticVoidMethod(info.classID, info.methodID, args...);
    JniHelper::checkException(info.env);
    info.env->DeleteLocalRef(info.classID);
}

}  // namespace

namespace HVRNetBridge {

void connect(const std::string& host, int port, const std::string& zone) {
    JNIEnv* env = JniHelper::getEnv();
    if (!env) return;
    LocalRefs refs(env);
    callVoid("connect", "(Ljava/lang/String;ILjava/lang/String;)V", refs.text(host), static_cast<jint>(port),
             refs.text(zone));
}

void disconnect() {
    callVoid("disconnect", "()V");
}

bool isConnected() {
    JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, kNetClass, "isConnected", "()Z")) return false;
    bool connected = info.env->CallStaticBooleanMethod(info.classID, info.methodID) == JNI_TRUE;
    // The value returned by a call that threw means nothing, so it counts as not connected.
    if (JniHelper::checkException(info.env)) connected = false;
    info.env->DeleteLocalRef(info.classID);
    return connected;
}

void login(const engine::Dictionary* params, const std::string& user, const std::string& password) {
    JNIEnv* env = JniHelper::getEnv();
    if (!env) return;
    LocalRefs refs(env);
    jobject object = refs.keep(toSFSObject(env, params));
    callVoid("login", "(Lcom/smartfoxserver/v2/entities/data/ISFSObject;Ljava/lang/String;Ljava/lang/String;)V",
             object, refs.text(user), refs.text(password));
}

void logout() {
    callVoid("logout", "()V");
}

bool send(const std::string& command, const engine::Dictionary* params) {
    JNIEnv* env = JniHelper::getEnv();
    // False is kept for a refusal by the Java client, so a call that could not be made does not
    // look like one.
    if (!env) return true;
    LocalRefs refs(env);
    jobject object = refs.keep(toSFSObject(env, params));
    JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, kNetClass, "send",
                                        "(Ljava/lang/String;Lcom/smartfoxserver/v2/entities/data/ISFSObject;)V"))
        return true;
    info.env->CallStaticVoidMethod(info.classID, info.methodID, refs.text(command), object);
    // A refusal is the method's exception: expected, cleared here without its stack.
    const bool refused = info.env->ExceptionCheck() == JNI_TRUE;
    // Clearing wipes what ExceptionCheck reports, so the answer is stored first. A pending
    // exception would make most later JNI calls invalid.
    if (refused) info.env->ExceptionClear();
    info.env->DeleteLocalRef(info.classID);
    return !refused;
}

void joinRoom(const std::string& room) {
    JNIEnv* env = JniHelper::getEnv();
    if (!env) return;
    LocalRefs refs(env);
    callVoid("joinRoom", "(Ljava/lang/String;)V", refs.text(room));
}

}  // namespace HVRNetBridge
