#pragma once

#include <chrono>
#include <climits>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

// Per-frame updates by priority, interval timers, one-shot timers and the run-on-main-thread queue.
// Callbacks may schedule or unschedule anything during a step: removals take effect at once,
// additions start with the next step.
class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned int REPEAT_FOREVER = UINT_MAX - 1;

    Scheduler();
    ~Scheduler();

    // Fires after `delay`, then every `interval` seconds (every step when 0); `repeat` more times
    // after the first, or forever. Scheduling a key again changes its interval.
    void schedule(const Callback& callback, const void* target, float interval, unsigned int repeat, float delay,
                  bool paused, const std::string& key);
    void schedule(const Callback& callback, const void* target, float interval, bool paused, const std::string& key);
    void scheduleOnce(const Callback& callback, const void* target, float delay, const std::string& key);
    // One per-frame callback per target; lower priorities run first.
    void scheduleUpdate(const void* target, int priority, bool paused, const Callback& callback);

    void unschedule(const std::string& key, const void* target);
    void unscheduleUpdate(const void* target);
    void unscheduleAllForTarget(const void* target);
    void unscheduleAll();
    bool isScheduled(const std::string& key, const void* target) const;
    bool isUpdateScheduled(const void* target) const;

    // Paused targets keep their callbacks but neither run nor count time.
    void pauseTarget(const void* target);
    void resumeTarget(const void* target);
    bool isTargetPaused(const void* target) const;

    // Thread-safe: the function runs on the main thread at a next step, in the order queued.
    void runOnMainThread(std::function<void()> function);
    // Runs the functions queued before the call, oldest first, until the step's budget is spent
    // (the first always runs); the rest wait for the next step, as do functions queued meanwhile.
    void runMainThreadFunctions();
    // Runs every function queued before the call, whatever the budget (the director's end).
    void drainMainThreadFunctions();
    // Thread-safe: the number of functions waiting.
    size_t mainThreadQueueSize() const;
    // Main-thread work per step: half a frame at 60 frames a second unless set.
    static constexpr std::chrono::microseconds kDefaultMainThreadBudget{8000};
    void setMainThreadBudget(std::chrono::microseconds budget) { _mainThreadBudget = budget; }
    std::chrono::microseconds getMainThreadBudget() const { return _mainThreadBudget; }
    // The clock the budget is measured with (the steady clock unless set; an empty one restores it).
    using BudgetClock = std::function<std::chrono::steady_clock::time_point()>;
    void setMainThreadClock(BudgetClock clock) { _mainThreadClock = std::move(clock); }

    // One step: per-frame updates (by priority), then timers (in scheduling order).
    void update(float dt);

    size_t timerCount() const;

private:
    struct Target;
    struct UpdateEntry;
    struct Timer;

    Target& targetFor(const void* target, bool paused);
    Target* findTarget(const void* target) const;
    void purge(bool frameEnd = false);
    // An entry of the target was deleted: counted, and the target checked at the next purge.
    void noteDeleted(const void* target);
    void fireTimer(Timer& timer, float dt);

    std::unordered_map<const void*, std::unique_ptr<Target>> _targets;
    std::vector<std::shared_ptr<UpdateEntry>> _updates;
    std::vector<std::shared_ptr<Timer>> _timers;
    std::vector<std::shared_ptr<UpdateEntry>> _pendingUpdates;
    std::vector<std::shared_ptr<Timer>> _pendingTimers;
    bool _updating = false;
    size_t _deletedEntries = 0;                 ///< deleted entries still in the lists
    std::vector<const void*> _emptiedTargets;   ///< targets that lost entries since the last purge
    bool _checkAllTargets = false;

    // Runs up to `count` queued functions; with a budget, stops once it is spent.
    void runQueued(size_t count, bool withBudget);

    mutable std::mutex _mainThreadMutex;
    std::deque<std::function<void()>> _mainThreadFunctions;
    std::chrono::microseconds _mainThreadBudget = kDefaultMainThreadBudget;
    BudgetClock _mainThreadClock;
};

}  // namespace engine
