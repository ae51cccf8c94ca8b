#pragma once

#include <array>
#include <string>

#include "Engine.h"

// A sprite drawn through a colour filter: brightness, contrast and saturation as a 4 x 4 colour
// matrix and an offset, applied after the texture is multiplied by the vertex colour. Item
// backgrounds use it to tint one picture in every quality colour. Each filter sprite builds its
// own program (not shared through the cache); when the program cannot be built the sprite keeps
// the engine's default program and no uniforms are set.
class HVRFilterSprite : public engine::Sprite {
public:
    using Matrix = std::array<float, 16>;  ///< column-major, as the GPU reads it

    static constexpr const char* kMatrixUniform = "filterMat";
    static constexpr const char* kOffsetUniform = "filterVec";

    // Null when the frame is not in the frame cache.
    static HVRFilterSprite* createWithSpriteFrameName(const std::string& name);
    // Null for a null frame.
    static HVRFilterSprite* createWithSpriteFrame(engine::SpriteFrame* frame);

    // The sprite's colour becomes `colour` (multiplied into the texture); the three numbers are
    // kept and the matrix rebuilt from contrast and saturation.
    void setParam(const engine::Color3B& colour, float brightness, float contrast, float saturation);
    // Replaces the matrix (until the next setParam).
    void setFilterMat(const Matrix& matrix) { m_matrix = matrix; }
    const Matrix& getFilterMat() const { return m_matrix; }
    float getBrightness() const { return m_brightness; }
    float getContrast() const { return m_contrast; }
    float getSaturation() const { return m_saturation; }
    // Added to red, green and blue after the matrix: (1 - contrast) x 0.5 + brightness.
    float getFilterOffset() const { return (1 - m_contrast) * 0.5f + m_brightness; }
    // Whether the filter program was built (else the sprite draws with the default program).
    bool hasFilterProgram() const { return m_filterProgram; }

    // The fragment stage for one texel (red, green, blue, alpha from 0 to 1): vertex colour x
    // texel, then the matrix, then the offset on red, green and blue. False when the pixel is
    // discarded (its alpha after the matrix is 0 or less).
    bool shade(const std::array<float, 4>& texel, std::array<float, 4>& out) const;

    // Sets "filterMat" and "filterVec" from the current values, then draws the quad.
    void draw(engine::Renderer* renderer) override;

    std::string getDescription() const override { return "HVRFilterSprite"; }

protected:
    HVRFilterSprite() = default;

private:
    bool initFilter(engine::SpriteFrame* frame);
    void rebuildMatrix();

    float m_brightness = 0;
    float m_contrast = 1;
    float m_saturation = 1;
    Matrix m_matrix{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    bool m_filterProgram = false;
};
