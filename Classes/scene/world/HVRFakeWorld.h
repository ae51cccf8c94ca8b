#pragma once

#include "Engine.h"
#include "Ext/HVRSingleton.h"
#include "controller/HVRFakeWorldSeam.h"

// The scripted tutorial world layer; its script comes with the world map. Attached to its seam
// while the singleton exists.
class HVRFakeWorld : public engine::Layer, public HVRFakeWorldSeam {
public:
    HVR_SINGLETON_ACCESSOR(HVRFakeWorld, getInstance)
    std::string getDescription() const override { return "HVRFakeWorld"; }

    // --- the tutorial's targets: none until the content comes ---
    engine::Node* getCityGuideNode() const override { return nullptr; }
    engine::Node* getGuideMarchNode() const override { return nullptr; }
    // The scripted rescue march: counted until the tutorial world's marches come.
    void createRescueMarch() override { ++m_rescueMarches; }
    int rescueMarchCount() const { return m_rescueMarches; }

private:
    HVRFakeWorld() = default;
    ~HVRFakeWorld() override;
    void initSingleton();
    static void destroySingleton(HVRFakeWorld* world);
    int m_rescueMarches = 0;
};
