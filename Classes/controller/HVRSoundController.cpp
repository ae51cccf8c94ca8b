/*
 * Turns short sound names into file paths and passes them to the engine's audio engine, after
 * checking the region and the player's switches for playback. Creation runs init, which fills the
 * preload list and schedules update; update then works through the list a name at a time,
 * spreading the loading over many frames. The list is owned by the controller through a retain
 * that the destructor balances.
 */
#include "controller/HVRSoundController.h"

#include "model/HVRGlobalData.h"

using namespace engine;

namespace {

// Names the scheduled callback. schedule and unschedule must use the same key and target, or the
// preload callback would go on running after the list is empty.
constexpr const char* kPreloadKey = "HVRSoundController::update";

// Order matters, as update takes names from the front: the first ones are ready soonest. Folder
// and extension are left out because getEffectFileName adds them.
const char* const kPreloadEffects[] = {
    "city_mithril", "city_iron", "city_wood", "city_farm", "harvest_mithril", "harvest_iron", "harvest_wood",
    "harvest_farm", "harvest_soldier", "city_train", "city_building", "city_market", "city_hospital",
    "city_military", "city_wishing", "city_walls", "city_turret", "city_watchtower", "city_blacksmith",
    "city_details", "city_fortress", "city_hall", "city_depot", "city_embassy", "city_college", "city_drill",
    "city_chariot", "city_range", "city_stable", "city_barrack", "city_castle", "city_complete", "city_build",
    "city_click", "ui_guide", "guide_begin", "world_cloud", "world_space", "world_atcbutton", "world_attack",
    "world_attack_old", "world_march", "ui_confirm", "ui_cancle", "ui_reward", "ui_levelup", "ui_collect",
    "harvest_light", "ui_drafting", "ui_roulette", "ui_shuffle", "ui_loteryrwd", "ui_putdown", "ui_scroll",
    "ui_jewel", "ui_putonequipment", "harvest_equipment", "ui_blacksmith", "ui_slide", "ui_foodreward",
    "ui_woodreward", "harvest_bowman", "harvest_cavalryman", "harvest_infantry", "harvest_chariot",
    "ui_buildfinish", "zombie_die", "manCry", "womanCry", "city_mission_complete", "city_mission_hint",
    "ui_click_disabled", "city_merchant", "ui_shut", "alert", "harvest_restoration", "item_marchAccelerate",
    "item_Teleport", "item_use", "ui_joinGuild", "ui_openbag", "world_selectCreep", "world_selectTown",
};

}  // namespace

HVRSoundController::~HVRSoundController() {
    // The scheduled lambda captures this, so it has to be unscheduled before the object goes away.
    Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
    if (effectPreloadList) {
        effectPreloadList->removeAllObjects();
        effectPreloadList->release();
    }
}

bool HVRSoundController::init() {
    // The list is filled before update is scheduled, since an update that finds it empty
    // unschedules itself and nothing would be preloaded.
    initArr();
    Director::getInstance()->getScheduler()->schedule([this](float dt) { update(dt); }, this, 0, false, kPreloadKey);
    loadMusicByName("m_field");
    setMusicVolume(kDefaultVolume);
    setEffectsVolume(kDefaultVolume);
    return true;
}

void HVRSoundController::initArr() {
    if (!effectPreloadList) {
        effectPreloadList = Array::create();
        // Keeps the array alive beyond this call; the destructor's release is the counterpart. A
        // repeated call reuses the array and so retains it only once.
        effectPreloadList->retain();
    }
    // Emptied first so that a second call restarts the list instead of doubling its entries.
    effectPreloadList->removeAllObjects();
    for (const char* name : kPreloadEffects) effectPreloadList->addObject(String::create(name));
}

void HVRSoundController::update(float) {
    if (!effectPreloadList || effectPreloadList->count() == 0) {
        // The callback ends one call after the last name: with three names, calls one to three
        // preload and the fourth unschedules.
        Director::getInstance()->getScheduler()->unschedule(kPreloadKey, this);
        return;
    }
    // The cast is unchecked and relies on the list holding String objects alone, as initArr fills
    // it. Code that adds to the array from getEffectPreloadList must keep to that.
    auto* name = static_cast<String*>(effectPreloadList->objectAtIndex(0));
    loadEffectByName(name->getString());
    // Removed after the name has been used, because the list may hold the last reference to the
    // string.
    effectPreloadList->removeObjectAtIndex(0);
}

bool HVRSoundController::isSilentRegion() { return HVRGlobalData::shared()->publishRegion == "common"; }

void HVRSoundController::playBGMusic(const std::string& name) {
    if (isSilentRegion()) return;
    // Stored before the switch is read, so getBG_NAME gives the wanted track even while music is
    // off, and a caller can start it later. In the silent region the old name stays.
    bgName = name;
    if (!UserDefault::getInstance()->getBoolForKey("isBGMusicOn", true)) return;
    AudioEngine::getInstance()->playBackgroundMusic(getMusicFileName(name), true);
}

// Drops the effect's id, so a caller that may need to stop this one sound should use the overload
// with the loop flag.
void HVRSoundController::playEffects(const std::string& name) { playEffects(name, false); }

unsigned int HVRSoundController::playEffects(const std::string& name, bool loop) {
    if (isSilentRegion()) return 0;
    if (!UserDefault::getInstance()->getBoolForKey("isEffectOn", true)) return 0;
    return AudioEngine::getInstance()->playEffect(getEffectFileName(name), loop, 1.0f, 0.0f, 1.0f);
}

void HVRSoundController::stopEffect(unsigned int id) {
    // 0 is what playEffects returns when the region or the switch kept it silent, so callers can
    // pass its result on without a check.
    if (id != 0) AudioEngine::getInstance()->stopEffect(id);
}

void HVRSoundController::stopAllMusic() { AudioEngine::getInstance()->stopBackgroundMusic(false); }

void HVRSoundController::stopAllEffects() { AudioEngine::getInstance()->stopAllEffects(); }

void HVRSoundController::setMusicVolume(float volume) { AudioEngine::getInstance()->setBackgroundMusicVolume(volume); }

void HVRSoundController::setEffectsVolume(float volume) { AudioEngine::getInstance()->setEffectsVolume(volume); }

void HVRSoundController::loadMusicByName(const std::string& name) {
    AudioEngine::getInstance()->preloadBackgroundMusic(getMusicFileName(name));
}

void HVRSoundController::loadEffectByName(const std::string& name) {
    AudioEngine::getInstance()->preloadEffect(getEffectFileName(name));
}

void HVRSoundController::unloadEffects(const std::string& name) {
    AudioEngine::getInstance()->unloadEffect(getEffectFileName(name));
}

void HVRSoundController::end() { AudioEngine::end(); }
