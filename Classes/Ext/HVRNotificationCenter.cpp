/*
 * Delivers named notifications to the observers registered under that name. The centre owns one
 * reference to each observer in m_observers and gives it back on removal. Posting walks a retained
 * copy of the matching observers and asks each one, just before its turn, whether it has been
 * removed meanwhile. Posts from Java enter through the native functions at the end and are brought
 * to the main thread by postFromHost, as m_observers is used here without a lock.
 */
#include "Ext/HVRNotificationCenter.h"

#include <jni.h>

#include <vector>

#include "base/Values.h"
#include "platform/Director.h"
#include "platform/JniHelper.h"
#include "platform/MessageQueueThread.h"
#include "platform/Scheduler.h"

using namespace engine;

HVRNotificationObserver::HVRNotificationObserver(const void* target, Callback callback, std::string name,
                                                 Ref* sender)
    : m_target(target), m_callback(std::move(callback)), m_name(std::move(name)), m_sender(sender) {}

void HVRNotificationObserver::performSelector(Ref* object, const std::string&) {
    if (m_callback) m_callback(object);
}

// The base gets no callback of its own, because the override of performSelector calls
// m_nameCallback instead.
HVRNameNotificationObserver::HVRNameNotificationObserver(const void* target, NameCallback callback,
                                                         std::string name, Ref* sender)
    : HVRNotificationObserver(target, nullptr, std::move(name), sender), m_nameCallback(std::move(callback)) {}

void HVRNameNotificationObserver::performSelector(Ref* object, const std::string& name) {
    if (m_nameCallback) m_nameCallback(object, name);
}

HVRNotificationCenter::~HVRNotificationCenter() {
    for (auto& entry : m_observers) {
        // Marked before the release: a post still walking its copy keeps the observer alive and
        // must see that it is not to be called any more.
        entry.second->markRemoved();
        entry.second->release();
    }
    m_observers.clear();
}

// Takes over the caller's reference in either case. A second observer with the same target and
// name is released and the first one stays, even when their callbacks or senders differ.
void HVRNotificationCenter::addObserverEntry(HVRNotificationObserver* observer) {
    if (observerExistedByKey(observer->getTarget(), observer->getName())) {
        observer->release();
        return;
    }
    // A multimap keeps equal keys in insertion order.
    m_observers.emplace(observer->getName(), observer);
}

void HVRNotificationCenter::removeObserverByKey(const void* target, const std::string& name) {
    auto range = m_observers.equal_range(name);
    for (auto it = range.first; it != range.second; ++it) {
        if (it->second->getTarget() != target) continue;
        // Fetched before the erase, which invalidates the iterator. Stopping after one match is
        // enough, since addObserverEntry admits one observer per target and name.
        HVRNotificationObserver* observer = it->second;
        m_observers.erase(it);
        observer->markRemoved();
        observer->release();
        return;
    }
}

// The sender plays no part in the comparison, so one target cannot listen to the same name for two
// senders.
bool HVRNotificationCenter::observerExistedByKey(const void* target, const std::string& name) const {
    auto range = m_observers.equal_range(name);
    for (auto it = range.first; it != range.second; ++it)
        if (it->second->getTarget() == target) return true;
    return false;
}

void HVRNotificationCenter::postNotification(std::string_view name, Ref* object) {
    // Callbacks may add or remove observers, or purge the centre: walk a retained copy and touch
    // no member after the first call.
    // Most names have a few dozen observers at most: their copy stays on the stack.
    constexpr size_t kInPlace = 64;
    HVRNotificationObserver* inPlace[kInPlace];
    std::vector<HVRNotificationObserver*> beyond;
    size_t count = 0;
    auto range = m_observers.equal_range(name);
    if (range.first == range.second) return;
    for (auto it = range.first; it != range.second; ++it, ++count) {
        // Keeps the observer valid until the last loop, even if a callback removes it from the
        // centre.
        it->second->retain();
        // With 70 observers, 64 go into the array and 6 into the vector, where number 64 is
        // beyond[0].
        if (count < kInPlace)
            inPlace[count] = it->second;
        else
            beyond.push_back(it->second);
    }
    auto at = [&](size_t i) { return i < kInPlace ? inPlace[i] : beyond[i - kInPlace]; };
    const std::string postedName(name);  // the caller's text may belong to a removed observer
    for (size_t i = 0; i < count; ++i) {
        HVRNotificationObserver* observer = at(i);
        // An observer removed by an earlier callback of this post is skipped; one added by a
        // callback is not in the copy and waits for the next post.
        if (observer->isRemoved()) continue;
        Ref* sender = observer->getSender();
        // The sender filter applies only when the post has an object. A post without one reaches
        // the observer too, which then receives its own sender as the object.
        if (sender && object && sender != object) continue;
        observer->performSelector(object ? object : sender, postedName);
    }
    // Covers the skipped observers as well, since each one was retained above.
    for (size_t i = 0; i < count; ++i) at(i)->release();
}

// The lambda holds copies of the texts, because it may run after this call has returned.
void HVRNotificationCenter::postFromHost(const std::string& name, const std::string& argument, bool hasArgument) {
    // The engine objects are made on the main thread, where the autorelease pool lives.
    auto post = [name, argument, hasArgument] {
        Ref* object = hasArgument ? String::create(argument) : nullptr;
        sharedNotificationCenter()->postNotification(name, object);
    };
    Director* director = Director::getInstance();
    // On the main thread the observers have run by the time this returns; from another thread the
    // post is handed to the scheduler.
    if (MessageQueueThread::mainThread()->isCurrentThread()) {
        post();
        return;
    }
    director->getScheduler()->runOnMainThread(post);
}

extern "C" {

JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativePostNotification(JNIEnv* env, jclass, jstring name) {
    HVRNotificationCenter::postFromHost(JniHelper::jstring2string(env, name), std::string(), false);
}

// An empty argument still arrives as a String object, whereas the variant without arguments posts
// a null object.
JNIEXPORT void JNICALL Java_org_tarvel_ext_Native_nativePostNotificationArgs(JNIEnv* env, jclass, jstring name,
                                                                             jstring argument) {
    HVRNotificationCenter::postFromHost(JniHelper::jstring2string(env, name),
                                        JniHelper::jstring2string(env, argument), true);
}

}  // extern "C"
