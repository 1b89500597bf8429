#pragma once

// Set-up of the settings and feedback tests: the toolkit's scene on the manual clock, the
// pictures the pages use as frames, a fresh global state and audio manager, and a settings file of
// the test's own.

#include "data/GameSettings.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/base/UserDefaults.h"
#include "engine/net/HttpClient.h"
#include "records/GlobalDataHelper.h"
#include "tests/support/NodeQueries.h"
#include "tests/ui/ToolkitFixture.h"
#include "ui/GameAudioManager.h"
#include "ui/GameHelper.h"
#include "ui/XColorText.h"
#include "ui/XTipView.h"

#include <chrono>
#include <functional>
#include <string>

namespace settingstest {

class SettingsTest : public toolkit::ToolkitTest {
protected:
    SettingsTest() {
        GlobalDataHelper::purgeGlobalData();
        GameAudioManager::sharedManager()->resetForTests();
        engine::UserDefaults::shared().resetStore();
        for (const char* name : {"btn_circle_n.png", "btn_circle_s.png", "toggle_open.png", "toggle_close.png",
                                 "com_bottom_bg.png", "com_line_short.png", "funcbtn_bg.png", "dialog_bg.png"})
            frame(name, 40, 40);
        frame("settingBase_progress_bg.png", 400, 20);
        frame("settingBase_progress_n.png", 400, 20);
        frame("settingBase_head.png", 30, 30);
        picture("ui/bar_btn.png", 60, 40);
        picture("ui/bar_btn_sel.png", 60, 40);
        picture("ui/com/btn_n.png", 60, 40);
        picture("ui/com/btn_s.png", 60, 40);
        picture("ui/com/btn_gray_n.png", 60, 40);
        useSettings("{}");
    }
    ~SettingsTest() override {
        engine::HttpClient::shared().resetForTests();
        GameSettings::shared()->useFile("");
        GameHelper::sharedGameHelper()->services() = GameHelper::Services();
        GlobalDataHelper::purgeGlobalData();
        engine::UserDefaults::shared().resetStore();
    }

    void useSettings(const std::string& json) {
        GameSettings::shared()->useFile(writable.write("test-settings.json", json));
        GameSettings::shared()->reload();
    }

    // Whether a quick tip showing exactly this text is on screen.
    static bool tipShown(const std::string& text) {
        XTipView* tips = SceneManager::sharedSceneManager()->quickTipView();
        if (!tips)
            return false;
        for (XColorText* line : testsupport::nodesOfType<XColorText>(tips)) {
            std::string shown;
            for (const TextInfo& unit : line->units())
                shown += unit.text;
            if (shown == text)
                return true;
        }
        return false;
    }

    // Steps frames until the condition holds (or 10 s of real time went by, for HTTP replies). Between
    // frames it waits for the next posted completion, for at most 2 ms: what the test server receives
    // comes without a post.
    bool stepUntil(const std::function<bool()>& done) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            driver.step();
            engine::MainThreadQueue::shared().waitForTask(std::chrono::milliseconds(2));
        }
        return true;
    }
};

} // namespace settingstest
