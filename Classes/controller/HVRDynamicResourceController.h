#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSingleton.h"

// Texture packs fetched after installation (the item pictures "goods", the world monsters
// "monster"), unpacked into the writable folder under "dresource/". Only the loading of an
// installed pack's frames exists so far; the download queue comes with the texture packs.
class HVRDynamicResourceController : public engine::Ref {
public:
    HVR_SINGLETON_ACCESSOR(HVRDynamicResourceController, getInstance)

    // The login data; nothing is recorded, so no pack is offered.
    void initGoodsInfo(engine::Dictionary* data) { (void)data; }
    void initMonsterInfo(engine::Dictionary* data) { (void)data; }
    // Whether the offered "goods" (or "monster") pack is installed in its current version; false
    // while the server offers none.
    bool checkGoodsResource() const { return false; }
    bool checkMonsterResource() const { return false; }

    // Only when "dresource/" + name + ".plist" exists under the writable folder: adds the pack's
    // frames to the frame cache (unload false), or removes them and drops the pack's texture
    // "dresource/_alpha_" + name + ".pkm" (unload true).
    void loadNameTypeResource(const std::string& name, bool unload);

private:
    HVRDynamicResourceController() = default;
};
