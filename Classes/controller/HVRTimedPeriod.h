#pragma once

#include <cstdint>
#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "controller/HVRTimedNodes.h"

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

// The node as a timed building's node; null for null or any other node.
HVRTimedBuildingNode* asBuilding(engine::Node* node);
// The running period's glow: "diffusion_1" and "diffusion_2" on the building's glow holder
// (scaled by `scale`), made again unless both stand; an ended period takes them away.
void showPeriodParticles(HVRTimedBuildingNode* building, bool running, float scale);

// The building node a timed controller follows and the timer node above it, both retained.
class BuildingSlot {
public:
    engine::Node* getBuilding() const { return m_building.get(); }
    // The followed node as a timed building's node; null for none or another node.
    HVRTimedBuildingNode* timedBuilding() const { return asBuilding(m_building.get()); }
    HVRTimerNode* getTimer() const;
    void setTimer(HVRTimerNode* timer);
    // Follows the node (null: none); the former timer node is removed and forgotten.
    void follow(engine::Node* building);
    // The timer node of the building type made above the followed building and kept.
    void addTimer(int buildingType);
    // The building and the timer node forgotten (the timer node is not removed).
    void forget();

private:
    HVRSafeObject<engine::Node> m_building;
    HVRSafeObject<engine::Node> m_timer;
};

}  // namespace HVRTimedPeriod
