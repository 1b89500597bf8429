// Every design table the code asks for by name is found where the loader files it: a design file
// written with the config writer and read table by table brings each name, and the one look-up by
// name finds its row, for the tables the loader puts into members as for those it keeps by name.
#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "engine/base/FileUtils.h"
#include "tests/support/DesignTables.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path classesFolder() {
    const char* fixtures = std::getenv("GAME_FIXTURES");
    return fixtures ? fs::path(fixtures) / ".." / ".." / "Classes" : fs::path();
}

std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The table names of Classes/: literals given to a look-up by name, and the name constants
// (k...Table...) that a look-up by name is given; each with a file that asks for it.
std::map<std::string, std::string> tableNamesAskedFor() {
    static const std::regex lookUp(
        R"re((?:design::table|design::rows|dictionaryTableRow|tableNamed)\(\s*([^()]*?)\s*\))re");
    static const std::regex constant(R"re(\b(k\w*Table\w*)\s*=\s*"([^"]+)")re");
    // Name of the constant -> table names (classes of their own may name a constant alike).
    std::multimap<std::string, std::string> constants;
    std::map<std::string, std::string> names;
    std::vector<std::pair<std::string, std::string>> arguments; // argument text, file
    for (const auto& entry : fs::recursive_directory_iterator(classesFolder())) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h"))
            continue;
        const std::string text = readText(entry.path());
        const std::string file = entry.path().filename().string();
        for (std::sregex_iterator it(text.begin(), text.end(), constant), end; it != end; ++it)
            constants.emplace((*it)[1], (*it)[2]);
        for (std::sregex_iterator it(text.begin(), text.end(), lookUp), end; it != end; ++it)
            arguments.emplace_back((*it)[1], file);
    }
    static const std::regex literal(R"re(^"([^"]+)"$)re");
    static const std::regex identifier(R"re((k\w*Table\w*)$)re");
    for (const auto& [argument, file] : arguments) {
        std::smatch match;
        if (std::regex_match(argument, match, literal))
            names.emplace(match[1], file);
        else if (std::regex_search(argument, match, identifier)) {
            const auto [first, last] = constants.equal_range(match[1]);
            for (auto it = first; it != last; ++it)
                names.emplace(it->second, file);
        }
    }
    return names;
}

class DesignTableNamesTest : public ::testing::Test {
protected:
    DesignTableNamesTest() { design::config()->resetForTests(); }
    ~DesignTableNamesTest() override {
        design::config()->resetForTests();
        engine::FileUtils::shared().resetForTests();
    }

    // Writes one design file of the tables, one row each ("a" holds the table's position), and
    // loads it as the resource scene does.
    void load(const std::vector<std::string>& names) {
        std::vector<configwriter::Table> tables;
        for (std::size_t i = 0; i < names.size(); ++i)
            tables.push_back(testsupport::designTable(names[i], {{'a', configwriter::kIntegerColumn}}, {{int(i + 1)}}));
        engine::FileUtils::shared().setSearchPaths({assets.path()});
        testsupport::loadDesignTables(assets, tables);
    }

    testsupport::TempFolder assets;
};

TEST_F(DesignTableNamesTest, EveryTableTheCodeAsksForByNameIsFoundAfterLoading) {
    ASSERT_FALSE(classesFolder().empty()) << "GAME_FIXTURES is not set";
    const std::map<std::string, std::string> asked = tableNamesAskedFor();
    // The scan sees both kinds: tables with a member of their own and tables kept by name.
    ASSERT_TRUE(asked.count("903强化属性表") && asked.count("403强化套装表") && asked.count("jinglian"));
    ASSERT_TRUE(asked.count("功能开放等级表") && asked.count("竞技场奖励") && asked.count("帮派任务奖励表"));
    std::vector<std::string> names;
    for (const auto& entry : asked)
        names.push_back(entry.first);
    load(names);
    for (std::size_t i = 0; i < names.size(); ++i) {
        XDataArray* table = design::table(names[i].c_str());
        EXPECT_NE(nullptr, design::findRow(table, "a", int(i + 1)))
            << names[i] << " (asked for in " << asked.at(names[i]) << ") is not where the loader files it";
    }
}

TEST_F(DesignTableNamesTest, TablesWithAMemberAreFoundByTheirNameInTheirMember) {
    struct Routed {
        const char* name;
        XDataArray* ConfigDataHelper::*member;
    };
    std::vector<Routed> routed;
#define ROUTED_TABLE(member, name, accessor) routed.push_back({name, &ConfigDataHelper::member});
    CONFIG_DATA_ROUTED_TABLES(ROUTED_TABLE)
#undef ROUTED_TABLE
    std::vector<std::string> names;
    for (const Routed& table : routed)
        names.push_back(table.name);
    names.push_back("没有成员的表");
    load(names);
    ConfigDataHelper* config = design::config();
    for (std::size_t i = 0; i < routed.size(); ++i) {
        SCOPED_TRACE(routed[i].name);
        XDataArray* member = config->*(routed[i].member);
        EXPECT_EQ(member, design::table(routed[i].name));
        EXPECT_EQ(nullptr, config->dataDict->valueForKey(routed[i].name));
        EXPECT_NE(nullptr, design::findRow(member, "a", int(i + 1)));
    }
    EXPECT_EQ(config->dataDict->valueForKey("没有成员的表"), design::table("没有成员的表"));
    EXPECT_EQ(1, design::table("没有成员的表")->count());
}

} // namespace
