#include "tools/demopack/DemoMerge.h"

#include <map>
#include <set>

namespace demopack {

namespace {

using configwriter::Cell;
using configwriter::kIntegerColumn;
using configwriter::kTextColumn;

std::string keyOf(const std::vector<Cell>& row) {
    if (row.empty())
        return "";
    return row[0].isText ? "t:" + row[0].text : "n:" + std::to_string(row[0].number);
}

Cell asColumn(const Cell& cell, signed char type) {
    if (type == kTextColumn && !cell.isText)
        return Cell(std::to_string(cell.number));
    return cell;
}

} // namespace

std::vector<configwriter::Table> mergeTables(std::vector<configwriter::Table> tables,
                                             std::vector<std::string>& notes) {
    std::vector<configwriter::Table> merged;
    std::map<std::string, std::size_t> byName;
    for (configwriter::Table& table : tables) {
        auto found = byName.find(table.name);
        if (found == byName.end()) {
            byName.emplace(table.name, merged.size());
            merged.push_back(std::move(table));
            continue;
        }
        configwriter::Table& into = merged[found->second];
        if (table.columnTypes.size() > into.columnTypes.size())
            into.columnTypes.resize(table.columnTypes.size(), kIntegerColumn);
        for (std::size_t c = 0; c < table.columnTypes.size(); ++c)
            if (table.columnTypes[c] == kTextColumn)
                into.columnTypes[c] = kTextColumn;
        std::set<std::string> keys;
        for (const auto& row : into.rows)
            keys.insert(keyOf(row));
        for (auto& row : table.rows) {
            if (!keys.insert(keyOf(row)).second) {
                notes.push_back("table \"" + table.name + "\": the row " + keyOf(row).substr(2) +
                                " is given twice; the first is kept");
                continue;
            }
            into.rows.push_back(std::move(row));
        }
    }
    // Every row as wide as its table, each cell of its column's kind (the cells a narrower table
    // lacks empty or 0).
    for (configwriter::Table& table : merged)
        for (auto& row : table.rows) {
            const std::size_t given = row.size();
            row.resize(table.columnTypes.size());
            for (std::size_t c = 0; c < row.size(); ++c)
                row[c] = c < given ? asColumn(row[c], table.columnTypes[c])
                         : table.columnTypes[c] == kTextColumn ? Cell(std::string())
                                                               : Cell();
        }
    return merged;
}

std::vector<std::pair<std::string, std::string>> mergeTexts(std::vector<std::pair<std::string, std::string>> texts,
                                                            std::vector<std::string>& notes) {
    std::vector<std::pair<std::string, std::string>> merged;
    std::map<std::string, std::size_t> byKey;
    for (auto& text : texts) {
        auto found = byKey.find(text.first);
        if (found == byKey.end()) {
            byKey.emplace(text.first, merged.size());
            merged.push_back(std::move(text));
        } else if (merged[found->second].second != text.second) {
            notes.push_back("text \"" + text.first + "\" is given twice; the first is kept");
        }
    }
    return merged;
}

} // namespace demopack
