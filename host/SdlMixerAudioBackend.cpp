/*
 * Plays one music stream and up to 16 effects at a time through SDL2_mixer. open() brings up SDL
 * audio, the mixer library and the device in that order, and the destructor takes them down in
 * reverse. music_ is null whenever no stream is loaded, and effects_ owns the decoded chunks until
 * the destructor frees them.
 */
#include "host/SdlMixerAudioBackend.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace host {

namespace {

int mixerVolume(float volume) {
    // Values outside 0 to 1 are clamped, then rounded to the nearest mixer step: with
    // MIX_MAX_VOLUME at 128, 0.5 gives 64 and 1.7 gives 128.
    const float v = volume < 0.f ? 0.f : (volume > 1.f ? 1.f : volume);
    return int(v * MIX_MAX_VOLUME + 0.5f);
}

} // namespace

std::unique_ptr<SdlMixerAudioBackend> SdlMixerAudioBackend::open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        engine::logAt(engine::LogLevel::Error, "game-host: no audio (%s); sound is off", SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        engine::logAt(engine::LogLevel::Error, "game-host: no audio device (%s); sound is off", Mix_GetError());
        // No object exists yet, so no destructor will run: the earlier steps are undone here.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(16);
    return std::unique_ptr<SdlMixerAudioBackend>(new SdlMixerAudioBackend());
}

SdlMixerAudioBackend::~SdlMixerAudioBackend() {
    // Playback ends before the chunks it reads are freed, and the chunks go before the device
    // closes.
    stopAll();
    for (auto& effect : effects_)
        Mix_FreeChunk(effect.second);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerAudioBackend::startMusic(const std::string& path, bool loop, float volume) {
    // The old stream goes first, so a failed load leaves silence and a null music_.
    stopMusic();
    music_ = Mix_LoadMUS(path.c_str());
    if (!music_) {
        engine::logAt(engine::LogLevel::Error, "game-host: cannot load music %s (%s)", path.c_str(), Mix_GetError());
        return false;
    }
    Mix_VolumeMusic(mixerVolume(volume));
    if (Mix_PlayMusic(music_, loop ? -1 : 0) != 0) {
        engine::logAt(engine::LogLevel::Error, "game-host: cannot play music %s (%s)", path.c_str(), Mix_GetError());
        Mix_FreeMusic(music_);
        music_ = nullptr;
        return false;
    }
    return true;
}

void SdlMixerAudioBackend::stopMusic() {
    // A second call finds null and returns, so a stream is freed once.
    if (!music_)
        return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
}

void SdlMixerAudioBackend::pauseMusic() {
    Mix_PauseMusic();
}

void SdlMixerAudioBackend::resumeMusic() {
    Mix_ResumeMusic();
}

void SdlMixerAudioBackend::setMusicVolume(float volume) {
    Mix_VolumeMusic(mixerVolume(volume));
}

bool SdlMixerAudioBackend::isMusicPlaying() const {
    // Paused music still counts as playing for SDL_mixer.
    return music_ && Mix_PlayingMusic() != 0;
}

bool SdlMixerAudioBackend::playEffect(const std::string& path, float volume) {
    // A reference to the map's own slot: a new path starts as null, and the load below fills the
    // cache through it.
    Mix_Chunk*& chunk = effects_[path];
    if (!chunk)
        chunk = Mix_LoadWAV(path.c_str());
    if (!chunk) {
        // `chunk` refers to the erased entry from here on and must not be used again.
        effects_.erase(path);
        engine::logAt(engine::LogLevel::Error, "game-host: cannot load effect %s (%s)", path.c_str(), Mix_GetError());
        return false;
    }
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0)
        return false; // every channel is busy: the sound is skipped
    Mix_Volume(channel, mixerVolume(volume));
    return true;
}

void SdlMixerAudioBackend::pauseEffects() {
    Mix_Pause(-1);
}

void SdlMixerAudioBackend::resumeEffects() {
    Mix_Resume(-1);
}

void SdlMixerAudioBackend::setEffectsVolume(float volume) {
    effectsVolume_ = volume;
    Mix_Volume(-1, mixerVolume(volume));
}

void SdlMixerAudioBackend::stopAll() {
    Mix_HaltChannel(-1);
    stopMusic();
}

} // namespace host
