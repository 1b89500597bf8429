/*
 * Exercises the two clean-ups of downloaded files against real files in a temporary folder. One
 * deletes the names listed in a design table, provided that a switch in the global data is on; the
 * other deletes a fixed set of old data files, depending on the data version that the download
 * manager read last. Table, switch and version live in shared objects, so the fixture resets these
 * around each test. The tests check both what has gone and what must remain.
 */
#include "app/FixHelper.h"

#include "app/DownloadManager.h"
#include "data/ConfigDataHelper.h"
#include "data/GlobalDataObject.h"
#include "engine/base/FileUtils.h"
#include "records/GlobalDataHelper.h"
#include "tests/support/DesignTables.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace {

using testsupport::designRow;

// Looks at the path's last part without following it, so a symbolic link counts as present by
// itself, whatever it points to. Links earlier in the path are still followed.
bool exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

class FixHelperTest : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
    std::string loaddir;

    FixHelperTest() {
        ConfigDataHelper::sharedConfigDataHelper()->resetForTests();
        engine::FileUtils::shared().setWritablePath(folder.path() + "writable/");
        GlobalDataHelper::purgeGlobalData();
        DownloadManager::shared()->resetForTests();
        loaddir = folder.path() + "writable/loaddir/";
    }
    ~FixHelperTest() override {
        GlobalDataHelper::purgeGlobalData();
        ConfigDataHelper::sharedConfigDataHelper()->resetForTests();
        engine::FileUtils::shared().resetForTests();
        DownloadManager::shared()->resetForTests();
    }

    // Adds one row per name and then a row that has no column a, so each run also covers a row
    // without a name to delete.
    void listForDeletion(std::initializer_list<std::string> names) {
        const std::string table = std::string("deleteFilePath");
        for (const std::string& name : names)
            designRow(table, {{"a", name}});
        designRow(table, {{"b", "row without column a"}});
    }
};

TEST_F(FixHelperTest, DeletesListedDownloadsOnlyInsideLoaddir) {
    folder.write("writable/loaddir/old.png", "1");
    folder.write("writable/loaddir/ui/old.plist", "2");
    folder.write("writable/loaddir/kept.png", "3");
    folder.write("writable/outside.txt", "4");
    folder.write("elsewhere/victim.txt", "5");
    // A link inside loaddir that leads out of it: link/victim.txt contains no "..", yet it names a
    // file in another folder, so looking at the text of the name is not enough to reject it.
    ASSERT_EQ(::symlink((folder.path() + "elsewhere").c_str(), (loaddir + "link").c_str()), 0);
    // Only the first two names are files inside loaddir. The others are a missing file, a folder,
    // two ways up with "..", an absolute path and the way through the link; ui/../../outside.txt,
    // for example, ends at writable/outside.txt.
    listForDeletion({"old.png", "ui/old.plist", "missing.png", "ui", "../outside.txt", "ui/../../outside.txt",
                     folder.path() + "elsewhere/victim.txt", "link/victim.txt"});

    // Without the design switch nothing is removed.
    FixHelper::sharedFixHelper()->deleteDownloadFile();
    EXPECT_TRUE(exists(loaddir + "old.png"));

    // The same table is used before and after this line, so the difference between the two runs
    // comes from the switch alone.
    GlobalDataHelper::sharedGlobalDataHelper()->globalDataObject->isDeleteDownloadFile = 1;
    testsupport::LogCapture log;
    FixHelper::sharedFixHelper()->deleteDownloadFile();
    EXPECT_FALSE(exists(loaddir + "old.png"));
    EXPECT_FALSE(exists(loaddir + "ui/old.plist"));
    EXPECT_TRUE(exists(loaddir + "ui")); // a folder is no file to delete
    EXPECT_TRUE(exists(loaddir + "kept.png"));
    EXPECT_TRUE(exists(folder.path() + "writable/outside.txt"));
    EXPECT_TRUE(exists(folder.path() + "elsewhere/victim.txt"));
    // The link itself was not listed and must stay, as must the file behind it.
    EXPECT_TRUE(exists(loaddir + "link"));
    EXPECT_TRUE(log.contains("deleteFilePath: skipped \"link/victim.txt\""));
    EXPECT_TRUE(log.contains("deleteFilePath: skipped \"../outside.txt\""));
}

TEST_F(FixHelperTest, OldDataGoesUnlessTheDataVersionIsAboveFive) {
    const char* old[] = {"config",           "tip_cn.plist",     "content_cn.plist", "fonts/bfonts.png",
                         "fonts/bfonts.fnt", "fonts/xfonts.png", "fonts/xfonts.fnt"};
    // Also writes fonts/other.ttf, which is not in the list, to show that the clean-up removes
    // single files in fonts and not the whole folder.
    auto writeOld = [&] {
        for (const char* name : old)
            folder.write(std::string("writable/loaddir/") + name, "x");
        folder.write("writable/loaddir/fonts/other.ttf", "kept");
    };
    writeOld();
    // 6 is above 5, so the files stay. The version 5 read further down is not above 5, so the same
    // call then removes them; the limit itself belongs to the side that deletes.
    ASSERT_TRUE(DownloadManager::shared()->readVersionText(R"({"resources":[],"data_ver":6})"));
    FixHelper::sharedFixHelper()->deleteOldDataWhenNewClientVersion();
    for (const char* name : old)
        EXPECT_TRUE(exists(loaddir + name)) << name;

    ASSERT_TRUE(DownloadManager::shared()->readVersionText(R"({"resources":[],"data_ver":5})"));
    FixHelper::sharedFixHelper()->deleteOldDataWhenNewClientVersion();
    for (const char* name : old)
        EXPECT_FALSE(exists(loaddir + name)) << name;
    EXPECT_TRUE(exists(loaddir + "fonts/other.ttf"));
    // Nothing there: nothing to do, nothing logged as a failure.
    testsupport::LogCapture log;
    // Calls the deletion directly, without the version check, at a time when all its files have
    // already gone.
    FixHelper::sharedFixHelper()->deleteOldData();
    EXPECT_FALSE(log.contains("can not remove file"));
}

} // namespace
