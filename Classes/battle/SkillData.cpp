/*
 * Fills one map of skill records from either the loaded design table or a parsed CSV table. Both
 * loaders pass recordFrom() a small function that reads a cell, so the column order is kept in one
 * place. Neither clears the map first: a second load replaces equal ids and keeps the rest. The
 * map owns the records, so a pointer from find() may go stale once a load replaces that id.
 */
#include "battle/SkillData.h"

#include "data/CSVParse.h"
#include "data/ConfigDataHelper.h"
#include "data/XDataDictElement.h"

#include <cstdlib>
#include <new>

namespace {

// Fills the record from the thirteen columns "a" to "m"; `cell(n)` gives column n as text.
template <typename Cell> SkillUnitData* recordFrom(Cell cell) {
    auto* record = new (std::nothrow) SkillUnitData();
    if (!record)
        return nullptr;
    // atoi gives 0 for empty or non-numeric text, so a blank cell becomes 0, and a row with a
    // blank id is stored under skill 0.
    auto number = [&](int column) { return std::atoi(cell(column).c_str()); };
    record->skillId = number(0);
    record->ownerKind = number(1);
    record->name = cell(2);
    record->choreography = number(3);
    record->releaseEffect = number(4);
    record->hitEffect = number(5);
    record->columnG = number(6);
    record->attackAnimation = number(7);
    record->columnI = number(8);
    record->stepTenths = number(9);
    record->columnK = number(10);
    record->soundId = number(11);
    record->columnM = number(12);
    return record;
}

} // namespace

SkillData::SkillData() {
    initConfigData();
}

void SkillData::initConfigData() {
    XDataArray* table = ConfigDataHelper::sharedConfigDataHelper()->skillArray;
    if (!table)
        return;
    for (int i = 0; i < table->count(); ++i) {
        auto* row = dynamic_cast<XDataDictionary*>(table->objectAtIndex(i));
        if (!row)
            continue;
        SkillUnitData* record = recordFrom([row](int column) {
            XDataDictElement* cell = row->valueForKey(ConfigDataHelper::columnKey(column));
            return cell ? cell->getString() : std::string();
        });
        // Creates the entry for a new id; for a known one, reset releases the earlier record.
        if (record)
            records_[record->skillId].reset(record);
    }
}

void SkillData::initDictionary(const CSVParse& table) {
    for (int row = 2; row < table.rowCount(); ++row) {
        SkillUnitData* record = recordFrom([&table, row](int column) {
            const char* text = table.getData(row, column);
            // A missing cell becomes empty text, because a std::string must not be built from a
            // null pointer.
            return std::string(text ? text : "");
        });
        if (record)
            records_[record->skillId].reset(record);
    }
}

SkillUnitData* SkillData::find(int skillId) const {
    // Uses find rather than the index operator, which would add an empty entry for each unknown id
    // and raise count().
    auto found = records_.find(skillId);
    return found == records_.end() ? nullptr : found->second.get();
}
