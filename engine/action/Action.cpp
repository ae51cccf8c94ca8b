/*
 * Turns time steps into progress passed to update(): intervals accumulate elapsed time, while
 * instants jump straight to 1.
 */
#include "action/Action.h"

#include <algorithm>
#include <cfloat>

namespace engine {

void Action::startWithTarget(Node* target) {
    _target = target;
    _originalTarget = target;
}

void Action::stop() { _target = nullptr; }

void Action::step(float) {}

void Action::update(float) {}

bool ActionInterval::initWithDuration(float duration) {
    // A negative (or NaN) duration means at once; containers add durations up.
    _duration = duration > 0 ? duration : 0;
    _elapsed = 0;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _elapsed = 0;
}

void ActionInterval::step(float dt) {
    _elapsed += dt;
    // With a duration of 2, 0.5 elapsed gives 0.25, and 2.5 gives 1.25, clamped to 1. A zero
    // duration skips the division and completes at once.
    float progress = _duration > FLT_EPSILON ? _elapsed / _duration : 1.0f;
    update(std::clamp(progress, 0.0f, 1.0f));
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    // Cleared so that the action can be run again.
    _done = false;
}

void ActionInstant::step(float) {
    _done = true;
    update(1);
}

}  // namespace engine
