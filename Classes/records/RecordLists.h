#pragma once

#include "data/XDataArray.h"
#include "data/XDataObject.h"

#include <google/protobuf/repeated_field.h>

#include <cstdint>
#include <string>

// Operations on the lists of game data records that own their records: emptying a list deletes
// what it held, filling builds one record per protocol entry, copying makes each record anew.
namespace recordlists {

// Takes the other record's value unless it is 0 (the rule of copies that merge partial records).
template <class Value> void mergeNonZero(Value& target, Value source) {
    if (source != 0)
        target = source;
}

// Removes every record and deletes it. A null list is left alone.
inline void clear(XDataArray* list) {
    if (list)
        list->removeAllObjects(true);
}

// The record at a position, as the record type of the list; null when the position lies outside
// the list or the entry is of another type.
template <class Record> Record* at(const XDataArray* list, int index) {
    if (!list || index < 0 || index >= list->count())
        return nullptr;
    return dynamic_cast<Record*>(list->objectAtIndex(index));
}

// Appends one record built from each entry, in order.
template <class Record, class Entry>
void append(XDataArray* list, const google::protobuf::RepeatedPtrField<Entry>& entries) {
    if (!list)
        return;
    for (const Entry& entry : entries)
        list->addObject(new Record(entry));
}

// Empties the list (deleting its records) and fills it from the entries.
template <class Record, class Entry>
void refill(XDataArray* list, const google::protobuf::RepeatedPtrField<Entry>& entries) {
    clear(list);
    append<Record>(list, entries);
}

// Appends one bare record per number, holding it as its int value.
inline void appendInts(XDataArray* list, const google::protobuf::RepeatedField<std::int32_t>& values) {
    if (!list)
        return;
    for (std::int32_t value : values) {
        auto* record = new XDataObject();
        record->intValue = value;
        list->addObject(record);
    }
}

// Appends one bare record per text, holding it as its text.
inline void appendStrings(XDataArray* list, const google::protobuf::RepeatedPtrField<std::string>& values) {
    if (!list)
        return;
    for (const std::string& value : values) {
        auto* record = new XDataObject();
        record->setString(value.c_str());
        list->addObject(record);
    }
}

// The position of the first record of the type whose field equals the key; -1 when there is none.
template <class Record, class Field, class Key>
int indexOf(const XDataArray* list, Field Record::*field, const Key& key) {
    for (int i = 0; list && i < list->count(); ++i) {
        const Record* record = at<Record>(list, i);
        if (record && record->*field == key)
            return i;
    }
    return -1;
}

// The first record of the type whose field equals the key; null when there is none.
template <class Record, class Field, class Key>
Record* findFirst(const XDataArray* list, Field Record::*field, const Key& key) {
    return at<Record>(list, indexOf(list, field, key));
}

// Removes and deletes the first record whose field equals the key; false when there is none.
template <class Record, class Field, class Key>
bool removeFirst(XDataArray* list, Field Record::*field, const Key& key) {
    const int index = indexOf(list, field, key);
    if (index < 0)
        return false;
    list->removeObjectAtIndex(index, true);
    return true;
}

// A keyed update: the first held record with the fresh record's key takes its values
// (`Record::copyFrom`) and the fresh record is deleted; without one the fresh record is appended.
// Returns the record the list holds for the key.
template <class Record, class Field> Record* copyIntoOrAppend(XDataArray* list, Field Record::*field, Record* fresh) {
    if (!list || !fresh) {
        delete fresh;
        return nullptr;
    }
    if (Record* held = findFirst(list, field, fresh->*field)) {
        held->copyFrom(fresh);
        delete fresh;
        return held;
    }
    list->addObject(fresh);
    return fresh;
}

// Empties `target` and fills it with copies (`Record::copy`) of the records of `source`, in order;
// entries of another type are skipped.
template <class Record> void copyInto(XDataArray* target, const XDataArray* source) {
    clear(target);
    if (!target || !source)
        return;
    for (int i = 0; i < source->count(); ++i) {
        if (const Record* record = at<Record>(source, i))
            target->addObject(record->copy());
    }
}

// A new bare record with the same generic values and text (the element of a list of plain numbers).
inline XDataObject* copyBare(const XDataObject* source) {
    auto* record = new XDataObject();
    if (source) {
        record->intValue = source->intValue;
        record->floatValue = source->floatValue;
        record->doubleValue = source->doubleValue;
        record->boolValue = source->boolValue;
        record->longValue = source->longValue;
        record->setString(source->getCString());
    }
    return record;
}

// Empties `target` and fills it with bare copies of the records of `source`.
inline void copyBareInto(XDataArray* target, const XDataArray* source) {
    clear(target);
    if (!target || !source)
        return;
    for (int i = 0; i < source->count(); ++i)
        target->addObject(copyBare(source->objectAtIndex(i)));
}

} // namespace recordlists
