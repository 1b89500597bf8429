/*
 * Turns JSON table descriptions into the bytes of the design-data file. On the way in,
 * readTableFile() passes a file's text to parseTable(), which builds a Table and validates it. On
 * the way out, writeFile() calls encode(), which validates every table again and assembles the
 * whole file in memory. Failures go through fail(), and results reach the caller's object only
 * once everything has succeeded.
 */
#include "configwriter/ConfigWriter.h"

#include <json/json.h>

#include <fstream>
#include <memory>
#include <sstream>

namespace configwriter {

namespace {

// Stopping at 32767 keeps the top bit of the 16-bit fields clear, so a size reads the same whether
// taken as signed or unsigned.
constexpr std::size_t kMaxShort = 32767;

// Always returns false, so a caller can report and leave in one statement. `error` may be null
// when the caller does not want the message.
bool fail(std::string* error, const std::string& message) {
    if (error)
        *error = message;
    return false;
}

// High byte first: 300 becomes 01 2c. Higher bits are dropped, so sizes must have passed
// validate() before they get here.
void putShort(std::string& out, int value) {
    out.push_back(static_cast<char>((value >> 8) & 0xff));
    out.push_back(static_cast<char>(value & 0xff));
}

void putInt(std::string& out, std::int32_t value) {
    // Shifting the unsigned form gives the two's complement bytes without relying on how a
    // negative number shifts: -2 becomes ff ff ff fe.
    const auto bits = static_cast<std::uint32_t>(value);
    out.push_back(static_cast<char>((bits >> 24) & 0xff));
    out.push_back(static_cast<char>((bits >> 16) & 0xff));
    out.push_back(static_cast<char>((bits >> 8) & 0xff));
    out.push_back(static_cast<char>(bits & 0xff));
}

// Sets `type` only when it returns true. The numbers 0 and 1 are accepted too and mean the same as
// "int" and "text".
bool columnType(const Json::Value& value, signed char& type) {
    if (value.isString()) {
        const std::string text = value.asString();
        if (text == "int" || text == "integer") {
            type = kIntegerColumn;
            return true;
        }
        if (text == "text") {
            type = kTextColumn;
            return true;
        }
        return false;
    }
    // isInt() has to come first, because asInt() throws on a value that does not fit.
    if (value.isInt() && value.asInt() >= -128 && value.asInt() <= 127) {
        type = static_cast<signed char>(value.asInt());
        return true;
    }
    return false;
}

} // namespace

bool validate(const Table& table, std::string* error) {
    const std::string where = "table \"" + table.name + "\"";
    if (table.name.size() > kMaxShort)
        return fail(error, where + ": name longer than 32767 bytes");
    if (table.columnTypes.size() > kMaxShort)
        return fail(error, where + ": more than 32767 columns");
    if (table.rows.size() > kMaxShort)
        return fail(error, where + ": more than 32767 rows");
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        const std::vector<Cell>& row = table.rows[r];
        // This check also guards the loop below, which uses the row's cell index to read
        // columnTypes.
        if (row.size() != table.columnTypes.size())
            return fail(error, where + ": row " + std::to_string(r) + " has " + std::to_string(row.size()) +
                                   " cells for " + std::to_string(table.columnTypes.size()) + " columns");
        for (std::size_t c = 0; c < row.size(); ++c) {
            const std::string cell = where + ": row " + std::to_string(r) + " column " + std::to_string(c);
            const signed char type = table.columnTypes[c];
            // Cells are compared only with types 0 and 1; under another type any cell passes,
            // since it is never written. Row and column numbers in the messages count from 0.
            if (type == kTextColumn && !row[c].isText)
                return fail(error, cell + ": text expected");
            if (type == kIntegerColumn && row[c].isText)
                return fail(error, cell + ": integer expected");
            if (type == kTextColumn && row[c].text.size() > kMaxShort)
                return fail(error, cell + ": text longer than 32767 bytes");
        }
    }
    return true;
}

bool encode(const std::vector<Table>& tables, std::string& out, std::string* error) {
    // Starts with the table count; the 6 added per table covers its three 16-bit fields. A table
    // "ab" with an integer and a text column and the single row {7, "xyz"} takes 4 + (6 + 2 + 2) +
    // 4 + (2 + 3) = 23 bytes. Columns of other types are counted as 4 bytes but write none, so the
    // sum is an upper bound for reserve(), not the final length.
    std::size_t size = 4;
    for (const Table& table : tables) {
        // Must precede the size loop, which indexes columnTypes by cell position.
        if (!validate(table, error))
            return false;
        size += 6 + table.name.size() + table.columnTypes.size();
        for (const auto& row : table.rows) {
            for (std::size_t c = 0; c < row.size(); ++c)
                size += table.columnTypes[c] == kTextColumn ? 2 + row[c].text.size() : 4;
        }
    }
    if (tables.size() > 0x7fffffffU)
        return fail(error, "too many tables");
    std::string bytes;
    bytes.reserve(size);
    putInt(bytes, static_cast<std::int32_t>(tables.size()));
    for (const Table& table : tables) {
        putShort(bytes, static_cast<int>(table.name.size()));
        bytes += table.name;
        putShort(bytes, static_cast<int>(table.columnTypes.size()));
        putShort(bytes, static_cast<int>(table.rows.size()));
        for (signed char type : table.columnTypes)
            bytes.push_back(static_cast<char>(type));
        for (const auto& row : table.rows) {
            for (std::size_t c = 0; c < row.size(); ++c) {
                const signed char type = table.columnTypes[c];
                // No branch handles the other types: their cells add no bytes, and a reader knows
                // this from the type byte written above.
                if (type == kTextColumn) {
                    putShort(bytes, static_cast<int>(row[c].text.size()));
                    bytes += row[c].text;
                } else if (type == kIntegerColumn) {
                    putInt(bytes, row[c].number);
                }
            }
        }
    }
    out.swap(bytes);
    return true;
}

bool writeFile(const std::string& path, const std::vector<Table>& tables, std::string* error) {
    std::string bytes;
    // Encoding comes before the file is opened, because opening truncates it; a table that does
    // not validate leaves an existing file as it was.
    if (!encode(tables, bytes, error))
        return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
        return fail(error, "cannot open " + path + " for writing");
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffered bytes, so a full disk may show up only here. The stream is
    // therefore tested after close(), not straight after write().
    file.close();
    if (!file)
        return fail(error, "cannot write " + path);
    return true;
}

bool parseTable(const std::string& json, Table& out, std::string* error) {
    Json::CharReaderBuilder builder;
    builder["collectComments"] = false;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value root;
    std::string errors;
    if (!reader->parse(json.data(), json.data() + json.size(), &root, &errors))
        return fail(error, "not JSON: " + errors);
    // isObject() is tested first because a lookup by name is an error on other JSON kinds such as
    // arrays. A missing member reads as null and fails the test that follows.
    if (!root.isObject() || !root["name"].isString() || !root["columns"].isArray())
        return fail(error, "a table needs \"name\" (text) and \"columns\" (array)");
    // "rows" may be left out: null has size 0, so the loop below does nothing and the table has no
    // rows.
    const Json::Value& rows = root["rows"];
    if (!rows.isNull() && !rows.isArray())
        return fail(error, "\"rows\" must be an array");

    Table table;
    table.name = root["name"].asString();
    const std::string where = "table \"" + table.name + "\"";
    for (Json::ArrayIndex c = 0; c < root["columns"].size(); ++c) {
        signed char type = 0;
        if (!columnType(root["columns"][c], type))
            return fail(error,
                        where + ": column " + std::to_string(c) + ": type must be \"int\", \"text\" or -128..127");
        table.columnTypes.push_back(type);
    }
    for (Json::ArrayIndex r = 0; r < rows.size(); ++r) {
        const Json::Value& row = rows[r];
        if (!row.isArray() || row.size() != table.columnTypes.size())
            return fail(error, where + ": row " + std::to_string(r) + " must list one value per column");
        std::vector<Cell> cells;
        for (Json::ArrayIndex c = 0; c < row.size(); ++c) {
            const signed char type = table.columnTypes[c];
            const std::string cell = where + ": row " + std::to_string(r) + " column " + std::to_string(c);
            if (type == kTextColumn) {
                if (!row[c].isString())
                    return fail(error, cell + ": text expected");
                cells.emplace_back(row[c].asString());
            } else if (type == kIntegerColumn) {
                // Rejects fractions and numbers beyond 32 bits, for example 3000000000.
                if (!row[c].isInt())
                    return fail(error, cell + ": 32-bit integer expected");
                cells.emplace_back(row[c].asInt());
            } else {
                // The JSON value is ignored, but an empty cell still takes its place, because
                // validate() requires one cell per column.
                cells.emplace_back();
            }
        }
        table.rows.push_back(std::move(cells));
    }
    // The checks above cover kinds and cell counts; the limits on name, text, column and row sizes
    // are applied here.
    if (!validate(table, error))
        return false;
    out = std::move(table);
    return true;
}

bool readTableFile(const std::string& path, Table& out, std::string* error) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return fail(error, "cannot read " + path);
    std::ostringstream text;
    text << file.rdbuf();
    if (!parseTable(text.str(), out, error)) {
        // parseTable() knows nothing of the file, so the path is put in front here: "a.json: not
        // JSON: ...".
        if (error)
            *error = path + ": " + *error;
        return false;
    }
    return true;
}

} // namespace configwriter
