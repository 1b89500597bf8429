#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class XDataArray;

// Tables by name (the design tables without a member of their own). It owns what it holds: a
// table that is replaced by another, removed or still held when the dictionary goes is deleted
// together with the records in it.
class XDataArrayDictionary {
public:
    XDataArrayDictionary() = default;
    ~XDataArrayDictionary();
    XDataArrayDictionary(const XDataArrayDictionary&) = delete;
    XDataArrayDictionary& operator=(const XDataArrayDictionary&) = delete;

    int count() const { return static_cast<int>(entries_.size()); }
    // The table stored under the name, or null.
    XDataArray* valueForKey(std::string_view name) const;
    XDataArray* valueForKey(const char* name) const { return valueForKey(std::string_view(name ? name : "")); }
    XDataArray* valueForKey(const std::string& name) const { return valueForKey(std::string_view(name)); }
    // Stores the table under the name; a different table stored there before is deleted.
    void setObject(XDataArray* array, std::string_view name);
    void setObject(XDataArray* array, const char* name) { setObject(array, std::string_view(name ? name : "")); }
    void removeObjectForKey(std::string_view name);
    void removeObjectForKey(const char* name) { removeObjectForKey(std::string_view(name ? name : "")); }
    void removeAllObjects();

private:
    using Entry = std::pair<std::string, XDataArray*>;
    void deleteIfNotHeld(XDataArray* array);

    std::vector<Entry> entries_;
};
