/*
 * Actions that do their whole work in a single update, ignoring the progress passed in: calling a
 * function, removing the target node, showing, hiding or placing it. The callback kinds share one
 * path, in which update() calls the virtual execute(), so a variant changes only execute().
 * Objects a callback depends on are retained by the action and released in its destructor.
 */
#include "action/ActionInstant.h"

#include "scene/Node.h"

namespace engine {

// --- CallFunc ---

CallFunc* CallFunc::create(std::function<void()> function) {
    // Calling an empty std::function throws, so it is refused here and the caller gets null.
    if (!function) return nullptr;
    auto* action = new CallFunc();
    action->_function = std::move(function);
    return autoreleasedOrNull(action, true);
}

CallFunc* CallFunc::createWithTarget(Ref* target, std::function<void()> function) {
    auto* action = new CallFunc();
    action->_function = std::move(function);
    action->setCallTarget(target);
    return autoreleasedOrNull(action, true);
}

CallFunc::~CallFunc() {
    if (_callTarget) _callTarget->release();
}

void CallFunc::setCallTarget(Ref* target) {
    // Retain comes before release so that setting the same target again can't destroy it in
    // between.
    if (target) target->retain();
    if (_callTarget) _callTarget->release();
    _callTarget = target;
}

void CallFunc::execute() {
    // The function may release the last outside reference to this action.
    retain();
    if (_function) _function();
    release();
}

// Each update runs the callback again; nothing here remembers an earlier call.
void CallFunc::update(float) { execute(); }

// --- CallFuncN ---

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    if (!function) return nullptr;
    auto* action = new CallFuncN();
    action->_functionN = std::move(function);
    return autoreleasedOrNull(action, true);
}

void CallFuncN::execute() {
    retain();
    _functionN(_target);
    release();
}

// --- CallFuncO ---

CallFuncO* CallFuncO::createWithTarget(Ref* target, std::function<void(Ref*)> function, Ref* object) {
    auto* action = new CallFuncO();
    action->_functionO = std::move(function);
    action->setCallTarget(target);
    action->setObject(object);
    return autoreleasedOrNull(action, true);
}

CallFuncO* CallFuncO::create(std::function<void(Ref*)> function, Ref* object) {
    // A null target is fine: setCallTarget() skips the retain and getTargetCallback() then returns
    // null.
    return createWithTarget(nullptr, std::move(function), object);
}

CallFuncO::~CallFuncO() {
    if (_object) _object->release();
}

void CallFuncO::setObject(Ref* object) {
    // Same order as in setCallTarget(), for the case that the object is already the stored one.
    if (object) object->retain();
    if (_object) _object->release();
    _object = object;
}

void CallFuncO::execute() {
    // The call may replace the object or drop the last reference to this action.
    retain();
    // The local pointer keeps the release below paired with this retain, even if the function
    // calls setObject().
    Ref* object = _object;
    if (object) object->retain();
    _functionO(object);
    if (object) object->release();
    release();
}

// --- RemoveSelf ---

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* action = new RemoveSelf();
    action->_cleanup = cleanup;
    return autoreleasedOrNull(action, true);
}

void RemoveSelf::update(float) {
    if (_target) _target->removeFromParentAndCleanup(_cleanup);
}

// --- Show, Hide, Place ---

Show* Show::create() { return autoreleasedOrNull(new Show(), true); }

void Show::update(float) {
    if (_target) _target->setVisible(true);
}

Hide* Hide::create() { return autoreleasedOrNull(new Hide(), true); }

void Hide::update(float) {
    if (_target) _target->setVisible(false);
}

Place* Place::create(const Vec2& position) {
    auto* action = new Place();
    action->_position = position;
    return autoreleasedOrNull(action, true);
}

void Place::update(float) {
    if (_target) _target->setPosition(_position);
}

}  // namespace engine
