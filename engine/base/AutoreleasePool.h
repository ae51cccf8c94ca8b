#pragma once

#include <cstddef>
#include <vector>

namespace engine {

class Ref;

// Objects autoreleased during a frame; the director drains the pool at the end of every frame.
// Main thread only.
class AutoreleasePool {
public:
    static AutoreleasePool* getInstance();

    void addObject(Ref* object);
    // Releases every object once; objects autoreleased while draining wait for the next drain.
    void clear();
    bool contains(const Ref* object) const;
    size_t size() const { return _objects.size(); }

private:
    std::vector<Ref*> _objects;
};

}  // namespace engine
