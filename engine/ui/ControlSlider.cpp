/*
 * Turns touches into a value between a minimum and a maximum and shows it as a thumb along a
 * track, with a progress picture cut to match. Touch handlers map the touch to a point on the
 * track, valueForLocation turns that point into a value, and setValue stores it, lays out the
 * sprites and sends VALUE_CHANGED. Layout runs the other way, from value to percent to x, so the
 * thumb follows the stored value and not the finger. The sprites must be in place before a touch
 * arrives, because the slide handlers use them unchecked.
 */
#include "ui/ControlSlider.h"

#include <algorithm>
#include <cmath>

#include "event/Touch.h"
#include "scene/Sprite.h"

namespace engine {

namespace {

// Puts a sprite in a slot and in the tree, first dropping the one the slot held. The slot takes
// its own reference, so the pointer stays valid even if the sprite leaves the tree; the destructor
// gives that reference back.
void adopt(Node* parent, Sprite*& slot, Sprite* sprite, int z) {
    if (slot) {
        slot->removeFromParent();
        slot->release();
    }
    slot = sprite;
    if (!sprite) return;
    sprite->retain();
    parent->addChild(sprite, z);
}

}  // namespace

ControlSlider* ControlSlider::create(Sprite* backgroundSprite, Sprite* progressSprite, Sprite* thumbSprite) {
    if (!backgroundSprite || !progressSprite || !thumbSprite) return nullptr;
    auto* slider = new ControlSlider();
    // The selected thumb is a gray copy made from the thumb's frame. If that fails, an empty
    // sprite stands in, because initWithSprites refuses a null one.
    Sprite* selected = Sprite::createWithSpriteFrame(thumbSprite->getSpriteFrame());
    if (!selected) selected = Sprite::create();
    selected->setColor(Color3B::GRAY);
    return autoreleasedOrNull(slider, slider->initWithSprites(backgroundSprite, progressSprite, thumbSprite, selected));
}

ControlSlider::~ControlSlider() {
    for (Sprite* sprite : {_backgroundSprite, _progressSprite, _thumbSprite, _selectedThumbSprite})
        if (sprite) sprite->release();
}

bool ControlSlider::initWithSprites(Sprite* backgroundSprite, Sprite* progressSprite, Sprite* thumbSprite,
                                    Sprite* selectedThumbSprite) {
    if (!backgroundSprite || !progressSprite || !thumbSprite || !selectedThumbSprite) return false;
    if (!Control::init()) return false;
    setIgnoreAnchorPointForPosition(false);
    adopt(this, _backgroundSprite, backgroundSprite, 0);
    adopt(this, _progressSprite, progressSprite, 0);
    // Saved before the first layout, since needsLayout shrinks the sprite's own rectangle and
    // needs the whole one to grow it again.
    _progressRect = progressSprite->getTextureRect();
    adopt(this, _thumbSprite, thumbSprite, 0);
    adopt(this, _selectedThumbSprite, selectedThumbSprite, 0);
    const Size& track = backgroundSprite->getContentSize();
    const Size& thumb = thumbSprite->getContentSize();
    // The height fits the taller of track and thumb: a 200x10 track with a 30x30 thumb gives
    // 200x30, with both centred at y 15.
    setContentSize(Size(track.width, std::max(track.height, thumb.height)));
    const float middle = getContentSize().height / 2;
    backgroundSprite->setAnchorPoint(Vec2(0.5f, 0.5f));
    backgroundSprite->setPosition(track.width / 2, middle);
    // Anchored at its left edge, so cutting the width takes away from the right end only.
    progressSprite->setAnchorPoint(Vec2(0, 0.5f));
    progressSprite->setPosition(0, middle);
    thumbSprite->setAnchorPoint(Vec2(0.5f, 0.5f));
    thumbSprite->setPosition(0, middle);
    selectedThumbSprite->setAnchorPoint(Vec2(0.5f, 0.5f));
    selectedThumbSprite->setPosition(0, middle);
    selectedThumbSprite->setVisible(false);
    _minimumValue = _minimumAllowedValue = 0;
    _maximumValue = _maximumAllowedValue = 1;
    // Comes after the range and the sprites are set: it clamps against the first and lays out the
    // second.
    setValue(_minimumValue);
    return true;
}

void ControlSlider::setValue(float value) {
    // std::clamp would pass NaN through, as its comparisons with NaN are false, and the layout
    // would then get a NaN position.
    if (std::isnan(value)) value = _minimumValue;
    value = std::clamp(value, _minimumValue, _maximumValue);
    _value = value;
    needsLayout();
    sendActionsForControlEvents(EventType::VALUE_CHANGED);
}

// Also resets the allowed minimum, so a narrower one has to be set afterwards. With a range of 0
// to 1, a minimum of 5 makes the maximum 6, and a value of 0 becomes 5. Keeping the bounds in
// order is what lets setValue use std::clamp.
void ControlSlider::setMinimumValue(float minimum) {
    _minimumValue = minimum;
    _minimumAllowedValue = minimum;
    if (_minimumValue >= _maximumValue) _maximumValue = _minimumValue + 1;
    setValue(_value);
}

// Mirrors setMinimumValue: on a range of 0 to 1, a maximum of -2 moves the minimum to -3.
void ControlSlider::setMaximumValue(float maximum) {
    _maximumValue = maximum;
    _maximumAllowedValue = maximum;
    if (_maximumValue <= _minimumValue) _minimumValue = _maximumValue - 1;
    setValue(_value);
}

float ControlSlider::getPercent() const {
    const float range = _maximumValue - _minimumValue;
    return range > 0 ? (_value - _minimumValue) / range : 0;
}

// Reads only x. On a 200 wide track with range 0 to 10, x 50 gives 2.5; an allowed range of 4 to 8
// raises that to 4.
float ControlSlider::valueForLocation(const Vec2& location) const {
    const float width = _backgroundSprite ? _backgroundSprite->getContentSize().width : 0;
    const float percent = width > 0 ? location.x / width : 0;
    const float value = _minimumValue + percent * (_maximumValue - _minimumValue);
    // The allowed bounds are set independently and may be crossed, while std::clamp needs the
    // lower one first.
    return std::clamp(value, std::min(_minimumAllowedValue, _maximumAllowedValue),
                      std::max(_minimumAllowedValue, _maximumAllowedValue));
}

Vec2 ControlSlider::locationFromTouch(Touch* touch) const {
    Vec2 location = convertToNodeSpace(touch->getLocation());
    const float width = _backgroundSprite ? _backgroundSprite->getContentSize().width : 0;
    location.x = std::clamp(location.x, 0.f, std::max(0.f, width));
    return limited(location);
}

// With width 200 and a limit of 20, x 5 becomes 20 and x 195 becomes 180. From half the width on,
// the two bounds would meet or cross, so the limit is skipped.
Vec2 ControlSlider::limited(const Vec2& location) const {
    const float width = _backgroundSprite ? _backgroundSprite->getContentSize().width : 0;
    if (_limitMoveValue < 0 || _limitMoveValue >= width / 2) return location;
    return Vec2(std::clamp(location.x, _limitMoveValue, width - _limitMoveValue), location.y);
}

void ControlSlider::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    if (_thumbSprite) _thumbSprite->setOpacity(enabled ? 255 : 128);
}

bool ControlSlider::isTouchInside(Touch* touch) const {
    Node* parent = getParent();
    if (!touch || !parent || !_backgroundSprite || isClippedAt(touch->getLocation())) return false;
    const Vec2 point = convertToNodeSpace(touch->getLocation());
    Rect box = _backgroundSprite->getBoundingBox();
    if (_thumbSprite) {
        const Size& thumb = _thumbSprite->getContentSize();
        // The thumb is centred on the value, so it hangs over each end by half its width. A 200x10
        // track at y 10 with a 30x30 thumb gives x from -15 to 215 and y from 0 to 30.
        box = Rect(box.origin.x - thumb.width / 2, std::min(box.origin.y, 0.f), box.size.width + thumb.width,
                   std::max(box.size.height, thumb.height));
    }
    return box.containsPoint(point);
}

void ControlSlider::needsLayout() {
    // setValue can be called before the sprites exist; the value is then stored without a layout.
    if (!_backgroundSprite || !_progressSprite || !_thumbSprite || !_selectedThumbSprite) return;
    const float percent = getPercent();
    const float x = percent * _backgroundSprite->getContentSize().width;
    _thumbSprite->setPositionX(x);
    _selectedThumbSprite->setPositionX(x);
    // The progress shows the part of its picture left of the thumb.
    Rect rect = _progressRect;
    // With a 200 wide track and a 180 wide picture, 25% shows 50 and 100% shows 180, never more
    // than the picture has.
    rect.size.width = std::max(0.f, std::min(x, _progressRect.size.width));
    _progressSprite->setTextureRect(rect);
}

bool ControlSlider::onTouchBegan(Touch* touch, Event*) {
    if (!isTouchInside(touch) || !canReactToTouches()) return false;
    sliderBegan(locationFromTouch(touch));
    return true;
}

void ControlSlider::onTouchMoved(Touch* touch, Event*) { sliderMoved(locationFromTouch(touch)); }

// Passes a dummy point, because sliderEnded works from the thumb.
void ControlSlider::onTouchEnded(Touch*, Event*) { sliderEnded(Vec2::ZERO); }

void ControlSlider::sliderBegan(const Vec2& location) {
    setSelected(true);
    _thumbSprite->setVisible(false);
    _selectedThumbSprite->setVisible(true);
    setValue(valueForLocation(location));
}

void ControlSlider::sliderMoved(const Vec2& location) { setValue(valueForLocation(location)); }

void ControlSlider::sliderEnded(const Vec2&) {
    // The hidden thumb's position is still current, as needsLayout moves both thumbs. The slider
    // stays selected until this last VALUE_CHANGED has gone out.
    if (isSelected()) setValue(valueForLocation(_thumbSprite->getPosition()));
    _thumbSprite->setVisible(true);
    _selectedThumbSprite->setVisible(false);
    setSelected(false);
}

}  // namespace engine
