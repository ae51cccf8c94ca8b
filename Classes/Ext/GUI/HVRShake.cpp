/*
 * Moves a node at random around a saved position. Each update works from that position rather than
 * the last one, so offsets do not add up.
 */
#include "Ext/GUI/HVRShake.h"

#include <cmath>

using namespace engine;

namespace {

constexpr uint64_t kMask48 = (uint64_t{1} << 48) - 1;
uint64_t g_state = 0x1234ABCD330EULL;

}  // namespace

double HVRShake::nextRandom() {
    g_state = (0x5DEECE66DULL * g_state + 0xB) & kMask48;
    // The state is at most 2^48 - 1, which a double holds exactly, so the result stays below 1.
    return static_cast<double>(g_state) / static_cast<double>(uint64_t{1} << 48);
}

// Only the low 32 bits of the seed count; seed 1 gives the state 0x1330E.
void HVRShake::seedRandom(uint64_t seed) { g_state = ((seed & 0xFFFFFFFFULL) << 16 | 0x330E) & kMask48; }

HVRShake* HVRShake::createWithStrength(float duration, float strengthX, float strengthY) {
    if (!std::isfinite(duration)) return nullptr;
    auto* shake = new (std::nothrow) HVRShake();
    if (!shake) return nullptr;
    // A strength that is not finite becomes 0, which keeps that axis still.
    shake->m_strengthX = std::isfinite(strengthX) ? strengthX : 0;
    shake->m_strengthY = std::isfinite(strengthY) ? strengthY : 0;
    return autoreleasedOrNull(shake, shake->initWithDuration(duration));
}

HVRShake* HVRShake::create(float duration, float strength) { return createWithStrength(duration, strength, strength); }

void HVRShake::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    if (target) m_start = target->getPosition();
}

void HVRShake::update(float t) {
    if (!_target) return;
    const float r1 = static_cast<float>(nextRandom());
    const float r2 = static_cast<float>(nextRandom());
    // Maps [0, 1) to [-strength, strength), then scales by progress: r1 = 0.75, strength 10 and t
    // = 0.5 give 2.5.
    _target->setPosition(m_start.x + (r1 * 2 * m_strengthX - m_strengthX) * t,
                         m_start.y + (r2 * 2 * m_strengthY - m_strengthY) * t);
}

void HVRShake::stop() {
    if (_target) _target->setPosition(m_start);
    ActionInterval::stop();
}
