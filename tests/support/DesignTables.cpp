/*
 * Builds config tables in memory, encodes them to bytes and feeds them to the shared
 * ConfigDataHelper, so tests get design data by the same calls that read a real file. Both loaders
 * keep the order startOpenConfigFile, one readNextFile per counted file, then endOpenConfigFile.
 * designRow works on the state that earlier loads left in the shared helper: it reads back the
 * filed rows, appends one, infers the column types and loads the result through a file it puts in
 * place for a moment.
 */
#include "tests/support/DesignTables.h"

#include "data/ConfigDataHelper.h"
#include "data/XDataArray.h"
#include "data/XDataArrayDictionary.h"
#include "data/XDataDictElement.h"
#include "engine/base/FileUtils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cstring>

namespace testsupport {

configwriter::Table designTable(const std::string& name, const std::vector<std::pair<char, signed char>>& columns,
                                const std::vector<std::vector<configwriter::Cell>>& rows) {
    int width = 0;
    // The highest letter sets the width, whatever the order of the list: columns c and a give 3,
    // and the unnamed b stays an integer column of zeros.
    for (const auto& column : columns)
        width = std::max(width, column.first - 'a' + 1);
    configwriter::Table made{name, std::vector<signed char>(std::size_t(width), configwriter::kIntegerColumn), {}};
    for (const auto& column : columns)
        made.columnTypes[std::size_t(column.first - 'a')] = column.second;
    for (const auto& cells : rows) {
        std::vector<configwriter::Cell> row(std::size_t(width), configwriter::Cell(0));
        // The shorter list ends the loop, so a short row keeps zeros in its last named columns and
        // surplus cells are dropped.
        for (std::size_t i = 0; i < columns.size() && i < cells.size(); ++i)
            row[std::size_t(columns[i].first - 'a')] = cells[i];
        made.rows.push_back(row);
    }
    return made;
}

void loadDesignTables(const TempFolder& assets, const std::vector<configwriter::Table>& tables) {
    std::string bytes, error;
    // A failed assertion leaves just this function; the calling test runs on unless it checks for
    // fatal failures itself.
    ASSERT_TRUE(configwriter::encode(tables, bytes, &error)) << error;
    assets.write("config", bytes);
    ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
    const int count = config->startOpenConfigFile();
    ASSERT_EQ(int(tables.size()), count);
    for (int i = 0; i < count; ++i)
        config->readNextFile();
    config->endOpenConfigFile();
}

namespace {

constexpr int kColumns = 52;
// A column type the loader reads no bytes for: its cells stay absent.
constexpr signed char kAbsentColumn = 2;

// Converting back and comparing accepts only the canonical spelling: "12" passes, while "007",
// "-0", "12x" and 2147483648 fail, so turning a cell into an integer never changes its text.
bool isInteger(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return !text.empty() && result.ec == std::errc() && result.ptr == end && std::to_string(value) == text;
}

} // namespace

XDataDictionary* designRow(const std::string& table, const DesignCells& cells) {
    ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
    // Rows of a table stored under its name are replaced by the next file that brings the table,
    // so its rows so far are written again with the new one; a table with a member of its own
    // gathers the rows of every file.
    std::vector<std::vector<std::pair<int, std::string>>> rows;
    XDataArray* filed = config->tableNamed(table);
    // The table counts as stored by name when the dictionary entry is the very array that
    // tableNamed returned. A table not filed yet counts too, but has no rows to carry over.
    const bool storedByName = !filed || (config->dataDict && config->dataDict->valueForKey(table) == filed);
    if (storedByName && filed) {
        for (int i = 0; i < filed->count(); ++i) {
            auto* row = dynamic_cast<XDataDictionary*>(filed->objectAtIndex(i));
            if (!row)
                continue;
            std::vector<std::pair<int, std::string>> kept;
            // Keys "a" to "az" make 26 + 26 = 52 columns. Absent cells are skipped here, so they
            // do not turn into empty texts when the row is written again.
            for (int column = 0; column < kColumns; ++column)
                if (const XDataDictElement* cell = row->valueForKey(ConfigDataHelper::columnKey(column)))
                    kept.emplace_back(column, cell->getString());
            rows.push_back(kept);
        }
    }
    std::vector<std::pair<int, std::string>> added;
    for (const auto& [key, text] : cells) {
        const int column = XDataDictionary::columnOfKey(key);
        EXPECT_GE(column, 0) << "no design column " << key;
        if (column < 0)
            return nullptr;
        added.emplace_back(column, text);
    }
    // The new row goes last; the lookup after the load relies on that.
    rows.push_back(added);

    int width = 0;
    std::vector<bool> named(kColumns, false), numbers(kColumns, true);
    for (const auto& row : rows)
        for (const auto& [column, text] : row) {
            width = std::max(width, column + 1);
            named[std::size_t(column)] = true;
            // One cell that is no integer turns the column to text for every row: "5" in an old
            // row and "x" in the new one make both text.
            numbers[std::size_t(column)] = numbers[std::size_t(column)] && isInteger(text);
        }
    configwriter::Table made{table, std::vector<signed char>(std::size_t(width), kAbsentColumn), {}};
    for (int column = 0; column < width; ++column)
        if (named[std::size_t(column)])
            made.columnTypes[std::size_t(column)] =
                numbers[std::size_t(column)] ? configwriter::kIntegerColumn : configwriter::kTextColumn;
    for (const auto& row : rows) {
        std::vector<configwriter::Cell> written(static_cast<std::size_t>(width));
        // A row that gives nothing for a text column gets an empty text, so that its cell agrees
        // with the column type; the loop below then overwrites the cells the row does name.
        for (int column = 0; column < width; ++column)
            if (made.columnTypes[std::size_t(column)] == configwriter::kTextColumn)
                written[std::size_t(column)] = configwriter::Cell("");
        // stoi cannot throw here, because isInteger has passed every text of a number column,
        // range included.
        for (const auto& [column, text] : row)
            written[std::size_t(column)] =
                numbers[std::size_t(column)] ? configwriter::Cell(std::stoi(text)) : configwriter::Cell(text);
        made.rows.push_back(written);
    }

    std::string bytes, error;
    const bool encoded = configwriter::encode({made}, bytes, &error);
    EXPECT_TRUE(encoded) << error;
    if (!encoded)
        return nullptr;
    // The loader reads the downloaded "loaddir/config" of the writable folder when there is one,
    // else "config" through the search paths: the file takes the place of the downloaded one for
    // this one load (which is put back), or is found in a folder of its own.
    engine::FileUtils& files = engine::FileUtils::shared();
    const std::string downloaded = files.writablePath() + "loaddir/config";
    std::string kept;
    // The old bytes must be read before the file is overwritten, since they are what is written
    // back after the load.
    const bool replacing = files.exists(downloaded) && files.readAll(downloaded, kept);
    TempFolder folder;
    const std::vector<std::string> searchPaths = files.searchPaths();
    if (replacing)
        EXPECT_TRUE(files.writeAll(downloaded, bytes));
    else {
        // The folder object lives to the end of the function, past the point where the search
        // paths are restored.
        folder.write("config", bytes);
        files.setSearchPaths({folder.path()});
    }
    const int count = config->startOpenConfigFile();
    for (int i = 0; i < count; ++i)
        config->readNextFile();
    config->endOpenConfigFile();
    // The swap is undone before the count is checked and before any return, so a failed load still
    // leaves the earlier file or paths in place.
    if (replacing)
        EXPECT_TRUE(files.writeAll(downloaded, kept));
    else
        files.setSearchPaths(searchPaths);
    EXPECT_EQ(1, count) << "the design file of " << table << " did not load";

    // The table is looked up again because the load may have filed a new array, which would make
    // the earlier pointer stale.
    filed = config->tableNamed(table);
    XDataDictionary* row = filed && filed->count() > 0
                               ? dynamic_cast<XDataDictionary*>(filed->objectAtIndex(filed->count() - 1))
                               : nullptr;
    EXPECT_NE(nullptr, row) << "no row filed in " << table;
    return row;
}

} // namespace testsupport
