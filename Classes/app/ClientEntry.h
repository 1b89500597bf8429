#pragma once

#include "engine/input/TouchDispatcher.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class AppDelegate;

// The library's entry points, in the order and form the host makes its calls (the JNI exports and
// the desktop host are thin callers of this class): the first init with the surface size, one
// frame per frame interval, touches, the device keys, text for the input method, and the two
// reports of the life cycle (the engine's background and foreground, the host's pause and resume).
// Touch points are surface pixels with the origin at the top-left. Main thread (the thread that
// drives the engine).
class ClientEntry {
public:
    static constexpr const char* kComeToForegroundNotification = "event_come_to_foreground";

    static ClientEntry& shared();

    // The first call sets the director's frame size, creates the application delegate and
    // launches it (false when the launch fails). A later call means the drawing context was lost
    // and made again: the textures are read again, the context-loss hooks run and
    // "event_come_to_foreground" is posted; no second delegate is made.
    bool nativeInit(int width, int height);
    // Work that must be redone after a loss of the drawing context (in the order added).
    void addContextLossHook(std::function<void()> hook);

    // One main-loop step of `dt` seconds followed by the drawing of the frame. False once the
    // director has ended.
    bool frame(float dt);
    void touch(engine::TouchPhase phase, int id, float x, float y);
    void backKey();
    void menuKey();
    // Inserted text ("\n" for the return key) and the backspace key.
    void insertText(const std::string& text);
    void deleteBackward();
    // The engine's background and foreground, each only once per change.
    void enterBackground();
    void enterForeground();
    // The host's pause and resume notices (PlatformHelper).
    void onPauseForAndroid();
    void onResumeForAndroid();
    // The activity leaves or regains the foreground: the engine's report, then the host's.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    bool isLaunched() const { return delegate_ != nullptr; }
    AppDelegate* delegate() const { return delegate_.get(); }
    // Drops the delegate and the hooks (tests only).
    void resetForTests();

private:
    ClientEntry();
    ~ClientEntry();
    ClientEntry(const ClientEntry&) = delete;
    ClientEntry& operator=(const ClientEntry&) = delete;

    std::unique_ptr<AppDelegate> delegate_;
    std::vector<std::function<void()>> contextLossHooks_;
    bool paused_ = false;
};
