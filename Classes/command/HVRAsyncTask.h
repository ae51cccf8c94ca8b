#pragma once

#include <mutex>

#include "Ext/HVRSingleton.h"
#include "base/Ref.h"

namespace engine {
class Array;
class CallFunc;
}  // namespace engine

// Call actions run on the main thread, one per frame, in the order pushed. Any thread may push; the
// per-frame update is paused while the queue is empty.
class HVRAsyncTask : public engine::Ref {
public:
    // Drops the queued calls without running them and destroys the singleton (tests).
    HVR_SINGLETON(HVRAsyncTask, sharedTaskManager, purgeTaskManager)

    // Appends the call (retained until it has run) and wakes the per-frame update.
    void push(engine::CallFunc* call);
    // Runs the first queued call, if any.
    void update(float dt);

    size_t pendingCount() const;
    bool isUpdatePaused() const;

private:
    HVRAsyncTask();
    ~HVRAsyncTask() override;

    // Main thread: resumes the update, scheduling it again if the director dropped it.
    void resumeUpdate();

    mutable std::mutex m_mutex;
    engine::Array* m_queue;
};
