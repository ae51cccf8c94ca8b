#pragma once

#include "base/Ref.h"

// Keeps one object alive until the end of the scope, e.g. a dialog that closes itself from one of
// its own handlers.
class AutoSafeRef {
public:
    explicit AutoSafeRef(engine::Ref* object) : m_object(object) {
        if (m_object) m_object->retain();
    }
    ~AutoSafeRef() {
        if (m_object) m_object->release();
    }
    AutoSafeRef(const AutoSafeRef&) = delete;
    AutoSafeRef& operator=(const AutoSafeRef&) = delete;

private:
    engine::Ref* m_object;
};
