#pragma once

#include <string>

#include "Engine.h"

// A picture shown as a soft ellipse that fades towards its rim (the glow on the world map). The
// program is cached as "HVRFlagShader" ("HVRFlagShader_alpha" for textures with a separate alpha
// texture); the uniforms "uniformT" and "uniformT2" are the texture coordinates of the quad's
// top-left and bottom-right corners.
class HVRFlagShader : public engine::Sprite {
public:
    static constexpr const char* kProgramName = "HVRFlagShader";
    static constexpr const char* kAlphaProgramName = "HVRFlagShader_alpha";

    // Null for a null frame.
    static HVRFlagShader* create(engine::SpriteFrame* frame);

    // The fragment stage's alpha factor at texture coordinates (u, v) between the two corners:
    // 0 outside the ellipse, else (1 - d) x 0.6 (0.7 with the alpha texture), d the squared
    // elliptic distance from the centre.
    static float alphaFactor(float u, float v, float u0, float v0, float u1, float v1, bool alphaTexture);

    std::string getDescription() const override { return "HVRFlagShader"; }

protected:
    HVRFlagShader() = default;

private:
    bool initWithFrame(engine::SpriteFrame* frame);
};
