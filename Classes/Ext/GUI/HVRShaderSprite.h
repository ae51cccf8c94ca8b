#pragma once

#include <string>

#include "Engine.h"

// The sprite of the city's exploration-field pictures ("Images/fieldExplore1.png" to "3"): an
// ordinary sprite of a picture file with the default program.
class HVRShaderSprite : public engine::Sprite {
public:
    // Null when the picture file cannot be loaded.
    static HVRShaderSprite* create(const std::string& fileName);

    std::string getDescription() const override { return "HVRShaderSprite"; }

protected:
    HVRShaderSprite() = default;
};
