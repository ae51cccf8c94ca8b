#include "base/AutoreleasePool.h"

#include <algorithm>

#include "base/Ref.h"

namespace engine {

AutoreleasePool* AutoreleasePool::getInstance() {
    static AutoreleasePool pool;
    return &pool;
}

void AutoreleasePool::addObject(Ref* object) { _objects.push_back(object); }

namespace {
// The emptied list of the last drain (the pool is one per process): a frame's pool does not grow
// from nothing again. Kept up to a bound of entries.
std::vector<Ref*>& spare() {
    static auto* kept = new std::vector<Ref*>();  // never destroyed: pools drain until the end
    return *kept;
}
constexpr size_t kKeptCapacity = 1 << 16;
}  // namespace

void AutoreleasePool::clear() {
    std::vector<Ref*> draining = std::move(spare());
    draining.clear();
    draining.swap(_objects);
    for (Ref* object : draining) object->release();
    draining.clear();
    if (draining.capacity() <= kKeptCapacity && draining.capacity() > spare().capacity()) spare() = std::move(draining);
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(_objects.begin(), _objects.end(), object) != _objects.end();
}

}  // namespace engine
