// The guild shop page as the guild window opens it (page 1560, left tab 73): the goods of 120/44
// filtered by kind, design row and picture file, two to a row; the purchase popup of a tapped good
// with its quantity, total, paid confirmation (120/45, sent once however often it is pressed) and the
// reply that updates the stock and the contribution and closes it; equipment goods and the
// description block.

#include "data/XDataArray.h"
#include "engine/base/UserDefaults.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/NineSliceButton.h"
#include "engine/ui/TableCell.h"
#include "records/GangShopObject.h"
#include "records/GlobalDataHelper.h"
#include "social/GangShopItemLayer.h"
#include "social/GangShopLayer.h"
#include "tests/social/GuildFixture.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/SpendOnce.h"
#include "ui/BaseTipLayer.h"
#include "ui/LeftTabLayer.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/SliderTableViewNode.h"
#include "ui/TabLayer.h"
#include "ui/XColorText.h"
#include "ui/XNumberField.h"
#include "ui/XNumberInputLayer.h"
#include "ui/XYesNoTipDialog.h"

#include "family.pb.h"

#include <string>
#include <vector>

namespace {

using guildtest::I;
using guildtest::T;

// Ids of the goods, each standing for one case of the filter. The potion, scroll, stone and gem
// are complete items, the sword has its row in the equipment table, kNoPicture has a row but no
// picture file, and kNoRow has no row in either table.
constexpr int kPotion = 40001;
constexpr int kScroll = 40002;
constexpr int kNoPicture = 40003;
constexpr int kNoRow = 40004;
constexpr int kSword = 90001;
constexpr int kStone = 60001;
constexpr int kGem = 60002;

class GangShopTest : public guildtest::GuildTest {
protected:
    GangShopTest() {
        texts({{"GangShopItem_1", "等级"}, {"GangShopItem_2", "用途"}, {"GangShopItem_3", "描述"},
               {"GangShopItem_4", "来源"}, {"GangShopItem_5", "购买"}, {"GangShopItem_6", "花费%d帮贡购买?"}});
        frames({"com_bottom_bg.png", "title_bg.png", "mystic_num_bg.png", "com_line_short.png", "com_count_bg.png",
                "btn_icon_minus.png", "btn_icon_plus.png", "bag_border1.png", "bag_border2.png", "bag_border3.png",
                "com_layer_bg.png", "com_tip_close_n.png", "com_tip_close_s.png"});
        frame("tableview_cell_bg_n.png", 440, 120);
        frame("tableview_cell_bg_s.png", 440, 120);
        // Picture 3 is left out, which is the number in the row of kNoPicture. The call needs
        // this-> because the loop variable hides the method of the same name.
        for (int picture : {1, 2, 4, 5, 6})
            this->picture("ui/item/" + std::to_string(picture) + ".png", 40, 40);
        picture("ui/com/box_bg.png", 40, 40);
        picture("ui/moneyicon/moneyicon_9.png", 20, 20);
        // The choice not to be asked again lives in the shared user defaults and could carry over
        // from another test, so each test starts with the question switched on.
        engine::UserDefaults::shared().setBool(XYesNoTipDialog::choiceKey(GangShopItemLayer::kDialogKind), false);
        // The price checks rest on this balance: 40 and 50 are within it, 200 is beyond it.
        screenkit::role()->familyContribute = 100;
    }

    void loadGoods(const std::string& potionDescription = "一瓶药", const std::string& potionUse = "0",
                   const std::string& potionSource = "0") {
        // Loads both tables, since a good may come from either. Column "b" is the picture number
        // and "c" the name; in the item table "s", "t" and "x" hold description, use and source,
        // where "0" means that the line is not shown. The equipment table has none of these three.
        loadTables({guildtest::designTable(
                        "401Item", {{'a', I}, {'b', I}, {'c', T}, {'h', I}, {'n', I}, {'s', T}, {'t', T}, {'x', T}},
                        {{kPotion, 1, "回血丹", 10, 2, potionDescription, potionUse, potionSource},
                         {kScroll, 2, "卷轴", 20, 1, "卷", "0", "0"},
                         {kNoPicture, 3, "无图", 1, 1, "", "0", "0"},
                         {kStone, 5, "石头", 1, 1, "", "0", "0"},
                         {kGem, 6, "宝石", 1, 3, "", "0", "0"}}),
                    guildtest::designTable("901Equipment", {{'a', I}, {'b', I}, {'c', T}, {'j', I}},
                                           {{kSword, 4, "长剑", 3}})});
    }

    // Each entry is id, price, stock, in that order. The entries are read without a length check,
    // so all three numbers must be given.
    static game::GFamily::Msg_120_44_ goods(const std::vector<std::vector<int>>& list) {
        game::GFamily::Msg_120_44_ reply;
        for (const auto& good : list) {
            game::GFamily::MGoodData* data = reply.add_goodlist();
            data->set_goodid(good[0]);
            data->set_banggong(good[1]);
            data->set_goodnub(good[2]);
        }
        return reply;
    }

    // The page 1560 of the guild window, as the tab frame builds it.
    GangShopLayer* openShop() {
        // Goes through the window instead of creating the page directly, so the wiring of page id
        // and tab is tested as well. If the window cannot be made nothing is opened, and the
        // search below finds no page.
        if (TabLayer* window = TabLayer::create(GangShopLayer::kFunctionId, -1))
            SceneManager::sharedSceneManager()->openFullScreenLayer(window, 0);
        driver.step();
        return testsupport::firstNodeOfType<GangShopLayer>(scene());
    }

    // Reads the goods from the store's array rather than from the cells, so it shows what passed
    // the filter whether or not a row is on screen.
    static std::vector<int> listed() {
        std::vector<int> ids;
        XDataArray* list = screenkit::store()->gangShopArray;
        for (int i = 0; i < list->count(); ++i)
            ids.push_back(static_cast<GangShopObject*>(list->objectAtIndex(i))->goodId);
        return ids;
    }

    // Taps a point of a shown row (row space) through the touch path.
    void tapRow(GangShopLayer* page, unsigned row, float x) {
        // A row carries two goods, so x decides which one is hit: 270 lies in the left one, 730 in
        // the right one, and 20 in neither. A row that has no cell fails here, but the calling
        // test goes on.
        engine::TableCell* cell = page->table()->getTableView()->cellAtIndex(row);
        ASSERT_NE(cell, nullptr);
        tapAt(cell, {x, 65.f});
    }

    GangShopItemLayer* popup() const { return testsupport::firstNodeOfType<GangShopItemLayer>(scene()); }

    // Opens the page with one good and its popup.
    GangShopItemLayer* openPopupOf(int id, int price, int stock) {
        // The order matters: the design rows have to be loaded before the reply arrives, because
        // goods without a row are dropped from the list. The single good then stands in the left
        // half of row 0.
        loadGoods();
        GangShopLayer* page = openShop();
        if (!page)
            return nullptr;
        reply(120, 44, goods({{id, price, stock}}));
        tapRow(page, 0, 270.f);
        return popup();
    }

    // Joins the pieces, as a rich text may be split over several labels. Without a dialog the
    // result is empty, so a comparison with the expected text also proves that the dialog is open.
    std::string dialogText() const {
        auto* dialog = testsupport::firstNodeOfType<XYesNoTipDialog>(scene());
        auto* rich = dialog ? testsupport::firstNodeOfType<XColorText>(dialog) : nullptr;
        std::string shown;
        for (std::size_t i = 0; rich && i < rich->labelCount(); ++i)
            shown += rich->label(i)->string();
        return shown;
    }
    std::string total(GangShopItemLayer* shown) const { return shown->totalLabel()->string(); }
    void press(GangShopItemLayer* shown, int tag) { tap(byTag(tag, shown)); }
    void confirm() {
        // Presses yes on the open confirmation; when there is none, the failure is recorded and
        // nothing is tapped.
        auto* dialog = testsupport::firstNodeOfType<XYesNoTipDialog>(scene());
        ASSERT_NE(dialog, nullptr);
        tap(dialog->yesButton());
    }
};

TEST_F(GangShopTest, ListsItemsAndEquipmentWithRowAndPictureOnly) {
    connect();
    loadGoods();
    GangShopLayer* page = openShop();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(1u, sent(120, 44).size());
    // Five goods come in and two remain: the third table-less id, 123, falls out like kNoRow, and
    // kNoPicture falls out for its missing file. Two goods fill one row.
    reply(120, 44, goods({{kPotion, 40, 3}, {kNoPicture, 1, 1}, {kNoRow, 1, 1}, {kSword, 50, 1}, {123, 1, 1}}));
    EXPECT_EQ(listed(), (std::vector<int>{kPotion, kSword}));
    EXPECT_EQ(page->rowCount(), 1);
    EXPECT_NE(byText("回血丹", page), nullptr);
    EXPECT_NE(byText("长剑", page), nullptr);

    // A new list replaces the old one; the price beyond the contribution is red.
    reply(120, 44, goods({{kPotion, 40, 3}, {kScroll, 200, 1}, {kSword, 50, 1}, {kStone, 1, 9}, {kGem, 2, 9}}));
    EXPECT_EQ(listed(), (std::vector<int>{kPotion, kScroll, kSword, kStone, kGem}));
    // Five goods at two to a row need three rows, the last one half filled.
    EXPECT_EQ(page->rowCount(), 3);
    engine::SystemFontLabel* dear = byText("200", page);
    ASSERT_NE(dear, nullptr);
    EXPECT_EQ(dear->color(), engine::Color3(255, 0, 0));
    EXPECT_EQ(byText("40", page)->color(), engine::Color3(255, 255, 255));

    // The third row holds only the fifth good: its right half and the gap between halves select nothing.
    tapRow(page, 2, 730.f);
    EXPECT_EQ(page->selected(), -1);
    EXPECT_EQ(popup(), nullptr);
    tapRow(page, 0, 20.f);
    EXPECT_EQ(page->selected(), -1);
    tapRow(page, 2, 270.f);
    // Selection counts goods, not rows: row 2, left half, is 2 * 2 + 0 = 4, the fifth good.
    EXPECT_EQ(page->selected(), 4);
    GangShopItemLayer* shown = popup();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->goodId(), kGem);
    auto* frame = dynamic_cast<BaseTipLayer*>(byTag(GangShopLayer::kPopupTag, page));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->side(), kBaseTipRight);

    replyBytes(120, 44, "\xff\xff");
    EXPECT_TRUE(log.contains("parse game::GFamily::Msg_120_44_ error"));
    replyBytes(120, 44, "", Replies::kRefusedState);
    EXPECT_TRUE(log.contains("GangShopLayer: the goods were refused"));
    // Neither the broken nor the refused reply clears the list; the five goods of the last good
    // reply remain.
    EXPECT_EQ(listed().size(), 5u);
}

// Asks the left tab for its page directly, without a window. The cast gives null both for a
// missing page and for one of another type.
TEST_F(GangShopTest, TheLeftTabShowsTheShopPage) {
    auto* page = dynamic_cast<GangShopLayer*>(LeftTabLayer::getLayer(GangShopLayer::kTabId));
    EXPECT_NE(page, nullptr);
}

TEST_F(GangShopTest, QuantityRunsFromOneToTheStockWithItsTotal) {
    GangShopItemLayer* shown = openPopupOf(kPotion, 40, 3);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->quantity(), 1);
    EXPECT_EQ(total(shown), "40");
    press(shown, GangShopItemLayer::kMinusTag);
    EXPECT_EQ(shown->quantity(), 1);
    // At the lower bound the minus button keeps the quantity and leaves a log line, which proves
    // that the press arrived.
    EXPECT_TRUE(log.contains("nowNum 1"));
    // Three presses from 1 with a stock of 3 give 2, 3 and again 3, so the last one tests the
    // upper bound. The total is 3 * 40 = 120.
    for (int i = 0; i < 3; ++i)
        press(shown, GangShopItemLayer::kPlusTag);
    EXPECT_EQ(shown->quantity(), 3);
    EXPECT_EQ(total(shown), "120");
    press(shown, GangShopItemLayer::kMinusTag);
    EXPECT_EQ(total(shown), "80");

    // The pad sets the quantity itself, capped at the stock, and each key recomputes the total.
    tap(shown->quantityField());
    auto* pad = testsupport::firstNodeOfType<XNumberInputLayer>(scene());
    ASSERT_NE(pad, nullptr);
    // This key empties the field, and the total falls to 0. Unlike the minus button, the pad can
    // therefore leave the quantity below 1.
    tap(pad->keyNode()->childByTag(XNumberInputLayer::kKeyTagBase + 12));
    EXPECT_EQ(total(shown), "0");
    tap(pad->keyNode()->childByTag(XNumberInputLayer::kKeyTagBase + 1));
    EXPECT_EQ(total(shown), "40");
    // With the 9 the number typed exceeds the stock of 3, so the field falls back to 3 and the
    // total to 120.
    tap(pad->keyNode()->childByTag(XNumberInputLayer::kKeyTagBase + 9));
    EXPECT_EQ(shown->quantity(), 3);
    EXPECT_EQ(total(shown), "120");
}

// A price of the server times the count is taken in 64 bits: the total and the confirmation show it.
TEST_F(GangShopTest, ATotalBeyondTheIntRangeIsShownWhole) {
    // The price itself still fits into 32 bits, the triple does not: 6000000000 would wrap to
    // 1705032704. The confirmation needs the same care, since its text has a %d placeholder.
    GangShopItemLayer* shown = openPopupOf(kPotion, 2000000000, 3);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(total(shown), "2000000000");
    press(shown, GangShopItemLayer::kPlusTag);
    press(shown, GangShopItemLayer::kPlusTag);
    EXPECT_EQ(total(shown), "6000000000");
    press(shown, GangShopItemLayer::kBuyTag);
    EXPECT_EQ(dialogText(), "花费6000000000帮贡购买?");
}

// Walks one purchase through all its answers. The total of 120 is above the balance of 100, yet
// the request goes out, so the popup leaves that decision to the server.
TEST_F(GangShopTest, ConfirmedPurchaseIsSentOnceAndItsReplyUpdatesAndCloses) {
    connect();
    GangShopItemLayer* shown = openPopupOf(kPotion, 40, 3);
    ASSERT_NE(shown, nullptr);
    press(shown, GangShopItemLayer::kPlusTag);
    press(shown, GangShopItemLayer::kPlusTag);
    press(shown, GangShopItemLayer::kBuyTag);
    EXPECT_EQ(dialogText(), "花费120帮贡购买?");
    ASSERT_NE(testsupport::firstNodeOfType<XYesNoTipDialog>(scene()), nullptr);
    EXPECT_EQ(testsupport::firstNodeOfType<XYesNoTipDialog>(scene())->tipKind(), 1);
    confirm();
    // Asked not to confirm again, a second press buys at once: still one request until the reply.
    engine::UserDefaults::shared().setBool(XYesNoTipDialog::choiceKey(GangShopItemLayer::kDialogKind), true);
    press(shown, GangShopItemLayer::kBuyTag);
    // Also once the loading box has given up.
    testsupport::outlastLoadingBox(driver, scene());
    press(shown, GangShopItemLayer::kBuyTag);
    const auto purchases = sent(120, 45);
    ASSERT_EQ(purchases.size(), 1u);
    game::GFamily::Msg_120_45 request;
    ASSERT_TRUE(request.ParseFromString(purchases[0].body));
    EXPECT_EQ(request.goodid(), kPotion);
    EXPECT_EQ(request.goodnub(), 3);

    // A refused purchase leaves the popup open and the list as it was; it can be bought again.
    replyBytes(120, 45, "", Replies::kRefusedState);
    EXPECT_EQ(popup(), shown);
    // The refusal ends the wait. As the question is switched off by now, this press sends at once
    // and the count rises to two.
    press(shown, GangShopItemLayer::kBuyTag);
    EXPECT_EQ(sent(120, 45).size(), 2u);
    // So does a refusal that posts no reply.
    reply(2, 1, testsupport::refusalNotice(120, 45));
    press(shown, GangShopItemLayer::kBuyTag);
    EXPECT_EQ(sent(120, 45).size(), 3u);

    game::GFamily::Msg_120_45_ done;
    done.set_goodid(kPotion);
    done.set_goodnub(0);
    // The reply carries the new balance and not the change: 100 - 120 = -20 is stored as it is.
    // Likewise goodnub is the remaining stock, not the number bought.
    done.set_banggong(-20);
    reply(120, 45, done);
    EXPECT_EQ(static_cast<GangShopObject*>(screenkit::store()->gangShopArray->objectAtIndex(0))->goodNub, 0);
    EXPECT_EQ(screenkit::role()->familyContribute, -20);
    EXPECT_EQ(popup(), nullptr);
    EXPECT_EQ(testsupport::firstNodeOfType<BaseTipLayer>(scene()), nullptr);
    GangShopLayer* page = testsupport::firstNodeOfType<GangShopLayer>(scene());
    ASSERT_NE(page, nullptr);
    // The page must redraw its prices after the purchase: 40 was white at a balance of 100 and is
    // red at -20.
    EXPECT_EQ(byText("40", page)->color(), engine::Color3(255, 0, 0));
}

// Once the loading box has gone, a press with the confirmation still on asks nothing and sends
// nothing until the purchase's answer; after it, the next press asks again.
TEST_F(GangShopTest, APressPastTheLoadingBoxAsksNothingUntilTheAnswer) {
    connect();
    GangShopItemLayer* shown = openPopupOf(kPotion, 40, 3);
    ASSERT_NE(shown, nullptr);
    press(shown, GangShopItemLayer::kBuyTag);
    EXPECT_EQ(dialogText(), "花费40帮贡购买?");
    confirm();
    testsupport::outlastLoadingBox(driver, scene());
    // Makes sure that the first dialog is gone, as otherwise the next check could not tell an old
    // dialog from a new one.
    ASSERT_EQ(testsupport::firstNodeOfType<XYesNoTipDialog>(scene()), nullptr);
    press(shown, GangShopItemLayer::kBuyTag);
    EXPECT_EQ(testsupport::firstNodeOfType<XYesNoTipDialog>(scene()), nullptr);
    EXPECT_EQ(sent(120, 45).size(), 1u);

    reply(2, 1, testsupport::refusalNotice(120, 45));
    // The refusal must leave this very popup in place, since it is pressed again through the same
    // pointer.
    ASSERT_EQ(popup(), shown);
    press(shown, GangShopItemLayer::kBuyTag);
    EXPECT_NE(testsupport::firstNodeOfType<XYesNoTipDialog>(scene()), nullptr);
}

TEST_F(GangShopTest, EquipmentOpensFromItsOwnTableWithoutTheItemLines) {
    GangShopItemLayer* shown = openPopupOf(kSword, 50, 2);
    ASSERT_NE(shown, nullptr);
    EXPECT_NE(byText("长剑", shown), nullptr);
    for (const char* itemLine : {"等级", "用途", "描述", "来源"})
        EXPECT_EQ(byText(itemLine, shown), nullptr) << itemLine;
    press(shown, GangShopItemLayer::kPlusTag);
    // Price and quantity work as for items: 2 * 50 = 100.
    EXPECT_EQ(total(shown), "100");
}

// Checks the line arithmetic by itself first, then its effect on the popup. The float comparison
// allows for rounding, since values such as 7.3 have no exact binary form.
TEST_F(GangShopTest, DescriptionBlockPlacesTheSourceLine) {
    EXPECT_FLOAT_EQ(GangShopItemLayer::descriptionLines(30), 7.3f);
    EXPECT_FLOAT_EQ(GangShopItemLayer::descriptionLines(0), 5.7f);
    EXPECT_FLOAT_EQ(GangShopItemLayer::withExtraLines(7.3f, 15), 9.1f);

    // Use and source are switched on one at a time, so each line is shown to depend on its own
    // column. Every case has its own id, and all three rows are loaded in one table.
    struct Case {
        int id;
        const char* use;
        const char* source;
        bool useShown, sourceShown;
    } cases[] = {{40011, "0", "0", false, false}, {40012, "炼丹", "0", true, false}, {40013, "0", "帮会商店", false, true}};
    // Thirty characters, but ninety bytes in UTF-8, so a length counted in bytes would differ from
    // one counted in characters.
    const std::string thirty = "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十";
    std::vector<std::vector<guildtest::Cell>> rows;
    for (const Case& c : cases)
        rows.push_back({c.id, 1, "丹", 1, 1, thirty, c.use, c.source});
    loadTables({guildtest::designTable(
        "401Item", {{'a', I}, {'b', I}, {'c', T}, {'h', I}, {'n', I}, {'s', T}, {'t', T}, {'x', T}}, rows)});
    GangShopLayer* page = openShop();
    ASSERT_NE(page, nullptr);
    for (const Case& c : cases) {
        // Each reply replaces the list with one good, so row 0 is the good of the current case.
        reply(120, 44, goods({{c.id, 40, 3}}));
        tapRow(page, 0, 270.f);
        GangShopItemLayer* shown = popup();
        ASSERT_NE(shown, nullptr) << c.id;
        EXPECT_EQ(byText("用途", shown) != nullptr, c.useShown) << c.id;
        EXPECT_EQ(byText("炼丹", shown) != nullptr, c.useShown) << c.id;
        engine::SystemFontLabel* source = byText("来源", shown);
        EXPECT_EQ(source != nullptr, c.sourceShown) << c.id;
        if (source) {
            // Reached by the third case alone. The height holds for a description of thirty
            // characters with no use line above it.
            EXPECT_FLOAT_EQ(source->positionY(), 224.5f);
        }
        EXPECT_NE(byText("描述", shown), nullptr);
        // The popup is removed by hand because no purchase closes it. Otherwise popup() could
        // return that of the previous case in the next round.
        page->removeChildByTag(GangShopLayer::kPopupTag, true);
        driver.step();
    }
}

} // namespace
