#pragma once

// Design tables for the guild screen tests, written into a real design file in the test's assets
// and loaded table by table as the resource scene loads it.

#include "configwriter/ConfigWriter.h"
#include "data/ConfigDataHelper.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace guilddesign {

using configwriter::Cell;
using configwriter::Table;

// A table over the columns "a" up to the last letter of `columns`; the cells of each row fill the
// letters of `columns` in order, every other column holds 0. The letters of `textColumns` are text.
inline Table table(const std::string& name, const std::string& columns, const std::string& textColumns,
                   const std::vector<std::vector<Cell>>& rows) {
    std::size_t width = 0;
    for (char letter : columns)
        width = std::max(width, std::size_t(letter - 'a' + 1));
    Table made{name, std::vector<signed char>(width, configwriter::kIntegerColumn), {}};
    for (char letter : textColumns)
        made.columnTypes[std::size_t(letter - 'a')] = configwriter::kTextColumn;
    for (const std::vector<Cell>& cells : rows) {
        std::vector<Cell> row(width, Cell(0));
        for (std::size_t i = 0; i < width; ++i)
            if (made.columnTypes[i] == configwriter::kTextColumn)
                row[i] = Cell("");
        for (std::size_t i = 0; i < columns.size() && i < cells.size(); ++i)
            row[std::size_t(columns[i] - 'a')] = cells[i];
        made.rows.push_back(row);
    }
    return made;
}

// Writes the tables as the package's design file "config" and loads it.
inline void load(const testsupport::TempFolder& assets, const std::vector<Table>& tables) {
    std::string bytes, error;
    ASSERT_TRUE(configwriter::encode(tables, bytes, &error)) << error;
    assets.write("config", bytes);
    ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
    config->resetForTests();
    config->frameSize = engine::Size(1280.f, 960.f);
    const int count = config->startOpenConfigFile();
    ASSERT_EQ(int(tables.size()), count);
    for (int i = 0; i < count; ++i)
        config->readNextFile();
    config->endOpenConfigFile();
}

} // namespace guilddesign
