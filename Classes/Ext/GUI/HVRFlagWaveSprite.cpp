/*
 * Draws a sprite frame through a shader pair that shifts each texture lookup up or down by a
 * cosine running along the frame. initWithFrame() enlarges the texture rectangle, attaches the
 * program and sends it the two values that depend on the frame; after that draw() sends only the
 * time. The position is checked at each draw, so a flag beyond the margins costs neither a uniform
 * update nor a draw.
 */
#include "Ext/GUI/HVRFlagWaveSprite.h"

#include <cmath>

#include "Ext/GUI/HVRShaderPrograms.h"

using namespace engine;

namespace {

const char* const kVertexSource = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_MVPMatrix;
uniform float u_time;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
varying float v_time;
void main() {
    gl_Position = u_MVPMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
    v_time = u_time;
}
)";

// p climbs from 0 to nearly 1 over each 217/2048 of the texture's width, and its square leaves the
// lookup unshifted where p is 0.
const char* const kFragmentSource = R"(
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
varying float v_time;
uniform sampler2D u_texture;
uniform float sinWidth;
uniform float sinHeight;
void main() {
    float t = mod(v_time * 100.0, 360.0);
    float s = cos(sinWidth * v_texCoord.x - t);
    float p = mod(v_texCoord.x * 2048.0, 217.0) / 217.0;
    vec2 at = vec2(v_texCoord.x, v_texCoord.y + s * sinHeight * p * p * 2.0);
    gl_FragColor = v_fragmentColor * texture2D(u_texture, at);
}
)";

}  // namespace

HVRFlagWaveSprite* HVRFlagWaveSprite::create(SpriteFrame* frame, bool) {
    if (!frame) return nullptr;
    auto* sprite = new (std::nothrow) HVRFlagWaveSprite();
    if (!sprite) return nullptr;
    return autoreleasedOrNull(sprite, sprite->initWithFrame(frame));
}

bool HVRFlagWaveSprite::initWithFrame(SpriteFrame* frame) {
    if (!init()) return false;
    setSpriteFrame(frame);
    const Rect& rect = frame->getRect();
    setTextureRect(Rect(rect.getMinX(), rect.getMinY() - 0.1f * rect.size.height, rect.size.width,
                        1.2f * rect.size.height));
    GLProgram* program = hvr_shaders::cachedProgram(
        kProgramName, [] { return GLProgram::createWithByteArrays(kVertexSource, kFragmentSource); });
    // Without the program the sprite still counts as made and keeps the program it already has.
    if (!program) return true;
    setGLProgram(program);
    const Size texture = hvr_shaders::textureSize(frame);
    if (texture.width > 0 && texture.height > 0 && rect.size.width > 0) {
        // The 7 is the wave's phase, in radians, over the whole frame: 200 wide in a texture of
        // 1000 gives 7 / 0.2 = 35, and 35 times the frame's 0.2 is 7, a little over one wave.
        program->setUniform("sinWidth", {7 / (rect.size.width / texture.width)});
        program->setUniform("sinHeight", {rect.size.height / texture.height * 0.12f});
    }
    return true;
}

bool HVRFlagWaveSprite::isDrawable() const {
    Node* parent = getParent();
    if (!parent) return false;
    const Vec2 world = parent->convertToWorldSpace(getPosition());
    const Size window = Director::getInstance()->getWinSize();
    return world.x >= -kMarginX && world.x <= window.width + kMarginX && world.y >= -kMarginY &&
           world.y <= window.height + kMarginY;
}

void HVRFlagWaveSprite::draw(Renderer* renderer) {
    if (!isDrawable()) return;
    if (GLProgram* program = getGLProgram(); program && program->getName() == kProgramName) {
        // The fraction is taken in double before narrowing, so a long running time costs the float
        // no precision: 123 gives 12.3 and sends 0.3.
        const double scaled = 0.1 * Director::getInstance()->getTotalTime();
        program->setUniform("u_time", {static_cast<float>(scaled - std::floor(scaled))});
    }
    Sprite::draw(renderer);
}
