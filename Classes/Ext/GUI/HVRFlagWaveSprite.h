#pragma once

#include <string>

#include "Engine.h"

// An alliance or kingdom flag that waves in the wind. Its texture rectangle is made 20 % taller
// (0.1 of the height above and below) for the cloth to swing in. The program is cached as
// "flagWaveShader"; the uniforms "sinWidth" and "sinHeight" come from the frame's rectangle and
// its texture's size, "u_time" from the engine's time at each draw. It is not drawn without a
// parent or when its world position lies more than 200 points left or right of the window or more
// than 100 points below or above it.
class HVRFlagWaveSprite : public engine::Sprite {
public:
    static constexpr const char* kProgramName = "flagWaveShader";
    static constexpr float kMarginX = 200;
    static constexpr float kMarginY = 100;

    // Null for a null frame; `flag` has no effect.
    static HVRFlagWaveSprite* create(engine::SpriteFrame* frame, bool flag = false);

    // Whether a draw now would draw (a parent, and the position near enough to the window).
    bool isDrawable() const;
    void draw(engine::Renderer* renderer) override;

    std::string getDescription() const override { return "HVRFlagWaveSprite"; }

protected:
    HVRFlagWaveSprite() = default;

private:
    bool initWithFrame(engine::SpriteFrame* frame);
};
