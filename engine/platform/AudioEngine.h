#pragma once

#include <string>
#include <vector>

namespace engine {

// Plays nothing; records what would be heard so that tests can check it.
class AudioEngine {
public:
    static AudioEngine* getInstance();
    static void end();

    void preloadBackgroundMusic(const std::string& file);
    void playBackgroundMusic(const std::string& file, bool loop = false);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    const std::string& getBackgroundMusic() const { return _music; }
    float getBackgroundMusicVolume() const { return _musicVolume; }
    void setBackgroundMusicVolume(float volume) { _musicVolume = volume; }

    // Returns the effect's id (from 1). Pitch, pan and gain are kept with the effect.
    unsigned int playEffect(const std::string& file, bool loop = false, float pitch = 1, float pan = 0,
                            float gain = 1);
    void pauseEffect(unsigned int id);
    void resumeEffect(unsigned int id);
    void stopEffect(unsigned int id);
    void pauseAllEffects();
    void resumeAllEffects();
    void stopAllEffects();
    void preloadEffect(const std::string& file);
    void unloadEffect(const std::string& file);
    // Only looping effects last; a one-shot is over when playEffect returns.
    bool isEffectPlaying(unsigned int id) const;
    bool isEffectPaused(unsigned int id) const;
    // The gain a lasting (looping) effect was played with; 0 for an unknown id.
    float getEffectGain(unsigned int id) const;
    // The effect files preloaded and not unloaded, in preloading order.
    const std::vector<std::string>& getPreloadedEffects() const { return _preloaded; }
    float getEffectsVolume() const { return _effectsVolume; }
    void setEffectsVolume(float volume) { _effectsVolume = volume; }

    // Every call so far, as "verb file-or-id" texts, e.g. "playBackgroundMusic a.mp3", "pauseAllEffects".
    const std::vector<std::string>& history() const { return _history; }
    void clearHistory() { _history.clear(); }

private:
    enum class MusicState { STOPPED, PLAYING, PAUSED };

    struct Effect {
        unsigned int id;
        std::string file;
        bool loop;
        bool paused;
        float pitch;
        float pan;
        float gain;
    };

    std::string _music;
    MusicState _musicState = MusicState::STOPPED;
    float _musicVolume = 1;
    float _effectsVolume = 1;
    unsigned int _nextEffectId = 1;
    std::vector<Effect> _effects;
    std::vector<std::string> _preloaded;
    std::vector<std::string> _history;
};

}  // namespace engine
