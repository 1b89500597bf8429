#pragma once

#include <string>
#include <vector>

// A small reader of comma-separated text tables. Lines end at a carriage return, a line feed or
// the pair of both; every line is a row, an empty one too (one empty field), and a terminator
// at the very end closes the last line without starting another. A field that begins with a double quote runs to the
// next lone double quote (a doubled one stands for one quote) and keeps what follows up to the
// next comma; other fields run to the next comma.
class CSVParse {
public:
    CSVParse() = default;

    // Read the file found through the engine's search paths; 1 on success, 0 (with a log line)
    // when it cannot be read. Both replace what was read before.
    int openFile(const char* path);
    int openFile2(const char* path);

    // The cell's characters, or an empty text outside the table.
    const char* getData(int row, int column) const;
    std::string getStrData(int row, int column) const { return getData(row, column); }
    // The first row whose cell in the column equals the text, or -1.
    int findColsData(int column, const char* value) const;

    int rowCount() const { return static_cast<int>(rows_.size()); }
    // The largest field count of any row.
    int columnCount() const { return columns_; }

private:
    int parse(const char* path);
    void addLine(const std::string& line);

    std::vector<std::vector<std::string>> rows_;
    int columns_ = 0;
};
