/*
 * Tests path lookup and whole-file access against real temporary folders. The fixture gives the
 * shared FileUtils two search folders and a separate writable folder, and the tests check which of
 * them a relative name reaches. Reads and existence tests go through the search folders in order,
 * while writes, new folders and removals go to the writable folder. Because the tested object is
 * shared, it is reset before and after each test. Failures are checked by the return value and
 * often by the captured log lines too.
 */
#include "engine/base/FileUtils.h"

#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sys/stat.h>

namespace {

using engine::FileUtils;

// A package folder with two asset folders searched in order, and a writable folder.
class Files : public ::testing::Test {
protected:
    void SetUp() override {
        files.resetForTests();
        files.setWritablePath(writable.path());
        files.setSearchPaths({first.path(), second.path()});
    }
    void TearDown() override { files.resetForTests(); }

    FileUtils& files = FileUtils::shared();
    // The tests append names straight to path(), so it has to end with a slash.
    testsupport::TempFolder first, second, writable;
};

TEST_F(Files, WritableAndSearchPathsEndWithASlash) {
    struct Case {
        std::string given, expected;
    };
    const std::string cwd = std::filesystem::current_path().string();
    const Case cases[] = {
        {"/data/game", "/data/game/"},
        {"/data/game/", "/data/game/"},
        {"relative/dir", cwd + "/relative/dir/"},
        {"", cwd + "/"},
    };
    // Both setters follow one rule: a relative path is completed from the current folder, and a
    // slash is added only where none ends the path.
    for (const Case& c : cases) {
        files.setWritablePath(c.given);
        EXPECT_EQ(files.writablePath(), c.expected) << c.given;
        files.setSearchPaths({c.given});
        EXPECT_EQ(files.searchPaths(), std::vector<std::string>{c.expected}) << c.given;
    }
}

TEST_F(Files, ResolvesThroughTheSearchPathsInOrder) {
    first.write("both.txt", "first");
    second.write("both.txt", "second");
    second.write("ui/only-second.plist", "x");
    writable.write("loaddir/config", "x");

    struct Case {
        std::string name, expected;
    };
    // A name found in no search folder comes back unchanged, which is how a caller sees that the
    // lookup failed; an absolute path also stays as it is.
    const Case cases[] = {
        {"both.txt", first.path() + "both.txt"},
        {"ui/only-second.plist", second.path() + "ui/only-second.plist"},
        {"/etc/absolute-stays", "/etc/absolute-stays"},
        {"loaddir/config", "loaddir/config"}, // the writable folder is not searched
        {"missing.png", "missing.png"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(files.fullPathFor(c.name), c.expected) << c.name;

    // The order must stay as it was: with second moved to the front, both.txt would resolve there.
    files.addSearchPath(second.path(), true); // already listed: ignored
    EXPECT_EQ(files.fullPathFor("both.txt"), first.path() + "both.txt");
    // The same name is asked for again after the order changes, so an answer remembered from the
    // old order would fail here.
    files.setSearchPaths({second.path(), first.path()});
    EXPECT_EQ(files.fullPathFor("both.txt"), second.path() + "both.txt");
    // This name came back unresolved before; listing the writable folder must make it findable, so
    // a failed lookup may not stick either.
    files.addSearchPath(writable.path(), true);
    EXPECT_EQ(files.fullPathFor("loaddir/config"), writable.path() + "loaddir/config");
}

TEST_F(Files, MissingFileNoticeCanBeSilenced) {
    testsupport::LogCapture log;
    files.fullPathFor("ui/missing.png");
    EXPECT_EQ(log.count("file not found: ui/missing.png"), 1u);

    files.setMissingFileNotice(false);
    // Drops the line of the first lookup, so that only the silenced calls are judged below.
    log.clear();
    files.fullPathFor("ui/missing.png");
    std::string data;
    EXPECT_FALSE(files.readAll("ui/missing.png", data));
    EXPECT_TRUE(log.lines().empty());
    // Switched on again first, so that the silence of exists() is its own and not due to the
    // switch.
    files.setMissingFileNotice(true);

    EXPECT_FALSE(files.exists("ui/missing.png")); // existence tests never give the notice
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(Files, ExistenceOfFilesAndFolders) {
    second.write("zip_file/n_version.txt", "11");
    struct Case {
        std::string path;
        bool file, folder;
    };
    const Case cases[] = {
        {"zip_file/n_version.txt", true, false},
        {"zip_file", false, true},
        {second.path() + "zip_file/n_version.txt", true, false},
        {writable.path() + "zip_file/n_version.txt", false, false},
        {"", false, false},
    };
    // The two tests exclude each other: "zip_file" is a folder and therefore not an existing file.
    // The absolute path under the writable folder finds nothing, since the search folders do not
    // apply to it.
    for (const Case& c : cases) {
        EXPECT_EQ(files.exists(c.path), c.file) << c.path;
        EXPECT_EQ(files.folderExists(c.path), c.folder) << c.path;
    }
}

TEST_F(Files, ReadsAndWritesWholeFilesAsBytes) {
    // The length must be given because the first byte is zero, where a C string would end: 5 bytes
    // plus the 6 letters of "config" make 11. The literal is split because the c would otherwise
    // be read as another hex digit of \xff.
    const std::string bytes("\x00\x01\r\n\xff"
                            "config",
                            11);
    second.write("config", bytes);
    // Old content must be replaced by the read, not added to.
    std::string data = "stale";
    ASSERT_TRUE(files.readAll("config", data));
    EXPECT_EQ(data, bytes);

    ASSERT_TRUE(files.writeAll("loaddir.bin", bytes)); // relative: inside the writable folder
    EXPECT_EQ(writable.read("loaddir.bin"), bytes);
    // The new content is shorter than the old, so a write that did not truncate would leave the
    // old tail behind.
    ASSERT_TRUE(files.writeAll(writable.path() + "loaddir.bin", "new"));
    EXPECT_EQ(writable.read("loaddir.bin"), "new");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(writable.path()), {}), 1); // no leftovers

    testsupport::LogCapture log;
    // Missing parent folders are not created by a write; it fails and logs the path.
    EXPECT_FALSE(files.writeAll("no/such/folder/file", "x"));
    EXPECT_TRUE(log.contains("no/such/folder/file"));
    EXPECT_FALSE(files.readAll(first.path(), data)); // a folder is not a file
    // A failed read empties the buffer, which still held the bytes of the first read.
    EXPECT_TRUE(data.empty());
}

TEST_F(Files, CreatesFoldersAndRemovesFilesInTheWritableFolder) {
    // Makes the missing parent folders as well, in one call.
    ASSERT_TRUE(files.createFolder("loaddir/map/1001"));
    EXPECT_TRUE(files.folderExists(writable.path() + "loaddir/map/1001"));
    EXPECT_TRUE(files.createFolder(writable.path() + "loaddir")); // already there
    struct stat info {};
    ASSERT_EQ(::stat((writable.path() + "loaddir").c_str(), &info), 0);
    // umask() can only be read by setting it, so it is set to 0 and put back at once.
    mode_t mask = ::umask(0);
    ::umask(mask);
    // Folders are made with full permissions less the process mask: a mask of 022 gives 0755.
    EXPECT_EQ(info.st_mode & 0777, 0777 & ~mask);

    // A relative removal names a file of the writable folder, never a package file.
    first.write("loaddir/config", "package");
    writable.write("loaddir/config", "download");
    EXPECT_TRUE(files.removeFile("loaddir/config"));
    EXPECT_FALSE(std::filesystem::exists(writable.path() + "loaddir/config"));
    EXPECT_TRUE(std::filesystem::exists(first.path() + "loaddir/config"));

    testsupport::LogCapture log;
    EXPECT_FALSE(files.removeFile("loaddir/config")); // nothing there: quietly false
    EXPECT_TRUE(log.lines().empty());
    writable.write("blocker", "a file where a folder should go");
    // "blocker" is a plain file, so no folder can be made beneath it; the call fails with one log
    // line.
    EXPECT_FALSE(files.createFolder("blocker/sub"));
    EXPECT_EQ(log.lines().size(), 1u);
}

} // namespace
