// The mystery shop (tab 3110 while the scripts do not show it): the first visit's 140/2 and 140/1,
// the realm slots and treasures from the store, the refresh by free refreshes and precious slots,
// the goods window of the shopping list three to a row and its buy popup with limits, total and one
// 140/6; buyers' names shown as typed.

#include "data/GlobalDataObject.h"
#include "data/XDataArray.h"
#include "engine/base/UserDefaults.h"
#include "engine/ui/TableCell.h"
#include "records/GlobalDataHelper.h"
#include "records/MysticLogObject.h"
#include "records/MysticObject.h"
#include "records/RoleObject.h"
#include "records/RoleOneDayObject.h"
#include "shop/MysticBuyLayer.h"
#include "shop/MysticGoodsLayer.h"
#include "shop/MysticLayer.h"
#include "tests/shop/ShopFixture.h"
#include "tests/support/SpendOnce.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/SliderTableViewNode.h"
#include "ui/TabLayer.h"
#include "ui/XNumberField.h"
#include "ui/YesNoDialog.h"

#include "mystery.pb.h"

#include <string>
#include <vector>

namespace {

using namespace shoptest;

void addGood(google::protobuf::RepeatedPtrField<game::MMysteryGood>* list, int sortId, int goodId, int price,
             int precious = 0, int maxNum = 5) {
    game::MMysteryGood* good = list->Add();
    good->set_sortid(sortId);
    good->set_goodid(goodId);
    good->set_price(price);
    good->set_precious(precious);
    good->set_maxnum(maxNum);
}

class MysticTest : public ShopTest {
protected:
    MysticTest() {
        texts({{"MysticLayer_1", "秘境"}, {"MysticLayer_2", "刷新将失去%s确定吗?"}, {"MysticLayer_3", "花费10元宝刷新,将失去%s"},
               {"MysticLayer_4", "免费刷新"}, {"MysticLayer_5", "刷新"}, {"MysticLayer_6", "特购"},
               {"MysticLayer_7", "购物清单"}, {"MysticLayer_8", "%s购买了&lt;/c%s%s&gt;x%d"} /* written as XML */, {"MysticBuyLayer_1", "等级"},
               {"MysticBuyLayer_2", "用途"}, {"MysticBuyLayer_3", "描述"}, {"MysticBuyLayer_4", "来源"},
               {"MysticBuyLayer_5", "购买"}, {"appDefine_1", "花费%d元宝?"}});
        frames({"mystic_right_bg.png", "mystic_btn_bg.png", "mystic_btn_mijing_n.png", "mystic_btn_mijing_s.png",
                "icon_yuanbao.png", "com_num_icon.png", "mystic_num_bg.png"});
        picture("ui/pack/box_bg.png", 40, 40);
        loadTables();
        screenkit::store()->globalDataObject->isUseMysticForLua = 0;
        screenkit::role()->yuanBao = 100;
    }

    // The shop state of a visit that asked already: six slots (the third precious), six treasures.
    void loadedShop(bool precious) {
        game::GMystery::Msg_140_1_ body;
        for (int i = 0; i < 6; ++i) {
            addGood(body.mutable_goodlist(), 10 + i, i == 2 ? kScroll : kPotion, 20 + i, precious && i == 2);
            addGood(body.mutable_treasurelist(), 20 + i, kGem, 0);
        }
        reply(140, 1, body);
    }

    MysticLayer* openShop() {
        if (TabLayer* window = TabLayer::create(MysticLayer::kFunctionId, -1))
            SceneManager::sharedSceneManager()->openFullScreenLayer(window, 0);
        driver.step();
        return testsupport::firstNodeOfType<MysticLayer>(scene());
    }
    YesNoDialog* plainDialog() const { return testsupport::firstNodeOfType<YesNoDialog>(scene()); }
    std::size_t refreshes() { return sent(140, 4).size(); }
};

TEST_F(MysticTest, FirstVisitAsksForTheShoppingListThenTheShop) {
    connect();
    MysticLayer* shop = openShop();
    ASSERT_NE(shop, nullptr);
    std::vector<testserver::Request> asked = sent();
    ASSERT_GE(asked.size(), 2u);
    EXPECT_EQ(140, asked[asked.size() - 2].module);
    EXPECT_EQ(2, asked[asked.size() - 2].command);
    EXPECT_EQ(1, asked.back().command);

    // The shopping list comes first: kept, no goods window yet, no plates.
    game::GMystery::Msg_140_2_ list;
    addGood(list.mutable_shoppinglist(), 1, kPotion, 5);
    reply(140, 2, list);
    EXPECT_EQ(1, screenkit::store()->MysticMoreArray->count());
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<MysticGoodsLayer>(scene()));
    EXPECT_EQ(nullptr, byTag(MysticLayer::kSlotTagBase, shop));
    loadedShop(false);
    EXPECT_TRUE(screenkit::store()->isGetMysticData);
    EXPECT_TRUE(log.contains("请求秘境 : 6"));
    EXPECT_NE(nullptr, byTag(MysticLayer::kSlotTagBase + 5, shop));
    EXPECT_NE(nullptr, byTag(MysticLayer::kTreasureTagBase + 5, shop));

    // A later visit shows the kept state and asks nothing.
    SceneManager::sharedSceneManager()->closeFullScreenLayer();
    driver.step();
    const std::size_t before = sent().size();
    MysticLayer* again = openShop();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(nullptr, byTag(MysticLayer::kSlotTagBase, again));
    EXPECT_EQ(before, sent().size());
}

TEST_F(MysticTest, RefreshByFreeRefreshesAndPreciousSlots) {
    struct Case {
        int free;
        bool precious;
        std::string dialog; // empty: sent at once
        bool plain;
    };
    const std::vector<Case> cases = {{1, false, "", false},
                                     {1, true, "刷新将失去卷轴,确定吗?", true},
                                     {0, false, "花费10元宝?", false},
                                     {0, true, "花费10元宝刷新,将失去卷轴,", false}};
    connect();
    std::size_t expected = 0;
    for (const Case& c : cases) {
        screenkit::store()->roleOneDayObject->mysteryFreeRefreshCount = c.free;
        MysticLayer* shop = openShop();
        ASSERT_NE(shop, nullptr);
        loadedShop(c.precious);
        tap(byTag(MysticLayer::kRefreshTag, shop));
        if (c.dialog.empty()) {
            EXPECT_EQ(nullptr, dialog());
            EXPECT_EQ(nullptr, plainDialog());
        } else if (c.plain) {
            ASSERT_NE(plainDialog(), nullptr);
            EXPECT_NE(std::string::npos, plainDialog()->message().find("刷新将失去")) << plainDialog()->message();
            tap(plainDialog()->yesButton());
        } else {
            EXPECT_EQ(c.dialog, dialogText());
            confirm();
        }
        EXPECT_EQ(++expected, refreshes()) << c.free << " " << c.precious;
        game::GMystery::Msg_140_4_ refreshed;
        reply(140, 4, refreshed);
        SceneManager::sharedSceneManager()->closeFullScreenLayer();
        driver.step();
    }
    EXPECT_TRUE(log.contains("单次刷新 : 0"));
    // Once kind 7 is told not to ask again, the paid refresh goes at once.
    engine::UserDefaults::shared().setBool(XYesNoTipDialog::choiceKey(MysticLayer::kRealmKind), true);
    screenkit::store()->roleOneDayObject->mysteryFreeRefreshCount = 0;
    MysticLayer* shop = openShop();
    ASSERT_NE(shop, nullptr);
    tap(byTag(MysticLayer::kRefreshTag, shop));
    EXPECT_EQ(expected + 1, refreshes());
}

TEST_F(MysticTest, GoodsWindowRowsOfThreeAndTheBuyPopup) {
    connect();
    MysticLayer* shop = openShop();
    ASSERT_NE(shop, nullptr);
    loadedShop(false);
    game::GMystery::Msg_140_2_ list;
    addGood(list.mutable_shoppinglist(), 1, kPotion, 7, 0, 3);
    addGood(list.mutable_shoppinglist(), 2, kScroll, 9);
    addGood(list.mutable_shoppinglist(), 3, kGem, 11);
    addGood(list.mutable_shoppinglist(), 4, kNoRow, 13);
    reply(140, 2, list);
    auto* window = testsupport::firstNodeOfType<MysticGoodsLayer>(scene());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(4, window->goodsCount());
    EXPECT_EQ(2, window->rowCount());

    engine::TableCell* top = window->goodsTable()->getTableView()->cellAtIndex(0);
    ASSERT_NE(top, nullptr);
    tapAt(top, {200.f, 68.f});
    EXPECT_EQ(0, window->selectedIndex());
    auto* popup = testsupport::firstNodeOfType<MysticBuyLayer>(scene());
    ASSERT_NE(popup, nullptr);
    for (int press = 0; press < 4; ++press)
        tap(byTag(MysticBuyLayer::kPlusTag, popup));
    EXPECT_EQ(3, popup->quantity()); // the good's limit
    EXPECT_EQ("21", popup->totalLabel()->string());
    for (int press = 0; press < 4; ++press)
        tap(byTag(MysticBuyLayer::kMinusTag, popup));
    EXPECT_EQ(1, popup->quantity());
    tap(byTag(MysticBuyLayer::kPlusTag, popup));

    // A new shopping list (140/5) while the popup is open: the popup keeps its own good.
    game::GMystery::Msg_140_5_ special;
    addGood(special.mutable_shoppinglist(), 9, kGem, 50);
    reply(140, 5, special);
    EXPECT_EQ(1, screenkit::store()->MysticMoreArray->count());
    EXPECT_EQ(1, popup->good()->sortId);
    tap(byTag(MysticBuyLayer::kBuyTag, popup));
    EXPECT_EQ("花费14元宝?", dialogText());
    confirm();
    engine::Retained<engine::Node> yes(byTag(MysticBuyLayer::kDialogTag));
    popup->dialogConfirmed(yes.get()); // a second yes before the answer
    testsupport::outlastLoadingBox(driver, scene());
    popup->dialogConfirmed(yes.get()); // and after the loading box has given up
    std::vector<testserver::Request> buys = sent(140, 6);
    ASSERT_EQ(1u, buys.size());
    game::GMystery::Msg_140_6 body;
    ASSERT_TRUE(body.ParseFromString(buys[0].body));
    EXPECT_EQ(1, body.sortid());
    EXPECT_EQ(2, body.buynum());

    // The answer: the new list and notices, the buyer's name with mark-up shown as typed.
    game::GMystery::Msg_140_6_ bought;
    addGood(bought.mutable_shoppinglist(), 2, kScroll, 9);
    game::MMysteryLog* notice = bought.add_loglist();
    notice->set_rolename("<c红>坏人");
    notice->set_goodid(kPotion);
    notice->set_buynum(2);
    reply(140, 6, bought);
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<MysticBuyLayer>(scene()));
    EXPECT_EQ(1, screenkit::store()->MysticMoreArray->count());
    EXPECT_NE(std::string::npos, textBelow(shop->childByTag(MysticLayer::kRightPlateTag)).find("<c红>坏人购买了回血丹x2"))
        << textBelow(shop->childByTag(MysticLayer::kRightPlateTag));
}

// Once the loading box has gone, a press of the popup's buy button with the confirmation on asks
// nothing and sends nothing until the purchase's answer; after it, the next press asks again.
TEST_F(MysticTest, ABuyPressPastTheLoadingBoxAsksNothingUntilTheAnswer) {
    connect();
    MysticLayer* shop = openShop();
    ASSERT_NE(shop, nullptr);
    loadedShop(false);
    game::GMystery::Msg_140_2_ list;
    addGood(list.mutable_shoppinglist(), 1, kPotion, 7, 0, 3);
    reply(140, 2, list);
    auto* window = testsupport::firstNodeOfType<MysticGoodsLayer>(scene());
    ASSERT_NE(window, nullptr);
    engine::TableCell* top = window->goodsTable()->getTableView()->cellAtIndex(0);
    ASSERT_NE(top, nullptr);
    tapAt(top, {200.f, 68.f});
    auto* popup = testsupport::firstNodeOfType<MysticBuyLayer>(scene());
    ASSERT_NE(popup, nullptr);

    tap(byTag(MysticBuyLayer::kBuyTag, popup));
    EXPECT_EQ("花费7元宝?", dialogText());
    confirm();
    testsupport::outlastLoadingBox(driver, scene());
    ASSERT_EQ(nullptr, dialog());
    tap(byTag(MysticBuyLayer::kBuyTag, popup));
    EXPECT_EQ(nullptr, dialog());
    EXPECT_EQ(1u, sent(140, 6).size());

    reply(2, 1, testsupport::refusalNotice(140, 6));
    ASSERT_EQ(popup, testsupport::firstNodeOfType<MysticBuyLayer>(scene()));
    tap(byTag(MysticBuyLayer::kBuyTag, popup));
    EXPECT_NE(nullptr, dialog());
}

TEST_F(MysticTest, SpecialPurchaseOpensTheGoodsWindowAlsoWhenItsListDoesNotDecode) {
    connect();
    MysticLayer* shop = openShop();
    ASSERT_NE(shop, nullptr);
    loadedShop(false);
    tap(byTag(MysticLayer::kSpecialTag, shop));
    EXPECT_EQ("花费100元宝?", dialogText());
    confirm();
    ASSERT_EQ(1u, sent(140, 5).size());
    replyBytes(140, 5, "\xff\xff");
    driver.step();
    EXPECT_TRUE(log.contains("parse game::GMystery::Msg_140_5_ error"));
    EXPECT_NE(nullptr, testsupport::firstNodeOfType<MysticGoodsLayer>(scene()));
}

// The paid slot, the paid refresh and the special purchase: each press again at once and after the
// quick box has gone sends nothing more; the refusal without a body, the refused reply and the
// reply each let the next press through.
TEST_F(MysticTest, PaidRequestsAreSentOnceUntilTheirAnswer) {
    struct Case {
        int tag;
        int command;
    };
    engine::UserDefaults::shared().setBool(XYesNoTipDialog::choiceKey(MysticLayer::kRealmKind), true);
    engine::UserDefaults::shared().setBool(XYesNoTipDialog::choiceKey(MysticLayer::kSpecialKind), true);
    screenkit::store()->roleOneDayObject->mysteryFreeRefreshCount = 0;
    connect();
    for (const Case& c : {Case{MysticLayer::kSlotTagBase, 3}, Case{MysticLayer::kRefreshTag, 4},
                          Case{MysticLayer::kSpecialTag, 5}}) {
        MysticLayer* shop = openShop();
        ASSERT_NE(shop, nullptr);
        loadedShop(false);
        auto press = [&] { tap(byTag(c.tag, shop)); };
        testsupport::pressThrice(driver, scene(), press);
        EXPECT_EQ(1u, sent(140, c.command).size()) << c.command;
        // Another of the three waits too.
        const int other = c.command == 4 ? 5 : 4;
        const std::size_t others = sent(140, other).size();
        tap(byTag(other == 4 ? MysticLayer::kRefreshTag : MysticLayer::kSpecialTag, shop));
        EXPECT_EQ(others, sent(140, other).size()) << c.command;

        reply(2, 1, testsupport::refusalNotice(140, c.command));
        press();
        EXPECT_EQ(2u, sent(140, c.command).size()) << c.command;
        // The refused body keeps the slots of the plate.
        game::GMystery::Msg_140_3_ slots;
        for (int i = 0; i < 6; ++i)
            addGood(slots.mutable_goodlist(), 10 + i, kPotion, 20 + i);
        game::GMsg::Msg_2_1 refused = testsupport::refusalNotice(140, c.command, 1);
        refused.set_msgbody(slots.SerializeAsString());
        reply(2, 1, refused);
        press();
        EXPECT_EQ(3u, sent(140, c.command).size()) << c.command;
        if (c.command == 3) {
            reply(140, 3, slots);
            press();
            EXPECT_EQ(4u, sent(140, 3).size());
        }
        SceneManager::sharedSceneManager()->closeFullScreenLayer();
        driver.step();
    }
}

} // namespace
