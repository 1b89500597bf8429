// The texts of the screens reached from the main interface: the interface texts of
// "content_cn.plist" and the server texts of "tip_cn.plist" that those screens read.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace demopack {

using TextList = std::vector<std::pair<std::string, std::string>>;

// The interface texts of the character, social, competition, main-interface, world, fight and
// toolkit screens, grouped by screen. Each format's conversions match what its screen passes.
TextList screenTexts();

// The server texts the screens show.
TextList screenServerTexts();

} // namespace demopack
