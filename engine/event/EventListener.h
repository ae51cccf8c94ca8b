#pragma once

#include <functional>
#include <vector>

#include "base/Ref.h"
#include "event/Event.h"

namespace engine {

class Node;
class Touch;

class EventListener : public Ref {
public:
    enum class Type { TOUCH_ONE_BY_ONE, TOUCH_ALL_AT_ONCE, KEYBOARD };

    Type getType() const { return _type; }
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }
    bool isPaused() const { return _paused; }
    bool isRegistered() const { return _registered; }
    // The node of a scene-graph listener; null for fixed priority.
    Node* getAssociatedNode() const { return _node; }
    int getFixedPriority() const { return _fixedPriority; }

protected:
    explicit EventListener(Type type) : _type(type) {}

private:
    friend class EventDispatcher;

    Type _type;
    bool _enabled = true;
    bool _paused = false;
    bool _registered = false;
    Node* _node = nullptr;
    int _fixedPriority = 0;
    unsigned int _order = 0;
};

// Gets each touch on its own. A listener that answers true to began claims the touch and gets
// its moved, ended or cancelled; a swallowing listener hides claimed touches from listeners after it.
class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { _swallowTouches = swallow; }
    bool isSwallowTouches() const { return _swallowTouches; }

    const std::vector<Touch*>& getClaimedTouches() const { return _claimedTouches; }

private:
    friend class EventDispatcher;
    EventListenerTouchOneByOne() : EventListener(Type::TOUCH_ONE_BY_ONE) {}

    bool _swallowTouches = false;
    std::vector<Touch*> _claimedTouches;
};

// Binds the listener's four callbacks to the handler's onTouchBegan, onTouchMoved, onTouchEnded
// and onTouchCancelled, so overrides in derived classes receive the touches.
template <typename T>
void bindTouchHandlers(EventListenerTouchOneByOne* listener, T* handler) {
    listener->onTouchBegan = [handler](Touch* touch, Event* event) { return handler->onTouchBegan(touch, event); };
    listener->onTouchMoved = [handler](Touch* touch, Event* event) { handler->onTouchMoved(touch, event); };
    listener->onTouchEnded = [handler](Touch* touch, Event* event) { handler->onTouchEnded(touch, event); };
    listener->onTouchCancelled = [handler](Touch* touch, Event* event) { handler->onTouchCancelled(touch, event); };
}

// Gets every touch of an event together (several fingers: pinches). It hears the touches that no
// swallowing one-by-one listener claimed, after all one-by-one listeners; it claims nothing, so
// every all-at-once listener hears them unless one stops the event.
class EventListenerTouchAllAtOnce : public EventListener {
public:
    static EventListenerTouchAllAtOnce* create();

    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesBegan;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesMoved;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesEnded;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesCancelled;

private:
    EventListenerTouchAllAtOnce() : EventListener(Type::TOUCH_ALL_AT_ONCE) {}
};

// Binds the four callbacks to the handler's onTouchesBegan, onTouchesMoved, onTouchesEnded and
// onTouchesCancelled.
template <typename T>
void bindTouchesHandlers(EventListenerTouchAllAtOnce* listener, T* handler) {
    listener->onTouchesBegan = [handler](const std::vector<Touch*>& touches, Event* event) {
        handler->onTouchesBegan(touches, event);
    };
    listener->onTouchesMoved = [handler](const std::vector<Touch*>& touches, Event* event) {
        handler->onTouchesMoved(touches, event);
    };
    listener->onTouchesEnded = [handler](const std::vector<Touch*>& touches, Event* event) {
        handler->onTouchesEnded(touches, event);
    };
    listener->onTouchesCancelled = [handler](const std::vector<Touch*>& touches, Event* event) {
        handler->onTouchesCancelled(touches, event);
    };
}

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;

private:
    EventListenerKeyboard() : EventListener(Type::KEYBOARD) {}
};

}  // namespace engine
