#pragma once

#include "Engine.h"

// The scripted tutorial world layer; its script comes with the world map.
class HVRFakeWorld : public engine::Layer {
public:
    static HVRFakeWorld* getInstance();
    std::string getDescription() const override { return "HVRFakeWorld"; }

private:
    HVRFakeWorld() = default;
};
