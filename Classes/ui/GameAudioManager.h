#pragma once

#include "engine/base/RefCounted.h"

#include <string>

// The background music kinds; each plays looping.
enum tGameAudio {
    kGameAudioNone = 0,  // the music stops
    kGameAudioLogin = 1, // the login music, also map music 13101
    kGameAudio13103 = 2, // map music, downloaded with its map package
    kGameAudio13203 = 3,
    kGameAudio13301 = 4,
    kGameAudio13401 = 5,
    kGameAudio13405 = 6,
    kGameAudioBattle = 7, // the battle music
};

// The interface sounds; each plays once.
enum tAudioEffect {
    kAudioEffectStopMusic = 0, // stops the background music instead of playing a sound
    kAudioEffectOpen = 1,      // a window opens
    kAudioEffectClose = 2,     // a window closes
    kAudioEffectButton = 3,    // a button
};

// Plays the game's background music and interface sounds through the engine's audio player, and
// keeps the player's two volume levels in the user-defaults store ("MusicVolue", "EffectsVolue").
// A level runs from 10 (silent) to 20 (full volume); the engine volume is (level - 10) x 0.1. A
// music request for the kind already current does nothing, so entering the same map again does
// not restart its music. A singleton engine object, created on first use and reachable from
// scripts. Main thread only.
class GameAudioManager : public engine::RefCounted {
public:
    static constexpr const char* kMusicLevelKey = "MusicVolue";
    static constexpr const char* kEffectsLevelKey = "EffectsVolue";
    static constexpr int kSilentLevel = 10;
    static constexpr int kFullLevel = 20;

    static GameAudioManager* sharedManager();

    // Start-up: the stored levels become current and set the engine volumes; on the first run
    // (no music level, or 0) the levels 18 and 15 are stored and the engine volumes become 0.8
    // and 0.5. A stored level outside 10..20 is brought into that range.
    void proGameStart();
    // Keep the level and set the engine volume from it (not saved).
    void setBackgroundMusicVolume(int level);
    void setEffectsVolume(int level);
    // Stores both levels and flushes the store.
    void saveUserData();
    int getBackgroundMusicLevel() const { return musicLevel_; }
    int getEffectsLevel() const { return effectsLevel_; }

    // Plays the music of a kind (tGameAudio) unless it is current; kind 0 stops the music. A kind
    // outside 0 to 7 becomes current without changing what plays.
    void playMusic(int kind);
    void playLoginMusic() { playMusic(kGameAudioLogin); }
    void playBattleMusic() { playMusic(kGameAudioBattle); }
    // The music of a map: the music id in column "i" of its "CopyMap" row; an unknown id, or a
    // scene without a row, leaves the music unchanged.
    void playBigMapMusic(int sceneId);
    int getCurrentMusic() const { return currentMusic_; }
    // The downloaded copy of a music file under "loaddir/" when it exists, else the fallback of
    // the kind: 1 the login music, 2 the fight music.
    std::string getDir(const std::string& path, int fallbackKind);

    // Plays an interface sound (tAudioEffect) once; 0 stops the background music; other values
    // do nothing.
    void playEffects(int effect);
    // The battle sounds play nothing.
    void playBattleEffect(int effectId);
    void playBattleEffect_callback(engine::RefCounted* sender, int effectId);

    // Back to the state of a new manager (tests only).
    void resetForTests();

private:
    GameAudioManager() = default;

    int currentMusic_ = kGameAudioNone;
    int musicLevel_ = 0;
    int effectsLevel_ = 0;
};
