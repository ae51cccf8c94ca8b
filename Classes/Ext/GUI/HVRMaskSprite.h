#pragma once

#include <string>

#include "Engine.h"

// A picture cut out by the shape of another picture (the mask, sampled from texture unit 1). Made
// in four steps: create(), setMask(mask), setTextureRect(rect), initWithTexture(texture, rect).
// The program is built once per process from "Shaders/test.vsh" and "Shaders/maskPic.fsh" and
// cached as "HVRMaskSprite"; without it the sprite keeps the default program and no uniforms.
class HVRMaskSprite : public engine::Sprite {
public:
    static constexpr const char* kProgramName = "HVRMaskSprite";
    static constexpr const char* kVertexFile = "Shaders/test.vsh";
    static constexpr const char* kFragmentFile = "Shaders/maskPic.fsh";

    // A plain sprite without a texture.
    static HVRMaskSprite* create();
    ~HVRMaskSprite() override;

    // Retains the mask and binds it to texture unit 1 (replacing an earlier one).
    void setMask(engine::Texture2D* mask);
    engine::Texture2D* getMask() const { return m_mask; }
    // Only stores the rectangle the "u_textureRect" uniform is made from.
    void setTextureRect(const engine::Rect& rect) override { m_maskRect = rect; }
    const engine::Rect& getMaskRect() const { return m_maskRect; }

    // The sprite's picture; then the program, the uniforms "u_resolution" (the mask's size in
    // pixels) and "u_textureRect" (stored x, stored y, the texture's width and height in pixels),
    // and the blend (source alpha, one minus source alpha).
    bool initWithTexture(engine::Texture2D* texture, const engine::Rect& rect) override;

    std::string getDescription() const override { return "HVRMaskSprite"; }

protected:
    HVRMaskSprite() = default;

private:
    engine::Texture2D* m_mask = nullptr;  ///< retained
    engine::Rect m_maskRect;
};
