#pragma once

#include "Engine.h"
#include "Ext/HVRSingleton.h"

// The scripted tutorial world layer; its script comes with the world map.
class HVRFakeWorld : public engine::Layer {
public:
    HVR_SINGLETON_ACCESSOR(HVRFakeWorld, getInstance)
    std::string getDescription() const override { return "HVRFakeWorld"; }

    // --- the tutorial's targets: none until the content comes ---
    engine::Node* getCityGuideNode() const { return nullptr; }
    engine::Node* getGuideMarchNode() const { return nullptr; }

private:
    HVRFakeWorld() = default;
    void initSingleton();
};
