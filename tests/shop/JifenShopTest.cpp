// The points shop page as the scripts make it (`JifenShopLayer::create(kind)`): the store's list of
// its kind as the 410/5 push fills it, two to a row with the price in prayer points; a touched good
// confirmed with dialog kind 29 and exchanged with 410/3 once; a push while the page is open redraws it.

#include "data/XDataArray.h"
#include "engine/ui/SystemFontLabel.h"
#include "engine/ui/TableCell.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "shop/JifenShopLayer.h"
#include "tests/shop/ShopFixture.h"
#include "tests/support/SpendOnce.h"
#include "ui/ScreenKit.h"
#include "ui/SliderTableViewNode.h"

#include "qifu.pb.h"

#include <utility>
#include <vector>

namespace {

using namespace shoptest;

class JifenShopTest : public ShopTest {
protected:
    JifenShopTest() {
        texts({{"JifenShop_1", "花费%d祈福积分兑换?"}});
        loadTables();
        screenkit::role()->qifuPoint = 50;
    }

    // The push 410/5 of a list kind, through the queue and the global handler.
    void push(int kind, const std::vector<std::pair<int, int>>& goods) {
        game::GQiFu::Msg_410_5_ body;
        body.set_kind(kind);
        for (const auto& [id, points] : goods) {
            game::GQiFu::MQiFuExchangeGoods* good = body.add_goodslist();
            good->set_goodid(id);
            good->set_goodpoint(points);
        }
        reply(410, 5, body);
    }

    JifenShopLayer* show(int kind) {
        JifenShopLayer* page = JifenShopLayer::create(kind);
        if (page)
            scene()->addChild(page, 5);
        driver.step();
        return page;
    }

    void tapAtX(JifenShopLayer* page, unsigned row, float x) {
        engine::TableCell* cell = page->tableNode()->getTableView()->cellAtIndex(row);
        ASSERT_NE(cell, nullptr);
        tapAt(cell, {x, 65.f});
    }

    std::vector<int> exchanged() {
        std::vector<int> ids;
        for (const testserver::Request& request : sent(410, 3)) {
            game::GQiFu::Msg_410_3 body;
            ids.push_back(body.ParseFromString(request.body) ? body.goodid() : -1);
        }
        return ids;
    }
};

TEST_F(JifenShopTest, ShowsTheListOfItsKindAndExchangesATouchedGood) {
    connect();
    push(1, {{kPotion, 30}, {kScroll, 80}, {kNoRow, 5}});
    push(2, {{kGem, 10}});
    JifenShopLayer* first = show(JifenShopLayer::kFirstListKind);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(2, first->rowCount());
    EXPECT_NE(nullptr, byText("回血丹", first));
    EXPECT_EQ(engine::Color3(255, 0, 0), byText("80", first)->color()); // 50 points are short of 80
    EXPECT_EQ(engine::Color3(255, 255, 255), byText("30", first)->color());
    EXPECT_NE(nullptr, byText("5", first)); // in no table: only its price
    JifenShopLayer* second = show(1);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(1, second->rowCount());
    second->removeFromParent();

    // The odd last right half and the gap between the halves are inert.
    tapAtX(first, 1, 730.f);
    tapAtX(first, 0, 500.f);
    EXPECT_EQ(nullptr, dialog());
    EXPECT_EQ(-1, first->selectedIndex());

    tapAtX(first, 0, 730.f);
    EXPECT_EQ(1, first->selectedIndex());
    EXPECT_EQ("花费80祈福积分兑换?", dialogText());
    confirm();
    // A second confirmation before the answer (a double press) sends nothing more.
    first->menuCallBack(nullptr);
    // Nor once the loading box has given up.
    testsupport::outlastLoadingBox(driver, scene());
    first->menuCallBack(nullptr);
    EXPECT_EQ((std::vector<int>{kScroll}), exchanged());
    game::GQiFu::Msg_410_3_ points;
    points.set_qifupoint(0);
    reply(410, 3, points);
    tapAtX(first, 0, 270.f);
    confirm();
    EXPECT_EQ((std::vector<int>{kScroll, kPotion}), exchanged());
    // A refusal that posts no reply lets the exchange be asked again.
    reply(2, 1, testsupport::refusalNotice(410, 3));
    first->menuCallBack(nullptr);
    EXPECT_EQ((std::vector<int>{kScroll, kPotion, kPotion}), exchanged());
}

TEST_F(JifenShopTest, PushWhileOpenReplacesTheShownList) {
    connect();
    push(1, {{kPotion, 30}, {kScroll, 80}, {kGem, 9}});
    JifenShopLayer* page = show(3);
    ASSERT_NE(page, nullptr);
    tapAtX(page, 1, 270.f);
    EXPECT_EQ(2, page->selectedIndex());
    // The global handler deletes the shown records; the page draws the new ones.
    push(1, {{kGem, 12}});
    EXPECT_EQ(1, page->rowCount());
    EXPECT_EQ(-1, page->selectedIndex());
    EXPECT_NE(nullptr, byText("12", page));
    EXPECT_EQ(nullptr, byText("回血丹", page));
    ASSERT_NE(nullptr, dialog()); // the confirmation of the replaced good is still open
    confirm();
    EXPECT_TRUE(exchanged().empty());
    EXPECT_TRUE(log.contains("JifenShopLayer: the good to exchange is no longer listed"));
    tapAtX(page, 0, 270.f);
    confirm();
    EXPECT_EQ((std::vector<int>{kGem}), exchanged());
}

} // namespace
