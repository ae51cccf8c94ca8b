/*
 * Makes a sprite that shows a whole picture file, taking its texture from the shared texture
 * cache.
 */
#include "Ext/GUI/HVRShaderSprite.h"

using namespace engine;

HVRShaderSprite* HVRShaderSprite::create(const std::string& fileName) {
    TextureCache* textures = TextureCache::getInstance();
    if (!textures->addImage(fileName)) return nullptr;
    Texture2D* texture = textures->getTextureForKey(fileName);
    if (!texture) return nullptr;
    auto* sprite = new (std::nothrow) HVRShaderSprite();
    if (!sprite) return nullptr;
    // A failed init skips the texture step, and either failure makes create return null.
    const bool ok = sprite->init() && sprite->initWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSizeInPixels()));
    return autoreleasedOrNull(sprite, ok);
}
