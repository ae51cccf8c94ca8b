#pragma once

#include "Engine.h"

// The button ring of the activity buildings (tavern, harbour). The city makes one, hidden, in
// its ring layer; its buttons come with the activity buildings.
class HVRActBuildingBtnMenu : public engine::Node {
public:
    static HVRActBuildingBtnMenu* create();
    std::string getDescription() const override { return "HVRActBuildingBtnMenu"; }

protected:
    HVRActBuildingBtnMenu() = default;
};
