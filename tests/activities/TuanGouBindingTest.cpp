// The group buy's wheel and purchase dialog as the scripts make them, and the lucky lottery's
// level lists as the scripts read them.
#include "engine/base/RefCounted.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/script/ScriptEngine.h"
#include "data/XDataArray.h"
#include "data/XDataObject.h"
#include "records/GlobalDataHelper.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/ScriptTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Runs script code against a live scene. run() returns the error text, empty on success, and
// eval() the value as text.
class TuanGouBindingTest : public scripttest::ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        start();
        // The scene is started and stepped before scripts receive it as the global scene, so what
        // they add to it enters a running scene.
        scene = engine::Scene::create();
        engine::Director::shared().start(scene);
        frames.step();
        engine::ScriptEngine::shared()->pushObject(scene, "engine::Scene");
        engine::ScriptEngine::shared()->setGlobal("scene");
    }
    void TearDown() override {
        // The store is shared, so a list one test puts there is purged before the next.
        GlobalDataHelper::purgeGlobalData();
        ScriptFixture::TearDown();
    }
    engine::Scene* scene = nullptr;
    testsupport::FrameDriver frames;
};

TEST_F(TuanGouBindingTest, ScriptsShowRemoveAndCollectBothScreens) {
    ASSERT_EQ(run("wheel = TuanGouLotteryLayer:create()\n"
                  "tip = TuanGouTipLayer:create(40001, 5, 1, 0, 20)\n"
                  "scene:addChild(wheel)\n"
                  "scene:addChild(tip)"),
              "");
    EXPECT_EQ("true", eval("wheel ~= nil and tip ~= nil"));
    frames.advance(0.5f);
    EXPECT_EQ("true", eval("wheel:parent() == scene and tip:parent() == scene"));
    // Removal from the parent ends the scene's hold. The globals wheel and tip still exist, so the
    // collection cannot take those script values; they must not keep the objects alive.
    ASSERT_EQ(run("wheel:removeFromParent()\n"
                  "tip:removeFromParent()\n"
                  "collectgarbage('collect')"),
              "");
    // Draining the pool lets go of references still waiting for release.
    engine::ReleasePool::shared().drain();
    frames.steps(3);
    // Nothing holds them any more: the script's values are of destroyed objects.
    EXPECT_NE("", run("return scene:addChild(wheel)"));
}

TEST_F(TuanGouBindingTest, TheLuckLotteryListsAreReadableByLevel) {
    GlobalDataHelper* store = GlobalDataHelper::sharedGlobalDataHelper();
    // Only level 1 is filled. The script uses the same index as here, not one shifted by one:
    // level 0 reads as nil, while index 3 raises an error.
    store->luckLotteryDatas[1] = new XDataArray();
    store->luckLotteryDatas[1]->addObject(new XDataObject());
    ASSERT_EQ(run("data = GlobalDataHelper:sharedGlobalDataHelper()"), "");
    EXPECT_EQ("true", eval("data.luckLotteryDatas[0] == nil"));
    EXPECT_EQ("1", eval("data.luckLotteryDatas[1]:count()"));
    EXPECT_NE("", run("return data.luckLotteryDatas[3]"));
}

} // namespace
