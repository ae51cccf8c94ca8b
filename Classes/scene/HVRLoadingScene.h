#pragma once

#include "Engine.h"

// The start-up scene: server list, connection and login come with the server connection.
class HVRLoadingScene : public engine::Layer {
public:
    static HVRLoadingScene* create();
    bool init() override;
    std::string getDescription() const override { return "HVRLoadingScene"; }

private:
    HVRLoadingScene() = default;
};
