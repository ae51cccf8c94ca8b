#pragma once

#include "Engine.h"

// The city scene layer (own city 1, a visited city 10); the city comes with the city scene.
class HVRBuildingScene : public engine::Layer {
public:
    static HVRBuildingScene* create(int sceneId);
    int getSceneId() const { return m_sceneId; }
    std::string getDescription() const override { return "HVRBuildingScene"; }

private:
    HVRBuildingScene() = default;
    int m_sceneId = 1;
};
