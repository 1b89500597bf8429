// The design tables and interface texts of the demo package.
#pragma once

#include "configwriter/ConfigWriter.h"

#include <string>
#include <utility>
#include <vector>

namespace demopack {

// The rows of the design-data file "config".
std::vector<configwriter::Table> designTables();

// The interface texts of "content_cn.plist".
std::vector<std::pair<std::string, std::string>> interfaceTexts();

} // namespace demopack
