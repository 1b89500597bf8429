// The settings file: where it is read from, the defaults, and no secret in the log.
#include "data/GameSettings.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

class GameSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::FileUtils::shared().setWritablePath(folder.path() + "writable/");
        engine::FileUtils::shared().setSearchPaths({folder.path() + "package/"});
        folder.write("writable/.keep", "");
    }
    void TearDown() override {
        settings->useFile("");
        engine::FileUtils::shared().resetForTests();
        settings->reload();
    }
    testsupport::TempFolder folder;
    testsupport::LogCapture log;
    GameSettings* settings = GameSettings::shared();
};

TEST_F(GameSettingsTest, TheWritableFolderComesFirstThenThePackage) {
    folder.write("package/settings.json", R"({"scriptArchivePassword": "from package", "port": 7})");
    settings->reload();
    EXPECT_EQ(settings->scriptArchivePassword(), "from package");
    EXPECT_EQ(settings->getInt("port", 0), 7);
    EXPECT_EQ(settings->sourcePath(), folder.path() + "package/settings.json");

    folder.write("writable/settings.json", R"({"scriptArchivePassword": "from writable"})");
    settings->reload();
    EXPECT_EQ(settings->scriptArchivePassword(), "from writable");
    EXPECT_FALSE(settings->has("port")); // one file, not a merge

    // A new writable folder is noticed without a reload.
    folder.write("other/settings.json", R"({"scriptArchivePassword": "other"})");
    engine::FileUtils::shared().setWritablePath(folder.path() + "other/");
    EXPECT_EQ(settings->scriptArchivePassword(), "other");
}

// The log threshold follows "logLevel"; without it, or with a name that is no level, every line is
// written.
TEST_F(GameSettingsTest, LogLevelSetsTheLogThreshold) {
    const std::pair<const char*, engine::LogLevel> cases[] = {
        {R"({"logLevel": "error"})", engine::LogLevel::Error},
        {R"({"logLevel": "info"})", engine::LogLevel::Info},
        {R"({})", engine::LogLevel::Debug},
        {R"({"logLevel": "loud"})", engine::LogLevel::Debug},
    };
    for (const auto& [text, level] : cases) {
        folder.write("writable/settings.json", text);
        settings->reload();
        EXPECT_EQ(level, engine::logThreshold()) << text;
    }
    EXPECT_TRUE(log.contains("GameSettings: unknown logLevel \"loud\", writing every line"));
}

TEST_F(GameSettingsTest, DefaultsForMissingBrokenOrMistypedValues) {
    settings->reload();
    EXPECT_EQ(settings->scriptArchivePassword(), GameSettings::kDefaultScriptArchivePassword);
    EXPECT_EQ(std::string(GameSettings::kDefaultScriptArchivePassword), "pack_tordumelvinar_arc_wudal");

    folder.write("writable/settings.json", R"({"scriptArchivePassword": "secret-in-a-broken-file", )");
    settings->reload();
    EXPECT_EQ(settings->scriptArchivePassword(), GameSettings::kDefaultScriptArchivePassword);
    for (const std::string& line : log.lines())
        EXPECT_EQ(line.find("secret-in-a-broken-file"), std::string::npos) << line;

    folder.write("writable/settings.json", R"({"scriptArchivePassword": 5, "n": "7", "b": 1, "d": 2})");
    settings->reload();
    EXPECT_EQ(settings->scriptArchivePassword(), GameSettings::kDefaultScriptArchivePassword);
    EXPECT_EQ(settings->getInt("n", -1), -1);
    EXPECT_TRUE(settings->getBool("b", true));
    EXPECT_DOUBLE_EQ(settings->getDouble("d", 0), 2.0);
}

// The host names the file the client reads (its --settings option).
TEST_F(GameSettingsTest, AGivenFileReplacesTheLookUp) {
    folder.write("writable/settings.json", R"({"scriptArchivePassword": "from writable"})");
    const std::string given = folder.write("given.json", R"({"scriptArchivePassword": "given"})");
    settings->useFile(given);
    EXPECT_EQ(settings->scriptArchivePassword(), "given");
    EXPECT_EQ(settings->sourcePath(), given);
    // Still the given file after the writable folder changes.
    folder.write("other/settings.json", R"({"scriptArchivePassword": "other"})");
    engine::FileUtils::shared().setWritablePath(folder.path() + "other/");
    EXPECT_EQ(settings->scriptArchivePassword(), "given");

    settings->useFile("");
    EXPECT_EQ(settings->scriptArchivePassword(), "other");
}

TEST_F(GameSettingsTest, AFileThatCannotBeReadIsAnErrorWithItsPath) {
    const std::string broken = R"({"scriptArchivePassword": "secret-in-a-broken-file", )";
    const struct {
        const char* what;
        const char* file;  // written below the temporary folder (nullptr = nothing written)
        const char* given; // given with useFile ("" = the look-up)
        const char* problem;
    } cases[] = {
        {"broken in the writable folder", "writable/settings.json", "", "writable/settings.json:1:"},
        {"broken in the package", "package/settings.json", "", "package/settings.json:1:"},
        {"given and broken", "given.json", "given.json", "given.json:1:"},
        {"given and missing", nullptr, "none.json", "cannot read "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempFolder files;
        engine::FileUtils::shared().setWritablePath(files.path() + "writable/");
        engine::FileUtils::shared().setSearchPaths({files.path() + "package/"});
        if (c.file)
            files.write(c.file, broken);
        settings->useFile(*c.given ? files.path() + c.given : "");
        log.clear();
        std::string problem;
        EXPECT_FALSE(settings->reload(&problem));
        EXPECT_NE(problem.find(files.path()), std::string::npos) << problem;
        EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
        EXPECT_TRUE(log.contains(problem));
        EXPECT_EQ(settings->scriptArchivePassword(), GameSettings::kDefaultScriptArchivePassword);
        EXPECT_TRUE(settings->sourcePath().empty());
        for (const std::string& line : log.lines())
            EXPECT_EQ(line.find("secret-in-a-broken-file"), std::string::npos) << line;
    }
    // A value that is no object is not a settings file either.
    settings->useFile(folder.write("list.json", "[1, 2]"));
    std::string problem;
    EXPECT_FALSE(settings->reload(&problem));
    EXPECT_NE(problem.find("list.json is not a JSON object"), std::string::npos) << problem;
    // No file at all is not an error: the defaults are the design's.
    settings->useFile("");
    engine::FileUtils::shared().setWritablePath(folder.path() + "writable/");
    engine::FileUtils::shared().setSearchPaths({folder.path() + "package/"});
    EXPECT_TRUE(settings->reload());
}

// Where a file does not parse: its path, line and column, as editors and compilers name a place.
TEST_F(GameSettingsTest, AParseErrorNamesItsLineAndColumn) {
    const std::string path = folder.write("given.json", "{\n  \"logLevel\": \"info\",\n  \"resourceHost\" \"x\"\n}\n");
    settings->useFile(path);
    std::string problem;
    EXPECT_FALSE(settings->reload(&problem));
    EXPECT_EQ(problem.rfind(path + ":3:", 0), 0u) << problem;
    EXPECT_TRUE(log.contains(path + ":3:"));
}

// One warning for each key that is no setting or holds the wrong kind of value, naming the key and
// the default that holds instead; never the value, never a secret default.
TEST_F(GameSettingsTest, UnknownAndMistypedKeysWarnOnceEachWithTheDefault) {
    const std::string path = folder.write("given.json", R"({"logLevl": "info", "serverApiTransportId": "7",
        "resourceHost": 3, "serverApiKey": 12, "kitUaid": 5, "customerServiceAllowHttp": true,
        "somethingElseEntirely": "v4lue-in-the-file"})");
    settings->useFile(path);
    log.clear();
    EXPECT_TRUE(settings->reload());
    const struct {
        const char* key;
        const char* warning; // empty: no warning for the key
    } cases[] = {
        {"\"logLevl\"", "unknown key \"logLevl\" ignored; did you mean \"logLevel\"? (default \"debug\")"},
        {"\"serverApiTransportId\"", "\"serverApiTransportId\" must be an integer; using the default 100000000"},
        {"\"resourceHost\"", "\"resourceHost\" must be text; using the default \"\" (nothing to fetch)"},
        {"\"serverApiKey\"", "\"serverApiKey\" must be text; using the default the built-in key (not logged)"},
        {"\"somethingElseEntirely\"", "unknown key \"somethingElseEntirely\" ignored"},
        {"\"kitUaid\"", ""},
        {"\"customerServiceAllowHttp\"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        int lines = 0;
        for (const std::string& line : log.lines())
            lines += line.find(c.key) != std::string::npos ? 1 : 0;
        EXPECT_EQ(lines, *c.warning ? 1 : 0);
        if (*c.warning) {
            EXPECT_TRUE(log.contains(path + ": " + c.warning));
        }
    }
    for (const std::string& line : log.lines())
        EXPECT_EQ(line.find("v4lue-in-the-file"), std::string::npos) << line;
    EXPECT_EQ(settings->serverApiTransportId(), GameSettings::kDefaultServerApiTransportId);
    EXPECT_EQ(settings->serverApiKey(), GameSettings::kDefaultServerApiKey);
}

} // namespace
