/*
 * Carries message trees across JNI in both directions. Outgoing, toSFSObject and toSFSArray create
 * a Java container and let putValue fill it, which calls them again for nested containers, so one
 * call converts a whole tree. Incoming, Java either assembles a dictionary piece by piece or
 * passes raw bytes to be parsed, and holds the result as a jlong that is the object's address. A
 * mutex-guarded registry of these addresses lets takeBuiltDictionary recognise a live dictionary.
 * Each handle stands for one reference, given up once: by adding, handing in, taking or releasing.
 */
#include "Ext/HVRSFSConvert.h"

#include <memory>
#include <mutex>
#include <unordered_map>
#include <typeinfo>
#include <utility>

#include "command/CCBoolean.h"
#include "command/CCIntArray.h"
#include "controller/HVRNetController.h"
#include "base/JsonReader.h"
#include "platform/JniHelper.h"
#include "platform/Log.h"

using engine::JniHelper;
using engine::JniMethodInfo;

namespace {

const char* const kNetClass = "org/fernwick/hvr/Net";

HVRReplyHook& replyHook() {
    static HVRReplyHook hook;
    return hook;
}

// A new object from a static no-argument factory of the network class.
jobject callNetFactory(const char* method, const char* signature) {
    JniMethodInfo info;
    if (!JniHelper::getStaticMethodInfo(info, kNetClass, method, signature)) return nullptr;
    jobject object = info.env->CallStaticObjectMethod(info.classID, info.methodID);
    // A value returned while an exception is pending is meaningless, so it becomes null, which the
    // callers take as a failed conversion.
    if (JniHelper::checkException(info.env)) object = nullptr;
    // Each nested container comes through this function, so a class reference left behind here
    // would add up over a large tree.
    info.env->DeleteLocalRef(info.classID);
    return object;
}

// Calls one setter of target; a setter the object lacks skips the value.
template <typename... Args>
void callSetter(JNIEnv* env, jobject target, const char* name, const char* signature, Args... args) {
    jclass targetClass = env->GetObjectClass(target);
    jmethodID method = env->GetMethodID(targetClass, name, signature);
    env->DeleteLocalRef(targetClass);
    if (!method) {
        // GetMethodID leaves a NoSuchMethodError pending when the lookup fails, and most JNI calls
        // are not allowed in that state, so it is dealt with before the next value is converted.
        JniHelper::checkException(env);
        return;
    }
    env->CallVoidMethod(target, method, args...);
    JniHelper::checkException(env);
}

// Converts one value with the setter chosen by its exact type; `key` is null for array elements.
void putValue(JNIEnv* env, jobject target, jstring key, engine::Ref* value) {
    // typeid gives the dynamic type, so a subclass does not match its base's branch: a CCIntArray,
    // though it is also an engine::Array, goes out as an integer collection. The value must not be
    // null, or typeid throws std::bad_typeid; the callers filter nulls out first.
    const std::type_info& type = typeid(*value);
    // An integer 7 under the key "level" becomes putInt("level", 7); the same 7 inside an array
    // becomes addInt(7).
    const bool keyed = key != nullptr;
    if (type == typeid(engine::Integer)) {
        jint number = static_cast<engine::Integer*>(value)->getValue();
        if (keyed) callSetter(env, target, "putInt", "(Ljava/lang/String;I)V", key, number);
        else callSetter(env, target, "addInt", "(I)V", number);
    } else if (type == typeid(CCBoolean)) {
        jboolean flag = static_cast<CCBoolean*>(value)->getValue() ? JNI_TRUE : JNI_FALSE;
        if (keyed) callSetter(env, target, "putBool", "(Ljava/lang/String;Z)V", key, flag);
        else callSetter(env, target, "addBool", "(Z)V", flag);
    } else if (type == typeid(engine::Float)) {
        // Float arguments are promoted to double through the C variadic call.
        jdouble number = static_cast<engine::Float*>(value)->getValue();
        if (keyed) callSetter(env, target, "putFloat", "(Ljava/lang/String;F)V", key, number);
        else callSetter(env, target, "addFloat", "(F)V", number);
    } else if (type == typeid(engine::String)) {
        jstring text = JniHelper::string2jstring(env, static_cast<engine::String*>(value)->getString());
        if (!text) return;
        if (keyed) callSetter(env, target, "putUtfString", "(Ljava/lang/String;Ljava/lang/String;)V", key, text);
        else callSetter(env, target, "addUtfString", "(Ljava/lang/String;)V", text);
        env->DeleteLocalRef(text);
    } else if (type == typeid(engine::Dictionary)) {
        // Recurses once per nesting level, so a tree must not contain itself.
        jobject nested = toSFSObject(env, static_cast<engine::Dictionary*>(value));
        if (!nested) return;
        if (keyed) {
            callSetter(env, target, "putSFSObject",
                       "(Ljava/lang/String;Lcom/smartfoxserver/v2/entities/data/ISFSObject;)V", key, nested);
        } else {
            callSetter(env, target, "addSFSObject", "(Lcom/smartfoxserver/v2/entities/data/ISFSObject;)V", nested);
        }
        // The Java container now keeps the nested object alive by itself. Without this delete,
        // every child would occupy a slot in the local reference table until the native call
        // returns, and a long list could fill it.
        env->DeleteLocalRef(nested);
    } else if (type == typeid(CCIntArray)) {
        jobject nested = toSFSIntArray(env, static_cast<CCIntArray*>(value));
        if (!nested) return;
        if (keyed) callSetter(env, target, "putIntArray", "(Ljava/lang/String;Ljava/util/Collection;)V", key, nested);
        else callSetter(env, target, "addIntArray", "(Ljava/util/Collection;)V", nested);
        env->DeleteLocalRef(nested);
    } else if (type == typeid(engine::Array)) {
        jobject nested = toSFSArray(env, static_cast<engine::Array*>(value));
        if (!nested) return;
        if (keyed) {
            callSetter(env, target, "putSFSArray",
                       "(Ljava/lang/String;Lcom/smartfoxserver/v2/entities/data/ISFSArray;)V", key, nested);
        } else {
            callSetter(env, target, "addSFSArray", "(Lcom/smartfoxserver/v2/entities/data/ISFSArray;)V", nested);
        }
        env->DeleteLocalRef(nested);
    }
    // Any other type (the engine Bool and Double among them) is not sent.
}

template <typename T>
T* fromAddress(jlong address) {
    return reinterpret_cast<T*>(static_cast<intptr_t>(address));
}

// The stored address is that of the Ref part, while fromAddress reads it back as the derived type
// without adjusting it. This holds as long as Ref sits at the very start of the handed-out
// classes.
jlong toAddress(engine::Ref* object) {
    return static_cast<jlong>(reinterpret_cast<intptr_t>(object));
}

// The handles the builders gave the Java side and it still owns, with whether each is a dictionary.
struct LiveHandles {
    std::mutex mutex;
    std::unordered_map<jlong, bool> handles;
};

LiveHandles& liveHandles() {
    static LiveHandles live;
    return live;
}

// The caller's reference belongs to the Java side from here on; the map notes the address and the
// kind and takes no reference of its own.
jlong handOut(engine::Ref* object, bool dictionary) {
    const jlong handle = toAddress(object);
    LiveHandles& live = liveHandles();
    std::lock_guard<std::mutex> lock(live.mutex);
    live.handles[handle] = dictionary;
    return handle;
}

// The Java side gave the handle back (added, handed in or released).
void handedBack(jlong handle) {
    // Must run before the matching release(): once the object is freed, a builder on another
    // thread may be given the same address, and a late erase would strike out the new object's
    // entry. Erasing an unlisted handle does nothing.
    LiveHandles& live = liveHandles();
    std::lock_guard<std::mutex> lock(live.mutex);
    live.handles.erase(handle);
}

}  // namespace

jobject toSFSObject(JNIEnv* env, const engine::Dictionary* dictionary) {
    if (!env || !dictionary) return nullptr;
    jobject object = callNetFactory("getSFSObject", "()Lcom/smartfoxserver/v2/entities/data/ISFSObject;");
    if (!object) return nullptr;
    for (const engine::Dictionary::Entry& entry : *dictionary) {
        // A null value, or a key that cannot be converted, costs just its own entry; the rest is
        // still sent.
        if (!entry.second) continue;
        jstring key = JniHelper::string2jstring(env, entry.first);
        if (!key) continue;
        putValue(env, object, key, entry.second);
        env->DeleteLocalRef(key);
    }
    return object;
}

jobject toSFSArray(JNIEnv* env, const engine::Array* array) {
    if (!env || !array) return nullptr;
    jobject object = callNetFactory("getSFSArray", "()Lcom/smartfoxserver/v2/entities/data/ISFSArray;");
    if (!object) return nullptr;
    for (engine::Ref* element : *array) {
        // A null ends the list here, while toSFSObject skips one: [1, null, 3] arrives as [1].
        if (!element) break;
        putValue(env, object, nullptr, element);
    }
    return object;
}

jobject toSFSIntArray(JNIEnv* env, const engine::Array* array) {
    if (!env || !array) return nullptr;
    jobject collection = callNetFactory("getIntArray", "()Ljava/util/Collection;");
    if (!collection) return nullptr;
    JniMethodInfo add;
    if (!JniHelper::getStaticMethodInfo(add, kNetClass, "addToIntArray", "(Ljava/util/Collection;I)V")) {
        // Without the add method the collection goes back empty rather than null, so putValue
        // still sends the key, with no numbers under it.
        return collection;
    }
    for (engine::Ref* element : *array) {
        if (!element) break;
        auto* number = dynamic_cast<engine::Integer*>(element);
        // Takes exact Integers, as putValue does, and passes over everything else: 4, "x", 9
        // becomes 4, 9.
        if (!number || typeid(*element) != typeid(engine::Integer)) continue;
        env->CallStaticVoidMethod(add.classID, add.methodID, collection, static_cast<jint>(number->getValue()));
        JniHelper::checkException(env);
    }
    env->DeleteLocalRef(add.classID);
    return collection;
}

engine::Dictionary* takeBuiltDictionary(jlong handle) {
    if (handle == 0) return nullptr;
    LiveHandles& live = liveHandles();
    std::lock_guard<std::mutex> lock(live.mutex);
    // Lookup, kind check and erase share one lock, so when two threads take the same handle just
    // one gets it. An array fails the kind check before the erase and stays with Java.
    auto found = live.handles.find(handle);
    if (found == live.handles.end() || !found->second) return nullptr;
    live.handles.erase(found);
    return fromAddress<engine::Dictionary>(handle);
}

void setReplyHook(HVRReplyHook hook) {
    // Replaces the earlier hook; an empty function brings back the route to the network
    // controller.
    replyHook() = std::move(hook);
}

// Entry points of the network class: Java builds a reply tree with them and hands it in.
// A made object carries one reference that the Java side owns until it adds or hands it in.
extern "C" {

JNIEXPORT jlong JNICALL Java_org_fernwick_hvr_Net_nativeCCDictionary(JNIEnv*, jclass) {
    return handOut(new engine::Dictionary(), true);
}

JNIEXPORT jlong JNICALL Java_org_fernwick_hvr_Net_nativeCCArray(JNIEnv*, jclass) {
    return handOut(new engine::Array(), false);
}

JNIEXPORT void JNICALL Java_org_fernwick_hvr_Net_nativeAddStringToCCDictionary(JNIEnv* env, jclass, jlong dictionary,
                                                                              jstring key, jstring value) {
    auto* target = fromAddress<engine::Dictionary>(dictionary);
    if (!target || !key) return;
    target->setObject(engine::String::create(JniHelper::jstring2string(env, value)),
                      JniHelper::jstring2string(env, key));
}

JNIEXPORT void JNICALL Java_org_fernwick_hvr_Net_nativeAddCCObjectToCCDictionary(JNIEnv* env, jclass,
                                                                                jlong dictionary, jstring key,
                                                                                jlong object) {
    auto* target = fromAddress<engine::Dictionary>(dictionary);
    auto* value = fromAddress<engine::Ref>(object);
    if (!value) return;
    // The handle is used up even when the add below is skipped. A fresh child has one reference,
    // two once the dictionary holds it as well, and after the release the dictionary's one
    // remains.
    handedBack(object);
    if (target && key) target->setObject(value, JniHelper::jstring2string(env, key));
    // The Java side's reference passes to the dictionary (or is dropped when it cannot be added).
    value->release();
}

JNIEXPORT void JNICALL Java_org_fernwick_hvr_Net_nativeAddStringToCCArray(JNIEnv* env, jclass, jlong array,
                                                                         jstring value) {
    auto* target = fromAddress<engine::Array>(array);
    if (!target) return;
    target->addObject(engine::String::create(JniHelper::jstring2string(env, value)));
}

JNIEXPORT void JNICALL Java_org_fernwick_hvr_Net_nativeAddCCObjectToCCArray(JNIEnv*, jclass, jlong array,
                                                                           jlong object) {
    auto* target = fromAddress<engine::Array>(array);
    auto* value = fromAddress<engine::Ref>(object);
    if (!value) return;
    // Same hand-over as for dictionaries: afterwards the array holds the child, and the Java side
    // must not use the child's handle again.
    handedBack(object);
    if (target) target->addObject(value);
    value->release();
}

JNIEXPORT void JNICALL Java_org_fernwick_hvr_Net_nativeOnResponse(JNIEnv*, jclass, jlong dictionary) {
    auto* reply = fromAddress<engine::Dictionary>(dictionary);
    if (!reply) return;
    handedBack(dictionary);
    // Called directly on the thread Java came in on, with no switch to the main thread here.
    if (replyHook()) replyHook()(reply);
    else HVRNetController::shared()->handleRecieve(reply);
    reply->release();
}

// The Java reader's road: the frame's bytes cross once and the tree is built on the calling (reader)
// thread, so the main thread gets it finished. Nothing here touches the main thread's state.
JNIEXPORT jlong JNICALL Java_org_fernwick_hvr_Net_nativeReplyFromBytes(JNIEnv* env, jclass, jbyteArray body,
                                                                     jint length, jint maxDepth) {
    // The array may be longer than the message: with a 4096-byte buffer and length 100, the first
    // 100 bytes are read. A negative length or one beyond the array yields 0, the handle that
    // takeBuiltDictionary and nativeReleaseReply treat as nothing.
    if (!env || !body || length < 0 || length > env->GetArrayLength(body)) return 0;
    const jsize size = length;
    std::unique_ptr<char[]> bytes(new char[static_cast<size_t>(size) + 1]);
    env->GetByteArrayRegion(body, 0, size, reinterpret_cast<jbyte*>(bytes.get()));
    if (JniHelper::checkException(env)) return 0;
    engine::JsonReadError error;
    engine::Dictionary* reply = engine::readJsonObject(bytes.get(), static_cast<size_t>(size), maxDepth, &error);
    if (!reply) {
        engine::logMessage("Net: a message was dropped (%s at byte %zu of %d)", error.message.c_str(), error.offset,
                           static_cast<int>(size));
        return 0;
    }
    // Registered like a dictionary built piece by piece, so Java can hand it in, release it or
    // have it taken in the same way.
    return handOut(reply, true);
}

JNIEXPORT jstring JNICALL Java_org_fernwick_hvr_Net_nativeReplyCommand(JNIEnv* env, jclass, jlong dictionary) {
    auto* reply = fromAddress<engine::Dictionary>(dictionary);
    if (!env || !reply) return nullptr;
    // The handle is just looked at, so Java goes on owning it. A reply whose "cmd" is absent or
    // not a string gives an empty text, while a zero handle gives null.
    auto* command = dynamic_cast<engine::String*>(reply->objectForKey("cmd"));
    return JniHelper::string2jstring(env, command ? command->getString() : std::string());
}

JNIEXPORT void JNICALL Java_org_fernwick_hvr_Net_nativeReleaseReply(JNIEnv*, jclass, jlong dictionary) {
    // Meant for a reply that Java will not hand in. A handle already added, handed in or taken
    // must not come here, since its one reference is spent.
    if (auto* reply = fromAddress<engine::Dictionary>(dictionary)) {
        handedBack(dictionary);
        reply->release();
    }
}

}  // extern "C"
