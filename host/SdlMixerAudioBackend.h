#pragma once

#include "engine/audio/AudioBackend.h"

#include <map>
#include <memory>
#include <string>

struct _Mix_Music;
struct Mix_Chunk;

namespace host {

// Sound through SDL2_mixer: one music stream and mixed effect channels. Effects are decoded once
// per file and kept until the back end closes.
class SdlMixerAudioBackend : public engine::AudioBackend {
public:
    // Opens the audio device; null (logged) when there is none.
    static std::unique_ptr<SdlMixerAudioBackend> open();
    ~SdlMixerAudioBackend() override;

    const char* name() const override { return "sdl-mixer"; }
    bool startMusic(const std::string& path, bool loop, float volume) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float volume) override;
    bool isMusicPlaying() const override;
    bool playEffect(const std::string& path, float volume) override;
    void pauseEffects() override;
    void resumeEffects() override;
    void setEffectsVolume(float volume) override;
    void stopAll() override;

private:
    SdlMixerAudioBackend() = default;

    _Mix_Music* music_ = nullptr;
    std::map<std::string, Mix_Chunk*> effects_;
    float effectsVolume_ = 1.f;
};

} // namespace host
