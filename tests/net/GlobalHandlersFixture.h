/*
 * Tests built on this fixture send a payload in at one end and read its effects at the other. A
 * payload becomes a ResponseData in the shared message centre's queue, one frame step dispatches
 * it, and the handlers then change the store or call a view hook, which appends a line to a list.
 * The stores, registries and queue are process-wide singletons, so they are reset both before and
 * after each test. Hooks and paths point into the fixture object, which is why they must be
 * cleared before its members go.
 */
#pragma once

// Set-up of the global handler tests: a fresh store, design tables and texts, the global handlers
// installed as the message centre's pre-dispatch, the screen hooks recording what they were asked,
// and delivery of a payload through the real queue and one dispatch tick of the frame loop.

#include "data/ConfigDataHelper.h"
#include "data/LocalizeUtil.h"
#include "engine/base/FileUtils.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "net/GCResponseHelper.h"
#include "net/GCScheduleHelper.h"
#include "net/GlobalHandlerViews.h"
#include "net/MessageCenter.h"
#include "net/NetObserver.h"
#include "net/ResponseData.h"
#include "records/GlobalDataHelper.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/LayerHooks.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "ui/SceneManager.h"
#include "data/WindowRegistry.h"

#include <google/protobuf/message_lite.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace globalhandlers {

// Works in one pass over the input, so the ampersand of an inserted entity is not escaped again:
// "</c>" becomes "&lt;/c&gt;". Quotes stay as they are, which is fine in element content but would
// not be in an attribute.
inline std::string escapeXml(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '&')
            out += "&amp;";
        else
            out += c;
    }
    return out;
}

// Only the texts are escaped. Keys are written as given and must not contain markup characters.
inline std::string plist(const std::vector<std::pair<std::string, std::string>>& texts) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    for (const auto& [key, text] : texts)
        xml += "  <key>" + key + "</key>\n  <string>" + escapeXml(text) + "</string>\n";
    return xml + "</dict>\n</plist>\n";
}

// An observer that records the responses it is given, with what the check saw at that moment.
class RecordingObserver : public NetObserver {
public:
    // Copies the numbers out before the callback runs, so the entries in the list stay valid after
    // the response is gone. The callback is optional; calling an empty std::function would throw.
    void updateViewForMessage(ResponseData* response) override {
        seen.push_back({response->getEvent1(), response->getEvent2(), response->getState()});
        if (onMessage)
            onMessage(response);
    }
    struct Seen {
        int module;
        int command;
        // Filled from the response's getState().
        int extra;
    };
    std::vector<Seen> seen;
    std::function<void(ResponseData*)> onMessage;
};

class GlobalHandlersTest : public ::testing::Test {
protected:
    // All members, including those declared at the end of the class, are built before this body
    // runs, so both temporary folders exist when their paths are handed over. The text files are
    // written before any payload is delivered.
    GlobalHandlersTest() {
        LocalizeUtil::resetForTests();
        SceneManager::purgeSceneManager();
        WindowRegistry::shared().resetForTests();
        engine::FileUtils::shared().setWritablePath(writable.path());
        engine::FileUtils::shared().setSearchPaths({assets.path()});
        assets.write("content_cn.plist", plist(contentTexts()));
        // One text has two placeholders and the other none, so both filling in and leaving alone
        // can be tested.
        assets.write("tip_cn.plist", plist({{"err_two", "背包{XXX}已满{XXX}"}, {"err_plain", "无法操作"}}));
        ConfigDataHelper::sharedConfigDataHelper()->resetForTests();
        GlobalDataHelper::purgeGlobalData();
        GlobalHandlerViews::shared().reset();
        testsupport::fillLayerHooks();
        // Drops what an earlier test may have left queued; otherwise the first tick would take
        // that response instead of this test's.
        MessageCenter::shared()->removeAllMessage();
        MessageCenter::shared()->ensureDispatching();
        GCResponseHelper::installPreDispatch();
        GCResponseHelper::sharedGCResponseHelper();
        GCScheduleHelper::sharedGCScheduleHelper()->registerIdentifiers();
        recordViews();
    }
    // Runs while the members are still alive. The hooks hold a pointer to this fixture and the
    // file paths lead into its folders, so both are cleared here, before those members are
    // destroyed. The pool is drained after the purges, so that objects they leave in it are
    // released too.
    ~GlobalHandlersTest() override {
        GCScheduleHelper::sharedGCScheduleHelper()->unregisterIdentifiers();
        MessageCenter::shared()->setPreDispatch(nullptr);
        MessageCenter::shared()->removeAllMessage();
        GlobalHandlerViews::shared().reset();
        GlobalDataHelper::purgeGlobalData();
        SceneManager::purgeSceneManager();
        WindowRegistry::shared().resetForTests();
        ConfigDataHelper::sharedConfigDataHelper()->resetForTests();
        LocalizeUtil::resetForTests();
        engine::ReleasePool::shared().drain();
        engine::FileUtils::shared().resetForTests();
    }

    // The placeholders follow printf rules: "GCSHelp_16" needs a 64-bit argument, and "GCSHelp_7"
    // takes two strings and then an int. That last text also contains angle brackets, so it
    // depends on the escaping in plist().
    static std::vector<std::pair<std::string, std::string>> contentTexts() {
        return {{"Fish_5", "元宝+%d"},         {"Fish_7", "银两+%d"},
                {"GCSHelp_16", "经验+%lld"},   {"GCSHelp_8", "%s申请加你为好友"},
                {"GCSHelp_11", "%s被拉黑"},    {"GCSHelp_7", "获得</c%s%s>x%d"},
                {"GCSHelp_1", "胜利"},         {"GCSHelp_2", "失败"},
                {"GCSHelp_4", "宠物升到%d级"}, {"GCSHelp_5", "新外形"},
                {"GCSHelp_6", "外形未变"},     {"GCSchedule_17", "已过期"}};
    }

    // Every hook records its name (and the first argument where one matters).
    void recordViews() {
        GlobalHandlerViews& v = GlobalHandlerViews::shared();
        // The tests compare these lines exactly, spaces and commas included: the arguments 1, 2,
        // 30, 40, 5 give "changeMap 1 2 30,40 5".
        v.changeMap = [this](int scene, int map, int x, int y, int layer) {
            calls.push_back("changeMap " + std::to_string(scene) + " " + std::to_string(map) + " " + std::to_string(x) +
                            "," + std::to_string(y) + " " + std::to_string(layer));
        };
        v.createGameScene = [this](int scene, int x, int y) {
            calls.push_back("createGameScene " + std::to_string(scene) + " " + std::to_string(x) + "," +
                            std::to_string(y));
        };
        v.showMapDownloadDialog = [this] { calls.push_back("mapDownload"); };
        // The first argument is left out of the record, so a test cannot tell from the list which
        // value was passed there.
        v.onTopup = [this](int, int amount) { calls.push_back("topup " + std::to_string(amount)); };
        v.onConsumeCredits = [this](int, int amount) { calls.push_back("consume " + std::to_string(amount)); };
        v.showPackQuickTip = [this](int kind, int) { calls.push_back("packTip " + std::to_string(kind)); };
        v.playLevelupAnimation = [this] { calls.push_back("levelup"); };
    }

    // Queues a response with the payload and runs one frame, whose dispatch tick takes it.
    void deliver(int module, int command, const google::protobuf::MessageLite& body, int extra = 0) {
        deliverBytes(module, command, body.SerializeAsString(), extra);
    }
    // Takes raw bytes, so a test can also send a payload that is no valid message. The tick takes
    // the oldest queued response: with others already waiting, the one added here is not the one
    // dispatched.
    void deliverBytes(int module, int command, const std::string& bytes, int extra = 0) {
        MessageCenter::shared()->addMessage(new ResponseData(module, command, extra, bytes));
        tick();
    }
    void tick() { driver.step(); }

    // Looks for the log line of a tip that could not be displayed, so true means that a tip with
    // this text was asked for.
    bool tipShown(const std::string& text) const { return log.contains("quick tip not shown: " + text); }
    // Asks for the singleton on every call instead of keeping a pointer, which a purge would leave
    // dangling.
    GlobalDataHelper* store() const { return GlobalDataHelper::sharedGlobalDataHelper(); }

    // Members are destroyed in reverse order, so the frame driver goes first, then the log
    // capture, and the folders last.
    testsupport::TempFolder assets;
    testsupport::TempFolder writable;
    testsupport::LogCapture log;
    testsupport::FrameDriver driver;
    // Lines from the view hooks, in the order they were called.
    std::vector<std::string> calls;
};

} // namespace globalhandlers
