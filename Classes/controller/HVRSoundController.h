#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSingleton.h"

// Plays the game's sounds by short name; music and preloading come with the sound controller.
class HVRSoundController : public engine::Ref {
public:
    HVR_SINGLETON_ACCESSOR(HVRSoundController, sharedSound)

    // Plays "sounds/effects/" + name + ".ogg" once; nothing in the region "common" or with the
    // "isEffectOn" switch off.
    void playEffects(const std::string& name);
    // The same with a loop flag; the effect's id, 0 when nothing played.
    unsigned int playEffects(const std::string& name, bool loop);

    static std::string getEffectFileName(const std::string& name) { return "sounds/effects/" + name + ".ogg"; }

private:
    HVRSoundController() = default;
};
