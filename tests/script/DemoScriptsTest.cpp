// The demo package's script archive run by the real script start-up: the package the build writes is
// unpacked as the client unpacks it, its design tables read, and then every script function that
// native code calls must exist and do its job without a script error.
#include "app/XDownload.h"
#include "data/ConfigDataHelper.h"
#include "data/RichTextHelper.h"
#include "data/XDataArray.h"
#include "data/XDataArrayDictionary.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "net/GCResponseHelper.h"
#include "net/GCScheduleHelper.h"
#include "net/MessageCenter.h"
#include "net/ResponseData.h"
#include "script/LuaHelper.h"
#include "tests/support/DesignTables.h"
#include "tests/support/NodeQueries.h"
#include "tests/support/ScriptTestSupport.h"
#include "ui/SceneManager.h"
#include "world/TaskManager.h"

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

// Every global script function the native code calls, found by searching Classes/ for
// callLuaFunction, callScript (the main interface's function buttons) and createScriptPage (with the
// script pages listed in the tab tables of LeftTabLayer and TabLayer), together with the calls of the
// screens that reach the scripts once they are built: the head panel's stamina button, the friend
// menu, the guild information, the team screen, the cross-server arena and the events list.
const char* const kCalledFunctions[] = {
    // the global push handler, at its creation and destruction
    "addLuaGCScheduleEvent", "removeLuaGCScheduleEvent",
    // the global game state, before it reads "g_isjingcaiBlink"
    "updateJingcaiBlinkStatus",
    // main interface and its tips, head panel
    "openMainUIMenuLayer", "openZuiHuaSuanLayer", "openEverydayTaskLayer", "openWonderfulMainLayer", "openJiJinLayer",
    "openShenBingMuBiaoLayer", "openMarriedBlessingLayer", "openSignInLayer", "openTaskPanelLayer", "openYiZhanLayer",
    "openMarriedAskedLayer", "openFriendMessageLayer", "openLookEquipNotifyLayer", "openFriendLearnByFightLayer",
    // tab pages and function windows filled by the scripts
    "openPersonSkillLayer", "openPersonJMLayer", "openJinjiLayer", "openBaoshiFenglingLayer",
    "openTianMingFengLingLayer", "openTianMingDuiHuanLayer", "openChiBangLayer", "openShenBingWuQiLayer",
    "openShenBingQiangHuaLayer", "openShenBingZhuLingLayer", "openZuoQiBianShenLayer", "openPetEquipmentLayer",
    "openFashionUplvLayer", "openFashionUpRankLayer", "openShenBingLianhuaLayer", "openShenBingXQLayer",
    "openMysticLayer", "openCangjinggeShopLayer",
    // the full-screen router, the fight and the automatic questing
    "openTuangouLayer", "openTeamLayer", "openFightLoseLayer", "openJiangHuXingWithIDLayer",
    // friend menu, team, guild, cross-server arena, events list
    "openFlowerSendLayer", "openMarriedAskLayer", "openGangWarLayer", "openGangWarInfoLayer",
    "openBangOpenNewFightLayer", "openFeedAnimalLayer", "openKuafuShopLayer", "openRechargeRankLayer",
    "openConsumeRankLayer",
    // the scripts' error handler, which the bridge calls on any script error
    "__G__TRACKBACK__"};

// Design-table columns that hold the name of a script function the native code calls; the first
// three tables have members of their own, the last is stored by name.
struct FunctionColumn {
    const char* table;
    XDataArray* ConfigDataHelper::*member;
    const char* column;
};
const FunctionColumn kFunctionColumns[] = {{"as_activeTask", &ConfigDataHelper::asActiveTaskArray, "k"},
                                           {"活动任务", &ConfigDataHelper::ActivityTaskArray, "s"},
                                           {"界面ID大全", &ConfigDataHelper::UIIDsArray, "i"},
                                           {"leftTabLayerFunc", nullptr, "c"}};

const char* const kNotInDemo = "该功能暂未开放,敬请期待";

std::string demoPackage() {
    const char* build = std::getenv("GAME_BUILD_DIR");
    return std::string(build ? build : ".") + "/demo/assets/";
}

class DemoScriptsTest : public scripttest::ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        writeSettings("{}"); // the archive is written with the setting's default password
        const std::string package = demoPackage() + "zip_file/res1.zip";
        ASSERT_TRUE(fs::exists(package)) << "the build writes the demo package to " << demoPackage();
        folder_.write("loaddir/.keep", ""); // the client's loaddir exists before a package is unpacked
        ASSERT_TRUE(XDownload::uncompress(package, folder_.path() + "loaddir/", XDownload::kDefaultMaxUnpackedBytes,
                                          XDownload::kDefaultMaxEntries))
            << testing::PrintToString(log_.lines());
        fs::copy_file(demoPackage() + "config", folder_.path() + "loaddir/config");
        // As in the resource scene: the design tables first, then the scripts.
        ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
        const int tables = config->startOpenConfigFile();
        ASSERT_GT(tables, 0);
        for (int i = 0; i < tables; ++i)
            config->readNextFile();
        config->endOpenConfigFile();
        start();
    }
    void TearDown() override {
        // The scripts' observers go while the script state that holds them is still there.
        bridge()->callLuaFunction("removeLuaGCScheduleEvent", "");
        MessageCenter::shared()->removeAllMessage();
        TaskManager::purgeTaskData();
        ConfigDataHelper::sharedConfigDataHelper()->resetForTests();
        ScriptFixture::TearDown();
    }

    bool defined(const std::string& name) { return eval("type(" + name + ")") == "function"; }
    bool tipShown(const std::string& text) const { return log_.contains("quick tip not shown: " + text); }
    static LuaHelper* bridge() { return LuaHelper::sharedLuaHelper(); }
};

TEST_F(DemoScriptsTest, TheArchiveRunsWholeAndDefinesEveryFunctionAndGlobalTheNativeCodeUses) {
    EXPECT_TRUE(log_.contains("demo scripts started"));
    for (const char* failure : {"error[", "[LUA ERROR]", "can not find", "lua加载过程中出现错误", "lua内容为空"})
        EXPECT_FALSE(log_.contains(failure)) << failure;
    for (const char* name : kCalledFunctions)
        EXPECT_TRUE(defined(name)) << name;

    // The globals read by native code, as it reads them: a player with nothing of the script
    // windows pending (no blink, no counts, every target reached).
    const std::pair<const char*, const char*> globals[] = {{"g_isjingcaiBlink", "0"},
                                                           {"g_zhenbaoMoveTimes", "0"},
                                                           {"g_jiangHuXingCount", "0"},
                                                           {"g_jiJinCount", "0"},
                                                           {"g_allTargetGot", "1"},
                                                           {"g_friendMessageCount", "0"},
                                                           {"g_wingLevel", "0"},
                                                           {"g_hasNeedUpdateFriFightMsg", "0"},
                                                           {"g_hasNeedUpdateLookEquipMsg", "0"},
                                                           {"g_soulLevel", "0"},
                                                           {"g_bsFLLevel", "0"},
                                                           {"g_tmFLLevel", "0"},
                                                           {"g_tianmingMingshu", "0"}};
    for (const auto& [name, value] : globals) {
        std::unique_ptr<XDataDictElement> read(bridge()->getLuaGlobalValue(name));
        ASSERT_NE(read, nullptr) << name;
        EXPECT_EQ(read->getString(), value) << name;
    }
}

TEST_F(DemoScriptsTest, FunctionsNamedInTheDemoTablesAreDefined) {
    ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
    for (const auto& [table, member, column] : kFunctionColumns) {
        XDataArray* rows = member ? config->*member : config->dataDict->valueForKey(table);
        for (int i = 0; rows && i < rows->count(); ++i) {
            auto* row = dynamic_cast<XDataDictionary*>(rows->objectAtIndex(i));
            const XDataDictElement* cell = row ? row->valueForKey(column) : nullptr;
            const std::string name = cell ? cell->getString() : std::string();
            if (!name.empty()) {
                EXPECT_TRUE(defined(name)) << table << " row " << i << " column " << column << ": " << name;
            }
        }
    }
}

TEST_F(DemoScriptsTest, TheScriptObserverComesAndGoesWithTheGlobalPushHandler) {
    const int fundState = 4000001;
    GCResponseHelper::sharedGCResponseHelper();
    GCScheduleHelper* handler = GCScheduleHelper::sharedGCScheduleHelper();
    handler->unregisterIdentifiers();
    log_.clear();
    handler->registerIdentifiers();
    handler->registerIdentifiers(); // a second creation registers nothing twice
    EXPECT_FALSE(log_.contains("lua的全局监听事件初始失败"));
    ASSERT_EQ(MessageCenter::shared()->observersFor(fundState).size(), 1u);

    auto* response = new ResponseData(400, 1, 0, std::string("\x08\x02", 2));
    MessageCenter::shared()->dealMessage(response);
    response->release();
    EXPECT_TRUE(log_.contains("scripts: message 400/1, 2 byte(s)"));
    EXPECT_EQ(eval("#demo.lastBodies[4000001]"), "2");

    handler->unregisterIdentifiers();
    EXPECT_FALSE(MessageCenter::shared()->hasEntry(fundState));
    EXPECT_EQ(eval("demo.observer"), "nil");
    EXPECT_TRUE(bridge()->callLuaFunction("removeLuaGCScheduleEvent", "")); // nothing left to remove
    EXPECT_FALSE(log_.contains("[LUA ERROR]"));
}

TEST_F(DemoScriptsTest, ScriptPagesAreFilledOnceHoweverOftenTheyAreBuilt) {
    const char* const pages[] = {"openPersonSkillLayer", "openPersonJMLayer",       "openChiBangLayer",
                                 "openMysticLayer",      "openCangjinggeShopLayer", "openPetEquipmentLayer",
                                 "openRechargeRankLayer"};
    for (const char* name : pages) {
        engine::Layer* page = engine::Layer::create();
        page->retain();
        EXPECT_TRUE(bridge()->callLuaFunction(name, "o", "engine::Layer", page)) << name;
        EXPECT_TRUE(bridge()->callLuaFunction(name, "o", "engine::Layer", page)) << name;
        EXPECT_EQ(page->childCount(), 1u) << name;
        EXPECT_NE(testsupport::labelWithText(page, kNotInDemo), nullptr) << name;
        page->release();
    }
    // The pet screens' form: the pet entry, the slot, the side frame's layer and the pet screen.
    engine::Layer* frame = engine::Layer::create();
    engine::Layer* petScreen = engine::Layer::create();
    frame->retain();
    petScreen->retain();
    EXPECT_TRUE(bridge()->callLuaFunction("openPetEquipmentLayer", "iioo", 3, 12, "engine::Layer", frame,
                                          "engine::Layer", petScreen));
    EXPECT_NE(testsupport::labelWithText(frame, kNotInDemo), nullptr);
    EXPECT_EQ(petScreen->childCount(), 0u);
    frame->release();
    petScreen->release();
    EXPECT_FALSE(log_.contains("[LUA ERROR]"));
}

TEST_F(DemoScriptsTest, TheQuestPanelShowsTheCurrentMainQuestAtItsTop) {
    // The panel as the main interface builds it on a screen whose visible area runs from 120 to 840:
    // the content node inside the quest clip (tag 8890) at 480 - (840 - 374), beside the panel's
    // toggle (its menu and item tagged 8889) at 480 + 158. The line stands where the guide's pointer
    // shows the first quest entry, (840 - 275) shifted with the clip, on a dark strip.
    engine::Node* hud = engine::Node::create();
    hud->retain();
    engine::Node* clip = engine::Node::create();
    clip->setPosition(0.f, 14.f);
    hud->addChild(clip, 0, 8890);
    engine::Node* menu = engine::Node::create();
    engine::Node* toggle = engine::Node::create();
    toggle->setPosition(125.f, 638.f);
    menu->addChild(toggle, 0, 8889);
    hud->addChild(menu, 0, 8889);
    engine::Node* panel = engine::Node::create();
    clip->addChild(panel);

    ASSERT_TRUE(bridge()->callLuaFunction("openTaskPanelLayer", "o", "engine::Node", panel));
    engine::SystemFontLabel* none = testsupport::labelWithText(panel, "暂无任务");
    ASSERT_NE(none, nullptr);
    EXPECT_FLOAT_EQ(none->positionY(), 840.f - 275.f);
    EXPECT_NEAR(none->positionX() - none->textWidth() / 2.f, 20.f, 0.5f); // left-aligned at 20
    const engine::ColorLayer* strip = testsupport::firstNodeOfType<engine::ColorLayer>(panel);
    ASSERT_NE(strip, nullptr);
    EXPECT_LT(strip->zOrder(), none->zOrder());
    EXPECT_LE(strip->positionX(), none->positionX() - none->textWidth() / 2.f);
    EXPECT_GE(strip->positionX() + strip->contentSize().width, none->positionX() + none->textWidth() / 2.f);
    EXPECT_LE(strip->positionY(), none->positionY() - 11.f);
    EXPECT_GE(strip->positionY() + strip->contentSize().height, none->positionY() + 11.f);

    testsupport::designRow("QuestTask", {{"a", "100"}, {"c", "1"}, {"f", "找村长"}, {"g", "1201"}, {"i", "1_1201"}});
    TaskManager::sharedTask()->setNowTaskNpcInfo(100, 2, 0);
    ASSERT_TRUE(bridge()->callLuaFunction("openTaskPanelLayer", "o", "engine::Node", panel));
    EXPECT_EQ(panel->childCount(), 2u); // the rebuilt interface replaces the line and its strip
    EXPECT_NE(testsupport::labelWithText(panel, "[主线] 找村长 (进行中)"), nullptr);
    hud->release();
    EXPECT_FALSE(log_.contains("[LUA ERROR]"));
}

// While the global observers are registered, every quest push redraws the panel found in the main
// interface's quest clip, after the quest manager has read it; their removal ends that.
TEST_F(DemoScriptsTest, TheQuestPanelFollowsTheQuestPushes) {
    GCResponseHelper::sharedGCResponseHelper();
    GCScheduleHelper* handler = GCScheduleHelper::sharedGCScheduleHelper();
    handler->registerIdentifiers();
    engine::Node* hud = engine::Node::create();
    hud->retain();
    engine::Node* clip = engine::Node::create();
    hud->addChild(clip, 0, 8890);
    engine::Node* panel = engine::Node::create();
    clip->addChild(panel);
    SceneManager::sharedSceneManager()->setMainUILayer(hud);
    testsupport::designRow("QuestTask", {{"a", "100"}, {"c", "1"}, {"f", "找村长"}, {"g", "1201"}, {"i", "1_1201"}});
    TaskManager::sharedTask()->setNowTaskNpcInfo(100, 1, 0);
    ASSERT_TRUE(bridge()->callLuaFunction("openTaskPanelLayer", "o", "engine::Node", panel));
    EXPECT_NE(testsupport::labelWithText(panel, "[主线] 找村长 (可接)"), nullptr);

    const struct {
        int command, status;
        const char* shown;
    } pushes[] = {{1, 2, "[主线] 找村长 (进行中)"}, {4, 3, "[主线] 找村长 (可交付)"}, {2, 1, "[主线] 找村长 (可接)"}};
    for (const auto& push : pushes) {
        SCOPED_TRACE(push.shown);
        TaskManager::sharedTask()->setNowTaskNpcInfo(100, push.status, 0);
        auto* response = new ResponseData(160, push.command, 0, std::string());
        MessageCenter::shared()->dealMessage(response);
        response->release();
        EXPECT_EQ(panel->childCount(), 2u); // the line and its strip
        EXPECT_NE(testsupport::labelWithText(panel, push.shown), nullptr);
    }
    handler->unregisterIdentifiers();
    for (int id : {1600001, 1600002, 1600004, 1600006})
        EXPECT_FALSE(MessageCenter::shared()->hasEntry(id)) << id;
    SceneManager::sharedSceneManager()->setMainUILayer(nullptr);
    hud->release();
    for (const std::string& line : log_.lines())
        EXPECT_EQ(line.find("[LUA ERROR]"), std::string::npos) << line;
}

TEST_F(DemoScriptsTest, ScriptWindowsOutsideTheDemoTellThePlayer) {
    struct Case {
        const char* name;
        std::function<bool()> call;
        std::string tip;
    };
    engine::Layer* signIn = engine::Layer::create();
    signIn->retain();
    const Case cases[] = {
        {"openJiJinLayer", [] { return bridge()->callLuaFunction("openJiJinLayer", ""); }, kNotInDemo},
        {"openTeamLayer", [] { return bridge()->callLuaFunction("openTeamLayer", "i", 5); }, kNotInDemo},
        {"openGangWarLayer", [] { return bridge()->callLuaFunction("openGangWarLayer", "b", 1); }, kNotInDemo},
        {"openFightLoseLayer", [] { return bridge()->callLuaFunction("openFightLoseLayer", "i", 1); },
         "战斗失败,提升实力后再来挑战吧"},
        {"openSignInLayer",
         [signIn] { return bridge()->callLuaFunction("openSignInLayer", "p", static_cast<void*>(signIn)); },
         "每日签到暂未开放,敬请期待"},
        // A name from the server shows as it stands: it cannot open mark-up of its own.
        {"openMarriedAskedLayer",
         [] { return bridge()->callLuaFunction("openMarriedAskedLayer", "lisi", 123456789012LL, 1, "</cred甲>", 2); },
         RichTextHelper::escapeText("</cred甲>") + "向你求婚,婚姻功能暂未开放"},
        {"openFlowerSendLayer",
         [] { return bridge()->callLuaFunction("openFlowerSendLayer", "iiils", 10, 1, 2, 99LL, "<乙>"); },
         "送花给" + RichTextHelper::escapeText("<乙>") + ":该功能暂未开放"},
    };
    for (const Case& c : cases) {
        log_.clear();
        EXPECT_TRUE(c.call()) << c.name;
        EXPECT_TRUE(tipShown(c.tip)) << c.name;
        EXPECT_TRUE(log_.contains(std::string("scripts: ") + c.name)) << c.name;
        EXPECT_FALSE(log_.contains("[LUA ERROR]")) << c.name;
    }
    // The welfare and activity menus open their first windows through the function-window opener.
    for (int kind : {0, 1}) {
        log_.clear();
        EXPECT_TRUE(bridge()->callLuaFunction("openMainUIMenuLayer", "i", kind)) << kind;
        EXPECT_FALSE(log_.contains("[LUA ERROR]")) << kind;
    }
    EXPECT_EQ(signIn->childCount(), 0u); // the overlay stays empty: nothing covers the interface
    signIn->release();
    // Names stay out of the log.
    log_.clear();
    bridge()->callLuaFunction("openMarriedAskLayer", "ils", 30, 77LL, "丙");
    EXPECT_TRUE(log_.contains("scripts: openMarriedAskLayer(30, 77)"));
    EXPECT_EQ(log_.count("丙"), 1u); // the tip only
}

TEST_F(DemoScriptsTest, TheEventsIconBlinksOnlyForAPendingEventAndScriptErrorsAreLoggedOnce) {
    ASSERT_TRUE(bridge()->callLuaFunction("updateJingcaiBlinkStatus", ""));
    EXPECT_EQ(eval("g_isjingcaiBlink"), "0");
    ASSERT_EQ(run("demo.pendingEvents[7] = true"), "");
    ASSERT_TRUE(bridge()->callLuaFunction("updateJingcaiBlinkStatus", ""));
    EXPECT_EQ(eval("g_isjingcaiBlink"), "1");

    ASSERT_EQ(run("function failing() error('no such window') end"), "");
    log_.clear();
    EXPECT_FALSE(bridge()->callLuaFunction("failing", ""));
    EXPECT_EQ(log_.count("[LUA ERROR]"), 1u);
    EXPECT_TRUE(log_.contains("no such window"));
    EXPECT_TRUE(log_.contains("stack traceback"));
}

} // namespace
