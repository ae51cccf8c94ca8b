#pragma once

#include <cassert>
#include <cstdint>

namespace engine {

// Intrusive reference count. A new object holds one reference owned by its creator.
class Ref {
public:
    virtual ~Ref();

    void retain() {
        assert(_referenceCount > 0 && "retain on a released object");
        ++_referenceCount;
    }
    void release() {
        assert(_referenceCount > 0 && "release on a released object");
        if (--_referenceCount == 0) delete this;
    }
    // Hands the creator's reference to the current autorelease pool.
    Ref* autorelease();
    unsigned int getReferenceCount() const { return _referenceCount; }
    // Set once the object was handed to a script; its destruction is then told to the script
    // engine.
    void markScriptObject() { _scriptObject = true; }
    bool isScriptObject() const { return _scriptObject; }

protected:
    Ref() = default;
    Ref(const Ref&) : _referenceCount(1) {}
    Ref& operator=(const Ref&) { return *this; }

private:
    unsigned int _referenceCount = 1;
    bool _scriptObject = false;
};

// The end of every create(): autoreleases an initialised object, deletes a failed one.
template <typename T>
T* autoreleasedOrNull(T* object, bool initialised) {
    if (!initialised) {
        delete object;
        return nullptr;
    }
    object->autorelease();
    return object;
}

}  // namespace engine
