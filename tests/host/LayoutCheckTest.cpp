// The layout check over small windows of its own on a real scene: a window with one fault is
// reported by that rule alone, and a clean window (with what must not count: a text's shadow, a
// translucent highlight, a backdrop larger than the surface, a scroll view whose clip hides what
// lies past the edge, a title and a button with their labels) passes every rule.
#include "host/LayoutCheck.h"

#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/OffscreenCanvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SpriteMenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "tests/support/ScreenFixture.h"
#include "ui/DragDropSprite.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/StrokeLabel.h"
#include "ui/XColorText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Color4;
using engine::Node;
using engine::Point;
using Rule = host::LayoutCheck::Rule;

class LayoutCheckTest : public testsupport::ScreenTest {
public:
    // The cases below build their windows through these.
    using testsupport::ScreenTest::frame;
    using testsupport::ScreenTest::scene;

    // A plain picture of the size at the point (design units, origin bottom-left; the surface is
    // 1280 x 960).
    engine::Sprite* picture(Node* parent, const std::string& name, float w, float h, Point at,
                            Color4 colour = Color4(90, 70, 50, 255), int z = 0) {
        engine::Sprite* sprite = engine::Sprite::createFromFrame(frame(name, int(w), int(h), colour));
        sprite->setPosition(at);
        parent->addChild(sprite, z);
        return sprite;
    }
    engine::SystemFontLabel* text(Node* parent, const std::string& words, Point at,
                                  engine::Color3 colour = engine::Color3(255, 255, 255), int z = 0) {
        return screenkit::label(parent, words, at, {24.f, colour}, z);
    }
    // A button of a plain red plate with a label on it.
    engine::SpriteMenuItem* button(Node* parent, const std::string& caption, Point at) {
        engine::Sprite* plate =
            engine::Sprite::createFromFrame(frame("red_plate.png", 150, 60, Color4(180, 40, 30, 255)));
        engine::SystemFontLabel* label = engine::SystemFontLabel::create(caption, screenkit::kDefaultFont, 28.f);
        label->setPosition(75.f, 30.f);
        plate->addChild(label);
        engine::SpriteMenuItem* item = engine::SpriteMenuItem::create(plate, nullptr, nullptr, nullptr);
        engine::Menu* menu = engine::Menu::create({item});
        menu->setPosition(at);
        parent->addChild(menu);
        return item;
    }

    engine::Layer* window() {
        engine::Layer* layer = engine::Layer::create();
        scene()->addChild(layer, 10);
        return layer;
    }
};

struct Case {
    const char* name;
    int rule; // -1: none
    std::function<void(LayoutCheckTest&, Node* window, std::vector<Node*>& popups)> build;
};

TEST_F(LayoutCheckTest, EachFaultIsFoundByItsRuleAloneAndACleanWindowPassesThemAll) {
    const Case cases[] = {
        {"clean", -1,
         [](LayoutCheckTest& t, Node* w, std::vector<Node*>&) {
             // A backdrop larger than the surface, a panel, a title bar with its title.
             t.picture(w, "backdrop.png", 1400.f, 1000.f, {640.f, 480.f}, Color4(20, 30, 40, 255), -5);
             t.picture(w, "panel.png", 700.f, 500.f, {640.f, 480.f});
             t.picture(w, "com_title_bg_short.png", 300.f, 50.f, {640.f, 690.f});
             t.text(w, "标题", {640.f, 690.f});
             // A text with its shadow a few pixels off; another under a translucent highlight.
             t.text(w, "攻击", {452.f, 598.f}, engine::Color3(0, 0, 0));
             t.text(w, "攻击", {450.f, 600.f});
             t.text(w, "防御", {450.f, 540.f});
             // A text with its baked outline put above it.
             engine::SystemFontLabel* named = t.text(w, "名字", {620.f, 540.f});
             w->addChild(DragDropSprite::createStroke(named, 1.8f, engine::Color3(0, 0, 0)), 1);
             engine::Sprite* glow =
                 t.picture(w, "glow.png", 120.f, 40.f, {450.f, 540.f}, Color4(255, 255, 200, 255), 3);
             glow->setOpacity(90);
             // A text on a plate that holds it, and a button with its label.
             t.picture(w, "field.png", 200.f, 50.f, {780.f, 600.f}, Color4(30, 40, 90, 255));
             t.text(w, "强化", {780.f, 600.f});
             t.button(w, "确定", {780.f, 500.f});
             // An outlined text (its baked outline is its own) and a rich text, each on a plate.
             t.picture(w, "field2.png", 200.f, 50.f, {780.f, 420.f}, Color4(30, 40, 90, 255));
             StrokeLabel* outlined = StrokeLabel::create("描边", screenkit::kDefaultFont, 24.f, 1.8f);
             outlined->setPosition(780.f, 420.f);
             w->addChild(outlined);
             t.picture(w, "field3.png", 260.f, 50.f, {450.f, 420.f}, Color4(30, 40, 90, 255));
             XColorText* rich = XColorText::create("说明文字", 24, 200);
             rich->setPosition(450.f, 420.f);
             w->addChild(rich);
             // A scroll view whose content runs past the surface's right edge, cut off by its clip.
             engine::Sprite* strip =
                 engine::Sprite::createFromFrame(t.frame("strip.png", 800, 80, Color4(60, 120, 60, 255)));
             strip->setAnchorPoint({0.f, 0.f});
             engine::ScrollView* scroll = engine::ScrollView::create(engine::Size(300.f, 80.f), strip);
             scroll->setPosition(880.f, 300.f);
             w->addChild(scroll);
         }},
        {"a text over text", Rule::kTextOverText,
         [](LayoutCheckTest& t, Node* w, std::vector<Node*>&) {
             t.text(w, "甲乙丙丁", {640.f, 480.f});
             t.text(w, "戊己庚辛", {670.f, 488.f});
         }},
        {"b off the surface", Rule::kOffSurface,
         [](LayoutCheckTest& t, Node* w, std::vector<Node*>&) {
             t.picture(w, "panel.png", 200.f, 100.f, {40.f, 480.f});
         }},
        {"c text beyond its plate", Rule::kTextBeyondPlate,
         [](LayoutCheckTest& t, Node* w, std::vector<Node*>&) {
             engine::SystemFontLabel* long_ = t.text(w, "一段很长的说明文字", {640.f, 480.f});
             // The plate under most of the text, not all of it, drawn first.
             t.picture(w, "plate.png", long_->contentSize().width * 0.8f, 50.f, {640.f, 480.f}, Color4(30, 40, 90, 255),
                       -1);
         }},
        {"d an empty title bar", Rule::kEmptyTitle,
         [](LayoutCheckTest& t, Node* w, std::vector<Node*>&) {
             t.picture(w, "com_title_bg_short.png", 300.f, 50.f, {640.f, 690.f});
         }},
        {"d a button without its label", Rule::kEmptyTitle,
         [](LayoutCheckTest& t, Node* w, std::vector<Node*>&) {
             t.button(w, "", {640.f, 480.f});
         }},
        {"e waiting", Rule::kWaiting,
         [](LayoutCheckTest& t, Node* w, std::vector<Node*>&) {
             t.text(w, "等待", {640.f, 480.f});
             SceneManager::sharedSceneManager()->showLongLoading();
         }},
        {"f a popup under its window", Rule::kPopupUnder,
         [](LayoutCheckTest& t, Node* w, std::vector<Node*>& popups) {
             t.picture(w, "panel.png", 700.f, 500.f, {640.f, 480.f});
             // Put up after the window opened, below it.
             engine::Layer* popup = engine::Layer::create();
             t.picture(popup, "popup.png", 300.f, 200.f, {640.f, 480.f}, Color4(200, 200, 200, 255));
             t.scene()->addChild(popup, 5);
             popups.push_back(popup);
         }},
        {"g the city above a window", Rule::kCityAbove,
         [](LayoutCheckTest& t, Node* w, std::vector<Node*>&) {
             w->addChild(engine::ColorLayer::create(Color4(0, 0, 0, 125)));
             t.picture(w, "panel.png", 700.f, 500.f, {640.f, 480.f});
             // A banner of the city, drawn above the window's dimming.
             t.picture(t.scene(), "banner.png", 400.f, 50.f, {640.f, 850.f}, Color4(150, 100, 20, 255), 20);
         }},
        {"h text covered", Rule::kTextCovered,
         [](LayoutCheckTest& t, Node* w, std::vector<Node*>&) {
             t.text(w, "被盖住的字", {640.f, 480.f});
             t.picture(w, "box.png", 80.f, 60.f, {640.f, 480.f}, Color4(90, 70, 50, 255), 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Node*> before = scene()->children();
        Node* w = window();
        std::vector<Node*> popups;
        c.build(*this, w, popups);
        driver.step();
        const std::vector<host::LayoutCheck::Finding> findings = host::LayoutCheck::check({w}, popups);
        std::string found;
        for (const host::LayoutCheck::Finding& f : findings)
            found += std::string(1, host::LayoutCheck::letter(f.rule)) + " " + f.path + " (" + f.other + "); ";
        if (c.rule < 0) {
            EXPECT_TRUE(findings.empty()) << found;
        } else {
            ASSERT_FALSE(findings.empty()) << "nothing found";
            for (const host::LayoutCheck::Finding& f : findings)
                EXPECT_EQ(c.rule, f.rule) << found;
        }
        // The next case starts over the scene as it was.
        SceneManager::sharedSceneManager()->hideLongLoading();
        const std::vector<Node*> now = scene()->children();
        for (Node* node : now)
            if (std::find(before.begin(), before.end(), node) == before.end())
                node->removeFromParent();
        driver.step();
    }
}

// The finding names the node and where it is drawn, in surface pixels from the top-left corner.
TEST_F(LayoutCheckTest, AFindingNamesTheNodeItsPathAndRectangleAndTheOtherNode) {
    Node* w = window();
    w->setTag(77);
    engine::SystemFontLabel* covered = text(w, "被盖住的字", {640.f, 900.f});
    covered->setTag(5);
    picture(w, "box.png", 80.f, 60.f, {640.f, 900.f}, Color4(90, 70, 50, 255), 1);
    driver.step();
    const std::vector<host::LayoutCheck::Finding> findings = host::LayoutCheck::check({w}, {});
    ASSERT_EQ(1u, findings.size());
    const host::LayoutCheck::Finding& f = findings[0];
    EXPECT_EQ(Rule::kTextCovered, f.rule);
    EXPECT_EQ("engine::SystemFontLabel", f.nodeClass);
    EXPECT_EQ(5, f.tag);
    EXPECT_EQ("engine::Layer#77/engine::SystemFontLabel#5", f.path);
    // Design y 900 is 60 pixels from the top.
    EXPECT_NEAR(60.f, f.rect.midY(), 2.f);
    EXPECT_NEAR(640.f, f.rect.midX(), 2.f);
    EXPECT_EQ(0u, f.other.find("engine::Sprite at 600,30 80x60")) << f.other;
}

TEST_F(LayoutCheckTest, ExceptionsReadFromTheListAndMatchByEntryRuleAndNode) {
    std::vector<std::string> errors;
    const std::vector<host::LayoutCheck::Exception> exceptions =
        host::LayoutCheck::readExceptions("entry\trule\tmatch\treason\n"
                                          "# accepted\n"
                                          "3500\th\tMoneyView\tthe bar of the tab strip covers the frame's own\n"
                                          "*\ttext_over_text\t*\tnumbers over their icons\n"
                                          "3500\tz\t*\tno such rule\n"
                                          "3500\tb\n",
                                          errors);
    ASSERT_EQ(2u, exceptions.size());
    EXPECT_EQ(2u, errors.size());
    host::LayoutCheck::Finding finding;
    finding.rule = Rule::kTextCovered;
    finding.nodeClass = "StrokeLabel";
    finding.path = "FunctionLayer#10/MoneyView/StrokeLabel#10";
    struct {
        std::vector<std::string> entry;
        int rule;
        const char* path;
        bool listed;
    } const table[] = {
        {{"3500", "3500-VipMainLayer"}, Rule::kTextCovered, "FunctionLayer#10/MoneyView/StrokeLabel#10", true},
        {{"tab3500", "tab3500-VipMainLayer"}, Rule::kTextCovered, "FunctionLayer#10/MoneyView/StrokeLabel#10", false},
        {{"3500", "3500-VipMainLayer"}, Rule::kTextCovered, "FullScreenLayer#8/StrokeLabel", false},
        {{"3500", "3500-VipMainLayer"}, Rule::kOffSurface, "FunctionLayer#10/MoneyView/StrokeLabel#10", false},
        {{"7500"}, Rule::kTextOverText, "FullScreenLayer#8/engine::SystemFontLabel", true},
    };
    for (const auto& row : table) {
        finding.rule = row.rule;
        finding.path = row.path;
        EXPECT_EQ(row.listed, host::LayoutCheck::listed(exceptions, row.entry, finding) != nullptr)
            << row.entry[0] << " " << row.path;
    }
}

} // namespace
