#include "controller/HVRSoundController.h"

#include "model/HVRGlobalData.h"

using namespace engine;

void HVRSoundController::playEffects(const std::string& name) { playEffects(name, false); }

unsigned int HVRSoundController::playEffects(const std::string& name, bool loop) {
    if (HVRGlobalData::shared()->publishRegion == "common") return 0;
    if (!UserDefault::getInstance()->getBoolForKey("isEffectOn", true)) return 0;
    return AudioEngine::getInstance()->playEffect(getEffectFileName(name), loop);
}
