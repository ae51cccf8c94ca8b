/*
 * Runs one piece of work on a thread and carries its results to the scheduler's main-thread queue.
 * Queued steps hold a weak reference to m_token, so dropping that token in cancel() silences those
 * still waiting; the cancel flag is shared instead and stays valid for as long as the worker uses
 * it.
 */
#include "Ext/HVRPackJob.h"

#include "platform/Director.h"
#include "platform/Scheduler.h"

HVRPackJob::~HVRPackJob() { cancel(); }

bool HVRPackJob::start(Work work) {
    if (m_running) return false;
    if (m_thread.joinable()) m_thread.join();
    m_running = true;
    m_cancel = std::make_shared<std::atomic<bool>>(false);
    m_token = std::make_shared<int>(0);
    std::shared_ptr<std::atomic<bool>> cancel = m_cancel;
    m_thread = std::thread([this, work = std::move(work), cancel] {
        MainThreadStep last = work(*this, *cancel);
        post([this, last = std::move(last)] {
            // m_running is already false when last runs, so last may start the next job.
            finish();
            if (last) last();
        });
    });
    return true;
}

void HVRPackJob::post(MainThreadStep step) {
    std::weak_ptr<int> token = m_token;
    engine::Director::getInstance()->getScheduler()->runOnMainThread([token, step = std::move(step)] {
        if (!token.expired() && step) step();
    });
}

void HVRPackJob::later(float delay, const std::string& key, MainThreadStep step) {
    engine::Director::getInstance()->getScheduler()->scheduleOnce(
        [step = std::move(step)](float) {
            if (step) step();
        },
        this, delay, key);
}

void HVRPackJob::finish() {
    if (m_thread.joinable()) m_thread.join();
    m_running = false;
    m_cancel.reset();
}

void HVRPackJob::cancel() {
    if (m_cancel) m_cancel->store(true);
    // The join comes before m_token goes, because post() on the worker reads that member until the
    // thread ends.
    if (m_thread.joinable()) m_thread.join();
    m_token.reset();
    m_cancel.reset();
    m_running = false;
    engine::Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}
