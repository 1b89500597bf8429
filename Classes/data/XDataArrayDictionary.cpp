/*
 * Stores tables in a vector sorted by name, so lookups, inserts and removals share the same binary
 * search. A table may stand under several names; it is deleted when its last entry goes, which is
 * checked after the entry has been changed or erased. Records are deleted with their table, so a
 * record must not belong to two tables.
 */
#include "data/XDataArrayDictionary.h"

#include "data/XDataArray.h"

#include <algorithm>

namespace {
bool nameBefore(const std::pair<std::string, XDataArray*>& entry, std::string_view name) {
    return std::string_view(entry.first) < name;
}

void deleteTable(XDataArray* array) {
    // The records go first, because destroying the array frees only its storage.
    array->removeAllObjects(true);
    delete array;
}
} // namespace

XDataArrayDictionary::~XDataArrayDictionary() {
    removeAllObjects();
}

XDataArray* XDataArrayDictionary::valueForKey(std::string_view name) const {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), name, nameBefore);
    return it != entries_.end() && it->first == name ? it->second : nullptr;
}

void XDataArrayDictionary::deleteIfNotHeld(XDataArray* array) {
    if (!array)
        return;
    for (const Entry& entry : entries_) {
        if (entry.second == array)
            return;
    }
    deleteTable(array);
}

// A null table is stored as an entry: count() includes it, though valueForKey gives null as for an
// unknown name.
void XDataArrayDictionary::setObject(XDataArray* array, std::string_view name) {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), name, nameBefore);
    if (it != entries_.end() && it->first == name) {
        XDataArray* old = it->second;
        it->second = array;
        if (old != array)
            deleteIfNotHeld(old);
        return;
    }
    // The search ended at the first name not before the new one, so inserting there keeps the
    // order.
    entries_.emplace(it, std::string(name), array);
}

void XDataArrayDictionary::removeObjectForKey(std::string_view name) {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), name, nameBefore);
    if (it == entries_.end() || it->first != name)
        return;
    XDataArray* old = it->second;
    entries_.erase(it);
    deleteIfNotHeld(old);
}

void XDataArrayDictionary::removeAllObjects() {
    std::vector<XDataArray*> arrays;
    arrays.reserve(entries_.size());
    for (const Entry& entry : entries_)
        arrays.push_back(entry.second);
    entries_.clear();
    std::sort(arrays.begin(), arrays.end());
    // Sorting puts equal pointers side by side so that a table held under two names is deleted
    // once.
    arrays.erase(std::unique(arrays.begin(), arrays.end()), arrays.end());
    for (XDataArray* array : arrays) {
        if (array)
            deleteTable(array);
    }
}
