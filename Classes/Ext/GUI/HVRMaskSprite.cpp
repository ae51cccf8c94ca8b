/*
 * Sets up a sprite with a mask program and feeds that program its uniforms. The mask and the
 * rectangle are read inside initWithTexture, so both must be set before it; a later change stays
 * out of the uniforms until it runs again.
 */
#include "Ext/GUI/HVRMaskSprite.h"

#include "Ext/GUI/HVRShaderPrograms.h"

using namespace engine;

HVRMaskSprite* HVRMaskSprite::create() {
    auto* sprite = new (std::nothrow) HVRMaskSprite();
    if (!sprite) return nullptr;
    return autoreleasedOrNull(sprite, sprite->init());
}

HVRMaskSprite::~HVRMaskSprite() {
    if (m_mask) m_mask->release();
}

void HVRMaskSprite::setMask(Texture2D* mask) {
    // Setting the same mask again must not change its retain count.
    if (mask == m_mask) return;
    if (mask) mask->retain();
    if (m_mask) m_mask->release();
    m_mask = mask;
}

bool HVRMaskSprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    if (!Sprite::initWithTexture(texture, rect)) return false;
    GLProgram* program = hvr_shaders::cachedProgram(kProgramName, [] {
        return GLProgram::createWithFilenames(kVertexFile, kFragmentFile);
    });
    // A missing program is no failure: the picture is already set, and the blend is left alone
    // too.
    if (!program) return true;
    setGLProgram(program);
    if (m_mask) {
        const Size& mask = m_mask->getContentSizeInPixels();
        program->setUniform("u_resolution", {mask.width, mask.height});
    }
    const Size& pixels = texture->getContentSizeInPixels();
    program->setUniform("u_textureRect", {m_maskRect.origin.x, m_maskRect.origin.y, pixels.width, pixels.height});
    BlendFunc blend;
    blend.src = BlendFunc::SRC_ALPHA;
    blend.dst = BlendFunc::ONE_MINUS_SRC_ALPHA;
    setBlendFunc(blend);
    return true;
}
