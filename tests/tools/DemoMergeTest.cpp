// The demo package's parts may each give rows of one table or the same text key: one table and one
// text per name are written, and what could not be joined is named.
#include "tools/demopack/DemoMerge.h"

#include <gtest/gtest.h>

namespace {

using configwriter::Cell;
using configwriter::kIntegerColumn;
using configwriter::kTextColumn;

TEST(DemoMergeTest, TablesOfOneNameBecomeOneWithTheirRowsJoined) {
    std::vector<configwriter::Table> tables{
        {"401Item", {kIntegerColumn, kTextColumn}, {{46001, "回春丹"}, {46002, "清心丹"}}},
        {"other", {kIntegerColumn}, {{1}}},
        // Wider, its second column a number, one row of a key given already.
        {"401Item", {kIntegerColumn, kIntegerColumn, kIntegerColumn}, {{46002, 7, 3}, {90101, 5, 4}}},
    };
    std::vector<std::string> notes;
    const auto merged = demopack::mergeTables(std::move(tables), notes);
    ASSERT_EQ(2u, merged.size());
    const configwriter::Table& items = merged[0];
    EXPECT_EQ("401Item", items.name);
    ASSERT_EQ(3u, items.columnTypes.size());
    EXPECT_EQ(kTextColumn, items.columnTypes[1]);
    ASSERT_EQ(3u, items.rows.size());
    EXPECT_EQ("清心丹", items.rows[1][1].text); // the first row of a key stays
    EXPECT_EQ(0, items.rows[1][2].number);      // a cell the narrower table lacks
    EXPECT_EQ("5", items.rows[2][1].text);      // a number in a text column becomes its text
    EXPECT_EQ(4, items.rows[2][2].number);
    for (const configwriter::Table& table : merged) {
        std::string error;
        EXPECT_TRUE(configwriter::validate(table, &error)) << table.name << ": " << error;
    }
    ASSERT_EQ(1u, notes.size());
    EXPECT_EQ("table \"401Item\": the row 46002 is given twice; the first is kept", notes[0]);
}

TEST(DemoMergeTest, ATextKeyKeepsItsFirstTextAndADifferentOneIsNamed) {
    std::vector<std::string> notes;
    const auto merged =
        demopack::mergeTexts({{"A_1", "甲"}, {"B_1", "乙"}, {"A_1", "甲"}, {"B_1", "丙"}}, notes);
    ASSERT_EQ(2u, merged.size());
    EXPECT_EQ("乙", merged[1].second);
    ASSERT_EQ(1u, notes.size()); // the same text twice is no conflict
    EXPECT_EQ("text \"B_1\" is given twice; the first is kept", notes[0]);
}

} // namespace
