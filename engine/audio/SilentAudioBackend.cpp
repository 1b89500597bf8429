/*
 * Appends each playback request to a list in call order and keeps one flag for whether music
 * plays: starting sets it, stopping clears it, and starts always succeed.
 */
#include "engine/audio/SilentAudioBackend.h"

namespace engine {

void SilentAudioBackend::record(const char* operation, const std::string& path, bool loop, float volume) {
    calls_.push_back(Call{operation, path, loop, volume});
}

bool SilentAudioBackend::startMusic(const std::string& path, bool loop, float volume) {
    record("startMusic", path, loop, volume);
    playing_ = true;
    return true;
}

void SilentAudioBackend::stopMusic() {
    record("stopMusic");
    playing_ = false;
}

// The playing flag is left alone, because AudioEngine reads it through isMusicPlaying and resumes
// only while it is true.
void SilentAudioBackend::pauseMusic() {
    record("pauseMusic");
}

void SilentAudioBackend::resumeMusic() {
    record("resumeMusic");
}

void SilentAudioBackend::setMusicVolume(float volume) {
    record("setMusicVolume", std::string(), false, volume);
}

bool SilentAudioBackend::playEffect(const std::string& path, float volume) {
    record("playEffect", path, false, volume);
    return true;
}

void SilentAudioBackend::pauseEffects() {
    record("pauseEffects");
}

void SilentAudioBackend::resumeEffects() {
    record("resumeEffects");
}

void SilentAudioBackend::setEffectsVolume(float volume) {
    record("setEffectsVolume", std::string(), false, volume);
}

void SilentAudioBackend::stopAll() {
    record("stopAll");
    playing_ = false;
}

// An empty path matches every call of the operation: after the effects a, a and b, counting
// playEffect gives 3, and with path a it gives 2.
std::size_t SilentAudioBackend::count(const std::string& operation, const std::string& path) const {
    std::size_t n = 0;
    for (const Call& call : calls_)
        if (call.operation == operation && (path.empty() || call.path == path))
            ++n;
    return n;
}

} // namespace engine
