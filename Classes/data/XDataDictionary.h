#pragma once

#include "data/XDataObject.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class XDataDictElement;

// One design-table row (or any string-keyed record). The cells under the column keys "a".."z",
// "aa".."az" are kept by column position, by value, in one block of the row; cells handed to
// `setObject`, and cells under any other key, are kept by pointer beside them. The row owns its
// cells: a cell that is replaced, removed or still held when the row goes is deleted (once, even
// when it is stored under two keys). A pointer from `valueForKey` stays valid until that key's
// cell is replaced or removed, or the row goes.
class XDataDictionary : public XDataObject {
public:
    // One cell of a row built at once: the bytes of a text (up to the first zero byte), or no cell.
    struct ColumnText {
        const char* bytes = nullptr;
        std::uint32_t length = 0;
        bool present = false;
    };

    XDataDictionary() = default;
    ~XDataDictionary() override;

    int count() const;
    // The cell stored under the key, or null.
    XDataDictElement* valueForKey(std::string_view key) const;
    XDataDictElement* valueForKey(const char* key) const { return valueForKey(std::string_view(key ? key : "")); }
    XDataDictElement* valueForKey(const std::string& key) const { return valueForKey(std::string_view(key)); }
    // Stores the cell under the key; a different cell stored there before is deleted. A cell of
    // this row's own block is copied to the key (storing it under its own key changes nothing).
    void setObject(XDataDictElement* cell, std::string_view key);
    void setObject(XDataDictElement* cell, const char* key) { setObject(cell, std::string_view(key ? key : "")); }
    void removeObjectForKey(std::string_view key);
    void removeObjectForKey(const char* key) { removeObjectForKey(std::string_view(key ? key : "")); }
    void removeAllObjects();

    // Replaces every cell with the columns' texts, column i under the key of position i (at most
    // 52 columns; further ones are ignored), in one allocation for the cells and their long texts.
    void setColumns(const ColumnText* columns, int count);

    // The position of a column key: "a".."z" 0..25, "aa".."az" 26..51; -1 for any other key.
    static int columnOfKey(std::string_view key);
    static constexpr int kMaxColumns = 52;

private:
    using Entry = std::pair<std::string, XDataDictElement*>;

    XDataDictElement* slots() const;
    bool ownsSlot(const XDataDictElement* cell) const;
    void clearSlot(int column);
    void freeBlock();
    void deleteIfNotHeld(XDataDictElement* cell);
    std::vector<Entry>::iterator findHeld(std::string_view key) const;

    void* block_ = nullptr;                    // width_ cells, then the long texts they point to
    std::uint64_t present_ = 0;                // a bit per column position that has a cell in the block
    std::uint8_t width_ = 0;                   // cells in the block
    std::unique_ptr<std::vector<Entry>> held_; // cells kept by pointer, by key in byte order
};
