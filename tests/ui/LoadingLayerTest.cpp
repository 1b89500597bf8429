/*
 * Checks two progress widgets by what they show: a loading layer that is fed with queued pictures
 * or moved by its owner, and a bar that shows a current value over a maximum. The fixture
 * registers the art before a test builds its widgets. The loading tests then queue names, start
 * the loading and step the driver, and read label, bar and star back after the ticks. The bar test
 * needs no ticks, since it reads its results straight after creation or a new value.
 */
#include "ui/LoadingLayer.h"

#include "engine/image/TextureLibrary.h"
#include "engine/ui/ProgressView.h"
#include "engine/ui/SystemFontLabel.h"
#include "tests/support/LogCapture.h"
#include "tests/ui/DialogTestSupport.h"
#include "tests/ui/ToolkitFixture.h"
#include "ui/ProgressBar.h"
#include "ui/RichTextOneLine.h"
#include "ui/StrokeLabel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using dialogtest::RecordingTarget;

class LoadingLayerTest : public toolkit::ToolkitTest {
protected:
    LoadingLayerTest() {
        // The bar is 533 wide, and the star travels that width: from 640 - 266 = 374 at 0% to 374
        // + 533 = 907 at 100%.
        frame("loadingBar.png", 533, 20);
        for (int i = 0; i <= 5; ++i)
            frame("loading_star_" + std::to_string(i) + ".png", 16, 16);
        target = RecordingTarget::create();
    }
    // Holds a reference for the whole test, because the layer is handed the bare pointer from
    // get().
    engine::Retained<RecordingTarget> target;
};

TEST_F(LoadingLayerTest, QueuedTexturesAdvanceTheBarOnePerTickAndCompleteOnce) {
    LoadingLayer* loading = LoadingLayer::create(target.get(), YesNoDialog::action(&RecordingTarget::onYes));
    ASSERT_NE(nullptr, loading);
    scene()->addChild(loading);
    // Five names, of which four count: each handled picture is worth 100 / 4 = 25%, whether or not
    // it can be loaded.
    const std::vector<std::string> files = {picture("tile_1.png", 8, 8), picture("tile_2.png", 8, 8), "",
                                            "missing_tile.png", picture("tile_4.png", 8, 8)};
    // Capturing starts before the names are queued, so a message about the missing file is caught
    // whether it comes from queueing or from a tick.
    testsupport::LogCapture log;
    for (const std::string& name : files)
        loading->addImage(name);
    EXPECT_EQ(4, loading->total()); // the empty name is not counted
    loading->startToLoading();

    // With the frame interval equal to the layer's tick, one driver step is one tick and handles
    // one picture.
    driver.setFrameInterval(LoadingLayer::kTickSeconds);
    std::vector<std::string> labels = {loading->percentageLabel()->string()};
    std::vector<float> bars = {loading->bar()->percentage()};
    // Eight ticks for four pictures: the four spare ones would expose a second completion call or
    // a bar that runs past 100%.
    for (int tick = 0; tick < 8; ++tick) {
        driver.step();
        // Samples are kept only when the label changes, so idle ticks add nothing and both lists
        // end with five entries.
        if (labels.back() != loading->percentageLabel()->string()) {
            labels.push_back(loading->percentageLabel()->string());
            bars.push_back(loading->bar()->percentage());
        }
    }
    EXPECT_EQ((std::vector<std::string>{"0%", "25%", "50%", "75%", "100%"}), labels);
    EXPECT_EQ((std::vector<float>{0.f, 25.f, 50.f, 75.f, 100.f}), bars);
    EXPECT_EQ(std::vector<std::string>{"yes"}, target->replies); // once, after the fourth
    EXPECT_EQ(nullptr, target->senders[0]);
    EXPECT_EQ(4, loading->loaded());
    EXPECT_TRUE(log.contains("missing_tile.png")); // failed, and still counted
    EXPECT_NE(nullptr, engine::TextureLibrary::shared().findTexture("tile_4.png"));
    EXPECT_FLOAT_EQ(640.f + 267.f, loading->star()->positionX());
    EXPECT_FLOAT_EQ(200.f, loading->star()->positionY());
}

TEST_F(LoadingLayerTest, TheOwnerDrivesTheBarLabelStarAndTip) {
    LoadingLayer* plain = LoadingLayer::create();
    ASSERT_NE(nullptr, plain);
    scene()->addChild(plain);
    EXPECT_EQ("0%", plain->percentageLabel()->string());
    EXPECT_FLOAT_EQ(640.f - 266.f, plain->star()->positionX());
    plain->changeTheProgress(33.3f);
    EXPECT_EQ("33%", plain->percentageLabel()->string());
    EXPECT_FLOAT_EQ(33.3f, plain->bar()->percentage());
    // The star moves in proportion to the bar: 533 * 0.333 = 177.489 from its starting point.
    EXPECT_NEAR(640.f - 266.f + 177.489f, plain->star()->positionX(), 1e-3);

    // Tip kind 1: the text "Loading_2" (the key itself without interface texts), centred.
    auto* tip = dynamic_cast<RichTextOneLine*>(plain->childByTag(LoadingLayer::kTipTag));
    ASSERT_NE(nullptr, tip);
    plain->changeTipText("checking the version");
    // The position is the text's left edge, so half the new width is taken from the centre 640;
    // the tip has to be placed again whenever its text changes.
    EXPECT_FLOAT_EQ(640.f - float(tip->getWidth()) / 2.f, tip->positionX());
    EXPECT_FLOAT_EQ(480.f - 330.f, tip->positionY());

    // It claims every touch at -128; without a target nothing is called and the tick keeps going.
    EXPECT_EQ(LoadingLayer::kTouchPriority, plain->touchPriority());
    // A single picture makes the total 1, so handling it takes the label from 33% straight to
    // 100%.
    plain->addImage(picture("one.png", 4, 4));
    plain->startToLoading();
    driver.step();
    driver.step();
    EXPECT_EQ("100%", plain->percentageLabel()->string());
    EXPECT_TRUE(plain->isTicking());
}

TEST_F(LoadingLayerTest, ProgressBarsShowTheirShareOverTheirBackground) {
    frame("pro_340_gre.png", 340, 20);
    frame("pro_340_bg.png", 344, 24);
    frame("pro_999.png", 100, 20);
    struct Case {
        const char* bar;
        float current;
        float maximum;
        float percent;
        const char* background; // empty: none
        const char* text;
    };
    // 30 of 120 gives 25%. A maximum of zero or below gives 0% instead of a division, while the
    // text still shows both raw values.
    const std::vector<Case> cases = {
        {"pro_340_gre.png", 30, 120, 25.f, "pro_340_bg.png", "30/120"},
        {"pro_999.png", 1, 3, 100.f / 3.f, "", "1/3"},
        {"pro_340_gre.png", 5, 0, 0.f, "pro_340_bg.png", "5/0"},
        {"pro_340_gre.png", 7, -2, 0.f, "pro_340_bg.png", "7/-2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bar + std::string(" ") + c.text);
        ProgressBar* bar = ProgressBar::create(c.bar, c.current, c.maximum, true);
        ASSERT_NE(nullptr, bar);
        EXPECT_EQ(c.background, ProgressBar::backgroundFor(c.bar));
        EXPECT_EQ(*c.background != 0, bar->background() != nullptr);
        EXPECT_FLOAT_EQ(c.percent, bar->bar()->percentage());
        EXPECT_EQ(c.text, bar->valueText()->getString());
        EXPECT_TRUE(bar->valueText()->isVisible());
    }
    // The background name is no plain swap of the ending: 280 gives pro_280_bg but 422 gives
    // pro_bg_422. The colour counts too, as the green 422 bar has a background and the red one has
    // none.
    EXPECT_EQ("pro_280_bg.png", ProgressBar::backgroundFor("pro_280_yel.png"));
    EXPECT_EQ("pro_bg_422.png", ProgressBar::backgroundFor("pro_422_gre.png"));
    EXPECT_EQ("pro_dart_bg.png", ProgressBar::backgroundFor("pro_dart.png"));
    EXPECT_EQ("", ProgressBar::backgroundFor("pro_422_red.png"));

    ProgressBar* hidden = ProgressBar::create("pro_340_gre.png", 1, 2, false);
    EXPECT_FALSE(hidden->valueText()->isVisible());
    // Hiding the text does not stop its updates: 3 of 4 sets the bar to 75% and the invisible
    // label to 3/4.
    hidden->setPercentage(3, 4);
    EXPECT_FLOAT_EQ(75.f, hidden->bar()->percentage());
    EXPECT_EQ("3/4", hidden->valueText()->getString());
}

} // namespace
