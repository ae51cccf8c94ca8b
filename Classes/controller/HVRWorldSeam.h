#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSeam.h"

// What the controller layer asks of the world scene while it is shown (HVRWorldScene attaches
// itself on entering and detaches on leaving). With no world shown a caller does nothing.
//
// To add an operation: declare it here, implement it in HVRWorldScene (marked override) and call
// it through HVRWorldSeam::current().
class HVRWorldSeam : public HVRSeam<HVRWorldSeam> {
public:
    // Goes back to the own city.
    virtual void leaveWorld() = 0;
    // Taps on the map on or off (the guide holds them during its camera moves).
    virtual void setTouchEnabled(bool enabled) = 0;
    // A guide target on the map by its kind ("wood", "food", "relic"), or null.
    virtual engine::Node* getNodeByType(const std::string& kind) const = 0;
    // While the minimap is open over the map (the main screen hides its bookmark entry).
    virtual bool isMiniMapModel() const = 0;

protected:
    ~HVRWorldSeam() = default;
};
