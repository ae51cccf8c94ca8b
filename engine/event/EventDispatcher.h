#pragma once

#include <vector>

#include "event/EventListener.h"

namespace engine {

class Event;
class Node;
class Touch;

// Delivers touches and keys to listeners in priority order: fixed priorities below 0 (lowest
// first), then scene-graph listeners from the topmost node in drawing order down, then fixed
// priorities above 0. A touch event goes to the one-by-one listeners first; the touches none of
// them swallowed then go, together, to the all-at-once listeners in the same order. Scene-graph listeners are paused with their node and only hear events while
// their node is in the running scene. Listeners added during a dispatch join after it; removed ones
// are skipped at once.
class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();

    // The dispatcher retains the listener until it is removed.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // priority must not be 0.
    void addEventListenerWithFixedPriority(EventListener* listener, int priority);
    void removeEventListener(EventListener* listener);
    // A one-by-one touch listener registered with the node's scene-graph priority and retained once
    // more for the caller, who sets its callbacks and gives it back with removeRetainedListener.
    EventListenerTouchOneByOne* addRetainedTouchListener(Node* node, bool swallowTouches);
    // Removes the listener, drops the caller's reference and empties the slot; nothing when empty.
    template <typename L>
    void removeRetainedListener(L*& listener) {
        if (!listener) return;
        removeEventListener(listener);
        listener->release();
        listener = nullptr;
    }
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeAllEventListeners();
    void pauseEventListenersForTarget(Node* node, bool recursive = false);
    void resumeEventListenersForTarget(Node* node, bool recursive = false);

    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

    void dispatchEvent(Event* event);

    // Registered listeners, for tests and diagnostics.
    size_t listenerCount() const;
    bool hasListener(const EventListener* listener) const;

private:
    std::vector<EventListener*> sortedListeners(EventListener::Type type);
    void dispatchTouchEvent(EventTouch* event);
    void dispatchAllAtOnce(EventTouch* event, const std::vector<EventListener*>& listeners,
                           const std::vector<Touch*>& touches);
    void dispatchKeyboardEvent(EventKeyboard* event);
    void forgetTouch(const Touch* touch);
    void commitPending();

    std::vector<EventListener*> _listeners;
    std::vector<EventListener*> _pending;
    int _dispatching = 0;
    bool _enabled = true;
    unsigned int _nextOrder = 1;
};

}  // namespace engine
