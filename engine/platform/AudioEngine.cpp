/*
 * Keeps a ledger of audio requests instead of making sound. Background music is one file name with
 * a three-way state, and looping effects are entries in a list, found by id. The calls that play,
 * pause, resume, stop, preload or unload also append a text to the history, whether or not they
 * change anything. The history therefore tells what was asked for, and the state tells what would
 * be heard.
 */
#include "platform/AudioEngine.h"

#include <algorithm>

namespace engine {

namespace {
AudioEngine* g_audio = nullptr;
}

AudioEngine* AudioEngine::getInstance() {
    // Built on first use and again after end(), so a new instance starts with an empty history and
    // effect ids from 1.
    if (!g_audio) g_audio = new AudioEngine();
    return g_audio;
}

void AudioEngine::end() {
    // Pointers from earlier getInstance() calls are dead after this. Calling end() twice is
    // harmless, since deleting null does nothing.
    delete g_audio;
    g_audio = nullptr;
}

void AudioEngine::preloadBackgroundMusic(const std::string& file) { _history.push_back("preloadBackgroundMusic " + file); }

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    _music = file;
    _musicState = MusicState::PLAYING;
    _history.push_back(std::string(loop ? "playBackgroundMusic(loop) " : "playBackgroundMusic ") + file);
}

void AudioEngine::stopBackgroundMusic(bool) {
    // The file name stays in _music, so getBackgroundMusic() still names the last track after a
    // stop.
    _musicState = MusicState::STOPPED;
    _history.push_back("stopBackgroundMusic");
}

void AudioEngine::pauseBackgroundMusic() {
    // Only a playing track can become paused, so play, stop, pause, resume ends in STOPPED and not
    // in PLAYING.
    if (_musicState == MusicState::PLAYING) _musicState = MusicState::PAUSED;
    _history.push_back("pauseBackgroundMusic");
}

void AudioEngine::resumeBackgroundMusic() {
    if (_musicState == MusicState::PAUSED) _musicState = MusicState::PLAYING;
    _history.push_back("resumeBackgroundMusic");
}

bool AudioEngine::isBackgroundMusicPlaying() const { return _musicState == MusicState::PLAYING; }

unsigned int AudioEngine::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    // One-shots use up an id too: a one-shot gets 1, the loop after it 2, and asking about 1 then
    // finds no entry.
    unsigned int id = _nextEffectId++;
    // Only looping effects are still heard after the call; one-shots are over at once.
    if (loop) _effects.push_back({id, file, loop, false, pitch, pan, gain});
    _history.push_back(std::string(loop ? "playEffect(loop) " : "playEffect ") + file);
    return id;
}

bool AudioEngine::isEffectPlaying(unsigned int id) const {
    for (const Effect& e : _effects)
        if (e.id == id) return !e.paused;
    return false;
}

bool AudioEngine::isEffectPaused(unsigned int id) const {
    for (const Effect& e : _effects)
        if (e.id == id) return e.paused;
    return false;
}

float AudioEngine::getEffectGain(unsigned int id) const {
    for (const Effect& e : _effects)
        if (e.id == id) return e.gain;
    return 0;
}

void AudioEngine::pauseEffect(unsigned int id) {
    // An unknown id, a finished one-shot's included, changes no entry but is still logged.
    for (Effect& e : _effects)
        if (e.id == id) e.paused = true;
    _history.push_back("pauseEffect " + std::to_string(id));
}

void AudioEngine::resumeEffect(unsigned int id) {
    for (Effect& e : _effects)
        if (e.id == id) e.paused = false;
    _history.push_back("resumeEffect " + std::to_string(id));
}

void AudioEngine::stopEffect(unsigned int id) {
    _effects.erase(std::remove_if(_effects.begin(), _effects.end(), [id](const Effect& e) { return e.id == id; }),
                   _effects.end());
    _history.push_back("stopEffect " + std::to_string(id));
}

void AudioEngine::pauseAllEffects() {
    for (Effect& e : _effects) e.paused = true;
    _history.push_back("pauseAllEffects");
}

void AudioEngine::resumeAllEffects() {
    // There is one paused flag per effect, so this also wakes effects that were paused singly.
    for (Effect& e : _effects) e.paused = false;
    _history.push_back("resumeAllEffects");
}

void AudioEngine::stopAllEffects() {
    _effects.clear();
    _history.push_back("stopAllEffects");
}

void AudioEngine::preloadEffect(const std::string& file) {
    // A file is listed once however often it is preloaded, so one unload removes it.
    if (std::find(_preloaded.begin(), _preloaded.end(), file) == _preloaded.end()) _preloaded.push_back(file);
    _history.push_back("preloadEffect " + file);
}

void AudioEngine::unloadEffect(const std::string& file) {
    _preloaded.erase(std::remove(_preloaded.begin(), _preloaded.end(), file), _preloaded.end());
    _history.push_back("unloadEffect " + file);
}

}  // namespace engine
