/*
 * Keeps three independent state flags, a list of actions and one touch listener for a node, and
 * turns event bits into calls of the matching actions. Each flag setter ends in needsLayout, which
 * a subclass overrides to redraw from getState. The listener follows the running tree: onEnter and
 * onExit add and drop it, and setTouchEnabled does the same in between. The base touch handlers
 * decline the touch, so a subclass supplies the reaction and calls sendActionsForControlEvents.
 */
#include "ui/Control.h"

#include <algorithm>

#include "event/EventDispatcher.h"
#include "event/EventListener.h"
#include "event/Touch.h"

namespace engine {

Control* Control::create() {
    auto* control = new Control();
    return autoreleasedOrNull(control, control->init());
}

Control::~Control() { dropListener(); }

bool Control::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return true;
}

Control::State Control::getState() const {
    // The flags do not clear each other, so a control disabled while highlighted reports DISABLED,
    // and HIGHLIGHTED again once enabled.
    if (!_enabled) return State::DISABLED;
    if (_highlighted) return State::HIGHLIGHTED;
    if (_selected) return State::SELECTED;
    return State::NORMAL;
}

void Control::setEnabled(bool enabled) {
    _enabled = enabled;
    needsLayout();
}

void Control::setSelected(bool selected) {
    _selected = selected;
    needsLayout();
}

void Control::setHighlighted(bool highlighted) {
    _highlighted = highlighted;
    needsLayout();
}

void Control::addTargetWithActionForControlEvents(Ref* target, Handler action, EventType events) {
    if (!action || static_cast<unsigned int>(events) == 0) return;
    // Entries are not merged: adding the same target and action twice runs the action twice per
    // event.
    _invocations.push_back({target, std::move(action), static_cast<unsigned int>(events)});
}

void Control::removeTargetWithActionForControlEvents(Ref* target, EventType events) {
    unsigned int bits = static_cast<unsigned int>(events);
    for (auto it = _invocations.begin(); it != _invocations.end();) {
        if (target && it->target != target) {
            ++it;
            continue;
        }
        // Only the given bits go: an entry for TOUCH_DOWN and TOUCH_CANCEL (0x81) that loses
        // TOUCH_DOWN keeps 0x80, and it is erased once no bit is left.
        it->events &= ~bits;
        it = it->events == 0 ? _invocations.erase(it) : it + 1;
    }
}

void Control::sendActionsForControlEvents(EventType events) {
    // An action may drop the last other reference to the control.
    retain();
    for (int i = 0; i < kEventTypeCount; ++i) {
        unsigned int bit = 1u << i;
        if ((static_cast<unsigned int>(events) & bit) == 0) continue;
        // The actions are copied out first because a running action may add or remove entries,
        // which could invalidate a loop over _invocations itself.
        std::vector<Handler> actions;
        for (const Invocation& invocation : _invocations)
            if (invocation.events & bit) actions.push_back(invocation.action);
        for (const Handler& action : actions) action(this, static_cast<EventType>(bit));
    }
    release();
}

void Control::setSwallowTouches(bool swallow) {
    _swallowTouches = swallow;
    if (_listener) _listener->setSwallowTouches(swallow);
}

void Control::setTouchEnabled(bool enabled) {
    if (enabled == _touchEnabled) return;
    _touchEnabled = enabled;
    // Outside the running tree, enabling only sets the flag; onEnter registers the listener later.
    if (!enabled)
        dropListener();
    else if (isRunning())
        registerListener();
}

bool Control::isTouchInside(Touch* touch) const {
    Node* parent = getParent();
    if (!touch || !parent || isClippedAt(touch->getLocation())) return false;
    return getBoundingBox().containsPoint(parent->convertToNodeSpace(touch->getLocation()));
}

bool Control::hasVisibleParents() const {
    for (const Node* node = this; node; node = node->getParent())
        if (!node->isVisible()) return false;
    return true;
}

bool Control::canReactToTouches() const { return _enabled && hasVisibleParents(); }

bool Control::onTouchBegan(Touch*, Event*) { return false; }
void Control::onTouchMoved(Touch*, Event*) {}
void Control::onTouchEnded(Touch*, Event*) {}
void Control::onTouchCancelled(Touch*, Event*) {}

void Control::onEnter() {
    Node::onEnter();
    if (_touchEnabled) registerListener();
}

void Control::onExit() {
    dropListener();
    Node::onExit();
}

void Control::registerListener() {
    // Both onEnter and setTouchEnabled lead here; the check keeps a second listener from being
    // added.
    if (_listener) return;
    _listener = getEventDispatcher()->addRetainedTouchListener(this, _swallowTouches);
    bindTouchHandlers(_listener, this);
}

void Control::dropListener() { getEventDispatcher()->removeRetainedListener(_listener); }

}  // namespace engine
