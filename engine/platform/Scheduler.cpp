/*
 * Runs per-frame callbacks, timers and functions queued for the main thread. update() calls the
 * update entries in priority order, then the timers, skipping those of paused targets. While it
 * runs, the lists it walks keep their shape: additions go to pending lists and removals only set a
 * flag, and purge() settles both afterwards. Only the main-thread function queue is guarded by a
 * mutex; the rest must stay on one thread.
 */
#include "platform/Scheduler.h"

#include <algorithm>

namespace engine {

namespace {
// Frame deltas are floats: sums of 1/60 land a hair below a whole second. Time this close to the
// deadline counts as reached.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

// State shared by a target's timers and update entry. The count covers live entries, pending ones
// included; at zero purge() may forget the target.
struct Scheduler::Target {
    bool paused = false;
    int entries = 0;
};

struct Scheduler::UpdateEntry {
    const void* target;
    int priority;
    Callback callback;
    bool deleted = false;
};

struct Scheduler::Timer {
    const void* target;
    std::string key;
    Callback callback;
    float interval;
    // Runs after the first one: 2 means three calls, 0 means one.
    unsigned int repeat;
    float delay;
    bool useDelay;
    double elapsed = 0;  ///< time counted towards the next fire; double so long runs do not drift
    unsigned int timesExecuted = 0;
    bool deleted = false;
};

Scheduler::Scheduler() = default;
// Defined here, where Target is complete, because destroying the owned targets needs the full
// type.
Scheduler::~Scheduler() = default;

Scheduler::Target& Scheduler::targetFor(const void* target, bool paused) {
    auto& slot = _targets[target];
    if (!slot) {
        // The paused argument counts only for a target not yet known; a known one keeps its state.
        slot = std::make_unique<Target>();
        slot->paused = paused;
    }
    return *slot;
}

Scheduler::Target* Scheduler::findTarget(const void* target) const {
    auto it = _targets.find(target);
    return it == _targets.end() ? nullptr : it->second.get();
}

void Scheduler::schedule(const Callback& callback, const void* target, float interval, unsigned int repeat,
                         float delay, bool paused, const std::string& key) {
    for (auto* list : {&_timers, &_pendingTimers}) {
        for (auto& timer : *list) {
            if (!timer->deleted && timer->target == target && timer->key == key) {
                // A live timer with this target and key keeps its callback, repeat count, delay
                // and elapsed time; only the interval changes.
                timer->interval = interval;
                return;
            }
        }
    }
    Target& state = targetFor(target, paused);
    ++state.entries;
    auto timer = std::make_shared<Timer>(Timer{target, key, callback, interval, repeat, delay, delay > 0});
    (_updating ? _pendingTimers : _timers).push_back(std::move(timer));
}

void Scheduler::schedule(const Callback& callback, const void* target, float interval, bool paused,
                         const std::string& key) {
    schedule(callback, target, interval, REPEAT_FOREVER, 0, paused, key);
}

// With no delay it fires in the next update() that reaches it; scheduled from inside a callback,
// that is the following frame's.
void Scheduler::scheduleOnce(const Callback& callback, const void* target, float delay, const std::string& key) {
    schedule(callback, target, 0, 0, delay, false, key);
}

void Scheduler::scheduleUpdate(const void* target, int priority, bool paused, const Callback& callback) {
    // A target has at most one live update entry, so a new one replaces the old.
    unscheduleUpdate(target);
    Target& state = targetFor(target, paused);
    ++state.entries;
    auto entry = std::make_shared<UpdateEntry>(UpdateEntry{target, priority, callback});
    if (_updating) {
        _pendingUpdates.push_back(std::move(entry));
        return;
    }
    // Lower priorities run first, and equal ones in the order added: a new 0 among 0, 0, 5 goes to
    // index 2.
    auto pos = std::upper_bound(_updates.begin(), _updates.end(), priority,
                                [](int p, const std::shared_ptr<UpdateEntry>& e) { return p < e->priority; });
    _updates.insert(pos, std::move(entry));
}

void Scheduler::unschedule(const std::string& key, const void* target) {
    for (auto* list : {&_timers, &_pendingTimers}) {
        for (auto& timer : *list) {
            if (!timer->deleted && timer->target == target && timer->key == key) {
                // Only marked, as the timer may be the one firing now and fireTimer() still reads
                // it after its callback.
                timer->deleted = true;
                noteDeleted(target);
            }
        }
    }
    if (!_updating) purge();
}

void Scheduler::unscheduleUpdate(const void* target) {
    for (auto* list : {&_updates, &_pendingUpdates}) {
        for (auto& entry : *list) {
            if (!entry->deleted && entry->target == target) {
                entry->deleted = true;
                noteDeleted(target);
            }
        }
    }
    if (!_updating) purge();
}

void Scheduler::unscheduleAllForTarget(const void* target) {
    if (!findTarget(target)) return;
    auto drop = [&](auto& list) {
        for (auto& entry : list) {
            if (entry->target != target || entry->deleted) continue;
            entry->deleted = true;
            ++_deletedEntries;
        }
    };
    drop(_timers);
    drop(_pendingTimers);
    drop(_updates);
    drop(_pendingUpdates);
    // The count is cleared in one go, so noteDeleted() is not used here; the target is listed by
    // hand for purge().
    _targets.find(target)->second->entries = 0;
    _emptiedTargets.push_back(target);
    if (!_updating) purge();
}

void Scheduler::unscheduleAll() {
    auto drop = [&](auto& list) {
        for (auto& entry : list) {
            if (entry->deleted) continue;
            entry->deleted = true;
            ++_deletedEntries;
        }
    };
    drop(_timers);
    drop(_pendingTimers);
    drop(_updates);
    drop(_pendingUpdates);
    for (auto& [target, state] : _targets) state->entries = 0;
    // Makes purge() look through the whole target map instead of a list of emptied ones.
    _checkAllTargets = true;
    if (!_updating) purge();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
    for (const auto* list : {&_timers, &_pendingTimers})
        for (const auto& timer : *list)
            if (!timer->deleted && timer->target == target && timer->key == key) return true;
    return false;
}

bool Scheduler::isUpdateScheduled(const void* target) const {
    for (const auto* list : {&_updates, &_pendingUpdates})
        for (const auto& entry : *list)
            if (!entry->deleted && entry->target == target) return true;
    return false;
}

// Has no effect on a target with nothing scheduled, as no state exists to hold the flag.
void Scheduler::pauseTarget(const void* target) {
    if (Target* state = findTarget(target)) state->paused = true;
}

void Scheduler::resumeTarget(const void* target) {
    if (Target* state = findTarget(target)) state->paused = false;
}

bool Scheduler::isTargetPaused(const void* target) const {
    Target* state = findTarget(target);
    return state && state->paused;
}

void Scheduler::runOnMainThread(std::function<void()> function) {
    std::lock_guard<std::mutex> lock(_mainThreadMutex);
    _mainThreadFunctions.push_back(std::move(function));
}

size_t Scheduler::mainThreadQueueSize() const {
    std::lock_guard<std::mutex> lock(_mainThreadMutex);
    return _mainThreadFunctions.size();
}

// The count is taken before running, so functions queued by these functions wait for a later call.
void Scheduler::runMainThreadFunctions() { runQueued(mainThreadQueueSize(), true); }

void Scheduler::drainMainThreadFunctions() { runQueued(mainThreadQueueSize(), false); }

void Scheduler::runQueued(size_t count, bool withBudget) {
    using Clock = std::chrono::steady_clock;
    const BudgetClock now = _mainThreadClock ? _mainThreadClock : BudgetClock(&Clock::now);
    const Clock::time_point deadline = withBudget ? now() + _mainThreadBudget : Clock::time_point::max();
    for (size_t done = 0; done < count; ++done) {
        // The first function runs whatever the budget, so the queue moves on even when the budget
        // is zero.
        if (done > 0 && now() >= deadline) break;
        std::function<void()> function;
        {
            std::lock_guard<std::mutex> lock(_mainThreadMutex);
            if (_mainThreadFunctions.empty()) break;
            // Moved out and popped before the call, so a nested run cannot take the same function
            // again.
            function = std::move(_mainThreadFunctions.front());
            _mainThreadFunctions.pop_front();
        }
        // Outside the lock: the function may queue more.
        function();
    }
}

// Adds the step to the timer and fires as often as the time covers. With delay 1, interval 0.5 and
// a step of 1.6 it fires with 1, then with 0.5, and keeps 0.1 for the next step.
void Scheduler::fireTimer(Timer& timer, float dt) {
    timer.elapsed += dt;
    auto fire = [&](float step) {
        timer.callback(step);
        ++timer.timesExecuted;
        // A callback may have unscheduled this timer and set a new one under the same key; without
        // the last test, unschedule() would remove that new one.
        if (timer.repeat != REPEAT_FOREVER && timer.timesExecuted > timer.repeat && !timer.deleted) {
            unschedule(timer.key, timer.target);
        }
    };
    if (timer.useDelay) {
        if (timer.elapsed + kTimeTolerance < timer.delay) return;
        timer.elapsed -= timer.delay;
        timer.useDelay = false;
        fire(timer.delay);
        // Without an interval the timer runs once per update, so it must not fall through and fire
        // again in this step.
        if (timer.deleted || timer.interval <= 0) {
            timer.elapsed = 0;
            return;
        }
    }
    if (timer.interval <= 0) {
        timer.elapsed = 0;
        fire(dt);
        return;
    }
    // Catch up on whole intervals, so long steps keep real time.
    while (timer.elapsed + kTimeTolerance >= timer.interval && !timer.deleted) {
        // Subtracting instead of zeroing carries the remainder over, so the firing rate does not
        // drift.
        timer.elapsed -= timer.interval;
        fire(timer.interval);
    }
}

void Scheduler::update(float dt) {
    _updating = true;
    for (size_t i = 0; i < _updates.size(); ++i) {
        // The raw pointer holds through the callback, since nothing is erased from the list until
        // purge().
        UpdateEntry* entry = _updates[i].get();
        if (entry->deleted) continue;
        Target* state = findTarget(entry->target);
        if (state && state->paused) continue;
        entry->callback(dt);
    }
    for (size_t i = 0; i < _timers.size(); ++i) {
        Timer* timer = _timers[i].get();
        if (timer->deleted) continue;
        Target* state = findTarget(timer->target);
        // A paused timer gains no elapsed time, so it does not catch up when resumed.
        if (state && state->paused) continue;
        fireTimer(*timer, dt);
    }
    _updating = false;
    purge(true);
}

void Scheduler::noteDeleted(const void* target) {
    ++_deletedEntries;
    Target* state = findTarget(target);
    // The target is only noted here; it keeps its paused state if something is scheduled for it
    // again before purge().
    if (state && --state->entries <= 0) _emptiedTargets.push_back(target);
}

void Scheduler::purge(bool frameEnd) {
    // Deleted entries are skipped wherever the lists are read: they are swept once a frame, or
    // sooner when they pile up, not on every removal.
    const size_t listed = _timers.size() + _updates.size();
    // Between frames, 200 listed entries are swept at the 165th removal (200 / 2 + 64 = 164 is not
    // enough).
    if (_deletedEntries > 0 && (frameEnd || _deletedEntries > listed / 2 + 64)) {
        auto removeDeleted = [](auto& list) {
            list.erase(std::remove_if(list.begin(), list.end(), [](const auto& e) { return e->deleted; }), list.end());
        };
        removeDeleted(_timers);
        removeDeleted(_updates);
        removeDeleted(_pendingTimers);
        removeDeleted(_pendingUpdates);
        _deletedEntries = 0;
    }
    // Moved after the sweep, so entries both added and removed during the frame never reach the
    // main lists.
    for (auto& timer : _pendingTimers) _timers.push_back(std::move(timer));
    _pendingTimers.clear();
    for (auto& entry : _pendingUpdates) {
        auto pos = std::upper_bound(_updates.begin(), _updates.end(), entry->priority,
                                    [](int p, const std::shared_ptr<UpdateEntry>& e) { return p < e->priority; });
        _updates.insert(pos, std::move(entry));
    }
    _pendingUpdates.clear();
    // A target without entries is forgotten with its paused state (only those that lost one).
    if (_checkAllTargets) {
        for (auto it = _targets.begin(); it != _targets.end();) {
            if (it->second->entries <= 0)
                it = _targets.erase(it);
            else
                ++it;
        }
        _checkAllTargets = false;
    } else {
        for (const void* target : _emptiedTargets) {
            auto it = _targets.find(target);
            // The target may be noted twice or have gained entries since, so both its presence and
            // its count are checked again.
            if (it != _targets.end() && it->second->entries <= 0) _targets.erase(it);
        }
    }
    _emptiedTargets.clear();
}

// Counts live timers only, including those still waiting to join the main list.
size_t Scheduler::timerCount() const {
    size_t n = 0;
    for (const auto* list : {&_timers, &_pendingTimers})
        for (const auto& timer : *list)
            if (!timer->deleted) ++n;
    return n;
}

}  // namespace engine
