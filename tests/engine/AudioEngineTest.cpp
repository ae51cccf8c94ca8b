/*
 * Calls the audio engine's music and effect functions, then checks the state it reports and the
 * text history it keeps. The engine is reached through getInstance(), so music, effects, volumes,
 * ids and history are state shared by all callers. The exact histories and the ids counted from 1
 * hold only if a test begins with a fresh engine, a state that AudioEngine::end() also brings
 * about.
 */
#include <string>
#include <vector>

#include "support/EngineTest.h"

using namespace engine;

namespace {

class AudioEngineTest : public EngineTest {
protected:
    // Asks for the instance on each call instead of storing it, so calls made after
    // AudioEngine::end() reach the current engine.
    AudioEngine* audio() const { return AudioEngine::getInstance(); }
};

using History = std::vector<std::string>;

}  // namespace

// Resuming works from the paused state only, and pausing from the playing state only; in other
// states both calls leave the music as it is.
TEST_F(AudioEngineTest, BackgroundMusicPausesAndResumesOnlyFromTheRightState) {
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    audio()->resumeBackgroundMusic();  // nothing to resume
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());

    audio()->preloadBackgroundMusic("m_city.mp3");
    audio()->playBackgroundMusic("m_city.mp3", true);
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    EXPECT_EQ(audio()->getBackgroundMusic(), "m_city.mp3");
    audio()->pauseBackgroundMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    // A second pause does not add up: one resume is enough to play again.
    audio()->pauseBackgroundMusic();
    audio()->resumeBackgroundMusic();
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());

    // Stopped music stays stopped through a pause and a resume (the app going to the background).
    audio()->stopBackgroundMusic();
    // If this pause marked stopped music as paused, the resume after it would wrongly start it.
    audio()->pauseBackgroundMusic();
    audio()->resumeBackgroundMusic();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());

    // Playing while paused plays the new music.
    audio()->playBackgroundMusic("m_world.mp3");
    audio()->pauseBackgroundMusic();
    audio()->playBackgroundMusic("m_battle.mp3");
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
    EXPECT_EQ(audio()->getBackgroundMusic(), "m_battle.mp3");

    // The whole list is compared, so a call added above needs its entry here. Looped music is
    // marked "(loop)"; the state queries leave no entry.
    EXPECT_EQ(audio()->history(),
              (History{"resumeBackgroundMusic", "preloadBackgroundMusic m_city.mp3", "playBackgroundMusic(loop) m_city.mp3",
                       "pauseBackgroundMusic", "pauseBackgroundMusic", "resumeBackgroundMusic",
                       "stopBackgroundMusic", "pauseBackgroundMusic", "resumeBackgroundMusic",
                       "playBackgroundMusic m_world.mp3", "pauseBackgroundMusic",
                       "playBackgroundMusic m_battle.mp3"}))
        << "every call is recorded, also those that change nothing";
}

TEST_F(AudioEngineTest, EffectsPauseResumeAndStop) {
    // Ids are given out in order from 1, and a one-shot that is over at once uses one up as well.
    unsigned int click = audio()->playEffect("ui_click.mp3");
    unsigned int rain = audio()->playEffect("rain.mp3", true);
    unsigned int wind = audio()->playEffect("wind.mp3", true);
    EXPECT_EQ(click, 1u);
    EXPECT_EQ(rain, 2u);
    EXPECT_EQ(wind, 3u);
    EXPECT_FALSE(audio()->isEffectPlaying(click)) << "a one-shot is over at once";
    EXPECT_TRUE(audio()->isEffectPlaying(rain));

    audio()->pauseEffect(rain);
    EXPECT_TRUE(audio()->isEffectPaused(rain));
    EXPECT_FALSE(audio()->isEffectPlaying(rain));
    EXPECT_TRUE(audio()->isEffectPlaying(wind));
    audio()->resumeEffect(rain);
    EXPECT_TRUE(audio()->isEffectPlaying(rain));

    audio()->pauseAllEffects();
    EXPECT_TRUE(audio()->isEffectPaused(rain));
    EXPECT_TRUE(audio()->isEffectPaused(wind));
    // Pausing all effects acts on those playing at that moment and is not a lasting mode.
    unsigned int fire = audio()->playEffect("fire.mp3", true);
    EXPECT_TRUE(audio()->isEffectPlaying(fire)) << "a new effect plays even while the others are paused";
    audio()->resumeAllEffects();
    EXPECT_TRUE(audio()->isEffectPlaying(rain));
    EXPECT_TRUE(audio()->isEffectPlaying(wind));

    audio()->stopEffect(wind);
    EXPECT_FALSE(audio()->isEffectPlaying(wind));
    EXPECT_FALSE(audio()->isEffectPaused(wind));
    // The old id is ignored, yet the call still lands in the history.
    audio()->resumeEffect(wind);
    EXPECT_FALSE(audio()->isEffectPlaying(wind)) << "a stopped effect does not come back";
    audio()->stopAllEffects();
    EXPECT_FALSE(audio()->isEffectPlaying(rain));
    EXPECT_FALSE(audio()->isEffectPlaying(fire));

    // Calls on a single effect are recorded by id, not by file: 2 is the rain and 3 the wind.
    EXPECT_EQ(audio()->history(),
              (History{"playEffect ui_click.mp3", "playEffect(loop) rain.mp3", "playEffect(loop) wind.mp3",
                       "pauseEffect 2", "resumeEffect 2", "pauseAllEffects", "playEffect(loop) fire.mp3",
                       "resumeAllEffects", "stopEffect 3", "resumeEffect 3", "stopAllEffects"}));
}

TEST_F(AudioEngineTest, VolumesPreloadsAndAFreshEngine) {
    audio()->setBackgroundMusicVolume(0.25f);
    audio()->setEffectsVolume(0.5f);
    EXPECT_EQ(audio()->getBackgroundMusicVolume(), 0.25f);
    EXPECT_EQ(audio()->getEffectsVolume(), 0.5f);
    audio()->preloadEffect("a.mp3");
    audio()->unloadEffect("a.mp3");
    // The two volume calls above are missing here, so setting a volume is not recorded.
    EXPECT_EQ(audio()->history(), (History{"preloadEffect a.mp3", "unloadEffect a.mp3"}));
    audio()->clearHistory();
    EXPECT_TRUE(audio()->history().empty());

    audio()->playEffect("x.mp3");
    audio()->playBackgroundMusic("m.mp3");
    // Ending drops the history, the music, the effects volume and the id count: "x.mp3" had taken
    // id 1, and "y.mp3" gets 1 again.
    AudioEngine::end();
    EXPECT_TRUE(audio()->history().empty());
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    EXPECT_EQ(audio()->getEffectsVolume(), 1.0f);
    EXPECT_EQ(audio()->playEffect("y.mp3"), 1u) << "ids start again from 1";
}
