/*
 * Maps the game's music kinds, map ids and interface sounds to files for the engine's audio
 * player, and converts the player's volume levels to engine volumes. playMusic is where the
 * looping music is chosen: the login, battle and map requests end there, and currentMusic_ decides
 * whether anything happens. proGameStart has to run before saveUserData is called from outside, or
 * the zero levels of a new manager would be stored.
 */
#include "ui/GameAudioManager.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/UserDefaults.h"

namespace {

constexpr const char* kLoginMusic = "music/13101.mp3";
constexpr const char* kFightMusic = "music/fightmp3/30000.mp3";
constexpr const char* kBattleMusic = "music/battle.mp3";

int clampLevel(int level) {
    if (level < GameAudioManager::kSilentLevel)
        return GameAudioManager::kSilentLevel;
    if (level > GameAudioManager::kFullLevel)
        return GameAudioManager::kFullLevel;
    return level;
}

float engineVolume(int level) {
    // Level 10 gives 0, 15 gives 0.5 and 20 gives 1; a level of 25 is first cut to 20 and also
    // gives 1.
    return static_cast<float>(clampLevel(level) - GameAudioManager::kSilentLevel) * 0.1f;
}

} // namespace

GameAudioManager* GameAudioManager::sharedManager() {
    static GameAudioManager* instance = new GameAudioManager();
    return instance;
}

void GameAudioManager::proGameStart() {
    engine::UserDefaults& store = engine::UserDefaults::shared();
    const int storedMusic = store.getInteger(kMusicLevelKey, 0);
    // A stored music level of 0 counts as none, and the music key alone decides: a missing effects
    // level beside a stored music level is raised from 0 to 10, which is silent.
    if (storedMusic != 0) {
        setBackgroundMusicVolume(clampLevel(storedMusic));
        setEffectsVolume(clampLevel(store.getInteger(kEffectsLevelKey, 0)));
        return;
    }
    // The first run.
    musicLevel_ = 18;
    effectsLevel_ = 15;
    // These volumes match the levels: (18 - 10) x 0.1 = 0.8 and (15 - 10) x 0.1 = 0.5.
    engine::AudioEngine::shared().setBackgroundMusicVolume(0.8f);
    engine::AudioEngine::shared().setEffectsVolume(0.5f);
    saveUserData();
}

void GameAudioManager::setBackgroundMusicVolume(int level) {
    // The level is kept as given, without the clamping applied to the engine volume; saveUserData
    // writes this kept value.
    musicLevel_ = level;
    engine::AudioEngine::shared().setBackgroundMusicVolume(engineVolume(level));
}

void GameAudioManager::setEffectsVolume(int level) {
    effectsLevel_ = level;
    engine::AudioEngine::shared().setEffectsVolume(engineVolume(level));
}

void GameAudioManager::saveUserData() {
    engine::UserDefaults& store = engine::UserDefaults::shared();
    store.setInteger(kMusicLevelKey, musicLevel_);
    store.setInteger(kEffectsLevelKey, effectsLevel_);
    store.flush();
}

std::string GameAudioManager::getDir(const std::string& path, int fallbackKind) {
    engine::FileUtils& files = engine::FileUtils::shared();
    const std::string downloaded = files.writablePath() + "loaddir/" + path;
    // Looks in the download folder alone; a fallback kind other than 2 yields the login music.
    if (files.exists(downloaded))
        return downloaded;
    return fallbackKind == 2 ? kFightMusic : kLoginMusic;
}

void GameAudioManager::playMusic(int kind) {
    if (kind == currentMusic_)
        return;
    std::string file;
    switch (kind) {
    case kGameAudioNone:
        engine::AudioEngine::shared().stopBackgroundMusic();
        break;
    case kGameAudioLogin:
        file = kLoginMusic;
        break;
    case kGameAudio13103:
        file = getDir("music/13103.mp3", 1);
        break;
    case kGameAudio13203:
        file = getDir("music/13203.mp3", 1);
        break;
    case kGameAudio13301:
        file = getDir("music/13301.mp3", 1);
        break;
    case kGameAudio13401:
        file = getDir("music/13401.mp3", 1);
        break;
    case kGameAudio13405:
        file = getDir("music/13405.mp3", 1);
        break;
    case kGameAudioBattle:
        file = kBattleMusic;
        break;
    default:
        engine::log("GameAudioManager::playMusic: unknown music kind %d", kind);
        break;
    }
    // Empty for kind 0 and for unknown kinds, where nothing new is started.
    if (!file.empty())
        engine::AudioEngine::shared().playBackgroundMusic(file, true);
    // The kind is remembered, not the file: a map kind that fell back to the login music still
    // counts as that map kind.
    currentMusic_ = kind;
}

void GameAudioManager::playBigMapMusic(int sceneId) {
    ConfigDataHelper* config = design::config();
    const XDataDictionary* row = config->findDictWithInt(config->copyMapArray, "a", sceneId);
    const XDataDictElement* cell = row ? row->valueForKey("i") : nullptr;
    if (!cell)
        return;
    // The cell holds a music number, which has to be turned into a kind: 13203 becomes kind 3.
    // Going through playMusic keeps the music running when two maps share a number.
    switch (cell->intValue()) {
    case 13101:
        playMusic(kGameAudioLogin);
        break;
    case 13103:
        playMusic(kGameAudio13103);
        break;
    case 13203:
        playMusic(kGameAudio13203);
        break;
    case 13301:
        playMusic(kGameAudio13301);
        break;
    case 13401:
        playMusic(kGameAudio13401);
        break;
    case 13405:
        playMusic(kGameAudio13405);
        break;
    default:
        break;
    }
}

void GameAudioManager::playEffects(int effect) {
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    switch (effect) {
    case kAudioEffectStopMusic:
        audio.stopBackgroundMusic();
        break;
    case kAudioEffectOpen:
        audio.playEffect("music/effect/open.mp3");
        break;
    case kAudioEffectClose:
        audio.playEffect("music/effect/close.mp3");
        break;
    case kAudioEffectButton:
        audio.playEffect("music/effect/menuclick2.mp3");
        break;
    default:
        break;
    }
}

void GameAudioManager::playBattleEffect(int) {}

void GameAudioManager::playBattleEffect_callback(engine::RefCounted*, int) {}

void GameAudioManager::resetForTests() {
    currentMusic_ = kGameAudioNone;
    musicLevel_ = 0;
    effectsLevel_ = 0;
}
