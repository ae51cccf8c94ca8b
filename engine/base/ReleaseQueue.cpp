/*
 * Keeps references that wait for release in a deque of batches, oldest first, and lets them go in
 * small groups. add() appends a whole vector, take() moves objects out from the front, and
 * drain(), trim() and drainAll() release what take() gave them. The mutex is held only while the
 * queue itself changes: it is not recursive, so a release that came back into add() with it held
 * would lock up. _holds has no lock of its own and relies on staying on one thread.
 */
#include "base/ReleaseQueue.h"

#include <algorithm>

#include "base/Ref.h"

namespace engine {

namespace {

// Objects taken out of the queue at a time; the budget is checked after each such group.
constexpr size_t kGroup = 16;

}  // namespace

ReleaseQueue* ReleaseQueue::getInstance() {
    // Never destroyed: what is still queued at exit stays reachable.
    static ReleaseQueue* queue = new ReleaseQueue();
    return queue;
}

void ReleaseQueue::add(std::vector<Ref*>&& objects) {
    // Nulls go before the count is taken, so _size counts real references only and a vector of
    // nulls adds no batch.
    objects.erase(std::remove(objects.begin(), objects.end(), nullptr), objects.end());
    if (objects.empty()) return;
    std::lock_guard<std::mutex> lock(_mutex);
    _size += objects.size();
    _batches.push_back(std::move(objects));
}

bool ReleaseQueue::take(std::vector<Ref*>& out, size_t most) {
    out.clear();
    std::lock_guard<std::mutex> lock(_mutex);
    while (out.size() < most && !_batches.empty()) {
        std::vector<Ref*>& batch = _batches.front();
        // Takes what is still wanted or what the batch has left, whichever is less. With batches
        // of 10 and 20 and `most` 16, the first gives 10 and is popped, the second gives 6 and
        // _front stays at 6.
        const size_t n = std::min(most - out.size(), batch.size() - _front);
        out.insert(out.end(), batch.begin() + static_cast<long>(_front), batch.begin() + static_cast<long>(_front + n));
        _front += n;
        if (_front == batch.size()) {
            _batches.pop_front();
            _front = 0;
        }
    }
    _size -= out.size();
    return !out.empty();
}

bool ReleaseQueue::drain(std::chrono::microseconds budget) {
    if (_holds == 0) {
        using Clock = std::chrono::steady_clock;
        const Clock::time_point end = Clock::now() + budget;
        std::vector<Ref*> group;
        group.reserve(kGroup);
        while (take(group, kGroup)) {
            // Released outside the lock: a release may add the elements of another large container.
            for (Ref* object : group) object->release();
            // The clock is read after a group, so even a budget of zero releases up to kGroup
            // objects per drain.
            if (Clock::now() >= end) break;
        }
    }
    trim();
    return size() > 0;
}

void ReleaseQueue::trim() {
    std::vector<Ref*> group;
    // The size is read again each round because the releases below may have added more.
    for (size_t waiting = size(); waiting > kMaxWaiting; waiting = size()) {
        if (!take(group, waiting - kMaxWaiting)) break;
        for (Ref* object : group) object->release();
    }
}

void ReleaseQueue::drainAll() {
    std::vector<Ref*> group;
    while (take(group, kGroup))
        for (Ref* object : group) object->release();
}

void ReleaseQueue::hold() { ++_holds; }

void ReleaseQueue::endHold() {
    if (_holds > 0) --_holds;
}

bool ReleaseQueue::isHeld() const { return _holds > 0; }

size_t ReleaseQueue::size() const {
    std::lock_guard<std::mutex> lock(_mutex);
    return _size;
}

}  // namespace engine
