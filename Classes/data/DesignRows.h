#pragma once

#include "data/ConfigDataHelper.h"
#include "data/XDataArray.h"
#include "data/XDataDictionary.h"

#include <string>
#include <string_view>

// Reading the design tables: a table by name, its rows (an element that is not a row is skipped,
// never cast blindly), a cell as a number or a text, and the first row whose cell has a value. Every
// function takes null for a table or a row and answers as for an empty one.
//
//     for (XDataDictionary* row : design::rows("助手_活跃度值表"))
//         total += design::cellInt(row, "e");
//     XDataDictionary* equip = design::findRow(design::config()->equipArray, "a", weaponId);
namespace design {

inline ConfigDataHelper* config() {
    return ConfigDataHelper::sharedConfigDataHelper();
}

// The table of that name where the loader files it (the member of a table that has one, else the
// table stored under its name); null when there is none. Every look-up of a table by its name
// goes through here.
XDataArray* table(const char* name);

// The row at a position; null outside the table or when the element there is not a row.
XDataDictionary* rowAt(const XDataArray* table, int index);

// The rows of a table in order, elements that are not rows skipped.
class Rows {
public:
    class iterator {
    public:
        iterator(const XDataArray* table, int index) : table_(table), index_(index) { skip(); }
        XDataDictionary* operator*() const { return rowAt(table_, index_); }
        iterator& operator++() {
            ++index_;
            skip();
            return *this;
        }
        bool operator!=(const iterator& other) const { return index_ != other.index_; }
        // The position of the row in its table.
        int index() const { return index_; }

    private:
        void skip();
        const XDataArray* table_;
        int index_;
    };

    explicit Rows(const XDataArray* table) : table_(table) {}
    iterator begin() const { return iterator(table_, 0); }
    iterator end() const { return iterator(table_, table_ ? table_->count() : 0); }
    bool empty() const { return !(begin() != end()); }

private:
    const XDataArray* table_;
};

inline Rows rows(const XDataArray* table) {
    return Rows(table);
}
inline Rows rows(const char* tableName) {
    return Rows(table(tableName));
}

// A cell read as an integer, a decimal number or a text; the fallback (0, 0, "") without the cell.
int cellInt(const XDataDictionary* row, const char* key, int fallback = 0);
float cellFloat(const XDataDictionary* row, const char* key, float fallback = 0.f);
std::string cellText(const XDataDictionary* row, const char* key);

// The first row whose cell holds the number (or exactly the text); null when none does.
XDataDictionary* findRow(XDataArray* table, const char* key, int value);
XDataDictionary* findRow(XDataArray* table, const char* key, std::string_view text);

} // namespace design
