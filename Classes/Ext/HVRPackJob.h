#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

// The worker thread of one pack job (download, check, unpack), owned by the main thread.
//
// start() runs `work` on a new thread. The worker sees only what `work` captured (plain copies, no
// engine object, no field of the owner) and hands results back with post(); the function `work`
// returns runs on the main thread once the worker has ended, after everything it posted. The main
// thread joins the thread there, so the worker never frees anything the main thread reads.
//
// Destroying the job (or cancel()) asks the worker to stop, waits for it and drops whatever it
// had not yet handed over, and every later() step: nothing of the job runs after that. Main thread only, except post() and the
// cancel flag, which the worker uses.
class HVRPackJob {
public:
    using MainThreadStep = std::function<void()>;
    using Work = std::function<MainThreadStep(HVRPackJob& job, const std::atomic<bool>& cancel)>;

    HVRPackJob() = default;
    ~HVRPackJob();
    HVRPackJob(const HVRPackJob&) = delete;
    HVRPackJob& operator=(const HVRPackJob&) = delete;

    // From start() until the step `work` returned has begun.
    bool isRunning() const { return m_running; }
    // False (nothing started) while a job runs.
    bool start(Work work);
    // Stops the worker, waits for it and drops its pending hand-overs; the job is idle afterwards.
    void cancel();

    // Worker: runs step on the main thread at its next step, unless the job was cancelled first.
    void post(MainThreadStep step);
    // Main thread: runs step once, delay seconds from now, unless the job goes first (a finish
    // step of the owner that waits a little).
    void later(float delay, const std::string& key, MainThreadStep step);

private:
    void finish();

    std::thread m_thread;
    bool m_running = false;
    std::shared_ptr<std::atomic<bool>> m_cancel;  ///< of the running worker
    std::shared_ptr<int> m_token;                 ///< hand-overs run while it lives
};
