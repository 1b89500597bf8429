#pragma once

// The game's answers to the engine's application events: the launch after the first surface (the
// director's settings, the window registry, the first scene), the background and the foreground.
// Created once by the first init of ClientEntry; destroying it ends the audio engine.
class AppDelegate {
public:
    // Away longer than this (seconds) in the background: the connection is renewed.
    static constexpr int kForegroundReconnectSeconds = 1;
    static constexpr float kDesignWidth = 1280.f;
    static constexpr float kDesignHeight = 960.f;
    static constexpr double kForegroundFrameInterval = 1.0 / 30.0;
    static constexpr double kBackgroundFrameInterval = 0.5;

    AppDelegate() = default;
    ~AppDelegate();
    AppDelegate(const AppDelegate&) = delete;
    AppDelegate& operator=(const AppDelegate&) = delete;

    // False when the first scene cannot be made.
    bool applicationDidFinishLaunching();
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();

    int backgroundTime() const { return backgroundTime_; }

private:
    int backgroundTime_ = 0;
};
