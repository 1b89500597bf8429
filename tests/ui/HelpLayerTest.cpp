#include "ui/HelpLayer.h"

#include "data/ConfigDataHelper.h"
#include "data/XDataArray.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "engine/scene/Scene.h"
#include "tests/support/DesignTables.h"
#include "tests/support/NodeQueries.h"
#include "tests/ui/ToolkitFixture.h"
#include "ui/GameHelper.h"
#include "ui/HelpButton.h"
#include "ui/SceneManager.h"
#include "ui/XColorText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class HelpLayerTest : public toolkit::ToolkitTest {
protected:
    HelpLayerTest() {
        frame("com_layer_bg.png", 1000, 640);
        frame("com_layer_bg_title.png", 400, 60);
        frame("com_bottom_bg.png", 1000, 60);
        for (const char* name :
             {"com_btn_back_n.png", "com_btn_back_s.png", "com_btn_xinxi_n.png", "com_btn_xinxi_s.png"})
            frame(name, 60, 60);
        // The title pictures report the glyphs they were asked for.
        GameHelper::sharedGameHelper()->services().createTextImageSprite = [this](int, const char* text) {
            titles.push_back(text);
            return engine::Node::create();
        };
    }
    ~HelpLayerTest() override { GameHelper::sharedGameHelper()->services().createTextImageSprite = nullptr; }

    // A row of "活动规则提示表".
    static void addHelpRow(int id, const std::string& text, int fit) {
        testsupport::designRow("活动规则提示表", {{"a", std::to_string(id)}, {"c", text}, {"d", std::to_string(fit)}});
    }
    void useVisibleHeight(float height) {
        engine::Director& director = engine::Director::shared();
        director.setFrameSize(1280.f, height);
        director.setDesignResolution(1280.f, 960.f, engine::FitPolicy::Cover);
    }
    static std::string lines(int count) {
        std::string text;
        for (int i = 0; i < count; ++i)
            text += "</cyel第" + std::to_string(i + 1) + "条></n>";
        return text;
    }

    std::vector<std::string> titles;
};

TEST_F(HelpLayerTest, ThePageFollowsItsRow) {
    addHelpRow(1, lines(2), 0);
    addHelpRow(2, lines(40), 0);
    addHelpRow(3, "", 1);

    // No row: the titled frame, the bottom bar and the back button only.
    HelpLayer* none = HelpLayer::create(99);
    ASSERT_NE(nullptr, none);
    EXPECT_EQ(nullptr, none->scrollView());
    EXPECT_EQ(2u, none->childCount()); // the centred frame and the back button's menu
    EXPECT_EQ(engine::Point(640.f, 480.f), none->frameNode()->position());
    EXPECT_EQ(std::vector<std::string>{"帮,助"}, titles);

    // A short text: the view is as high as the text, its top at 740 of the design frame.
    HelpLayer* shortPage = HelpLayer::create(1);
    engine::ScrollView* view = shortPage->scrollView();
    ASSERT_NE(nullptr, view);
    const float h = float(testsupport::firstNodeOfType<XColorText>(view)->getFactHeight());
    ASSERT_LT(h, HelpLayer::kMaxViewHeight);
    EXPECT_EQ(engine::Size(960.f, h), view->viewSize());
    EXPECT_EQ(engine::Point(170.f - 640.f, 740.f - h - 480.f), view->position());
    EXPECT_EQ(engine::Point(0.f, 0.f), view->contentOffset());
    EXPECT_EQ(engine::Point(0.f, 0.f), view->minContentOffset());

    // A long text: 520 high, the first lines shown.
    HelpLayer* longPage = HelpLayer::create(2);
    view = longPage->scrollView();
    const float longHeight = float(testsupport::firstNodeOfType<XColorText>(view)->getFactHeight());
    ASSERT_GT(longHeight, HelpLayer::kMaxViewHeight);
    EXPECT_EQ(engine::Size(960.f, 520.f), view->viewSize());
    EXPECT_EQ(engine::Point(0.f, 520.f - longHeight), view->contentOffset());
    EXPECT_EQ(engine::Size(960.f, longHeight), view->scrollContentSize());

    // An empty text with the short-screen fit: no view; unscaled, 25 up on a tall screen...
    HelpLayer* fitted = HelpLayer::create(3);
    EXPECT_EQ(nullptr, fitted->scrollView());
    EXPECT_FLOAT_EQ(1.f, fitted->frameNode()->scale());
    EXPECT_EQ(engine::Point(640.f, 505.f), fitted->frameNode()->position());
    // ...scaled by 720 / 768 and raised by 25 of that on a visible height of 720.
    useVisibleHeight(720.f);
    fitted = HelpLayer::create(3);
    EXPECT_FLOAT_EQ(0.9375f, fitted->frameNode()->scale());
    EXPECT_FLOAT_EQ(480.f + 23.4375f, fitted->frameNode()->positionY());

    titles.clear();
    HelpLayer::create(HelpLayer::kUpdateNoticeId);
    EXPECT_EQ(std::vector<std::string>{"更,新,公,告"}, titles);
}

TEST_F(HelpLayerTest, TheHelpButtonOpensThePageOnTheGameSceneAndTheBackButtonClosesIt) {
    addHelpRow(5, lines(3), 0);
    engine::Scene* game = engine::Scene::create();
    engine::Director::shared().replace(game);
    driver.step();
    SceneManager::sharedSceneManager()->setGameScene(game);

    engine::Node* screen = engine::Node::create();
    game->addChild(screen);
    engine::Node* button = GameHelper::sharedGameHelper()->addHelpButton(screen, 5, {100.f, 100.f}, 40, 3);
    ASSERT_NE(nullptr, dynamic_cast<HelpButton*>(button));
    EXPECT_EQ(5, dynamic_cast<HelpButton*>(button)->helpId());
    driver.step();
    touch.tap(at(100.f, 100.f));
    auto* page = dynamic_cast<HelpLayer*>(game->childByTag(SceneManager::kHelpLayerTag));
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(SceneManager::kHelpLayerTag, page->zOrder());
    driver.step();

    // A tap beside the text and the back button reaches nothing below the page: the help button
    // under it does not open a second page.
    touch.tap(at(100.f, 100.f));
    EXPECT_EQ(1u, testsupport::nodesOfType<HelpLayer>(game).size());

    touch.tap(at(1280.f - 60.f, 90.f));
    EXPECT_EQ(nullptr, game->childByTag(SceneManager::kHelpLayerTag));
}

} // namespace
