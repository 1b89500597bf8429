/*
 * Writes settings through the shared UserDefaults and reads them back, with reloadFromFile
 * standing in for a restart of the game. The store is one object for the whole process, so the
 * fixture gives it a new writable folder before a test and empties it afterwards. Values live in
 * memory until flush writes them to userdefaults.xml in the writable folder. The tests therefore
 * follow the pattern set, flush, reload, get, and leave out the flush where they want to see a
 * value lost.
 */
#include "engine/base/UserDefaults.h"
#include "engine/base/FileUtils.h"

#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace {

using engine::FileUtils;
using engine::UserDefaults;

class UserDefaultsStore : public ::testing::Test {
protected:
    // The path comes first, because the reload reads from whatever folder is current and also
    // discards values left in memory.
    void SetUp() override {
        FileUtils::shared().setWritablePath(folder.path());
        store.reloadFromFile();
    }
    void TearDown() override {
        // This has to run while the path still points at the test's folder, so that the reset
        // applies to the file there.
        store.resetStore(); // nothing unflushed may follow us into the next test's folder
        FileUtils::shared().resetForTests();
    }
    // The name is appended without a separator, so folder.path() has to end in a slash.
    bool storeFileExists() const { return std::filesystem::exists(folder.path() + "userdefaults.xml"); }

    testsupport::TempFolder folder;
    UserDefaults& store = UserDefaults::shared();
};

TEST_F(UserDefaultsStore, ValuesSurviveARestart) {
    // Outer blanks, a line break, a tab, quotes and markup characters are what XML reading may
    // trim, normalise or misread unless they are escaped.
    const std::string awkward = "  two\nlines\twith \"quotes\" <&> 中文 ";
    store.setInteger("Key_Curr_Res_Version", 11);
    // The smallest int is spelled as a subtraction because 2147483648 itself does not fit an int.
    store.setInteger("negative", -2147483647 - 1);
    store.setString("SocketHelper_CurrServerInfo", awkward);
    store.setString("empty", "");
    store.setBool("XYesNoTipDialog_Type_3", true);
    store.setBool("off", false);
    // Neither 0.1f nor 1/3 is exact in binary, so the equality checks below hold only if enough
    // digits are written: up to 9 for a float and 17 for a double.
    store.setFloat("volume", 0.1f);
    store.setDouble("ratio", 1.0 / 3.0);
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(store.storePath(), folder.path() + "userdefaults.xml");
    EXPECT_TRUE(storeFileExists());

    store.reloadFromFile();
    EXPECT_EQ(store.getInteger("Key_Curr_Res_Version"), 11);
    EXPECT_EQ(store.getInteger("negative"), -2147483647 - 1);
    EXPECT_EQ(store.getString("SocketHelper_CurrServerInfo"), awkward);
    EXPECT_TRUE(store.has("empty"));
    // A stored empty string counts as present and must win over the fallback.
    EXPECT_EQ(store.getString("empty", "fallback"), "");
    EXPECT_TRUE(store.getBool("XYesNoTipDialog_Type_3"));
    EXPECT_FALSE(store.getBool("off", true));
    EXPECT_EQ(store.getFloat("volume"), 0.1f);
    EXPECT_EQ(store.getDouble("ratio"), 1.0 / 3.0);
}

TEST_F(UserDefaultsStore, AbsentKeysGiveTheFallback) {
    store.setString("word", "north");
    struct Case {
        const char* key;
        bool present;
    };
    for (Case c : {Case{"UD_SceneShowRoleMaxNum", false}, Case{"word", true}}) {
        EXPECT_EQ(store.has(c.key), c.present) << c.key;
        // A word is not a number, so every numeric reader falls back as well.
        EXPECT_EQ(store.getInteger(c.key, 20), 20) << c.key;
        EXPECT_EQ(store.getDouble(c.key, 2.5), 2.5) << c.key;
        EXPECT_TRUE(store.getBool(c.key, true)) << c.key;
    }
    EXPECT_EQ(store.getString("UD_SceneShowRoleMaxNum", "x"), "x");
    EXPECT_FALSE(store.getBool("UD_SceneShowRoleMaxNum"));

    store.setInteger("MusicVolue", 0); // a stored zero is present, unlike an absent key
    EXPECT_TRUE(store.has("MusicVolue"));
    EXPECT_EQ(store.getInteger("MusicVolue", 15), 0);
    store.remove("MusicVolue");
    EXPECT_FALSE(store.has("MusicVolue"));
}

TEST_F(UserDefaultsStore, OnlyFlushedValuesReachTheFile) {
    store.setInteger("kept", 1);
    store.flush();
    store.setInteger("kept", 2);
    store.setInteger("lost", 3);
    // The reload throws away memory, so the 2 falls back to the flushed 1 and "lost" disappears.
    store.reloadFromFile();
    EXPECT_EQ(store.getInteger("kept"), 1);
    EXPECT_FALSE(store.has("lost"));

    // A removal is a change like any other and needs its own flush to reach the file.
    store.remove("kept");
    store.flush();
    store.reloadFromFile();
    EXPECT_FALSE(store.has("kept"));
}

TEST_F(UserDefaultsStore, ResetDropsTheWholeStore) {
    store.setInteger("Key_Curr_Res_Version", 7);
    store.setString("SocketHelper_CurrServerInfo", "host_1_2_name_0");
    store.flush();
    // With one value on disk and one in memory, the reset has to clear both places.
    store.setInteger("unflushed", 1);

    store.resetStore();
    EXPECT_FALSE(storeFileExists());
    EXPECT_FALSE(store.has("Key_Curr_Res_Version"));
    EXPECT_FALSE(store.has("unflushed"));

    store.setInteger("Key_Curr_Res_Version", 11);
    store.flush();
    store.reloadFromFile();
    EXPECT_EQ(store.getInteger("Key_Curr_Res_Version"), 11);
    EXPECT_FALSE(store.has("SocketHelper_CurrServerInfo"));
}

TEST_F(UserDefaultsStore, FollowsTheWritableFolder) {
    testsupport::TempFolder other;
    store.setInteger("here", 1); // not flushed: written here when the folder changes
    FileUtils::shared().setWritablePath(other.path());
    EXPECT_EQ(store.storePath(), other.path() + "userdefaults.xml");
    EXPECT_FALSE(store.has("here"));
    store.setInteger("there", 2);
    store.flush();

    FileUtils::shared().setWritablePath(folder.path());
    // No reload is called here: the change of folder alone makes the store read the other file.
    EXPECT_EQ(store.getInteger("here"), 1);
    EXPECT_FALSE(store.has("there"));
    store.resetStore();
}

TEST_F(UserDefaultsStore, BrokenOrUnwritableStoreIsReportedNotFatal) {
    // The text ends inside the entry tag, so even the complete-looking key and value must not be
    // taken over.
    folder.write("userdefaults.xml", "<userdefaults><entry key=\"a\" value=\"1\"");
    testsupport::LogCapture log;
    store.reloadFromFile();
    EXPECT_FALSE(store.has("a"));
    EXPECT_TRUE(log.contains("userdefaults.xml"));

    store.setInteger("a", 5);
    EXPECT_TRUE(store.flush()); // the broken file is replaced by a good one
    store.reloadFromFile();
    EXPECT_EQ(store.getInteger("a"), 5);

    // This folder does not exist, so the file cannot be created and flush has to return false.
    FileUtils::shared().setWritablePath(folder.path() + "missing-folder");
    store.setInteger("b", 1);
    log.clear();
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(log.contains("missing-folder"));
    // Dropping "b" first leaves nothing pending that the change of folder below would try to
    // write.
    store.resetStore();
    FileUtils::shared().setWritablePath(folder.path());
}

} // namespace
