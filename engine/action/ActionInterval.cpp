/*
 * Actions that spread a change to a node over time, and the groups that combine them. Simple
 * actions record the node's state in startWithTarget() and compute each update from that record
 * and the progress, so rounding doesn't build up from frame to frame. Sequence, Spawn and Repeat
 * turn steps or progress into a time since their start and hand it to advanceTo(), which starts,
 * updates and stops members as the time passes them; RepeatForever does this in its own step().
 * Member calls can run user code that stops or restarts the group, so a run number is checked
 * after them before any state is touched again.
 */
#include "action/ActionInterval.h"

#include <algorithm>
#include <cmath>

#include "scene/Node.h"

namespace engine {

namespace {

// Exact at both ends: a at 0, b at 1.
float lerp(float a, float b, float t) { return a * (1 - t) + b * t; }

Vec2 lerp(const Vec2& a, const Vec2& b, float t) { return {lerp(a.x, b.x, t), lerp(a.y, b.y, t)}; }

// Rounds to the nearest value and limits it: 127.5 becomes 128, and 260 from an overshooting curve
// becomes 255 where a bare cast to uint8_t would wrap.
uint8_t toChannel(float value) { return static_cast<uint8_t>(std::clamp(std::lround(value), 0L, 255L)); }

// A negative duration counts as 0, so end times in a group never go backwards.
float durationOf(const FiniteTimeAction* action) { return std::max(action->getDuration(), 0.0f); }

// Progress through a slot of `length` seconds that began at `start`; a slot of no length is over.
float slotProgress(float time, float start, float length) {
    // The length test also keeps the division away from zero. For a slot of 2 seconds from 1, time
    // 1.5 gives 0.25.
    return length > 0 ? std::clamp((time - start) / length, 0.0f, 1.0f) : 1.0f;
}

}  // namespace

// --- DelayTime ---

DelayTime* DelayTime::create(float duration) {
    auto* action = new DelayTime();
    return autoreleasedOrNull(action, action->initWithDuration(duration));
}

// Nothing to change on the node; the duration alone is the effect.
void DelayTime::update(float) {}

// --- ActionGroup ---

void ActionGroup::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // A new number for each start lets an advanceTo() still on the call stack notice that its run
    // was replaced.
    ++_run;
}

void ActionGroup::step(float dt) {
    if (!_target) return;
    _elapsed += dt;
    // _elapsed may run past the end, but members see at most _duration, so a long frame finishes
    // the group exactly at its end.
    advanceTo(std::clamp(_elapsed, 0.0f, _duration));
}

void ActionGroup::update(float t) {
    if (!_target) return;
    // Easing can deliver progress outside 0..1; it is held to the range. Groups only move forward,
    // so a curve that passes 1 and returns finds the members already finished.
    advanceTo(t >= 1 ? _duration : std::max(t, 0.0f) * _duration);
}

// --- Sequence ---

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* action = new Sequence();
    return autoreleasedOrNull(action, action->initWithActions(actions));
}

Sequence::~Sequence() {
    for (FiniteTimeAction* action : _actions) action->release();
}

bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    // Checked before anything is retained. The same action may appear twice, since each member is
    // stopped before the next one starts.
    if (actions.empty() || std::find(actions.begin(), actions.end(), nullptr) != actions.end()) return false;
    float total = 0;
    for (FiniteTimeAction* action : actions) {
        total += durationOf(action);
        // End times are running totals: durations 1, 0 and 2 give 1, 1 and 3. The last equals the
        // duration passed on below.
        _ends.push_back(total);
        action->retain();
        _actions.push_back(action);
    }
    return initWithDuration(total);
}

void Sequence::startWithTarget(Node* target) {
    // Must come before _index is reset, because stop() uses it to find the member still running.
    stop();
    ActionGroup::startWithTarget(target);
    _index = 0;
    _indexStarted = false;
}

void Sequence::stop() {
    if (_indexStarted) {
        // Cleared before the call so a nested stop() doesn't stop the member again.
        _indexStarted = false;
        _actions[_index]->stop();
    }
    ActionGroup::stop();
}

void Sequence::advanceTo(float time) {
    const unsigned int run = _run;
    // One call can pass several members. With durations 1, 0 and 2 and time 1.5, the first two get
    // their full progress and a stop, and the third gets (1.5 - 1) / 2 = 0.25.
    while (_index < _actions.size()) {
        FiniteTimeAction* action = _actions[_index];
        const float end = _ends[_index];
        const float start = _index == 0 ? 0.0f : _ends[_index - 1];
        if (!_indexStarted) {
            // Set before the start so that stop() called from within it also stops this member.
            _indexStarted = true;
            action->startWithTarget(_target);
            // The start may have stopped or restarted the sequence; _index and _indexStarted then
            // no longer belong to this call.
            if (!isRun(run)) return;
        }
        // Strictly less, so a member whose end equals the time is completed now. Members of no
        // length depend on this to run at all.
        if (time < end) {
            action->update(slotProgress(time, start, end - start));
            return;
        }
        // Time has usually jumped past the end, so the member is given its final state explicitly.
        action->update(1);
        if (!isRun(run)) return;
        // The move to the next member is recorded before stop(), so a restart from inside stop()
        // keeps its own fresh index.
        _indexStarted = false;
        ++_index;
        action->stop();
        if (!isRun(run)) return;
    }
}

// --- Spawn ---

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* action = new Spawn();
    return autoreleasedOrNull(action, action->initWithActions(actions));
}

Spawn::~Spawn() {
    for (FiniteTimeAction* action : _actions) action->release();
}

bool Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    if (actions.empty()) return false;
    // Members run at the same time and one action object holds only one run's state, so a
    // duplicate is refused along with null. Nothing is retained yet at this point.
    for (FiniteTimeAction* action : actions)
        if (!action || std::count(actions.begin(), actions.end(), action) > 1) return false;
    float longest = 0;
    for (FiniteTimeAction* action : actions) {
        longest = std::max(longest, durationOf(action));
        action->retain();
        _actions.push_back(action);
    }
    _states.assign(_actions.size(), State::Idle);
    return initWithDuration(longest);
}

bool Spawn::isDone() const {
    // Decided by the members and not by elapsed time, so a spawn of instant actions isn't done
    // until an advance has run them.
    return std::all_of(_states.begin(), _states.end(), [](State s) { return s == State::Finished; });
}

void Spawn::startWithTarget(Node* target) {
    stop();
    ActionGroup::startWithTarget(target);
    // stop() leaves members marked Finished; without this reset advanceTo() would skip them in the
    // new run.
    std::fill(_states.begin(), _states.end(), State::Idle);
}

void Spawn::stop() {
    for (size_t i = 0; i < _actions.size(); ++i) {
        // Idle members were never started and finished ones have already been stopped.
        if (_states[i] != State::Running) continue;
        _states[i] = State::Finished;
        _actions[i]->stop();
    }
    ActionGroup::stop();
}

void Spawn::advanceTo(float time) {
    const unsigned int run = _run;
    for (size_t i = 0; i < _actions.size(); ++i) {
        FiniteTimeAction* action = _actions[i];
        if (_states[i] == State::Finished) continue;
        if (_states[i] == State::Idle) {
            _states[i] = State::Running;
            action->startWithTarget(_target);
            if (!isRun(run)) return;
        }
        const float length = durationOf(action);
        // Each member is measured against its own length. With lengths 1 and 3 at time 2, the
        // first is completed and stopped while the second gets 2 / 3.
        if (time < length) {
            action->update(slotProgress(time, 0, length));
            // Unlike in Sequence, the loop goes on after a partial update, so the run has to be
            // checked here too.
            if (!isRun(run)) return;
            continue;
        }
        action->update(1);
        if (!isRun(run)) return;
        // Marked before stop(), so a nested Spawn::stop() passes over this member.
        _states[i] = State::Finished;
        action->stop();
        if (!isRun(run)) return;
    }
}

// --- Repeat ---

Repeat* Repeat::create(FiniteTimeAction* inner, unsigned int times) {
    auto* action = new Repeat();
    return autoreleasedOrNull(action, action->initWithAction(inner, times));
}

Repeat::~Repeat() {
    if (_inner) _inner->release();
}

bool Repeat::initWithAction(FiniteTimeAction* action, unsigned int times) {
    // Zero repeats are refused instead of giving an action that does nothing.
    if (!action || times == 0) return false;
    action->retain();
    _inner = action;
    _times = times;
    return initWithDuration(durationOf(action) * static_cast<float>(times));
}

void Repeat::startWithTarget(Node* target) {
    stop();
    ActionGroup::startWithTarget(target);
    _loop = 0;
    _innerStarted = false;
}

void Repeat::stop() {
    if (_innerStarted) {
        _innerStarted = false;
        _inner->stop();
    }
    ActionGroup::stop();
}

void Repeat::advanceTo(float time) {
    const unsigned int run = _run;
    const float length = durationOf(_inner);
    // Like Sequence, but with one action for every slot. With length 2, 3 times and time 5, loops
    // 0 and 1 are completed and loop 2 gets (5 - 4) / 2 = 0.5.
    while (_loop < _times) {
        if (!_innerStarted) {
            _innerStarted = true;
            _inner->startWithTarget(_target);
            if (!isRun(run)) return;
        }
        const float start = length * static_cast<float>(_loop);
        // The last loop ends at _duration itself, the largest time step() and update() pass in, so
        // the time can reach it.
        const float end = _loop + 1 == _times ? _duration : length * static_cast<float>(_loop + 1);
        if (time < end) {
            _inner->update(slotProgress(time, start, length));
            return;
        }
        _inner->update(1);
        if (!isRun(run)) return;
        _innerStarted = false;
        // Counted before stop(), so a restart from inside it isn't advanced by one loop.
        ++_loop;
        _inner->stop();
        if (!isRun(run)) return;
    }
}

// --- RepeatForever ---

RepeatForever* RepeatForever::create(FiniteTimeAction* inner) {
    if (!inner) return nullptr;
    auto* action = new RepeatForever();
    inner->retain();
    action->_inner = inner;
    return autoreleasedOrNull(action, true);
}

RepeatForever::~RepeatForever() {
    if (_inner) _inner->release();
}

void RepeatForever::startWithTarget(Node* target) {
    stop();
    Action::startWithTarget(target);
    // Marks a new run for a step() that may still be on the stack.
    ++_run;
    _loopTime = 0;
}

void RepeatForever::stop() {
    if (_innerStarted) {
        _innerStarted = false;
        _inner->stop();
    }
    Action::stop();
}

void RepeatForever::step(float dt) {
    if (!_target) return;
    const unsigned int run = _run;
    // The run is over for this call if the target is gone or another start has raised _run.
    auto isRun = [this, run] { return _target && _run == run; };
    const float length = durationOf(_inner);
    _loopTime += dt;
    while (true) {
        if (!_innerStarted) {
            _innerStarted = true;
            _inner->startWithTarget(_target);
            if (!isRun()) return;
        }
        // The length test comes first to keep the division below away from zero.
        if (length > 0 && _loopTime < length) {
            _inner->update(_loopTime / length);
            return;
        }
        _inner->update(1);
        if (!isRun()) return;
        _innerStarted = false;
        _inner->stop();
        if (!isRun()) return;
        // An inner action of no length runs once per step; without this return the loop would
        // never end.
        if (length <= 0) {
            _loopTime = 0;
            return;
        }
        // Carries the surplus into the next loop. With length 1, time 0.9 and a step of 0.3, one
        // loop is completed and the next is updated to 0.2 in the same step.
        _loopTime -= length;
    }
}

// --- MoveTo, MoveBy ---

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    auto* action = new MoveTo();
    action->_end = position;
    return autoreleasedOrNull(action, action->initWithDuration(duration));
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at start and not at creation, so the same action can run again from wherever the node
    // is then.
    _start = target->getPosition();
}

void MoveTo::update(float t) {
    if (_target) _target->setPosition(lerp(_start, _end, t));
}

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    auto* action = new MoveBy();
    action->_delta = delta;
    return autoreleasedOrNull(action, action->initWithDuration(duration));
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
}

void MoveBy::update(float t) {
    // Computed from the start position, so this overwrites any position set by others during the
    // run.
    if (_target) _target->setPosition(_start + _delta * t);
}

// --- JumpBy, JumpTo ---

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, unsigned int jumps) {
    auto* action = new JumpBy();
    action->_delta = delta;
    action->_height = height;
    action->_jumps = jumps;
    return autoreleasedOrNull(action, action->initWithDuration(duration));
}

void JumpBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
}

Vec2 JumpBy::pointAt(float t) const {
    // The whole part counts finished jumps and the fraction is the place within the current one.
    float arcs = t * static_cast<float>(_jumps);
    float phase = arcs - std::floor(arcs);
    // phase * (1 - phase) peaks at 0.25, so the factor 4 makes the peak equal _height. With 2
    // jumps, t = 0.25 is the top of the first, and at t = 1 the phase is 0 and the lift is gone.
    float lift = _height * 4 * phase * (1 - phase);
    return _start + _delta * t + Vec2(0, lift);
}

void JumpBy::update(float t) {
    if (_target) _target->setPosition(pointAt(t));
}

JumpTo* JumpTo::create(float duration, const Vec2& position, float height, unsigned int jumps) {
    auto* action = new JumpTo();
    action->_end = position;
    action->_height = height;
    action->_jumps = jumps;
    return autoreleasedOrNull(action, action->initWithDuration(duration));
}

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    // Needs _start, which the base start has just read; worked out anew for each run.
    _delta = _end - _start;
}

void JumpTo::update(float t) {
    // _start + (_end - _start) can be off by rounding, so the end position is set directly.
    if (_target) _target->setPosition(t == 1 ? _end : pointAt(t));
}

// --- BezierBy, BezierTo ---

BezierBy* BezierBy::create(float duration, const BezierConfig& config) {
    auto* action = new BezierBy();
    action->_config = config;
    return autoreleasedOrNull(action, action->initWithDuration(duration));
}

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getPosition();
}

Vec2 BezierBy::pointAt(float t) const {
    float u = 1 - t;
    // Cubic Bezier curve relative to _start. The first point is the origin, so its term drops out;
    // at t = 0.5 the other weights are 0.375, 0.375 and 0.125.
    return _start + _config.controlPoint1 * (3 * u * u * t) + _config.controlPoint2 * (3 * u * t * t) +
           _config.endPosition * (t * t * t);
}

void BezierBy::update(float t) {
    if (_target) _target->setPosition(pointAt(t));
}

BezierTo* BezierTo::create(float duration, const BezierConfig& config) {
    auto* action = new BezierTo();
    action->_absolute = config;
    return autoreleasedOrNull(action, action->initWithDuration(duration));
}

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    // The configured points stay untouched in _absolute, so every run can derive offsets from its
    // own start.
    _config.controlPoint1 = _absolute.controlPoint1 - _start;
    _config.controlPoint2 = _absolute.controlPoint2 - _start;
    _config.endPosition = _absolute.endPosition - _start;
}

void BezierTo::update(float t) {
    if (_target) _target->setPosition(t == 1 ? _absolute.endPosition : pointAt(t));
}

// --- ScaleTo, ScaleBy ---

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    auto* action = new ScaleTo();
    action->_endX = scaleX;
    action->_endY = scaleY;
    return autoreleasedOrNull(action, action->initWithDuration(duration));
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startX = target->getScaleX();
    _startY = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (_target) _target->setScale(lerp(_startX, _endX, t), lerp(_startY, _endY, t));
}

ScaleBy* ScaleBy::create(float duration, float factor) { return create(duration, factor, factor); }

ScaleBy* ScaleBy::create(float duration, float factorX, float factorY) {
    auto* action = new ScaleBy();
    action->_factorX = factorX;
    action->_factorY = factorY;
    return autoreleasedOrNull(action, action->initWithDuration(duration));
}

void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    // The factor applies to the scale at start: scale 2 and factor 1.5 end at 3, and a second run
    // multiplies again.
    _endX = _startX * _factorX;
    _endY = _startY * _factorY;
}

// --- RotateTo, RotateBy ---

RotateTo* RotateTo::create(float duration, float angle) {
    auto* action = new RotateTo();
    action->_angle = angle;
    return autoreleasedOrNull(action, action->initWithDuration(duration));
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // fmod keeps the sign, so 370 becomes 10 and -370 becomes -10.
    _start = std::fmod(target->getRotation(), 360.0f);
    _diff = _angle - _start;
    // Takes the other way round when the turn is more than half a circle. From 350 to 10 the
    // difference is -340, which becomes +20.
    if (_diff > 180)
        _diff -= 360;
    else if (_diff < -180)
        _diff += 360;
}

void RotateTo::update(float t) {
    // Ends on the requested angle itself: the example above would otherwise finish at 370 and not
    // 10.
    if (_target) _target->setRotation(t == 1 ? _angle : _start + _diff * t);
}

RotateBy* RotateBy::create(float duration, float delta) {
    auto* action = new RotateBy();
    action->_delta = delta;
    return autoreleasedOrNull(action, action->initWithDuration(duration));
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Kept without reduction to one turn, and so is the delta: 720 makes two full turns.
    _start = target->getRotation();
}

void RotateBy::update(float t) {
    if (_target) _target->setRotation(_start + _delta * t);
}

// --- FadeTo, FadeIn, FadeOut ---

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    auto* action = new FadeTo();
    action->_to = opacity;
    return autoreleasedOrNull(action, action->initWithDuration(duration));
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target->getOpacity();
}

void FadeTo::update(float t) {
    if (_target) _target->setOpacity(toChannel(lerp(_from, _to, t)));
}

FadeIn* FadeIn::create(float duration) {
    auto* action = new FadeIn();
    // Only the end value is fixed here, not a starting opacity.
    action->_to = 255;
    return autoreleasedOrNull(action, action->initWithDuration(duration));
}

FadeOut* FadeOut::create(float duration) {
    auto* action = new FadeOut();
    action->_to = 0;
    return autoreleasedOrNull(action, action->initWithDuration(duration));
}

// --- TintTo, TintBy ---

TintTo* TintTo::create(float duration, const Color3B& color) {
    auto* action = new TintTo();
    action->_to = color;
    return autoreleasedOrNull(action, action->initWithDuration(duration));
}

TintTo* TintTo::create(float duration, uint8_t red, uint8_t green, uint8_t blue) {
    return create(duration, Color3B(red, green, blue));
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target->getColor();
}

void TintTo::update(float t) {
    if (!_target) return;
    _target->setColor(Color3B(toChannel(lerp(_from.r, _to.r, t)), toChannel(lerp(_from.g, _to.g, t)),
                              toChannel(lerp(_from.b, _to.b, t))));
}

TintBy* TintBy::create(float duration, int16_t deltaRed, int16_t deltaGreen, int16_t deltaBlue) {
    auto* action = new TintBy();
    action->_deltaR = deltaRed;
    action->_deltaG = deltaGreen;
    action->_deltaB = deltaBlue;
    return autoreleasedOrNull(action, action->initWithDuration(duration));
}

void TintBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target->getColor();
}

void TintBy::update(float t) {
    if (!_target) return;
    // Each channel is limited on its own, after adding. A red of 200 with a delta of 100 reaches
    // 255 at t = 0.55 and stays there.
    _target->setColor(Color3B(toChannel(_from.r + _deltaR * t), toChannel(_from.g + _deltaG * t),
                              toChannel(_from.b + _deltaB * t)));
}

// --- Blink ---

Blink* Blink::create(float duration, unsigned int times) {
    if (times == 0) return nullptr;
    auto* action = new Blink();
    action->_times = times;
    return autoreleasedOrNull(action, action->initWithDuration(duration));
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The state to return to, used both at the end and on an early stop.
    _originalVisible = target->isVisible();
}

void Blink::stop() {
    // Keeps a blink cut short in its hidden half from leaving the node invisible.
    if (_target) _target->setVisible(_originalVisible);
    ActionInterval::stop();
}

void Blink::update(float t) {
    if (!_target) return;
    if (t >= 1) {
        _target->setVisible(_originalVisible);
        return;
    }
    float blinks = std::max(t, 0.0f) * static_cast<float>(_times);
    // Each blink is hidden in its first half and shown in its second. With 2 blinks, t = 0.1 gives
    // 0.2, hidden, and t = 0.3 gives 0.6, visible.
    _target->setVisible(blinks - std::floor(blinks) >= 0.5f);
}

}  // namespace engine
