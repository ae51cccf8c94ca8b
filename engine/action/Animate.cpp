#include "action/Animate.h"

#include <algorithm>
#include <cmath>

#include "scene/Sprite.h"

namespace engine {

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit) {
    auto* animation = new Animation();
    for (SpriteFrame* frame : frames) {
        if (!frame) continue;
        frame->retain();
        animation->_frames.push_back(frame);
    }
    animation->_delayPerUnit = std::max(0.f, delayPerUnit);
    animation->autorelease();
    return animation;
}

Animation::~Animation() {
    for (SpriteFrame* frame : _frames) frame->release();
}

Animate* Animate::create(Animation* animation) {
    if (!animation) return nullptr;
    auto* action = new Animate();
    animation->retain();
    action->_animation = animation;
    return autoreleasedOrNull(action, action->initWithDuration(animation->getDuration()));
}

Animate::~Animate() {
    if (_animation) _animation->release();
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _shown = -1;
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(_target);
    const std::vector<SpriteFrame*>& frames = _animation->getFrames();
    if (!sprite || frames.empty()) return;
    const int count = static_cast<int>(frames.size());
    const int index = std::clamp(static_cast<int>(std::floor(t * static_cast<float>(count))), 0, count - 1);
    if (index == _shown) return;
    _shown = index;
    sprite->setSpriteFrame(frames[static_cast<size_t>(index)]);
}

}  // namespace engine
