#pragma once

#include <functional>
#include <vector>

#include "scene/Node.h"

namespace engine {

class Event;
class EventListenerTouchOneByOne;
class Touch;

// Base of the touch controls: states, target actions by event, and one one-by-one touch listener
// at scene-graph priority, registered while the control is in the running tree.
class Control : public Node {
public:
    // Events, one bit each; combine them with |.
    enum class EventType : unsigned int {
        TOUCH_DOWN = 1u << 0,         ///< a touch began inside the control
        DRAG_INSIDE = 1u << 1,        ///< the touch moved while inside
        DRAG_OUTSIDE = 1u << 2,       ///< the touch moved while outside
        DRAG_ENTER = 1u << 3,         ///< the touch moved from outside to inside
        DRAG_EXIT = 1u << 4,          ///< the touch moved from inside to outside
        TOUCH_UP_INSIDE = 1u << 5,    ///< the touch ended inside
        TOUCH_UP_OUTSIDE = 1u << 6,   ///< the touch ended outside
        TOUCH_CANCEL = 1u << 7,       ///< the system cancelled the touch
        VALUE_CHANGED = 1u << 8,      ///< the control's value changed
    };
    static constexpr int kEventTypeCount = 9;

    // States, one bit each. The current state is DISABLED when not enabled, else HIGHLIGHTED when
    // highlighted, else SELECTED when selected, else NORMAL.
    enum class State : unsigned int {
        NORMAL = 1u << 0,       ///< enabled, not pressed, not selected
        HIGHLIGHTED = 1u << 1,  ///< pressed
        DISABLED = 1u << 2,     ///< not enabled
        SELECTED = 1u << 3,     ///< selected
    };
    static constexpr int kStateCount = 4;

    // An action: the sender is the control, the type the single event that happened.
    using Handler = std::function<void(Ref* sender, EventType event)>;

    static Control* create();
    ~Control() override;

    bool init() override;

    // --- state ---
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return _enabled; }
    virtual void setSelected(bool selected);
    bool isSelected() const { return _selected; }
    virtual void setHighlighted(bool highlighted);
    bool isHighlighted() const { return _highlighted; }
    State getState() const;
    // Brings the look up to date with the state; the base has nothing to lay out.
    virtual void needsLayout() {}

    // --- actions ---
    // The action runs for each of the events given (bits of EventType). The target is not retained;
    // it only names the action for removal.
    void addTargetWithActionForControlEvents(Ref* target, Handler action, EventType events);
    // Removes the actions of the target (every target when null) for the events given.
    void removeTargetWithActionForControlEvents(Ref* target, EventType events);
    // Runs, for each event bit in order, the actions registered for it. Actions added or removed by
    // an action take effect from the next event.
    void sendActionsForControlEvents(EventType events);

    // --- touch ---
    // Stored for callers; the listener stays at scene-graph priority (drawing order decides), so
    // a dialog above a control always comes first whatever the numbers.
    virtual void setTouchPriority(int priority) { _touchPriority = priority; }
    int getTouchPriority() const { return _touchPriority; }
    // On by default: a touch the control takes does not reach the listeners after it.
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return _swallowTouches; }
    // Off: the control takes no touches (the listener is removed).
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return _touchEnabled; }
    EventListenerTouchOneByOne* getTouchListener() const { return _listener; }

    // The touch falls on the control's bounding box in its parent (edges included) and no ancestor
    // clips it away; false without a parent.
    virtual bool isTouchInside(Touch* touch) const;
    // The control and every ancestor are visible.
    bool hasVisibleParents() const;
    // Enabled, visible with all its ancestors: the control may react to touches.
    bool canReactToTouches() const;

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);

    void onEnter() override;
    void onExit() override;

    std::string getDescription() const override { return "Control"; }

protected:
    Control() = default;

private:
    struct Invocation {
        Ref* target;
        Handler action;
        unsigned int events;
    };

    void registerListener();
    void dropListener();

    bool _enabled = true;
    bool _selected = false;
    bool _highlighted = false;
    int _touchPriority = 0;
    bool _swallowTouches = true;
    bool _touchEnabled = true;
    EventListenerTouchOneByOne* _listener = nullptr;  ///< retained; registered while running
    std::vector<Invocation> _invocations;
};

constexpr Control::EventType operator|(Control::EventType a, Control::EventType b) {
    return static_cast<Control::EventType>(static_cast<unsigned int>(a) | static_cast<unsigned int>(b));
}
constexpr Control::EventType operator&(Control::EventType a, Control::EventType b) {
    return static_cast<Control::EventType>(static_cast<unsigned int>(a) & static_cast<unsigned int>(b));
}

}  // namespace engine
