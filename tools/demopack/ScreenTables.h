// The design tables the screens reached from the main interface read: items and equipment,
// attributes, titles, levels, the guild's levels and tasks, the arena's rewards, the master's
// trial, the assistant's activities and the forge's strengthening rules.
#pragma once

#include "configwriter/ConfigWriter.h"

#include <vector>

namespace demopack {

std::vector<configwriter::Table> screenTables();

// The icon numbers of the items and equipment of those tables (pictures "ui/item/<icon>.png").
std::vector<int> screenItemIcons();

} // namespace demopack
