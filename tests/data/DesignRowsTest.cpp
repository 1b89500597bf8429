// Reading design tables through one null-safe path: tables by name, rows with the elements that are
// not rows skipped, cells as numbers or texts, a row found by a cell, and the text look-up.
#include "data/DesignRows.h"

#include "data/XDataArrayDictionary.h"
#include "engine/base/FileUtils.h"
#include "tests/support/DesignTables.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class NotARow : public XDataObject {};

class DesignRowsTest : public ::testing::Test {
protected:
    DesignRowsTest() { design::config()->resetForTests(); }
    ~DesignRowsTest() override { design::config()->resetForTests(); }
};

TEST_F(DesignRowsTest, WalksRowsAndSkipsOtherElements) {
    // Scripts may put other elements into a table the loader filled.
    testsupport::designRow("测试表", {{"a", "1"}, {"b", "一"}});
    testsupport::designRow("测试表", {{"a", "2"}, {"b", "二"}, {"c", "2.5"}});
    XDataArray* table = design::table("测试表");
    ASSERT_NE(nullptr, table);
    table->insertObject(new NotARow(), 1);
    table->insertObject(nullptr, 2);
    table->addObject(new NotARow());

    std::vector<std::string> names;
    std::vector<int> positions;
    for (auto it = design::rows("测试表").begin(); it != design::rows("测试表").end(); ++it) {
        names.push_back(design::cellText(*it, "b"));
        positions.push_back(it.index());
    }
    EXPECT_EQ((std::vector<std::string>{"一", "二"}), names);
    EXPECT_EQ((std::vector<int>{0, 3}), positions);
    EXPECT_EQ(nullptr, design::rowAt(table, 1));
    EXPECT_EQ(nullptr, design::rowAt(table, 2));
    EXPECT_EQ(nullptr, design::rowAt(table, 5));
    EXPECT_EQ(nullptr, design::rowAt(table, -1));
    EXPECT_EQ(2.5f, design::cellFloat(design::rowAt(table, 3), "c"));
    EXPECT_EQ(2, design::cellInt(design::findRow(table, "a", 2), "a"));
    EXPECT_EQ(design::rowAt(table, 0), design::findRow(table, "b", std::string_view("一")));
    EXPECT_EQ(nullptr, design::findRow(table, "a", 9));
}

// A table the loader files in a member of its own is found by its name too, as the screens ask
// for it; a table without one is found where the loader put it.
TEST_F(DesignRowsTest, ATableWithAMemberOfItsOwnIsFoundByItsName) {
    using configwriter::kIntegerColumn;
    using configwriter::kTextColumn;
    testsupport::TempFolder assets;
    const std::vector<std::string> searchPaths = engine::FileUtils::shared().searchPaths();
    engine::FileUtils::shared().setSearchPaths({assets.path()});
    testsupport::loadDesignTables(
        assets, {testsupport::designTable("掌门人表tianTi", {{'a', kIntegerColumn}, {'f', kTextColumn}}, {{3, "第三关"}}),
                 testsupport::designTable("测试表", {{'a', kIntegerColumn}}, {{7}})});
    XDataArray* floors = design::table("掌门人表tianTi");
    ASSERT_NE(nullptr, floors);
    EXPECT_EQ(design::config()->zhangMenRenArray, floors);
    EXPECT_EQ("第三关", design::cellText(design::findRow(floors, "a", 3), "f"));
    EXPECT_EQ(7, design::cellInt(design::rowAt(design::table("测试表"), 0), "a"));
    EXPECT_EQ(design::config()->itemArray, design::table("401Item"));
    engine::FileUtils::shared().setSearchPaths(searchPaths);
}

TEST_F(DesignRowsTest, NullTablesRowsAndCellsReadAsEmpty) {
    EXPECT_EQ(nullptr, design::table("没有的表"));
    EXPECT_EQ(nullptr, design::table(nullptr));
    EXPECT_TRUE(design::rows("没有的表").empty());
    EXPECT_TRUE(design::rows(static_cast<XDataArray*>(nullptr)).empty());
    EXPECT_EQ(nullptr, design::rowAt(nullptr, 0));
    EXPECT_EQ(0, design::cellInt(nullptr, "a"));
    EXPECT_EQ(7, design::cellInt(nullptr, "a", 7));
    EXPECT_EQ("", design::cellText(nullptr, "a"));
    EXPECT_EQ(nullptr, design::findRow(nullptr, "a", 1));
    XDataDictionary* row = testsupport::designRow("测试表", {{"a", "x"}});
    EXPECT_EQ(0, design::cellInt(row, "b"));
    EXPECT_EQ("", design::cellText(row, "b"));
}

} // namespace
