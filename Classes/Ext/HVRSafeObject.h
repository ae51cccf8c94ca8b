#pragma once

#include <cstddef>

#include "base/Ref.h"

// Holds one retained reference to a reference-counted object; the member type for every object a
// class keeps alive across frames. Assigning the held object again, or the holder to itself, keeps
// the count unchanged.
template <typename T>
class HVRSafeObject {
public:
    HVRSafeObject() = default;
    HVRSafeObject(T* object) : m_object(object) {  // implicit, like the raw member it replaces
        if (m_object) m_object->retain();
    }
    HVRSafeObject(const HVRSafeObject& other) : HVRSafeObject(other.m_object) {}
    HVRSafeObject(HVRSafeObject&& other) noexcept : m_object(other.m_object) { other.m_object = nullptr; }
    ~HVRSafeObject() {
        if (m_object) m_object->release();
    }

    // Retains the new object before releasing the old one, so the held object may be assigned again.
    HVRSafeObject& operator=(T* object) {
        if (object) object->retain();
        T* old = m_object;
        m_object = object;
        if (old) old->release();
        return *this;
    }
    HVRSafeObject& operator=(const HVRSafeObject& other) { return *this = other.m_object; }
    HVRSafeObject& operator=(HVRSafeObject&& other) noexcept {
        if (this != &other) {
            T* old = m_object;
            m_object = other.m_object;
            other.m_object = nullptr;
            if (old) old->release();
        }
        return *this;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }

    friend bool operator==(const HVRSafeObject& a, const HVRSafeObject& b) { return a.m_object == b.m_object; }
    friend bool operator!=(const HVRSafeObject& a, const HVRSafeObject& b) { return a.m_object != b.m_object; }
    friend bool operator==(const HVRSafeObject& a, const T* b) { return a.m_object == b; }
    friend bool operator!=(const HVRSafeObject& a, const T* b) { return a.m_object != b; }
    friend bool operator==(const T* a, const HVRSafeObject& b) { return a == b.m_object; }
    friend bool operator!=(const T* a, const HVRSafeObject& b) { return a != b.m_object; }
    friend bool operator==(const HVRSafeObject& a, std::nullptr_t) { return a.m_object == nullptr; }
    friend bool operator!=(const HVRSafeObject& a, std::nullptr_t) { return a.m_object != nullptr; }
    friend bool operator==(std::nullptr_t, const HVRSafeObject& b) { return b.m_object == nullptr; }
    friend bool operator!=(std::nullptr_t, const HVRSafeObject& b) { return b.m_object != nullptr; }

private:
    T* m_object = nullptr;
};
