// The shipped resource package of the demo: the script archive "spt/spt.p" inside "zip_file/res1.zip",
// and the version file "zip_file/n_version.txt" that announces it. The archive holds the Lua modules of
// tools/demopack/scripts in the order of its order.json, written with the default archive password.
#pragma once

#include <filesystem>
#include <string>

namespace demopack {

// Writes the package below `out`, using `work` for the intermediate files; false with `error` set on
// failure.
bool packResources(const std::filesystem::path& out, const std::filesystem::path& work, std::string& error);

} // namespace demopack
