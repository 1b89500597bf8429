#pragma once

#include "app/XDataObject.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class XDataDictElement;

// One design-table row (or any string-keyed record): cells by key, in byte-wise key order.
// The row owns its cells: a cell that is replaced, removed or still held when the row goes is
// deleted (once, even when it is stored under two keys).
class XDataDictionary : public XDataObject {
public:
    XDataDictionary() = default;
    ~XDataDictionary() override;

    int count() const { return static_cast<int>(entries_.size()); }
    // The cell stored under the key, or null.
    XDataDictElement* valueForKey(std::string_view key) const;
    XDataDictElement* valueForKey(const char* key) const { return valueForKey(std::string_view(key ? key : "")); }
    XDataDictElement* valueForKey(const std::string& key) const { return valueForKey(std::string_view(key)); }
    // Stores the cell under the key; a different cell stored there before is deleted.
    void setObject(XDataDictElement* cell, std::string_view key);
    void setObject(XDataDictElement* cell, const char* key) { setObject(cell, std::string_view(key ? key : "")); }
    void removeObjectForKey(std::string_view key);
    void removeObjectForKey(const char* key) { removeObjectForKey(std::string_view(key ? key : "")); }
    void removeAllObjects();
    // Makes room for that many cells (a reader that knows the row's width).
    void reserve(int cells) { entries_.reserve(cells > 0 ? static_cast<size_t>(cells) : 0); }

private:
    using Entry = std::pair<std::string, XDataDictElement*>;
    std::vector<Entry>::iterator find(std::string_view key);
    void deleteIfNotHeld(XDataDictElement* cell);

    std::vector<Entry> entries_;
};
