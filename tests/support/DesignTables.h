#pragma once

// Design tables written by a test with the config writer as the game's design file and loaded
// through the design-data loader, as the resource scene loads them.

#include "configwriter/ConfigWriter.h"
#include "tests/support/TempFolder.h"

#include <string>
#include <utility>
#include <vector>

namespace testsupport {

// A design table over the columns "a" up to the last letter named, each typed as named
// (configwriter::kIntegerColumn or kTextColumn): the cells of each row fill the named columns in
// order, every other column is an integer column holding 0.
configwriter::Table designTable(const std::string& name, const std::vector<std::pair<char, signed char>>& columns,
                                const std::vector<std::vector<configwriter::Cell>>& rows);

// Writes the tables as the design file "config" of the assets and loads every one of them; a test
// failure when the file cannot be written or the loader reads another number of tables.
void loadDesignTables(const TempFolder& assets, const std::vector<configwriter::Table>& tables);

} // namespace testsupport
