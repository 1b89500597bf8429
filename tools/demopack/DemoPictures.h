// The atlases of the demo package, each drawn by code.
#pragma once

#include "tools/demopack/DemoCanvas.h"

#include <vector>

namespace demopack {

// The loading screen, the login screen, the server list and the shared window pictures.
std::vector<AtlasSpec> shellAtlases();

} // namespace demopack
