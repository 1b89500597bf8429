/*
 * Checks how the download manager turns version files into package lists, whether they come from a
 * local HTTP server, from a file on disk or straight from a text. The network tests set a reply
 * with serve() and then call fetch(), which steps frames until the completion reports. The manager
 * is one shared object, so the fixture resets it before and after each test, and the decision
 * table does so again for each case. Several checks look at the lists after a failure, because a
 * rejected file must leave them unchanged.
 */
#include "app/DownloadManager.h"

#include "engine/base/FileUtils.h"
#include "engine/net/HttpClient.h"
#include "tests/engine/net/LocalHttpServer.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "engine/base/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

namespace {

using httptest::LocalHttpServer;

class DownloadManagerTest : public ::testing::Test {
protected:
    testsupport::FrameDriver driver;
    testsupport::TempFolder folder;
    LocalHttpServer server;
    // The shared manager, not owned by the fixture; its state would carry over to the next test
    // without the resets.
    DownloadManager* manager = DownloadManager::shared();

    DownloadManagerTest() {
        engine::FileUtils::shared().setWritablePath(folder.path() + "writable/");
        manager->resetForTests();
    }
    ~DownloadManagerTest() override {
        // The client is reset first, while the server and the frame driver still exist: members
        // are destroyed only after this body has run.
        engine::HttpClient::shared().resetForTests();
        engine::FileUtils::shared().resetForTests();
        manager->resetForTests();
    }

    // Fetches through the real HTTP client, stepping frames until the completion has run; the
    // completion's outcome, or -1 when it never ran.
    int fetch(bool mapAndModel, const std::string& url) {
        // Three states are needed so that a completion that never ran is not taken for one that
        // reported failure.
        int outcome = -1;
        auto done = [&outcome](bool ok) { outcome = ok ? 1 : 0; };
        if (mapAndModel)
            manager->checkMapAndModelUpdate(url, done);
        else
            manager->checkUpdate(url, done);
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // A completion that has already run inside the check call leaves 0 or 1 here, and no frame
        // is stepped. The deadline keeps a lost reply from hanging the test.
        while (outcome < 0 && std::chrono::steady_clock::now() < end) {
            driver.step();
            engine::MainThreadQueue::shared().waitForTask(std::chrono::milliseconds(2));
        }
        return outcome;
    }

    // Serving a path again replaces its reply, so one test can change the version file between two
    // fetches.
    void serve(const std::string& path, const std::string& body, int status = 200) {
        LocalHttpServer::Reply reply;
        reply.status = status;
        reply.body = body;
        server.route(path, reply);
    }
};

TEST_F(DownloadManagerTest, StoragePathIsLoaddirOfTheWritableFolderWithASlash) {
    EXPECT_EQ(manager->getStoragePath(), folder.path() + "writable/loaddir/");
    // The path is given without an ending slash and comes back with one, so a file name can be
    // appended directly.
    manager->setStoragePath("/tmp/elsewhere");
    EXPECT_EQ(manager->getStoragePath(), "/tmp/elsewhere/");
}

// Each case starts from a resource list holding one package (number 99), so that a failure can be
// seen to leave the lists as they were.
TEST_F(DownloadManagerTest, ResourceVersionFileDecisionTable) {
    // A row pairs a reply with all that the manager should hold afterwards. The list under 1.5.5
    // is taken as the one for this client version; a list under another version, such as 1.4.0, is
    // ignored without making the file fail.
    struct Case {
        const char* name;
        int status;
        const char* body;
        int outcome;
        std::vector<int> resources;
        std::vector<int> clientVersion;
        int dataVersion;
    } cases[] = {
        {"full file",
         200,
         R"({"resources":[{"v":1,"m":300},{"v":2,"m":40}],"data_ver":7,"test":1,"1.5.5":[{"v":5,"m":9}]})",
         1,
         {1, 2},
         {5},
         7},
        {"empty list", 200, R"({"resources":[]})", 1, {}, {}, 0},
        {"other client version only", 200, R"({"resources":[{"v":3,"m":1}],"1.4.0":[{"v":8,"m":1}]})", 1, {3}, {}, 0},
        {"not JSON", 200, "<html>busy</html>", 0, {99}, {}, 0},
        {"JSON without the list", 200, R"({"data_ver":3})", 0, {99}, {}, 0},
        {"list of the wrong type", 200, R"({"resources":{"v":1}})", 0, {99}, {}, 0},
        {"JSON that is not an object", 200, "[1,2]", 0, {99}, {}, 0},
        {"server error", 500, R"({"resources":[]})", 0, {99}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager->resetForTests();
        // Puts package 99 in place without the network. A success replaces it, so the full file
        // gives {1, 2} and not {99, 1, 2}; a failure leaves {99}.
        ASSERT_TRUE(manager->readLocalVersionText(R"({"resources":[{"v":99,"m":1}]})"));
        serve("/client/n_version.txt", c.body, c.status);
        EXPECT_EQ(fetch(false, server.url("/client/n_version.txt")), c.outcome);
        std::vector<int> resources;
        for (const VersionInfo& info : manager->getResourceList()) {
            resources.push_back(info.version);
            // Holds for the seeded package 99 as well as for fetched ones: entries of the resource
            // list are of kind 1.
            EXPECT_EQ(info.kind, 1);
        }
        std::vector<int> clientVersion;
        for (const VersionInfo& info : manager->getClientVersionList())
            clientVersion.push_back(info.version);
        EXPECT_EQ(resources, c.resources);
        EXPECT_EQ(clientVersion, c.clientVersion);
        // Stays 0 for the file that has data_ver 3 but no resource list: nothing is taken from a
        // rejected file, not even its valid parts.
        EXPECT_EQ(manager->getDataVersion(), c.dataVersion);
    }
    // Sizes and order come through as written.
    serve("/client/n_version.txt", R"({"resources":[{"v":4,"m":1200},{"v":3,"m":5}]})");
    // Version 4 is listed before 3 on purpose, which shows that the manager does not sort the
    // packages.
    ASSERT_EQ(fetch(false, server.url("/client/n_version.txt")), 1);
    ASSERT_EQ(manager->getResourceList().size(), 2u);
    EXPECT_EQ(manager->getResourceList()[0].size, 1200);
    EXPECT_EQ(manager->getResourceList()[1].version, 3);
}

TEST_F(DownloadManagerTest, MapAndModelVersionFile) {
    testsupport::LogCapture log;
    serve("/client/mm_version.txt", R"({"map":[{"v":1,"m":10},{"v":2,"m":20}],"model":[{"v":6,"m":3}]})");
    ASSERT_EQ(fetch(true, server.url("/client/mm_version.txt")), 1);
    ASSERT_EQ(manager->getMapList().size(), 2u);
    // The kind tells the lists apart: 2 for map packages and 3 for model packages, besides the 1
    // of resources.
    EXPECT_EQ(manager->getMapList()[1].kind, 2);
    ASSERT_EQ(manager->getModelList().size(), 1u);
    EXPECT_EQ(manager->getModelList()[0].kind, 3);
    EXPECT_TRUE(log.contains("map : v = 2, m = 20"));
    EXPECT_TRUE(log.contains("model : v = 6, m = 3"));

    // No model list: none held. No map list, or no file: a failure that keeps the map list.
    serve("/client/mm_version.txt", R"({"map":[{"v":3,"m":10}]})");
    // This success replaces both lists: the maps go from two entries to one, and the model list is
    // emptied rather than kept.
    ASSERT_EQ(fetch(true, server.url("/client/mm_version.txt")), 1);
    EXPECT_EQ(manager->getMapList().size(), 1u);
    EXPECT_TRUE(manager->getModelList().empty());
    serve("/client/mm_version.txt", R"({"model":[]})");
    EXPECT_EQ(fetch(true, server.url("/client/mm_version.txt")), 0);
    // No reply was ever set for this path, so the fetch reports failure.
    EXPECT_EQ(fetch(true, server.url("/client/missing.txt")), 0);
    // Still the one map from the last good file; neither of the two failures cleared it.
    EXPECT_EQ(manager->getMapList().size(), 1u);
}

TEST_F(DownloadManagerTest, EmptyAddressFailsAtOnceAndNothingIsFetched) {
    int outcome = -1;
    // Called without fetch(), and no frame is stepped, so the outcome can be 0 only if the
    // completion ran before checkUpdate returned.
    manager->checkUpdate("", [&outcome](bool ok) { outcome = ok; });
    EXPECT_EQ(outcome, 0);
    EXPECT_EQ(engine::HttpClient::shared().pendingCount(), 0u);
}

TEST_F(DownloadManagerTest, ShippedVersionFile) {
    testsupport::LogCapture log;
    // Nothing has been written at this path yet. The log message must name the full path that was
    // tried.
    const std::string missing = folder.path() + "zip_file/n_version.txt";
    EXPECT_FALSE(manager->checkLocalUpdate(missing));
    EXPECT_TRUE(log.contains("can not find the file[" + missing + "]"));
    EXPECT_FALSE(manager->checkLocalUpdate(""));
    // The file exists but does not parse, so it fails like a missing one.
    EXPECT_FALSE(manager->checkLocalUpdate(folder.write("zip_file/bad.txt", "not json")));

    ASSERT_TRUE(manager->checkLocalUpdate(folder.write("zip_file/n_version.txt", R"({"resources":[{"v":1,"m":2}]})")));
    ASSERT_EQ(manager->getResourceList().size(), 1u);
    EXPECT_EQ(manager->getResourceList()[0].version, 1);
}

} // namespace
