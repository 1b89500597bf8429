#pragma once

// Design tables of the guild screens' tests, written as the game's design file with the config
// writer and loaded through the design-data loader. Columns are named by their keys ("a" .. "x");
// the columns between them are integer columns of 0.

#include "configwriter/ConfigWriter.h"
#include "data/ConfigDataHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace guildtables {

using configwriter::Cell;
using configwriter::Table;

constexpr signed char I = configwriter::kIntegerColumn;
constexpr signed char T = configwriter::kTextColumn;

inline Table table(const std::string& name, const std::vector<std::pair<char, signed char>>& columns,
                   const std::vector<std::vector<Cell>>& rows) {
    int width = 0;
    for (const auto& column : columns)
        width = std::max(width, column.first - 'a' + 1);
    Table made{name, std::vector<signed char>(std::size_t(width), I), {}};
    for (const auto& column : columns)
        made.columnTypes[std::size_t(column.first - 'a')] = column.second;
    for (const auto& cells : rows) {
        std::vector<Cell> row(std::size_t(width), Cell(0));
        for (std::size_t i = 0; i < columns.size() && i < cells.size(); ++i)
            row[std::size_t(columns[i].first - 'a')] = cells[i];
        made.rows.push_back(row);
    }
    return made;
}

// Writes the tables as the design file "config" of the folder and loads it.
inline void load(const std::string& folder, const std::vector<Table>& tables) {
    std::string error;
    ASSERT_TRUE(configwriter::writeFile(folder + "config", tables, &error)) << error;
    ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
    for (int i = config->startOpenConfigFile(); i > 0; --i)
        config->readNextFile();
    config->endOpenConfigFile();
}

// "帮会职位权限表": the posts and their permission lists (column "d").
inline Table permissions(const std::vector<std::pair<int, std::string>>& posts) {
    std::vector<std::vector<Cell>> rows;
    for (const auto& [post, list] : posts)
        rows.push_back({post, list});
    return table("帮会职位权限表", {{'a', I}, {'d', T}}, rows);
}

} // namespace guildtables
