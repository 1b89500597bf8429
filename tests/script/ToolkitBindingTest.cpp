// The toolkit as the scripts see it: the scene manager's overlays, the rich-text renderer and the
// escaping of other players' text.
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/ScriptTestSupport.h"
#include "ui/SceneManager.h"
#include "ui/XTipView.h"

#include <gtest/gtest.h>

namespace {

// Drives UI classes from Lua, then checks the outcome through script expressions and, for the
// overlays, through the same native scene manager the script used. SetUp purges that singleton so
// that no test inherits its state, and starts the director with an empty scene, because the
// loading overlay is looked up in the running scene. TearDown purges it again before the script
// fixture goes down.
class ToolkitBindingTest : public scripttest::ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        start();
        SceneManager::purgeSceneManager();
        engine::Director::shared().setDesignResolution(1280.f, 960.f, engine::FitPolicy::Cover);
        engine::Director::shared().start(engine::Scene::create());
        frames.step();
    }
    void TearDown() override {
        SceneManager::purgeSceneManager();
        ScriptFixture::TearDown();
    }
    testsupport::FrameDriver frames;
};

TEST_F(ToolkitBindingTest, ScriptsShowTipsAndMakeRichText) {
    // The tip's tag ends at a '>', so the one inside 'a>b' goes through escapeText before it is
    // joined in.
    ASSERT_EQ(run("local s = SceneManager:sharedSceneManager()\n"
                  "s:showQuickTip('</cyel' .. RichTextHelper:escapeText('a>b') .. '>')\n"
                  "s:showLongLoading()\n"
                  "text = XColorText:create('one</n>two', 25, 250)\n"
                  "height = text:getFactHeight()\n"
                  "width = text:getWidth()"),
              "");
    EXPECT_EQ("64", eval("height"));
    EXPECT_EQ("250", eval("width"));
    // Read with a dot and no call: isNowFighting is bound as a property, not a method.
    EXPECT_EQ("false", eval("SceneManager:sharedSceneManager().isNowFighting"));
    SceneManager* scenes = SceneManager::sharedSceneManager();
    ASSERT_NE(nullptr, scenes->quickTipView());
    EXPECT_EQ(1u, scenes->quickTipView()->strips().size());
    EXPECT_NE(nullptr, engine::Director::shared().runningScene()->childByTag(SceneManager::kLongLoadingTag));
    // Empty text makes no object: the script gets nil and has to check for it before calling a
    // method.
    EXPECT_EQ("nil", eval("XColorText:create('', 25, 250)"));
}

TEST_F(ToolkitBindingTest, ScriptsMakeCellsFieldsRowsAndCountdowns) {
    ASSERT_EQ(run("cell = XItemView:create(40001, 3)\n"
                  "cell:registerScriptHandler(function(kind) tapped = kind end)\n"
                  "cell:executeNodeEvent(2)\n"
                  "field = XNumberField:create(-5, 24, 120)\n"
                  "field:setMaxNum(300)\n"
                  "field:setString('250')\n"
                  "stars = StartPointNode:create(1, 3, 40, 2)\n"
                  "star = QHStarPointNode:create(0, 20, 11, 1.0)\n"
                  "countdown = CountDownTTF:create(3725, 1, nil, 0)\n"
                  "grid = XClippingLayer:create(nil, engine.Size(440, 220), 2)\n"
                  "grid:setScrollViewOffsetByPageNum(4)\n"
                  "slider = SliderScrollViewNode:create(engine.Size(300, 440), engine.Node:create(), 0, 1000, 0, nil, "
                  "kSliderScrollViewDirectionVertical)\n"
                  "clip = SimpleClipLayer:create(engine.Node:create(), 400, 100)"),
              "");
    // The handler stored its argument in the global tapped, so this shows event 2 reaching the
    // script as the word doubleTouch.
    EXPECT_EQ("doubleTouch", eval("tapped"));
    // 250 is under the maximum of 300, so it replaces the starting -5 unchanged.
    EXPECT_EQ("250", eval("field:getNumber()"));
    EXPECT_EQ("250", eval("field:getString()"));
    EXPECT_EQ("true", eval("stars == nil")); // no diamond picture in this asset folder
    EXPECT_EQ("11", eval("star:getNowlevel()"));
    // Page 4 was asked for on a grid created with nil as its first argument, and the current page
    // stays 0.
    EXPECT_EQ("0", eval("grid:getCurrentPageNum()"));
    EXPECT_EQ("0", eval("slider:executeNodeEvent(3)"));
    EXPECT_EQ("false", eval("clip == nil"));
    EXPECT_EQ("false", eval("countdown == nil"));
}

} // namespace
