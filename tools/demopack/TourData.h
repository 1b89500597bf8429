// What the main interface's menus and the demo tour need of the package: the menus' design tables,
// their texts, and the pictures of the chat window and the currency bar.
#pragma once

#include "configwriter/ConfigWriter.h"
#include "tools/demopack/DemoCanvas.h"

#include <string>
#include <utility>
#include <vector>

namespace demopack {

// The zoom menu's rows, the function bars' lists, the function windows' tab strips and the
// activities the role's level opens.
std::vector<configwriter::Table> tourTables();

// The texts of the menus and the windows the tour opens.
std::vector<std::pair<std::string, std::string>> tourTexts();

// The chat window's atlas, the tabs, the bag's cells and item pictures, the full figures, the world
// map, and the currency bar's plate and icons.
std::vector<AtlasPlan> tourAtlases();

// "map/worldmap/mappos.plist": the places of the cities on the world map.
std::string worldMapPositions();

} // namespace demopack
