#pragma once

#include "data/ConfigDataHelper.h"
#include "data/XDataArray.h"
#include "data/XDataArrayDictionary.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"

#include <string>
#include <utility>
#include <vector>

// Design-table rows written straight into the tables of ConfigDataHelper, for tests of the code
// that looks rows up.
namespace designrows {

using Cells = std::vector<std::pair<std::string, std::string>>;

inline XDataDictionary* addRow(XDataArray* table, const Cells& cells) {
    auto* row = new XDataDictionary();
    for (const auto& [key, text] : cells) {
        auto* cell = new XDataDictElement();
        cell->setString(text.c_str());
        row->setObject(cell, key);
    }
    table->addObject(row);
    return row;
}

// The table of that name where the loader keeps it (a member of its own, or under its name), made
// empty under its name when there is none.
inline XDataArray* namedTable(const char* name) {
    ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
    // A table that has a member of its own is that member, as the loader fills it.
    if (XDataArray* table = config->tableNamed(name))
        return table;
    auto* table = new XDataArray();
    config->dataDict->setObject(table, name);
    return table;
}

} // namespace designrows
