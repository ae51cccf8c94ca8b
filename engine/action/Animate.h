#pragma once

#include <vector>

#include "action/Action.h"
#include "base/Ref.h"

namespace engine {

class SpriteFrame;

// A series of sprite frames shown one after another: each frame lasts its delay units times
// `delayPerUnit` seconds (one unit unless added with others), and the series runs `loops` times.
class Animation : public Ref {
public:
    // Retains the frames (null ones are skipped), one delay unit each.
    static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit);
    ~Animation() override;

    // Appends a frame (retained; null is ignored) lasting `delayUnits` units (negative counts as 0).
    void addSpriteFrame(SpriteFrame* frame, float delayUnits = 1);
    const std::vector<SpriteFrame*>& getFrames() const { return _frames; }
    const std::vector<float>& getDelayUnits() const { return _units; }
    float getTotalDelayUnits() const { return _totalUnits; }
    float getDelayPerUnit() const { return _delayPerUnit; }
    void setDelayPerUnit(float delay);
    // How often the series runs; at least 1.
    unsigned int getLoops() const { return _loops; }
    void setLoops(unsigned int loops) { _loops = loops == 0 ? 1 : loops; }
    // The time of one run through the frames.
    float getDuration() const { return _delayPerUnit * _totalUnits; }

private:
    Animation() = default;

    std::vector<SpriteFrame*> _frames;
    std::vector<float> _units;  ///< delay units of each frame
    float _totalUnits = 0;
    float _delayPerUnit = 0;
    unsigned int _loops = 1;
};

// Shows an animation's frames on a sprite over the animation's duration times its loops, as they
// were when the action was made; a target that is not a sprite is left alone. The last frame
// stays shown at the end. Null for a null animation.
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
    // The frame shown at progress t of the whole run.
    int frameAt(float t) const;

    Animation* _animation = nullptr;  ///< retained
    int _shown = -1;                  ///< index of the frame on the sprite
};

}  // namespace engine
