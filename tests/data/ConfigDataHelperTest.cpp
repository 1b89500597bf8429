/*
 * Writes small config files with the config writer into a temporary folder, loads them through the
 * shared ConfigDataHelper and checks where the rows end up, how lookups answer and what a damaged
 * file leaves behind. Loading runs in a fixed order: open the file, read one table per call, close
 * it. Tables known to the helper fill its member arrays, the others go into dataDict under their
 * names. Because the helper is one object shared by the tests, the fixture resets it before and
 * after each of them.
 */
#include "data/ConfigDataHelper.h"
#include "configwriter/ConfigWriter.h"
#include "data/GlobalDataObject.h"
#include "data/XDataDictElement.h"
#include "engine/base/FileUtils.h"

#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using configwriter::Cell;
using configwriter::Table;
// Short names keep the table literals below readable. Where a test writes a plain 2 as the column
// type, it means a column for which the loader makes no cell.
constexpr signed char I = configwriter::kIntegerColumn;
constexpr signed char T = configwriter::kTextColumn;

class ConfigDataHelperTest : public ::testing::Test {
protected:
    // The packaged and the writable folder are kept apart so that a test can fill either one. The
    // .keep files are there to make both folders exist even when a test writes no config.
    void SetUp() override {
        config->resetForTests();
        engine::FileUtils::shared().setWritablePath(folder.path() + "writable/");
        engine::FileUtils::shared().setSearchPaths({folder.path() + "package/"});
        folder.write("writable/.keep", "");
        folder.write("package/.keep", "");
    }
    void TearDown() override {
        config->resetForTests();
        engine::FileUtils::shared().resetForTests();
    }

    // Uses EXPECT because gtest's fatal assertions cannot be used in a function that returns a
    // value; a failed encoding is reported with the writer's own message.
    static std::string encode(const std::vector<Table>& tables) {
        std::string bytes, error;
        EXPECT_TRUE(configwriter::encode(tables, bytes, &error)) << error;
        return bytes;
    }
    void writePackaged(const std::string& bytes) { folder.write("package/config", bytes); }
    // Opens the file and reads `calls` tables (all of them when negative).
    int load(int calls = -1) {
        // The count comes from the file's header, so it says how many tables were announced, not
        // how many were kept. Passing more calls than that checks that surplus reads do no harm.
        const int count = config->startOpenConfigFile();
        for (int i = 0; i < (calls < 0 ? count : calls); ++i)
            config->readNextFile();
        config->endOpenConfigFile();
        return count;
    }
    static std::string text(XDataDictionary* row, const char* key) {
        XDataDictElement* cell = row ? row->valueForKey(key) : nullptr;
        return cell ? cell->getString() : "<none>";
    }

    testsupport::TempFolder folder;
    ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
};

TEST_F(ConfigDataHelperTest, RoutesTablesToMembersOrToTheDictionary) {
    // Two tables with a member of their own and two without, one of each pair empty. The two
    // without are logged and stored by name.
    writePackaged(encode({
        {"401Item", {I, T, T}, {{40001, "icon1", "剑"}, {40002, "icon2", "刀"}}},
        {"默认服务器", {T, I}, {{"127.0.0.1", 8001}}},
        {"marriage", {I}, {}},
        {"空表", {T}, {}},
    }));
    testsupport::LogCapture log;
    EXPECT_EQ(4, load());
    EXPECT_TRUE(log.contains("config num = 4"));
    EXPECT_EQ(1u, log.count("config name = 默认服务器,该表没地方存放,放入dataDict"));
    EXPECT_EQ(1u, log.count("config name = 空表,该表没地方存放,放入dataDict"));

    ASSERT_EQ(2, config->itemArray->count());
    EXPECT_EQ("刀", text(config->findDictWithInt(config->itemArray, "a", 40002), "c"));
    EXPECT_EQ(config->itemArray, config->get_itemArray());
    EXPECT_EQ(0, config->marriageArray->count());
    // An empty table still gets its entry, so null means that the table was not loaded and a count
    // of 0 that it has no rows.
    ASSERT_NE(nullptr, config->dataDict->valueForKey("空表"));
    EXPECT_EQ(0, config->dataDict->valueForKey("空表")->count());
    XDataArray* servers = config->dataDict->valueForKey("默认服务器");
    ASSERT_NE(nullptr, servers);
    // Cells are read back as text whatever the column type: the integer 8001 comes out as "8001".
    EXPECT_EQ("8001", text(config->findDictWithString(servers, "a", "127.0.0.1"), "b"));
    EXPECT_EQ(2, config->dataDict->count());
    EXPECT_EQ(0, config->unuseArray->count());
}

TEST_F(ConfigDataHelperTest, CellsAreKeyedByColumnAndSkipColumnsOfOtherTypes) {
    // 52 columns use up the keys a to z and aa to az. Column c holds c × 10, so the value proves
    // the key: column 25 is "z" with 250, column 26 is "aa" with 260.
    std::vector<signed char> wide(52, I);
    std::vector<Cell> wideRow;
    for (int c = 0; c < 52; ++c)
        wideRow.emplace_back(c * 10);
    // The explicit length keeps the zero byte inside the text. The loaded cell ends before it and
    // reads "ab".
    std::string withZero("ab\0cd", 5);
    writePackaged(encode({
        {"mixed", {T, 2, T, I}, {{"left", Cell(), "right", -5}, {"x", Cell(), withZero, 7}}},
        {"wide", wide, {wideRow}},
    }));
    load();
    XDataArray* mixed = config->dataDict->valueForKey("mixed");
    ASSERT_NE(nullptr, mixed);
    auto* row = config->findDictWithInt(mixed, "d", -5);
    ASSERT_NE(nullptr, row);
    // Column b produced no cell, but the later columns keep the letters of their positions: the
    // row has a, c and d.
    EXPECT_EQ(3, row->count());
    EXPECT_EQ("left", text(row, "a"));
    EXPECT_EQ("<none>", text(row, "b"));
    EXPECT_EQ("right", text(row, "c"));
    EXPECT_EQ("-5", text(row, "d"));
    EXPECT_EQ("ab", text(config->findDictWithInt(mixed, "d", 7), "c"));

    auto* wideRowRead = static_cast<XDataDictionary*>(config->dataDict->valueForKey("wide")->objectAtIndex(0));
    EXPECT_EQ(52, wideRowRead->count());
    EXPECT_EQ("250", text(wideRowRead, "z"));
    EXPECT_EQ("260", text(wideRowRead, "aa"));
    EXPECT_EQ("510", text(wideRowRead, "az"));
    EXPECT_STREQ("az", ConfigDataHelper::columnKey(51));
    EXPECT_EQ(nullptr, ConfigDataHelper::columnKey(52));
}

TEST_F(ConfigDataHelperTest, LookupsReturnTheFirstMatchingRowInFileOrder) {
    // The key 3 occurs three times over both CopyMap tables, so the lookups show which row wins.
    // The keyless table has no cell in its first column.
    writePackaged(encode({
        {"CopyMap", {I, T}, {{3, "first"}, {1, "one"}, {3, "second"}}},
        {"CopyMap", {I, T}, {{3, "third"}, {4, "four"}}},
        {"keyless", {2, T}, {{Cell(), "no a"}}},
    }));
    load();
    XDataArray* maps = config->copyMapArray;
    ASSERT_EQ(5, maps->count()); // a member table met twice gets the rows of both
    struct Case {
        int value;
        const char* expected;
    };
    for (int pass = 0; pass < 2; ++pass) { // the first pass builds the index, the second uses it
        for (const Case& c : {Case{3, "first"}, Case{1, "one"}, Case{4, "four"}, Case{2, "<none>"}}) {
            SCOPED_TRACE(c.value);
            EXPECT_EQ(c.expected, text(config->findDictWithInt(maps, "a", c.value), "b"));
        }
    }
    EXPECT_EQ(nullptr, config->findDictWithInt(maps, "z", 3));
    EXPECT_EQ(nullptr, config->findDictWithInt(nullptr, "a", 3));
    EXPECT_EQ("second", text(config->findDictWithString(maps, "b", "second"), "b"));
    // Text has to match in full; a prefix of "second" finds nothing.
    EXPECT_EQ(nullptr, config->findDictWithString(maps, "b", "secon"));
    // A row without an "a" cell must not pass for one whose "a" is 0.
    EXPECT_EQ(nullptr, config->findDictWithInt(config->dataDict->valueForKey("keyless"), "a", 0));

    // Changing the rows after an index was built: the answer follows the table as it is now.
    maps->removeObject(config->findDictWithInt(maps, "a", 3), true);
    EXPECT_EQ("second", text(config->findDictWithInt(maps, "a", 3), "b"));
    // This edit goes through the cell and leaves the array itself untouched, so an index has to
    // check the cell's present text and not just whether rows were added or removed.
    config->findDictWithInt(maps, "a", 3)->valueForKey("a")->setString("30");
    EXPECT_EQ("third", text(config->findDictWithInt(maps, "a", 3), "b"));
    // No row had the key 2 before, so an earlier "not found" must not stick either. Inserting at 0
    // also shifts the position of the other rows.
    auto* added = new XDataDictionary();
    auto* key = new XDataDictElement();
    key->setString("2");
    added->setObject(key, "a");
    maps->insertObject(added, 0);
    EXPECT_EQ(added, config->findDictWithInt(maps, "a", 2));
}

TEST_F(ConfigDataHelperTest, TheDownloadedCopyIsPreferredToThePackagedOne) {
    // The row counts differ on purpose: two rows mean that the downloaded file replaced the
    // packaged one, where a merge would give three.
    writePackaged(encode({{"title", {I}, {{1}}}}));
    folder.write("writable/loaddir/config", encode({{"title", {I}, {{2}, {3}}}}));
    EXPECT_EQ(1, load());
    EXPECT_EQ(2, config->titleArray->count());
    EXPECT_NE(nullptr, config->findDictWithInt(config->titleArray, "a", 3));
}

TEST_F(ConfigDataHelperTest, GlobalSwitchesComeFromRowZeroAndKeepTheirDefaultsWhenAbsent) {
    GlobalDataObject switches;
    // The lambda holds a reference to a local object, so it may be called just while this test
    // runs.
    config->setGlobalDataTarget([&switches] { return &switches; });
    // Column "h" is of a type that produces no cell.
    writePackaged(encode({{"GlobalData",
                           {I, I, I, I, I, I, I, 2, I, I},
                           {{0, 8, 30, 0, 20, 0, 0, Cell(), 0, 1}, {0, 9, 9, 9, 9, 9, 9, Cell(), 9, 9}}}}));
    testsupport::LogCapture log;
    load();
    // The columns from "b" on feed the switches in this order: b = 8, c = 30, d = 0, e = 20 and so
    // on to j = 1. The second row is full of nines, which would show up here if it were read.
    EXPECT_EQ(8, switches.bigMapNum);
    EXPECT_EQ(30, switches.maxChatNum);
    EXPECT_EQ(0, switches.isRandomShowServer);
    EXPECT_EQ(20, switches.maxServersNumPerPage);
    EXPECT_EQ(0, switches.isRequestServerState);
    EXPECT_EQ(0, switches.isOpenWingModel);
    // Column "h" has no cell, so the default 1 survives. The neighbours on both sides still get
    // their own values.
    EXPECT_EQ(1, switches.isUseMysticForLua);
    EXPECT_EQ(0, switches.isOpenTaskPanel);
    EXPECT_EQ(1, switches.isDeleteDownloadFile);
    const std::vector<std::string> expected = {"bigMapNum = 8",
                                               "maxChatNum = 30",
                                               "isRandomShowServer = 0",
                                               "maxServersNumPerPage = 20",
                                               "isRequestServerState = 0",
                                               "isOpenWingModel = 0",
                                               "isUseMysticForLua = 1",
                                               "isOpenTaskPanel = 0",
                                               "isDeleteDownloadFile = 1"};
    std::vector<std::string> logged;
    // Drops the loader's own "config num = " and "config name = " lines, leaving the switches in
    // the order in which they were logged.
    for (const std::string& line : log.lines()) {
        if (line.find(" = ") != std::string::npos && line.find("config") == std::string::npos)
            logged.push_back(line);
    }
    EXPECT_EQ(expected, logged);

    GlobalDataObject untouched; // no table at all: every default stays
    config->resetForTests();
    untouched.copyFromConfigData();
    untouched.updateValue(9, 0, "b");
    // These defaults differ from the values loaded above (6 against 8, 20 against 30, 50 against
    // 20, 0 against 1), which shows that the first half really read the table.
    EXPECT_EQ(6, untouched.bigMapNum);
    EXPECT_EQ(20, untouched.maxChatNum);
    EXPECT_EQ(50, untouched.maxServersNumPerPage);
    EXPECT_EQ(0, untouched.isDeleteDownloadFile);
}

TEST_F(ConfigDataHelperTest, QualityColoursOfItemsAndEquipment) {
    std::vector<std::vector<Cell>> items, equipment;
    // The quality sits in the last column of both row shapes and the other cells are 0, so reading
    // a wrong column would give 0 or the id. The id ends in the quality: 40007 is an item of
    // quality 7.
    for (int quality = 1; quality <= 13; ++quality) {
        // quality in "n" (column 13) for items, in "j" (column 9) for equipment
        std::vector<Cell> item(14, Cell(0));
        item[0] = 40000 + quality;
        item[13] = quality;
        items.push_back(item);
        std::vector<Cell> equip(10, Cell(0));
        equip[0] = 90000 + quality;
        equip[9] = quality;
        equipment.push_back(equip);
    }
    items.push_back({60001, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4});
    writePackaged(encode({{"401Item", std::vector<signed char>(14, I), items},
                          {"901Equipment", std::vector<signed char>(10, I), equipment},
                          {"other", {I, I}, {{50001, 3}}}}));
    load();
    struct Expected {
        const char* tag;
        engine::Color3 colour;
    };
    // Indexed by quality - 1. Qualities 5 and 6 share orange, 7 to 9 red and 10 to 12 gold; 13
    // falls back to white although its index is still reported as 13.
    const Expected byQuality[] = {
        {"whi", {255, 255, 255}}, {"gre", {4, 255, 0}},    {"blu", {51, 204, 255}}, {"pur", {222, 69, 199}},
        {"ora", {255, 119, 0}},   {"ora", {255, 119, 0}},  {"red", {200, 50, 50}},  {"red", {200, 50, 50}},
        {"red", {200, 50, 50}},   {"gol", {255, 255, 51}}, {"gol", {255, 255, 51}}, {"gol", {255, 255, 51}},
        {"whi", {255, 255, 255}},
    };
    for (int quality = 1; quality <= 13; ++quality) {
        SCOPED_TRACE(quality);
        const Expected& e = byQuality[quality - 1];
        for (int id : {40000 + quality, 90000 + quality}) {
            EXPECT_EQ(quality, config->getItemColorIndex(id));
            EXPECT_STREQ(e.tag, config->getThingsColorString(id));
            EXPECT_EQ(e.colour, config->getItemColor(id));
        }
    }
    EXPECT_EQ(4, config->getItemColorIndex(60001)); // 6xxxx ids are items too
    // 50001 has a row, but in a table that is neither items nor equipment. 40099 and 90099 have
    // the right form but no row, and -40001 is the negative of an existing id. They share the
    // fallback of quality 1.
    for (int id : {50001, 40099, 90099, -40001}) {  // neither kind, or no row
        SCOPED_TRACE(id);
        EXPECT_EQ(1, config->getItemColorIndex(id));
        EXPECT_STREQ("whi", config->getThingsColorString(id));
        EXPECT_EQ(engine::Color3(255, 255, 255), config->getItemColor(id));
    }
}

// Cuts a small valid file at every byte: the tables wholly before the cut are kept, the cut one
// is dropped with a log line naming its offset, and later reads do nothing.
TEST_F(ConfigDataHelperTest, ATruncatedFileKeepsTheTablesBeforeTheCut) {
    // One table with a member, one for the dictionary with a column that holds no cell, and a last
    // one with a member, so cuts fall into each kind of layout.
    const std::vector<Table> tables = {
        {"title", {I, T}, {{1, "甲"}, {2, "乙"}}},
        {"表二", {T, 2, I}, {{"x", Cell(), -1}}},
        {"marriage", {I}, {{7}}},
    };
    const std::string whole = encode(tables);
    // Tables follow one another after a header of fixed size, so the length of a file holding the
    // first k tables is the offset at which table k ends in the whole file.
    std::vector<size_t> ends; // end offset of each table
    for (size_t k = 1; k <= tables.size(); ++k)
        ends.push_back(encode(std::vector<Table>(tables.begin(), tables.begin() + static_cast<long>(k))).size());

    for (size_t cut = 0; cut < whole.size(); ++cut) {
        SCOPED_TRACE("cut at " + std::to_string(cut));
        config->resetForTests();
        writePackaged(whole.substr(0, cut));
        testsupport::LogCapture log;
        // One read more than there are tables, which also exercises a call made after loading has
        // stopped.
        const int count = load(static_cast<int>(tables.size()) + 1);
        // The table count takes four bytes; with fewer there is no count and so no table to report
        // as damaged.
        if (cut < 4) {
            EXPECT_EQ(0, count);
            continue;
        }
        EXPECT_EQ(3, count);
        size_t kept = 0;
        // Counts the tables that end at or before the cut. A cut exactly on a boundary keeps the
        // table that ends there.
        while (kept < ends.size() && ends[kept] <= cut)
            ++kept;
        EXPECT_TRUE(config->loadingStopped());
        // The damaged table starts where the last kept one ends, or at 4, right behind the count,
        // when none was kept.
        const size_t offset = kept == 0 ? 4 : ends[kept - 1];
        EXPECT_EQ(1u, log.count("at offset " + std::to_string(offset) + " is damaged"));
        // The name can be logged only if its two length bytes and its text lie before the cut. For
        // "title" at offset 4 that takes a cut at 11 or later: 4 + 2 + 5.
        if (kept < tables.size() && cut >= offset + 2 + tables[kept].name.size()) {
            EXPECT_TRUE(log.contains("config table \"" + tables[kept].name + "\" at offset"));
        }
        // Two rows or none: a cut inside the second row must not leave the first one behind.
        EXPECT_EQ(kept >= 1 ? 2 : 0, config->titleArray->count());
        EXPECT_EQ(kept >= 2, config->dataDict->valueForKey("表二") != nullptr);
        EXPECT_EQ(0, config->marriageArray->count()); // the last table is never whole
    }
}

TEST_F(ConfigDataHelperTest, DamagedCountsAndLengthsStopAtTheirTable) {
    const Table good{"title", {I}, {{1}}};
    const Table victim{"vic", {T, I}, {{"abc", 5}}};
    const std::string prefix = encode({good});
    const size_t at = prefix.size(); // the victim's offset
    // Victim layout: name length (2), "vic" (3), columns (2), rows (2), types (2), text length (2)...
    struct Case {
        const char* what;
        size_t patchAt;
    };
    // Offsets follow the layout above: 2 + 3 puts the column count at 5, the row count at 7, the
    // types at 9 and the first text length at 11.
    const Case cases[] = {
        {"negative name length", at},
        {"negative column count", at + 5},
        {"negative row count", at + 7},
        {"negative text length", at + 11},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        config->resetForTests();
        std::string bytes = encode({good, victim, good});
        // Numbers are stored high byte first, so ff fe reads as -2 in a signed 16-bit field.
        bytes[c.patchAt] = static_cast<char>(0xff);
        bytes[c.patchAt + 1] = static_cast<char>(0xfe);
        writePackaged(bytes);
        testsupport::LogCapture log;
        EXPECT_EQ(3, load());
        EXPECT_TRUE(log.contains("at offset " + std::to_string(at) + " is damaged"));
        EXPECT_EQ(1, config->titleArray->count()); // the first table only: the third is never read
        EXPECT_EQ(nullptr, config->dataDict->valueForKey("vic"));
    }

    config->resetForTests();
    // 53 is one column more than there are keys, since "az" belongs to column index 51. The good
    // table behind it is not read, which leaves a single title row.
    writePackaged(encode({good, {"wide", std::vector<signed char>(53, I), {}}, good}));
    testsupport::LogCapture log;
    load();
    EXPECT_TRUE(log.contains("more than 52 columns"));
    EXPECT_EQ(1, config->titleArray->count());

    config->resetForTests();
    std::string negativeCount = encode({good});
    // Sets the sign bit of the four-byte table count. A negative count is treated as no tables, so
    // even the sound table behind it stays unread.
    negativeCount[0] = static_cast<char>(0x80);
    writePackaged(negativeCount);
    EXPECT_EQ(0, load());
    EXPECT_EQ(0, config->titleArray->count());
}

// Big-endian header of a table whose single column carries no bytes (type 7) and `rows` rows.
std::string emptyRowsTable(const std::string& name, int rows) {
    // Takes 7 bytes plus the name, however many rows it claims: nothing is written for the rows.
    std::string bytes;
    auto put16 = [&bytes](int value) {
        bytes += static_cast<char>(value >> 8 & 0xff);
        bytes += static_cast<char>(value & 0xff);
    };
    put16(static_cast<int>(name.size()));
    bytes += name;
    put16(1);
    put16(rows);
    bytes += static_cast<char>(7);
    return bytes;
}

std::string tableCount(int count) {
    // The braces build the string from four separate characters, so zero bytes are kept: 511
    // becomes 00 00 01 ff.
    return std::string{static_cast<char>(count >> 24), static_cast<char>(count >> 16 & 0xff),
                       static_cast<char>(count >> 8 & 0xff), static_cast<char>(count & 0xff)};
}

// Rows whose columns carry no bytes still count one byte each against the file: a 4 KB file of
// such tables with 32,767 rows each (half a million rows per kilobyte) is refused at its first
// table, and the rows of all tables together never outnumber the file's bytes.
TEST_F(ConfigDataHelperTest, RowsWithoutBytesCannotOutnumberTheFile) {
    // With the name "z" a table takes 8 bytes, so the file has 4 + 511 × 8 = 4092 bytes, far fewer
    // than the 32,767 rows its first table claims.
    std::string flood;
    for (int t = 0; t < 511; ++t)
        flood += emptyRowsTable("z", 32767);
    writePackaged(tableCount(511) + flood);
    {
        testsupport::LogCapture log;
        EXPECT_EQ(511, load());
        EXPECT_TRUE(config->loadingStopped());
        EXPECT_TRUE(log.contains("config table \"z\" at offset 4 is damaged (rows run past the data)"));
        EXPECT_EQ(nullptr, config->dataDict->valueForKey("z"));
    }

    // Two such tables and a table of three integer rows: each fits in the file alone, but the
    // rows of all three together are held to the file's size.
    const std::string title = encode({{"title", {I}, {{1}, {2}, {3}}}}).substr(4);
    // The name "eN" just has the same length as "e1" and "e2", and the row count does not change
    // the size, so this is the exact size of the file written in each case.
    const int size = static_cast<int>(4 + 2 * emptyRowsTable("eN", 0).size() + title.size());
    const int first = size / 2;
    struct Case {
        int second;
        bool secondKept;
        bool titleKept;
    };
    // The title table adds 3 rows. The first case totals exactly the file size and is accepted in
    // full; the second is one row over once title is added, so only title is refused; in the third
    // the first two tables alone are one row over, so e2 is refused and title is not reached.
    for (const Case& c : {Case{size - first - 3, true, true}, Case{size - first - 2, true, false},
                          Case{size - first + 1, false, false}}) {
        SCOPED_TRACE(c.second);
        config->resetForTests();
        writePackaged(tableCount(3) + emptyRowsTable("e1", first) + emptyRowsTable("e2", c.second) + title);
        load();
        ASSERT_NE(nullptr, config->dataDict->valueForKey("e1"));
        EXPECT_EQ(first, config->dataDict->valueForKey("e1")->count());
        EXPECT_EQ(c.secondKept, config->dataDict->valueForKey("e2") != nullptr);
        EXPECT_EQ(c.titleKept ? 3 : 0, config->titleArray->count());
        EXPECT_EQ(!c.titleKept, config->loadingStopped());
    }
}

TEST_F(ConfigDataHelperTest, AMissingFileGivesNoTables) {
    testsupport::LogCapture log;
    // Two reads are forced although nothing was opened; they must leave the dictionary empty.
    EXPECT_EQ(0, load(2));
    EXPECT_TRUE(log.contains("config file"));
    EXPECT_EQ(0, config->dataDict->count());
}

} // namespace
