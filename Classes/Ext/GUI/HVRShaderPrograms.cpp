/*
 * Gives shader sprites a common vertex stage, texture coordinates for their frames, and linked
 * programs shared through the engine's cache.
 */
#include "Ext/GUI/HVRShaderPrograms.h"

using namespace engine;

namespace hvr_shaders {

const char* const kSpriteVertexSource = R"(
attribute vec4 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;
uniform mat4 u_MVPMatrix;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_MVPMatrix * a_position;
    v_fragmentColor = a_color;
    v_texCoord = a_texCoord;
}
)";

// Attribute locations take effect at the next link, so this has to run before link().
void bindStandardAttributes(GLProgram* program) {
    if (!program) return;
    program->bindAttribLocation(GLProgram::ATTRIBUTE_NAME_POSITION, GLProgram::VERTEX_ATTRIB_POSITION);
    program->bindAttribLocation(GLProgram::ATTRIBUTE_NAME_COLOR, GLProgram::VERTEX_ATTRIB_COLOR);
    program->bindAttribLocation(GLProgram::ATTRIBUTE_NAME_TEX_COORD, GLProgram::VERTEX_ATTRIB_TEX_COORD);
}

Size textureSize(const SpriteFrame* frame) {
    return frame ? TextureCache::getInstance()->imageSize(frame->getTextureName()) : Size::ZERO;
}

TexCorners textureCorners(const SpriteFrame* frame) {
    TexCorners corners;
    const Size texture = textureSize(frame);
    // An unknown size returns the default corners and avoids a division by zero. Otherwise a frame
    // from x 64 to 128 in a texture 256 wide gets u0 = 0.25 and u1 = 0.5.
    if (!frame || texture.width <= 0 || texture.height <= 0) return corners;
    const Rect& rect = frame->getRect();
    corners.u0 = rect.getMinX() / texture.width;
    corners.v0 = rect.getMinY() / texture.height;
    corners.u1 = rect.getMaxX() / texture.width;
    corners.v1 = rect.getMaxY() / texture.height;
    return corners;
}

// The name alone decides a hit: a second caller with the same name gets the first program, and its
// own build function is not run.
GLProgram* cachedProgram(const std::string& name, const std::function<GLProgram*()>& build) {
    GLProgramCache* cache = GLProgramCache::getInstance();
    if (GLProgram* program = cache->getGLProgram(name)) return program;
    GLProgram* program = build ? build() : nullptr;
    if (!program) return nullptr;
    bindStandardAttributes(program);
    // Only a linked program reaches the cache, so a failure leaves the name free.
    if (!program->link()) return nullptr;
    cache->addGLProgram(program, name);
    return program;
}

}  // namespace hvr_shaders
