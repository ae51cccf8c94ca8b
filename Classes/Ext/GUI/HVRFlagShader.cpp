/*
 * Draws a sprite frame faded by an elliptic falloff that is measured in texture coordinates.
 * initWithFrame picks the program that suits the texture and gives it the frame's corners; the
 * fragment stage derives centre, axes and fade from them. alphaFactor repeats that calculation on
 * the CPU, so its constants must stay equal to those in the two fragment sources.
 */
#include "Ext/GUI/HVRFlagShader.h"

#include <cmath>

#include "Ext/GUI/HVRShaderPrograms.h"

using namespace engine;

namespace {

// uniformT is also added to the vertex position here, before the matrix is applied, so the corner
// shifts the quad as well as placing the ellipse.
const char* const kVertexSource = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_MVPMatrix;
uniform vec2 uniformT;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_MVPMatrix * (a_position + vec4(uniformT, 0.0, 0.0));
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

// The half axes are width / 2.1 and height / 2.6, and the centre sits height / 11 above the
// middle. The ellipse so spans about 2% to 79% of the height and ends inside the quad. The factor
// scales colour and alpha together.
const char* const kFragmentSource = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform vec2 uniformT;
uniform vec2 uniformT2;
void main() {
    vec2 centre = (uniformT + uniformT2) * 0.5;
    float ax = abs(uniformT2.x - uniformT.x) / 2.1;
    float ay = abs(uniformT2.y - uniformT.y) / 2.6;
    centre.y -= abs(uniformT2.y - uniformT.y) / 11.0;
    float dx = (v_texCoord.x - centre.x) / ax;
    float dy = (v_texCoord.y - centre.y) / ay;
    float d = dx * dx + dy * dy;
    float factor = d > 1.0 ? 0.0 : (1.0 - d) * 0.6;
    gl_FragColor = v_fragmentColor * texture2D(u_texture, v_texCoord) * factor;
}
)";

// The scale of 100 cancels out, since distances and axes both carry it. Unlike the other source,
// this one keeps the centre in the middle, uses height / 2.05 and peaks at 0.7.
const char* const kAlphaFragmentSource = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform sampler2D u_texture1;
uniform vec2 uniformT;
uniform vec2 uniformT2;
void main() {
    vec2 q = v_texCoord * 100.0;
    vec2 a = uniformT * 100.0;
    vec2 b = uniformT2 * 100.0;
    vec2 centre = (a + b) * 0.5;
    float dx = (q.x - centre.x) / (abs(b.x - a.x) / 2.1);
    float dy = (q.y - centre.y) / (abs(b.y - a.y) / 2.05);
    float d = dx * dx + dy * dy;
    float factor = d > 1.0 ? 0.0 : (1.0 - d) * 0.7;
    vec4 texel = vec4(texture2D(u_texture, v_texCoord).rgb, texture2D(u_texture1, v_texCoord).r);
    gl_FragColor = v_fragmentColor * texel * factor;
}
)";

}  // namespace

HVRFlagShader* HVRFlagShader::create(SpriteFrame* frame) {
    if (!frame) return nullptr;
    auto* sprite = new (std::nothrow) HVRFlagShader();
    if (!sprite) return nullptr;
    return autoreleasedOrNull(sprite, sprite->initWithFrame(frame));
}

bool HVRFlagShader::initWithFrame(SpriteFrame* frame) {
    if (!init()) return false;
    setSpriteFrame(frame);
    Texture2D* texture = getTexture();
    const bool alphaTexture = texture && texture->hasAlphaTexture();
    // The two variants need separate cache names, or a texture could be given the program built
    // for the other kind.
    GLProgram* program = hvr_shaders::cachedProgram(alphaTexture ? kAlphaProgramName : kProgramName, [alphaTexture] {
        return GLProgram::createWithByteArrays(kVertexSource, alphaTexture ? kAlphaFragmentSource : kFragmentSource);
    });
    // Without a program the sprite is still valid and draws its frame without the fade.
    if (!program) return true;
    setGLProgram(program);
    const hvr_shaders::TexCorners corners = hvr_shaders::textureCorners(frame);
    program->setUniform("uniformT", {corners.u0, corners.v0});
    program->setUniform("uniformT2", {corners.u1, corners.v1});
    return true;
}

// Example for corners (0, 0) and (1, 1) without alpha texture: the centre is (0.5, 0.409) and
// gives 0.6; at (0.5, 0.5) y is 0.236 and d is 0.056, which gives about 0.57.
float HVRFlagShader::alphaFactor(float u, float v, float u0, float v0, float u1, float v1, bool alphaTexture) {
    const float q = alphaTexture ? 100.f : 1.f;
    u *= q, v *= q, u0 *= q, v0 *= q, u1 *= q, v1 *= q;
    const float du = std::fabs(u1 - u0), dv = std::fabs(v1 - v0);
    const float ax = du / 2.1f;
    const float ay = dv / (alphaTexture ? 2.05f : 2.6f);
    // Corners that coincide on an axis would lead to a division by zero below.
    if (ax <= 0 || ay <= 0) return 0;
    const float cu = (u0 + u1) / 2;
    // Texture coordinates grow downwards: the top lies towards v0.
    const float cv = (v0 + v1) / 2 - (alphaTexture ? 0.f : dv / 11);
    const float x = (u - cu) / ax, y = (v - cv) / ay;
    const float d = x * x + y * y;
    if (d > 1) return 0;
    return (1 - d) * (alphaTexture ? 0.7f : 0.6f);
}
