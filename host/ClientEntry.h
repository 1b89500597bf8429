#pragma once

#include "engine/input/TouchDispatcher.h"
#include "host/HostApplication.h"

#include <memory>
#include <string>

namespace host {

// The calls the activity makes into the library, in the order and form the activity makes
// them: the surface, one frame per frame interval, touches, the device keys, text for the input
// method, pause and resume. Touch points are surface pixels with the origin at the top-left.
class ClientEntry {
public:
    // The desktop's keyboard takes no room on the screen: when the engine asks for the keyboard,
    // the entry reports it shown (and later hidden) with an empty rectangle, in the next frame.
    ClientEntry(std::unique_ptr<HostApplication> application, LaunchContext context);
    ~ClientEntry();
    ClientEntry(const ClientEntry&) = delete;
    ClientEntry& operator=(const ClientEntry&) = delete;

    // The first call sets the director's frame size and launches the application; the host
    // makes it once (a desktop window keeps its surface). False when the launch fails.
    bool surfaceCreated(int width, int height);
    // One main-loop step of `dt` seconds followed by the drawing of the frame. False once the
    // director has ended.
    bool frame(float dt);
    void touch(engine::TouchPhase phase, int id, float x, float y);
    void backKey();
    void menuKey();
    // Text for the engine's input method: inserted text ("\n" for the return key) and the
    // backspace key.
    void insertText(const std::string& text);
    void deleteBackward();
    // The activity leaves or regains the foreground: the engine's notification, then the host's
    // notice; each only once per change.
    void pause();
    void resume();
    bool isPaused() const { return paused_; }

private:
    std::unique_ptr<HostApplication> application_;
    LaunchContext context_;
    bool launched_ = false;
    bool paused_ = false;
};

} // namespace host
