#pragma once

#include <functional>

#include "Engine.h"

// The touch switch of a node with its own handlers: while on, one one-by-one touch listener
// registered at scene-graph priority for the owner; while off, none. The switch retains its
// listener, so it can always take it back, even after the dispatcher dropped it on its own.
class HVRTouchSwitch {
public:
    // Gives a new listener its callbacks.
    using Binder = std::function<void(engine::EventListenerTouchOneByOne*)>;

    HVRTouchSwitch(engine::Node* owner, bool swallows, Binder bind);
    ~HVRTouchSwitch();
    HVRTouchSwitch(const HVRTouchSwitch&) = delete;
    HVRTouchSwitch& operator=(const HVRTouchSwitch&) = delete;

    bool isEnabled() const { return m_enabled; }
    // Nothing when unchanged. On registers a new listener unless one exists; off removes it.
    void setEnabled(bool enabled);
    bool isSwallows() const { return m_swallows; }
    // Nothing when unchanged; while on, a new listener carries the new setting.
    void setSwallows(bool swallows);
    // While on, switches off and on again so that a new listener is registered.
    void reRegister();
    // The registered listener; null while off.
    engine::EventListenerTouchOneByOne* getListener() const { return m_listener; }

private:
    void dropListener();

    engine::Node* m_owner;
    bool m_enabled = false;
    engine::EventListenerTouchOneByOne* m_listener = nullptr;
    bool m_swallows;
    Binder m_bind;
};
