// The player market's sell page (1720): the bag grid of the character folder beside the sell slot,
// the figures derived while the player types, choosing an item by double taps (bound items
// refused), the checks of the sell button and the listing with 170/4 and its answer.

#include "data/XDataArray.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/ToggleMenuItem.h"
#include "object.pb.h"
#include "records/BagObject.h"
#include "records/GlobalDataHelper.h"
#include "records/RecordLists.h"
#include "shop/MarketSellLayer.h"
#include "tests/shop/ShopFixture.h"
#include "ui/BagGridPanel.h"
#include "ui/DragDropSprite.h"
#include "ui/RightDragBaseLayer.h"
#include "ui/ScreenKit.h"
#include "ui/XNumberField.h"

#include "market.pb.h"

#include <string>
#include <vector>

namespace {

using namespace shoptest;

struct Goods {
    int grid;
    int sysId;
    int num;
    int bind = 0;
};

class MarketSellTest : public ShopTest {
protected:
    MarketSellTest() {
        texts({{"MarketSellLayer_1", "货币"},
               {"MarketSellLayer_2", "总价"},
               {"MarketSellLayer_3", "单价"},
               {"MarketSellLayer_4", "手续费"},
               {"MarketSellLayer_5", "交易税"},
               {"MarketSellLayer_6", "出售"},
               {"MarketSellLayer_7", "银两"},
               {"MarketSellLayer_8", "元宝"},
               {"MarketSellLayer_9", "请输入总价"},
               {"MarketSellLayer_10", "请输入数量"},
               {"MarketSellLayer_11", "绑定物品不能出售"},
               {"MarketSellLayer_12", "上架成功"},
               {"MarketSellLayer_13", "上架失败"}});
        frames({"com_left_bg.png", "com_title_bg_short.png", "com_input_bg.png", "com_input_bg2.png",
                "btn_circle_n.png", "btn_circle_s.png", "com_tab_right_n.png", "com_tab_right_s.png",
                "item_selected.png", "quick_tip_bg.png"});
        for (const char* name : {"ui/pack/box_bg.png", "ui/pack/box_bg_lock.png", "ui/item/41001.png"})
            picture(name, 90, 90);
        for (const char* name : {"ui/com/icon_yinliang.png", "ui/com/icon_yuanbao.png", "ui/moneyicon/moneyicon_3.png"})
            picture(name, 24, 24);
        loadTables();
        // Grid 0 potions, 1 a bound scroll, 3 a sword, 5 an id in no table; the rest empty.
        setBag({{0, kPotion, 5}, {1, kScroll, 2, 1}, {3, kSword, 1}, {5, kNoRow, 3}});
    }

    static void setBag(const std::vector<Goods>& goods) {
        GlobalDataHelper* state = screenkit::store();
        recordlists::clear(state->bagDataArray);
        for (int i = 0; i < 16; ++i) {
            auto* empty = new BagObject();
            empty->gridIndex = i;
            state->bagDataArray->addObject(empty);
        }
        for (const Goods& g : goods) {
            game::MGoodObj message;
            game::MBagGrid* grid = message.mutable_grid();
            grid->set_gridindex(g.grid);
            grid->set_sysid(g.sysId);
            grid->set_unitid(100 + g.grid);
            grid->set_num(g.num);
            grid->set_bind(g.bind);
            state->bagDataArray->replaceObjectAtIndex(g.grid, new BagObject(message), true);
        }
        state->bagSum = 16;
        state->bagMax = 16;
        state->isGetBagData = true;
    }

    MarketSellLayer* openPage() {
        MarketSellLayer* page = open<MarketSellLayer>();
        if (page)
            driver.step();
        return page;
    }

    // The grid's picture of bag cell n, or the sell slot's picture (n = kSlotIndex).
    static DragDropSprite* itemAt(MarketSellLayer* page, int n) {
        engine::ObjectArray* items =
            n == MarketSellLayer::kSlotIndex ? page->dragSprites() : page->bagPanel()->itemArray();
        for (engine::RefCounted* object : *items)
            if (auto* sprite = dynamic_cast<DragDropSprite*>(object);
                sprite && sprite->role() == kDragDropItem && sprite->index() == n)
                return sprite;
        return nullptr;
    }
    void doubleTap(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        // The drag layer takes no touch while it settles from the last gesture (0.8 s); a tip
        // lives 1 s.
        driver.advance(0.5f);
        const engine::Point world = node->parent()->localToWorld(node->position());
        touch.tap(at(world.x, world.y));
        driver.step();
        touch.tap(at(world.x, world.y));
        driver.advance(0.5f);
    }
    static std::string shown(MarketSellLayer* page, int tag) {
        auto* label = dynamic_cast<engine::SystemFontLabel*>(page->childByTag(tag));
        return label ? label->string() : "<none>";
    }
    // Types the fields as the keypad leaves them and lets the 0.2 s figures run.
    void type(MarketSellLayer* page, const std::string& quantity, const std::string& total) {
        page->quantityField()->setString(quantity);
        page->totalField()->setString(total);
        driver.advance(0.3f);
    }
    void tapSell() { tap(buttonWithText("出售")); }
    game::GMarket::Msg_170_4 listing(std::size_t i) {
        std::vector<testserver::Request> asked = sent(170, 4);
        game::GMarket::Msg_170_4 body;
        if (i < asked.size()) {
            EXPECT_TRUE(body.ParseFromString(asked[i].body));
        }
        return body;
    }
};

TEST_F(MarketSellTest, FiguresFollowTheFieldsAndTheCurrency) {
    MarketSellLayer* page = openPage();
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->bagPanel(), nullptr);
    EXPECT_FALSE(page->payInYuanbao());
    EXPECT_EQ(1, page->currencyToggle(false)->selectedIndex());
    EXPECT_EQ(0, page->currencyToggle(true)->selectedIndex());
    for (int tag : {MarketSellLayer::kUnitPriceTag, MarketSellLayer::kChargeTag, MarketSellLayer::kFivePercentTag})
        EXPECT_EQ("0", shown(page, tag));

    const struct {
        bool yuanbao;
        const char* quantity;
        const char* total;
        const char* unit;
        const char* charge;
        const char* fivePercent;
    } cases[] = {
        {false, "1", "49", "49.00", "0", "2"}, {true, "1", "10", "10.00", "200", "0"},
        {false, "3", "93", "31.00", "1", "5"}, {false, "3", "100", "33.33", "2", "5"},
        {true, "7", "20", "2.86", "400", "1"}, {false, "1", "99999999", "99999999.00", "1999999", "5000000"},
    };
    for (const auto& c : cases) {
        tap(page->currencyToggle(c.yuanbao));
        EXPECT_EQ(c.yuanbao, page->payInYuanbao());
        EXPECT_EQ(c.yuanbao ? 0 : 1, page->currencyToggle(false)->selectedIndex());
        EXPECT_EQ(c.yuanbao ? 1 : 0, page->currencyToggle(true)->selectedIndex());
        type(page, c.quantity, c.total);
        EXPECT_EQ(c.unit, shown(page, MarketSellLayer::kUnitPriceTag)) << c.total << " for " << c.quantity;
        EXPECT_EQ(c.charge, shown(page, MarketSellLayer::kChargeTag)) << c.total;
        EXPECT_EQ(c.fivePercent, shown(page, MarketSellLayer::kFivePercentTag)) << c.total;
    }
    // The total's field holds at most 99999999.
    page->totalField()->setString("123456789");
    EXPECT_EQ("99999999", page->totalField()->getString());

    // An empty or zero field leaves the figures as they were.
    type(page, "", "50");
    EXPECT_EQ("99999999.00", shown(page, MarketSellLayer::kUnitPriceTag));
    type(page, "2", "0");
    EXPECT_EQ("1999999", shown(page, MarketSellLayer::kChargeTag));
}

TEST_F(MarketSellTest, ChoosesByDoubleTapAndListsOnce) {
    connect();
    MarketSellLayer* page = openPage();
    ASSERT_NE(page, nullptr);

    // Without an item the button does nothing.
    type(page, "1", "100");
    tapSell();
    EXPECT_TRUE(tips().empty());

    // A bound item is refused.
    doubleTap(itemAt(page, 1));
    EXPECT_TRUE(tipShown("绑定物品不能出售"));
    EXPECT_EQ(nullptr, page->chosenItem());
    EXPECT_EQ(nullptr, page->childByTag(MarketSellLayer::kChosenPictureTag));

    // The potions go on the slot with their count.
    doubleTap(itemAt(page, 0));
    ASSERT_NE(page->chosenItem(), nullptr);
    EXPECT_EQ(kPotion, page->chosenItem()->sysId);
    EXPECT_EQ("5", page->quantityField()->getString());
    DragDropSprite* onSlot = itemAt(page, MarketSellLayer::kSlotIndex);
    ASSERT_NE(onSlot, nullptr);
    EXPECT_EQ(onSlot, page->childByTag(MarketSellLayer::kChosenPictureTag));
    EXPECT_EQ(page->sellSlot()->position(), onSlot->position());

    // Choosing again replaces the picture; an id in no table shows the unknown item.
    doubleTap(itemAt(page, 5));
    EXPECT_EQ(kNoRow, page->chosenItem()->sysId);
    EXPECT_EQ(2u, page->dragSprites()->count());
    doubleTap(itemAt(page, 0));
    EXPECT_EQ(kPotion, page->chosenItem()->sysId);

    // Empty fields are named, the total first.
    page->totalField()->setString("");
    page->quantityField()->setString("");
    tapSell();
    EXPECT_TRUE(tipShown("请输入总价"));
    page->totalField()->setString("300");
    tapSell();
    EXPECT_TRUE(tipShown("请输入数量"));
    EXPECT_TRUE(sent(170, 4).empty());

    // Yuanbao, more than the grid holds (the server decides); a double press sends once.
    page->quantityField()->setString("8");
    tap(page->currencyToggle(true));
    tapSell();
    tapSell();
    ASSERT_EQ(1u, sent(170, 4).size());
    game::GMarket::Msg_170_4 asked = listing(0);
    EXPECT_EQ(0, asked.girdindex());
    EXPECT_EQ(8, asked.sellnum());
    EXPECT_EQ(MarketSellLayer::kYuanbao, asked.moneytype());
    EXPECT_EQ(300, asked.cost());

    // The other pages' 170/1 leaves this page alone.
    game::GMarket::Msg_170_1_ listings;
    listings.set_totalpage(1);
    reply(170, 1, listings);
    EXPECT_EQ(kPotion, page->chosenItem()->sysId);

    // A refusal keeps everything; the player may press again.
    game::GMarket::Msg_170_4_ answer;
    answer.set_response(0);
    reply(170, 4, answer);
    EXPECT_TRUE(tipShown("上架失败"));
    ASSERT_NE(page->chosenItem(), nullptr);
    replyBytes(170, 4, "\xff\xff");
    EXPECT_TRUE(log.contains("parse game::GMarket::Msg_170_4_ error"));
    tapSell();
    ASSERT_EQ(2u, sent(170, 4).size());

    // Listed: the bag panel shows the bag as it is now and the left side is cleared.
    setBag({{3, kSword, 1}});
    answer.set_response(1);
    reply(170, 4, answer);
    EXPECT_TRUE(tipShown("上架成功"));
    EXPECT_EQ(nullptr, page->chosenItem());
    EXPECT_EQ(nullptr, page->childByTag(MarketSellLayer::kChosenPictureTag));
    EXPECT_EQ(nullptr, itemAt(page, 0));
    EXPECT_NE(nullptr, itemAt(page, 3));
    EXPECT_FALSE(page->payInYuanbao());
    EXPECT_EQ("", page->quantityField()->getString());
    EXPECT_EQ("", page->totalField()->getString());
    EXPECT_EQ("0", shown(page, MarketSellLayer::kChargeTag));
    EXPECT_EQ("0", shown(page, MarketSellLayer::kUnitPriceTag));
}

TEST_F(MarketSellTest, DoubleTapOnTheSlotClearsTheLeftSide) {
    MarketSellLayer* page = openPage();
    ASSERT_NE(page, nullptr);
    doubleTap(itemAt(page, 3));
    ASSERT_NE(page->chosenItem(), nullptr);
    EXPECT_EQ(kSword, page->chosenItem()->sysId);
    tap(page->currencyToggle(true));
    type(page, "1", "10");
    EXPECT_EQ("200", shown(page, MarketSellLayer::kChargeTag));

    doubleTap(itemAt(page, MarketSellLayer::kSlotIndex));
    EXPECT_EQ(nullptr, page->chosenItem());
    EXPECT_EQ(nullptr, itemAt(page, MarketSellLayer::kSlotIndex));
    EXPECT_FALSE(page->payInYuanbao());
    EXPECT_EQ("0", shown(page, MarketSellLayer::kChargeTag));
    EXPECT_EQ("", page->totalField()->getString());
    // Dragging an item onto the slot chooses nothing: it goes back to its cell.
    DragDropSprite* sword = itemAt(page, 3);
    ASSERT_NE(sword, nullptr);
    const engine::Point from = sword->parent()->localToWorld(sword->position());
    const engine::Point to = page->localToWorld(page->sellSlot()->position());
    touch.begin(at(from.x, from.y));
    driver.advance(0.7f);
    touch.move(at((from.x + to.x) / 2.f, (from.y + to.y) / 2.f));
    driver.step();
    touch.move(at(to.x, to.y));
    driver.step();
    touch.end(at(to.x, to.y));
    driver.advance(0.5f);
    EXPECT_EQ(nullptr, page->chosenItem());
    EXPECT_EQ(DragViewLayer::kIdle, page->dragView()->state());
    EXPECT_EQ(page->bagPanel()->container(), sword->parent());
}

} // namespace
