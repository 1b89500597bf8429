// The black market (function 8700): the slots of 320/7 on plates with their goods, prices and
// today's purchases, the strike-through over the full prices once the plates exist, and a purchase
// confirmed with dialog kind 27 and sent once with 320/4, whose reply takes the slot's new stock.

#include "activities/ActiveBlackMarketLayer.h"
#include "data/XDataArray.h"
#include "engine/base/UserDefaults.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/NineSliceButton.h"
#include "records/ActiveOpenObject.h"
#include "records/BlackMarketObject.h"
#include "records/GlobalDataHelper.h"
#include "records/RecordLists.h"
#include "records/RoleOneDayObject.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/SpendOnce.h"
#include "ui/GameHelper.h"
#include "ui/ScreenKit.h"
#include "ui/XColorText.h"
#include "ui/XItemView.h"
#include "ui/XYesNoTipDialog.h"

#include "vip.pb.h"
#include "net/Replies.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class BlackMarketTest : public testsupport::ScreenTest {
protected:
    BlackMarketTest() {
        texts({{"ActBlackMark_1", "活动时间:%s至%s"}, {"ActBlackMark_2", "原价"}, {"ActBlackMark_3", "现价"},
               {"ActBlackMark_4", "今日"}, {"ActBlackMark_5", "已购%d次"}, {"GangShopItem_5", "购买"},
               {"appDefine_1", "花费%d元宝?"}});
        frames({"com_layer_bg.png", "com_bottom_bg.png"});
        picture("ui/market/blackmarket_bg.png", 100, 60);
        picture("ui/moneyicon/moneyicon_1.png", 20, 20);
        // The stored choice for this dialog kind is reset, so that one left by an earlier test
        // cannot decide whether the dialog appears.
        engine::UserDefaults::shared().setBool(XYesNoTipDialog::choiceKey(ActiveBlackMarketLayer::kDialogKind), false);
    }

    // One slot as the server sends it, with a stock of 10, a buy limit of 3 and two pieces of each
    // good. A test that needs another stock sets it afterwards.
    static game::MBlackMarketData slot(int id, int full, int now, std::vector<int> goods) {
        game::MBlackMarketData data;
        data.set_id(id);
        data.set_storageamount(10);
        data.set_buylimit(3);
        data.set_orignalprice(full);
        data.set_currentprice(now);
        for (int good : goods) {
            game::MBagGrid* grid = data.add_goodlist();
            grid->set_sysid(good);
            grid->set_num(2);
        }
        return data;
    }
    // Answers with two slots. Their order matters: 31 becomes the first plate and 32 the second,
    // and button tags and purchase indexes follow that position, not the id.
    void sendSlots() {
        game::GVIP::Msg_320_7_ body;
        *body.add_goodlist() = slot(31, 300, 120, {40001, 40002, 40003});
        *body.add_goodlist() = slot(32, 500, 250, {40004});
        reply(320, 7, body);
    }
    void boughtToday(std::vector<int> counts) {
        XDataArray* list = screenkit::store()->roleOneDayObject->blackMarketBuyLimitArray;
        // The old counters go first, so the list has exactly one entry per count given; entry i
        // belongs to slot i.
        recordlists::clear(list);
        for (int count : counts) {
            auto* entry = new XDataObject();
            entry->intValue = count;
            list->addObject(entry);
        }
    }
    XYesNoTipDialog* dialog() const { return testsupport::firstNodeOfType<XYesNoTipDialog>(scene()); }
    std::vector<testserver::Request> buys() { return sent(320, 4); }
};

TEST_F(BlackMarketTest, PlatesOfTheSlotsWithTodaysCountsAndTheStrikeThrough) {
    auto* event = new ActiveOpenObject();
    // The market takes its dates from the open event with this id, so the record must be in the
    // store before the page opens.
    event->activeId = 213;
    event->beginTime = 1766880000000;
    event->endTime = 1767000000000;
    screenkit::store()->openActiveArray->addObject(event);
    boughtToday({1, 2});
    connect();
    auto* market = open<ActiveBlackMarketLayer>();
    ASSERT_NE(market, nullptr);
    // Opening the page asks for the slots once. Until the answer arrives there are neither plates
    // nor lines.
    EXPECT_EQ(1u, sent(320, 7).size());
    GameHelper* helper = GameHelper::sharedGameHelper();
    // The expected dates come from the same helper that formats them for the page, so the check
    // does not depend on the time zone of the machine.
    EXPECT_NE(nullptr, byText("活动时间:" + helper->getTimeString(1766880000000, true) + "至" +
                              helper->getTimeString(1767000000000, true)));
    EXPECT_FALSE(market->platesDrawn());
    EXPECT_EQ(0, market->strikeLines());

    sendSlots();
    ASSERT_EQ(2, market->slotCount());
    EXPECT_TRUE(market->platesDrawn());
    // One line for each slot's full price.
    EXPECT_EQ(2, market->strikeLines());
    engine::Node* first = market->childByTag(ActiveBlackMarketLayer::kPlateTagBase);
    ASSERT_NE(first, nullptr);
    std::vector<float> xs;
    for (XItemView* cell : testsupport::nodesOfType<XItemView>(first))
        xs.push_back(cell->position().x);
    // The three goods of slot 31 stand 115 apart, from -400 to -170.
    EXPECT_EQ((std::vector<float>{-400.f, -285.f, -170.f}), xs);
    EXPECT_NE(nullptr, byText("已购1次", first));
    EXPECT_NE(nullptr, byText("300", first));
    EXPECT_NE(nullptr, byText("已购2次", market->childByTag(ActiveBlackMarketLayer::kPlateTagBase + 1)));

    // A counter list of another length counts nothing; the redraw after a purchase reads it again.
    boughtToday({4});
    game::GVIP::Msg_320_4_ bought;
    *bought.mutable_blackmarketdata() = slot(32, 500, 250, {40004});
    // The stock goes from 10 to 9, so taking over the reply can be told from keeping the old slot.
    bought.mutable_blackmarketdata()->set_storageamount(9);
    // A refused purchase is none: the stock stays and the plates are not drawn again.
    reply(320, 4, bought, Replies::kRefusedState);
    EXPECT_NE(9, market->slotAt(1)->storageAmount);
    // The counter list has already been changed to a single 4, so the old count of 1 proves that
    // no redraw has happened.
    EXPECT_NE(nullptr, byText("已购1次", market->childByTag(ActiveBlackMarketLayer::kPlateTagBase)));
    reply(320, 4, bought);
    EXPECT_EQ(9, market->slotAt(1)->storageAmount);
    // One counter for two slots does not match, so the redraw shows 0 and not 4.
    EXPECT_NE(nullptr, byText("已购0次", market->childByTag(ActiveBlackMarketLayer::kPlateTagBase)));
    EXPECT_EQ(nullptr, byText("已购1次"));
    // Still two lines and not four: the redraw has replaced the earlier ones.
    EXPECT_EQ(2, market->strikeLines());

    // A reply naming no listed slot changes nothing.
    *bought.mutable_blackmarketdata() = slot(99, 1, 1, {});
    reply(320, 4, bought);
    EXPECT_TRUE(log.contains("ActiveBlackMarketLayer: the bought slot 99 is not listed"));
    EXPECT_EQ(2, market->slotCount());
    // Bytes that do not parse as the message are reported in the log.
    replyBytes(320, 7, "\xff\xff");
    EXPECT_TRUE(log.contains("parse game::GVIP::Msg_320_7_ error"));
}

TEST_F(BlackMarketTest, WithoutTheEventTheDatesAreOfTimeZero) {
    connect();
    ASSERT_NE(nullptr, open<ActiveBlackMarketLayer>());
    // No event record is in the store, so both dates are the formatted time 0 instead of being
    // left out.
    const std::string zero = GameHelper::sharedGameHelper()->getTimeString(0, true);
    EXPECT_NE(nullptr, byText("活动时间:" + zero + "至" + zero));
}

TEST_F(BlackMarketTest, SecondSlotsButtonBuysIndexTwoOnce) {
    connect();
    auto* market = open<ActiveBlackMarketLayer>();
    ASSERT_NE(market, nullptr);
    sendSlots();
    // Buy buttons are tagged from 500 by slot position, so 501 belongs to the second slot, id 32.
    engine::Node* button = byTag(501, market);
    ASSERT_NE(button, nullptr);
    tap(button);
    ASSERT_NE(dialog(), nullptr);
    // The dialog carries the tag of the button that opened it, which links its answer to the slot.
    EXPECT_EQ(501, dialog()->tag());
    tap(dialog()->yesButton());
    // A second press of the button (or of the dialog's yes) before the answer sends nothing more.
    market->menuCallBack(dynamic_cast<engine::MenuItem*>(button));
    EXPECT_EQ(nullptr, dialog());
    // The handler is called directly, since the dialog is closed and has no yes button left to
    // tap.
    market->yesNoDialogClicked(button);
    // Nor once the loading box has given up.
    testsupport::outlastLoadingBox(driver, scene());
    market->yesNoDialogClicked(button);
    std::vector<testserver::Request> sentBuys = buys();
    ASSERT_EQ(1u, sentBuys.size());
    game::GVIP::Msg_320_4 body;
    ASSERT_TRUE(body.ParseFromString(sentBuys[0].body));
    // The index counts from 1, so position 1 is sent as 2, while the item id is the slot's own id,
    // 32.
    EXPECT_EQ(2, body.index());
    EXPECT_EQ(32, body.itemid());
    // After the answer the next purchase goes out.
    game::GVIP::Msg_320_4_ bought;
    *bought.mutable_blackmarketdata() = slot(32, 500, 250, {40004});
    reply(320, 4, bought);
    // The answer to the first purchase has ended the wait, so the yes for the first slot sends a
    // second request.
    market->yesNoDialogClicked(byTag(500, market));
    EXPECT_EQ(2u, buys().size());
}

} // namespace
