/*
 * Works out which part of a sprite to show for a percentage, and animates that percentage with
 * timed actions. Setters bring their input into range before storing it, so the bar geometry can
 * rely on fractions from 0 to 1. Drawing passes the whole timer to the renderer under the sprite's
 * display name, and only while some part is visible. The actions reach the timer through
 * setPercentage, so its clamping covers them too.
 */
#include "scene/ProgressTimer.h"

#include <algorithm>
#include <cmath>

#include "renderer/Renderer.h"
#include "scene/Sprite.h"

namespace engine {

namespace {

// NaN needs its own test because std::clamp would hand it back unchanged.
float unit(float value) { return std::isnan(value) ? 0.f : std::clamp(value, 0.f, 1.f); }

// The interval [lo, hi] of one direction: `length` long around `middle`, pushed inside 0 to 1.
void spanAround(float middle, float length, float& lo, float& hi) {
    // For example, middle 0.9 and length 0.5 give 0.65 to 1.15, which shifts to 0.5 to 1: the
    // length survives and only the centre moves.
    lo = middle - length / 2;
    hi = middle + length / 2;
    if (lo < 0) {
        hi -= lo;
        lo = 0;
    }
    if (hi > 1) {
        lo -= hi - 1;
        hi = 1;
    }
    // Guards against a tiny negative start left by rounding when the length is close to 1.
    lo = std::max(0.f, lo);
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) {
    if (!sprite) return nullptr;
    auto* timer = new ProgressTimer();
    const bool ok = timer->init();
    if (ok) {
        timer->setAnchorPoint(Vec2(0.5f, 0.5f));
        timer->setSprite(sprite);
    }
    return autoreleasedOrNull(timer, ok);
}

ProgressTimer::~ProgressTimer() {
    if (_sprite) _sprite->release();
}

void ProgressTimer::setSprite(Sprite* sprite) {
    if (sprite == _sprite) return;
    // Retained before the old sprite is released, in case the old one holds the last reference to
    // the new one.
    if (sprite) sprite->retain();
    if (_sprite) _sprite->release();
    _sprite = sprite;
    // The size is copied here once; a later resize of the sprite does not reach the timer.
    setContentSize(sprite ? sprite->getContentSize() : Size::ZERO);
}

void ProgressTimer::setPercentage(float percentage) {
    _percentage = std::isnan(percentage) ? 0.f : std::clamp(percentage, 0.f, 100.f);
}

void ProgressTimer::setMidpoint(const Vec2& midpoint) { _midpoint = Vec2(unit(midpoint.x), unit(midpoint.y)); }

void ProgressTimer::setBarChangeRate(const Vec2& rate) { _barChangeRate = Vec2(unit(rate.x), unit(rate.y)); }

Rect ProgressTimer::getBarRect() const {
    const float alpha = _percentage / 100;
    // Without this exit, a change rate of 0 in both directions would show the full sprite at 0 %.
    if (alpha <= 0) return Rect::ZERO;
    // A direction that does not change shows its whole side.
    const float width = (1 - _barChangeRate.x) + alpha * _barChangeRate.x;
    const float height = (1 - _barChangeRate.y) + alpha * _barChangeRate.y;
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    // At 25 % with rate (1, 0) and midpoint (0, 0.5), width is 0.25 and height 1, giving the
    // rectangle (0, 0, 0.25, 1).
    spanAround(_midpoint.x, width, x0, x1);
    spanAround(_midpoint.y, height, y0, y1);
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

bool ProgressTimer::isShowingAnything() const {
    if (!_sprite || _percentage <= 0) return false;
    if (_type == Type::RADIAL) return true;
    const Rect part = getBarRect();
    return part.size.width > 0 && part.size.height > 0;
}

void ProgressTimer::draw(Renderer* renderer) {
    // isShowingAnything is false without a sprite, so the dereference relies on it being tested
    // first.
    if (renderer && isShowingAnything()) renderer->drawNode(this, _sprite->getDisplayName());
}

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
    auto* action = new ProgressFromTo();
    action->_from = fromPercentage;
    action->_to = toPercentage;
    return autoreleasedOrNull(action, action->initWithDuration(duration));
}

void ProgressFromTo::startWithTarget(Node* target) { ActionInterval::startWithTarget(target); }

void ProgressFromTo::update(float t) {
    if (auto* timer = dynamic_cast<ProgressTimer*>(_target)) timer->setPercentage(_from + (_to - _from) * t);
}

ProgressTo* ProgressTo::create(float duration, float percentage) {
    auto* action = new ProgressTo();
    action->_to = percentage;
    return autoreleasedOrNull(action, action->initWithDuration(duration));
}

void ProgressTo::startWithTarget(Node* target) {
    ProgressFromTo::startWithTarget(target);
    // Read at start rather than in create, so the move begins from whatever the timer shows by
    // then.
    if (auto* timer = dynamic_cast<ProgressTimer*>(target)) _from = timer->getPercentage();
}

}  // namespace engine
