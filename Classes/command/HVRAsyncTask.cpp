#include "command/HVRAsyncTask.h"

#include "action/ActionInstant.h"
#include "base/Values.h"
#include "platform/Director.h"
#include "platform/MessageQueueThread.h"
#include "platform/Scheduler.h"

using namespace engine;

namespace {
Scheduler* scheduler() { return Director::getInstance()->getScheduler(); }
}  // namespace

HVRAsyncTask::HVRAsyncTask() : m_queue(new Array()) {
    scheduler()->scheduleUpdate(this, 0, true, [this](float dt) { update(dt); });
}

HVRAsyncTask::~HVRAsyncTask() {
    scheduler()->unscheduleUpdate(this);
    m_queue->release();
}

void HVRAsyncTask::push(CallFunc* call) {
    if (!call) return;
    bool wasEmpty;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        wasEmpty = m_queue->count() == 0;
        m_queue->addObject(call);
    }
    // The scheduler belongs to the main thread; other threads hand the wake-up over. On the main
    // thread the wake-up is cheap and also repairs an update the director dropped at its end().
    if (MessageQueueThread::mainThread()->isCurrentThread()) {
        resumeUpdate();
        return;
    }
    if (!wasEmpty) return;
    scheduler()->runOnMainThread([] {
        if (HVRAsyncTask* manager = HVRSingleton<HVRAsyncTask>::existing()) manager->resumeUpdate();
    });
}

void HVRAsyncTask::resumeUpdate() {
    Scheduler* engineScheduler = scheduler();
    if (!engineScheduler->isUpdateScheduled(this))
        engineScheduler->scheduleUpdate(this, 0, false, [this](float dt) { update(dt); });
    else
        engineScheduler->resumeTarget(this);
}

void HVRAsyncTask::update(float) {
    CallFunc* call = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_queue->count() > 0) {
            call = static_cast<CallFunc*>(m_queue->objectAtIndex(0));
            call->retain();
            m_queue->removeObjectAtIndex(0);
        }
        if (m_queue->count() == 0) scheduler()->pauseTarget(this);
    }
    if (!call) return;
    // Outside the lock, so the call may push again.
    call->execute();
    call->release();
}

size_t HVRAsyncTask::pendingCount() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_queue->count();
}

bool HVRAsyncTask::isUpdatePaused() const {
    return !scheduler()->isUpdateScheduled(this) || scheduler()->isTargetPaused(this);
}
