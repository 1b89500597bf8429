#pragma once

#include "engine/audio/AudioBackend.h"

#include <string>
#include <vector>

namespace engine {

// The back end of tests and headless runs: makes no sound, answers as if it played, and keeps a
// record of every call so that tests can read what would have been heard.
class SilentAudioBackend : public AudioBackend {
public:
    // One call, for example {"startMusic", "/pkg/music/13101.mp3", true, 0.8f}.
    struct Call {
        std::string operation;
        std::string path;
        bool loop = false;
        float volume = 0.f;
    };

    const char* name() const override { return "silent"; }
    bool startMusic(const std::string& path, bool loop, float volume) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float volume) override;
    bool isMusicPlaying() const override { return playing_; }
    bool playEffect(const std::string& path, float volume) override;
    void pauseEffects() override;
    void resumeEffects() override;
    void setEffectsVolume(float volume) override;
    void stopAll() override;

    const std::vector<Call>& calls() const { return calls_; }
    // How many calls of the operation were made (with that path when one is given).
    std::size_t count(const std::string& operation, const std::string& path = std::string()) const;
    // Music that does not loop ends (as at the end of its file).
    void finishMusic() { playing_ = false; }
    void clear() { calls_.clear(); }

private:
    void record(const char* operation, const std::string& path = std::string(), bool loop = false, float volume = 0.f);

    std::vector<Call> calls_;
    bool playing_ = false;
};

} // namespace engine
