#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "Ext/HVRSingleton.h"
#include "base/Ref.h"

// One registration: a member function of the target under a notification name, with an optional
// sender filter. Neither the target nor the sender is retained.
class HVRNotificationObserver : public engine::Ref {
public:
    using Callback = std::function<void(engine::Ref*)>;

    HVRNotificationObserver(const void* target, Callback callback, std::string name, engine::Ref* sender);

    // Calls the callback with the object; a name-aware observer also passes the name.
    virtual void performSelector(engine::Ref* object, const std::string& name);

    const void* getTarget() const { return m_target; }
    const std::string& getName() const { return m_name; }
    engine::Ref* getSender() const { return m_sender; }
    // Set once the registration is dropped; a post in progress then skips it.
    bool isRemoved() const { return m_removed; }
    void markRemoved() { m_removed = true; }

private:
    const void* m_target;
    Callback m_callback;
    std::string m_name;
    engine::Ref* m_sender;
    bool m_removed = false;
};

// An observer whose callback also receives the notification name.
class HVRNameNotificationObserver : public HVRNotificationObserver {
public:
    using NameCallback = std::function<void(engine::Ref*, const std::string&)>;

    HVRNameNotificationObserver(const void* target, NameCallback callback, std::string name, engine::Ref* sender);

    void performSelector(engine::Ref* object, const std::string& name) override;

private:
    NameCallback m_nameCallback;
};

// Named events between components. Main thread only; the Java host's posts come in through
// postFromHost, which hands them to the main thread.
class HVRNotificationCenter {
public:
    // Releases every observer and destroys the centre; the next use starts empty.
    HVR_SINGLETON(HVRNotificationCenter, sharedNotificationCenter, purgeNotificationCenter)

    // Registers target->method(object). Ignored when the target already observes the name.
    template <typename T, typename C>
    void addObserver(T* target, void (C::*method)(engine::Ref*), const std::string& name,
                     engine::Ref* sender = nullptr) {
        static_assert(std::is_base_of<C, T>::value, "the method must belong to the target");
        if (!target || !method) return;
        addObserverEntry(new HVRNotificationObserver(
            targetKey(target), [target, method](engine::Ref* object) { (target->*method)(object); }, name, sender));
    }

    // Registers target->method(object, name). Ignored when the target already observes the name.
    template <typename T, typename C>
    void addObserver(T* target, void (C::*method)(engine::Ref*, const std::string&), const std::string& name,
                     engine::Ref* sender = nullptr) {
        static_assert(std::is_base_of<C, T>::value, "the method must belong to the target");
        if (!target || !method) return;
        addObserverEntry(new HVRNameNotificationObserver(
            targetKey(target),
            [target, method](engine::Ref* object, const std::string& posted) { (target->*method)(object, posted); },
            name, sender));
    }

    template <typename T>
    void removeObserver(const T* target, const std::string& name) {
        removeObserverByKey(targetKey(target), name);
    }

    template <typename T>
    bool observerExisted(const T* target, const std::string& name) const {
        return observerExistedByKey(targetKey(target), name);
    }

    // Calls, in registration order, every observer of the name whose sender filter is null, is the
    // object, or when the object is null. The argument is the object, or else the observer's sender.
    // Observers removed during the post are not called; observers added during it wait for the next.
    void postNotification(std::string_view name, engine::Ref* object = nullptr);

    // A post from the Java host, from any thread: runs at once on the main thread, otherwise at the
    // main thread's next step. With an argument the object is an autoreleased engine string.
    static void postFromHost(const std::string& name, const std::string& argument, bool hasArgument);

    size_t observerCount() const { return m_observers.size(); }

private:
    HVRNotificationCenter() = default;
    ~HVRNotificationCenter();
    HVRNotificationCenter(const HVRNotificationCenter&) = delete;
    HVRNotificationCenter& operator=(const HVRNotificationCenter&) = delete;

    // The identity of a target: its reference-counted base when it has one, so registrations made
    // through one class and removed through another (or from a base destructor) still match.
    template <typename T>
    static const void* targetKey(const T* target) {
        if constexpr (std::is_base_of<engine::Ref, T>::value)
            return static_cast<const void*>(static_cast<const engine::Ref*>(target));
        else
            return static_cast<const void*>(target);
    }

    // Takes the creator's reference of the observer; drops it when the target is registered already.
    void addObserverEntry(HVRNotificationObserver* observer);
    void removeObserverByKey(const void* target, const std::string& name);
    bool observerExistedByKey(const void* target, const std::string& name) const;

    std::multimap<std::string, HVRNotificationObserver*, std::less<>> m_observers;  ///< found by a name's view
};
