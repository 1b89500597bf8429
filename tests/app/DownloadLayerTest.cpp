// The resource update screen inside the resource scene: the network update of the packages above
// the installed version from a real HTTP server, retries after failures, the first-run unpacking of
// the packages shipped in the application, all with zips made in the test.
#include "app/DownloadLayer.h"
#include "app/LoadResourcesScene.h"
#include "engine/scene/Director.h"
#include "engine/ui/SystemFontLabel.h"
#include "tests/app/AppShellFixture.h"
#include "tests/app/ZipMaker.h"
#include "tests/engine/net/LocalHttpServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/NodeQueries.h"
#include "ui/LoadingLayer.h"
#include "ui/RichTextOneLine.h"
#include "ui/YesNoDialog.h"

#include <sys/stat.h>

#include <filesystem>

namespace {

using apptest::AppShellFixture;
using apptest::ZipMaker;
using httptest::LocalHttpServer;

// Follows symbolic links and is true for folders as well as files; a failing stat for whatever
// reason counts as absent.
bool exists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

class DownloadLayerTest : public AppShellFixture {
protected:
    // The server member is built before this body runs, so its address is known when the settings
    // name it as the resource host. Download_5 takes the size and then a suffix, which is
    // Download_4 on a first install and nothing otherwise.
    DownloadLayerTest() {
        writeTexts({{"Download_5", "fetch %s%s"}, {"Download_4", " (first)"}, {"Download_11", "res %d"}});
        writeSettings("{\"resourceHost\": \"" + server.url("") + "\"}");
    }

    // Packs one file into an archive and returns the archive's bytes, ready to be a server reply
    // or a shipped package. The scratch file has the same name each time and is removed after
    // reading. A failed write is reported, but the test goes on.
    std::string zip(const std::string& fileName, const std::string& text) {
        const std::string path = folder.path() + "zip.tmp";
        EXPECT_TRUE(ZipMaker::write(path, {{fileName, text}}));
        std::string bytes = ZipMaker::read(path);
        std::remove(path.c_str());
        return bytes;
    }
    // Package 8, for example, is /client/res8.zip and holds pkg/res8.txt with the text v8, so that
    // file's presence in the loaddir proves that the package was unpacked. The body is a proper
    // archive even with an error status, so a 404 fails by its status alone. Calling it again for
    // a version replaces the earlier reply.
    void servePackage(int version, int status = 200) {
        server.route("/client/res" + std::to_string(version) + ".zip",
                     {status, zip("pkg/res" + std::to_string(version) + ".txt", "v" + std::to_string(version))});
    }
    // A new director each time: a table of cases starts the scene once per case.
    LoadResourcesScene* start() {
        engine::Director::shared().resetForTests();
        scene = LoadResourcesScene::create();
        engine::Director::shared().start(scene);
        driver.step();
        return scene;
    }
    // Needs a running scene, so start() comes first. Gives null both when no child has the tag and
    // when that child is another type, which lets the tests poll it until the dialog appears.
    YesNoDialog* dialog(int tag) {
        return dynamic_cast<YesNoDialog*>(engine::Director::shared().runningScene()->childByTag(tag));
    }
    // Becomes null once the update screen has left the scene; the tests wait for that as the sign
    // that the update has ended.
    DownloadLayer* screen() { return testsupport::firstNodeOfType<DownloadLayer>(scene); }
    // Reads 0 when no package has been installed yet.
    int installed() { return engine::UserDefaults::shared().getInteger(DownloadManager::kResVersionKey); }
    std::string loaddir(const std::string& name) { return folder.path() + "writable/loaddir/" + name; }

    LocalHttpServer server;
    LoadResourcesScene* scene = nullptr;
};

TEST_F(DownloadLayerTest, FetchesThePackagesAboveTheInstalledVersionInFileOrder) {
    folder.write("writable/loaddir/spt/spt.p", "archive");
    engine::UserDefaults::shared().setInteger(DownloadManager::kResVersionKey, 7);
    // With version 7 installed, package 5 is dropped and 8 and 9 remain. The list under 1.5.5 adds
    // its own package 9 behind them, so the order is 8, 9, 9 and the total 700 + 800 + 2 = 1502
    // kilobytes.
    server.route("/client/n_version.txt",
                 {200, R"({"resources":[{"v":5,"m":100},{"v":8,"m":700},{"v":9,"m":800}],"1.5.5":[{"v":9,"m":2}]})"});
    for (int version : {8, 9})
        servePackage(version);
    testsupport::LogCapture log;
    start();
    ASSERT_TRUE(stepUntil([&] { return dialog(DownloadLayer::kConfirmTag) != nullptr; }));
    // 1502 kilobytes are above a thousand and show as 1.50M. The suffix is empty because a version
    // is already installed.
    EXPECT_EQ(dialog(DownloadLayer::kConfirmTag)->message(), "fetch 1.50M");
    const std::vector<VersionInfo>& packages = screen()->packages();
    ASSERT_EQ(packages.size(), 3u);
    EXPECT_EQ(packages[0].version, 8);
    EXPECT_EQ(packages[1].version, 9);
    EXPECT_EQ(packages[2].version, 9);
    EXPECT_EQ(screen()->totalKilobytes(), 1502);

    // In this dialog the "no" callback is the one that goes on: the packages are fetched only
    // after it.
    dialog(DownloadLayer::kConfirmTag)->noClicked(nullptr);
    ASSERT_TRUE(stepUntil([&] { return screen() == nullptr; }));
    EXPECT_EQ(installed(), 9);
    EXPECT_TRUE(exists(loaddir("pkg/res8.txt")));
    EXPECT_TRUE(exists(loaddir("pkg/res9.txt")));
    auto* label = dynamic_cast<engine::SystemFontLabel*>(scene->childByTag(LoadResourcesScene::kResourceLabelTag));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->string(), "res 9");
    // Package 9 twice (the client-version list repeats it), package 5 never.
    int fetched9 = 0;
    for (const LocalHttpServer::Received& request : server.received()) {
        EXPECT_NE(request.target, "/client/res5.zip");
        // The comparison adds 1 for a match and 0 otherwise.
        fetched9 += request.target == "/client/res9.zip";
    }
    EXPECT_EQ(fetched9, 2);
    // The table loading follows.
    ASSERT_TRUE(stepUntil([&] { return scene->totalSteps() != 0; }));
}

TEST_F(DownloadLayerTest, TheProgressTipIsCutBetweenCharacters) {
    std::string chinese;
    for (int i = 0; i < 30; ++i)
        chinese += "中";
    // Rewriting the texts drops those of the constructor, so Download_5 is listed again for the
    // confirm dialog. The tip begins with 1 + 30 * 3 = 91 bytes, which is longer than what can be
    // shown; the single x shifts the characters so that the limit does not fall on a boundary.
    writeTexts({{"Download_5", "fetch %s%s"}, {"Download_10", "x" + chinese + "%.0fK"}});
    engine::UserDefaults::shared().setInteger(DownloadManager::kResVersionKey, 7);
    server.route("/client/n_version.txt", {200, R"({"resources":[{"v":8,"m":700}]})"});
    start();
    ASSERT_TRUE(stepUntil([&] { return dialog(DownloadLayer::kConfirmTag) != nullptr; }));
    // Calling the progress callback directly fills the tip while the confirm dialog still waits,
    // so no package has to be downloaded for it.
    screen()->onProgress(0, 0, 0);
    auto* tip = dynamic_cast<RichTextOneLine*>(screen()->loadingLayer()->childByTag(LoadingLayer::kTipTag));
    ASSERT_NE(tip, nullptr);
    std::string shown;
    // The tip may hold its text in several units, so they are joined before the comparison.
    for (const TextInfo& unit : tip->units())
        shown += unit.text;
    // 69 bytes would end inside the 23rd character: 22 whole ones are shown.
    EXPECT_EQ(shown, "x" + chinese.substr(0, 22 * 3));
}

TEST_F(DownloadLayerTest, AFailedPackageIsRetriedAndTheUpdateGoesOnFromThere) {
    folder.write("writable/loaddir/spt/spt.p", "archive");
    // No version is stored, so all three packages count as new and their sizes add up to 3K.
    server.route("/client/n_version.txt", {200, R"({"resources":[{"v":1,"m":1},{"v":2,"m":1},{"v":3,"m":1}]})"});
    servePackage(1);
    servePackage(2, 404);
    // The transfer itself succeeds here with status 200, so the failure can only show up when the
    // archive is opened.
    server.route("/client/res3.zip", {200, "not a zip archive"});
    start();
    ASSERT_TRUE(stepUntil([&] { return dialog(DownloadLayer::kConfirmTag) != nullptr; }));
    // A first install offers the whole set.
    EXPECT_EQ(dialog(DownloadLayer::kConfirmTag)->message(), "fetch 3K (first)");
    dialog(DownloadLayer::kConfirmTag)->noClicked(nullptr);

    // One row for each expected failure, in the order the packages fail. The mend function changes
    // the server's reply so that the next attempt at the same package succeeds.
    struct Round {
        const char* name;
        int failing; // the package that fails this round, 0: none
        std::function<void()> mend;
        int installedAfter;
    };
    // Network failure (error 1), then a damaged archive (error 3): each shows the retry dialog,
    // the installed version stays at the last good package, the retry starts the failed one.
    const Round rounds[] = {
        {"network failure", 2, [&] { servePackage(2); }, 1},
        {"damaged archive", 3, [&] { servePackage(3); }, 2},
    };
    for (const Round& round : rounds) {
        SCOPED_TRACE(round.name);
        ASSERT_TRUE(stepUntil([&] { return dialog(PackageDownloadLayer::kRetryTag) != nullptr; }));
        EXPECT_EQ(installed(), round.installedAfter);
        // The current index still points at the failed package, which is where the retry takes up
        // the update: package 2 in the first round, package 3 in the second.
        EXPECT_EQ(screen()->packages()[screen()->currentIndex()].version, round.failing);
        // A failed attempt leaves no partial or damaged download behind for the next one.
        EXPECT_FALSE(exists(loaddir(XDownload::kDownloadFileName)));
        // The reply is mended before the click, because the click starts the new request and would
        // otherwise meet the old failure again.
        round.mend();
        dialog(PackageDownloadLayer::kRetryTag)->noClicked(nullptr);
    }
    ASSERT_TRUE(stepUntil([&] { return screen() == nullptr; }));
    EXPECT_EQ(installed(), 3);
}

TEST_F(DownloadLayerTest, VersionFileProblemsOfferToCheckAgain) {
    folder.write("writable/loaddir/spt/spt.p", "archive");
    // The key is "resource" and not "resources", so the file is proper JSON without the list. That
    // counts as a problem to retry, whereas the empty list served afterwards is a valid answer
    // meaning nothing to do.
    server.route("/client/n_version.txt", {200, R"({"resource":[]})"});
    start();
    ASSERT_TRUE(stepUntil([&] { return dialog(PackageDownloadLayer::kCheckRetryTag) != nullptr; }));
    server.route("/client/n_version.txt", {200, R"({"resources":[]})"});
    dialog(PackageDownloadLayer::kCheckRetryTag)->noClicked(nullptr);
    // Nothing listed: the update ends and the table loading follows.
    ASSERT_TRUE(stepUntil([&] { return screen() == nullptr; }));
    EXPECT_EQ(installed(), 0);
    ASSERT_TRUE(stepUntil([&] { return scene->totalSteps() != 0; }));
}

TEST_F(DownloadLayerTest, TheFirstStartUnpacksOnlyTheShippedPackagesItCouldCopy) {
    struct Case {
        const char* name;
        std::vector<int> shipped; // packages present in the application
        int installedAfter;
        int flagAfter;
    };
    // The shipped version file lists packages 1 and 2 in each case; only the zips beside it
    // differ. With package 2 missing, package 1 is still unpacked and the flag is stored as 1.
    // With neither present, version and flag both stay at 0.
    const Case cases[] = {
        {"all shipped", {1, 2}, 2, 1},
        {"the second one missing", {1}, 1, 1},
        {"none listed present", {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the stored version and flag, the unpacked files and the
        // shipped zips all go first. Otherwise shipped2.txt from the first case would still be
        // found in the second.
        engine::UserDefaults::shared().resetStore();
        std::filesystem::remove_all(folder.path() + "writable/loaddir");
        std::filesystem::remove_all(folder.path() + "package/zip_file");
        folder.write("writable/loaddir/spt/spt.p", "archive");
        folder.write("package/zip_file/n_version.txt", R"({"resources":[{"v":1,"m":1},{"v":2,"m":1}]})");
        for (int version : c.shipped)
            folder.write("package/zip_file/res" + std::to_string(version) + ".zip",
                         zip("shipped" + std::to_string(version) + ".txt", "s"));
        // The network update that follows finds nothing new.
        server.route("/client/n_version.txt", {200, R"({"resources":[]})"});
        // Capturing begins before the start so that messages logged while the scene is made are
        // caught too.
        testsupport::LogCapture log;
        start();
        // The scene's own flag is 1 right after the start in all three cases, even where no zip is
        // present; the stored flag checked below is the outcome of the unpacking.
        ASSERT_EQ(scene->unpackFlag(), 1);
        ASSERT_TRUE(stepUntil([&] { return scene->totalSteps() != 0; }));
        EXPECT_EQ(installed(), c.installedAfter);
        EXPECT_EQ(engine::UserDefaults::shared().getInteger(DownloadManager::kUncompressFlagKey), c.flagAfter);
        // Compares two truths: the second package's file must be there exactly when version 2 was
        // reached, and must be absent otherwise.
        EXPECT_EQ(exists(loaddir("shipped2.txt")), c.installedAfter == 2);
        EXPECT_TRUE(log.contains("local checked = 1"));
        EXPECT_TRUE(log.contains("network checked"));
        // Drops what the client still holds from this case before the next one replaces the
        // director and the server's reply.
        engine::HttpClient::shared().resetForTests();
    }
}

TEST(DownloadLayerSizeText, KilobytesUpToAThousandMegabytesAbove) {
    EXPECT_EQ(PackageDownloadLayer::sizeText(1500), "1.50M");
    EXPECT_EQ(PackageDownloadLayer::sizeText(1000), "1000K");
    EXPECT_EQ(PackageDownloadLayer::sizeText(0), "0K");
}

} // namespace
