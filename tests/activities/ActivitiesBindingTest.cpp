// The events pages and the reward claim list as the scripts reach them through their binding.
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "records/ActivityRewardObject.h"
#include "records/DartListObject.h"
#include "records/DartRecordObject.h"
#include "records/GlobalDataHelper.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/ScriptTestSupport.h"

#include <gtest/gtest.h>

namespace {

class ActivitiesBindingTest : public scripttest::ScriptFixture {
protected:
    // The base set-up comes first, then the scripts start, and the director needs a scene and one
    // frame before the tests build nodes from scripts.
    void SetUp() override {
        ScriptFixture::SetUp();
        start();
        engine::Director::shared().start(engine::Scene::create());
        frames.step();
    }
    void TearDown() override {
        // The store is shared by the whole process, so it is purged here; records a test adds
        // would otherwise still be there for the next one. It goes before the base tear-down.
        GlobalDataHelper::purgeGlobalData();
        ScriptFixture::TearDown();
    }
    testsupport::FrameDriver frames;
};

TEST_F(ActivitiesBindingTest, ScriptsMakeTheEventsPagesAndTheClaimList) {
    // The script's variables are globals on purpose: the eval calls below read them after this
    // chunk has ended. An empty result from run means that the script raised no error.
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
    // The script has called yijianTick with no reward in the store, which must neither fail nor
    // add an entry.
    EXPECT_EQ(0, GlobalDataHelper::sharedGlobalDataHelper()->activityRewardList->count());
}

} // namespace

namespace {

// Deriving without changes gives these tests their own suite name with the same set-up and
// tear-down.
class EscortBindingTest : public ActivitiesBindingTest {};

TEST_F(EscortBindingTest, ScriptsMakeTheCartListAndReadTheEscortRecords) {
    GlobalDataHelper* store = GlobalDataHelper::sharedGlobalDataHelper();
    // The records are filled in C++ and read back from Lua, so a binding that maps a field to the
    // wrong member shows up as a wrong value.
    auto* cart = new DartListObject();
    cart->rid = 9;
    cart->roleName = "车主";
    cart->type = 2;
    store->dartArray->addObject(cart);
    auto* record = new DartRecordObject();
    record->robberName = "甲";
    record->battleFileId = 77;
    store->dartWorldArray->addObject(record);
    // The objects come out of untyped arrays, so tolua.cast has to name their type before the
    // script can reach their own fields and getters.
    ASSERT_EQ(run("list = DartListLayer:create(2, false)\n"
                  "holder = engine.Node:create()\n"
                  "holder:addChild(list)\n"
                  "data = GlobalDataHelper:sharedGlobalDataHelper()\n"
                  "cart = tolua.cast(data.dartArray:objectAtIndex(0), \"DartListObject\")\n"
                  "record = tolua.cast(data.dartWorldArray:objectAtIndex(0), \"DartRecordObject\")"),
              "");
    EXPECT_EQ("1", eval("holder:childCount()"));
    // The name is read through its getter, type and rid as fields: 车主, 2 and 9 joined by spaces.
    // tostring lets rid be joined whatever Lua type the binding gives it.
    EXPECT_EQ("车主 2 9", eval("cart:getRoleName() .. ' ' .. cart.type .. ' ' .. tostring(cart.rid)"));
    EXPECT_EQ("甲 77", eval("record:getRobberName() .. ' ' .. tostring(record.battleFileId)"));
}

} // namespace
