#pragma once

// Set-up of the login tests: a 1280 x 960 design on the manual clock, temporary asset and writable
// folders (the writable one holds the user defaults and a settings file that points the server API
// at a loopback HTTP server), the buttons' sprite frames, fresh design data, global state, message
// centre with the global handlers, and a recording host bridge. The frame loop is pumped with real
// time passing, so that HTTP replies and server frames arrive.

#include "data/ConfigDataHelper.h"
#include "data/GameSettings.h"
#include "data/GlobalDataObject.h"
#include "data/LocalizeUtil.h"
#include "engine/base/FileUtils.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/RefCounted.h"
#include "engine/image/Image.h"
#include "engine/image/TextureLibrary.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/text/FontLibrary.h"
#include "engine/ui/MenuItem.h"
#include "net/AndroidSDKHelper.h"
#include "net/GCResponseHelper.h"
#include "net/GCScheduleHelper.h"
#include "net/GlobalHandlerViews.h"
#include "net/MessageCenter.h"
#include "net/SocketHelper.h"
#include "platform/HostBridge.h"
#include "platform/RecordingHostBridge.h"
#include "records/GlobalDataHelper.h"
#include "records/ServerObject.h"
#include "tests/engine/net/LocalHttpServer.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/LogCapture.h"
#include "tests/support/NodeQueries.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TouchInjector.h"
#include "tests/ui/OverlayTestSupport.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "data/WindowRegistry.h"
#include "ui/XTipView.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace logintest {

constexpr const char* kApiKey = "0123456789abcdef0123456789abcdef";
constexpr const char* kRandnum = "654321";

class LoginTest : public ::testing::Test {
protected:
    LoginTest() {
        SceneManager::purgeSceneManager();
        WindowRegistry::shared().resetForTests();
        LocalizeUtil::resetForTests();
        engine::FileUtils::shared().resetForTests();
        engine::FileUtils::shared().setSearchPaths({assets.path()});
        engine::FileUtils::shared().setWritablePath(writable.path());
        engine::TextureLibrary::shared().resetForTests();
        engine::FrameAtlas::shared().resetForTests();
        engine::FontLibrary::shared().resetForTests();
        ConfigDataHelper::sharedConfigDataHelper()->resetForTests();
        GlobalDataHelper::purgeGlobalData();
        GlobalDataHelper::sharedGlobalDataHelper();
        GlobalHandlerViews::shared().reset();
        MessageCenter::shared()->removeAllMessage();
        MessageCenter::shared()->ensureDispatching();
        GCResponseHelper::installPreDispatch();
        GCResponseHelper::sharedGCResponseHelper();
        GCScheduleHelper::sharedGCScheduleHelper()->registerIdentifiers();
        GameHelper::sharedGameHelper()->services().gameAccount = nullptr;
        useSettings(api.port());

        engine::Director& director = engine::Director::shared();
        director.setFrameSize(1280.f, 960.f);
        director.setDesignResolution(1280.f, 960.f, engine::FitPolicy::Cover);
        for (const char* name :
             {"nlogin_startgame_n.png", "nlogin_servers_n.png", "server_select_lineR.png", "server_select_lineL.png",
              "server_select_big_n.png", "com_btn_back_n.png", "nCreateroleRes_BtnL_n.png", "nCreateroleRes_BtnR_n.png",
              "nCreateroleRes_Btn.png", "nCreateroleRes_InputBg.png", "nCreateroleRes_random_n.png",
              "nCreateroleRes_Start_n.png", "nCreateroleRes_R_n.png", "nCreateroleRes_Text_1.png",
              "nCreateroleRes_Text_2.png", "nCreateroleRes_Text_3.png", "nCreateroleRes_Desc_1.png",
              "nCreateroleRes_Desc_2.png", "nCreateroleRes_Desc_3.png"})
            frame(name, 60, 40);
        blank_ = engine::Scene::create();
        director.start(blank_.get());
        driver.step();
    }
    ~LoginTest() override {
        SocketHelper::sharedSocketHelper()->exitConnectThread();
        SocketHelper::sharedSocketHelper()->waitForReceiveThreads(std::chrono::seconds(5));
        engine::HttpClient::shared().resetForTests();
        driver.steps(2);
        AndroidSDK::AndroidSDKHelper::shared()->setAndroidSDKHelperDelegate(nullptr);
        GCScheduleHelper::sharedGCScheduleHelper()->unregisterIdentifiers();
        MessageCenter::shared()->setPreDispatch(nullptr);
        MessageCenter::shared()->removeAllMessage();
        GlobalHandlerViews::shared().reset();
        engine::Director::shared().resetForTests();
        SceneManager::purgeSceneManager();
        WindowRegistry::shared().resetForTests();
        GlobalDataHelper::purgeGlobalData();
        ConfigDataHelper::sharedConfigDataHelper()->resetForTests();
        GameHelper::sharedGameHelper()->services().gameAccount = nullptr;
        GameSettings::shared()->useFile("");
        GameSettings::shared()->reload();
        engine::FrameAtlas::shared().resetForTests();
        engine::TextureLibrary::shared().resetForTests();
        engine::FontLibrary::shared().resetForTests();
        LocalizeUtil::resetForTests();
        engine::ReleasePool::shared().drain();
        engine::FileUtils::shared().resetForTests();
    }

    // Points the server API at the loopback port, with a key and a fixed number of the test's own.
    void useSettings(int port) {
        const std::string path = writable.write(
            "test-settings.json", "{\"serverApiAddress\": \"http://127.0.0.1:" + std::to_string(port) +
                                      "/openapi.php\", \"serverApiKey\": \"" + kApiKey + "\", \"randnum\": \"" +
                                      kRandnum + "\", \"serverApiTransportId\": 123456789}");
        GameSettings::shared()->useFile(path);
        GameSettings::shared()->reload();
    }

    engine::SpriteFrame* frame(const std::string& name, int width, int height) {
        engine::Image picture(width, height);
        picture.fill(engine::Color4(255, 255, 255, 255));
        assets.write(name, picture.encodePng());
        engine::Texture* texture = engine::TextureLibrary::shared().loadTexture(name);
        engine::SpriteFrame* f = engine::SpriteFrame::create(texture, engine::Rect(0, 0, float(width), float(height)));
        engine::FrameAtlas::shared().addFrame(f, name);
        return f;
    }

    GlobalDataObject* switches() const { return GlobalDataHelper::sharedGlobalDataHelper()->globalDataObject; }
    ConfigDataHelper* config() const { return ConfigDataHelper::sharedConfigDataHelper(); }
    SocketHelper* socket() const { return SocketHelper::sharedSocketHelper(); }
    engine::Scene* running() const { return engine::Director::shared().runningScene(); }

    void setCurrentServer(const std::string& text) {
        ServerObject server;
        server.copyFromString(text.c_str());
        socket()->setServerInfo(&server);
    }

    // Makes the scene the running one and lets its entry happen.
    template <class SceneType> SceneType* show(SceneType* scene) {
        engine::Director::shared().replace(scene);
        driver.step();
        return scene;
    }

    // Runs frames until the condition holds or 5 s passed. Between frames it waits for the next work
    // another thread posts (an HTTP completion) for at most a millisecond: the game server's replies
    // and what the test servers receive come without a post.
    bool pumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            driver.step();
            engine::MainThreadQueue::shared().waitForTask(std::chrono::milliseconds(1));
        }
        return true;
    }
    // Runs frames until every HTTP request has had its reply, then two more frames.
    bool pumpHttp() {
        const bool done = pumpUntil([] { return engine::HttpClient::shared().pendingCount() == 0; });
        driver.steps(2);
        return done;
    }

    // Taps the menu item where it is shown.
    void tap(engine::Node* item) {
        ASSERT_NE(nullptr, item);
        const engine::Point at = item->parent()->localToWorld(item->position());
        touch.tap(testsupport::TouchInjector::screenPointFor(at));
    }

    // The texts of the quick tips now shown.
    static std::vector<std::string> tips() {
        std::vector<std::string> texts;
        if (XTipView* view = SceneManager::sharedSceneManager()->quickTipView())
            for (const auto& strip : view->strips())
                texts.push_back(toolkit::tipText(strip.get()));
        return texts;
    }
    static bool tipShown(const std::string& text) {
        for (const std::string& tip : tips())
            if (tip == text)
                return true;
        return false;
    }

    // The calls the host received, less the kit's and the device's queries ("sdkGet...", "get...").
    std::vector<std::string> kitCalls() const {
        std::vector<std::string> made;
        for (const std::string& call : host.calls)
            if (call.rfind("sdkGet", 0) != 0 && call.rfind("get", 0) != 0)
                made.push_back(call);
        return made;
    }

    testsupport::TempFolder assets;
    testsupport::TempFolder writable;
    testsupport::LogCapture log;
    testsupport::FrameDriver driver;
    testsupport::TouchInjector touch;
    platform::RecordingHostBridge host;
    httptest::LocalHttpServer api;

private:
    engine::Retained<engine::Scene> blank_;
};

} // namespace logintest
