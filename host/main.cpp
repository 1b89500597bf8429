// game-host: drives the client as the Android activity would.
#include "engine/base/Log.h"
#include "host/DesktopHost.h"
#include "host/HostOptions.h"
#include "host/SessionScript.h"

#include <cstdio>
#include <string>
#include <vector>

// Returns 2 when the options do not parse and 0 after printing a help text; otherwise the exit
// code is whatever the host's run returns.
int main(int argc, char** argv) {
    host::HostOptions options;
    std::string error;
    if (!options.parse(std::vector<std::string>(argv + 1, argv + argc), error)) {
        engine::logAt(engine::LogLevel::Error, "game-host: %s", error.c_str());
        std::fputs(host::HostOptions::usage(), stderr);
        return 2;
    }
    // Tested before the general help, so it wins when both are set.
    if (options.helpSession) {
        std::fputs(host::SessionScript::help(), stdout);
        return 0;
    }
    if (options.help) {
        std::fputs(host::HostOptions::usage(), stdout);
        return 0;
    }
    return host::DesktopHost(options).run();
}
