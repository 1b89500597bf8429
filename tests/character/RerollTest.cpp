// The attribute re-roll page, opened through its link window, with the reply 90/7 through the
// queue and dispatch tick.

#include "character/ForgingRightEquipLayer.h"
#include "character/ForgingRules.h"
#include "character/ForgingXiLianLayer.h"
#include "engine/base/UserDefaults.h"
#include "engine/ui/ToggleMenuItem.h"
#include "forge.pb.h"
#include "tests/character/BagFixture.h"
#include "ui/UILinkHelper.h"
#include "ui/XYesNoTipDialog.h"
#include "ui/YesNoDialog.h"

namespace {

using namespace bagtest;

constexpr int kSeal = 93001; // quality 3, level 45
// This is the stone that rerollStone gives for quality 3, so it is the one a kSeal piece spends.
// If the quality in the seal's 901Equipment row changes, this id has to follow.
constexpr int kStone = 46062;

game::MGoodObj sealWith(int grid, long long unit, std::vector<std::array<int, 4>> extras) {
    game::MGoodObj good = goods(grid, kSeal, unit);
    for (const auto& [type, value, star, lock] : extras) {
        game::MEquipAddAttr* extra = good.mutable_equipattr()->add_addattr();
        extra->set_type(type);
        extra->set_value(value);
        extra->set_star(star);
        extra->set_lock(lock);
    }
    return good;
}

class RerollTest : public BagTest {
protected:
    RerollTest() {
        // ForXiLian_3 makes the attribute lines the tests compare, such as 攻击+30(7星) from value 30
        // and star 7. GangActXiulian_7 is the name expected for type 9, which has no attribute
        // row.
        texts({{"ForHeCheng_1", "花费"},
               {"ForXiLian_1", "洗炼"},
               {"ForXiLian_2", "洗炼成功"},
               {"ForXiLian_3", "%s+%d(%d星)"},
               {"ForJingLian_11", "请选择"},
               {"appDefine_1", "确定花费%d?"},
               {"UseGoldBuyItem_3", "%s%d元宝,锁%d"},
               {"UseGoldBuyItem_2", "元宝不足"},
               {"GangActXiulian_7", "未知"}});
        frames({"lianlu.png", "com_bg_zhuangbei.png", "icon_yinliang.png", "icon_yuanbao.png", "com_title_bg_short.png",
                "forge_an_5.png", "xilian_bg.png", "forge_btn_suo_n.png", "forge_btn_suo_s.png"});
        picture("fonts/number.png", 260, 26);
        for (const char* name : {"ui/item/46061.png", "ui/item/7.png"})
            picture(name, 90, 90);
        designRow("901Equipment", {{"a", std::to_string(kSeal)}, {"b", "2"}, {"c", "印"}, {"d", "45"}, {"j", "3"}});
        designRow("401Item",
                  {{"a", std::to_string(kStone)}, {"b", "7"}, {"c", "洗炼石"}, {"n", "3"}, {"ac", "10"}, {"af", "8"}});
        const std::string cost = std::string(forge::kCostTable);
        // The five bands get the same costs, so the silver shown does not depend on the band the
        // level 45 seal falls in. The test expects 300, the third number, for this quality 3
        // piece.
        for (int band = 0; band < 5; ++band)
            designRow(cost, {{"a", std::to_string(band)}, {"q", "100_200_300"}});
        // This covers the dearest offer in these tests, which is 20, so the page never has to turn
        // a purchase down for lack of money.
        screenkit::role()->yuanBao = 100;
        // The player's choice lives in the shared UserDefaults under a key made from the tip kind.
        // Setting it to false makes the lock confirmation open here, whatever was stored before.
        engine::UserDefaults::shared().setBool(XYesNoTipDialog::choiceKey(ForgingXiLianLayer::kLockTipKind), false);
        designRow("界面ID大全", {{"a", "78"}, {"c", "3"}, {"d", "13102"}});
    }

    // Runs one step after following link 78, then searches the scene for the page. The result is
    // null if no page opened, so the tests assert it first. They fill the bag and the worn items
    // before calling this.
    ForgingXiLianLayer* openFromLink() {
        UILinkHelper::shared()->gotoTheLayer(78);
        driver.step();
        return testsupport::firstNodeOfType<ForgingXiLianLayer>(scene());
    }
    // The cell centre is in the coordinates of the grid's container, while doubleTapAt is given
    // world coordinates.
    engine::Point cellOf(ForgingXiLianLayer* page, int n) {
        return page->panel()->container()->localToWorld(pack::gridCellCentre(n));
    }
    // Decodes the 90/7 requests sent since the test began, oldest first. The list is not emptied
    // between presses, so the tests compare growing counts and index the newest request.
    std::vector<game::GForge::Msg_90_7> rerolls() {
        std::vector<game::GForge::Msg_90_7> all;
        for (const auto& request : sent(90, 7))
            all.push_back(decoded<game::GForge::Msg_90_7>(request));
        return all;
    }
    static std::vector<int> locksOf(const game::GForge::Msg_90_7& request) {
        return {request.locklist().begin(), request.locklist().end()};
    }
};

TEST_F(RerollTest, StonesAndStarColours) {
    struct StoneCase {
        int quality, stone;
    } stones[] = {{1, 46061}, {2, 46061}, {3, 46062}, {4, 46063}, {6, 46063}};
    for (const StoneCase& c : stones)
        EXPECT_EQ(c.stone, forge::rerollStone(c.quality)) << c.quality;
    // The colours for 7 and 10 stars are the same ones the page test below expects on its
    // attribute lines.
    struct ColourCase {
        int star, r, g, b;
    } colours[] = {{3, 4, 255, 0}, {4, 51, 204, 255}, {7, 222, 69, 199}, {10, 255, 119, 0}};
    for (const ColourCase& c : colours) {
        const forge::Colour colour = forge::starColour(c.star);
        EXPECT_EQ(std::vector<int>({c.r, c.g, c.b}), std::vector<int>({colour.r, colour.g, colour.b})) << c.star;
    }
}

// One page is carried through a whole series of presses, and each block depends on the bag, the
// locks and the request count left by the one before.
TEST_F(RerollTest, LocksAreConfirmedAndTravelWithTheReroll) {
    connect();
    setBag(20, 48,
           {sealWith(0, 601, {{1, 30, 7, 0}, {2, 5, 10, 0}, {9, 1, 3, 0}}), goods(4, kStone, 602, 2),
            goods(6, kStone, 603, 5)});
    setWorn({});
    ForgingXiLianLayer* page = openFromLink();
    ASSERT_NE(nullptr, page);

    // Nothing is selected yet, so the press may only give the tip.
    tap(buttonWithText("洗炼"));
    EXPECT_EQ(std::vector<std::string>{"请选择"}, quickTips());

    doubleTapAt(cellOf(page, 0));
    ASSERT_TRUE(page->hasSelection());
    // The seal has quality 3, so the page must have picked 46062.
    EXPECT_EQ(kStone, page->stoneId());
    EXPECT_EQ("300", page->silverLabel()->string());
    EXPECT_EQ("攻击+30(7星)", page->line(0)->string());
    EXPECT_EQ(engine::Color3(222, 69, 199), page->line(0)->color());
    EXPECT_EQ("未知+1(3星)", page->line(2)->string()); // an attribute without a row
    for (int i = 0; i < ForgingXiLianLayer::kLines; ++i)
        EXPECT_EQ(i < 3, page->line(i)->isVisible() && page->toggle(i)->isVisible()) << i;

    // No lock: sent at once, with the first stack's grid and no list.
    tap(buttonWithText("洗炼"));
    auto requests = rerolls();
    ASSERT_EQ(1u, requests.size());
    // The request names the piece by its unit id, 601, not by its grid or its item id.
    EXPECT_EQ(601, requests[0].equipid());
    // Stacks lie in grids 4 and 6. The first one is used although the second holds more stones.
    EXPECT_EQ(4, requests[0].stonegridindex());
    EXPECT_EQ(0, requests[0].usegold());
    EXPECT_TRUE(locksOf(requests[0]).empty());
    // This answer closes the first request. Without it the next press would meet one still
    // outstanding, the state in which the page sends nothing more.
    reply(90, 7, game::GForge::Msg_90_7());

    tap(page->toggle(0));
    tap(page->toggle(2));
    EXPECT_EQ("10", page->lockPriceLabel()->string());
    // With locks set, the press only opens the dialog; the request leaves when yes is tapped.
    tap(buttonWithText("洗炼"));
    auto* confirm = testsupport::firstNodeOfType<XYesNoTipDialog>(scene());
    ASSERT_NE(nullptr, confirm);
    EXPECT_EQ(ForgingXiLianLayer::kLockTipKind, confirm->tipKind());
    tap(confirm->yesButton());
    // A second confirmation while the paid one is outstanding sends nothing more.
    page->function_menuitem(ForgingXiLianLayer::kConfirmTag);
    requests = rerolls();
    ASSERT_EQ(2u, requests.size());
    EXPECT_EQ(std::vector<int>({0, 2}), locksOf(requests[1]));
    EXPECT_EQ(4, requests[1].stonegridindex());

    // The reply redraws from the record: the locks the server now holds.
    setBag(20, 48, {sealWith(0, 601, {{1, 40, 10, 1}, {2, 6, 4, 0}, {9, 2, 3, 1}}), goods(6, kStone, 603, 5)});
    reply(90, 7, game::GForge::Msg_90_7());
    EXPECT_EQ("攻击+40(10星)", page->line(0)->string());
    EXPECT_EQ(engine::Color3(255, 119, 0), page->line(0)->color());
    // The lock flags in the new record are 1, 0, 1, and index 1 is the locked state of a toggle.
    // The price of 10 again stands for two locks.
    EXPECT_EQ(1u, page->toggle(0)->selectedIndex());
    EXPECT_EQ(0u, page->toggle(1)->selectedIndex());
    EXPECT_EQ("10", page->lockPriceLabel()->string());

    // The stone moves before the press: nothing is sent and the page finds it again.
    setBag(20, 48, {sealWith(0, 601, {{1, 40, 10, 0}}), goods(9, kStone, 603, 5)});
    tap(buttonWithText("洗炼"));
    EXPECT_EQ(2u, rerolls().size());
    // The seal now has a single unlocked attribute, so this press needs no confirmation and goes
    // out at once with grid 9.
    tap(buttonWithText("洗炼"));
    requests = rerolls();
    ASSERT_EQ(3u, requests.size());
    EXPECT_EQ(9, requests[2].stonegridindex());
}

// The bag holds no stone and both attributes arrive locked, so the lock price and the lock list
// must come from the record without a toggle being tapped.
TEST_F(RerollTest, WithoutAStoneTheOfferPaysForStoneAndLocks) {
    connect();
    setBag(20, 48, {sealWith(0, 701, {{1, 30, 7, 1}, {2, 5, 10, 1}})});
    setWorn({});
    ForgingXiLianLayer* page = openFromLink();
    ASSERT_NE(nullptr, page);
    doubleTapAt(cellOf(page, 0));
    EXPECT_EQ("10", page->lockPriceLabel()->string());
    tap(buttonWithText("洗炼"));
    auto* offer = testsupport::firstNodeOfType<YesNoDialog>(scene());
    ASSERT_NE(nullptr, offer);
    EXPECT_EQ(20, offer->tag()); // the stone's 10 and the locks' 10
    tap(offer->yesButton());
    tap(buttonWithText("洗炼"));
    // The second press may or may not bring the offer up again, and both are accepted. What counts
    // is the check below that exactly one request went out in total.
    if (YesNoDialog* again = testsupport::firstNodeOfType<YesNoDialog>(scene()))
        tap(again->yesButton());
    const auto requests = rerolls();
    ASSERT_EQ(1u, requests.size());
    EXPECT_EQ(1, requests[0].usegold());
    // Presence is checked rather than the value, because an unset field would read as 0, and 0 is
    // a real grid, here the seal's own.
    EXPECT_FALSE(requests[0].has_stonegridindex());
    EXPECT_EQ(std::vector<int>({0, 1}), locksOf(requests[0]));

    // A refusal plays nothing and keeps the piece.
    reply(90, 7, game::GForge::Msg_90_7(), 1);
    EXPECT_TRUE(page->hasSelection());
    EXPECT_EQ(nullptr, byText("洗炼成功"));
    // Double-tapping the selected piece, at this point in the page's own coordinates, takes it off
    // again and hides its lines.
    doubleTapAt(page->localToWorld({-393.f, 126.f}));
    EXPECT_FALSE(page->hasSelection());
    EXPECT_FALSE(page->line(0)->isVisible());
}

} // namespace
