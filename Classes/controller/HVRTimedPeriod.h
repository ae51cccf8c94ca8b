#pragma once

#include <cstdint>
#include <string>

#include "Engine.h"

class HVRBuilding;

// What the city's timed buildings (cafeteria, prison, clone) and the rescue helicopter share: one
// clock for their periods and notices, the device notice they put off and set again, and the
// glow particles of a running period. Main thread only.
namespace HVRTimedPeriod {

// Server milliseconds now: the world map's clock (HVRWorldController::getTime).
double nowMilliseconds();
// Whole seconds from now to a server millisecond time; negative when it is past.
int64_t secondsUntil(double milliseconds);
// A time read from the wire: not-a-number and infinities read as 0.
double finiteOrZero(double value);

// Cancels the device notice and schedules it again in `delaySeconds` while the player has push
// notices of kind 9 on. A delay of 0 or less, or an empty text, only cancels.
void rescheduleNotice(int id, int64_t delaySeconds, const std::string& text, const std::string& sound,
                      const std::string& kind);

// The building as the city's building node; null for null or any other node.
HVRBuilding* asBuilding(engine::Node* node);
// The running period's glow: "diffusion_1" and "diffusion_2" on the building's "m_particle_buttom"
// (scaled by `scale`), made again unless both stand; an ended period takes them away.
void showPeriodParticles(HVRBuilding* building, bool running, float scale);

}  // namespace HVRTimedPeriod
