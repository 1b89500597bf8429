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

// The tables and texts of the activity and welfare screens (ActivityTables.cpp).
std::vector<configwriter::Table> activityTables();
std::vector<std::pair<std::string, std::string>> activityTexts();

// The tables and texts of the escort (EscortTables.cpp).
std::vector<configwriter::Table> escortTables();
std::vector<std::pair<std::string, std::string>> escortTexts();

// The tables and texts of the lotteries, the group buy, recharge, the diamond privileges and VIP
// (LotteryTables.cpp).
std::vector<configwriter::Table> lotteryTables();
std::vector<std::pair<std::string, std::string>> lotteryTexts();

} // namespace demopack
