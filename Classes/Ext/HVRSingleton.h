#pragma once

#include <type_traits>
#include <utility>

#include "base/Ref.h"

// Every live singleton's purge, in the order the singletons were created. Main thread only.
class HVRSingletonRegistry {
public:
    using Purge = void (*)();

    // Purges every live singleton, the newest first, so that one made while another was being made
    // (or used by another's teardown) goes after it; a singleton a purge creates again is purged
    // too. Afterwards no singleton exists.
    static void purgeAll();
    // How many singletons exist.
    static int liveCount();

    static void added(Purge purge);
    static void removed(Purge purge);
};

// The one instance of T, made with `new T()` on first use and registered once made. T may define
// `void initSingleton()`, run once the accessor answers the new instance, and
// `static void destroySingleton(T*)`, which replaces the default end (release() for a Ref, delete
// otherwise) and runs once the accessor no longer answers it. Main thread only.
template <typename T>
class HVRSingleton {
public:
    static T* instance() {
        if (!s_instance) {
            s_instance = new T();
            if constexpr (hasInit<T>(0)) s_instance->initSingleton();
            HVRSingletonRegistry::added(&purge);
        }
        return s_instance;
    }
    // The instance when it exists, without making one.
    static T* existing() { return s_instance; }
    // Ends the instance; the next instance() makes a fresh one.
    static void purge() {
        T* old = s_instance;
        if (!old) return;
        s_instance = nullptr;
        HVRSingletonRegistry::removed(&purge);
        if constexpr (hasDestroy<T>(0)) {
            T::destroySingleton(old);
        } else if constexpr (std::is_base_of<engine::Ref, T>::value) {
            old->release();
        } else {
            delete old;
        }
    }

private:
    template <typename U>
    static constexpr auto hasInit(int) -> decltype(std::declval<U&>().initSingleton(), bool()) {
        return true;
    }
    template <typename U>
    static constexpr bool hasInit(...) {
        return false;
    }
    template <typename U>
    static constexpr auto hasDestroy(int) -> decltype(U::destroySingleton(std::declval<U*>()), bool()) {
        return true;
    }
    template <typename U>
    static constexpr bool hasDestroy(...) {
        return false;
    }

    static inline T* s_instance = nullptr;
};

// In a public section of T: the accessor under the name its callers use, and access for the
// template to T's constructor, destructor and hooks.
#define HVR_SINGLETON_ACCESSOR(T, accessor) \
    friend class HVRSingleton<T>;          \
    static T* accessor() { return HVRSingleton<T>::instance(); }

// The accessor and the purge under the names callers use; after the purge the accessor makes a
// fresh instance.
#define HVR_SINGLETON(T, accessor, purgeName) \
    HVR_SINGLETON_ACCESSOR(T, accessor)       \
    static void purgeName() { HVRSingleton<T>::purge(); }
