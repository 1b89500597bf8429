// The battle classes the scripts reach through the binding.
#include "engine/base/RefCounted.h"
#include "engine/image/TextureLibrary.h"
#include "tests/support/ScriptTestSupport.h"

#include <gtest/gtest.h>

namespace {

class BattleBindingTest : public scripttest::ScriptFixture {};

TEST_F(BattleBindingTest, ScriptsMakeAFightLayerAndReadItsModel) {
    start();
    const engine::PixelFormat before = engine::TextureLibrary::shared().defaultPixelFormat();
    // Without a model the layer plays the demonstration fight; it starts loading at once.
    EXPECT_EQ(eval("FightScene:createWithData(nil):state()"), "2");
    EXPECT_EQ(run("FightScene.endFighting(nil)").find("invalid 'self' in function 'endFighting'") != std::string::npos,
              true);
    EXPECT_NE(run("ZhanbaoLayer.close(nil)"), "");
    EXPECT_NE(run("local m = BattleData; return m.battleType"), "");
    engine::ReleasePool::shared().drain();
    engine::TextureLibrary::shared().setDefaultPixelFormat(before);
}

} // namespace
