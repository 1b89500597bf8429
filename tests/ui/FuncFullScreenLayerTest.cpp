/*
 * Drives a full-screen layer that wraps a content node and carries a back button, checking how it
 * fits the content to the screen and how it blocks touches and closes. The fixture registers the
 * button frames and the layer's part, then hands the test scene to the shared scene manager, which
 * the touch test uses to open the layer. Each simulated tap is followed by a driver step before
 * its result is checked.
 */
#include "ui/FuncFullScreenLayer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "tests/ui/ToolkitFixture.h"

#include <gtest/gtest.h>

namespace {

class CountingLayer : public engine::Layer {
public:
    static CountingLayer* create() { return engine::createAutoreleased<CountingLayer>(); }
    // Counts the touches that get past whatever lies in front, so a count of 0 after a tap shows
    // that the layer took it.
    bool onTouchBegan(engine::Touch*) override {
        ++touches;
        return true;
    }
    int touches = 0;
};

class FuncFullScreenLayerTest : public toolkit::ToolkitTest {
protected:
    FuncFullScreenLayerTest() {
        frame("com_btn_back_n.png", 100, 100);
        frame("com_btn_back_s.png", 100, 100);
        FuncFullScreenLayer::registerPart();
        SceneManager::sharedSceneManager()->setGameScene(scene());
    }
    void tapBack(FuncFullScreenLayer* layer) {
        // The button frame is 100 by 100, so (50, 50) is its centre; converting to world space
        // keeps the tap right wherever the layer puts the button.
        const engine::Point world =
            layer->childByTag(FuncFullScreenLayer::kBackMenuTag)->childByTag(100)->localToWorld({50, 50});
        touch.tap(at(world.x, world.y));
        driver.step();
    }
};

TEST_F(FuncFullScreenLayerTest, LiftsTheContentAndShrinksItOnLowScreens) {
    struct Case {
        float height;
        float scale;
        engine::Point at;
    };
    // At 960 and 768 the scale stays 1 and y alone moves, from 200 to 230. At 720 the scale is 720
    // / 768 = 0.9375 and both coordinates change.
    for (const Case& c : {Case{960, 1.f, {100, 230}}, Case{768, 1.f, {100, 230}}, Case{720, 0.9375f, {64, 190}}}) {
        SCOPED_TRACE(c.height);
        engine::Director::shared().setFrameSize(1280.f, c.height);
        engine::Director::shared().setDesignResolution(1280.f, c.height, engine::FitPolicy::Cover);
        engine::Node* content = engine::Node::create();
        content->setPosition(100, 200);
        FuncFullScreenLayer* layer = FuncFullScreenLayer::create(content, 19);
        ASSERT_NE(layer, nullptr);
        EXPECT_FLOAT_EQ(content->scale(), c.scale);
        EXPECT_EQ(content->position(), c.at);
        EXPECT_EQ(layer->childByTag(FuncFullScreenLayer::kBackMenuTag)->childByTag(100)->position(),
                  engine::Point(1220, 90));
    }
}

TEST_F(FuncFullScreenLayerTest, SwallowsTouchesAndClosesByCallbackOrItself) {
    CountingLayer* behind = CountingLayer::create();
    // Lower numbers are asked first: 25 puts this node behind the layer's 19.
    behind->setTouchPriority(25);
    behind->setReceivesTouches(true);
    scene()->addChild(behind);
    SceneManager* manager = SceneManager::sharedSceneManager();
    manager->openFuncFullScreenLayer(engine::Node::create());
    driver.step();
    auto* layer = dynamic_cast<FuncFullScreenLayer*>(scene()->childByTag(SceneManager::kFuncFullScreenTag));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->touchPriorityValue(), 19);
    // The menu sits one step ahead of its layer; otherwise the layer would swallow the tap meant
    // for the back button.
    EXPECT_EQ(dynamic_cast<engine::Menu*>(layer->childByTag(FuncFullScreenLayer::kBackMenuTag))->touchPriority(), 18);
    touch.tap(at(300, 300));
    driver.step();
    EXPECT_EQ(behind->touches, 0);

    int calls = 0;
    layer->addCloseClickEvent(behind, [&](engine::Node* target, FuncFullScreenLayer* sender) {
        EXPECT_EQ(target, behind);
        EXPECT_EQ(sender, layer);
        ++calls;
    });
    tapBack(layer);
    EXPECT_EQ(calls, 1);
    // With a callback set, the tap leaves closing to the callback, so the layer is still on the
    // scene.
    EXPECT_EQ(layer->parent(), scene());

    // Passing null for both clears the callback, and the next tap makes the layer remove itself.
    layer->addCloseClickEvent(nullptr, nullptr);
    tapBack(layer);
    EXPECT_EQ(scene()->childByTag(SceneManager::kFuncFullScreenTag), nullptr);
    touch.tap(at(300, 300));
    driver.step();
    EXPECT_EQ(behind->touches, 1);
}

} // namespace
