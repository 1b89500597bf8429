// The layout check over small windows of its own on a real scene: a window with one fault is
// reported by that rule alone, a window just short of a rule's threshold by none, and a clean window
// (with what must not count: a text's shadow, a translucent and an additive highlight, a backdrop
// larger than the surface, a scroll view whose clip hides what lies past the edge, a title and a
// button with their labels, a popup drawn above its window, white texts read against their shadow
// and their baked outline, counts, clocks and dates as they should read) passes every rule.
#include "host/LayoutCheck.h"
#include "host/RequestWatch.h"
#include "host/SessionLayout.h"

#include "engine/image/Texture.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/OffscreenCanvas.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SpriteMenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/TableView.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/TempFolder.h"
#include "ui/BaseTipLayer.h"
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

    // A picture of the size whose outer `margin` pixels are nearly transparent (alpha 16, below
    // what counts as drawn).
    engine::Sprite* marginPicture(Node* parent, const std::string& name, int w, int h, int margin, Point at) {
        engine::Image image(w, h);
        image.fill(Color4(90, 70, 50, 16));
        for (int y = margin; y < h - margin; ++y)
            for (int x = margin; x < w - margin; ++x) {
                uint8_t* px = image.row(y) + std::size_t(x) * 4;
                px[0] = 90, px[1] = 70, px[2] = 50, px[3] = 255;
            }
        assets.write(name, image.encodePng());
        engine::Texture* texture = engine::TextureLibrary::shared().loadTexture(name);
        engine::Sprite* sprite = engine::Sprite::createFromFrame(
            engine::SpriteFrame::create(texture, engine::Rect(0, 0, float(w), float(h))));
        sprite->setPosition(at);
        parent->addChild(sprite);
        return sprite;
    }
    // A frame of the size, opaque only in its outer `rim` pixels and clear inside.
    engine::Sprite* ringPicture(Node* parent, const std::string& name, int w, int h, int rim, Point at) {
        engine::Image image(w, h);
        image.fill(Color4(240, 200, 80, 255));
        for (int y = rim; y < h - rim; ++y)
            for (int x = rim; x < w - rim; ++x) {
                uint8_t* px = image.row(y) + std::size_t(x) * 4;
                px[0] = px[1] = px[2] = px[3] = 0;
            }
        assets.write(name, image.encodePng());
        engine::Texture* texture = engine::TextureLibrary::shared().loadTexture(name);
        engine::Sprite* sprite = engine::Sprite::createFromFrame(
            engine::SpriteFrame::create(texture, engine::Rect(0, 0, float(w), float(h))));
        sprite->setPosition(at);
        parent->addChild(sprite, 1);
        return sprite;
    }
    // Where the text's ink is drawn, in design units (read from the finding of a box laid over it).
    engine::Rect inkOf(Node* w, Node* text) {
        engine::Sprite* box = picture(w, "ink_box.png", 600.f, 200.f, text->position(), Color4(0, 0, 0, 255), 99);
        driver.step();
        engine::Rect ink;
        for (const host::LayoutCheck::Finding& f : host::LayoutCheck::check({w}, {}))
            if (f.rule == Rule::kTextCovered)
                ink = f.rect;
        box->removeFromParent();
        const float surfaceHeight = 960.f;
        return engine::Rect(ink.minX(), surfaceHeight - ink.maxY(), ink.size.width, ink.size.height);
    }
    // A plate under the text that reaches `short_` pixels short of the ink's right end.
    void plateShortOf(Node* w, engine::SystemFontLabel* text, float short_) {
        const engine::Rect ink = inkOf(w, text);
        const float left = ink.minX() - 10.f, right = ink.maxX() - short_;
        picture(w, "short_plate" + std::to_string(int(short_)) + ".png", right - left, ink.size.height + 20.f, {(left + right) / 2.f, ink.midY()},
                Color4(30, 40, 90, 255), -1);
    }
    // A toggle: a button whose caption its knob, drawn above, covers by `covered` pixels from the left.
    void toggle(Node* parent, float covered, Point at) {
        engine::Sprite* plate = engine::Sprite::createFromFrame(frame("toggle_plate.png", 200, 50, Color4(30, 40, 90, 255)));
        engine::SystemFontLabel* caption = engine::SystemFontLabel::create("普通邮件", screenkit::kDefaultFont, 24.f);
        caption->setPosition(100.f, 25.f);
        plate->addChild(caption);
        if (covered > 0.f) {
            const float left = 100.f - caption->contentSize().width / 2.f;
            engine::Sprite* knob = engine::Sprite::createFromFrame(frame("knob.png", 40, 40, Color4(240, 240, 240, 255)));
            knob->setPosition(left + covered - 20.f, 25.f);
            plate->addChild(knob, 1);
        }
        engine::SpriteMenuItem* item = engine::SpriteMenuItem::create(plate, nullptr, nullptr, nullptr);
        engine::Menu* menu = engine::Menu::create({item});
        menu->setPosition(at);
        parent->addChild(menu);
    }
    // A scroll view of the size over a content of `content` height holding like cells at these
    // heights of the content (from its bottom).
    engine::ScrollView* list(Node* parent, engine::Size view, float content, std::vector<float> cells, Point at) {
        engine::Node* container = engine::Node::create();
        container->setContentSize(engine::Size(view.width, content));
        for (std::size_t i = 0; i < cells.size(); ++i) {
            engine::Sprite* cell = engine::Sprite::createFromFrame(frame("row.png", 200, 60, Color4(60, 90, 60, 255)));
            cell->setPosition(view.width / 2.f, cells[i]);
            container->addChild(cell);
            screenkit::label(cell, "第" + std::to_string(i + 1) + "行", {100.f, 30.f}, {24.f, engine::Color3(255, 255, 255)});
        }
        engine::ScrollView* scroll = engine::ScrollView::create(view, container);
        scroll->setPosition(at);
        parent->addChild(scroll);
        return scroll;
    }

    // A side tip on the window at the z, its panel 400 x 500 left of the screen centre holding a line.
    BaseTipLayer* sideTip(Node* window, int z) {
        frame("com_tip_Layer_bg.png", 400, 500, Color4(60, 45, 35, 255));
        frame("btn_close_n.png", 40, 40, Color4(170, 40, 30, 255));
        frame("btn_close_s.png", 40, 40, Color4(200, 60, 40, 255));
        BaseTipLayer* tip = BaseTipLayer::create(16, kBaseTipLeft, true);
        // The window stands at the origin, not at the visible centre the tip expects of its parent.
        tip->setPosition(0.f, 0.f);
        engine::SystemFontLabel* line = engine::SystemFontLabel::create("小还丹", screenkit::kDefaultFont, 24.f);
        line->setPosition(0.f, 150.f);
        tip->addSubLayer(line);
        window->addChild(tip, z);
        return tip;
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
    // Every request of the window was answered (rule n judges its lists).
    bool answered = false;
};

TEST_F(LayoutCheckTest, EachFaultIsFoundByItsRuleAloneAndACleanWindowPassesThemAll) {
    const Case cases[] = {
        {"clean", -1,
         [](LayoutCheckTest& t, Node* w, std::vector<Node*>& popups) {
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
             screenkit::label(strip, "条目", {40.f, 40.f}, {24.f, engine::Color3(255, 255, 255)});
             engine::ScrollView* scroll = engine::ScrollView::create(engine::Size(300.f, 80.f), strip);
             scroll->setPosition(880.f, 300.f);
             w->addChild(scroll);
             // An additive highlight over a caption.
             engine::Sprite* shine =
                 t.picture(w, "shine.png", 120.f, 40.f, {780.f, 600.f}, Color4(255, 255, 255, 255), 3);
             shine->setBlendFunction(engine::BlendFunction(engine::BlendFactor::SourceAlpha, engine::BlendFactor::One));
             // White texts on light plates, read against their shadow and their baked outline.
             t.picture(w, "light.png", 160.f, 50.f, {400.f, 350.f}, Color4(200, 200, 200, 255));
             t.text(w, "阴影", {402.f, 348.f}, engine::Color3(0, 0, 0));
             t.text(w, "阴影", {400.f, 350.f});
             t.picture(w, "light2.png", 160.f, 50.f, {600.f, 350.f}, Color4(200, 200, 200, 255));
             engine::SystemFontLabel* bright = t.text(w, "轮廓", {600.f, 350.f});
             w->addChild(DragDropSprite::createStroke(bright, 2.f, engine::Color3(0, 0, 0)), 1);
             // Counts, clocks, dates and shares as they should read.
             t.picture(w, "values.png", 500.f, 44.f, {560.f, 280.f}, Color4(30, 40, 90, 255));
             const std::pair<const char*, float> values[] = {
                 {"1/1", 350.f}, {"23:59:59", 450.f}, {"59:59", 560.f}, {"2026-12-20", 670.f}, {"+30%", 775.f}};
             for (const auto& [words, x] : values)
                 t.text(w, words, {x, 280.f});
             // A popup drawn above its window's panel.
             engine::Layer* popup = engine::Layer::create();
             t.picture(popup, "popup_small.png", 160.f, 60.f, {400.f, 660.f}, Color4(200, 200, 200, 255));
             t.text(popup, "确认", {400.f, 660.f}, engine::Color3(40, 40, 40));
             t.scene()->addChild(popup, 20);
             popups.push_back(popup);
         },
         true},
        {"a text over text", Rule::kTextOverText,
         [](LayoutCheckTest& t, Node* w, std::vector<Node*>&) {
             t.text(w, "甲乙丙丁", {640.f, 480.f});
             t.text(w, "戊己庚辛", {670.f, 488.f});
         }},
        {"b off the surface", Rule::kOffSurface,
         [](LayoutCheckTest& t, Node* w, std::vector<Node*>&) {
             t.picture(w, "panel.png", 200.f, 100.f, {40.f, 480.f});
         }},
        {"b 6 px past an edge", Rule::kOffSurface,
         [](LayoutCheckTest& t, Node* w, std::vector<Node*>&) {
             t.picture(w, "panel.png", 200.f, 100.f, {94.f, 480.f});
         }},
        {"b only 3 px past an edge", -1,
         [](LayoutCheckTest& t, Node* w, std::vector<Node*>&) {
             t.picture(w, "panel.png", 200.f, 100.f, {97.f, 480.f});
         }},
        {"b a faint margin past an edge, the ink inside", -1,
         [](LayoutCheckTest& t, Node* w, std::vector<Node*>&) {
             // 12 px of the margin lie past the left edge; the drawn part ends 8 px inside it.
             t.marginPicture(w, "margin.png", 220, 100, 20, {98.f, 480.f});
         }},
        {"c text beyond its plate", Rule::kTextBeyondPlate,
         [](LayoutCheckTest& t, Node* w, std::vector<Node*>&) {
             engine::SystemFontLabel* long_ = t.text(w, "一段很长的说明文字", {640.f, 480.f});
             // The plate under most of the text, not all of it, drawn first.
             t.picture(w, "plate.png", long_->contentSize().width * 0.8f, 50.f, {640.f, 480.f}, Color4(30, 40, 90, 255),
                       -1);
         }},
        {"c a text 6 px beyond its plate", Rule::kTextBeyondPlate,
         [](LayoutCheckTest& t, Node* w, std::vector<Node*>&) {
             t.plateShortOf(w, t.text(w, "一段说明文字", {640.f, 480.f}), 6.f);
         }},
        {"c a text only 3 px beyond its plate", -1,
         [](LayoutCheckTest& t, Node* w, std::vector<Node*>&) {
             t.plateShortOf(w, t.text(w, "一段说明文字", {640.f, 480.f}), 3.f);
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
        {"a side tip opened over its window's texts", -1,
         [](LayoutCheckTest& t, Node* w, std::vector<Node*>&) {
             t.picture(w, "panel.png", 900.f, 600.f, {640.f, 480.f});
             t.text(w, "角色名字", {400.f, 520.f});
             t.text(w, "等级", {400.f, 440.f});
             // An item's tip, put on the window by a touch on it, over the window's left half.
             t.sideTip(w, 5);
         }},
        {"f a side tip under its window's panel", Rule::kPopupUnder,
         [](LayoutCheckTest& t, Node* w, std::vector<Node*>&) {
             t.sideTip(w, -1);
             t.picture(w, "panel.png", 900.f, 600.f, {640.f, 480.f});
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
        {"i a toggle's knob over the first letters of its caption", Rule::kTextHidden,
         [](LayoutCheckTest& t, Node* w, std::vector<Node*>&) { t.toggle(w, 40.f, {640.f, 480.f}); }},
        {"i a knob over a sixth of the caption", Rule::kTextHidden,
         [](LayoutCheckTest& t, Node* w, std::vector<Node*>&) { t.toggle(w, 16.f, {640.f, 480.f}); }},
        {"i a knob over less than a tenth of the caption", -1,
         [](LayoutCheckTest& t, Node* w, std::vector<Node*>&) { t.toggle(w, 6.f, {640.f, 480.f}); }},
        {"j white on a light plate, a contrast of 2.8", Rule::kTextFaint,
         [](LayoutCheckTest& t, Node* w, std::vector<Node*>&) {
             t.picture(w, "grey155.png", 200.f, 50.f, {640.f, 480.f}, Color4(155, 155, 155, 255));
             t.text(w, "同意", {640.f, 480.f});
         }},
        {"j white on a plate at a contrast of 3.3", -1,
         [](LayoutCheckTest& t, Node* w, std::vector<Node*>&) {
             t.picture(w, "grey141.png", 200.f, 50.f, {640.f, 480.f}, Color4(141, 141, 141, 255));
             t.text(w, "同意", {640.f, 480.f});
         }},
        {"j one letter on a white knob", Rule::kTextFaint,
         [](LayoutCheckTest& t, Node* w, std::vector<Node*>&) {
             t.picture(w, "field.png", 200.f, 50.f, {640.f, 480.f}, Color4(30, 40, 90, 255));
             t.picture(w, "white_knob.png", 30.f, 30.f, {604.f, 480.f}, Color4(240, 240, 240, 255));
             t.text(w, "普通邮件", {640.f, 480.f});
         }},
        {"k texts of the city over each other", Rule::kCityOverlap,
         [](LayoutCheckTest& t, Node*, std::vector<Node*>&) {
             t.text(t.scene(), "前往传送点", {640.f, 480.f}, engine::Color3(255, 255, 255), 5);
             t.text(t.scene(), "路过的侠客", {660.f, 488.f}, engine::Color3(255, 255, 0), 5);
         }},
        {"k the city's text under its picture", Rule::kCityOverlap,
         [](LayoutCheckTest& t, Node*, std::vector<Node*>&) {
             t.text(t.scene(), "路过的侠客", {640.f, 480.f}, engine::Color3(255, 255, 0), 5);
             t.picture(t.scene(), "arrow.png", 30.f, 40.f, {600.f, 480.f}, Color4(250, 200, 40, 255), 6);
         }},
        // The city runs on past the screen's edges, where nothing is seen.
        {"k texts of the city over each other beyond the screen's edge", -1,
         [](LayoutCheckTest& t, Node*, std::vector<Node*>&) {
             t.text(t.scene(), "前往传送点", {-200.f, 480.f}, engine::Color3(255, 255, 255), 5);
             t.text(t.scene(), "路过的侠客", {-180.f, 488.f}, engine::Color3(255, 255, 0), 5);
         }},
        {"k the city's text under its picture beyond the screen's edge", -1,
         [](LayoutCheckTest& t, Node*, std::vector<Node*>&) {
             t.text(t.scene(), "路过的侠客", {-200.f, 480.f}, engine::Color3(255, 255, 0), 5);
             t.picture(t.scene(), "arrow.png", 30.f, 40.f, {-240.f, 480.f}, Color4(250, 200, 40, 255), 6);
         }},
        {"l two cells overlapping by 10 px", Rule::kPlateOverPlate,
         [](LayoutCheckTest& t, Node* w, std::vector<Node*>&) {
             t.picture(w, "cell.png", 120.f, 120.f, {500.f, 480.f}, Color4(60, 50, 40, 255));
             t.picture(w, "cell.png", 120.f, 120.f, {610.f, 370.f}, Color4(60, 50, 40, 255));
         }},
        {"l two cells overlapping by 3 px", -1,
         [](LayoutCheckTest& t, Node* w, std::vector<Node*>&) {
             t.picture(w, "cell.png", 120.f, 120.f, {500.f, 480.f}, Color4(60, 50, 40, 255));
             t.picture(w, "cell.png", 120.f, 120.f, {617.f, 363.f}, Color4(60, 50, 40, 255));
         }},
        {"m a panel 10 px above its plate", Rule::kCutByFrame,
         [](LayoutCheckTest& t, Node* w, std::vector<Node*>&) {
             t.picture(w, "frame.png", 500.f, 400.f, {640.f, 480.f}, Color4(40, 30, 20, 255));
             t.picture(w, "panel300.png", 300.f, 300.f, {640.f, 540.f}, Color4(90, 70, 50, 255));
         }},
        {"m a panel only 3 px above its plate", -1,
         [](LayoutCheckTest& t, Node* w, std::vector<Node*>&) {
             t.picture(w, "frame.png", 500.f, 400.f, {640.f, 480.f}, Color4(40, 30, 20, 255));
             t.picture(w, "panel300.png", 300.f, 300.f, {640.f, 533.f}, Color4(90, 70, 50, 255));
         }},
        {"m a panel whose bar, laid on it, runs 20 px past its plate", Rule::kCutByFrame,
         [](LayoutCheckTest& t, Node* w, std::vector<Node*>&) {
             t.picture(w, "frame.png", 500.f, 400.f, {640.f, 480.f}, Color4(40, 30, 20, 255));
             engine::Sprite* panel = t.picture(w, "panel300.png", 300.f, 300.f, {640.f, 530.f}, Color4(90, 70, 50, 255));
             t.picture(panel, "bar.png", 100.f, 40.f, {300.f, 300.f}, Color4(150, 40, 30, 255));
         }},
        {"m a plate whose help button on its corner stands over the frame's rim", -1,
         [](LayoutCheckTest& t, Node* w, std::vector<Node*>&) {
             t.picture(w, "frame.png", 500.f, 400.f, {640.f, 480.f}, Color4(40, 30, 20, 255));
             engine::Sprite* panel = t.picture(w, "panel300.png", 300.f, 300.f, {640.f, 530.f}, Color4(90, 70, 50, 255));
             engine::SpriteMenuItem* help = engine::SpriteMenuItem::create(
                 engine::Sprite::createFromFrame(t.frame("help.png", 40, 40, Color4(200, 90, 40, 255))), nullptr, nullptr,
                 nullptr);
             engine::Menu* menu = engine::Menu::create({help});
             menu->setPosition(300.f, 300.f);
             panel->addChild(menu);
         }},
        {"m a list's first row cut past the content's top", Rule::kCutByFrame,
         [](LayoutCheckTest& t, Node* w, std::vector<Node*>&) {
             t.list(w, engine::Size(300.f, 200.f), 200.f, {180.f, 60.f}, {490.f, 380.f});
         }},
        {"m a list's row cut where the content goes on (the list scrolls to it)", -1,
         [](LayoutCheckTest& t, Node* w, std::vector<Node*>&) {
             t.list(w, engine::Size(300.f, 200.f), 400.f, {30.f, 110.f, 190.f}, {490.f, 380.f})
                 ->setContentOffset(Point(0.f, 0.f));
         }},
        {"n an empty list of an answered window", Rule::kEmptyList,
         [](LayoutCheckTest& t, Node* w, std::vector<Node*>&) {
             t.list(w, engine::Size(300.f, 200.f), 200.f, {}, {490.f, 380.f});
         },
         true},
        {"n an empty list while a request waits", -1,
         [](LayoutCheckTest& t, Node* w, std::vector<Node*>&) {
             t.list(w, engine::Size(300.f, 200.f), 200.f, {}, {490.f, 380.f});
         }},
        {"n three empty rows", Rule::kEmptyList,
         [](LayoutCheckTest& t, Node* w, std::vector<Node*>&) {
             for (float y : {600.f, 480.f, 360.f})
                 t.picture(w, "empty_row.png", 400.f, 100.f, {640.f, y}, Color4(60, 50, 40, 255));
         },
         true},
        {"n an empty panel", Rule::kEmptyList,
         [](LayoutCheckTest& t, Node* w, std::vector<Node*>&) {
             t.picture(w, "panel400.png", 400.f, 400.f, {640.f, 480.f}, Color4(60, 50, 40, 255));
         },
         true},
        {"n a chosen card's frame, clear inside, over the card and what it shows", -1,
         [](LayoutCheckTest& t, Node* w, std::vector<Node*>&) {
             t.picture(w, "card.png", 310.f, 400.f, {640.f, 480.f}, Color4(60, 50, 40, 255));
             t.text(w, "通天塔", {640.f, 600.f});
             t.ringPicture(w, "card_frame.png", 310, 400, 6, {640.f, 480.f});
         },
         true},
        {"o a placeholder word", Rule::kPlaceholder,
         [](LayoutCheckTest& t, Node* w, std::vector<Node*>&) { t.text(w, "content0", {640.f, 480.f}); }},
        {"o a format pattern", Rule::kPlaceholder,
         [](LayoutCheckTest& t, Node* w, std::vector<Node*>&) { t.text(w, "剩余%d次", {640.f, 480.f}); }},
        {"o a numbered argument", Rule::kPlaceholder,
         [](LayoutCheckTest& t, Node* w, std::vector<Node*>&) { t.text(w, "获得{0}", {640.f, 480.f}); }},
        {"o a text key", Rule::kPlaceholder,
         [](LayoutCheckTest& t, Node* w, std::vector<Node*>&) { t.text(w, "MailLayer_12", {640.f, 480.f}); }},
        {"p a count past its bound", Rule::kCountBeyond,
         [](LayoutCheckTest& t, Node* w, std::vector<Node*>&) { t.text(w, "次数 7/2", {640.f, 480.f}); }},
        {"p a count of a bound of 0", Rule::kCountBeyond,
         [](LayoutCheckTest& t, Node* w, std::vector<Node*>&) { t.text(w, "3/0", {640.f, 480.f}); }},
        {"q hours past a day", Rule::kLongTime,
         [](LayoutCheckTest& t, Node* w, std::vector<Node*>&) { t.text(w, "24:00:00", {640.f, 480.f}); }},
        {"q a clock of hours and minutes past 60 hours", Rule::kLongTime,
         [](LayoutCheckTest& t, Node* w, std::vector<Node*>&) { t.text(w, "剩余 499871:59", {640.f, 480.f}); }},
        {"r a date of 1970", Rule::kDate1970,
         [](LayoutCheckTest& t, Node* w, std::vector<Node*>&) { t.text(w, "1970-01-02 21:30", {640.f, 480.f}); }},
        {"r a date of 1970 in words", Rule::kDate1970,
         [](LayoutCheckTest& t, Node* w, std::vector<Node*>&) { t.text(w, "1970年1月1日", {640.f, 480.f}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<Node*> before = scene()->children();
        Node* w = window();
        std::vector<Node*> popups;
        c.build(*this, w, popups);
        driver.step();
        host::LayoutCheck::Context context;
        context.answered = c.answered;
        const std::vector<host::LayoutCheck::Finding> findings = host::LayoutCheck::check({w}, popups, context);
        std::string found;
        for (const host::LayoutCheck::Finding& f : findings)
            found += std::string(1, host::LayoutCheck::letter(f.rule)) + " " + f.path + " (" + f.other + "); ";
        if (c.rule < 0) {
            EXPECT_TRUE(findings.empty()) << found;
        } else {
            // Every case runs: a case that finds nothing does not end the table.
            EXPECT_FALSE(findings.empty()) << "nothing found";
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

// The session's check at a milestone: the screens on the hosts of windows are the window (one that
// came up a frame after it, its popup), each finding is a row of the session's table under the
// screenshot's name, the exception list names it by the milestone's name, and an unlisted finding
// of a strict rule fails the session.
TEST_F(LayoutCheckTest, TheSessionTablesEachMilestoneAndFailsOnUnlistedFindingsOfItsStrictRules) {
    testsupport::TempFolder folder;
    const std::string exceptions =
        folder.write("exceptions.tsv", "idle\th\t*\tthe idle panel's lid\nidle\tf\t*\tthe tip under the panel\n");
    const struct {
        const char* strict;
        bool listed;
        bool ok;
    } table[] = {{"none", false, true}, {"a-h", false, false}, {"i-r", false, true}, {"all", true, true}};
    for (const auto& row : table) {
        SCOPED_TRACE(std::string(row.strict) + (row.listed ? ", listed" : ""));
        std::vector<bool> rules;
        std::string error;
        ASSERT_TRUE(host::LayoutCheck::readRules(row.strict, rules, error)) << error;
        host::SessionLayout layout(folder.path() + "layout.tsv", row.listed ? exceptions : "", rules);
        // A window with a covered text; a frame later a tip comes up under it.
        Node* w = window();
        picture(w, "panel.png", 700.f, 500.f, {640.f, 480.f});
        text(w, "被盖住的字", {640.f, 480.f});
        picture(w, "box.png", 80.f, 60.f, {640.f, 480.f}, Color4(90, 70, 50, 255), 1);
        driver.step();
        layout.afterFrame(1);
        engine::Layer* tip = engine::Layer::create();
        picture(tip, "popup.png", 300.f, 150.f, {500.f, 400.f}, Color4(200, 200, 200, 255));
        scene()->addChild(tip, 5);
        driver.step();
        layout.afterFrame(2);
        layout.check({"idle", "36-idle"});
        EXPECT_EQ(row.ok, layout.ok());
        ASSERT_EQ(2u, layout.findings().size());
        const std::string rows = folder.read("layout.tsv");
        EXPECT_NE(std::string::npos, rows.find("\n36-idle\th\ttext_covered\t")) << rows;
        EXPECT_NE(std::string::npos, rows.find("\n36-idle\tf\tpopup_under\t")) << rows;
        EXPECT_EQ(row.listed, rows.find("the idle panel's lid") != std::string::npos) << rows;
        EXPECT_EQ(0u, layout.summary().find("layout findings: 2 (a 0, b 0, c 0, d 0, e 0, f 1, g 0, h 1, i 0"))
            << layout.summary();
        w->removeFromParent();
        tip->removeFromParent();
        driver.step();
    }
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

// The rules a strict switch names: letters, ranges, both separated by commas, all or none.
TEST(LayoutCheckRulesTest, ASwitchNamesItsRulesByLettersAndRanges) {
    const struct {
        const char* text;
        const char* rules; // the letters read, or null when the text does not read
    } table[] = {{"a-h", "abcdefgh"}, {"abc,k", "abck"}, {"a-c,p-r", "abcpqr"}, {"all", "abcdefghijklmnopqr"},
                 {"none", ""},         {"a-z", nullptr}, {"h-a", nullptr},      {"s", nullptr},
                 {"", nullptr},        {"a,,b", nullptr}};
    for (const auto& row : table) {
        std::vector<bool> rules;
        std::string error;
        const bool read = host::LayoutCheck::readRules(row.text, rules, error);
        EXPECT_EQ(row.rules != nullptr, read) << row.text;
        if (!read) {
            EXPECT_NE(std::string::npos, error.find("names no rules")) << error;
            continue;
        }
        std::string letters;
        for (int rule = 0; rule < host::LayoutCheck::kRuleCount; ++rule)
            if (rules[std::size_t(rule)])
                letters += host::LayoutCheck::letter(rule);
        EXPECT_EQ(row.rules, letters) << row.text;
    }
}

// A screen's requests count as answered once each has its answer, whichever of the two the log
// shows first; a restart forgets what came before.
TEST(RequestWatchTest, ARequestIsAnsweredByAnAnswerOfItsKindLoggedBeforeOrAfterIt) {
    host::RequestWatch watch;
    EXPECT_TRUE(watch.answered()) << "nothing asked";
    watch.noteLogLine("sendMessage : Event[120,2]---data(8)");
    EXPECT_FALSE(watch.answered());
    EXPECT_EQ(std::vector<std::string>{"120,2"}, watch.waiting());
    watch.noteLogLine("Receive from Server :Event(120,19)--data(30-24)");
    EXPECT_FALSE(watch.answered()) << "another kind answers nothing";
    watch.noteLogLine("Receive from Server :Event(120,2)--data(30-24)");
    EXPECT_TRUE(watch.answered());
    // The answer logged before its request.
    watch.noteLogLine("Receive from Server :Event(20,2)--data(30-24)");
    watch.noteLogLine("sendMessage : Event[20,2]---data(8)");
    EXPECT_TRUE(watch.answered());
    // Two asked, one answered; then forgotten.
    watch.noteLogLine("sendMessage : Event[300,1]---data(9)");
    watch.noteLogLine("sendMessage : Event[300,1]---data(9)");
    watch.noteLogLine("Receive from Server :Event(300,1)--data(71-64)");
    EXPECT_EQ(std::vector<std::string>{"300,1"}, watch.waiting());
    watch.restart();
    EXPECT_TRUE(watch.answered());
}

} // namespace
