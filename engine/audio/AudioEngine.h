#pragma once

#include "engine/audio/AudioBackend.h"

#include <cstddef>
#include <memory>
#include <set>
#include <string>

namespace engine {

// Background music and sound effects. One piece of music plays at a time (looping or once); any
// number of effects play once each. The engine keeps the state that callers read (what music
// plays, whether it or the effects are paused, the two volumes) whatever the back end; the back
// end starts as a SilentAudioBackend, and the desktop host puts a real one in its place.
//
// Names are resolved through FileUtils' search paths; a file that is not found plays nothing,
// with a log line the first time that name is missed (a menu sound asked for at every tap says it
// once). Volumes are 0..1 (values outside are clamped). Main thread only.
class AudioEngine {
public:
    static AudioEngine& shared();

    // Takes over the back end; null puts a new SilentAudioBackend in place. The new back end
    // takes the current volumes; what played before is not carried over.
    void setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }
    template <class T> T* backendAs() { return dynamic_cast<T*>(backend_.get()); }

    // Music. Playing replaces what plays (also when paused).
    void playBackgroundMusic(const std::string& path, bool loop = true);
    void stopBackgroundMusic();
    // Pausing music that does not play, or resuming music that is not paused, does nothing.
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    // True from a successful play until it is stopped or (without loop) has ended; paused music
    // still counts as playing.
    bool isBackgroundMusicPlaying() const;
    bool isBackgroundMusicPaused() const { return musicPaused_ && isBackgroundMusicPlaying(); }
    // The full path of the music last started ("" when none or after a stop).
    const std::string& backgroundMusicPath() const { return musicPath_; }
    void setBackgroundMusicVolume(float volume);
    float backgroundMusicVolume() const { return musicVolume_; }

    // Effects. Returns false when the sound cannot be played.
    bool playEffect(const std::string& path);
    void pauseAllEffects();
    void resumeAllEffects();
    bool areEffectsPaused() const { return effectsPaused_; }
    void setEffectsVolume(float volume);
    float effectsVolume() const { return effectsVolume_; }

    // Stops every sound (the game's end); the volumes stay.
    void end();

    // A new SilentAudioBackend, nothing playing, full volumes.
    void resetForTests();

private:
    AudioEngine();
    static float clampVolume(float volume, const char* what);
    std::string resolve(const std::string& path);

    std::unique_ptr<AudioBackend> backend_;
    std::string musicPath_;
    // The names already logged as missing.
    std::set<std::string> missingLogged_;
    bool musicStarted_ = false;
    bool musicPaused_ = false;
    bool effectsPaused_ = false;
    float musicVolume_ = 1.f;
    float effectsVolume_ = 1.f;
};

} // namespace engine
