// The events pages and the reward claim list as the scripts reach them through their binding.
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "records/ActivityRewardObject.h"
#include "records/GlobalDataHelper.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/ScriptTestSupport.h"

#include <gtest/gtest.h>

namespace {

class ActivitiesBindingTest : public scripttest::ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        start();
        engine::Director::shared().start(engine::Scene::create());
        frames.step();
    }
    void TearDown() override {
        GlobalDataHelper::purgeGlobalData();
        ScriptFixture::TearDown();
    }
    testsupport::FrameDriver frames;
};

TEST_F(ActivitiesBindingTest, ScriptsMakeTheEventsPagesAndTheClaimList) {
    ASSERT_EQ(run("pages = { ActiveWonderfulListLayer:create(300), ActiveWonderfulCdkeyLayer:create(301),\n"
                  "          ActiveWonderfulLinkLayer:create(302), ActiveWonderfulInfoLayer:create(303),\n"
                  "          ActiveWonderfulChargeLayer:create(304) }\n"
                  "holder = engine.Node:create()\n"
                  "for _, page in ipairs(pages) do holder:addChild(page) end\n"
                  "claims = LingjiangLayer:create()\n"
                  "claims:yijianTick()"),
              "");
    EXPECT_EQ("5", eval("#pages"));
    EXPECT_EQ("5", eval("holder:childCount()"));
    EXPECT_EQ("true", eval("claims ~= nil"));
    EXPECT_EQ(0, GlobalDataHelper::sharedGlobalDataHelper()->activityRewardList->count());
}

} // namespace
