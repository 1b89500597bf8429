// The shop pages as the scripts reach them: a script makes a shop page and a points shop page, shows
// them for some frames, reads their casts, removes them and collects them.

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "records/GlobalDataHelper.h"
#include "shop/JifenShopLayer.h"
#include "shop/ShopLayer.h"
#include "tests/support/NodeQueries.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/ScriptTestSupport.h"

#include <gtest/gtest.h>
#include <lua.hpp>
#include <tolua++.h>

namespace {

// Starts the script environment and gives the director a running scene, which the test needs as a
// parent for the nodes the script makes.
class ShopBindingTest : public scripttest::ScriptFixture {
protected:
    void SetUp() override {
        ScriptFixture::SetUp();
        start();
        engine::Director::shared().start(engine::Scene::create());
        frames.step();
    }
    void TearDown() override {
        // Clears the game's global data before the base class tears its own part down.
        GlobalDataHelper::purgeGlobalData();
        ScriptFixture::TearDown();
    }
    testsupport::FrameDriver frames;
};

// The script builds both pages under one holder, C++ puts that holder on the stage for five
// frames, and the script then removes it and drops its references.
TEST_F(ShopBindingTest, ScriptsMakeShowAndCollectTheShopPages) {
    ASSERT_EQ(run("shop = ShopLayer:create(2)\n"
                  "points = JifenShopLayer:create(3)\n"
                  "holder = engine.Node:create()\n"
                  "holder:addChild(shop)\n"
                  "holder:addChild(points)\n"
                  "casts = (shop.__NetObserver__ ~= nil and shop.__engine__TableViewDataSource__ ~= nil\n"
                  "         and shop.__engine__TableViewDelegate__ ~= nil and points.__NetObserver__ ~= nil)"),
              "");
    EXPECT_EQ("true", eval("casts"));
    EXPECT_EQ("2", eval("holder:childCount()"));
    EXPECT_EQ("nil", eval("ShopLayer:create(6)")); // no such kind
    lua_getglobal(state(), "holder");
    auto* holder = static_cast<engine::Node*>(tolua_tousertype(state(), -1, nullptr));
    // Takes the global's value off the Lua stack again; the script's variable still refers to the
    // holder, so the pointer stays usable.
    lua_pop(state(), 1);
    ASSERT_NE(holder, nullptr);
    engine::Scene* scene = engine::Director::shared().runningScene();
    scene->addChild(holder);
    for (int frame = 0; frame < 5; ++frame)
        frames.step();
    EXPECT_EQ(2u, holder->children().size());

    // Clearing the three globals drops the script's references. Lua needs a second collection
    // because a userdata with a finalizer is finalized in one cycle and freed in a later one.
    ASSERT_EQ(run("holder:removeFromParent(true)\n"
                  "shop, points, holder = nil, nil, nil\n"
                  "collectgarbage()\ncollectgarbage()"),
              "");
    frames.step();
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<ShopLayer>(scene));
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<JifenShopLayer>(scene));
}

} // namespace
