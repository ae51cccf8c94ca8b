#pragma once

#include "action/Action.h"
#include "scene/Node.h"

namespace engine {

class Sprite;

// Shows part of a sprite by a percentage: a bar that grows from its midpoint along the change
// rate, or a radial sweep clockwise from twelve o'clock around the midpoint. Headless: the part is
// computed (getBarRect, getRadialAngle) and the draw pass records the sprite while any is shown.
class ProgressTimer : public Node {
public:
    enum class Type {
        RADIAL,  ///< a sweep around the midpoint
        BAR,     ///< a rectangle growing from the midpoint
    };

    // Null for a null sprite. Starts radial at 0 %, midpoint (0.5, 0.5), change rate (1, 1).
    static ProgressTimer* create(Sprite* sprite);
    ~ProgressTimer() override;

    Sprite* getSprite() const { return _sprite; }
    // The sprite (retained; not a child) gives the timer its size.
    void setSprite(Sprite* sprite);
    Type getType() const { return _type; }
    void setType(Type type) { _type = type; }
    // Kept within 0 to 100; anything else (NaN too) is clamped.
    float getPercentage() const { return _percentage; }
    void setPercentage(float percentage);
    // Radial: anticlockwise instead of clockwise.
    bool isReverseDirection() const { return _reverse; }
    void setReverseDirection(bool reverse) { _reverse = reverse; }
    // Where the part starts, in fractions of the sprite (each kept within 0 to 1).
    const Vec2& getMidpoint() const { return _midpoint; }
    void setMidpoint(const Vec2& midpoint);
    // Bar: how much each direction grows with the percentage (0 shows the whole side at once);
    // each kept within 0 to 1.
    const Vec2& getBarChangeRate() const { return _barChangeRate; }
    void setBarChangeRate(const Vec2& rate);

    // Bar: the part shown, in fractions of the sprite (origin bottom left); empty at 0 %.
    Rect getBarRect() const;
    // Radial: the swept angle in degrees, 0 to 360 (clockwise, or anticlockwise when reversed).
    float getRadialAngle() const { return _percentage * 3.6f; }
    // Any part is shown.
    bool isShowingAnything() const;

    void draw(Renderer* renderer) override;
    std::string getDescription() const override { return "ProgressTimer"; }

protected:
    ProgressTimer() = default;

private:
    Sprite* _sprite = nullptr;  ///< retained
    Type _type = Type::RADIAL;
    float _percentage = 0;
    bool _reverse = false;
    Vec2 _midpoint{0.5f, 0.5f};
    Vec2 _barChangeRate{1, 1};
};

// Moves a progress timer's percentage from one value (its value at start for ProgressTo) to
// another; a target that is not a progress timer is left alone.
class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float fromPercentage, float toPercentage);
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    ProgressFromTo() = default;
    float _from = 0;
    float _to = 100;
};

class ProgressTo : public ProgressFromTo {
public:
    static ProgressTo* create(float duration, float percentage);
    void startWithTarget(Node* target) override;

protected:
    ProgressTo() = default;
};

}  // namespace engine
