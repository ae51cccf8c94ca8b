/*
 * Draws a sprite through its own shader program, which multiplies the tinted texel by a colour
 * matrix and then adds an offset. setParam stores the numbers and rebuilds the matrix, and draw
 * hands matrix and offset to the program before the quad is drawn. shade does the same sum on the
 * CPU, so a change to the formula has to be made in both fragment sources and in shade.
 */
#include "Ext/GUI/HVRFilterSprite.h"

#include "Ext/GUI/HVRShaderPrograms.h"

using namespace engine;

namespace {

// Luminance weights of the saturation matrix.
constexpr float kWeightRed = 0.3086f;
// The three weights add up to 1, so a grey input keeps its level at any saturation when contrast
// is 1.
constexpr float kWeightGreen = 0.6094f;
constexpr float kWeightBlue = 0.082f;

// The discard test comes before the offset is added, and the offset's fourth part is 0, so
// brightness cannot make a transparent pixel visible.
const char* const kFragmentSource = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform mat4 filterMat;
uniform vec4 filterVec;
void main() {
    vec4 value = v_fragmentColor * texture2D(u_texture, v_texCoord);
    value = filterMat * value;
    if (value.a <= 0.0) discard;
    gl_FragColor = value + filterVec;
}
)";

// Colour from unit 0, alpha from the red channel of unit 1.
const char* const kAlphaTextureFragmentSource = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform sampler2D u_texture1;
uniform mat4 filterMat;
uniform vec4 filterVec;
void main() {
    vec4 texel = vec4(texture2D(u_texture, v_texCoord).rgb, texture2D(u_texture1, v_texCoord).r);
    vec4 value = filterMat * (v_fragmentColor * texel);
    if (value.a <= 0.0) discard;
    gl_FragColor = value + filterVec;
}
)";

}  // namespace

HVRFilterSprite* HVRFilterSprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

HVRFilterSprite* HVRFilterSprite::createWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return nullptr;
    auto* sprite = new (std::nothrow) HVRFilterSprite();
    if (!sprite) return nullptr;
    return autoreleasedOrNull(sprite, sprite->initFilter(frame));
}

bool HVRFilterSprite::initFilter(SpriteFrame* frame) {
    if (!init()) return false;
    // The frame is set first because its texture decides which fragment source is built.
    setSpriteFrame(frame);
    Texture2D* texture = getTexture();
    const bool alphaTexture = texture && texture->hasAlphaTexture();
    GLProgram* program = GLProgram::createWithByteArrays(
        hvr_shaders::kSpriteVertexSource, alphaTexture ? kAlphaTextureFragmentSource : kFragmentSource);
    // Attribute locations take effect at link time, so they are bound before link().
    hvr_shaders::bindStandardAttributes(program);
    m_filterProgram = program && program->link();
    if (m_filterProgram) setGLProgram(program);
    return true;
}

void HVRFilterSprite::setParam(const Color3B& colour, float brightness, float contrast, float saturation) {
    setColor(colour);
    m_brightness = brightness;
    m_contrast = contrast;
    m_saturation = saturation;
    rebuildMatrix();
}

// Blends each channel with the weighted grey, then scales by contrast. Saturation 1 and contrast 1
// give the identity; saturation 0 and contrast 1 turn pure red into 0.3086 on all three channels.
// Brightness is not part of the matrix: it enters through getFilterOffset, which also keeps mid
// grey in place, as contrast 2 maps 0.5 to 1 and the offset of -0.5 brings it back.
void HVRFilterSprite::rebuildMatrix() {
    const float k = m_contrast;
    const float s = m_saturation;
    const float c = 1 - s;
    const float wR = c * kWeightRed, wG = c * kWeightGreen, wB = c * kWeightBlue;
    // Column j holds the weights of input channel j for each output row.
    m_matrix = {k * (wR + s), k * wR,       k * wR,       0,  // red in
                k * wG,       k * (wG + s), k * wG,       0,  // green in
                k * wB,       k * wB,       k * (wB + s), 0,  // blue in
                0,            0,            0,            1};  // alpha in
}

bool HVRFilterSprite::shade(const std::array<float, 4>& texel, std::array<float, 4>& out) const {
    const Color3B& colour = getColor();
    const std::array<float, 4> vertex = {colour.r / 255.f, colour.g / 255.f, colour.b / 255.f, getOpacity() / 255.f};
    std::array<float, 4> value{};
    for (int i = 0; i < 4; ++i) value[i] = vertex[i] * texel[i];
    for (int row = 0; row < 4; ++row) {
        out[row] = 0;
        // Column-major indexing: column 0, row 1 is element 1, the share of red that goes into
        // green.
        for (int column = 0; column < 4; ++column) out[row] += m_matrix[column * 4 + row] * value[column];
    }
    // On false, out already holds the matrix result without the offset. On true, the colours are
    // not clamped and may lie outside 0 to 1.
    if (out[3] <= 0) return false;
    const float offset = getFilterOffset();
    for (int i = 0; i < 3; ++i) out[i] += offset;
    return true;
}

void HVRFilterSprite::draw(Renderer* renderer) {
    if (m_filterProgram) {
        GLProgram* program = getGLProgram();
        program->setUniform(kMatrixUniform, std::vector<float>(m_matrix.begin(), m_matrix.end()));
        const float offset = getFilterOffset();
        program->setUniform(kOffsetUniform, {offset, offset, offset, 0});
    }
    Sprite::draw(renderer);
}
