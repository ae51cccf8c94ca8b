#pragma once

#include "Engine.h"

class HVRFunBuildInfo;

// The timer node a timed building (cafeteria, prison, clone) keeps above itself while the own
// city shows it, as its controller drives it. The scene's timer nodes implement it; the building
// node makes them (HVRTimedBuildingNode::addTimerNode). Main thread only.
class HVRTimerNode {
public:
    // The countdown shown while the period runs (its text refreshed then); the cafeteria's button
    // while it does not.
    virtual void showInState(bool running) = 0;
    // The node, and the effect node beside it, out of their parents.
    virtual void remove() = 0;
    // The icon the tutorial points at; null without one.
    virtual engine::Node* getTouchNode() const = 0;
    // The button that starts a period (the cafeteria's); null for a timer without one.
    virtual engine::Node* getRecNode() const { return nullptr; }

protected:
    ~HVRTimerNode() = default;
};

// What a timed building's controller asks of the building's node in the own city (the city's
// building node implements it). Main thread only.
class HVRTimedBuildingNode {
public:
    // The holder of a running period's glow; null when the layout has none.
    virtual engine::Node* getPeriodGlowHolder() const = 0;
    // The building's record; null without one.
    virtual const HVRFunBuildInfo* getPeriodRecord() const = 0;
    // The timer node of the building type (460000, 461000 or 462000) made and put above the
    // building; null for another type or when none can be made.
    virtual HVRTimerNode* addTimerNode(int buildingType) = 0;

protected:
    ~HVRTimedBuildingNode() = default;
};
