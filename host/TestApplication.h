#pragma once

#include "host/HostApplication.h"

namespace host {

// The application the host runs while the library has no application of its own to launch: it
// sets the director up as the client does (design 1280 x 960, no border, 1/30 s, 0.5 s in the
// background) and runs the host's test scene.
class TestApplication : public HostApplication {
public:
    bool launch(const LaunchContext& context) override;
    void enterBackground() override;
    void enterForeground() override;
};

} // namespace host
