/*
 * Runs the sound controller against an audio engine that records its calls as text. The tests set
 * the publish region and the two UserDefault switches, call the controller, then compare the
 * recorded history, volumes and preload list. The first sound() of a test creates the controller,
 * which itself writes to the history, so tests that compare a whole history create it first and
 * clear the history before acting. The preload tests advance frames with step(), because effects
 * are preloaded by a scheduled timer and not at creation.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controller/HVRSoundController.h"
#include "model/HVRGlobalData.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class SoundControllerTest : public EngineTest {
protected:
    AudioEngine* audio() const { return AudioEngine::getInstance(); }
    HVRSoundController* sound() const { return HVRSoundController::sharedSound(); }
    void setSwitches(bool music, bool effects) {
        UserDefault::getInstance()->setBoolForKey("isBGMusicOn", music);
        UserDefault::getInstance()->setBoolForKey("isEffectOn", effects);
    }
    // Matches whole entries, so a looped play and a plain play of the same file are counted apart.
    long count(const std::string& entry) const {
        const auto& h = audio()->history();
        return std::count(h.begin(), h.end(), entry);
    }
};

TEST_F(SoundControllerTest, EffectsPlayOnlyOutsideCommonWithTheSwitchOn) {
    struct Case {
        const char* region;
        bool effectOn;
        bool plays;
    };
    // An empty region behaves like "gp": the switch decides. In "common" effects stay silent even
    // with the switch on.
    const Case cases[] = {{"", true, true}, {"gp", true, true}, {"gp", false, false}, {"common", true, false},
                          {"common", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.region) + (c.effectOn ? " on" : " off"));
        HVRGlobalData::shared()->publishRegion = c.region;
        setSwitches(true, c.effectOn);
        // Creates the controller on the first pass, so that its preload entry is wiped by the
        // clear below and cannot spoil the exact history comparison.
        sound();
        audio()->clearHistory();
        sound()->playEffects("ui_click_disabled");
        // The second argument asks for a loop. The first call's id is dropped, but its entry must
        // still come first in the history.
        const unsigned int id = sound()->playEffects("ui_click_disabled", true);
        if (c.plays) {
            EXPECT_NE(id, 0u);
            EXPECT_TRUE(audio()->isEffectPlaying(id));
            EXPECT_FLOAT_EQ(audio()->getEffectGain(id), 1.0f);
            EXPECT_EQ(audio()->history(), (std::vector<std::string>{
                                              "playEffect sounds/effects/ui_click_disabled.ogg",
                                              "playEffect(loop) sounds/effects/ui_click_disabled.ogg"}));
        } else {
            EXPECT_EQ(id, 0u);
            EXPECT_TRUE(audio()->history().empty());
        }
    }
}

TEST_F(SoundControllerTest, BackgroundMusicRemembersItsNameUnlessTheRegionIsCommon) {
    struct Case {
        const char* region;
        bool musicOn;
        const char* bgName;  // after playBGMusic("m_city") over "m_field"
        bool plays;
    };
    // With the switch off in "gp" the new name is stored although nothing plays; in "common" the
    // old name stays although the switch is on.
    const Case cases[] = {{"gp", true, "m_city", true}, {"gp", false, "m_city", false}, {"common", true, "m_field", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.region) + (c.musicOn ? " on" : " off"));
        HVRGlobalData::shared()->publishRegion = c.region;
        setSwitches(c.musicOn, true);
        // Each row needs its own start: the second row leaves "m_city" behind, which would fail
        // the third row's "m_field".
        sound()->setBG_NAME("m_field");
        audio()->clearHistory();
        sound()->playBGMusic("m_city");
        EXPECT_EQ(sound()->getBG_NAME(), c.bgName);
        EXPECT_EQ(count("playBackgroundMusic(loop) sounds/background/m_city.ogg"), c.plays ? 1 : 0);
        EXPECT_EQ(audio()->history().size(), c.plays ? 1u : 0u);
    }
}

TEST_F(SoundControllerTest, CreationPreloadsTheFieldMusicAndSetsBothVolumes) {
    sound();
    EXPECT_EQ(audio()->history().front(), "preloadBackgroundMusic sounds/background/m_field.ogg");
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 0.9f);
    EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 0.9f);
    EXPECT_TRUE(audio()->getPreloadedEffects().empty());
}

TEST_F(SoundControllerTest, TheEightyThreeEffectsPreloadOnePerFrameThenTheTimerStops) {
    sound();
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    ASSERT_EQ(sound()->getEffectPreloadList()->count(), 83u);
    for (int frame = 1; frame <= 83; ++frame) {
        step();
        // One preload per frame: after frame 72 the list holds 72 entries, the last being index
        // 71, which is checked by name below.
        ASSERT_EQ(audio()->getPreloadedEffects().size(), static_cast<size_t>(frame));
    }
    EXPECT_EQ(audio()->getPreloadedEffects().front(), "sounds/effects/city_mithril.ogg");
    EXPECT_EQ(audio()->getPreloadedEffects()[71], "sounds/effects/ui_click_disabled.ogg");
    EXPECT_EQ(audio()->getPreloadedEffects().back(), "sounds/effects/world_selectTown.ogg");
    EXPECT_EQ(sound()->getEffectPreloadList()->count(), 0u);
    // The frame after the last preload finds the list empty and unschedules the timer.
    step();
    EXPECT_FALSE(scheduler->isScheduled("HVRSoundController::update", sound()));
    audio()->clearHistory();
    step(1.0f / 48, 5);
    EXPECT_TRUE(audio()->history().empty());
}

TEST_F(SoundControllerTest, APurgedControllerLeavesNoTimerBehind) {
    // Kept from before the reset, so the check below asks about the very target the timer was
    // registered with.
    HVRSoundController* first = sound();
    // One of the 83 effects is preloaded here, so the timer still has 82 to go when the controller
    // is purged.
    step();
    resetSingletons();
    EXPECT_FALSE(Director::getInstance()->getScheduler()->isScheduled("HVRSoundController::update", first));
    audio()->clearHistory();
    step();  // would preload through a freed controller
    EXPECT_TRUE(audio()->history().empty());
}

TEST_F(SoundControllerTest, TheRemainingOperationsReachTheAudioEngine) {
    sound();
    audio()->clearHistory();
    sound()->loadEffectByName("ui_reward");
    sound()->unloadEffects("ui_reward");
    sound()->loadMusicByName("m_city");
    sound()->stopAllMusic();
    sound()->stopAllEffects();
    sound()->setMusicVolume(0.25f);
    sound()->setEffectsVolume(0.5f);
    // Seven calls give five entries: the two volume setters leave no trace in the history and are
    // checked through the getters.
    EXPECT_EQ(audio()->history(),
              (std::vector<std::string>{"preloadEffect sounds/effects/ui_reward.ogg",
                                        "unloadEffect sounds/effects/ui_reward.ogg",
                                        "preloadBackgroundMusic sounds/background/m_city.ogg", "stopBackgroundMusic",
                                        "stopAllEffects"}));
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 0.25f);
    EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 0.5f);
    EXPECT_EQ(HVRSoundController::getMusicFileName("m_field"), "sounds/background/m_field.ogg");
}

}  // namespace
