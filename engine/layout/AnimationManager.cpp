/*
 * Plays named timelines of keyframes on a tree of nodes by turning them into actions. addTimeline
 * checks a timeline, retains its nodes and records the starting value of each animated property.
 * Running one stops the current run, puts properties it does not animate back to those values,
 * starts an action sequence per track and adds a clock sequence on the root. The clock fires the
 * callbacks and finally onTimelineEnd, which reports completion and may chain to the next
 * timeline. Started actions are kept in _running so that stopAnimations can remove them.
 */
#include "layout/AnimationManager.h"

#include <algorithm>
#include <cmath>

#include "action/ActionEase.h"
#include "action/ActionInstant.h"
#include "action/ActionInterval.h"
#include "action/ActionManager.h"
#include "platform/Director.h"
#include "platform/Log.h"
#include "scene/Node.h"

namespace engine {

namespace {

uint8_t opacityOf(float number) { return static_cast<uint8_t>(std::lround(std::clamp(number, 0.0f, 255.0f))); }

// The easing belongs to the keyframe an interval leaves, not the one it reaches. Linear needs no
// wrapper.
ActionInterval* eased(ActionInterval* action, const AnimationManager::Keyframe& from) {
    using Easing = AnimationManager::Easing;
    ActionInterval* result = nullptr;
    switch (from.easing) {
        case Easing::Linear:
        case Easing::Instant: return action;
        case Easing::In: result = EaseIn::create(action, from.rate); break;
        case Easing::Out: result = EaseOut::create(action, from.rate); break;
        case Easing::InOut: result = EaseInOut::create(action, from.rate); break;
        case Easing::SineIn: result = EaseSineIn::create(action); break;
        case Easing::SineOut: result = EaseSineOut::create(action); break;
        case Easing::SineInOut: result = EaseSineInOut::create(action); break;
        case Easing::BackIn: result = EaseBackIn::create(action); break;
        case Easing::BackOut: result = EaseBackOut::create(action); break;
        case Easing::ElasticOut: result = EaseElasticOut::create(action); break;
        case Easing::BounceOut: result = EaseBounceOut::create(action); break;
    }
    return result ? result : action;
}

// An interval from `from` (the value when it starts) to `to`; null for the visible flag.
ActionInterval* moveTo(AnimationManager::Property property, const AnimationManager::Value& from,
                       const AnimationManager::Value& to, float duration) {
    using Property = AnimationManager::Property;
    // Only Rotation reads `from`: going from 10 to 730 turns by 720, two full turns, where the end
    // angle alone would look like no turn at all.
    switch (property) {
        case Property::Position: return MoveTo::create(duration, to.vec);
        case Property::Scale: return ScaleTo::create(duration, to.vec.x, to.vec.y);
        case Property::Opacity: return FadeTo::create(duration, opacityOf(to.number));
        // By the difference, so that whole turns turn.
        case Property::Rotation: return RotateBy::create(duration, to.number - from.number);
        case Property::Color: return TintTo::create(duration, to.color);
        case Property::Visible: break;
    }
    return nullptr;
}

// Sets a value when it runs.
CallFunc* setter(Node* node, AnimationManager::Property property, const AnimationManager::Value& value) {
    // Captures a copy of the value but a plain node pointer, so the node must outlive the action.
    return CallFunc::create([node, property, value] { AnimationManager::apply(node, property, value); });
}

}  // namespace

AnimationManager* AnimationManager::create() {
    auto* manager = new AnimationManager();
    manager->autorelease();
    return manager;
}

AnimationManager::~AnimationManager() {
    // Actions go first: the clock's lambdas hold this manager and the setters hold plain node
    // pointers, so none may run after the releases below.
    stopAnimations();
    for (Node* node : _retained) node->release();
}

void AnimationManager::setRootNode(Node* root) {
    // The root keeps the manager; the manager must not keep the root.
    auto it = std::find(_retained.begin(), _retained.end(), root);
    // addTimeline may have retained this node before it became the root. That reference is given
    // back here, or root and manager would keep each other alive.
    if (root && it != _retained.end()) {
        _retained.erase(it);
        root->release();
    }
    _root = root;
}

bool AnimationManager::addTimeline(const Timeline& timeline) {
    auto fail = [&timeline](const char* why) {
        logMessage("AnimationManager: timeline \"%s\" not added: %s", timeline.name.c_str(), why);
        return false;
    };
    // All checks come before the first change, so a rejected timeline leaves no retained node or
    // base value behind.
    if (timeline.name.empty()) return fail("no name");
    if (getSequenceId(timeline.name) >= 0) return fail("the name is taken");
    if (!std::isfinite(timeline.duration) || timeline.duration < 0) return fail("bad duration");
    // Both ends count: with a duration of 2, the times 0 and 2 pass and 2.1 fails. NaN and
    // infinity fail too.
    auto inRange = [&timeline](float time) { return std::isfinite(time) && time >= 0 && time <= timeline.duration; };
    for (const Track& track : timeline.tracks) {
        if (!track.node) return fail("a track without node");
        if (track.keyframes.empty()) return fail("a track without keyframes");
        for (size_t i = 0; i < track.keyframes.size(); ++i) {
            if (!inRange(track.keyframes[i].time)) return fail("a keyframe outside the duration");
            // Equal times are allowed; runTrack turns such a pair into an immediate jump to the
            // second value.
            if (i > 0 && track.keyframes[i].time < track.keyframes[i - 1].time)
                return fail("keyframes out of time order");
        }
    }
    for (const Callback& callback : timeline.callbacks)
        if (!inRange(callback.time)) return fail("a callback outside the duration");

    for (const Track& track : timeline.tracks) {
        Node* node = track.node;
        // Each node is retained once however many tracks use it, to match the single release in
        // the destructor.
        if (node != _root && std::find(_retained.begin(), _retained.end(), node) == _retained.end()) {
            node->retain();
            _retained.push_back(node);
        }
        // The first timeline to use a node and property fixes the base value. Later ones leave it
        // alone, even if an animation has since changed the node.
        auto known = std::find_if(_bases.begin(), _bases.end(), [&track](const Base& base) {
            return base.node == track.node && base.property == track.property;
        });
        if (known == _bases.end()) _bases.push_back({node, track.property, valueOf(node, track.property)});
    }
    _timelines.push_back(timeline);
    // The clock needs callbacks in ascending time; the stable sort keeps those with equal times in
    // the order they were given.
    std::stable_sort(_timelines.back().callbacks.begin(), _timelines.back().callbacks.end(),
                     [](const Callback& a, const Callback& b) { return a.time < b.time; });
    return true;
}

// The id is the index in _timelines. Names are unique because addTimeline refuses a taken one, so
// the first match is the only one.
int AnimationManager::getSequenceId(const std::string& name) const {
    for (size_t i = 0; i < _timelines.size(); ++i)
        if (_timelines[i].name == name) return static_cast<int>(i);
    return -1;
}

std::vector<std::string> AnimationManager::getSequenceNames() const {
    std::vector<std::string> names;
    for (const Timeline& timeline : _timelines) names.push_back(timeline.name);
    return names;
}

// An unknown name gives 0, the same as a timeline of zero length; getSequenceId tells them apart.
float AnimationManager::getSequenceDuration(const std::string& name) const {
    int id = getSequenceId(name);
    return id < 0 ? 0 : _timelines[static_cast<size_t>(id)].duration;
}

bool AnimationManager::runAnimationsForSequenceNamed(const std::string& name) {
    return runAnimationsForSequenceNamedTweenDuration(name, 0);
}

bool AnimationManager::runAnimationsForSequenceNamedTweenDuration(const std::string& name, float tween) {
    int id = getSequenceId(name);
    if (id < 0) {
        logMessage("AnimationManager: no timeline named \"%s\"", name.c_str());
        return false;
    }
    return runAnimationsForSequenceIdTweenDuration(id, tween);
}

bool AnimationManager::runAnimationsForSequenceIdTweenDuration(int id, float tween) {
    if (id < 0 || static_cast<size_t>(id) >= _timelines.size()) {
        logMessage("AnimationManager: no timeline with id %d", id);
        return false;
    }
    if (!_root) {
        logMessage("AnimationManager: timeline \"%s\" has no root node to run on",
                   _timelines[static_cast<size_t>(id)].name.c_str());
        return false;
    }
    if (!std::isfinite(tween) || tween < 0) tween = 0;
    // Must precede the lines below: it clears _runningName and removes actions that would go on
    // changing the same properties.
    stopAnimations();
    const size_t index = static_cast<size_t>(id);
    const Timeline& timeline = _timelines[index];
    _runningName = timeline.name;

    // Undoes what another timeline left behind. If one faded a node and this one only moves it,
    // the opacity returns to its base value.
    for (const Base& base : _bases)
        if (!animates(timeline, base.node, base.property)) tweenTo(base.node, base.property, base.value, tween);
    for (const Track& track : timeline.tracks) runTrack(track, tween);

    // The clock: callbacks in time order, then the end.
    std::vector<FiniteTimeAction*> steps;
    // `time` is the moment the steps so far reach. With a tween of 0.5, callbacks at 1, 1 and 2
    // and a duration of 3, the delays are 1.5, none, 1 and 1, ending at 3.5.
    float time = 0;
    for (const Callback& callback : timeline.callbacks) {
        float at = tween + callback.time;
        if (at > time) {
            steps.push_back(DelayTime::create(at - time));
            time = at;
        }
        std::string selector = callback.selector;
        steps.push_back(CallFunc::create([this, selector] { fireCallback(selector); }));
    }
    float end = tween + timeline.duration;
    if (end > time) steps.push_back(DelayTime::create(end - time));
    // Captures the index, since a reference into _timelines would dangle once addTimeline makes
    // the vector grow.
    steps.push_back(CallFunc::create([this, index] { onTimelineEnd(index); }));
    runOn(_root, Sequence::create(steps));
    return true;
}

void AnimationManager::stopAnimations() {
    // Counts every stop, and so every start too; onTimelineEnd compares it to notice that a
    // completion callback stepped in.
    ++_runs;
    _runningName.clear();
    // _running is emptied before the loop, so a nested stop finds nothing to release a second
    // time.
    std::vector<Action*> running = std::move(_running);
    _running.clear();
    ActionManager* actions = Director::getInstance()->getActionManager();
    for (Action* action : running) {
        // A finished or removed action has no target any more.
        if (action->getTarget()) actions->removeAction(action);
        action->release();
    }
}

void AnimationManager::setCallFunc(const std::string& selector, std::function<void()> function) {
    // An empty function unregisters the selector, so hasCallFunc is true only for callable
    // entries.
    if (function)
        _callFuncs[selector] = std::move(function);
    else
        _callFuncs.erase(selector);
}

bool AnimationManager::hasCallFunc(const std::string& selector) const { return _callFuncs.count(selector) != 0; }

// Fills just the member that belongs to the property; the others keep their defaults, and apply
// reads the same member back.
AnimationManager::Value AnimationManager::valueOf(const Node* node, Property property) {
    Value value;
    switch (property) {
        case Property::Position: value.vec = node->getPosition(); break;
        case Property::Scale: value.vec = Vec2(node->getScaleX(), node->getScaleY()); break;
        case Property::Opacity: value.number = node->getOpacity(); break;
        case Property::Rotation: value.number = node->getRotation(); break;
        case Property::Visible: value.flag = node->isVisible(); break;
        case Property::Color: value.color = node->getColor(); break;
    }
    return value;
}

void AnimationManager::apply(Node* node, Property property, const Value& value) {
    switch (property) {
        case Property::Position: node->setPosition(value.vec); break;
        case Property::Scale: node->setScale(value.vec.x, value.vec.y); break;
        case Property::Opacity: node->setOpacity(opacityOf(value.number)); break;
        case Property::Rotation: node->setRotation(value.number); break;
        case Property::Visible: node->setVisible(value.flag); break;
        case Property::Color: node->setColor(value.color); break;
    }
}

void AnimationManager::runOn(Node* node, Action* action) {
    if (!node || !action) return;
    node->runAction(action);
    // Our own reference keeps the pointer valid after the action finishes, so stopAnimations can
    // still ask for its target.
    action->retain();
    _running.push_back(action);
}

void AnimationManager::tweenTo(Node* node, Property property, const Value& value, float tween) {
    // moveTo gives null for Visible, so the flag is set at once even with a tween.
    ActionInterval* action = tween > 0 ? moveTo(property, valueOf(node, property), value, tween) : nullptr;
    if (action)
        runOn(node, action);
    else
        apply(node, property, value);
}

void AnimationManager::runTrack(const Track& track, float tween) {
    Node* node = track.node;
    const std::vector<Keyframe>& keys = track.keyframes;
    std::vector<FiniteTimeAction*> steps;
    ActionInterval* lead =
        tween > 0 ? moveTo(track.property, valueOf(node, track.property), keys[0].value, tween) : nullptr;
    if (lead)
        steps.push_back(lead);
    else
        apply(node, track.property, keys[0].value);
    if (keys[0].time > 0) steps.push_back(DelayTime::create(keys[0].time));
    for (size_t i = 1; i < keys.size(); ++i) {
        const Keyframe& from = keys[i - 1];
        const Keyframe& to = keys[i];
        float span = to.time - from.time;
        ActionInterval* move = nullptr;
        // Instant easing, a zero span and Visible have no interval. The old value is held for the
        // span and then replaced: with Instant keys at 0 and 1, the second value appears after one
        // second.
        if (from.easing != Easing::Instant && span > 0) move = moveTo(track.property, from.value, to.value, span);
        if (move) {
            steps.push_back(eased(move, from));
        } else {
            if (span > 0) steps.push_back(DelayTime::create(span));
            steps.push_back(setter(node, track.property, to.value));
        }
    }
    // A single keyframe at time 0 without a tween leaves no steps, as its value has already been
    // applied.
    if (!steps.empty()) runOn(node, Sequence::create(steps));
}

bool AnimationManager::animates(const Timeline& timeline, const Node* node, Property property) const {
    return std::any_of(timeline.tracks.begin(), timeline.tracks.end(), [node, property](const Track& track) {
        return track.node == node && track.property == property;
    });
}

void AnimationManager::fireCallback(const std::string& selector) {
    auto it = _callFuncs.find(selector);
    if (it == _callFuncs.end()) {
        logMessage("AnimationManager: no function for the timeline callback \"%s\"", selector.c_str());
        return;
    }
    // Runs a copy, because the function may replace or erase its own entry through setCallFunc
    // while it is running.
    std::function<void()> function = it->second;
    // The callback may drop the tree that keeps this manager.
    retain();
    function();
    release();
}

void AnimationManager::onTimelineEnd(size_t index) {
    const Timeline& timeline = _timelines[index];
    // Tracks and clock are separate actions, so a track may still have its last step to go. The
    // final values are written before the stop cuts it off.
    for (const Track& track : timeline.tracks) apply(track.node, track.property, track.keyframes.back().value);
    // Copied because the completion callback may add timelines, which can move the vector's
    // elements and leave `timeline` dangling.
    std::string name = timeline.name;
    std::string next = timeline.next;
    stopAnimations();
    _lastCompletedName = name;
    // Read after stopAnimations, which itself changes the count. If the callback runs or stops
    // anything, the counts differ and `next` is not started over its choice.
    const unsigned int run = _runs;
    // The callback may drop the last outside reference, and members are still read after it.
    retain();
    if (_completed) {
        // Copied so that the callback may replace _completed while it runs.
        std::function<void()> completed = _completed;
        completed();
    }
    if (_runs == run && !next.empty()) runAnimationsForSequenceNamed(next);
    release();
}

}  // namespace engine
