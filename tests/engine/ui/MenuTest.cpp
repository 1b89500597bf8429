/*
 * Drives menus with simulated touches and checks which item is activated, how it looks meanwhile
 * and whether the touch goes on to what lies behind. The fixture puts a counting layer behind a
 * menu of three items, and item callbacks append their sender to a shared list, so a test reads
 * both the list and the layer's counter. Further tests cover toggle, text and image items, and a
 * separate fixture covers alignment.
 */
#include "engine/ui/Menu.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ImageMenuItem.h"
#include "engine/ui/LabelMenuItem.h"
#include "engine/ui/SpriteMenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/ToggleMenuItem.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/LogCapture.h"

#include <string>
#include <vector>

namespace {

using engine::Menu;
using engine::MenuItem;
using engine::Point;
using engine::Sprite;
using engine::SpriteMenuItem;

// A layer behind the menu that claims every touch it is offered.
class Floor : public engine::Layer {
public:
    static Floor* create() { return engine::createAutoreleased<Floor>(); }
    bool init() override {
        if (!Layer::init())
            return false;
        // Lower numbers are asked first and a menu has priority 0, so 10 lets the menu choose
        // before this layer does.
        setTouchPriority(10);
        setSwallowsTouches(true);
        setReceivesTouches(true);
        return true;
    }
    bool onTouchBegan(engine::Touch*) override {
        // Counts touches the menu let through; one that the menu claims doesn't get here.
        ++touches;
        return true;
    }
    int touches = 0;
};

class MenuTest : public uitest::UiTest {
protected:
    void SetUp() override {
        frame("btn_n.png", 100, 40);
        frame("btn_s.png", 100, 40);
        floor = Floor::create();
        scene()->addChild(floor);
        menu = Menu::create();
        for (float x : {200.f, 400.f, 600.f}) {
            // The items are 100 x 40 and centred on their positions, so the first covers x from
            // 150 to 250 and y from 180 to 220.
            auto* item = SpriteMenuItem::create(Sprite::createFromFrameName("btn_n.png"),
                                                Sprite::createFromFrameName("btn_s.png"), nullptr,
                                                [this](MenuItem* sender) { activated.push_back(sender); });
            item->setPosition(Point(x, 200));
            menu->addChild(item);
            items.push_back(item);
        }
        // One item stays usable, one is disabled but visible and one is hidden but enabled, so
        // each reason to pass a touch on is tested by itself.
        items[1]->setEnabled(false);
        items[2]->setVisible(false);
        scene()->addChild(menu);
    }

    Floor* floor = nullptr;
    Menu* menu = nullptr;
    std::vector<SpriteMenuItem*> items;
    std::vector<MenuItem*> activated;
};

TEST_F(MenuTest, ClaimsOnlyTouchesThatBeginOnAnEnabledVisibleItem) {
    struct Case {
        const char* name;
        Point press;
        Point release;
        bool activates;
        bool reachesFloor;
    };
    // The press alone decides who gets the touch. In the two release cases the menu has claimed it
    // on the first item, so the floor sees nothing even though no item is activated.
    const Case cases[] = {
        {"tap on the item", {210, 205}, {210, 205}, true, false},
        {"tap beside every item", {700, 700}, {700, 700}, false, true},
        {"tap on the disabled item", {400, 200}, {400, 200}, false, true},
        {"tap on the hidden item", {600, 200}, {600, 200}, false, true},
        {"release outside the item", {200, 200}, {200, 300}, false, false},
        {"release on another item", {200, 200}, {400, 200}, false, false},
    };
    for (const Case& c : cases) {
        // The cases share one menu and floor, so both records start empty for each.
        activated.clear();
        floor->touches = 0;
        touch.begin(at(c.press.x, c.press.y));
        touch.end(at(c.release.x, c.release.y));
        EXPECT_EQ(activated.size(), c.activates ? 1u : 0u) << c.name;
        EXPECT_EQ(floor->touches, c.reachesFloor ? 1 : 0) << c.name;
        // The pressed look has to be gone after a release outside too, not just after an
        // activation.
        EXPECT_FALSE(items[0]->isSelected()) << c.name;
    }
    ASSERT_TRUE(menu->trackedItem() == nullptr);
}

TEST_F(MenuTest, ThePressedLookFollowsTheFingerAndTheSenderIsTheItem) {
    touch.begin(at(200, 200));
    EXPECT_TRUE(items[0]->isSelected());
    EXPECT_TRUE(items[0]->selectedImage()->isVisible());
    EXPECT_FALSE(items[0]->normalImage()->isVisible());
    // y = 400 is off the item, while (240, 210) is back inside its edges at 250 and 220. Leaving
    // drops the pressed look but not the touch, so coming back and releasing still activates the
    // item.
    touch.move(at(200, 400));
    EXPECT_FALSE(items[0]->isSelected());
    touch.move(at(240, 210));
    EXPECT_TRUE(items[0]->isSelected());
    touch.end(at(240, 210));
    ASSERT_EQ(activated.size(), 1u);
    EXPECT_EQ(activated[0], items[0]);
    EXPECT_TRUE(items[0]->normalImage()->isVisible());
}

TEST_F(MenuTest, ADisabledOrHiddenMenuPassesTouchesOn) {
    menu->setEnabled(false);
    touch.tap(at(200, 200));
    // Enabled again before it is hidden, so the second tap tests visibility alone. Each tap
    // reaches the floor once, which makes 2.
    menu->setEnabled(true);
    menu->setVisible(false);
    touch.tap(at(200, 200));
    EXPECT_TRUE(activated.empty());
    EXPECT_EQ(floor->touches, 2);
}

TEST_F(MenuTest, AnItemDisabledDuringTheTouchIsNotActivated) {
    touch.begin(at(200, 200));
    // The item was enabled when the touch began, so its state has to be looked at again on
    // release.
    items[0]->setEnabled(false);
    touch.end(at(200, 200));
    EXPECT_TRUE(activated.empty());
    items[0]->setEnabled(true);
    touch.tap(at(200, 200));
    EXPECT_EQ(activated.size(), 1u);
}

TEST_F(MenuTest, MenusAreAskedByTouchPriority) {
    std::vector<std::string> order;
    auto makeMenu = [&](const std::string& name, int priority) {
        // The name is captured by value because the callback runs after makeMenu has returned and
        // its parameter is gone.
        auto* item = SpriteMenuItem::create(Sprite::createFromFrameName("btn_n.png"), nullptr, nullptr,
                                            [&order, name](MenuItem*) { order.push_back(name); });
        item->setPosition(Point(800, 800));
        Menu* m = Menu::create({item});
        m->setTouchPriority(priority);
        scene()->addChild(m);
    };
    // Both items lie on the same spot, and the menu with the larger number is added first, so the
    // order of adding can't pass for the order of priority. The menu at -20 claims the tap and the
    // other isn't offered it.
    makeMenu("later", 5);
    makeMenu("sooner", -20);
    touch.tap(at(800, 800));
    EXPECT_EQ(order, std::vector<std::string>{"sooner"});
    EXPECT_EQ(Menu::create()->touchPriority(), 0);
}

TEST_F(MenuTest, AToggleFlipsOnEveryTapBeforeItsCallbackRuns) {
    std::vector<std::size_t> seen;
    auto* toggle = engine::ToggleMenuItem::create(
        {SpriteMenuItem::create(Sprite::createFromFrameName("btn_n.png")),
         SpriteMenuItem::create(Sprite::createFromFrameName("btn_s.png"))},
        [&](MenuItem* sender) { seen.push_back(static_cast<engine::ToggleMenuItem*>(sender)->selectedIndex()); });
    toggle->setPosition(Point(900, 500));
    menu->addChild(toggle);
    for (int i = 0; i < 3; ++i)
        touch.tap(at(900, 500));
    // The toggle starts at index 0 and flips before it reports, so three taps give 1, 0, 1;
    // reporting first would give 0, 1, 0.
    EXPECT_EQ(seen, (std::vector<std::size_t>{1, 0, 1}));
    EXPECT_EQ(toggle->selectedItem(), toggle->subItem(1));
    // The selected sub-item is the toggle's child. The other one has no parent, yet can still be
    // reached through subItem.
    EXPECT_EQ(toggle->selectedItem()->parent(), toggle);
    EXPECT_EQ(toggle->subItem(0)->parent(), nullptr);

    testsupport::LogCapture log;
    toggle->setSelectedIndex(0);
    // There are two sub-items, so index 7 is refused with a log line and the selection stays at 0.
    toggle->setSelectedIndex(7);
    EXPECT_EQ(toggle->selectedIndex(), 0u);
    EXPECT_EQ(log.count("toggle menu item"), 1u);
    toggle->setEnabled(false);
    touch.tap(at(900, 500));
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(MenuTest, TextItemsUseTheDefaultFontAndImageItemsLoadTheirPictures) {
    engine::LabelMenuItem::setDefaultFontName("Helvetica-Bold");
    engine::LabelMenuItem::setDefaultFontSize(28);
    auto* text = engine::LabelMenuItem::createWithText("OK");
    // The defaults are static and shared by later items. Changing them here also shows that an
    // existing item keeps the font it was made with.
    engine::LabelMenuItem::setDefaultFontName("Arial");
    engine::LabelMenuItem::setDefaultFontSize(32);
    auto* label = dynamic_cast<engine::SystemFontLabel*>(text->label());
    ASSERT_TRUE(label);
    EXPECT_EQ(label->fontName(), "Helvetica-Bold");
    EXPECT_EQ(label->fontSize(), 28);
    EXPECT_EQ(text->contentSize(), label->contentSize());
    text->setEnabled(false);
    EXPECT_EQ(label->color(), text->disabledColor());

    picture("ui/pack/box_bg.png", 96, 96);
    testsupport::LogCapture log;
    // A missing selected picture costs a log line and leaves that image null, but a missing normal
    // picture, tried below, gives no item. That makes two lines in all.
    auto* image = engine::ImageMenuItem::create("ui/pack/box_bg.png", "ui/pack/missing.png");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->contentSize(), engine::Size(96, 96));
    EXPECT_EQ(image->selectedImage(), nullptr);
    EXPECT_EQ(engine::ImageMenuItem::create("ui/pack/none.png"), nullptr);
    EXPECT_EQ(log.count("image menu item"), 2u);
}

} // namespace

namespace {

class MenuAlignmentTest : public uitest::UiTest {};

TEST_F(MenuAlignmentTest, LinesItemsUpAroundTheMenusOrigin) {
    frame("tab.png", 100, 40);
    Menu* menu = Menu::create();
    for (int i = 0; i < 3; ++i)
        menu->addChild(SpriteMenuItem::create(Sprite::createFromFrameName("tab.png")));
    // Three widths of 100 and two gaps of 10 make 320, so the row starts at -160 and the first
    // centre is at -160 + 50 = -110.
    menu->alignItemsHorizontally(10);
    EXPECT_EQ(menu->children()[0]->position(), Point(-110, 0));
    EXPECT_EQ(menu->children()[2]->position(), Point(110, 0));
    // Three heights of 40 and two gaps of 60 make 240. The first item goes on top, with its centre
    // at 120 - 20 = 100, and x returns to 0.
    menu->alignItemsVertically(60);
    EXPECT_EQ(menu->children()[0]->position(), Point(0, 100));
    EXPECT_EQ(menu->children()[1]->position(), Point(0, 0));
    EXPECT_EQ(menu->children()[2]->position(), Point(0, -100));
}

} // namespace
