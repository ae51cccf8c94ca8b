/*
 * Runs member functions on worker queues or the main queue by wrapping each call in a record and
 * posting it as a message. The manager registers itself as a handler on all of these queues, so a
 * record ends in handleThreadMessage, which makes the call and deletes the record. References
 * taken at the post are dropped on the main thread; after a call on a worker this goes through the
 * scheduler.
 */
#include "controller/HVRThreadManager.h"

#include <cstdio>

#include "platform/Director.h"
#include "platform/Scheduler.h"

using namespace engine;

HVRThreadManager::HVRThreadManager() {
    for (int i = 1; i <= kThreadCount; ++i) {
        char name[32];
        std::snprintf(name, sizeof(name), "ChildThread_%d", i);
        m_threads.push_back(MessageQueueThread::create(name));
        m_threads.back()->registerHandler(this);
    }
    MessageQueueThread::mainThread()->registerHandler(this);
}

HVRThreadManager::~HVRThreadManager() {
    // Queued records hold references: let them run rather than leak them.
    for (auto& thread : m_threads) {
        thread->waitIdle();
        thread->unregisterHandler(this);
        thread.reset();
    }
    MessageQueueThread* mainQueue = MessageQueueThread::mainThread();
    if (mainQueue->isCurrentThread()) mainQueue->drain();
    mainQueue->unregisterHandler(this);
}

MessageQueueThread* HVRThreadManager::workerForGeneralPost() {
    // Only indexes 0 to 3 are used, as index 4 is the network worker: the first post takes index
    // 0, the fourth index 3, and the fifth is back at 0.
    MessageQueueThread* thread = m_threads[m_generalPosts % 4].get();
    ++m_generalPosts;
    return thread;
}

void HVRThreadManager::post(MessageQueueThread* thread, int what, HVRThreadCall* call) {
    thread->postMessage(what, call);
}

bool HVRThreadManager::handleThreadMessage(const ThreadMessage& message) {
    // The main queue is shared: leave other handlers' messages to them.
    if (message.what != MSG_GENERAL && message.what != MSG_NETWORK && message.what != MSG_MAIN) return false;
    auto* call = static_cast<HVRThreadCall*>(message.object);
    if (!call) return true;
    if (call->target && call->call) call->call(call->argument);
    // Copied out first, because the record is deleted here while the release may run later on
    // another thread.
    Ref* target = call->retainedTarget;
    Ref* argument = call->argument;
    delete call;
    if (!target && !argument) return true;
    auto release = [target, argument] {
        if (argument) argument->release();
        if (target) target->release();
    };
    // Engine objects are released on the main thread only.
    if (MessageQueueThread::mainThread()->isCurrentThread())
        release();
    else
        Director::getInstance()->getScheduler()->runOnMainThread(release);
    return true;
}

void HVRThreadManager::waitForWorkers() {
    for (auto& thread : m_threads) thread->waitIdle();
}

std::string HVRThreadManager::currentThreadName() const {
    for (const auto& thread : m_threads)
        if (thread->isCurrentThread()) return thread->getName();
    MessageQueueThread* mainQueue = MessageQueueThread::mainThread();
    return mainQueue->isCurrentThread() ? mainQueue->getName() : std::string();
}
