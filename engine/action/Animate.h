#pragma once

#include <vector>

#include "action/Action.h"
#include "base/Ref.h"

namespace engine {

class SpriteFrame;

// A series of sprite frames shown one after another, each for `delayPerUnit` seconds.
class Animation : public Ref {
public:
    // Retains the frames (null ones are skipped).
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit);
    ~Animation() override;

    const std::vector<SpriteFrame*>& getFrames() const { return _frames; }
    float getDelayPerUnit() const { return _delayPerUnit; }
    // The time of one run through the frames.
    float getDuration() const { return _delayPerUnit * static_cast<float>(_frames.size()); }

private:
    Animation() = default;

    std::vector<SpriteFrame*> _frames;
    float _delayPerUnit = 0;
};

// Shows an animation's frames on a sprite over the animation's duration; a target that is not a
// sprite is left alone. Null for a null animation.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    ~Animate() override;

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Animation* getAnimation() const { return _animation; }

protected:
    Animate() = default;

private:
    Animation* _animation = nullptr;  ///< retained
    int _shown = -1;                  ///< index of the frame on the sprite
};

}  // namespace engine
