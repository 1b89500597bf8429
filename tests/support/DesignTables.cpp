#include "tests/support/DesignTables.h"

#include "data/ConfigDataHelper.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace testsupport {

configwriter::Table designTable(const std::string& name, const std::vector<std::pair<char, signed char>>& columns,
                                const std::vector<std::vector<configwriter::Cell>>& rows) {
    int width = 0;
    for (const auto& column : columns)
        width = std::max(width, column.first - 'a' + 1);
    configwriter::Table made{name, std::vector<signed char>(std::size_t(width), configwriter::kIntegerColumn), {}};
    for (const auto& column : columns)
        made.columnTypes[std::size_t(column.first - 'a')] = column.second;
    for (const auto& cells : rows) {
        std::vector<configwriter::Cell> row(std::size_t(width), configwriter::Cell(0));
        for (std::size_t i = 0; i < columns.size() && i < cells.size(); ++i)
            row[std::size_t(columns[i].first - 'a')] = cells[i];
        made.rows.push_back(row);
    }
    return made;
}

void loadDesignTables(const TempFolder& assets, const std::vector<configwriter::Table>& tables) {
    std::string bytes, error;
    ASSERT_TRUE(configwriter::encode(tables, bytes, &error)) << error;
    assets.write("config", bytes);
    ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
    const int count = config->startOpenConfigFile();
    ASSERT_EQ(int(tables.size()), count);
    for (int i = 0; i < count; ++i)
        config->readNextFile();
    config->endOpenConfigFile();
}

} // namespace testsupport
