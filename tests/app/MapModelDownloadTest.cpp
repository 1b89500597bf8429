// The download-gift window and the map and model download screen: the missing sizes from a real
// HTTP server's "mm_version.txt", a model download unpacked from a zip made in the test, and the
// report (590, 1) read by the test game server.
#include "app/GameWindows.h"
#include "app/MMDownloadLayer.h"
#include "app/MapModelDownloadLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/SocketHelper.h"
#include "records/ServerObject.h"
#include "tests/app/AppShellFixture.h"
#include "tests/app/ZipMaker.h"
#include "tests/engine/net/LocalHttpServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/NodeQueries.h"
#include "tests/support/PictureFiles.h"
#include "tools/testserver/TestServer.h"

#include "ResourcesUpdate.pb.h"

#include <sys/stat.h>

namespace {

using apptest::AppShellFixture;
using apptest::ZipMaker;
using httptest::LocalHttpServer;

// Each test starts with a running scene that is also set as the game scene, so the gift window and
// the download screen it opens are both looked up among that scene's children.
class MapModelDownloadTest : public AppShellFixture {
protected:
    MapModelDownloadTest() {
        // The two formats decide the expected texts: 2500 is shown through "%.1fM" as "2.5M",
        // while 1000 still goes through "%dK" as "1000K".
        writeTexts({{"MapModelDownloadLayer_2", "all here"},
                    {"MapModelDownloadLayer_7", "%dK"},
                    {"MapModelDownloadLayer_8", "%.1fM"}});
        // The resource host must point at the local server before a gift window opens, because the
        // window's network check asks it for the version list.
        writeSettings("{\"resourceHost\": \"" + http.url("") + "\"}");
        // The pictures of the text buttons.
        for (const char* file : {"ui/com/btn_n.png", "ui/com/btn_s.png", "ui/com/btn_gray_n.png"})
            folder.write(std::string("package/") + file, picturefiles::png(128, 64));
        // In each entry "v" is a version and "m" its size in K. The missing size is the sum over
        // the versions above the installed one, so with map 2 installed it is 1500 + 1000 = 2500.
        http.route("/client/mm_version.txt",
                   {200, R"({"map":[{"v":3,"m":1500},{"v":4,"m":1000}],"model":[{"v":12,"m":1}]})"});
        scene = engine::Scene::create();
        engine::Director::shared().start(scene);
        driver.step();
        SceneManager::sharedSceneManager()->setGameScene(scene);
    }
    // The socket helper is shared by the whole process, so its connection thread is ended here,
    // even when a failed ASSERT left the test early. This also runs for the tests that never
    // started the thread.
    ~MapModelDownloadTest() override { SocketHelper::sharedSocketHelper()->exitConnectThread(); }

    // Returns once the log holds "network checked", since the size labels depend on the version
    // list fetched before that. A line left from an earlier window would end the wait at once, so
    // clear the log before opening a second one. After a timeout the window is still returned and
    // the test goes on.
    MapModelDownloadLayer* openGift() {
        MapModelDownloadLayer* gift = MapModelDownloadLayer::create();
        scene->addChild(gift);
        EXPECT_TRUE(stepUntil([&] { return log.contains("network checked"); }));
        return gift;
    }
    static std::string sizeText(engine::Node* gift, int tag, engine::Color3* colour) {
        auto* label = dynamic_cast<engine::SystemFontLabel*>(gift->childByTag(tag));
        if (!label)
            return "<none>";
        *colour = label->color();
        return label->string();
    }
    // Looks through every child that carries the menu tag, as the button may sit in any of them;
    // null when none has it.
    static engine::MenuItem* button(engine::Node* gift, int tag) {
        for (engine::Node* menu : testsupport::childrenWithTag(gift, MapModelDownloadLayer::kMenuTag))
            if (auto* item = dynamic_cast<engine::MenuItem*>(menu->childByTag(tag)))
                return item;
        return nullptr;
    }

    testsupport::LogCapture log;
    LocalHttpServer http;
    engine::Scene* scene = nullptr;
};

TEST_F(MapModelDownloadTest, TheGiftWindowShowsWhatIsMissingOfEachKind) {
    struct Case {
        const char* name;
        int mapInstalled, modelInstalled;
        const char* mapText;
        const char* modelText;
    };
    // With map 3 installed just version 4 remains, 1000. Model 12 is the newest listed, so an
    // installed 12 leaves nothing, and 0 leaves its size of 1, shown as "1K".
    const Case cases[] = {
        {"maps 3 and 4 and the model missing", 2, 0, "2.5M", "1K"},
        {"only map 4 missing", 3, 12, "1000K", "all here"},
        {"everything installed", 4, 12, "all here", "all here"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::UserDefaults::shared().setInteger(DownloadManager::kMapVersionKey, c.mapInstalled);
        engine::UserDefaults::shared().setInteger(DownloadManager::kModelVersionKey, c.modelInstalled);
        // Without this, the second pass would find the first window's "network checked" and read
        // the labels too early.
        log.clear();
        MapModelDownloadLayer* gift = openGift();
        engine::Color3 colour;
        EXPECT_EQ(sizeText(gift, MapModelDownloadLayer::kMapSizeTag, &colour), c.mapText);
        // The "all here" text is tinted, with green at 255 - 89 = 166; a size keeps the full 255.
        EXPECT_EQ(colour.g, 255 - (std::string(c.mapText) == "all here" ? 89 : 0));
        EXPECT_EQ(sizeText(gift, MapModelDownloadLayer::kModelSizeTag, &colour), c.modelText);
        // Nothing missing: the button only tells so.
        if (std::string(c.modelText) == "all here") {
            ASSERT_NE(button(gift, MapModelDownloadLayer::kModelButtonTag), nullptr);
            gift->buttonClicked(button(gift, MapModelDownloadLayer::kModelButtonTag));
            EXPECT_EQ(scene->childByTag(MapModelDownloadLayer::kDownloadLayerTag), nullptr);
        }
        // The scene outlives the pass, so the window is taken off before the next one opens with
        // other installed versions.
        gift->removeFromParent(true);
    }
}

// The map layers' offer of the download, as the start-up registration installs it, opens the gift window.
TEST_F(MapModelDownloadTest, TheMapLayersOfferOpensTheGiftWindow) {
    GameWindows::registerAll();
    const auto& offer = GameHelper::sharedGameHelper()->services().openMapModelDownload;
    ASSERT_TRUE(offer);
    offer();
    // The offer returns nothing, so the window is found by its type in the game scene.
    EXPECT_TRUE(stepUntil([&] { return !testsupport::nodesOfType<MapModelDownloadLayer>(scene).empty(); }));
}

TEST_F(MapModelDownloadTest, AModelDownloadUnpacksEachPackageAndReportsTheVersionReached) {
    const std::string zipPath = folder.path() + "model.zip";
    ASSERT_TRUE(ZipMaker::write(zipPath, {{"model/12.txt", "model"}}));
    // The package's path carries the version from the list, 12.
    http.route("/client/model12.zip", {200, ZipMaker::read(zipPath)});

    testserver::TestServer game;
    ASSERT_TRUE(game.start());
    ServerObject server;
    server.setHost("127.0.0.1");
    // The port is asked of the server after it has started.
    server.setPort(game.port());
    SocketHelper* socket = SocketHelper::sharedSocketHelper();
    socket->setServerInfo(&server);
    ASSERT_EQ(socket->startConnectThread(), 0);
    GameHelper::sharedGameHelper()->sendTGWMsg();

    MapModelDownloadLayer* gift = openGift();
    ASSERT_NE(button(gift, MapModelDownloadLayer::kModelButtonTag), nullptr);
    gift->buttonClicked(button(gift, MapModelDownloadLayer::kModelButtonTag));
    auto* screen = dynamic_cast<MMDownloadLayer*>(scene->childByTag(MapModelDownloadLayer::kDownloadLayerTag));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->kind(), MMDownloadLayer::kModelKind);

    // The download screen takes itself off the scene when it is done, so the screen pointer must
    // not be used from here on.
    ASSERT_TRUE(stepUntil([&] { return scene->childByTag(MapModelDownloadLayer::kDownloadLayerTag) == nullptr; }));
    EXPECT_EQ(engine::UserDefaults::shared().getInteger(DownloadManager::kModelVersionKey), 12);
    struct stat st {};
    EXPECT_EQ(::stat((folder.path() + "writable/loaddir/model/12.txt").c_str(), &st), 0);

    // The report travels over a real socket and may arrive later than the screen closes. The
    // ASSERT also keeps back() from being called on an empty list.
    ASSERT_TRUE(game.waitForRequests(1));
    const testserver::Request request = game.requests().back();
    EXPECT_EQ(request.module, 590);
    EXPECT_EQ(request.command, 1);
    game::GResources::Msg_590_1 report;
    ASSERT_TRUE(report.ParseFromString(request.body));
    // The report carries both versions; the kind that was not downloaded is sent as -1.
    EXPECT_EQ(report.mapversionnum(), -1);
    EXPECT_EQ(report.sceneversionnum(), 12);
}

} // namespace
