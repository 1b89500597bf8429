// The events window's pages (award list, gift code, link, recharge totals and rules) as the
// scripts create them, with the event records kept by the global handlers (open events, award
// states, rank names) through the real dispatch.

#include "activities/ActiveWonderfulMainLayer.h"
#include "activities/ActiveWonderfulPages.h"
#include "activity.pb.h"
#include "engine/base/NotificationCenter.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ScrollView.h"
#include "net/GlobalHandlerViews.h"
#include "records/ActiveOpenAwardObject.h"
#include "records/ActiveOpenObject.h"
#include "records/ActivityRewardObject.h"
#include "records/LotteryDataObject.h"
#include "records/RecordLists.h"
#include "role.pb.h"
#include "tests/activities/ActivitiesFixture.h"
#include "tests/support/InputMethodInjector.h"
#include "ui/InputEditText.h"
#include "ui/SliderScrollViewNode.h"
#include "ui/XItemView.h"

#include <gtest/gtest.h>

namespace {

using namespace activitiestest;

// Builds small event and gift tables, opens each kind of events page on them and checks drawing,
// outgoing requests and the effect of replies. Events and gifts are plain structs that two
// functions turn into design tables; a gift is joined to its event by the event id. Award states
// and open events are written straight into the shared store before a page is created, while later
// changes arrive as replies. The page then reads tables and store together, so tables have to be
// loaded and records stored before it is shown.
struct Event {
    int id;
    int kind; // page kind, column "m"
    int link = 0;
};
// Gifts appear on the page in the order they are listed, so the position in the list is the row
// number used in the tests. The default goods name item 40001, which the tests that look at item
// cells also put into the item table.
struct Gift {
    int awardId;
    int eventId;
    const char* title;
    const char* items = "1_40001_0_0_2";
};

// The cells of a row must stand in the order of the column list below. Column "b" is fixed at 2
// and the level in "r" at 1; a test that needs other values there, or a script name in "s", writes
// its own rows.
Table eventTable(const std::vector<Event>& events) {
    std::vector<std::vector<Cell>> rows;
    for (const Event& e : events)
        rows.push_back({e.id, 2, "活动" + std::to_string(e.id), "说明" + std::to_string(e.id), e.kind, e.link, 1, ""});
    return designTable("活动任务", {{'a', I}, {'b', I}, {'c', T}, {'f', T}, {'m', I}, {'o', I}, {'r', I}, {'s', T}},
                       rows);
}
// The column order differs from the order in the struct: the goods come before the event id, and
// the title is last.
Table giftTable(const std::vector<Gift>& gifts) {
    std::vector<std::vector<Cell>> rows;
    for (const Gift& g : gifts)
        rows.push_back({g.awardId, g.items, g.eventId, g.title});
    return designTable("活动礼包", {{'a', I}, {'d', T}, {'e', I}, {'f', T}}, rows);
}

class EventsPagesTest : public ActivitiesTest {
protected:
    // The format texts are chosen so that a finished label can be compared whole: "返利%d" with 56
    // must read "返利56".
    EventsPagesTest() {
        texts({{"ActWon_1", "时间：%s"},
               {"ActWon_2", "%s：%s"},
               {"ActWon_3", "礼包码"},
               {"ActWon_4", "请输入"},
               {"ActWon_5", "请输入礼包码"},
               {"ActWon_6", "兑换成功"},
               {"ActWon_7", "返利%d"},
               {"ActWon_8", "充值"},
               {"ActWon_9", "已充值%d"},
               {"ActWon_10", "已消费%d"},
               {"ActWon_11", "说明"},
               {"ActWon_14", "累计充值%d"},
               {"Diamond_7", "领取"},
               {"RankLayer_7", "第%d名"},
               {"RankLayer_8", "排行榜"},
               {"LoginAward_2", "第一名"},
               {"LoginAward_3", "第二名"},
               {"LoginAward_4", "第三名"}});
        frames({"com_yilingqu.png", "funcbtn_btn_bg.png", "funcbtn_btn_bg_s.png", "funcbtn_31.png",
                "jingcai_cdkey_input.png"});
        // Records each light call in order, so a test can check the last state as well as the
        // number of calls.
        GlobalHandlerViews::shared().setBlinkState = [this](int button, bool on, int) {
            lights.emplace_back(button, on);
        };
    }
    // Adds records without a push, so no light is set and no open page redraws. It does not look
    // for an existing id; a test that calls it again clears the array first.
    static void awards(const std::vector<std::pair<int, int>>& list) {
        for (const auto& [id, status] : list) {
            game::MActiveAwardData data;
            data.set_awardid(id);
            data.set_status(status);
            store()->openActiveAwardArray->addObject(new ActiveOpenAwardObject(data));
        }
    }
    static void openEvent(int id) {
        game::MOpenActiveData data;
        data.set_activeid(id);
        store()->openActiveArray->addObject(new ActiveOpenObject(data));
    }
    // A function that returns a value cannot use the fatal ASSERT macros, so a null page is
    // reported here and returned. Callers that go on to use the page assert on it themselves.
    template <class Page> Page* show(Page* page) {
        EXPECT_NE(nullptr, page);
        if (page) {
            scene()->addChild(page, 5);
            driver.step();
        }
        return page;
    }
    static engine::MenuItem* claimButton(ActiveWonderfulListLayer* page, int row) {
        for (engine::MenuItem* item : testsupport::nodesOfType<engine::MenuItem>(page->container()))
            if (item->tag() == ActiveWonderfulListLayer::kClaimTagBase + row)
                return item;
        return nullptr;
    }
    // The badge takes over the tag of the claim button, so a tag lookup alone cannot tell them
    // apart. The node must be a sprite and no menu item may be left for that row.
    static bool badgeOn(ActiveWonderfulListLayer* page, int row) {
        return dynamic_cast<engine::Sprite*>(page->container()->childByTag(ActiveWonderfulListLayer::kClaimTagBase + row)) &&
               !claimButton(page, row);
    }
    std::vector<std::pair<int, bool>> lights;
};

// A code of 14 characters is typed and sent; a fifteenth is refused; an empty code is not sent.
TEST_F(EventsPagesTest, GiftCode) {
    loadTables({eventTable({{500, 2}})});
    connect();
    auto* page = show(ActiveWonderfulCdkeyLayer::create(500));
    ASSERT_NE(nullptr, page);
    EXPECT_NE(nullptr, byText("说明500", page));
    // The field is still empty: the tap must show the hint and send nothing.
    tap(buttonWithText("领取", page));
    EXPECT_TRUE(tipShown("请输入礼包码"));
    EXPECT_TRUE(sent(370, 6).empty());

    testsupport::InputMethodInjector ime;
    // The tap goes to the middle of the field's own touch area, since just a real touch there is
    // meant to bring up the keyboard.
    const engine::Rect field = page->codeField()->touchRect();
    tapAt(page->codeField(), engine::Point(field.origin.x + field.size.width / 2.f, field.origin.y + field.size.height / 2.f));
    ASSERT_TRUE(ime.isKeyboardRequested());
    ime.type("ABCDEFGHIJKLMN");
    // The letters A to N fill the 14 places, so the O must be dropped without disturbing the text
    // already typed.
    ime.type("O");
    EXPECT_EQ("ABCDEFGHIJKLMN", page->codeField()->text());
    // Ends the input and lets one step pass before the button is tapped, so the tap is not taken
    // while the field is being edited.
    ime.pressReturn();
    driver.step();
    tap(buttonWithText("领取", page));
    const auto codes = sent(370, 6);
    ASSERT_EQ(1u, codes.size());
    game::GActivity::Msg_370_6 body;
    ASSERT_TRUE(body.ParseFromString(codes[0].body));
    EXPECT_EQ("ABCDEFGHIJKLMN", body.code());

    reply(370, 6, game::GActivity::Msg_370_6_());
    EXPECT_TRUE(tipShown("兑换成功"));
    // Both bytes have the continuation bit set, so the message ends in the middle of a number and
    // protobuf cannot parse it. The length is given explicitly to send exactly these two bytes.
    replyBytes(370, 6, std::string("\xff\xff", 2));
    EXPECT_TRUE(log.contains("parse game::GActivity::Msg_370_6_ error"));
}

// Award states: 0 claimable with a glow, 1 claimed, another value or none disabled; a claim is
// sent for the row and its reply puts the badge there before any push; the 4400 light follows.
TEST_F(EventsPagesTest, AwardStatesAndClaim) {
    loadTables({eventTable({{300, 1}}), giftTable({{31, 300, "甲"}, {32, 300, "乙"}, {33, 300, "丙"}, {34, 300, "丁"}}),
                designTable("401Item", {{'a', I}, {'b', I}}, {{40001, 1}})});
    openEvent(300);
    // Award 34 gets no record on purpose: it covers the "none" case, and 33 with status 7 covers
    // an unknown value.
    awards({{31, 0}, {32, 1}, {33, 7}});
    connect();
    bool notified = false;
    engine::NotificationCenter::shared().addObserver(this, wonderful::kClaimedNotification,
                                                     [&notified](engine::RefCounted*) { notified = true; });
    auto* page = show(ActiveWonderfulListLayer::create(300));
    ASSERT_NE(nullptr, page);
    ASSERT_EQ(4u, page->gifts().size());
    ASSERT_NE(nullptr, claimButton(page, 0));
    EXPECT_TRUE(claimButton(page, 0)->isEnabled());
    // The glow has a tag of its own, counted by row like the button's, so it can be checked and
    // removed separately.
    EXPECT_NE(nullptr, page->container()->childByTag(ActiveWonderfulListLayer::kGlowTagBase));
    EXPECT_TRUE(badgeOn(page, 1));
    for (int row : {2, 3}) {
        ASSERT_NE(nullptr, claimButton(page, row)) << row;
        EXPECT_FALSE(claimButton(page, row)->isEnabled()) << row;
    }
    // One goods cell for each of the four gifts, whatever the award state.
    EXPECT_EQ(4u, testsupport::nodesOfType<XItemView>(page->container()).size());

    tap(claimButton(page, 0));
    const auto claims = sent(370, 2);
    ASSERT_EQ(1u, claims.size());
    game::GActivity::Msg_370_2 body;
    ASSERT_TRUE(body.ParseFromString(claims[0].body));
    EXPECT_EQ(31, body.awardid());

    game::GActivity::Msg_370_2_ answer;
    answer.mutable_mactiveawarddata()->set_awardid(31);
    answer.mutable_mactiveawarddata()->set_status(1);
    reply(370, 2, answer);
    // The badge is due from the reply alone; no 370/1 push has been sent at this point.
    EXPECT_TRUE(badgeOn(page, 0));
    EXPECT_EQ(nullptr, page->container()->childByTag(ActiveWonderfulListLayer::kGlowTagBase));
    EXPECT_EQ(1, recordlists::at<ActiveOpenAwardObject>(store()->openActiveAwardArray, 0)->status);
    EXPECT_TRUE(notified);
    ASSERT_FALSE(lights.empty());
    // With 31 and 32 claimed and 33 at status 7, nothing is left to claim, so the last call must
    // switch the light off.
    EXPECT_EQ(std::make_pair(4400, false), lights.back());

    // A reply for an award the list does not hold changes no row, yet sets the light.
    lights.clear();
    notified = false;
    answer.mutable_mactiveawarddata()->set_awardid(99);
    reply(370, 2, answer);
    EXPECT_FALSE(notified);
    EXPECT_EQ(1u, lights.size());
    replyBytes(370, 2, std::string("\xff\xff", 2));
    EXPECT_TRUE(log.contains("parse game::GActivity::Msg_370_2_ error"));
    // The observer writes to a local variable of this test, so it has to be gone before the test
    // returns.
    engine::NotificationCenter::shared().removeObserver(this, wonderful::kClaimedNotification);
}

// Event 209 with ten gifts: the ranking button (tag 209) and the claim button of row 9 (tag 209
// as well) each do only their own action.
TEST_F(EventsPagesTest, RankingAndClaimButtonsSharingATag) {
    // Ten gifts are the fewest that cause the clash: the claim tags start at 200, so row 9 gets
    // 200 + 9 = 209, which is also the event id used as the ranking button's tag.
    std::vector<Gift> gifts;
    for (int i = 0; i < 10; ++i)
        gifts.push_back({2090 + i, 209, "礼"});
    loadTables({eventTable({{209, 1}}), giftTable(gifts)});
    std::vector<std::pair<int, int>> states;
    for (int i = 0; i < 10; ++i)
        states.emplace_back(2090 + i, 0);
    awards(states);
    connect();
    auto* page = show(ActiveWonderfulListLayer::create(209));
    ASSERT_NE(nullptr, page);
    tap(buttonWithText("排行榜", page));
    EXPECT_TRUE(log.contains("openRechargeRankLayer"));
    EXPECT_TRUE(sent(370, 2).empty());

    // The ranking call is already in the log and would spoil the check at the end.
    log.clear();
    // Scrolls to the end of the list, because the last row has to be in view before a touch can
    // reach it.
    page->scrollView()->getScrollView()->setContentOffset(engine::Point(0.f, 0.f));
    driver.step();
    engine::MenuItem* last = claimButton(page, 9);
    ASSERT_NE(nullptr, last);
    EXPECT_EQ(209, last->tag());
    tap(last);
    const auto claims = sent(370, 2);
    ASSERT_EQ(1u, claims.size());
    game::GActivity::Msg_370_2 body;
    ASSERT_TRUE(body.ParseFromString(claims[0].body));
    // Row 9 holds award 2090 + 9 = 2099; a handler that mixed up the two buttons would open the
    // ranking or send nothing.
    EXPECT_EQ(2099, body.awardid());
    EXPECT_FALSE(log.contains("openRechargeRankLayer"));
}

// Event 234 names the recharge ranks on its first three gifts: asked for once, an empty slot
// keeps the gift's own title.
TEST_F(EventsPagesTest, RankNamesOfEvent234) {
    loadTables({eventTable({{234, 1}}), giftTable({{1, 234, "一等奖"}, {2, 234, "二等奖"}, {3, 234, "三等奖"}})});
    screenkit::role()->chargeYuanbao = 880;
    connect();
    auto* page = show(ActiveWonderfulListLayer::create(234));
    ASSERT_NE(nullptr, page);
    EXPECT_NE(nullptr, byText("累计充值880", page));
    // Creating the page sends the request, with no tap needed.
    EXPECT_EQ(1u, sent(370, 10).size());

    game::GActivity::Msg_370_10_ names;
    auto* first = names.add_chargerankdata();
    // Ranks count from one and rows from zero, so rank 3 belongs to row 2. Rank 2 is left out, and
    // the second gift keeps its title.
    first->set_rank(1);
    // The name looks like markup and must be shown letter by letter.
    first->set_name("<b>");
    auto* third = names.add_chargerankdata();
    third->set_rank(3);
    third->set_name("丙");
    reply(370, 10, names);
    EXPECT_NE(nullptr, byText("第一名：<b>", page));
    EXPECT_NE(nullptr, byText("二等奖", page));
    EXPECT_NE(nullptr, byText("第三名：丙", page));

    // A new page has to take the names from what the first reply left behind: they show at once,
    // and the request count stays at 1.
    page->removeFromParent();
    auto* again = show(ActiveWonderfulListLayer::create(234));
    ASSERT_NE(nullptr, again);
    EXPECT_NE(nullptr, byText("第三名：丙", again));
    EXPECT_EQ(1u, sent(370, 10).size());
}

// Event 261: a gift with a ranking row shows the medal and shifts its goods one step right.
TEST_F(EventsPagesTest, ConsumptionRankingShiftsGoods) {
    // The rebate row names award 61 only, so gift 62 is the plain case for comparison.
    loadTables({eventTable({{261, 1}}), giftTable({{61, 261, "榜一"}, {62, 261, "普通"}}),
                designTable(wonderful::kRebateTable, {{'a', I}, {'d', I}, {'e', I}}, {{1, 1, 61}}),
                designTable("401Item", {{'a', I}, {'b', I}}, {{40001, 1}})});
    picture("ui/item/46257.png", 60, 60);
    auto* page = show(ActiveWonderfulListLayer::create(261));
    ASSERT_NE(nullptr, page);
    EXPECT_NE(nullptr, byText("第1名", page));
    std::vector<float> xs;
    for (XItemView* cell : testsupport::nodesOfType<XItemView>(page->container()))
        xs.push_back(cell->position().x);
    // The ranked gift comes first. Its cell stands at 155 instead of 65, one step of 90 to the
    // right, which leaves room for the medal.
    EXPECT_EQ((std::vector<float>{155.f, 65.f}), xs);
}

// The link page glows for event 110 (228) with a recharge draw left, for other events with an
// award to claim.
TEST_F(EventsPagesTest, LinkGlow) {
    // All three events lead to link 5, and the second table gives that link the value 31, for
    // which the fixture has loaded the frame funcbtn_31.png.
    loadTables({eventTable({{110, 3, 5}, {228, 3, 5}, {400, 3, 5}}), giftTable({{41, 400, "x"}}),
                designTable("界面ID大全", {{'a', I}, {'g', I}}, {{5, 31}})});
    struct Case {
        int event;
        int charges;
        int lotteryCharges;
        int awardStatus;
        bool glow;
    };
    // The draws of events 110 and 228 are counted in separate store records. The second and fourth
    // cases fill just the other event's counter and must not glow. They also have award 41
    // claimable, which belongs to event 400 and must not count for them.
    const Case cases[] = {{110, 1, 0, 0, true},  {110, 0, 3, 0, false}, {228, 0, 1, 0, true},
                          {228, 2, 0, 0, false}, {400, 0, 0, 0, true},  {400, 0, 0, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        store()->chongzhiLotteryData->chargeCount = c.charges;
        store()->lotteryData->chargeCount = c.lotteryCharges;
        // The records of the previous case would otherwise remain, and award 41 would be listed
        // twice with different states.
        store()->openActiveAwardArray->removeAllObjects(true);
        awards({{41, c.awardStatus}});
        auto* page = show(ActiveWonderfulLinkLayer::create(c.event));
        ASSERT_NE(nullptr, page);
        EXPECT_EQ(5, page->linkId());
        EXPECT_NE(nullptr, page->childByTag(wonderful::kLinkIconTag));
        EXPECT_EQ(c.glow, page->glows());
        page->removeFromParent();
    }
}

TEST_F(EventsPagesTest, RechargePages) {
    loadTables({eventTable({{600, 4}, {601, 5}})});
    // Three different numbers, so a label that reads the wrong field shows up.
    screenkit::role()->useChargeYuanbao = 12;
    screenkit::role()->chargeYuanbao = 34;
    store()->stagingRebatesYuanBao = 56;
    auto* info = show(ActiveWonderfulInfoLayer::create(600));
    ASSERT_NE(nullptr, info);
    EXPECT_NE(nullptr, byText("已消费12", info));
    EXPECT_NE(nullptr, byText("已充值34", info));
    auto* rules = show(ActiveWonderfulChargeLayer::create(601));
    ASSERT_NE(nullptr, rules);
    EXPECT_NE(nullptr, byText("返利56", rules));
    // A page of an event without a row shows an empty description.
    auto* unknown = show(ActiveWonderfulChargeLayer::create(999));
    ASSERT_NE(nullptr, unknown);
    // The label must exist and be empty; checking the text alone would not tell this from a
    // missing label.
    auto* description = dynamic_cast<engine::SystemFontLabel*>(unknown->childByTag(wonderful::kDescriptionTag));
    ASSERT_NE(nullptr, description);
    EXPECT_EQ("", description->string());
}

// The native events window: the open events of its kind the level has reached, the first one
// with something to claim selected, the page class by the event's page kind; pushes rebuild the
// entries without the level test; closing marks the window viewed.
TEST_F(EventsPagesTest, NativeEventsWindow) {
    // Each row tests one reason. Event 502 is of another kind (5 instead of 2), 503 needs level
    // 99, 504 names a script, and 505 is not open at first. This leaves 500, 501 and 504.
    std::vector<std::vector<Cell>> rows = {{500, 2, "码", "", 2, 0, 1, ""},   {501, 2, "礼", "", 1, 0, 1, ""},
                                           {502, 5, "限", "", 4, 0, 1, ""},  {503, 2, "高", "", 3, 0, 99, ""},
                                           {504, 2, "脚", "", 6, 0, 1, "os"}, {505, 2, "关", "", 5, 0, 1, ""}};
    loadTables({designTable("活动任务", {{'a', I}, {'b', I}, {'c', T}, {'f', T}, {'m', I}, {'o', I}, {'r', I}, {'s', T}},
                            rows),
                giftTable({{51, 501, "礼一"}})});
    for (int id : {500, 501, 502, 503, 504})
        openEvent(id);
    awards({{51, 0}});
    auto* window = show(ActiveWonderfulMainLayer::create(kActivityTableWonderful));
    ASSERT_NE(nullptr, window);
    EXPECT_EQ((std::vector<int>{500, 501, 504}), window->entries());
    // This list holds positions and not event ids: 501 is entry 1 and has the claimable award 51.
    // It is selected ahead of entry 0 for that reason.
    EXPECT_EQ((std::vector<int>{1}), window->glowing());
    EXPECT_EQ(1, window->selected());
    EXPECT_NE(nullptr, dynamic_cast<ActiveWonderfulListLayer*>(window->page()));

    // Touching another entry opens its page.
    SliderTableViewNode* list = testsupport::firstNodeOfType<SliderTableViewNode>(window);
    ASSERT_NE(nullptr, list);
    // The point lies inside the entry, in the cell's own coordinates.
    tapAt(cellOf(list, 0), engine::Point(95.f, 43.f));
    EXPECT_EQ(0, window->selected());
    EXPECT_NE(nullptr, dynamic_cast<ActiveWonderfulCdkeyLayer*>(window->page()));
    // A page made by a script named as a standard-library function is not called.
    tapAt(cellOf(list, 2), engine::Point(95.f, 43.f));
    EXPECT_TRUE(log.contains("script function 'os' from the design data is not called"));
    game::GActivity::Msg_370_3_ opened;
    opened.mutable_mopenactivedata()->set_activeid(505);
    reply(370, 3, opened);
    // Event 505 has just been opened, and 503 joins although its level is not reached, since a
    // rebuild after a push skips that test. 502 stays out, as the kind is still compared.
    EXPECT_EQ((std::vector<int>{500, 501, 503, 504, 505}), window->entries());

    // The figures agree with entries 83 high in a view of 498, the selected one centred where
    // possible. Entry 3 gives 3 * 83 + 41.5 - 249 = 41.5. Entry 1 would be negative and stays at
    // 0; entry 7 would give 373.5 and stops at the end, 8 * 83 - 498 = 166.
    const std::pair<int, float> scrolls[] = {{0, 0.f}, {3, 41.5f}, {7, 166.f}, {1, 0.f}};
    for (const auto& [selected, offset] : scrolls)
        EXPECT_FLOAT_EQ(offset, ActiveWonderfulMainLayer::startScroll(selected, 8)) << selected;
    // Five entries fit into the view, so there is nothing to scroll even for the last one.
    EXPECT_FLOAT_EQ(0.f, ActiveWonderfulMainLayer::startScroll(4, 5));

    EXPECT_FALSE(store()->hasOpenWonderfulLayer);
    // The viewed mark is set when the window leaves the scene, not when it opens. Each kind has
    // its own flag, so the one for the limited-time window must stay unset.
    window->removeFromParent();
    EXPECT_TRUE(store()->hasOpenWonderfulLayer);
    EXPECT_FALSE(store()->hasOpenLimitTimeLayer);
}

} // namespace
