// The shop pages of the shop window (tabs 3120 to 3160) as the tab frame builds them: the goods of
// 130/1 filtered by kind, row and picture, two to a row with the currency and price colour of the
// kind; the item popup with its price, quantity, confirmation by kind and one 130/2 however often it
// is pressed; the equipment preview with its attributes and set.

#include "data/XDataArray.h"
#include "engine/base/NotificationCenter.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/TableCell.h"
#include "records/BagObject.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "records/ShopObject.h"
#include "shop/ShopEquipeLayer.h"
#include "shop/ShopItemLayer.h"
#include "shop/ShopLayer.h"
#include "tests/shop/ShopFixture.h"
#include "tests/support/SpendOnce.h"
#include "tests/support/GoldenImage.h"
#include "ui/BaseTipLayer.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/SliderTableViewNode.h"
#include "ui/TabLayer.h"
#include "ui/XNumberField.h"
#include "ui/XNumberInputLayer.h"

#include "store.pb.h"

#include <string>
#include <vector>

namespace {

using namespace shoptest;

struct Good {
    int sortId;
    int goodId;
    int originPrice;
    int realityPrice;
    int hotType = 0;
};

class ShopPageTest : public ShopTest {
protected:
    explicit ShopPageTest(bool coloured = false) : ShopTest(coloured) {
        texts({{"ShopLayer_1", "等级%s"}, {"ShopLayer_2", "原价"}, {"ShopLayer_4", "现价"},
               {"ShopItemLayer_1", "用途"}, {"ShopItemLayer_2", "描述"}, {"ShopItemLayer_3", "来源"},
               {"ShopItemLayer_4", "购买"}, {"ShopItemLayer_5", "花费%d声望?"}, {"ShopItemLayer_6", "花费%d礼券?"},
               {"ShopItemLayer_7", "花费%d战魂令?"}, {"ShopItemLayer_8", "花费%d神魂令?"},
               {"appDefine_1", "花费%d元宝?"}, {"ShopEquipeLayer_1", "武器"}, {"ShopEquipeLayer_2", "头盔"},
               {"ShopEquipeLayer_6", "等级"}, {"ShopEquipeLayer_7", "部位"}, {"ShopEquipeLayer_8", "属性"},
               {"ShopEquipeLayer_9", "购买装备"}, {"ShopEquipeLayer_10", "套装"}, {"ShopEquipeLayer_11", "商城装备"},
               {"ShopEquipeLayer_12", "花费%d战魂令买装备?"}, {"ShopEquipeLayer_13", "花费%d神魂令买装备?"}});
        loadTables();
        screenkit::role()->yuanBao = 100;
    }

    static game::GStore::Msg_130_1_ goods(const std::vector<Good>& list) {
        game::GStore::Msg_130_1_ reply;
        for (const Good& good : list) {
            game::MStoreGood* entry = reply.add_goodlist();
            entry->set_sortid(good.sortId);
            entry->set_goodid(good.goodId);
            entry->set_originprice(good.originPrice);
            entry->set_realityprice(good.realityPrice);
            entry->set_hottype(good.hotType);
        }
        return reply;
    }

    // The shop window's page of the tab, as the tab frame builds it.
    ShopLayer* openShop(int tab) {
        if (TabLayer* window = TabLayer::create(tab, -1))
            SceneManager::sharedSceneManager()->openFullScreenLayer(window, 0);
        driver.step();
        return testsupport::firstNodeOfType<ShopLayer>(scene());
    }

    void tapHalf(ShopLayer* page, unsigned row, int half) {
        engine::TableCell* cell = page->tableNode()->getTableView()->cellAtIndex(row);
        ASSERT_NE(cell, nullptr);
        tapAt(cell, {270.f + 460.f * float(half), 65.f});
    }

    ShopItemLayer* itemPopup() const { return testsupport::firstNodeOfType<ShopItemLayer>(scene()); }
    ShopEquipeLayer* equipmentPopup() const { return testsupport::firstNodeOfType<ShopEquipeLayer>(scene()); }

    ShopItemLayer* openItem(int tab, const Good& good) {
        SceneManager::sharedSceneManager()->closeFullScreenLayer();
        driver.step();
        ShopLayer* page = openShop(tab);
        if (!page)
            return nullptr;
        reply(130, 1, goods({good}));
        tapHalf(page, 0, 0);
        return itemPopup();
    }

    int sentBuyNum(std::size_t index = 0) {
        std::vector<testserver::Request> buys = sent(130, 2);
        game::GStore::Msg_130_2 body;
        return index < buys.size() && body.ParseFromString(buys[index].body) ? body.buynum() : -1;
    }
};

TEST_F(ShopPageTest, ListsKnownGoodsWithPicturesTwoToARow) {
    connect();
    ShopLayer* page = openShop(3120);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(1, page->shopKind());
    std::vector<testserver::Request> asked = sent(130, 1);
    ASSERT_EQ(1u, asked.size());
    game::GStore::Msg_130_1 request;
    ASSERT_TRUE(request.ParseFromString(asked[0].body));
    EXPECT_EQ(1, request.tabid());

    reply(130, 1, goods({{1, kPotion, 30, 20, 1}, {2, kNoPicture, 1, 1}, {3, kNoRow, 1, 1}, {4, kUnknownKind, 1, 1},
                         {5, kScroll, 200, 150}, {6, kSword, 90, 80}}));
    ASSERT_EQ(3, page->goodCount());
    EXPECT_EQ(2, page->rowCount());
    EXPECT_EQ(kScroll, page->goodAt(1)->goodId);
    EXPECT_TRUE(log.contains("ShopLayer: good 40003 has no picture ui/item/3.png, not listed"));
    EXPECT_NE(nullptr, byText("回血丹"));
    EXPECT_EQ(nullptr, byText("无图"));

    // The yuanbao shop shows both prices; red where the player's 100 yuanbao do not reach.
    engine::SystemFontLabel* cheap = byText("20");
    engine::SystemFontLabel* dear = byText("150");
    ASSERT_NE(cheap, nullptr);
    ASSERT_NE(dear, nullptr);
    EXPECT_EQ(engine::Color3(255, 255, 255), cheap->color());
    EXPECT_EQ(engine::Color3(255, 0, 0), dear->color());
    EXPECT_NE(nullptr, byText("原价"));
    EXPECT_NE(nullptr, byText("现价"));

    // The odd last row's right half holds nothing and opens nothing.
    tapHalf(page, 1, 1);
    EXPECT_EQ(nullptr, page->childByTag(ShopLayer::kPopupTag));
    EXPECT_EQ(-1, page->selectedIndex());
    tapHalf(page, 0, 1);
    EXPECT_NE(nullptr, itemPopup());
    EXPECT_EQ(1, page->selectedIndex());
    auto* frame = testsupport::firstNodeOfType<BaseTipLayer>(scene());
    ASSERT_NE(frame, nullptr);
    frame->closeClicked();
    driver.step();
    EXPECT_EQ(nullptr, itemPopup());
    tapHalf(page, 1, 0);
    EXPECT_NE(nullptr, equipmentPopup());
    EXPECT_EQ(nullptr, itemPopup());
    EXPECT_EQ(2, page->selectedIndex());

    // An empty list: no rows; a body that does not decode leaves the list.
    replyBytes(130, 1, "\xff\xff");
    EXPECT_TRUE(log.contains("parse game::GStore::Msg_130_1_ error"));
    EXPECT_EQ(3, page->goodCount());
    reply(130, 1, goods({}));
    EXPECT_EQ(0, page->rowCount());
}

// With the pictures at the demo package's sizes (a half's background 460 wide, the badge 56), a hot
// good's badge stands on its own half's background, not across the edge the two halves share.
TEST_F(ShopPageTest, HotBadgesStandOnTheirOwnHalf) {
    const engine::Color4 white(255, 255, 255, 255);
    frame("tableview_cell_bg_n.png", 460, 120, white);
    frame("hot.png", 56, 28, white);
    connect();
    ShopLayer* page = openShop(3120);
    ASSERT_NE(page, nullptr);
    reply(130, 1, goods({{1, kPotion, 30, 20, 1}, {2, kScroll, 200, 150, 1}}));
    engine::TableCell* cell = page->tableNode()->getTableView()->cellAtIndex(0);
    ASSERT_NE(cell, nullptr);
    std::vector<engine::Rect> badges, halves;
    for (engine::Sprite* sprite : testsupport::nodesOfType<engine::Sprite>(cell)) {
        const engine::Rect drawn =
            sprite->transformToWorld().applyToRect(engine::Rect(engine::Point(0.f, 0.f), sprite->contentSize()));
        if (sprite->contentSize().width == 56.f)
            badges.push_back(drawn);
        else if (sprite->tag() == ShopLayer::kLeftBackgroundTag || sprite->tag() == ShopLayer::kLeftBackgroundTag + 1)
            halves.push_back(drawn);
    }
    ASSERT_EQ(2u, badges.size());
    ASSERT_EQ(2u, halves.size());
    for (std::size_t half = 0; half < 2; ++half) {
        EXPECT_GE(badges[half].minX(), halves[half].minX()) << half;
        EXPECT_LE(badges[half].maxX(), halves[half].maxX()) << half;
    }
}

TEST_F(ShopPageTest, CurrencyAndPriceColourFollowTheKind) {
    struct Case {
        int kind;
        int quality;
        int icon;
    };
    for (const Case& c : {Case{1, 2, 1}, Case{2, 2, 1}, Case{2, 3, 15}, Case{2, 4, 16}, Case{2, 7, 16}, Case{3, 1, 4},
                          Case{4, 5, 1}, Case{5, 1, 5}})
        EXPECT_EQ(c.icon, ShopLayer::moneyIcon(c.kind, c.quality)) << c.kind << " " << c.quality;

    // The second kind compares quality-3 goods with the bag's item 46254; below 3 with nothing.
    auto* tokens = new BagObject();
    tokens->sysId = ShopLayer::kTokenItem15;
    tokens->num = 5;
    screenkit::store()->bagDataArray->addObject(tokens);
    connect();
    ShopLayer* page = openShop(3130);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(2, page->shopKind());
    reply(130, 1, goods({{1, kScroll, 0, 6}, {2, kPotion, 0, 999}, {3, kSword, 0, 7}}));
    ASSERT_NE(byText("6"), nullptr);
    EXPECT_EQ(engine::Color3(255, 0, 0), byText("6")->color());
    EXPECT_EQ(engine::Color3(255, 255, 255), byText("999")->color());
    EXPECT_EQ(engine::Color3(255, 0, 0), byText("7")->color()); // icon 16: no 46255 in the bag
    EXPECT_NE(nullptr, byText("等级30级"));                    // kind 2 shows the equipment's level
    EXPECT_EQ(nullptr, byText("原价"));
}

TEST_F(ShopPageTest, ItemPopupPaysTheVipPriceOnlyWhileVipLasts) {
    RoleObject* role = screenkit::role();
    ShopObject good;
    good.originPrice = 50;
    good.realityPrice = 40;
    screenkit::store()->serverTime = 1'000'000;
    struct Case {
        int vipLevel;
        long long vipAhead;
        int price;
    };
    for (const Case& c : {Case{0, 10'000, 50}, Case{2, 999, 50}, Case{2, 2'000, 40}, Case{2, -5'000, 50}}) {
        role->vipLevel = c.vipLevel;
        role->vipTime = 1'000'000 + c.vipAhead;
        EXPECT_EQ(c.price, ShopItemLayer::unitPriceFor(good, 1)) << c.vipLevel << " " << c.vipAhead;
        EXPECT_EQ(40, ShopItemLayer::unitPriceFor(good, 4));
    }
}

TEST_F(ShopPageTest, QuantityTotalConfirmationAndOnePurchase) {
    connect();
    ShopItemLayer* popup = openItem(3120, {7, kPotion, 30, 20});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(30, popup->unitPrice()); // no VIP
    EXPECT_EQ("30", popup->totalLabel()->string());
    EXPECT_NE(nullptr, byText("疗伤"));   // column "t"
    EXPECT_EQ(nullptr, byText("来源"));   // column "x" is "0"

    tap(byTag(ShopItemLayer::kMinusTag, popup));
    EXPECT_EQ(1, popup->quantity());
    EXPECT_TRUE(log.contains("nowNum 1"));
    tap(byTag(ShopItemLayer::kPlusTag, popup));
    tap(byTag(ShopItemLayer::kPlusTag, popup));
    EXPECT_EQ(3, popup->quantity());
    EXPECT_EQ("90", popup->totalLabel()->string());
    popup->numberField()->setString("98");
    tap(byTag(ShopItemLayer::kPlusTag, popup));
    tap(byTag(ShopItemLayer::kPlusTag, popup));
    EXPECT_EQ(99, popup->quantity());
    // The keypad posts its notification on every key: the total follows.
    popup->numberField()->setString("4");
    engine::NotificationCenter::shared().post(XNumberInputLayer::kNotification);
    EXPECT_EQ("120", popup->totalLabel()->string());

    tap(byTag(ShopItemLayer::kBuyTag, popup));
    EXPECT_EQ("花费120元宝?", dialogText());
    confirm();
    tap(byTag(ShopItemLayer::kBuyTag, popup));
    EXPECT_EQ(nullptr, dialog()); // a purchase on its way: the second press shows nothing
    ASSERT_EQ(1u, sent(130, 2).size());
    game::GStore::Msg_130_2 body;
    ASSERT_TRUE(body.ParseFromString(sent(130, 2)[0].body));
    EXPECT_EQ(7, body.sortid());
    EXPECT_EQ(4, body.buynum());

    reply(130, 2, game::GStore::Msg_130_2_());
    EXPECT_EQ(nullptr, itemPopup());
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<BaseTipLayer>(scene()));
}

// A quantity of 0 typed on the keypad: the confirmed buy sends nothing, and the log says why.
TEST_F(ShopPageTest, AQuantityOfZeroBuysNothing) {
    connect();
    ShopItemLayer* popup = openItem(3120, {7, kPotion, 30, 20});
    ASSERT_NE(popup, nullptr);
    tap(popup->numberField());
    auto* pad = testsupport::firstNodeOfType<XNumberInputLayer>(scene());
    ASSERT_NE(pad, nullptr);
    tap(pad->keyNode()->childByTag(XNumberInputLayer::kKeyTagBase + 12)); // deletes the 1
    tap(pad->keyNode()->childByTag(XNumberInputLayer::kKeyTagBase + 10)); // the digit 0
    EXPECT_EQ("0", popup->numberField()->getString());
    EXPECT_EQ(0, popup->quantity());
    EXPECT_EQ("0", popup->totalLabel()->string());
    // A touch outside the keys closes the keypad (and goes no further); the next one buys.
    tap(byTag(ShopItemLayer::kBuyTag, popup));
    ASSERT_EQ(nullptr, testsupport::firstNodeOfType<XNumberInputLayer>(scene()));
    tap(byTag(ShopItemLayer::kBuyTag, popup));
    confirm();
    EXPECT_TRUE(sent(130, 2).empty());
    EXPECT_FALSE(popup->purchasePending());
    EXPECT_EQ(1u, log.count("ShopItemLayer: no quantity to buy of good 40001"));
    EXPECT_EQ(popup, itemPopup());
}

// Once the loading box has gone, a press with the confirmation on asks nothing and sends nothing
// until the purchase's answer; after it, the next press asks again.
TEST_F(ShopPageTest, APressPastTheLoadingBoxAsksNothingUntilTheAnswer) {
    connect();
    ShopItemLayer* popup = openItem(3120, {7, kPotion, 30, 20});
    ASSERT_NE(popup, nullptr);
    tap(byTag(ShopItemLayer::kBuyTag, popup));
    confirm();
    testsupport::outlastLoadingBox(driver, scene());
    ASSERT_EQ(nullptr, dialog());
    tap(byTag(ShopItemLayer::kBuyTag, popup));
    EXPECT_EQ(nullptr, dialog());
    EXPECT_EQ(1u, sent(130, 2).size());

    reply(2, 1, testsupport::refusalNotice(130, 2));
    ASSERT_EQ(popup, itemPopup());
    tap(byTag(ShopItemLayer::kBuyTag, popup));
    EXPECT_NE(nullptr, dialog());
}

// The purchase waits for its answer past the loading box; a refusal without a reply leaves the popup
// open and lets the player buy again, the refused reply closes it.
TEST_F(ShopPageTest, APurchaseWaitsForItsAnswerWhateverTheLoadingBoxDoes) {
    engine::UserDefaults::shared().setBool(XYesNoTipDialog::choiceKey(1), true);
    connect();
    ShopItemLayer* popup = openItem(3150, {9, kPotion, 5, 5});
    ASSERT_NE(popup, nullptr);
    testsupport::pressThrice(driver, scene(), [&] { tap(byTag(ShopItemLayer::kBuyTag, popup)); });
    EXPECT_EQ(1u, sent(130, 2).size());
    reply(2, 1, testsupport::refusalNotice(130, 2));
    ASSERT_EQ(popup, itemPopup());
    testsupport::pressThrice(driver, scene(), [&] { tap(byTag(ShopItemLayer::kBuyTag, popup)); });
    EXPECT_EQ(2u, sent(130, 2).size());
    reply(2, 1, testsupport::refusalNotice(130, 2, 1));
    driver.step();
    EXPECT_EQ(nullptr, itemPopup());
}

TEST_F(ShopPageTest, ConfirmationsByKindAndQuality) {
    struct Case {
        int tab;
        int goodId;
        std::string text; // empty: nothing is confirmed
    };
    const std::vector<Case> cases = {{3130, kPotion, ""},          {3130, kScroll, "花费5战魂令?"},
                                     {3130, kGem, "花费5神魂令?"}, {3140, kPotion, "花费5礼券?"},
                                     {3150, kPotion, "花费5元宝?"}, {3160, kPotion, "花费5声望?"}};
    connect();
    for (const Case& c : cases) {
        ShopItemLayer* popup = openItem(c.tab, {3, c.goodId, 5, 5});
        ASSERT_NE(popup, nullptr) << c.tab;
        tap(byTag(ShopItemLayer::kBuyTag, popup));
        EXPECT_EQ(c.text, dialogText()) << c.tab << " " << c.goodId;
        if (XYesNoTipDialog* shown = dialog())
            tap(shown->noButton());
    }
    EXPECT_EQ(0u, sent(130, 2).size());

    // A good of sort id 0 cannot be bought; a kind-1 confirmation switched off buys at once.
    ShopItemLayer* unsold = openItem(3120, {0, kPotion, 5, 5});
    ASSERT_NE(unsold, nullptr);
    tap(byTag(ShopItemLayer::kBuyTag, unsold));
    EXPECT_EQ(nullptr, dialog());
    engine::UserDefaults::shared().setBool(XYesNoTipDialog::choiceKey(1), true);
    ShopItemLayer* remembered = openItem(3150, {9, kPotion, 5, 5});
    ASSERT_NE(remembered, nullptr);
    tap(byTag(ShopItemLayer::kBuyTag, remembered));
    EXPECT_EQ(1, sentBuyNum());
}

TEST_F(ShopPageTest, ReplyToAnotherPurchaseLeavesThePopupOpen) {
    connect();
    ShopItemLayer* popup = openItem(3120, {7, kPotion, 30, 20});
    ASSERT_NE(popup, nullptr);
    reply(130, 2, game::GStore::Msg_130_2_()); // a purchase this popup did not send
    EXPECT_EQ(popup, itemPopup());
    // A reply that does not decode still answers the popup's own purchase and closes it.
    tap(byTag(ShopItemLayer::kBuyTag, popup));
    confirm();
    replyBytes(130, 2, "\xff\xff");
    driver.step();
    EXPECT_EQ(nullptr, itemPopup());
}

TEST_F(ShopPageTest, EquipmentPreviewShowsAttributesSetAndBuysOne) {
    auto* worn = new BagObject();
    worn->sysId = kHelmet;
    screenkit::store()->equipDataArray->addObject(worn);
    connect();
    ShopLayer* page = openShop(3130);
    ASSERT_NE(page, nullptr);
    reply(130, 1, goods({{4, kSword, 0, 12}}));
    tapHalf(page, 0, 0);
    ShopEquipeLayer* preview = equipmentPopup();
    ASSERT_NE(preview, nullptr);
    EXPECT_NE(nullptr, byText("攻击  120", preview));
    EXPECT_NE(nullptr, byText("暴击  +5%", preview));
    EXPECT_NE(nullptr, byText("武器", preview));
    EXPECT_NE(nullptr, byText("套装", preview));
    engine::SystemFontLabel* helmet = byText("头盔", preview);
    engine::SystemFontLabel* sword = byText("长剑", preview);
    ASSERT_NE(helmet, nullptr);
    EXPECT_NE(engine::Color3(128, 128, 128), helmet->color()); // worn: its quality colour
    (void)sword;
    EXPECT_EQ(nullptr, byText("商城装备", preview));

    tap(byTag(ShopEquipeLayer::kBuyTag, preview));
    EXPECT_EQ("花费12神魂令买装备?", dialogText());
    confirm();
    tap(byTag(ShopEquipeLayer::kBuyTag, preview));
    ASSERT_EQ(1u, sent(130, 2).size());
    EXPECT_EQ(1, sentBuyNum());
    reply(130, 2, game::GStore::Msg_130_2_());
    EXPECT_EQ(nullptr, equipmentPopup());

    // Other kinds show the note and confirm with the yuanbao text; a quality-3 ring in kind 2 needs
    // the war-soul text, an attribute of fractions shows a percentage.
    EXPECT_EQ((std::vector<std::string>{"暴击  +10%"}), ShopEquipeLayer::attributeLines("2_0.1"));
    EXPECT_EQ("appDefine_1", ShopEquipeLayer::confirmationKey(1, 2));
    EXPECT_EQ("ShopEquipeLayer_12", ShopEquipeLayer::confirmationKey(2, 3));
    EXPECT_EQ("", ShopEquipeLayer::confirmationKey(2, 2));
}

class ShopGoldenTest : public ShopPageTest {
protected:
    ShopGoldenTest() : ShopPageTest(true) { engine::Renderer::shared().resetForTests(); }
    ~ShopGoldenTest() override { engine::Renderer::shared().resetForTests(); }
};

TEST_F(ShopGoldenTest, YuanbaoShopWithAnOddListAndTheItemPopup) {
    connect();
    ShopLayer* page = openShop(3120);
    ASSERT_NE(page, nullptr);
    reply(130, 1, goods({{1, kPotion, 30, 20, 1}, {2, kScroll, 200, 150}, {3, kGem, 60, 45}}));
    tapHalf(page, 0, 0);
    ASSERT_NE(nullptr, itemPopup());
    testsupport::expectMatchesReference(testsupport::renderFrame(), "shop_page.png");
}

} // namespace
