#pragma once

// Design tables written by a test with the config writer as the game's design file and loaded
// through the design-data loader, as the resource scene loads them.

#include "configwriter/ConfigWriter.h"
#include "data/XDataDictionary.h"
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

// The cells of one row, by column key ("a" .. "az"), as texts.
using DesignCells = std::vector<std::pair<std::string, std::string>>;

// Adds a row to the design table of that name as a design file would bring it: the row (for a
// table the loader stores under its name, with the rows it already holds) is written with the
// config writer as a one-table design file and read through the loader, which files it where the
// game's own data would go. A column is an integer column when every cell given for it is a
// number, else a text column; a column no row names occupies no bytes, so its cell is absent.
// Returns the row as filed (null on a failure, which also fails the test). A table stored under
// its name is filed afresh by every call: rows returned for it before are gone.
XDataDictionary* designRow(const std::string& table, const DesignCells& cells);

} // namespace testsupport
