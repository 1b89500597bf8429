/*
 * Checks the audio engine against a silent back end that records the calls it receives, so that
 * sound behaviour can be tested without a device. The tests ask for files by a name relative to a
 * temporary package folder, then compare the engine's own state with the recorded calls, paths and
 * volumes. Engine and file utilities are shared objects, so both are reset around each test.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/audio/SilentAudioBackend.h"
#include "engine/base/FileUtils.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

namespace {

using engine::AudioEngine;
using engine::SilentAudioBackend;

class AudioEngineTest : public ::testing::Test {
protected:
    testsupport::TempFolder package;
    AudioEngine& audio = AudioEngine::shared();
    // Full paths of the files written in SetUp; the engine is given the short names and must
    // report and pass on these.
    std::string login, battle, click;

    void SetUp() override {
        audio.resetForTests();
        engine::FileUtils::shared().resetForTests();
        // Must follow the reset above it and come before any play call, since names are looked up
        // in these folders.
        engine::FileUtils::shared().setSearchPaths({package.path()});
        login = package.write("music/13101.mp3", "mp3");
        battle = package.write("music/battle.mp3", "mp3");
        click = package.write("music/effect/menuclick2.mp3", "mp3");
    }
    void TearDown() override {
        audio.resetForTests();
        engine::FileUtils::shared().resetForTests();
    }
    // Looks up the current back end on each call, because a test may replace it. The pointer is
    // used unchecked, so the back end has to be a silent one.
    SilentAudioBackend& silent() { return *audio.backendAs<SilentAudioBackend>(); }
};

TEST_F(AudioEngineTest, MusicPlaysByNameAndKeepsItsState) {
    audio.setBackgroundMusicVolume(0.8f);
    audio.playBackgroundMusic("music/13101.mp3");
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.backgroundMusicPath(), login);
    ASSERT_EQ(silent().count("startMusic", login), 1u);
    // Music loops unless the caller says otherwise, and the volume set beforehand goes along with
    // the start.
    EXPECT_TRUE(silent().calls().back().loop);
    EXPECT_FLOAT_EQ(silent().calls().back().volume, 0.8f);

    // Pause and resume act once each; paused music still counts as playing.
    audio.pauseBackgroundMusic();
    audio.pauseBackgroundMusic();
    EXPECT_TRUE(audio.isBackgroundMusicPaused());
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    audio.resumeBackgroundMusic();
    // The counts add up over the whole test, so the later checks include these calls.
    EXPECT_EQ(silent().count("pauseMusic"), 1u);
    EXPECT_EQ(silent().count("resumeMusic"), 1u);

    // A silent volume does not stop the music.
    audio.setBackgroundMusicVolume(0.f);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());

    // New music replaces the old, also while paused.
    audio.pauseBackgroundMusic();
    audio.playBackgroundMusic("music/battle.mp3", false);
    EXPECT_FALSE(audio.isBackgroundMusicPaused());
    EXPECT_EQ(audio.backgroundMusicPath(), battle);
    EXPECT_EQ(silent().count("stopMusic"), 1u);
    // Music played once ends by itself; pausing it then does nothing.
    silent().finishMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.pauseBackgroundMusic();
    // Still two: one from the start of the test and one from just before the new music.
    EXPECT_EQ(silent().count("pauseMusic"), 2u);

    audio.playBackgroundMusic("music/13101.mp3");
    audio.stopBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(audio.backgroundMusicPath(), "");
}

TEST_F(AudioEngineTest, MissingFilesPlayNothingWithALogLineOncePerName) {
    // Music is playing first, so the loop also shows that a request for a missing file ends it and
    // does not leave the old track running.
    audio.playBackgroundMusic("music/13101.mp3");
    testsupport::LogCapture log;
    for (int i = 0; i < 3; ++i) {
        audio.playBackgroundMusic("music/13203.mp3");
        EXPECT_FALSE(audio.isBackgroundMusicPlaying());
        EXPECT_EQ(audio.backgroundMusicPath(), "");
        EXPECT_FALSE(audio.playEffect("music/effect/open.mp3"));
    }
    EXPECT_EQ(silent().count("playEffect"), 0u);
    // Three tries for each name give one line, so a sound requested again and again cannot flood
    // the log.
    EXPECT_EQ(log.count("audio: no sound file music/13203.mp3"), 1u);
    EXPECT_EQ(log.count("audio: no sound file music/effect/open.mp3"), 1u);
    // A file that comes later (a download) plays.
    const std::string open = package.write("music/effect/open.mp3", "mp3");
    // The failed lookup is not remembered for playing, only for logging: the same name works as
    // soon as the file exists.
    EXPECT_TRUE(audio.playEffect("music/effect/open.mp3"));
    EXPECT_EQ(silent().count("playEffect", open), 1u);
}

TEST_F(AudioEngineTest, EffectsPlayOnceWithTheirVolumeAndPauseTogether) {
    const struct {
        float set;
        float expected;
    } volumes[] = {{0.5f, 0.5f}, {1.7f, 1.f}, {-0.2f, 0.f}, {std::numeric_limits<float>::quiet_NaN(), 0.f}};
    for (const auto& v : volumes) {
        audio.setEffectsVolume(v.set);
        EXPECT_FLOAT_EQ(audio.effectsVolume(), v.expected);
        // An effect at volume 0 is still started and reported as played.
        EXPECT_TRUE(audio.playEffect("music/effect/menuclick2.mp3"));
        EXPECT_FLOAT_EQ(silent().calls().back().volume, v.expected);
        EXPECT_EQ(silent().calls().back().path, click);
    }
    audio.pauseAllEffects();
    audio.pauseAllEffects();
    EXPECT_TRUE(audio.areEffectsPaused());
    audio.resumeAllEffects();
    // Pausing twice reaches the back end once, as with music.
    EXPECT_EQ(silent().count("pauseEffects"), 1u);
    EXPECT_EQ(silent().count("resumeEffects"), 1u);

    audio.playBackgroundMusic("music/13101.mp3");
    audio.end();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    // Ending goes to the back end as one call for everything, music and effects together.
    EXPECT_EQ(silent().count("stopAll"), 1u);
}

TEST_F(AudioEngineTest, ANewBackEndTakesTheVolumes) {
    audio.setBackgroundMusicVolume(0.8f);
    audio.setEffectsVolume(0.5f);
    audio.playBackgroundMusic("music/13101.mp3");
    audio.setBackend(std::make_unique<SilentAudioBackend>());
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    // Exactly two calls, the music volume and then the effects volume: the music that was playing
    // is not started again on the new back end. The size is asserted because the next lines index
    // into the list.
    ASSERT_EQ(silent().calls().size(), 2u);
    EXPECT_FLOAT_EQ(silent().calls()[0].volume, 0.8f);
    EXPECT_FLOAT_EQ(silent().calls()[1].volume, 0.5f);
}

} // namespace
