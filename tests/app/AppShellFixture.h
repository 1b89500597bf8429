/*
 * Prepares the process-wide state that the shell's tests run against and clears it again after
 * each test. The constructor points the file paths into the temporary folder before it writes any
 * settings, and the helper methods replace a whole file and then make its reader start afresh. A
 * test drives time itself: frames advance through stepUntil or the driver, and the seconds clock
 * moves when the member is assigned. Derived fixtures may use the helpers in their own
 * constructors, since this base is complete by then.
 */
#pragma once

#include "net/GlobalHandlerViews.h"
#include "world/MapManager.h"

// The start-up surroundings of the application shell's tests: a package folder and a writable
// folder in a temporary folder, an empty user-defaults store, a settings file of the test's own,
// the frame loop on a manual clock and a manual seconds clock; everything the shell's singletons
// hold is dropped again at the end.
#include "app/ClientEntry.h"
#include "app/DownloadManager.h"
#include "data/ConfigDataHelper.h"
#include "data/GameSettings.h"
#include "data/LocalizeUtil.h"
#include "engine/base/FileUtils.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/UserDefaults.h"
#include "engine/net/HttpClient.h"
#include "records/GlobalDataHelper.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/TempFolder.h"
#include "ui/GameHelper.h"
#include "ui/PlatformHelper.h"
#include "ui/SceneManager.h"
#include "data/WindowRegistry.h"
#include "engine/base/MainThreadQueue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace apptest {

// Keys and texts go into the XML as they are, without escaping, so they must not contain
// characters such as & or <. The pairs keep their order, and an empty list gives an empty dict.
inline std::string plist(const std::vector<std::pair<std::string, std::string>>& texts) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [key, text] : texts)
        xml += "  <key>" + key + "</key>\n  <string>" + text + "</string>\n";
    return xml + "</dict>\n</plist>\n";
}

class AppShellFixture : public ::testing::Test {
protected:
    AppShellFixture() {
        folder.write("package/.keep", "");
        folder.write("writable/.keep", "");
        engine::FileUtils::shared().setWritablePath(folder.path() + "writable/");
        engine::FileUtils::shared().setSearchPaths({folder.path() + "writable/loaddir/", folder.path() + "package/"});
        engine::UserDefaults::shared().resetStore();
        DownloadManager::shared()->resetForTests();
        writeSettings("{}");
        // The clock reads the member at every call, so time stands still until a test changes it.
        // The lambda holds this fixture's address and must not be called after the fixture is
        // gone.
        PlatformHelper::setSecondsClock([this] { return seconds; });
    }
    ~AppShellFixture() override {
        engine::HttpClient::shared().resetForTests();
        ClientEntry::shared().resetForTests();
        PlatformHelper::shared()->resetForTests();
        WindowRegistry::shared().resetForTests();
        GameHelper::sharedGameHelper()->services() = GameHelper::Services();
        GlobalHandlerViews::shared().reset();
        ConfigDataHelper::sharedConfigDataHelper()->resetForTests();
        GlobalDataHelper::purgeGlobalData();
        SceneManager::purgeSceneManager();
        MapManager::purgeMapManager();
        LocalizeUtil::resetForTests();
        engine::NotificationCenter::shared().removeEverything();
        engine::UserDefaults::shared().resetStore();
        DownloadManager::shared()->resetForTests();
        // The test's settings file lies in the temporary folder, which is a member and so outlives
        // this body; the settings are turned away from it while it still exists.
        GameSettings::shared()->useFile("");
        GameSettings::shared()->reload();
        engine::FileUtils::shared().resetForTests();
    }

    // The json is the whole content of the file, not an addition to what an earlier call wrote.
    // The path is set before the reload because the reload is what reads it.
    void writeSettings(const std::string& json) {
        const std::string path = folder.write("settings.json", json);
        GameSettings::shared()->useFile(path);
        GameSettings::shared()->reload();
    }
    // Replaces the whole text table, so a test that calls this after its fixture's constructor has
    // to list again each text it still needs.
    void writeTexts(const std::vector<std::pair<std::string, std::string>>& texts) {
        folder.write("package/content_cn.plist", plist(texts));
        LocalizeUtil::resetForTests();
    }

    // Steps frames (waiting a little between them for work other threads post) until `done`.
    bool stepUntil(const std::function<bool()>& done, double limitSeconds = 10.0) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(limitSeconds);
        // The condition is tested before the clock, so one that already holds returns true without
        // stepping a frame. The limit is looked at only between frames, so a slow frame can
        // overrun it.
        while (!done()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            driver.step();
            engine::MainThreadQueue::shared().waitForTask(std::chrono::milliseconds(1));
        }
        return true;
    }

    // Declared before the driver, so it is built first and destroyed last.
    testsupport::TempFolder folder;
    testsupport::FrameDriver driver;
    long long seconds = 1000000;
};

} // namespace apptest
