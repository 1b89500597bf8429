/*
 * Keeps the state of music and effects (started, paused, path, volumes) in its own fields and
 * leaves the sound to one back end, which is not null once the engine is constructed. A name to
 * play goes through resolve to a full path and then to the back end; music is marked as started
 * only after that succeeds. Volumes are clamped before they are stored and sent on.
 */
#include "engine/audio/AudioEngine.h"

#include "engine/audio/SilentAudioBackend.h"
#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

#include <cmath>

namespace engine {

AudioEngine& AudioEngine::shared() {
    static AudioEngine engine;
    return engine;
}

AudioEngine::AudioEngine() : backend_(std::make_unique<SilentAudioBackend>()) {}

void AudioEngine::setBackend(std::unique_ptr<AudioBackend> backend) {
    if (backend_)
        backend_->stopAll();
    backend_ = backend ? std::move(backend) : std::make_unique<SilentAudioBackend>();
    // The path and flags describe what the old back end played, so they go with it. The new one
    // has not been told the volumes yet, so both are sent below.
    musicPath_.clear();
    musicStarted_ = false;
    musicPaused_ = false;
    effectsPaused_ = false;
    backend_->setMusicVolume(musicVolume_);
    backend_->setEffectsVolume(effectsVolume_);
}

float AudioEngine::clampVolume(float volume, const char* what) {
    // NaN compares false with both limits and would pass through the clamp, so it is caught first.
    // Otherwise 1.7 becomes 1 and -0.5 becomes 0.
    if (std::isnan(volume)) {
        logAt(LogLevel::Error, "audio: %s volume is not a number; 0 used", what);
        return 0.f;
    }
    return volume < 0.f ? 0.f : (volume > 1.f ? 1.f : volume);
}

std::string AudioEngine::resolve(const std::string& path) {
    FileUtils& files = FileUtils::shared();
    if (path.empty() || !files.exists(path)) {
        // The set limits only the logging: a file that appears later is still found and played.
        if (missingLogged_.insert(path).second)
            logAt(LogLevel::Error, "audio: no sound file %s (said once for each name)", path.c_str());
        return std::string();
    }
    return files.fullPathFor(path);
}

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    const std::string full = resolve(path);
    // This runs for a missing file too, so a failed request also ends the old music. The flag
    // stays set when unlooped music ends by itself, so the back end is told to stop then as well.
    if (musicStarted_)
        backend_->stopMusic();
    musicStarted_ = false;
    musicPaused_ = false;
    musicPath_.clear();
    if (full.empty())
        return;
    if (!backend_->startMusic(full, loop, musicVolume_)) {
        logAt(LogLevel::Error, "audio: cannot play music %s", full.c_str());
        return;
    }
    musicStarted_ = true;
    musicPath_ = full;
}

void AudioEngine::stopBackgroundMusic() {
    if (musicStarted_)
        backend_->stopMusic();
    musicStarted_ = false;
    musicPaused_ = false;
    musicPath_.clear();
}

void AudioEngine::pauseBackgroundMusic() {
    if (!isBackgroundMusicPlaying() || musicPaused_)
        return;
    backend_->pauseMusic();
    musicPaused_ = true;
}

void AudioEngine::resumeBackgroundMusic() {
    if (!isBackgroundMusicPlaying() || !musicPaused_)
        return;
    backend_->resumeMusic();
    musicPaused_ = false;
}

bool AudioEngine::isBackgroundMusicPlaying() const {
    // The back end must keep answering true while music is paused, or resumeBackgroundMusic would
    // return early.
    return musicStarted_ && backend_->isMusicPlaying();
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    musicVolume_ = clampVolume(volume, "music");
    backend_->setMusicVolume(musicVolume_);
}

bool AudioEngine::playEffect(const std::string& path) {
    const std::string full = resolve(path);
    if (full.empty())
        return false;
    if (!backend_->playEffect(full, effectsVolume_)) {
        logAt(LogLevel::Error, "audio: cannot play effect %s", full.c_str());
        return false;
    }
    return true;
}

void AudioEngine::pauseAllEffects() {
    if (effectsPaused_)
        return;
    backend_->pauseEffects();
    effectsPaused_ = true;
}

void AudioEngine::resumeAllEffects() {
    if (!effectsPaused_)
        return;
    backend_->resumeEffects();
    effectsPaused_ = false;
}

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume_ = clampVolume(volume, "effects");
    backend_->setEffectsVolume(effectsVolume_);
}

void AudioEngine::end() {
    backend_->stopAll();
    musicStarted_ = false;
    musicPaused_ = false;
    effectsPaused_ = false;
    musicPath_.clear();
}

void AudioEngine::resetForTests() {
    missingLogged_.clear();
    // The volumes are reset first because setBackend sends them to the new back end.
    musicVolume_ = 1.f;
    effectsVolume_ = 1.f;
    setBackend(nullptr);
}

} // namespace engine
