#pragma once

#include "host/GalleryRun.h"
#include "host/HostOptions.h"
#include "host/SessionLayout.h"
#include "host/SessionRun.h"

#include <memory>

class ClientEntry;
namespace engine {
class SoftwareRasterizer;
}
namespace platform {
class DesktopHostBridge;
}

namespace host {

// The desktop form of the activity: prepares the folders (the writable one must take files),
// has the client read its settings (a file that does not parse ends the run), creates the
// client's entry and drives it, either in an SDL2 window (the software-rendered frame scaled to
// fit, mouse as touches, Escape as the back key, typed text to the input method, focus as pause
// and resume, sound through SDL2_mixer) or headless for a number of frames. Writes the
// screenshots asked for.
class DesktopHost {
public:
    explicit DesktopHost(HostOptions options) : options_(std::move(options)) {}
    // The process's exit code: 0, or 1 when the run failed.
    int run();

private:
    bool prepareFolders();
    bool checkSettings();
    // The desktop bridge's answers and reactions, from the settings.
    void configureBridge(platform::DesktopHostBridge& bridge);
    int runHeadless(ClientEntry& entry, engine::SoftwareRasterizer& rasterizer);
    int runWindow(ClientEntry& entry, engine::SoftwareRasterizer& rasterizer);
    // Writes the screenshots due after `frame` frames; false when one could not be written.
    bool takeScreenshots(int frame, const engine::SoftwareRasterizer& rasterizer);
    // False (with a log line for each) when a screenshot was asked for a frame the run did not reach.
    bool allScreenshotsTaken(int frames) const;

    // Loads the session script of the options (none: null); false when it cannot be played.
    bool startSession(ClientEntry& entry, const engine::SoftwareRasterizer& rasterizer, bool scripted);
    // After each frame: false once the session (and the gallery after it) is over.
    bool sessionGoesOn(int frame, const engine::SoftwareRasterizer& rasterizer);
    // The session's and the gallery's summaries; false when a milestone was not reached or the
    // gallery found a fault.
    bool finishSession();

    HostOptions options_;
    // The session's layout check (null: none); it outlives the session.
    std::unique_ptr<SessionLayout> sessionLayout_;
    std::unique_ptr<SessionRun> session_;
    // The session's summary once it is over and the gallery started (-1: not yet).
    int sessionResult_ = -1;
    std::unique_ptr<GalleryRun> gallery_;
};

} // namespace host
