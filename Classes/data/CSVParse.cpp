/*
 * Loads a comma-separated file into rows of strings and answers look-ups by position or by cell
 * text. Both open calls go through parse, which empties the table, cuts the text into lines and
 * hands each one to addLine to be split into fields. The look-ups read those stored rows, so a
 * pointer from getData is good only until the next open or the end of the object.
 */
#include "data/CSVParse.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

int CSVParse::openFile(const char* path) {
    return parse(path);
}

int CSVParse::openFile2(const char* path) {
    return parse(path);
}

int CSVParse::parse(const char* path) {
    // Cleared before the read, so a failed open leaves an empty table and not the rows of the
    // previous file.
    rows_.clear();
    columns_ = 0;
    std::string content;
    if (!path || !engine::FileUtils::shared().readAll(path, content)) {
        engine::log("CSVParse: cannot read %s", path ? path : "(null)");
        return 0;
    }
    size_t start = 0;
    while (start < content.size()) {
        size_t end = content.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = content.size();
        addLine(content.substr(start, end - start));
        start = end + 1;
        // A carriage return followed by a line feed is skipped as one terminator; otherwise
        // "a\r\nb" would give an empty row between its two rows.
        if (end < content.size() && content[end] == '\r' && start < content.size() && content[start] == '\n')
            ++start;
    }
    return 1;
}

void CSVParse::addLine(const std::string& line) {
    std::vector<std::string> fields;
    size_t i = 0;
    // A comma at the end of the line leads to one more pass with i at line.size(), so "a," gives
    // two fields, the second empty.
    while (true) {
        std::string field;
        // For the line "a,b"c,d the quoted part gives a,b and the text up to the next comma is
        // added, so the fields are a,bc and d. A quote left open ends with the line, since lines
        // are cut before quotes are looked at.
        if (i < line.size() && line[i] == '"') {
            ++i;
            while (i < line.size()) {
                if (line[i] == '"') {
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        field += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                field += line[i++];
            }
        }
        const size_t comma = line.find(',', i);
        const size_t stop = comma == std::string::npos ? line.size() : comma;
        field.append(line, i, stop - i);
        fields.push_back(std::move(field));
        if (comma == std::string::npos)
            break;
        i = comma + 1;
    }
    if (static_cast<int>(fields.size()) > columns_)
        columns_ = static_cast<int>(fields.size());
    rows_.push_back(std::move(fields));
}

const char* CSVParse::getData(int row, int column) const {
    if (row < 0 || row >= rowCount() || column < 0)
        return "";
    const std::vector<std::string>& fields = rows_[static_cast<size_t>(row)];
    // Rows keep their own length, so a column present in a longer row can be missing here.
    return column < static_cast<int>(fields.size()) ? fields[static_cast<size_t>(column)].c_str() : "";
}

int CSVParse::findColsData(int column, const char* value) const {
    if (!value)
        return -1;
    for (int row = 0; row < rowCount(); ++row) {
        const std::vector<std::string>& fields = rows_[static_cast<size_t>(row)];
        if (column >= 0 && column < static_cast<int>(fields.size()) && fields[static_cast<size_t>(column)] == value)
            return row;
    }
    return -1;
}
