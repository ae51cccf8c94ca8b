#pragma once

#include "Engine.h"

// The button ring of the rescue helicopter. The city makes one, hidden, in its ring layer; its
// buttons (the SOS button among them) come with the helicopter.
class HVRRescueHelicopterBtnMenu : public engine::Node {
public:
    static HVRRescueHelicopterBtnMenu* create();
    // The SOS button; none until the ring has its buttons.
    engine::Node* getSOSBtn() const { return nullptr; }
    std::string getDescription() const override { return "HVRRescueHelicopterBtnMenu"; }

protected:
    HVRRescueHelicopterBtnMenu() = default;
};
