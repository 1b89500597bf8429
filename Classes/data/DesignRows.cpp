/*
 * Reads design tables so that absence passes through as null: a missing table gives no row, a
 * missing row no cell, and the cell readers turn that into the fallback or an empty text. Look-ups
 * by value go through config(), whose tables own the rows returned.
 */
#include "data/DesignRows.h"

#include "data/XDataArrayDictionary.h"
#include "data/XDataDictElement.h"

#include "engine/base/Log.h"

#include <cstdlib>
#include <set>
#include <string>

namespace design {

XDataArray* table(const char* name) {
    if (!name)
        return nullptr;
    XDataArray* found = config()->tableNamed(name);
    // Said once per name, so that a package's missing tables can be found in the log.
    static std::set<std::string> reported;
    if (!found && reported.insert(name).second)
        engine::log("design: no table named \"%s\"", name);
    return found;
}

XDataDictionary* rowAt(const XDataArray* table, int index) {
    if (!table || index < 0 || index >= table->count())
        return nullptr;
    return dynamic_cast<XDataDictionary*>(table->objectAtIndex(index));
}

// Stays put on a dictionary row, else moves to the next one: from 1 in (row, null, row) it stops
// at 2. Without one, index_ ends at count.
void Rows::iterator::skip() {
    const int count = table_ ? table_->count() : 0;
    while (index_ < count && !rowAt(table_, index_))
        ++index_;
    if (index_ > count)
        index_ = count;
}

int cellInt(const XDataDictionary* row, const char* key, int fallback) {
    const XDataDictElement* cell = row ? row->valueForKey(key) : nullptr;
    // The fallback covers only a missing row or cell; a present cell gives its own reading.
    return cell ? cell->intValue() : fallback;
}

float cellFloat(const XDataDictionary* row, const char* key, float fallback) {
    const XDataDictElement* cell = row ? row->valueForKey(key) : nullptr;
    return cell ? cell->floatValue() : fallback;
}

std::string cellText(const XDataDictionary* row, const char* key) {
    const XDataDictElement* cell = row ? row->valueForKey(key) : nullptr;
    return cell ? cell->getString() : std::string();
}

XDataDictionary* findRow(XDataArray* table, const char* key, int value) {
    // The key is tested first because building a string_view from a null pointer is undefined.
    return table && key ? config()->findDictWithInt(table, key, value) : nullptr;
}

XDataDictionary* findRow(XDataArray* table, const char* key, std::string_view text) {
    return table && key ? config()->findDictWithString(table, key, text) : nullptr;
}

} // namespace design
