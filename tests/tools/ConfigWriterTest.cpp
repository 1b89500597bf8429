/*
 * Checks the config writer from both ends: JSON descriptions are parsed into tables, encoded into
 * one file and read back by the game's own loader, and descriptions that cannot be encoded must be
 * refused with a message. The first test needs the fixtures folder and skips itself without it;
 * the second works on literals alone and pins the exact bytes of a small table.
 */
#include "configwriter/ConfigWriter.h"
#include "data/ConfigDataHelper.h"
#include "data/GlobalDataObject.h"
#include "data/XDataDictElement.h"
#include "engine/base/FileUtils.h"

#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// An unset variable becomes an empty string, because a std::string must not be built from a null
// pointer.
std::string env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::vector<std::string> fixtureTables() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(env("GAME_FIXTURES") + "/config"))
        files.push_back(entry.path().string());
    // Directory iteration has no specified order; sorting fixes the table order, on which the byte
    // comparison with the program's output depends.
    std::sort(files.begin(), files.end());
    return files;
}

// The committed JSON descriptions, written by the library and by the program, read by the game.
TEST(ConfigWriter, DescriptionsBecomeTheTablesTheGameReads) {
    if (env("GAME_FIXTURES").empty())
        GTEST_SKIP() << "GAME_FIXTURES is not set";
    testsupport::TempFolder folder;
    std::vector<configwriter::Table> tables;
    for (const std::string& file : fixtureTables()) {
        configwriter::Table table;
        std::string error;
        ASSERT_TRUE(configwriter::readTableFile(file, table, &error)) << error;
        tables.push_back(table);
    }
    std::string error;
    ASSERT_TRUE(configwriter::writeFile(folder.path() + "config", tables, &error)) << error;

    const std::string program = env("GAME_BUILD_DIR") + "/tools/configwriter/configwriter";
    // The comparison runs only if the program has been built; the rest of the test does not depend
    // on it.
    if (std::filesystem::exists(program)) {
        const std::string command =
            program + " " + folder.path() + "from-program " + env("GAME_FIXTURES") + "/config > /dev/null";
        ASSERT_EQ(0, std::system(command.c_str()));
        EXPECT_EQ(folder.read("config"), folder.read("from-program"));
    }

    ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
    config->resetForTests();
    GlobalDataObject switches;
    // The lambda refers to a local object, so the helper must not call it after this test returns.
    config->setGlobalDataTarget([&switches] { return &switches; });
    engine::FileUtils::shared().setSearchPaths({folder.path()});
    // The loader is driven in steps: opening gives the number of tables, each readNextFile call
    // takes one, and the end call closes the sequence.
    const int count = config->startOpenConfigFile();
    for (int i = 0; i < count; ++i)
        config->readNextFile();
    config->endOpenConfigFile();
    engine::FileUtils::shared().resetForTests();

    EXPECT_EQ(static_cast<int>(tables.size()), count);
    XDataDictionary* item = config->findDictWithInt(config->itemArray, "a", 40002);
    ASSERT_NE(nullptr, item);
    EXPECT_STREQ("大还丹", item->valueForKey("c")->getCString());
    EXPECT_STREQ("pur", config->getThingsColorString(40002));
    EXPECT_EQ(30, switches.maxChatNum);
    EXPECT_EQ(1, switches.isUseMysticForLua); // column "h" has no cell
    EXPECT_NE(nullptr, config->dataDict->valueForKey("示例表"));
    config->resetForTests();
}

TEST(ConfigWriter, RefusesDescriptionsTheFileCannotHold) {
    // One byte more than 32767, the largest signed 16-bit value.
    const std::string longText(32768, 'x');
    const struct {
        const char* what;
        std::string json;
    } cases[] = {
        {"not JSON", "{\"name\": "},
        {"no name", R"({"columns": ["int"], "rows": []})"},
        {"unknown column type", R"({"name": "t", "columns": ["float"], "rows": []})"},
        {"type byte out of range", R"({"name": "t", "columns": [200], "rows": []})"},
        {"short row", R"({"name": "t", "columns": ["int", "text"], "rows": [[1]]})"},
        {"text in an integer column", R"({"name": "t", "columns": ["int"], "rows": [["1"]]})"},
        {"number in a text column", R"({"name": "t", "columns": ["text"], "rows": [[1]]})"},
        {"integer beyond 32 bits", R"({"name": "t", "columns": ["int"], "rows": [[4294967296]]})"},
        {"text longer than 32767 bytes", R"({"name": "t", "columns": ["text"], "rows": [[")" + longText + "\"]]}"},
    };
    // Table and error are fresh in each round, so a message left by an earlier case cannot satisfy
    // the check.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        configwriter::Table table;
        std::string error;
        EXPECT_FALSE(configwriter::parseTable(c.json, table, &error));
        EXPECT_FALSE(error.empty());
    }
    configwriter::Table ok;
    std::string error;
    EXPECT_TRUE(configwriter::parseTable(R"({"name": "t", "columns": ["int", "text", 2], "rows": [[-5, "a", null]]})",
                                         ok, &error))
        << error;
    std::string bytes;
    // Numbers are written high byte first, so -5 becomes ff ff ff fb, and a text follows its
    // two-byte length. The null cell of the type 2 column adds no bytes. The expected string needs
    // its explicit length of 21 because it contains zero bytes.
    ASSERT_TRUE(configwriter::encode({ok}, bytes, &error));
    // count 1; name "t"; 3 columns, 1 row; types 0 1 2; -5; "a"
    EXPECT_EQ(std::string("\0\0\0\1\0\1t\0\3\0\1\0\1\2\xff\xff\xff\xfb\0\1a", 21), bytes);
}

} // namespace
