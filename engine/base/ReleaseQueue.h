#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <mutex>
#include <vector>

namespace engine {

class Ref;

// Releases that wait for a later frame. A large container that lets go of its elements hands
// them here instead of releasing them all at once, so that dropping a big tree costs a few frames
// a little each rather than one frame a lot. The director drains the queue at the end of every
// frame within a time budget and empties it when it ends.
// Adding is thread-safe: a builder on another thread may add the elements of a tree it still owns
// whole; the references then pass to the main thread. Draining runs on the main thread; a release
// during the drain may add more, which wait their turn.
// A holder may keep the queue from draining for a while (a load that wants its frames for itself);
// what is let go meanwhile waits, and the frames after the last hold release it within the budget.
// What waits is bounded: when more is let go than the budgets release (large replies arriving
// frame after frame), each drain releases the oldest beyond kMaxWaiting at once, held or not.
class ReleaseQueue {
public:
    // Containers with more elements than this hand them here when they let go of them.
    static constexpr size_t kLargeContainer = 256;
    // The most objects left waiting at the end of a drain.
    static constexpr size_t kMaxWaiting = kLargeContainer * 1024;

    static ReleaseQueue* getInstance();

    // Takes one reference of each object (nulls are skipped).
    void add(std::vector<Ref*>&& objects);
    // Releases queued objects in the order added until the budget is spent (checked every few
    // releases), then beyond it down to kMaxWaiting; true when some remain.
    bool drain(std::chrono::microseconds budget);
    // Releases everything, including what the releases add; holds do not stop it.
    void drainAll();
    size_t size() const;

    // While any hold is on, drain() releases only what is beyond kMaxWaiting. Holds nest; each
    // hold() needs its endHold().
    void hold();
    void endHold();
    bool isHeld() const;

private:
    ReleaseQueue() = default;
    // Moves up to `most` objects out of the queue; false when it is empty.
    bool take(std::vector<Ref*>& out, size_t most);
    // Releases the oldest objects until at most kMaxWaiting wait.
    void trim();

    mutable std::mutex _mutex;
    std::deque<std::vector<Ref*>> _batches;
    size_t _front = 0;  ///< objects of the first batch already taken
    size_t _size = 0;
    int _holds = 0;  ///< main thread only
};

}  // namespace engine
