/*
 * Keeps the cells in a vector sorted by key, so that a lookup is a binary search. New entries go
 * in at the place that search returns, which preserves the order the later searches depend on.
 * Because one cell may sit under several keys, a single removal looks for other holders before
 * deleting, and a full clear drops repeated pointers first.
 */
#include "app/XDataDictionary.h"

#include "app/XDataDictElement.h"

#include <algorithm>

namespace {
bool keyBefore(const std::pair<std::string, XDataDictElement*>& entry, std::string_view key) {
    return std::string_view(entry.first) < key;
}
} // namespace

XDataDictionary::~XDataDictionary() {
    removeAllObjects();
}

std::vector<XDataDictionary::Entry>::iterator XDataDictionary::find(std::string_view key) {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), key, keyBefore);
    return it != entries_.end() && it->first == key ? it : entries_.end();
}

XDataDictElement* XDataDictionary::valueForKey(std::string_view key) const {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), key, keyBefore);
    return it != entries_.end() && it->first == key ? it->second : nullptr;
}

// The caller must overwrite or erase the old entry first; otherwise the scan finds the cell in its
// own slot and it is never deleted.
void XDataDictionary::deleteIfNotHeld(XDataDictElement* cell) {
    if (!cell)
        return;
    for (const Entry& entry : entries_) {
        if (entry.second == cell)
            return;
    }
    delete cell;
}

void XDataDictionary::setObject(XDataDictElement* cell, std::string_view key) {
    auto it = std::lower_bound(entries_.begin(), entries_.end(), key, keyBefore);
    if (it != entries_.end() && it->first == key) {
        XDataDictElement* old = it->second;
        it->second = cell;
        if (old != cell)
            deleteIfNotHeld(old);
        return;
    }
    entries_.emplace(it, std::string(key), cell);
}

void XDataDictionary::removeObjectForKey(std::string_view key) {
    auto it = find(key);
    if (it == entries_.end())
        return;
    XDataDictElement* old = it->second;
    entries_.erase(it);
    deleteIfNotHeld(old);
}

void XDataDictionary::removeAllObjects() {
    std::vector<XDataDictElement*> cells;
    cells.reserve(entries_.size());
    for (const Entry& entry : entries_)
        cells.push_back(entry.second);
    entries_.clear();
    // Sorting puts equal pointers side by side for unique: p, q, p becomes p, p, q and then p, q,
    // so p is deleted once.
    std::sort(cells.begin(), cells.end());
    cells.erase(std::unique(cells.begin(), cells.end()), cells.end());
    for (XDataDictElement* cell : cells)
        delete cell;
}
