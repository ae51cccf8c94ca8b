/*
 * Adds the sprite frames of a texture pack already unpacked in the writable folder to the engine's
 * frame cache, or takes them and their texture out again.
 */
#include "controller/HVRDynamicResourceController.h"

using namespace engine;

void HVRDynamicResourceController::loadNameTypeResource(const std::string& name, bool unload) {
    // The writable folder is read at each call: it is a setting of the process.
    const std::string& writable = FileUtils::getInstance()->getWritablePath();
    std::string plist = writable + "dresource/" + name + ".plist";
    if (!FileUtils::getInstance()->isFileExist(plist)) return;
    if (!unload) {
        SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist);
        return;
    }
    SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(plist);
    // The texture is cached under its own path, so removing the frames alone leaves it loaded.
    std::string texture = writable + "dresource/_alpha_" + name + ".pkm";
    TextureCache* textures = TextureCache::getInstance();
    if (textures->hasImage(texture)) textures->removeTextureForKey(texture);
}
