/*
 * Checks a music and sound manager that turns stored integer levels into engine volumes and picks
 * the file to play for a music kind, a map or an interface sound. A silent backend records the
 * calls it gets, so the tests compare operations and paths instead of listening. Files live in a
 * temporary folder with a package part and a writable part, and music found in the writable part's
 * download folder is preferred. The manager, engine, preferences and file paths are shared
 * objects, so they are reset around each test.
 */
#include "ui/GameAudioManager.h"
#include "configwriter/ConfigWriter.h"
#include "data/ConfigDataHelper.h"
#include "engine/audio/AudioEngine.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/base/FileUtils.h"
#include "engine/base/UserDefaults.h"

#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::AudioEngine;

class GameAudioManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The paths are redirected before the preferences, engine and manager are reset, so that
        // files they look for from then on are sought in the temporary folder.
        engine::FileUtils::shared().setWritablePath(folder.path() + "writable/");
        engine::FileUtils::shared().setSearchPaths({folder.path() + "package/"});
        // Writing a small file makes sure the writable folder exists.
        folder.write("writable/.keep", "");
        // 13203 is packaged on purpose: a test shows that this copy is passed over until a
        // downloaded one exists. The contents are plain text, since the paths are what matters
        // here.
        for (const char* file : {"music/13101.mp3", "music/13203.mp3", "music/battle.mp3", "music/fightmp3/30000.mp3",
                                 "music/effect/open.mp3", "music/effect/close.mp3", "music/effect/menuclick2.mp3"})
            folder.write(std::string("package/") + file, "sound");
        engine::UserDefaults::shared().resetStore();
        AudioEngine::shared().resetForTests();
        audio->resetForTests();
    }
    // The shared objects outlive the fixture, so they let go of this test's state here, before the
    // temporary folder is destroyed along with the members.
    void TearDown() override {
        audio->resetForTests();
        AudioEngine::shared().resetForTests();
        engine::UserDefaults::shared().resetStore();
        ConfigDataHelper::sharedConfigDataHelper()->resetForTests();
        engine::FileUtils::shared().resetForTests();
    }

    // Dereferences the result unchecked, so the engine must be running on the silent backend, as
    // it is after its reset for tests.
    engine::SilentAudioBackend& backend() { return *AudioEngine::shared().backendAs<engine::SilentAudioBackend>(); }
    std::string packaged(const std::string& file) const { return folder.path() + "package/" + file; }
    std::string playing() const { return AudioEngine::shared().backgroundMusicPath(); }

    testsupport::LogCapture quiet;
    testsupport::TempFolder folder;
    GameAudioManager* audio = GameAudioManager::sharedManager();
};

TEST_F(GameAudioManagerTest, FirstRunStoresLevelsEighteenAndFifteen) {
    for (bool storedZero : {false, true}) {
        SCOPED_TRACE(storedZero ? "a stored music level of 0" : "nothing stored");
        engine::UserDefaults::shared().resetStore();
        // A music level of 0 counts as nothing stored for both values: the effects level of 12
        // would be valid by itself, yet 15 replaces it.
        if (storedZero) {
            engine::UserDefaults::shared().setInteger(GameAudioManager::kMusicLevelKey, 0);
            engine::UserDefaults::shared().setInteger(GameAudioManager::kEffectsLevelKey, 12);
        }
        audio->proGameStart();
        EXPECT_EQ(18, audio->getBackgroundMusicLevel());
        EXPECT_EQ(15, audio->getEffectsLevel());
        // The volume is (level - 10) / 10, so 18 gives 0.8 and 15 gives 0.5.
        EXPECT_FLOAT_EQ(0.8f, AudioEngine::shared().backgroundMusicVolume());
        EXPECT_FLOAT_EQ(0.5f, AudioEngine::shared().effectsVolume());
        // Flushed: the next start of the program reads them back.
        engine::UserDefaults::shared().reloadFromFile();
        EXPECT_EQ(18, engine::UserDefaults::shared().getInteger(GameAudioManager::kMusicLevelKey, -1));
        EXPECT_EQ(15, engine::UserDefaults::shared().getInteger(GameAudioManager::kEffectsLevelKey, -1));
    }
}

TEST_F(GameAudioManagerTest, StoredLevelsBecomeEngineVolumesWithinTenToTwenty) {
    // Levels are first brought into 10 to 20, then converted: 14 gives 0.4, 25 becomes 20 and
    // gives 1.0, 3 becomes 10 and gives 0. The last row shows that an effects level of 0 does not
    // bring back the defaults when the music level is not 0.
    const struct {
        int music, effects;
        int musicLevel, effectsLevel;
        float musicVolume, effectsVolume;
    } cases[] = {
        {14, 20, 14, 20, 0.4f, 1.0f},
        {10, 16, 10, 16, 0.0f, 0.6f},
        {25, 3, 20, 10, 1.0f, 0.0f}, // outside the range: brought into it
        {-4, 0, 10, 10, 0.0f, 0.0f}, // any level but 0 counts as stored
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.music) + "/" + std::to_string(c.effects));
        engine::UserDefaults::shared().setInteger(GameAudioManager::kMusicLevelKey, c.music);
        engine::UserDefaults::shared().setInteger(GameAudioManager::kEffectsLevelKey, c.effects);
        audio->proGameStart();
        EXPECT_EQ(c.musicLevel, audio->getBackgroundMusicLevel());
        EXPECT_EQ(c.effectsLevel, audio->getEffectsLevel());
        EXPECT_NEAR(c.musicVolume, AudioEngine::shared().backgroundMusicVolume(), 1e-5);
        EXPECT_NEAR(c.effectsVolume, AudioEngine::shared().effectsVolume(), 1e-5);
    }
}

TEST_F(GameAudioManagerTest, LevelsChangeTheVolumeAndAreSavedOnRequest) {
    audio->proGameStart();
    audio->playLoginMusic();
    audio->setBackgroundMusicVolume(10); // silent, still playing
    EXPECT_FLOAT_EQ(0.f, AudioEngine::shared().backgroundMusicVolume());
    EXPECT_TRUE(AudioEngine::shared().isBackgroundMusicPlaying());
    audio->setEffectsVolume(13);
    EXPECT_NEAR(0.3f, AudioEngine::shared().effectsVolume(), 1e-5);
    // The engine has already changed, but the store still holds the 18 written at the start,
    // because setting a level does not save it.
    EXPECT_EQ(18, engine::UserDefaults::shared().getInteger(GameAudioManager::kMusicLevelKey));
    audio->saveUserData();
    // Reloading from the file makes the next two checks read what was written to disk and not
    // values kept in memory.
    engine::UserDefaults::shared().reloadFromFile();
    EXPECT_EQ(10, engine::UserDefaults::shared().getInteger(GameAudioManager::kMusicLevelKey));
    EXPECT_EQ(13, engine::UserDefaults::shared().getInteger(GameAudioManager::kEffectsLevelKey));
}

TEST_F(GameAudioManagerTest, MusicKindsPlayOnceAndFallBackToTheLoginMusic) {
    audio->playMusic(kGameAudio13203);
    audio->playMusic(kGameAudio13203);
    // Not downloaded: the login music, even though the package holds a file of that name.
    EXPECT_EQ(packaged("music/13101.mp3"), playing());
    // The second call asks for the kind that is already current and so starts nothing.
    EXPECT_EQ(1u, backend().count("startMusic"));
    EXPECT_TRUE(backend().calls().back().loop);

    audio->playBattleMusic();
    EXPECT_EQ(packaged("music/battle.mp3"), playing());
    audio->playMusic(kGameAudioNone);
    EXPECT_FALSE(AudioEngine::shared().isBackgroundMusicPlaying());

    folder.write("writable/loaddir/music/13203.mp3", "downloaded");
    // The stop before this made another kind current, so 13203 is looked up afresh and the
    // downloaded file is found.
    audio->playMusic(kGameAudio13203);
    EXPECT_EQ(folder.path() + "writable/loaddir/music/13203.mp3", playing());

    // An unknown kind becomes current without changing what plays; the kind before then plays again.
    audio->playMusic(9);
    EXPECT_EQ(9, audio->getCurrentMusic());
    EXPECT_EQ(folder.path() + "writable/loaddir/music/13203.mp3", playing());
    audio->playMusic(kGameAudio13203);
    // The file started once after the download and once more here, because kind 9 had become
    // current in between.
    EXPECT_EQ(2u, backend().count("startMusic", folder.path() + "writable/loaddir/music/13203.mp3"));

    // 31000 is in neither folder, and with 2 as the second argument the result is 30000, which is
    // packaged. The path comes back relative, without the folder in front.
    EXPECT_EQ("music/fightmp3/30000.mp3", audio->getDir("music/fightmp3/31000.mp3", 2));
}

TEST_F(GameAudioManagerTest, MapMusicIsChosenByTheCopyMapRow) {
    using configwriter::kIntegerColumn;
    // Nine integer columns, a to i. Just the first and the last get values below; the others stay
    // 0.
    configwriter::Table maps{"CopyMap", std::vector<signed char>(9, kIntegerColumn), {}};
    for (const auto& map : {std::vector<int>{1001, 13203}, {1002, 13101}, {1003, 99999}, {1004, 13203}}) {
        std::vector<configwriter::Cell> row(9, configwriter::Cell(0));
        row[0] = map[0]; // a: scene id
        row[8] = map[1]; // i: music id
        maps.rows.push_back(row);
    }
    std::string bytes, error;
    ASSERT_TRUE(configwriter::encode({maps}, bytes, &error)) << error;
    folder.write("package/config", bytes);
    ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
    config->resetForTests();
    // The start call returns how many reads are needed. Each pass does one, and the end call comes
    // after the last.
    for (int i = config->startOpenConfigFile(); i > 0; --i)
        config->readNextFile();
    config->endOpenConfigFile();

    audio->playBigMapMusic(1001);
    // The row for 1001 names 13203, which is not downloaded. The login file plays instead, but the
    // current kind stays 13203, and later requests are compared with that.
    EXPECT_EQ(kGameAudio13203, audio->getCurrentMusic());
    EXPECT_EQ(packaged("music/13101.mp3"), playing());
    audio->playBigMapMusic(1004); // the same music: not restarted
    EXPECT_EQ(1u, backend().count("startMusic"));
    audio->playBigMapMusic(1003); // an unknown music id, and a scene without a row: unchanged
    audio->playBigMapMusic(1999);
    EXPECT_EQ(kGameAudio13203, audio->getCurrentMusic());
    EXPECT_EQ(1u, backend().count("startMusic"));
    audio->playBigMapMusic(1002);
    EXPECT_EQ(kGameAudioLogin, audio->getCurrentMusic());
    // Scene 1002 leads to the login kind, whose file was already playing as the fallback. The
    // music still starts again, because the kind is compared and not the file.
    EXPECT_EQ(2u, backend().count("startMusic"));
}

TEST_F(GameAudioManagerTest, InterfaceSoundsAndStoppingTheMusic) {
    audio->playEffects(kAudioEffectOpen);
    audio->playEffects(kAudioEffectClose);
    audio->playEffects(kAudioEffectButton);
    // This number and the two battle effect calls after it must play nothing: the expected list
    // holds just the three interface sounds.
    audio->playEffects(4);
    audio->playBattleEffect(30001);
    audio->playBattleEffect_callback(nullptr, 30001);
    std::vector<std::string> effects;
    for (const auto& call : backend().calls())
        if (call.operation == "playEffect")
            effects.push_back(call.path);
    EXPECT_EQ((std::vector<std::string>{packaged("music/effect/open.mp3"), packaged("music/effect/close.mp3"),
                                        packaged("music/effect/menuclick2.mp3")}),
              effects);

    // Stopped by effect 0, the current kind stays: the same kind does not restart, another does.
    audio->playLoginMusic();
    audio->playEffects(kAudioEffectStopMusic);
    EXPECT_FALSE(AudioEngine::shared().isBackgroundMusicPlaying());
    audio->playLoginMusic();
    EXPECT_FALSE(AudioEngine::shared().isBackgroundMusicPlaying());
    audio->playBattleMusic();
    EXPECT_EQ(packaged("music/battle.mp3"), playing());
}

} // namespace
