/*
 * Checks how a package archive travels from a local HTTP server or a local path through unpacking
 * and version bookkeeping to a delegate. The fixture points the shared file helper at a fresh
 * temporary folder and resets the shared settings and download manager before and after each test,
 * so no test sees state left by another. A worker queues messages and the delegate hears them only
 * as frames run, so a test has to step the driver before it can expect an event. UnpackingRules
 * calls the unpacker directly, and the last test posts to the message queue by hand.
 */
#include "app/XDownload.h"

#include "app/DownloadManager.h"
#include "engine/base/FileUtils.h"
#include "engine/base/UserDefaults.h"
#include "tests/app/ZipMaker.h"
#include "tests/engine/net/LocalHttpServer.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "engine/base/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

using apptest::ZipMaker;
using httptest::LocalHttpServer;
using Clock = std::chrono::steady_clock;

// lstat examines the name itself without following links, so a symbolic link counts as existing
// even if its target is gone. The "symbolic link" case needs this to notice target/link.
bool exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

// What the delegate heard, in order.
class RecordingDelegate : public XDownloadDelegateProtocol {
public:
    void onError(int code) override { events.push_back("error " + std::to_string(code)); }
    // Kept apart from events, so a test can compare events with an exact list however many
    // progress messages a transfer produced.
    void onProgress(int percent, int, int) override { percents.push_back(percent); }
    void onSuccess() override { events.push_back("success"); }
    std::vector<std::string> events;
    std::vector<int> percents;
};

class XDownloadTest : public ::testing::Test {
protected:
    testsupport::FrameDriver driver;
    testsupport::TempFolder folder;
    LocalHttpServer server;
    std::string storage;

    XDownloadTest() {
        engine::FileUtils::shared().setWritablePath(folder.path() + "writable/");
        engine::UserDefaults::shared().resetStore();
        DownloadManager::shared()->resetForTests();
        // Read after the reset, so a path set by an earlier test cannot leak in. Tests append file
        // names to it directly.
        storage = DownloadManager::shared()->getStoragePath();
    }
    ~XDownloadTest() override {
        // Members are destroyed only after this body, so the singletons are reset while the server
        // and the temporary folder still exist.
        engine::UserDefaults::shared().resetStore();
        engine::FileUtils::shared().resetForTests();
        DownloadManager::shared()->resetForTests();
    }

    // Runs frames until the condition holds and returns false once the time is up. The condition
    // is tested before the clock, so one that already holds costs no frame, and one met by the
    // last frame still counts.
    bool stepUntil(const std::function<bool()>& done, double seconds = 10.0) {
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        while (!done()) {
            if (Clock::now() > end)
                return false;
            driver.step();
            engine::MainThreadQueue::shared().waitForTask(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Goes through a file because ZipMaker writes only to a path. The file is removed again, so
    // the same name serves each call; if writing fails, the test is marked failed but carries on
    // with whatever could be read.
    std::string zipBytes(const std::vector<ZipMaker::Entry>& entries) {
        const std::string path = folder.path() + "made.zip";
        EXPECT_TRUE(ZipMaker::write(path, entries));
        std::string bytes = ZipMaker::read(path);
        ::unlink(path.c_str());
        return bytes;
    }

    // Tests call this repeatedly for one path and count on the newest reply replacing the earlier
    // one.
    void servePackage(const std::string& path, const std::string& bytes, int status = 200) {
        LocalHttpServer::Reply reply;
        reply.status = status;
        reply.body = bytes;
        server.route(path, reply);
    }

    // Runs one package through download and unpacking and returns what the delegate heard.
    RecordingDelegate run(const std::string& path, const VersionInfo& info) {
        // Declared before the download, which holds a plain pointer to it, so the download lets go
        // of its reference first when the function ends.
        RecordingDelegate delegate;
        engine::Retained<XDownload> download(XDownload::create(server.url(path), info));
        download->setDelegate(&delegate);
        download->downloadAndUncompress();
        // Progress does not end the wait, only an error or success does. After a timeout the
        // returned events are empty, so the caller's comparison fails as well.
        EXPECT_TRUE(stepUntil([&] { return !delegate.events.empty(); }));
        return delegate;
    }
};

TEST_F(XDownloadTest, UnpackingRules) {
    // 4,194,304 equal bytes, four times the 1,048,576 byte cap used below. They deflate to a small
    // archive, so only a check on the unpacked size can refuse it.
    const std::string big(4 * 1024 * 1024, 'x');
    struct Case {
        const char* name;
        std::vector<ZipMaker::Entry> entries;
        // The expected return value. False does not mean that nothing was written: in the "parent
        // step" case ok.txt precedes the refused entry and is expected to stay.
        bool ok;
        // Present afterwards (relative to the target folder), and paths that must not exist (relative
        // to the test folder).
        std::vector<std::string> present;
        // Relative to the folder above the target, because that is where an escape would land:
        // "a/../../escaped.txt" below target/ resolves to escaped.txt beside target/.
        std::vector<std::string> absent;
    } cases[] = {
        {"folder entry before its file", {{"ui/", "", S_IFDIR}, {"ui/a.png", "A"}}, true, {"ui/a.png"}, {}},
        {"no folder entries",
         {{"data/tables/t.bin", "T"}, {"top.txt", "X"}},
         true,
         {"data/tables/t.bin", "top.txt"},
         {}},
        {"parent step", {{"ok.txt", "1"}, {"../escaped.txt", "E"}}, false, {"ok.txt"}, {"escaped.txt"}},
        {"parent step inside a name", {{"a/../../escaped.txt", "E"}}, false, {}, {"escaped.txt"}},
        {"absolute name", {{folder.path() + "absolute.txt", "E"}}, false, {}, {"absolute.txt"}},
        {"symbolic link",
         {{"link", folder.path(), S_IFLNK}, {"link/escaped.txt", "E"}},
         false,
         {},
         {"target/link", "escaped.txt"}},
        {"name over 512 bytes", {{std::string(513, 'n'), "E"}}, false, {}, {}},
        {"bomb over the byte cap", {{"zeros.bin", big}}, false, {}, {}},
        {"more entries than the cap", {{"1", "1"}, {"2", "2"}, {"3", "3"}, {"4", "4"}, {"5", "5"}}, false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string archive = folder.path() + "case.zip";
        ASSERT_TRUE(ZipMaker::write(archive, c.entries));
        const std::string target = folder.path() + "target/";
        ASSERT_TRUE(DownloadManager::createDirectory(target));
        // The caps are 1 MiB of contents and 4 entries. The five one-byte files stay far below the
        // first, so only the entry count can refuse them.
        EXPECT_EQ(XDownload::uncompress(archive, target, 1024 * 1024, 4), c.ok);
        for (const std::string& name : c.present)
            EXPECT_TRUE(exists(target + name)) << name;
        for (const std::string& name : c.absent)
            EXPECT_FALSE(exists(folder.path() + name)) << name;
        // Each case needs an empty target, or files of an earlier case could satisfy its checks.
        // rm removes a symbolic link itself and does not descend through it.
        ASSERT_EQ(std::system(("rm -rf '" + target + "'").c_str()), 0);
    }
    // Contents arrive whole; a missing or damaged archive fails.
    const std::string archive = folder.path() + "contents.zip";
    std::string payload;
    // The largest product is 4999 * 7919 = 39,587,081, so it fits an int, and at nine characters
    // or fewer per number the text stays under 45,000 bytes, well within the cap.
    for (int i = 0; i < 5000; ++i)
        payload += std::to_string(i * 7919) + ",";
    ASSERT_TRUE(ZipMaker::write(archive, {{"a/b.csv", payload}}));
    // The archive has no entry for the folder "a/", so the unpacker has to create it before it can
    // write b.csv.
    ASSERT_TRUE(XDownload::uncompress(archive, folder.path(), 1024 * 1024, 4));
    EXPECT_EQ(folder.read("a/b.csv"), payload);
    EXPECT_FALSE(XDownload::uncompress(folder.path() + "none.zip", folder.path(), 1024, 4));
    EXPECT_FALSE(XDownload::uncompress(folder.write("junk.zip", "PK not really"), folder.path(), 1024, 4));
}

TEST_F(XDownloadTest, DownloadsUnpacksAndRaisesTheVersionKeyOneMessagePerFrame) {
    testsupport::LogCapture log;
    std::string payload(300000, '\0');
    // Each byte is derived from its index, so lost or misplaced blocks would show up in the
    // comparison at the end, which a constant filling would hide.
    for (size_t i = 0; i < payload.size(); ++i)
        payload[i] = static_cast<char>((i * 2654435761u) >> 13);
    servePackage("/client/res4.zip", zipBytes({{"ui/", "", S_IFDIR}, {"ui/p.bin", payload}, {"t.txt", "texts"}}));

    RecordingDelegate delegate;
    // The first number is the version that ends up under the key and the third is the type that
    // selects the key; here type 1 selects kResVersionKey.
    engine::Retained<XDownload> download(XDownload::create(server.url("/client/res4.zip"), {4, 300, 1}));
    EXPECT_EQ(download->getStoragePath(), storage);
    download->setDelegate(&delegate);
    download->downloadAndUncompress();
    // A second start while the worker runs does nothing.
    download->downloadAndUncompress();
    // No frame runs until the worker is done, so everything it posted is still queued.
    const auto end = Clock::now() + std::chrono::seconds(10);
    // Sleeps instead of calling stepUntil, which would run frames and drain the queue. The
    // deadline turns a stuck worker into a failed assertion rather than an endless loop.
    while (download->isRunning() && Clock::now() < end)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_FALSE(download->isRunning());
    // The worker is done; what it queued is handed over one message per frame.
    std::size_t queued = download->getHelper()->queued();
    // At least one progress message and the final success.
    ASSERT_GE(queued, 2u);
    while (queued > 0) {
        driver.step();
        // Exactly one message must leave per frame: neither none nor a burst.
        ASSERT_EQ(download->getHelper()->queued(), queued - 1);
        --queued;
    }
    EXPECT_EQ(delegate.events, std::vector<std::string>{"success"});
    ASSERT_FALSE(delegate.percents.empty());
    EXPECT_EQ(delegate.percents.back(), 100);
    // Strictly rising, so a percentage is never reported twice. Starting at 1 is fine because the
    // list was asserted not to be empty.
    for (size_t i = 1; i < delegate.percents.size(); ++i)
        EXPECT_LT(delegate.percents[i - 1], delegate.percents[i]);
    // A single request proves that the second start had no effect.
    EXPECT_EQ(server.received().size(), 1u);

    EXPECT_EQ(folder.read("writable/loaddir/ui/p.bin"), payload);
    EXPECT_EQ(folder.read("writable/loaddir/t.txt"), "texts");
    EXPECT_FALSE(exists(storage + XDownload::kDownloadFileName));
    EXPECT_EQ(engine::UserDefaults::shared().getInteger(DownloadManager::kResVersionKey), 4);
    EXPECT_TRUE(log.contains("XDownload::Helper::handleUpdateSucceed type = 1, version = 4"));
    // Flushed: a fresh start reads it back.
    engine::UserDefaults::shared().reloadFromFile();
    EXPECT_EQ(engine::UserDefaults::shared().getInteger(DownloadManager::kResVersionKey), 4);
}

TEST_F(XDownloadTest, FailuresReachTheDelegateAndKeepTheInstalledVersion) {
    // A version that is already installed gives the failures below something they could wrongly
    // change.
    engine::UserDefaults::shared().setInteger(DownloadManager::kResVersionKey, 1);
    // Not there: a network failure.
    EXPECT_EQ(run("/client/res2.zip", {2, 1, 1}).events, std::vector<std::string>{"error 1"});
    // Not a zip: an unpacking failure, and the download is not kept for the next attempt.
    servePackage("/client/res2.zip", "this is no archive");
    EXPECT_EQ(run("/client/res2.zip", {2, 1, 1}).events, std::vector<std::string>{"error 3"});
    EXPECT_FALSE(exists(storage + XDownload::kDownloadFileName));
    // A hostile archive: refused, nothing written outside.
    servePackage("/client/res2.zip", zipBytes({{"../../outside.txt", "E"}}));
    // The entry name climbs two levels, from writable/loaddir/ to the test folder itself, which is
    // where the next line looks for the file.
    EXPECT_EQ(run("/client/res2.zip", {2, 1, 1}).events, std::vector<std::string>{"error 3"});
    EXPECT_FALSE(exists(folder.path() + "outside.txt"));
    // Still 1 after a failed transfer, a damaged archive and a refused one.
    EXPECT_EQ(engine::UserDefaults::shared().getInteger(DownloadManager::kResVersionKey), 1);
    // The download file cannot be created where the storage folder is a file.
    folder.write("blocked", "file");
    DownloadManager::shared()->setStoragePath(folder.path() + "blocked");
    EXPECT_EQ(run("/client/res2.zip", {2, 1, 1}).events, std::vector<std::string>{"error 0"});

    // The retry then goes through and the key moves on from the last installed package.
    DownloadManager::shared()->resetStoragePath();
    servePackage("/client/res2.zip", zipBytes({{"two.txt", "2"}}));
    // Same address and version as the failed attempts, so none of them may have left anything
    // behind that blocks a retry.
    EXPECT_EQ(run("/client/res2.zip", {2, 1, 1}).events, std::vector<std::string>{"success"});
    EXPECT_EQ(engine::UserDefaults::shared().getInteger(DownloadManager::kResVersionKey), 2);
}

// The key keeps the larger of the stored and the installed version. Map package 3 installs
// successfully over a stored 5 and leaves 5, while model package 7 raises an unset key to 7. Types
// 2 and 3 select the map and model keys, and the resource key stays at 0.
TEST_F(XDownloadTest, VersionKeysAreNeverLowered) {
    engine::UserDefaults& store = engine::UserDefaults::shared();
    store.setInteger(DownloadManager::kMapVersionKey, 5);
    servePackage("/client/map3.zip", zipBytes({{"map/3.bin", "3"}}));
    servePackage("/client/model7.zip", zipBytes({{"model/7.bin", "7"}}));
    EXPECT_EQ(run("/client/map3.zip", {3, 1, 2}).events, std::vector<std::string>{"success"});
    EXPECT_EQ(store.getInteger(DownloadManager::kMapVersionKey), 5);
    EXPECT_EQ(run("/client/model7.zip", {7, 1, 3}).events, std::vector<std::string>{"success"});
    EXPECT_EQ(store.getInteger(DownloadManager::kModelVersionKey), 7);
    EXPECT_EQ(store.getInteger(DownloadManager::kResVersionKey), 0);
}

TEST_F(XDownloadTest, UnpackOnlyModeUnpacksAndDeletesTheLocalCopy) {
    const std::string local = storage + "res1.zip";
    // The archive is written straight into the storage folder, which must exist by then because
    // ZipMaker creates no folders.
    ASSERT_TRUE(DownloadManager::createDirectory(storage));
    ASSERT_TRUE(ZipMaker::write(local, {{"shipped.txt", "S"}}));
    RecordingDelegate delegate;
    // Here create gets a file path instead of a web address, and justUncompress skips the
    // transfer, as the empty request list at the end confirms.
    engine::Retained<XDownload> download(XDownload::create(local, {1, 1, 1}));
    download->setDelegate(&delegate);
    download->justUncompress();
    ASSERT_TRUE(stepUntil([&] { return !delegate.events.empty(); }));
    EXPECT_EQ(delegate.events, std::vector<std::string>{"success"});
    EXPECT_EQ(folder.read("writable/loaddir/shipped.txt"), "S");
    // The source archive is consumed: after a successful unpacking it is gone from the storage
    // folder.
    EXPECT_FALSE(exists(local));
    EXPECT_EQ(engine::UserDefaults::shared().getInteger(DownloadManager::kResVersionKey), 1);
    EXPECT_TRUE(server.received().empty());
}

// The screens release their XDownload from onSuccess, inside the hand-off's own frame update.
TEST_F(XDownloadTest, TheDelegateMayReleaseTheDownloadOnSuccess) {
    struct Releasing : XDownloadDelegateProtocol {
        engine::Retained<XDownload> held;
        int successes = 0;
        void onSuccess() override {
            ++successes;
            // Drops the test's only reference while the call that delivers the success is still on
            // the stack, so the delivering code must not depend on this reference to keep the
            // object alive.
            held.reset();
        }
    } delegate;
    servePackage("/client/res3.zip", zipBytes({{"three.txt", "3"}}));
    delegate.held.reset(XDownload::create(server.url("/client/res3.zip"), {3, 1, 1}));
    delegate.held->setDelegate(&delegate);
    delegate.held->downloadAndUncompress();
    ASSERT_TRUE(stepUntil([&] { return delegate.successes > 0; }));
    // Further frames give a second delivery, or a late use of the released download, the chance to
    // show up.
    driver.steps(3);
    EXPECT_EQ(delegate.successes, 1);
    EXPECT_FALSE(delegate.held);
    EXPECT_EQ(folder.read("writable/loaddir/three.txt"), "3");
}

TEST_F(XDownloadTest, AddressesThatAreNoPackageStartNothing) {
    // An empty address and one that does not end in .zip. The first element is spelled
    // std::string() so that the list is deduced as strings.
    for (const std::string& url : {std::string(), server.url("/client/res1.txt")}) {
        engine::Retained<XDownload> download(XDownload::create(url, {1, 1, 1}));
        download->downloadAndUncompress();
        // Checked directly after the call with no frame in between, so a worker that had been
        // started would most likely still be seen.
        EXPECT_FALSE(download->isRunning());
    }
    EXPECT_TRUE(server.received().empty());
}

TEST_F(XDownloadTest, ReleasingDuringATransferAbandonsItWithoutADelivery) {
    LocalHttpServer::Reply reply;
    reply.kind = LocalHttpServer::Reply::Kind::NeverAnswer;
    server.route("/client/res9.zip", reply);
    RecordingDelegate delegate;
    {
        engine::Retained<XDownload> download(XDownload::create(server.url("/client/res9.zip"), {9, 1, 1}));
        download->setDelegate(&delegate);
        download->downloadAndUncompress();
        // Waits until the request has reached the server, so the release below hits a transfer
        // that is under way and not one yet to begin.
        ASSERT_TRUE(stepUntil([&] { return !server.received().empty(); }));
        const auto before = Clock::now();
        download.reset();
        driver.step();
        // The measured time covers both the release and the following frame, so blocking in either
        // would count. The server never answers, so waiting for the transfer to finish would
        // exceed the limit.
        EXPECT_LT(Clock::now() - before, std::chrono::seconds(3));
    }
    driver.steps(3);
    EXPECT_TRUE(delegate.events.empty());
}

TEST_F(XDownloadTest, RepeatedProgressIsQueuedOnlyBehindADifferentProgress) {
    // Never started, so no worker posts and the queue holds just what the test puts there.
    engine::Retained<XDownload> download(XDownload::create(server.url("/client/res1.zip"), {1, 1, 1}));
    XDownload::Helper* helper = download->getHelper();
    // Kind 2 is progress; kind 3, used below, is an error whose second field is the code the
    // delegate receives.
    auto progress = [](int percent) { return XDownload::Helper::Message{2, percent, 100, percent}; };
    helper->post(progress(10));
    helper->post(progress(10)); // dropped
    helper->post(progress(20));
    helper->post(XDownload::Helper::Message{3, 1, 0, 0});
    helper->post(progress(20)); // kept: the message before it is no progress
    // Five posts minus the repeated 10 leaves 10, 20, the error and 20.
    EXPECT_EQ(helper->queued(), 4u);
    RecordingDelegate delegate;
    // Set after posting but before the first frame: the delegate is needed at delivery, not when a
    // message is queued.
    download->setDelegate(&delegate);
    driver.steps(4);
    EXPECT_EQ(delegate.percents, (std::vector<int>{10, 20, 20}));
    EXPECT_EQ(delegate.events, std::vector<std::string>{"error 1"});
}

} // namespace
