#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSingleton.h"

// Plays the game's music and effects by short name through the engine's audio engine. Silent in the
// publish region "common"; the switches "isBGMusicOn" and "isEffectOn" (default on) are read at every
// play. After creation the effects of the preload list are preloaded one per frame.
class HVRSoundController : public engine::Ref {
public:
    HVR_SINGLETON_ACCESSOR(HVRSoundController, sharedSound)

    static constexpr float kDefaultVolume = 0.9f;  ///< music and effects volume set by init

    // Fills the preload list, schedules the per-frame preload, preloads "m_field" and sets both
    // volumes to 0.9.
    bool init();
    // Preloads the first effect still on the list and drops it; unschedules itself once the list is
    // empty.
    void update(float dt);

    // Remembers the name and plays "sounds/background/" + name + ".ogg" looping when "isBGMusicOn"
    // is on; nothing at all in the region "common".
    void playBGMusic(const std::string& name);
    // Plays "sounds/effects/" + name + ".ogg" once; nothing in the region "common" or with the
    // "isEffectOn" switch off.
    void playEffects(const std::string& name);
    // The same with a loop flag; the effect's id, 0 when nothing played.
    unsigned int playEffects(const std::string& name, bool loop);

    // Stops one effect by the id playEffects gave; nothing for 0 or an unknown id.
    void stopEffect(unsigned int id);
    // Stops the music, keeping its data.
    void stopAllMusic();
    void stopAllEffects();
    void setMusicVolume(float volume);
    void setEffectsVolume(float volume);
    void loadMusicByName(const std::string& name);
    void loadEffectByName(const std::string& name);
    void unloadEffects(const std::string& name);
    // Shuts the audio engine down.
    void end();

    static std::string getMusicFileName(const std::string& name) { return "sounds/background/" + name + ".ogg"; }
    static std::string getEffectFileName(const std::string& name) { return "sounds/effects/" + name + ".ogg"; }

    void setBG_NAME(const std::string& name) { bgName = name; }
    const std::string& getBG_NAME() const { return bgName; }
    // The effects still to preload, in order (engine strings).
    engine::Array* getEffectPreloadList() const { return effectPreloadList; }

private:
    HVRSoundController() = default;
    ~HVRSoundController() override;
    void initSingleton() { init(); }
    // The 83 effects preloaded after creation.
    void initArr();
    static bool isSilentRegion();

    engine::Array* effectPreloadList = nullptr;  ///< retained; effects still to preload
    std::string bgName;                          ///< the last background music asked for
};
