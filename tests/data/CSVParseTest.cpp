#include "data/CSVParse.h"
#include "engine/base/FileUtils.h"

#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

class CSVParseTest : public ::testing::Test {
protected:
    void SetUp() override { engine::FileUtils::shared().setSearchPaths({folder.path()}); }
    void TearDown() override { engine::FileUtils::shared().resetForTests(); }
    testsupport::TempFolder folder;
};

TEST_F(CSVParseTest, SplitsLinesAndFieldsWithQuotes) {
    // CR, CRLF and LF line ends, an empty line, quoted fields with commas and doubled quotes.
    folder.write("table.csv", "id,name,note\r"
                              "1,\"Zhang, San\",\"say \"\"hi\"\"\"x\r\n"
                              "\n"
                              "2,,\"unclosed, to the end\n"
                              "3,a,b,extra,");
    for (int variant = 0; variant < 2; ++variant) {
        SCOPED_TRACE(variant);
        CSVParse csv;
        ASSERT_EQ(1, variant == 0 ? csv.openFile("table.csv") : csv.openFile2("table.csv"));
        EXPECT_EQ(5, csv.rowCount()); // the empty line is a row, the end of the file starts none
        EXPECT_EQ(5, csv.columnCount());
        EXPECT_STREQ("Zhang, San", csv.getData(1, 1));
        EXPECT_STREQ("say \"hi\"x", csv.getData(1, 2));
        EXPECT_EQ(2, csv.findColsData(0, "")); // the empty line: one empty field
        EXPECT_STREQ("", csv.getData(2, 1));
        EXPECT_STREQ("", csv.getData(3, 1));
        EXPECT_STREQ("unclosed, to the end", csv.getData(3, 2));
        EXPECT_STREQ("", csv.getData(4, 4)); // after the trailing comma
        EXPECT_EQ("extra", csv.getStrData(4, 3));
        EXPECT_STREQ("", csv.getData(0, 5));
        EXPECT_STREQ("", csv.getData(5, 0));
        EXPECT_STREQ("", csv.getData(-1, 0));
        EXPECT_EQ(3, csv.findColsData(0, "2"));
        EXPECT_EQ(-1, csv.findColsData(0, "4"));
        EXPECT_EQ(-1, csv.findColsData(9, "1"));
    }
}

TEST_F(CSVParseTest, AMissingFileIsReportedAndLeavesAnEmptyTable) {
    testsupport::LogCapture log;
    CSVParse csv;
    EXPECT_EQ(0, csv.openFile("absent.csv"));
    EXPECT_EQ(0, csv.rowCount());
    EXPECT_STREQ("", csv.getData(0, 0));
    EXPECT_TRUE(log.contains("absent.csv"));
}

} // namespace
