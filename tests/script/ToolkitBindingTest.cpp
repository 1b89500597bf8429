// The toolkit as the scripts see it: the scene manager's overlays, the rich-text renderer and the
// escaping of other players' text.
#include "app/SceneManager.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/ScriptTestSupport.h"
#include "ui/XTipView.h"

#include <gtest/gtest.h>

namespace {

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
    ASSERT_EQ(run("local s = SceneManager:sharedSceneManager()\n"
                  "s:showQuickTip('</cyel' .. RichTextHelper:escapeText('a>b') .. '>')\n"
                  "s:showLongLoading()\n"
                  "text = XColorText:create('one</n>two', 25, 250)\n"
                  "height = text:getFactHeight()\n"
                  "width = text:getWidth()"),
              "");
    EXPECT_EQ("64", eval("height"));
    EXPECT_EQ("250", eval("width"));
    EXPECT_EQ("false", eval("SceneManager:sharedSceneManager().isNowFighting"));
    SceneManager* scenes = SceneManager::sharedSceneManager();
    ASSERT_NE(nullptr, scenes->quickTipView());
    EXPECT_EQ(1u, scenes->quickTipView()->strips().size());
    EXPECT_NE(nullptr, engine::Director::shared().runningScene()->childByTag(SceneManager::kLongLoadingTag));
    EXPECT_EQ("nil", eval("XColorText:create('', 25, 250)"));
}

} // namespace
