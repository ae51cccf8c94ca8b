#pragma once

#include "Engine.h"
#include "Ext/HVRSingleton.h"

// The scripted tutorial world layer; its script comes with the world map.
class HVRFakeWorld : public engine::Layer {
public:
    HVR_SINGLETON_ACCESSOR(HVRFakeWorld, getInstance)
    std::string getDescription() const override { return "HVRFakeWorld"; }

private:
    HVRFakeWorld() = default;
    void initSingleton();
};
