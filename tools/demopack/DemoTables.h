// The design tables and interface texts of the demo package.
#pragma once

#include "configwriter/ConfigWriter.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace demopack {

// A table over the columns "a" up to the last letter named: the cells fill the named columns in
// order, every other column holds 0 (or an empty text, for the columns named in `textLetters`).
configwriter::Table letteredTable(const std::string& name, const std::string& letters, const std::string& textLetters,
                                  const std::vector<std::vector<configwriter::Cell>>& rows);

// The rows of the design-data file "config".
std::vector<configwriter::Table> designTables();

// The interface texts of "content_cn.plist".
std::vector<std::pair<std::string, std::string>> interfaceTexts();

// The tables and texts of the activity and welfare screens (ActivityTables.cpp).
std::vector<configwriter::Table> activityTables();
std::vector<std::pair<std::string, std::string>> activityTexts();

// The tables and texts of the escort (EscortTables.cpp).
std::vector<configwriter::Table> escortTables();
std::vector<std::pair<std::string, std::string>> escortTexts();
// The table and texts of the dungeon stage select and sweep window (DungeonTables.cpp).
std::vector<configwriter::Table> dungeonTables();
std::vector<std::pair<std::string, std::string>> dungeonTexts();
// The stages' map descriptions "map/<stage>/phoneConfig" below the folder.
bool writeDungeonMaps(const std::filesystem::path& out);

// The tables and texts of fishing, idle play and the bounty board (FishTables.cpp).
std::vector<configwriter::Table> fishTables();
std::vector<std::pair<std::string, std::string>> fishTexts();
// The texts of the shops, the black market, the mystery shop and the market (ShopTables.cpp).
std::vector<std::pair<std::string, std::string>> shopTexts();

// The tables and texts of the lotteries, the group buy, recharge, the diamond privileges and VIP
// (LotteryTables.cpp).
std::vector<configwriter::Table> lotteryTables();
std::vector<std::pair<std::string, std::string>> lotteryTexts();

} // namespace demopack
