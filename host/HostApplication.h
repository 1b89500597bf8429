#pragma once

#include <string>

namespace host {

// What the host knows when it launches the client.
struct LaunchContext {
    std::string assetFolder;
    std::string writableFolder;
    // The settings file given on the command line, "" when none was.
    std::string settingsFile;
};

// The client's answers to the activity's life cycle, as the library's application delegate
// gives them: the launch after the first surface, the engine's background and foreground
// notifications, and the host's own pause and resume notices.
class HostApplication {
public:
    virtual ~HostApplication() = default;
    // Sets the director up and runs the first scene; false when the client cannot start.
    virtual bool launch(const LaunchContext& context) = 0;
    virtual void enterBackground() = 0;
    virtual void enterForeground() = 0;
    virtual void hostPaused() {}
    virtual void hostResumed() {}
};

} // namespace host
