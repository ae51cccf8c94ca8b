#pragma once

#include <cstdint>

#include "Engine.h"

// Shakes its target around the position it had at the start, growing from nothing to full
// strength over the duration; the target is back at its start when the shake stops.
class HVRShake : public engine::ActionInterval {
public:
    // Null when the duration cannot be used.
    static HVRShake* createWithStrength(float duration, float strengthX, float strengthY);
    static HVRShake* create(float duration, float strength);

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    void stop() override;

    // Uniform in [0, 1) from a 48-bit linear congruential generator shared by every shake.
    static double nextRandom();
    static void seedRandom(uint64_t seed);

protected:
    HVRShake() = default;

private:
    engine::Vec2 m_start;
    float m_strengthX = 0;
    float m_strengthY = 0;
};
