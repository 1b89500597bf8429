/*
 * Checks the record containers, above all who deletes what. XDataArray deletes its records when a
 * call asks for it, XDataDictionary owns the cells of a row, and XDataArrayDictionary owns whole
 * tables with their rows. The array tests use records that log their own destruction, while the
 * ownership tests of the dictionaries rely on a memory checker to see a leak or a double deletion.
 * Further tests cover the text conversions of a cell and the revisions by which a change can be
 * noticed.
 */
#include "data/XDataArray.h"
#include "data/XDataArrayDictionary.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "data/XDataObject.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// A record that notes its destruction, so that tests see which records a removal deletes, and
// in which order.
struct Tracked : XDataObject {
    Tracked(std::string name, int serial, std::vector<std::string>* deleted, std::set<int>* destroyed)
        : name(std::move(name)), serial(serial), deleted(deleted), destroyed(destroyed) {}
    ~Tracked() override {
        // Names give the order of deletion for the expectations. Serials tell records of the same
        // name apart for the clean-up.
        deleted->push_back(name);
        destroyed->insert(serial);
    }
    std::string name;
    int serial;
    std::vector<std::string>* deleted;
    std::set<int>* destroyed;
};

class XDataArrayTest : public ::testing::Test {
protected:
    Tracked* make(const std::string& name) {
        // The serial is the record's position in created, so it is unique within a test.
        const int serial = static_cast<int>(created.size());
        created.emplace_back(new Tracked(name, serial, &deleted, &destroyed), serial);
        return created.back().first;
    }
    // The names of the elements in order ("-" for null).
    static std::string names(const XDataArray& array) {
        std::string out;
        for (int i = 0; i < array.count(); ++i) {
            // The cast is unchecked, so arrays passed here may hold only Tracked records or null.
            auto* record = static_cast<Tracked*>(array.objectAtIndex(i));
            out += record ? record->name : "-";
        }
        return out;
    }
    // Deletes what the arrays still hold, then every record that a case left to its caller.
    void TearDown() override {
        for (XDataArray* array : arrays)
            array->removeAllObjects(true);
        // A record may be gone already, so its pointer must not be followed to find out. The
        // serial is kept beside it for that. An address would not do as the mark, because a new
        // record can get the address of a deleted one.
        for (const auto& [record, serial] : created) {
            if (!destroyed.count(serial))
                delete record;
        }
    }
    XDataArray& abc() {
        // The closing nullptr ends the list and is not stored, so the array has three elements.
        // The order in which the three make calls run is not fixed, so the serials may not follow
        // the letters.
        auto& array = own(new XDataArray(make("a"), make("b"), make("c"), nullptr));
        // A table test calls this once per case on the same fixture, so the names from the case
        // before must go. The destroyed set stays, because TearDown needs it for the whole test.
        deleted.clear();
        return array;
    }
    XDataArray& own(XDataArray* array) {
        // The unique_ptr frees the array object itself, and the plain pointer lets TearDown empty
        // it first. The returned reference stays valid when the vectors grow, since the array is
        // on the heap.
        owned.emplace_back(array);
        arrays.push_back(array);
        return *array;
    }

    // The records write to deleted and destroyed from their destructors, so both must outlive
    // every record. TearDown runs before the members are destroyed, which ensures that.
    std::vector<std::string> deleted;
    std::set<int> destroyed;
    std::vector<std::pair<Tracked*, int>> created;
    std::vector<std::unique_ptr<XDataArray>> owned;
    std::vector<XDataArray*> arrays;
};

TEST_F(XDataArrayTest, OperationsGiveTheOrderAndDeletionsOfThePart) {
    struct Case {
        const char* what;
        // The lambdas capture nothing and so convert to a plain function pointer. The second
        // parameter is a fresh record "x", and a case that does not store it leaves it to
        // TearDown.
        void (*apply)(XDataArray&, XDataObject* extra);
        const char* order;
        const char* deleted;
    };
    // With three elements, index 3 is valid for an insertion, which then appends, but not for a
    // replacement. An index outside the range changes nothing. Emptying the array deletes from the
    // back ("cba"), while removing the records listed in an array follows that list ("abc"). In
    // the last two cases the array is its own argument, so the operation must cope with a source
    // that changes while it runs. Replacing a record with itself must not delete it.
    const Case cases[] = {
        {"reverse", [](XDataArray& a, XDataObject*) { a.reverseObjects(); }, "cba", ""},
        {"remove all, deleting", [](XDataArray& a, XDataObject*) { a.removeAllObjects(true); }, "", "cba"},
        {"remove all, keeping", [](XDataArray& a, XDataObject*) { a.removeAllObjects(false); }, "", ""},
        {"replace 1, deleting", [](XDataArray& a, XDataObject* x) { a.replaceObjectAtIndex(1, x, true); }, "axc", "b"},
        {"replace 1, keeping", [](XDataArray& a, XDataObject* x) { a.replaceObjectAtIndex(1, x, false); }, "axc", ""},
        {"replace with itself",
         [](XDataArray& a, XDataObject*) { a.replaceObjectAtIndex(1, a.objectAtIndex(1), true); }, "abc", ""},
        {"replace outside", [](XDataArray& a, XDataObject* x) { a.replaceObjectAtIndex(3, x, true); }, "abc", ""},
        {"exchange 0 and 2", [](XDataArray& a, XDataObject*) { a.exchangeObjectAtIndex(0, 2); }, "cba", ""},
        {"exchange records", [](XDataArray& a, XDataObject*) { a.exchangeObject(a.objectAtIndex(1), a.lastObject()); },
         "acb", ""},
        {"exchange an absent record", [](XDataArray& a, XDataObject* x) { a.exchangeObject(a.objectAtIndex(0), x); },
         "abc", ""},
        {"insert at the end", [](XDataArray& a, XDataObject* x) { a.insertObject(x, 3); }, "abcx", ""},
        {"insert at the front", [](XDataArray& a, XDataObject* x) { a.insertObject(x, 0); }, "xabc", ""},
        {"insert outside", [](XDataArray& a, XDataObject* x) { a.insertObject(x, 4); }, "abc", ""},
        {"remove last", [](XDataArray& a, XDataObject*) { a.removeLastObject(true); }, "ab", "c"},
        {"remove at 0", [](XDataArray& a, XDataObject*) { a.removeObjectAtIndex(0, true); }, "bc", "a"},
        {"remove at -1", [](XDataArray& a, XDataObject*) { a.removeObjectAtIndex(-1, true); }, "abc", ""},
        {"remove record, keeping", [](XDataArray& a, XDataObject*) { a.removeObject(a.objectAtIndex(1), false); }, "ac",
         ""},
        {"remove null", [](XDataArray& a, XDataObject*) { a.removeObject(nullptr, true); }, "abc", ""},
        {"append itself", [](XDataArray& a, XDataObject*) { a.addObjectsFromArray(&a); }, "abcabc", ""},
        {"remove itself", [](XDataArray& a, XDataObject*) { a.removeObjectsInArray(&a, true); }, "", "abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        XDataArray& array = abc();
        Tracked* extra = make("x");
        c.apply(array, extra);
        EXPECT_EQ(c.order, names(array));
        // Joins the names in the order of deletion, so a wrong order fails as well as a wrong set.
        std::string gone;
        for (const auto& name : deleted)
            gone += name;
        EXPECT_EQ(c.deleted, gone);
    }
}

TEST_F(XDataArrayTest, ARecordHeldTwiceIsFoundAtItsLaterPositionAndDeletedOnce) {
    XDataArray& array = own(new XDataArray());
    Tracked* a = make("a");
    Tracked* b = make("b");
    array.addObject(a);
    array.addObject(nullptr);
    array.addObject(b);
    array.addObject(a);
    // The array is a, null, b, a, and the search gives the last match, 3 rather than 0. The null
    // at position 1 is counted as an element but cannot be searched for.
    EXPECT_EQ(3, array.indexOfObject(a));
    EXPECT_EQ(-1, array.indexOfObject(nullptr));
    EXPECT_FALSE(array.containsObject(nullptr));

    array.removeObject(a, true); // the later occurrence; a is still held, so it stays alive
    EXPECT_EQ("a-b", names(array));
    EXPECT_TRUE(deleted.empty());

    array.addObject(b);
    // The array is now a, null, b, b. From the back, b goes first, its second occurrence and the
    // null delete nothing, and a follows.
    array.removeAllObjects(true); // back to front, each record once
    EXPECT_EQ((std::vector<std::string>{"b", "a"}), deleted);
    EXPECT_EQ(0, array.count());
}

TEST_F(XDataArrayTest, ReadingOutsideGivesNullAndALogLine) {
    XDataArray& array = abc();
    testsupport::LogCapture log;
    EXPECT_EQ(nullptr, array.objectAtIndex(3));
    EXPECT_EQ(nullptr, array.objectAtIndex(-1));
    // Each of the two bad reads leaves one line. The count is taken before the empty array below
    // is asked for its last object.
    EXPECT_EQ(2u, log.count("objectAtIndex"));
    EXPECT_EQ(nullptr, XDataArray().lastObject());
}

TEST_F(XDataArrayTest, ACopyHoldsTheSamePointersAndEveryChangeMovesTheRevision) {
    XDataArray& array = abc();
    // Not passed to own, so TearDown does not touch it. The records are deleted through the first
    // array.
    XDataArray copy(&array);
    EXPECT_EQ(array.objectAtIndex(2), copy.objectAtIndex(2));
    EXPECT_EQ(3, copy.count());
    // Equal contents do not mean equal revisions, so a revision seen on one array cannot be
    // mistaken for that of its copy.
    EXPECT_NE(array.revision(), copy.revision());

    const auto before = copy.revision();
    copy.reverseObjects();
    EXPECT_NE(before, copy.revision());
    EXPECT_EQ("abc", names(array)); // the original keeps its order
    copy.removeAllObjects(false);   // the records still belong to the original
    EXPECT_TRUE(deleted.empty());
}

TEST(XDataDictElement, ConvertsItsTextOnEachRead) {
    struct Case {
        std::string text;
        int asInt;
        double asDouble;
        bool asBool;
        long long asLongLong;
    };
    // A number is read from the start of the text up to the first character that does not fit, and
    // a text without one gives 0. The last case does not fit an int, so intValue keeps the low 32
    // bits: 9000000000 - 2 * 4294967296 = 410065408.
    const Case cases[] = {
        {"12abc", 12, 12.0, true, 12},
        {"abc", 0, 0.0, false, 0},
        {"-3", -3, -3.0, true, -3},
        {"  +7.5", 7, 7.5, true, 7},
        {"", 0, 0.0, false, 0},
        {"9000000000", static_cast<int>(9000000000LL & 0xffffffff), 9e9, true, 9000000000LL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        XDataDictElement cell;
        cell.setString(c.text.c_str());
        EXPECT_EQ(c.asInt, cell.intValue());
        EXPECT_DOUBLE_EQ(c.asDouble, cell.doubleValue());
        EXPECT_FLOAT_EQ(static_cast<float>(c.asDouble), cell.floatValue());
        EXPECT_EQ(c.asBool, cell.boolValue());
        EXPECT_EQ(c.asLongLong, cell.longlongValue());
    }
}

TEST(XDataDictElement, TextStopsAtTheFirstZeroByte) {
    // The explicit length keeps the zero byte and what follows. Without it the string would end
    // after "ab".
    std::string withZero("ab\0cd", 5);
    XDataDictElement cell;
    cell.setString(&withZero);
    EXPECT_EQ("ab", cell.getString());
    cell.setString(withZero.data(), withZero.size());
    EXPECT_EQ("ab", cell.getString());
    // The cast selects the overload for C strings, since a bare nullptr would also match the one
    // that takes a string pointer. Null clears the text.
    cell.setString(static_cast<const char*>(nullptr));
    EXPECT_EQ("", cell.getString());

    XDataObject record;
    record.setString(&withZero);
    EXPECT_STREQ("ab", record.getCString());
}

// The caller owns the new cell until it hands it to a row through setObject.
XDataDictElement* cell(const char* text) {
    auto* element = new XDataDictElement();
    element->setString(text);
    return element;
}

// The row owns its cells: the sanitizers see a cell that is leaked, or deleted while still held.
TEST(XDataDictionary, KeepsOneCellPerKeyAndOwnsItsCells) {
    XDataDictionary row;
    row.setObject(cell("first"), "a");
    // The second cell takes the key over, and the row frees the first.
    row.setObject(cell("second"), "a");
    EXPECT_EQ(1, row.count());
    EXPECT_STREQ("second", row.valueForKey("a")->getCString());

    XDataDictElement* same = row.valueForKey("a");
    // A plain "delete the old, store the new" would leave the row with a freed cell here.
    row.setObject(same, "a"); // storing the held cell again keeps it
    EXPECT_STREQ("second", row.valueForKey("a")->getCString());

    row.setObject(cell("aa"), "aa");
    row.setObject(cell("b"), "b");
    row.setObject(cell("az"), std::string("az"));
    EXPECT_STREQ("aa", row.valueForKey(std::string("aa"))->getCString());
    EXPECT_STREQ("b", row.valueForKey("b")->getCString());
    // The neighbours "a", "aa" and "az" are present, but "ab" was not stored and must not match
    // one of them.
    EXPECT_EQ(nullptr, row.valueForKey("ab"));
    EXPECT_EQ(nullptr, row.valueForKey(static_cast<const char*>(nullptr)));

    // One cell under several keys must be deleted once, when the last key lets go of it.
    XDataDictElement* shared = cell("shared");
    row.setObject(shared, "x");
    row.setObject(shared, "y");
    row.removeObjectForKey("x"); // still held under "y"
    EXPECT_STREQ("shared", row.valueForKey("y")->getCString());
    row.setObject(shared, "z");
    row.removeObjectForKey("absent");
    // The keys left are a, aa, b, az, y and z.
    EXPECT_EQ(6, row.count());
}

// Texts on both sides of what a cell keeps inside itself, replaced by longer and shorter ones,
// and by a part of themselves.
TEST(XDataDictElement, KeepsTextsOfEveryLengthAndTakesPartsOfItself) {
    const std::string texts[] = {
        "", "7", std::string(14, 'x'), std::string(15, 'y'), "天地玄黄宇宙洪荒", std::string(300, 'z')};
    for (const std::string& first : texts) {
        for (const std::string& second : texts) {
            // Puts both lengths into one number: 14 followed by 300 shows as 14300.
            SCOPED_TRACE(first.size() * 1000 + second.size());
            XDataDictElement cell;
            cell.setString(first.c_str());
            EXPECT_EQ(first, cell.getString());
            cell.setString(second.c_str());
            EXPECT_EQ(second, cell.view());
            EXPECT_EQ(second.size(), std::strlen(cell.getCString()));
            // The source lies in the cell's own storage, so the cell must not free or overwrite it
            // before it has been read.
            cell.setString(cell.getCString()); // itself
            EXPECT_EQ(second, cell.getString());
            if (!second.empty()) {
                // The step is one byte, not one character. For the Chinese text the tail begins
                // inside a character, which is fine because the comparison is by bytes too. An
                // empty text is left out, as the pointer would pass its closing zero.
                cell.setString(cell.getCString() + 1); // its own tail
                EXPECT_EQ(second.substr(1), cell.getString());
            }
        }
    }
}

// Points into the given string without copying it, so the string must stay alive for as long as
// the result is used. The last member marks the column as having a cell.
XDataDictionary::ColumnText column(const std::string& text) {
    return {text.data(), static_cast<std::uint32_t>(text.size()), true};
}

// A row built from a design table's columns: cells by position, short and long texts, a column
// without a cell, a text cut at its zero byte; then every edit a script can make on it.
TEST(XDataDictionary, ARowBuiltFromColumnsKeepsItsCellsByPosition) {
    const std::string shortText = "12", fourteen(14, 'f'), fifteen(15, 'g'), withZero("ab\0cd", 5), wide = "天地玄黄";
    // Columns 0 to 25 have the keys a to z, 26 is aa and 27 is ab. Entries left at their defaults
    // are columns without a cell.
    std::vector<XDataDictionary::ColumnText> columns(28);
    columns[0] = column(shortText);
    columns[2] = column(fourteen);
    columns[3] = column(fifteen);
    columns[4] = column(withZero);
    columns[27] = column(wide);
    XDataDictionary row;
    row.setColumns(columns.data(), static_cast<int>(columns.size()));

    struct Read {
        const char* key;
        const char* expected; // null: no cell
    };
    auto check = [&row](std::initializer_list<Read> reads) {
        for (const Read& read : reads) {
            SCOPED_TRACE(read.key);
            XDataDictElement* cell = row.valueForKey(read.key);
            if (!read.expected) {
                EXPECT_EQ(nullptr, cell);
            } else {
                // An assertion that fails here leaves the lambda, not the test, so the checks
                // after the call still run.
                ASSERT_NE(nullptr, cell);
                EXPECT_EQ(read.expected, cell->getString());
            }
        }
    };
    // Just the five columns filled above count, not all 28.
    EXPECT_EQ(5, row.count());
    check({{"a", "12"},
           {"b", nullptr},
           {"c", fourteen.c_str()},
           {"d", fifteen.c_str()},
           {"e", "ab"},
           {"ab", "天地玄黄"},
           {"ac", nullptr},
           {"az", nullptr},
           {"name", nullptr},
           {"", nullptr}});
    // Counting a as 0, "ab" is 26 + 1 = 27. Going on in the same way "ba" would be 52, but it
    // gives -1 and so does not name a column.
    EXPECT_EQ(27, XDataDictionary::columnOfKey("ab"));
    EXPECT_EQ(-1, XDataDictionary::columnOfKey("ba"));

    // Edits in place keep the cell where it is.
    XDataDictElement* longCell = row.valueForKey("d");
    // The text shrinks from 15 bytes to 5 and then grows to 40, and the cell's address must
    // survive both, since callers may keep the pointer.
    longCell->setString("short");
    EXPECT_EQ(longCell, row.valueForKey("d"));
    longCell->setString(std::string(40, 'L').c_str());
    // The temporary string lives to the end of this statement, so its pointer is valid throughout
    // the check. The look at "ab" shows that another cell was not disturbed.
    check({{"d", std::string(40, 'L').c_str()}, {"ab", "天地玄黄"}});

    // A cell handed over replaces the built one; a built cell given to another key is copied.
    auto* handed = new XDataDictElement();
    handed->setString("handed");
    row.setObject(handed, "c");
    EXPECT_EQ(handed, row.valueForKey("c"));
    row.setObject(row.valueForKey("a"), "a"); // itself: nothing changes
    row.setObject(row.valueForKey("a"), "e");
    row.setObject(row.valueForKey("ab"), "title");
    row.setObject(row.valueForKey("a"), "b");
    // Five cells at first. "c" and "e" were replaced, while "title" and "b" are new.
    EXPECT_EQ(7, row.count());
    check({{"a", "12"}, {"b", "12"}, {"c", "handed"}, {"e", "12"}, {"title", "天地玄黄"}});
    // The same text, but separate cells, so a later edit of one leaves the other alone.
    EXPECT_NE(row.valueForKey("a"), row.valueForKey("e"));

    row.removeObjectForKey("a");
    row.removeObjectForKey("c");
    row.removeObjectForKey("a"); // already gone
    // Seven less "a" and "c". The second removal of "a" does not count.
    EXPECT_EQ(5, row.count());
    check({{"a", nullptr}, {"c", nullptr}, {"b", "12"}});

    // Building again discards the old contents, cells under other keys such as "title" included.
    // Column 1 has no cell, so one remains.
    row.setColumns(columns.data(), 2); // built again: only the first two columns
    EXPECT_EQ(1, row.count());
    check({{"a", "12"}, {"b", nullptr}, {"title", nullptr}});
    row.removeAllObjects();
    EXPECT_EQ(0, row.count());
    check({{"a", nullptr}});
}

// Look-up indexes over rows are built again when a cell held by a row changes; cells outside
// every row (a script's temporary values) leave them valid.
TEST(XDataDictionary, OnlyCellsHeldByARowMoveTheRowCellRevision) {
    XDataDictElement loose;
    std::uint64_t revision = XDataDictElement::rowCellRevision();
    loose.setString("free");
    EXPECT_EQ(revision, XDataDictElement::rowCellRevision());

    const std::string key = "1";
    XDataDictionary row;
    row.setColumns(std::vector<XDataDictionary::ColumnText>{column(key)}.data(), 1);
    // Tells whether the revision changed since the last call and remembers the new value, so each
    // expectation below covers just the steps right before it.
    auto moved = [&revision] {
        const bool changed = XDataDictElement::rowCellRevision() != revision;
        revision = XDataDictElement::rowCellRevision();
        return changed;
    };
    // Absorbs whatever building the row did to the revision.
    moved();
    row.valueForKey("a")->setString("2");
    EXPECT_TRUE(moved());
    auto* handed = new XDataDictElement();
    // Creating a cell outside a row must not count as a change.
    EXPECT_FALSE(moved());
    row.setObject(handed, "b");
    EXPECT_TRUE(moved());
    // The cell now belongs to the row, so an edit through the old pointer counts.
    handed->setString("3");
    EXPECT_TRUE(moved());
    // The row deletes the cell here, so handed must not be used afterwards.
    row.removeObjectForKey("b");
    EXPECT_TRUE(moved());
    EXPECT_EQ("2", row.valueForKey("a")->getString());
}

TEST(XDataArrayDictionary, OwnsItsTablesAndTheirRows) {
    XDataArrayDictionary tables;
    // Builds a table of one row with one cell. Nothing here deletes it, as the dictionary takes
    // over the table and all below it.
    auto table = [] {
        auto* rows = new XDataArray();
        auto* row = new XDataDictionary();
        row->setObject(cell("1"), "a");
        rows->addObject(row);
        return rows;
    };
    XDataArray* first = table();
    tables.setObject(first, "t");
    // Storing the table it already holds must not free it.
    tables.setObject(first, "t");
    EXPECT_EQ(first, tables.valueForKey("t"));
    tables.setObject(table(), "t"); // replaces and frees the first
    tables.setObject(table(), "u");
    EXPECT_EQ(2, tables.count());
    // Compares addresses without following first, which has been freed. The new table was created
    // while the old one still existed, so the two cannot have the same address.
    EXPECT_NE(first, tables.valueForKey(std::string("t")));
    tables.removeObjectForKey("u");
    EXPECT_EQ(nullptr, tables.valueForKey("u"));
    EXPECT_EQ(1, tables.count());
}

} // namespace
