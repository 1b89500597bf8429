#pragma once

#include <string>

namespace engine {

// What the AudioEngine asks of a sound output. Paths are full paths of existing files; volumes
// are 0..1. The engine keeps the state (what plays, paused or not, the volumes); a back end only
// makes the sound.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;

    // False when the file cannot be played (it then is not playing).
    virtual bool startMusic(const std::string& path, bool loop, float volume) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;
    // False once music that does not loop has played to its end.
    virtual bool isMusicPlaying() const = 0;

    // Plays the sound once; false when it cannot be played.
    virtual bool playEffect(const std::string& path, float volume) = 0;
    virtual void pauseEffects() = 0;
    virtual void resumeEffects() = 0;
    // Applies to the sounds playing now and to later ones.
    virtual void setEffectsVolume(float volume) = 0;

    // Stops every sound.
    virtual void stopAll() = 0;
};

} // namespace engine
