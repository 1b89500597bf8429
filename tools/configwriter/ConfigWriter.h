#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes the game's design-data file ("config") from table descriptions. The file is big-endian:
// a 32-bit table count, then per table a 16-bit name length and the UTF-8 name, 16-bit column and
// row counts, one signed type byte per column (1 text, 0 integer, any other value a column that
// occupies no bytes) and the cells row after row (text: 16-bit length and bytes; integer: 32 bits).
namespace configwriter {

constexpr signed char kIntegerColumn = 0;
constexpr signed char kTextColumn = 1;

// One cell of a row: a number for an integer column, bytes for a text column; ignored for
// columns of any other type.
struct Cell {
    Cell() = default;
    Cell(int value) : number(value) {}                                  // NOLINT(google-explicit-constructor)
    Cell(const char* value) : text(value ? value : ""), isText(true) {} // NOLINT(google-explicit-constructor)
    Cell(std::string value) : text(std::move(value)), isText(true) {}   // NOLINT(google-explicit-constructor)

    std::int32_t number = 0;
    std::string text;
    bool isText = false;
};

struct Table {
    std::string name;
    std::vector<signed char> columnTypes;
    std::vector<std::vector<Cell>> rows;
};

// Checks that the table can be encoded: the name, the column and row counts and every text fit the
// format's 16-bit fields, every row has one cell per column and each cell has its column's kind.
bool validate(const Table& table, std::string* error);

// The bytes of the file; false (and `out` untouched) when a table does not validate.
bool encode(const std::vector<Table>& tables, std::string& out, std::string* error);

// Writes the file; false when a table does not validate or the file cannot be written.
bool writeFile(const std::string& path, const std::vector<Table>& tables, std::string* error);

// A table from its readable description, a JSON object:
//   {"name": "401Item", "columns": ["int", "text", 2], "rows": [[40001, "icon", null], ...]}
// Column types are "int" (or "integer"), "text", or a number giving the type byte itself.
bool parseTable(const std::string& json, Table& out, std::string* error);
bool readTableFile(const std::string& path, Table& out, std::string* error);

} // namespace configwriter
