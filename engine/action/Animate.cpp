/*
 * Builds frame animations and plays them on a sprite. Create fixes the action's length from the
 * animation, and each update turns progress into a frame index through frameAt, touching the
 * sprite only when that index changes. The animation is shared with the action, not copied.
 */
#include "action/Animate.h"

#include <algorithm>
#include <cmath>

#include "scene/Sprite.h"

namespace engine {

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit) {
    auto* animation = new Animation();
    for (SpriteFrame* frame : frames) animation->addSpriteFrame(frame, 1);
    animation->setDelayPerUnit(delayPerUnit);
    animation->autorelease();
    return animation;
}

Animation::~Animation() {
    for (SpriteFrame* frame : _frames) frame->release();
}

// The frame and unit lists grow together, so one index serves both. A delay that is not finite
// counts as 0, which keeps the total usable.
void Animation::addSpriteFrame(SpriteFrame* frame, float delayUnits) {
    if (!frame) return;
    const float units = std::isfinite(delayUnits) ? std::max(0.f, delayUnits) : 0.f;
    frame->retain();
    _frames.push_back(frame);
    _units.push_back(units);
    _totalUnits += units;
}

void Animation::setDelayPerUnit(float delay) { _delayPerUnit = std::isfinite(delay) ? std::max(0.f, delay) : 0.f; }

Animate* Animate::create(Animation* animation) {
    if (!animation) return nullptr;
    auto* action = new Animate();
    animation->retain();
    // Stored before the init so that the destructor balances the retain.
    action->_animation = animation;
    const float duration = animation->getDuration() * static_cast<float>(animation->getLoops());
    return autoreleasedOrNull(action, action->initWithDuration(duration));
}

Animate::~Animate() {
    if (_animation) _animation->release();
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No real index is -1, so the first update of each run sets a frame.
    _shown = -1;
}

int Animate::frameAt(float t) const {
    const std::vector<float>& units = _animation->getDelayUnits();
    const int count = static_cast<int>(units.size());
    const float total = _animation->getTotalDelayUnits();
    // Progress 1 is handled apart because the fmod below would wrap it to the first frame.
    if (t >= 1 || total <= 0) return t >= 1 ? count - 1 : 0;
    // Units into the current loop.
    const float position = std::fmod(std::max(0.f, t) * static_cast<float>(_animation->getLoops()), 1.f) * total;
    float end = 0;
    // With units 1, 2, 1 and two loops, t = 0.625 gives position 1, past the first end (1) but
    // before the second (3), so index 1. A frame of zero units is passed over here.
    for (int i = 0; i < count; ++i) {
        end += units[static_cast<size_t>(i)];
        if (position < end) return i;
    }
    return count - 1;
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(_target);
    const std::vector<SpriteFrame*>& frames = _animation->getFrames();
    if (!sprite || frames.empty()) return;
    const int index = std::clamp(frameAt(t), 0, static_cast<int>(frames.size()) - 1);
    if (index == _shown) return;
    _shown = index;
    sprite->setSpriteFrame(frames[static_cast<size_t>(index)]);
}

}  // namespace engine
