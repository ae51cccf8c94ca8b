#pragma once

#include "ui/Control.h"

namespace engine {

class Sprite;

// A slider: a background track, a progress sprite growing from its left end and a thumb that
// follows the value. Sends VALUE_CHANGED whenever its value is set.
//
// The value is kept within the minimum and maximum (and within the allowed range when one is
// set). A touch that begins inside the control (the background enlarged by the thumb) while it
// can react selects the thumb and sets the value of the touch's x; moves follow it; the end sets
// the value of the thumb's place again and deselects. The limit move value keeps the touch that
// many points inside both ends of the track (ignored when negative or not below half the width).
class ControlSlider : public Control {
public:
    // Null when a sprite is null. Range 0 to 1, value 0.
    static ControlSlider* create(Sprite* backgroundSprite, Sprite* progressSprite, Sprite* thumbSprite);
    ~ControlSlider() override;

    virtual bool initWithSprites(Sprite* backgroundSprite, Sprite* progressSprite, Sprite* thumbSprite,
                                 Sprite* selectedThumbSprite);

    float getValue() const { return _value; }
    virtual void setValue(float value);
    float getMinimumValue() const { return _minimumValue; }
    // A minimum not below the maximum moves the maximum above it; the value is clamped again.
    virtual void setMinimumValue(float minimum);
    float getMaximumValue() const { return _maximumValue; }
    virtual void setMaximumValue(float maximum);
    float getMinimumAllowedValue() const { return _minimumAllowedValue; }
    void setMinimumAllowedValue(float value) { _minimumAllowedValue = value; }
    float getMaximumAllowedValue() const { return _maximumAllowedValue; }
    void setMaximumAllowedValue(float value) { _maximumAllowedValue = value; }
    float getLimitMoveValue() const { return _limitMoveValue; }
    void setLimitMoveValue(float points) { _limitMoveValue = points; }

    Sprite* getBackgroundSprite() const { return _backgroundSprite; }
    Sprite* getProgressSprite() const { return _progressSprite; }
    Sprite* getThumbSprite() const { return _thumbSprite; }
    Sprite* getSelectedThumbSprite() const { return _selectedThumbSprite; }

    // (value - minimum) / (maximum - minimum), 0 for an empty range.
    float getPercent() const;
    // The value at an x in the control's space.
    float valueForLocation(const Vec2& location) const;
    // The touch in the control's space, x kept on the track (and inside the limit move value).
    Vec2 locationFromTouch(Touch* touch) const;

    void setEnabled(bool enabled) override;
    bool isTouchInside(Touch* touch) const override;
    // The thumb at the value's place along the track, the progress sprite cut to it.
    void needsLayout() override;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;

    std::string getDescription() const override { return "ControlSlider"; }

protected:
    ControlSlider() = default;

    virtual void sliderBegan(const Vec2& location);
    virtual void sliderMoved(const Vec2& location);
    virtual void sliderEnded(const Vec2& location);

private:
    Vec2 limited(const Vec2& location) const;

    float _value = 0;
    float _minimumValue = 0;
    float _maximumValue = 1;
    float _minimumAllowedValue = 0;
    float _maximumAllowedValue = 1;
    float _limitMoveValue = -1;
    Sprite* _backgroundSprite = nullptr;    ///< retained child
    Sprite* _progressSprite = nullptr;      ///< retained child
    Sprite* _thumbSprite = nullptr;         ///< retained child
    Sprite* _selectedThumbSprite = nullptr; ///< retained child, shown while sliding
    Rect _progressRect;                     ///< the progress picture's whole rectangle
};

}  // namespace engine
