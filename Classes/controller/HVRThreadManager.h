#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "Ext/HVRSingleton.h"
#include "base/Ref.h"
#include "platform/MessageQueueThread.h"

// One posted call: deleted by the handler after the call. The target and the argument are retained
// (when reference-counted) from the post until the call has run; the releases happen on the main
// thread.
struct HVRThreadCall {
    void* target = nullptr;                       ///< the object whose member runs; no call when null
    std::function<void(engine::Ref*)> call;       ///< target->method(argument)
    engine::Ref* retainedTarget = nullptr;        ///< the target's reference, when it is reference-counted
    engine::Ref* argument = nullptr;              ///< retained
};

// Runs member functions on five named worker threads ("ChildThread_1" .. "ChildThread_5") or on the
// main thread's queue. General work rotates over workers 1 to 4, network work goes to worker 5.
// Worker code must not touch engine objects or game state; results come back by runInMainThread.
class HVRThreadManager : public engine::Ref, public engine::MessageHandler {
public:
    enum MessageId {
        MSG_GENERAL = 200,  ///< general work on workers 1 to 4
        MSG_NETWORK = 400,  ///< network work on worker 5
        MSG_MAIN = 800,     ///< work for the main thread
    };
    static constexpr int kThreadCount = 5;

    // Runs what is still queued, stops the workers and destroys the singleton.
    HVR_SINGLETON(HVRThreadManager, getInstance, purge)

    template <typename T, typename C>
    void runInNewThread(T* target, void (C::*method)(engine::Ref*), engine::Ref* argument) {
        post(workerForGeneralPost(), MSG_GENERAL, makeCall(target, method, argument));
    }
    template <typename T, typename C>
    void runInNetThread(T* target, void (C::*method)(engine::Ref*), engine::Ref* argument) {
        post(m_threads[kThreadCount - 1].get(), MSG_NETWORK, makeCall(target, method, argument));
    }
    // Runs at the main thread's next step.
    template <typename T, typename C>
    void runInMainThread(T* target, void (C::*method)(engine::Ref*), engine::Ref* argument) {
        post(engine::MessageQueueThread::mainThread(), MSG_MAIN, makeCall(target, method, argument));
    }

    // Calls the record's target (when there is one) and deletes the record. Answers true for the
    // three message ids above, false for any other message of a shared queue.
    bool handleThreadMessage(const engine::ThreadMessage& message);
    bool handleMessage(const engine::ThreadMessage& message) override { return handleThreadMessage(message); }

    // Blocks until every worker's queue is empty and idle (for tests and shutdown).
    void waitForWorkers();
    // The name of the calling thread when it is one of the workers or the main thread; empty otherwise.
    std::string currentThreadName() const;
    const std::string& getThreadName(int index) const { return m_threads[index]->getName(); }

    // Places the call record in a message and posts it; the record belongs to the handler.
    void post(engine::MessageQueueThread* thread, int what, HVRThreadCall* call);

private:
    HVRThreadManager();
    ~HVRThreadManager() override;

    template <typename T, typename C>
    static HVRThreadCall* makeCall(T* target, void (C::*method)(engine::Ref*), engine::Ref* argument) {
        static_assert(std::is_base_of<C, T>::value, "the method must belong to the target");
        auto* call = new HVRThreadCall();
        if (!target || !method) return call;
        call->target = target;
        call->call = [target, method](engine::Ref* object) { (target->*method)(object); };
        if constexpr (std::is_base_of<engine::Ref, T>::value) {
            call->retainedTarget = target;
            target->retain();
        }
        call->argument = argument;
        if (argument) argument->retain();
        return call;
    }

    engine::MessageQueueThread* workerForGeneralPost();

    std::vector<std::unique_ptr<engine::MessageQueueThread>> m_threads;
    unsigned int m_generalPosts = 0;  ///< unsigned, so the rotation stays in range however long it runs
};
