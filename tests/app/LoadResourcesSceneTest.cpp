// The resource scene: the stored-version rules of its start, the version check against a real HTTP
// server, the publisher's start-up report, and the loading sequence over a design file written by
// configwriter up to the login hand-off, on the manual frame clock.
#include "app/LoadResourcesScene.h"
#include "app/DownloadLayer.h"
#include "configwriter/ConfigWriter.h"
#include "data/MD5.h"
#include "data/XDataArrayDictionary.h"
#include "engine/scene/Director.h"
#include "engine/script/ScriptEngine.h"
#include "tests/app/AppShellFixture.h"
#include "tests/engine/net/LocalHttpServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/NodeQueries.h"
#include "ui/LoadingLayer.h"
#include "ui/YesNoDialog.h"

#include <filesystem>

namespace {

using apptest::AppShellFixture;
using httptest::LocalHttpServer;

// An empty scene whose type is all that matters: finding it as the running scene proves that the
// hand-over happened.
class LoginStandIn : public engine::Scene {
public:
    static LoginStandIn* create() { return engine::createAutoreleased<LoginStandIn>(); }
};

class LoadResourcesSceneTest : public AppShellFixture {
protected:
    // The loading sequence starts the shared script engine. It is purged so that the next test
    // begins without one, which the tick table of the loading test relies on for its first three
    // rows.
    ~LoadResourcesSceneTest() override { engine::ScriptEngine::purgeSharedEngine(); }

    // A new director each time: a table of cases starts the scene once per case.
    LoadResourcesScene* start() {
        engine::Director::shared().resetForTests();
        LoadResourcesScene* scene = LoadResourcesScene::create();
        engine::Director::shared().start(scene);
        driver.step();
        return scene;
    }
    // The lookup goes through the director's running scene, so it needs a started director and
    // would follow a scene change.
    static engine::Node* onScene(int tag) { return engine::Director::shared().runningScene()->childByTag(tag); }
    static DownloadLayer* updateScreen(LoadResourcesScene* scene) {
        return testsupport::firstNodeOfType<DownloadLayer>(scene);
    }
    // The address is read again for each request: the retry test calls this while the scene is
    // running, and the next request goes to the new server. A later writeSettings call replaces
    // what this one wrote.
    void serverApiAt(const LocalHttpServer& server) {
        writeSettings("{\"serverApiAddress\": \"" + server.url("/openapi.php") +
                      "\", \"serverApiKey\": \"0123456789abcdef0123456789abcdef\", \"randnum\": \"4711\"}");
    }
};

TEST_F(LoadResourcesSceneTest, TheStartResetsLostOrMissingResourceRecords) {
    // The first five values after the name are what the store and the folders hold before the
    // scene is created, and the last four are what must be found afterwards.
    struct Case {
        const char* name;
        int storedVersion;
        bool loadingAtlas;
        bool scriptArchive;
        bool shipsPackages;
        int unpackedFlag;
        int resVersion, mapVersion, otherKey, unpack;
    };
    // The second row wipes the whole store, so "other" drops from 1 to 0 and the resource version
    // reads 11. The third row resets just the two versions and keeps "other" at 1. The fourth row
    // also has a stored version of 0 but no loading atlas, so nothing is wiped, and its shipped
    // packages with flag 0 ask for unpacking.
    const Case cases[] = {
        {"everything in place", 14, true, true, false, 1, 14, 5, 1, 0},
        {"downloads without a record: the store is wiped", 0, true, true, false, 1, 11, 0, 0, 0},
        {"no script archive: every version back to 0", 14, true, false, false, 1, 0, 0, 1, 0},
        {"a first start of a package with shipped packages", 0, false, true, true, 0, 0, 5, 1, 1},
        {"shipped packages already unpacked", 3, false, true, true, 1, 3, 5, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::UserDefaults& defaults = engine::UserDefaults::shared();
        defaults.resetStore();
        defaults.setInteger(DownloadManager::kResVersionKey, c.storedVersion);
        defaults.setInteger(DownloadManager::kMapVersionKey, 5);
        defaults.setInteger(DownloadManager::kUncompressFlagKey, c.unpackedFlag);
        defaults.setInteger("other", 1);
        // The starting values are put on disk so that the reload at the end means something: in
        // the third row the file holds 14 here, and a reset made only in memory would bring the 14
        // back.
        defaults.flush();
        // The cases share one folder. Without the removal the fourth row would find the atlas of
        // the third and be taken for lost records.
        std::filesystem::remove_all(folder.path() + "writable/loaddir");
        std::filesystem::remove_all(folder.path() + "package/zip_file");
        if (c.loadingAtlas)
            folder.write("writable/loaddir/ui/pvr/big_loading.plist", apptest::plist({}));
        if (c.scriptArchive)
            folder.write("writable/loaddir/spt/spt.p", "archive");
        if (c.shipsPackages)
            folder.write("package/zip_file/n_version.txt", "{}");
        testsupport::LogCapture log;
        // The scene is created but not started: the version rules run inside create(), so no frame
        // is needed.
        LoadResourcesScene* scene = LoadResourcesScene::create();
        ASSERT_NE(scene, nullptr);
        EXPECT_EQ(defaults.getInteger(DownloadManager::kResVersionKey), c.resVersion);
        EXPECT_EQ(defaults.getInteger(DownloadManager::kMapVersionKey), c.mapVersion);
        EXPECT_EQ(defaults.getInteger("other"), c.otherKey);
        EXPECT_EQ(scene->unpackFlag(), c.unpack);
        EXPECT_EQ(log.contains("now exist config!"), c.storedVersion == 0 && c.loadingAtlas);
        // The reset is on disk, not only in memory.
        defaults.reloadFromFile();
        EXPECT_EQ(defaults.getInteger(DownloadManager::kResVersionKey), c.resVersion);
    }
}

TEST_F(LoadResourcesSceneTest, TheVersionAnswerDecidesBetweenExitUpdateAndGoingOn) {
    struct Case {
        const char* body;
        int dialogTag; // 0: none, the update screen follows
        int dialogKind;
        const char* logged;
    };
    // With ret 0 the msg decides: 0 demands an update, 1 offers one, 2 and -1 go on. A number the
    // client does not know, or a text that is no number, is logged and also goes on. A ret other
    // than 0, or a body that is not JSON, brings the retry dialog.
    const Case cases[] = {
        {R"({"ret":0,"msg":"0"})", LoadResourcesScene::kUpdateRequiredTag, 4, "getversion completed"},
        {R"({"ret":0,"msg":"1"})", LoadResourcesScene::kUpdateOfferedTag, 3, "response code: 200"},
        {R"({"ret":0,"msg":"2"})", 0, 0, "onHttpRequestCompletedpp : {\"ret\":0,\"msg\":\"2\"}"},
        {R"({"ret":0,"msg":"-1"})", 0, 0, "getversion completed"},
        {R"({"ret":0,"msg":7})", 0, 0, "unknown version answer msg = 7; going on"},
        {R"({"ret":0,"msg":"later"})", 0, 0, "msg = later is not a number; going on"},
        {R"({"ret":3,"msg":"closed"})", LoadResourcesScene::kRetryTag, 4, "Result: ret = 3, msg = closed"},
        {"<html>busy</html>", LoadResourcesScene::kRetryTag, 4, "the version reply is not JSON"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // Each case has its own server, so the count of one request below belongs to this case
        // alone.
        LocalHttpServer server;
        server.route("/openapi.php", {200, c.body});
        serverApiAt(server);
        testsupport::LogCapture log;
        LoadResourcesScene* scene = start();
        ASSERT_TRUE(stepUntil([&] { return log.contains("getversion completed"); }));
        // One more frame after the logged completion, so that the dialog or the update screen can
        // appear.
        driver.step();
        const std::vector<LocalHttpServer::Received> received = server.received();
        ASSERT_EQ(received.size(), 1u);
        EXPECT_EQ(received[0].target, "/openapi.php?cmd=101002&key=0123456789abcdef0123456789abcdef&randnum=4711&"
                                      "mod=gamemsg&op=versions&versions=1.5.5");
        EXPECT_TRUE(log.contains(c.logged));
        // The key goes out in the request but must stay out of the log. The search is for half of
        // it, so a shortened key in the log would be found too.
        EXPECT_FALSE(log.contains("0123456789abcdef"));
        auto* dialog = dynamic_cast<YesNoDialog*>(c.dialogTag ? onScene(c.dialogTag) : nullptr);
        if (c.dialogTag) {
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->kind(), c.dialogKind);
            EXPECT_EQ(updateScreen(scene), nullptr);
        } else {
            EXPECT_NE(updateScreen(scene), nullptr);
        }
        // The HTTP client is shared, so it is reset before the next case, while this case's server
        // still exists.
        engine::HttpClient::shared().resetForTests();
    }
}

TEST_F(LoadResourcesSceneTest, TheRetryDialogAsksAgainUntilTheServerAnswers) {
    LocalHttpServer server;
    server.route("/openapi.php", {500, "down"});
    serverApiAt(server);
    // No server at all first: a transfer that fails.
    writeSettings("{\"serverApiAddress\": \"http://127.0.0.1:1/openapi.php\"}");
    testsupport::LogCapture log;
    LoadResourcesScene* scene = start();
    ASSERT_TRUE(stepUntil([&] { return onScene(LoadResourcesScene::kRetryTag) != nullptr; }));
    EXPECT_TRUE(log.contains("response failed"));
    // The question stands alone: the loading text under it is gone while it is asked.
    auto* loading = testsupport::firstNodeOfType<LoadingLayer>(scene);
    ASSERT_NE(loading, nullptr);
    ASSERT_NE(loading->childByTag(LoadingLayer::kTipTag), nullptr);
    // The labels are hidden and not removed, which is why the same nodes can be checked again
    // after the retry.
    EXPECT_FALSE(loading->childByTag(LoadingLayer::kTipTag)->isVisible());
    EXPECT_FALSE(loading->percentageLabel()->isVisible());

    // The address has to be changed before the click, because the click sends the next request.
    serverApiAt(server);
    server.route("/openapi.php", {200, R"({"ret":0,"msg":"-1"})"});
    auto* dialog = dynamic_cast<YesNoDialog*>(onScene(LoadResourcesScene::kRetryTag));
    ASSERT_NE(dialog, nullptr);
    // The dialog's "no" handler is the one that asks the server again.
    dialog->noClicked(dialog);
    EXPECT_TRUE(loading->childByTag(LoadingLayer::kTipTag)->isVisible()) << "asked again: the loading text is back";
    EXPECT_TRUE(loading->percentageLabel()->isVisible());
    ASSERT_TRUE(stepUntil([&] { return updateScreen(scene) != nullptr; }));
    // The first attempt went to port 1 and did not reach this server, so it counts just the retry.
    EXPECT_EQ(server.received().size(), 1u);
    EXPECT_EQ(onScene(LoadResourcesScene::kRetryTag), nullptr);
}

TEST_F(LoadResourcesSceneTest, TheStartUpReportIsSignedAndLoggedWithoutItsSignature) {
    LocalHttpServer server;
    server.route("/news/get.game.gameopen.php", {200, "ok"});
    // The empty path gives the bare host address, used both for the setting and for the expected
    // log line.
    const std::string host = server.url("");
    writeSettings("{\"publisherReportHost\": \"" + host + "\", \"publisherSalt\": \"salt-of-twenty-seven-chars\"}");
    testsupport::LogCapture log;
    start();
    ASSERT_TRUE(stepUntil([&] { return log.contains("requestZelkGameOpen completed"); }));
    const std::vector<LocalHttpServer::Received> received = server.received();
    // The settings name no server API, so no version request is sent and the report is the single
    // one received.
    ASSERT_EQ(received.size(), 1u);
    // No bridge: the publisher ids and the MAC text are empty.
    const std::string sign =
        MD5::hex("1000000" + std::string("5") + "" + "" + "0" + "0" + "" + "" + "salt-of-twenty-seven-chars");
    // The signature is the MD5 of the query values in their order, without names or separators,
    // followed by the salt. Here time 1000000, gid 5, two empty ids, 0, 0 and two empty texts join
    // to "1000000500" and then the salt.
    EXPECT_EQ(received[0].target, "/news/get.game.gameopen.php?utime=1000000&gid=5&uaid=&uwid=&uadid=0&usite=0&"
                                  "umacid=&uip=&sign=" +
                                      sign);
    EXPECT_TRUE(log.contains("url = " + host + "/news/get.game.gameopen.php?utime=1000000&gid=5"));
    // The address is logged with its first parameters, but neither the signature nor the salt may
    // appear, as the log would otherwise give away what signs the report.
    EXPECT_FALSE(log.contains(sign));
    EXPECT_FALSE(log.contains("salt-of"));
    EXPECT_TRUE(log.contains("onHttpRequestCompletedpp : ok"));
}

TEST_F(LoadResourcesSceneTest, LoadsOneTablePerTickStartsTheScriptsAndHandsOverToTheLoginScene) {
    using configwriter::Table;
    const signed char I = configwriter::kIntegerColumn;
    std::vector<Table> tables;
    for (const char* name : {"t1", "t2", "t3"})
        tables.push_back(Table{name, {I}, {{1}, {2}}});
    std::string error;
    // The scene reads its tables from this file, so it has to be written before start().
    ASSERT_TRUE(configwriter::writeFile(folder.path() + "package/config", tables, &error)) << error;
    writeTexts({{"LoadResSce_14", "tables %d/%d"}, {"LoadResSce_15", "phase %d"}});
    // The login scene is looked up in the registry at the end of the loading, so it must be
    // registered by then; without it the resource scene stays.
    WindowRegistry::shared().registerPart(WindowRegistry::kLoginScene,
                                          [](engine::Node*, int) -> engine::Node* { return LoginStandIn::create(); });

    testsupport::LogCapture log;
    LoadResourcesScene* scene = start();
    // No server API, no resource host: the check and the update pass, then 1 s before the tables.
    ASSERT_TRUE(stepUntil([&] { return scene->totalSteps() != 0; }));
    EXPECT_TRUE(log.contains("the version check is skipped"));
    EXPECT_TRUE(log.contains("network checked"));
    EXPECT_EQ(updateScreen(scene), nullptr);
    // Six steps are three tables plus three phases after them.
    ASSERT_EQ(scene->totalSteps(), 6);
    ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
    // The dictionary may not exist yet, which counts as no tables read.
    auto tablesRead = [&] { return config->dataDict ? config->dataDict->count() : 0; };
    struct Tick {
        int done;
        int tables;
        bool scripts;
        const char* tip;
    };
    // The step of startLoading, then one per 0.05 s.
    const Tick ticks[] = {
        {1, 1, false, "tables 1/3"}, {2, 2, false, "tables 2/3"}, {3, 3, false, "phase 0"},
        {4, 3, true, "phase 1"},     {5, 3, true, "phase 2"},     {6, 3, true, "phase 3"},
    };
    // Each row is checked before the clock moves, so the first one describes what startLoading
    // itself has done. The tip runs ahead of the tables: after the third table it already shows
    // "phase 0" and not "tables 3/3". The script engine appears with the fourth step.
    for (const Tick& tick : ticks) {
        SCOPED_TRACE(tick.tip);
        EXPECT_EQ(scene->doneSteps(), tick.done);
        EXPECT_EQ(tablesRead(), tick.tables);
        EXPECT_EQ(engine::ScriptEngine::existing() != nullptr, tick.scripts);
        EXPECT_NE(testsupport::labelWithText(scene->loadingLayer(), tick.tip), nullptr);
        // A frame a little longer than the tick: one tick per frame.
        driver.stepBy(LoadResourcesScene::kLoadingTick + 0.001f);
    }
    // The seventh step closed the file and asked for the login scene (the resource scene is gone).
    driver.step();
    // The sixth stepBy of the loop ran the seventh step, and the extra frame after the loop lets
    // the director make the requested scene the running one.
    EXPECT_NE(dynamic_cast<LoginStandIn*>(engine::Director::shared().runningScene()), nullptr);
}

TEST_F(LoadResourcesSceneTest, WithoutALoginSceneTheResourceSceneStays) {
    testsupport::LogCapture log;
    LoadResourcesScene* scene = start();
    ASSERT_TRUE(stepUntil([&] { return log.contains("no login scene is registered"); }));
    driver.advance(1.f);
    EXPECT_EQ(engine::Director::shared().runningScene(), scene);
    // The extra second would show repeated attempts. A single log line means the hand-over was
    // tried once and then left alone.
    EXPECT_EQ(log.count("no login scene is registered"), 1u);
}

} // namespace
