// The fishing screen, its catch popup, the grab screen and the full log: opened as the game opens
// them, answered through the real dispatch, tapped through the touch path, on the manual clock.

#include "activities/FishGrabLayer.h"
#include "activities/FishInfoLayer.h"
#include "activities/MyfishLayer.h"
#include "battle/FightScene.h"
#include "data/RichTextHelper.h"
#include "engine/ui/NineSliceButton.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Values.h"
#include "engine/scene/Sprite.h"
#include "records/FishLogObject.h"
#include "records/FisherObject.h"
#include "tests/activities/FishingFixture.h"
#include "tests/support/SpendOnce.h"
#include "ui/FullScreenLayer.h"
#include "ui/XColorText.h"
#include "world/MainRole.h"

#include "engine/scene/FrameAtlas.h"
#include <gtest/gtest.h>

namespace {

using namespace fishingtest;

class FishLayerTest : public FishingTest {
protected:
    // Posts the battle type as the notification's object, as a listener needs it to tell a grab's
    // fight from others. Retained holds the value for the length of the post.
    void fightEnds(int battleType) {
        engine::Retained<engine::IntegerValue> type(engine::IntegerValue::create(battleType));
        engine::NotificationCenter::shared().post(FightScene::kEndNotification, type.get());
    }
    // Needs a screen built with the plain pictures, since the grab button is missing without them.
    // The layer is looked for in the whole scene, and the result is null if the tap opened
    // nothing.
    FishGrabLayer* openGrab(FishLayer* screen) {
        tap(item(screen, FishLayer::kGrabButtonTag));
        return testsupport::firstNodeOfType<FishGrabLayer>(scene());
    }
    // The page numbers are passed on unchecked, so a test can send a page beyond the total. Each
    // player gets a fish count of 2, which makes a later count taken from a basket easy to tell
    // apart.
    static game::GFishing::Msg_330_13_ page(const std::vector<std::pair<std::int64_t, std::string>>& players,
                                            int current = 1, int total = 1) {
        game::GFishing::Msg_330_13_ m;
        for (const auto& [rid, name] : players) {
            game::GFishing::MFisher* f = m.add_fisherlist();
            f->set_rid(rid);
            f->set_name(name);
            f->set_strength(900);
            f->set_fishcount(2);
        }
        m.set_currentpage(current);
        m.set_totalpage(total);
        return m;
    }
    // Takes fish ids, the keys of the fish table, in the order of the cells. The rid decides
    // whether the grab screen accepts the basket, as it must be that of the selected row.
    static game::GFishing::Msg_330_8_ basket(std::int64_t rid, const std::vector<int>& fish) {
        game::GFishing::Msg_330_8_ m;
        m.set_rid(rid);
        for (int f : fish)
            m.add_fishbasket(f);
        return m;
    }
    static int picturesIn(const engine::Sprite* const* icons, int count) {
        int n = 0;
        for (int i = 0; i < count; ++i)
            n += icons[i] ? 1 : 0;
        return n;
    }
};

TEST_F(FishLayerTest, OpensInFrameKindOneWithoutTheFunctionBarAndAsksForItsState) {
    // A plain node under the bar's tag is enough here, because the check further down looks the
    // bar up by that tag.
    engine::Node* bar = engine::Node::create();
    SceneManager::sharedSceneManager()->getGameScene()->addChild(bar, 10, SceneManager::kFuncLayerTag);
    connect();
    FishLayer* screen = openFishing();
    ASSERT_NE(nullptr, screen);
    auto* frame = dynamic_cast<FullScreenLayer*>(SceneManager::sharedSceneManager()->getFullScreenLayer());
    ASSERT_NE(nullptr, frame);
    EXPECT_EQ(1, frame->layoutType());
    EXPECT_EQ(nullptr, SceneManager::sharedSceneManager()->getGameScene()->childByTag(SceneManager::kFuncLayerTag));
    EXPECT_EQ(1u, sent(330, 7).size());
    // Before any reply the player is the one fisher placed.
    EXPECT_EQ(1, screen->placedFisherCount());
    EXPECT_NE(nullptr, screen->childByTag(FishLayer::kFisherTag));
}

// The opening state: (next catch 0, past, future) x (grabs 0, more) x (next grab past, future).
TEST_F(FishLayerTest, OpeningStateByCatchTimeGrabsAndCooldown) {
    connect();
    // A catch time in the past is still a fishing in progress; only 0 gives the start button and
    // the idle status.
    for (std::int64_t nextFishing : {std::int64_t(0), kNow - 3'600'000, kNow + 60'000}) {
        for (int robs : {0, 2}) {
            for (std::int64_t nextRob : {kNow - 1000, kNow + 30'500}) {
                SCOPED_TRACE(testing::Message() << nextFishing << " " << robs << " " << nextRob);
                // Every one of the twelve cases starts from the same clock and a newly opened
                // screen. The step after closing lets the old screen go before the next one opens.
                ServerClock::set(kNow);
                SceneManager::sharedSceneManager()->closeFullScreenLayer();
                driver.step();
                FishLayer* screen = openFishing();
                ASSERT_NE(nullptr, screen);
                reply(330, 7, opening(nextFishing, robs, nextRob, {0, 1}));
                const bool fishing = nextFishing != 0;
                EXPECT_EQ(fishing ? "正在钓鱼" : "未钓鱼", labelText(screen->statusLabel()));
                EXPECT_EQ(!fishing, screen->childByTag(FishLayer::kStartTag) != nullptr);
                EXPECT_EQ(fishing, screen->logPanel()->isVisible());
                EXPECT_EQ(robs > 0, screen->grabCooldownNode()->isVisible());
                // With no grabs left the whole cooldown node is hidden, so the button's own flag
                // is not checked in that case.
                if (robs > 0) {
                    EXPECT_EQ(nextRob > kNow, screen->speedUpButton()->isVisible());
                }
                // 30'500 ms are shown as 30 s, as part seconds are dropped. With no grabs left the
                // label stays at 00:00 even though the cooldown lies ahead.
                EXPECT_EQ(robs > 0 && nextRob > kNow ? "00:30" : "00:00", labelText(screen->grabCooldownLabel()));
                EXPECT_EQ("钓鱼人数:7", labelText(screen->onlineLabel()));
                EXPECT_EQ(std::to_string(robs), labelText(screen->grabCountLabel()));
                EXPECT_EQ("3", labelText(screen->basketCountLabel()));
                EXPECT_EQ(3, screen->placedFisherCount());
                // A fishing that was already running counts as announced from the start, which
                // keeps the start tip from appearing when the reply to 330/1 comes.
                EXPECT_EQ(fishing, screen->startTipShown());
            }
        }
    }
}

TEST_F(FishLayerTest, StartTipOnceAndResumeTip) {
    connect();
    FishLayer* screen = openFishing();
    ASSERT_NE(nullptr, screen);
    // No catch time, so the start button appears. One tap sends 330/1 and takes the button away
    // before the reply arrives.
    reply(330, 7, opening(0, 0, 0));
    tap(item(screen, FishLayer::kStartTag));
    EXPECT_EQ(1u, sent(330, 1).size());
    EXPECT_EQ(nullptr, screen->childByTag(FishLayer::kStartTag));
    reply(330, 1, started(2, 70, {line(0, kGreenItem)}));
    // A second reply without log lines must neither repeat the tip nor empty the log, which still
    // holds one line below.
    reply(330, 1, started(2, 70));
    EXPECT_EQ(1, quickTipCount("开始钓鱼"));
    EXPECT_EQ("钓鱼经验:70", labelText(screen->expLabel()));
    EXPECT_EQ("正在钓鱼", labelText(screen->statusLabel()));
    EXPECT_NE(nullptr, screen->childByTag(FishLayer::kOwnLabelTag));
    EXPECT_EQ(1, screen->fishingLogList()->count());

    // Resuming a running fishing asks for it at once and says so, never "Fish_21".
    SceneManager::sharedSceneManager()->closeFullScreenLayer();
    driver.step();
    screen = openFishing();
    ASSERT_NE(nullptr, screen);
    // Tips of the first screen are still in the list, so the check compares with this count rather
    // than with 0.
    const int startTips = quickTipCount("开始钓鱼");
    reply(330, 7, opening(kNow - 5000, 0, 0));
    // One request came from the tap on the start button and one from the resumed fishing, without
    // a tap.
    EXPECT_EQ(2u, sent(330, 1).size());
    reply(330, 1, started());
    EXPECT_EQ(1, quickTipCount("继续钓鱼"));
    EXPECT_EQ(startTips, quickTipCount("开始钓鱼"));
}

TEST_F(FishLayerTest, CountdownsAndTheGrabCooldown) {
    // Minutes are not carried into hours: 4500 s are 75 minutes.
    EXPECT_EQ("75:00", FishLayer::minutesAndSeconds(4500));
    EXPECT_EQ("00:59", FishLayer::minutesAndSeconds(59));
    connect();
    FishLayer* screen = openFishing();
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(0, screen->getGrabCD());
    // The state puts the catch 75 minutes ahead, but the reply to 330/1 replaces that with kNow +
    // 90'000. The grab cooldown is not touched by that reply.
    game::GFishing::Msg_330_7_ state = opening(kNow + 4'500'000, 2, kNow + 900);
    reply(330, 7, state);
    reply(330, 1, started());
    // 330/1 moved the catch to 90 s from the clock; the grab cooldown is under a second: 00:00.
    ServerClock::set(kNow + 100);
    // The catch is 89'900 ms away, shown as 01:29. The cooldown has 800 ms left, which rounds down
    // to 00:00 and hides the button although the time is not quite over.
    screen->nextfishtimeUpdate();
    EXPECT_EQ("01:29", labelText(screen->nextCatchLabel()));
    EXPECT_EQ("00:00", labelText(screen->grabCooldownLabel()));
    EXPECT_FALSE(screen->speedUpButton()->isVisible());

    // Starts a full cooldown of 120'000 ms from the clock, here at kNow + 100, so it ends at kNow
    // + 120'100.
    screen->setGrabCD();
    EXPECT_EQ(120000, screen->getGrabCD());
    EXPECT_TRUE(screen->speedUpButton()->isVisible());
    // Leaves exactly 60'000 ms of the cooldown and 29'900 ms to the catch, so the catch label now
    // reads 00:29.
    ServerClock::set(kNow + 60'100);
    screen->nextfishtimeUpdate();
    EXPECT_EQ("01:00", labelText(screen->grabCooldownLabel()));
    ServerClock::set(kNow + 200'000);
    // The remaining time is not held at 0: it is 120'100 less 200'000, or -79'900 ms. Code that
    // reads it must treat negative values as no cooldown; the label does so with 00:00.
    EXPECT_LT(screen->getGrabCD(), 0);
    screen->nextfishtimeUpdate();
    EXPECT_EQ("00:00", labelText(screen->grabCooldownLabel()));
    EXPECT_FALSE(screen->speedUpButton()->isVisible());
    // A catch time in the past leaves the catch label as it was.
    EXPECT_EQ("00:29", labelText(screen->nextCatchLabel()));

    // Running out of grabs hides the cooldown node whatever time is left.
    screen->setGrabTimes(0);
    EXPECT_FALSE(screen->grabCooldownNode()->isVisible());
}

TEST_F(FishLayerTest, SpeedUpAsksOnceAndTheReplyClearsTheCooldown) {
    connect();
    FishLayer* screen = openFishing();
    ASSERT_NE(nullptr, screen);
    reply(330, 7, opening(kNow + 60'000, 2, kNow + 60'000));
    // Resuming asked for 330/1 behind the loading box: its reply clears the box.
    reply(330, 1, started());
    ASSERT_TRUE(screen->speedUpButton()->isVisible());
    tap(item(screen, FishLayer::kSpeedUpTag));
    auto* dialog = testsupport::firstNodeOfType<YesNoDialog>(scene());
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ(FishLayer::kSpeedUpDialogTag, dialog->tag());
    // Saying yes sends 330/11. The button stays visible until the reply comes, as the cooldown is
    // cleared by the reply and not by the request.
    tap(dialog->yesButton());
    // Asked again once the loading box has given up: the paid speed-up still waits for its answer.
    testsupport::outlastLoadingBox(driver, scene());
    tap(item(screen, FishLayer::kSpeedUpTag));
    // Either behaviour is accepted here: no second dialog, or one whose yes sends nothing. What
    // must hold is the single request counted below, because each would be paid for.
    if (auto* again = testsupport::firstNodeOfType<YesNoDialog>(scene()))
        tap(again->yesButton());
    EXPECT_EQ(1u, sent(330, 11).size());
    // The reply has no body; its arrival alone sets the next grab time to 0, which hides the
    // button and resets the label.
    replyBytes(330, 11, "");
    EXPECT_FALSE(screen->speedUpButton()->isVisible());
    EXPECT_EQ(0, screen->nextRobTime());
    EXPECT_EQ("00:00", labelText(screen->grabCooldownLabel()));
}

// Without the speed-up picture the screen has no speed-up button: the cooldown still counts and
// its clearing still lands.
TEST_F(FishLayerTest, NoSpeedUpButtonWithoutItsPicture) {
    // Must come before the screen opens, since the screen decides then whether it has the button.
    // The other plain pictures stay in place.
    engine::FrameAtlas::shared().removeFrameNamed("btn_icon_speed.png");
    connect();
    FishLayer* screen = openFishing();
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(nullptr, screen->speedUpButton());
    reply(330, 7, opening(kNow + 60'000, 2, kNow + 60'000));
    reply(330, 1, started());
    // Goes past the 60 s cooldown on the screen's own updates, without the test calling
    // nextfishtimeUpdate.
    driver.advance(61.f);
    EXPECT_EQ("00:00", labelText(screen->grabCooldownLabel()));
    // The label must show the new cooldown at once, with no update in between, even though there
    // is no button to switch on.
    screen->setGrabCD();
    EXPECT_EQ("02:00", labelText(screen->grabCooldownLabel()));
    replyBytes(330, 11, "");
    EXPECT_EQ(0, screen->nextRobTime());
    EXPECT_EQ("00:00", labelText(screen->grabCooldownLabel()));
}

TEST_F(FishLayerTest, LogLinesByTypeAndQuality) {
    connect();
    FishLayer* screen = fishingScreen();
    ASSERT_NE(nullptr, screen);
    // The item column holds item ids. Type 3 has no text and kMissingItem has no row, so both give
    // an empty line rather than a half-filled one.
    const struct {
        int type, item;
        const char* name;
        const char* shown;
    } cases[] = {
        {0, kGreenItem, "", "你钓到了</cgre草鱼>"},
        {1, kBlueItem, "甲", "甲抢走了你的</cblu鲤鱼>"},
        {2, kOrangeItem, "乙", "你抢到了乙的</cora金鱼>"},
        {3, kGreenItem, "甲", ""},
        {0, kMissingItem, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        FishLogObject record;
        record.type = c.type;
        record.fishId = c.item;
        record.name = c.name;
        EXPECT_EQ(c.shown, FishLayer::logText(&record));
    }
    // A name holding mark-up is shown as its characters.
    game::GFishing::Msg_330_9_ push;
    *push.mutable_rolefishinglog() = line(1, kGreenItem, "</cred坏>");
    reply(330, 9, push);
    auto* latest = dynamic_cast<XColorText*>(screen->latestLogNode());
    ASSERT_NE(nullptr, latest);
    // The shown text keeps the name's brackets as characters. Without the escaping checked next,
    // the name would be read as a colour tag.
    EXPECT_NE(std::string::npos, textBelow(latest).find("</cred坏>"));
    // Only the name is escaped; the tag around the fish must stay live for its colour.
    EXPECT_EQ(RichTextHelper::escapeText("</cred坏>") + "抢走了你的</cgre草鱼>", screen->getTextAtIndex(0));
}

TEST_F(FishLayerTest, PushesAddLinesOrFishersWhoNeverMove) {
    connect();
    FishLayer* screen = fishingScreen({0, 1});
    ASSERT_NE(nullptr, screen);
    ASSERT_EQ(3, screen->placedFisherCount());
    // Kept to show that later pushes leave this fisher where it stands.
    const engine::Point first = screen->childByTag(FishLayer::kFisherTag + 1)->position();

    // A push with a line and sexes appends only the line.
    game::GFishing::Msg_330_9_ both;
    *both.mutable_rolefishinglog() = line(0, kGreenItem);
    // Six sexes and an online count of 40 come with a log line. The line wins: the placed fishers
    // stay at 3 and the label keeps the 5 from the start reply.
    for (int i = 0; i < 6; ++i)
        both.add_fishersex(i % 2);
    both.set_onlinecount(40);
    reply(330, 9, both);
    EXPECT_EQ(1, screen->fishingLogList()->count());
    EXPECT_EQ(3, screen->placedFisherCount());
    EXPECT_EQ("钓鱼人数:5", labelText(screen->onlineLabel()));

    // A shorter list adds nothing; ten sexes draw ten others; placed ones stay where they were.
    game::GFishing::Msg_330_9_ fewer;
    // One sex is fewer than the two others already placed, so nobody is added and nobody is taken
    // away.
    fewer.add_fishersex(1);
    fewer.set_onlinecount(2);
    reply(330, 9, fewer);
    EXPECT_EQ(3, screen->placedFisherCount());
    game::GFishing::Msg_330_9_ ten;
    for (int i = 0; i < 10; ++i)
        ten.add_fishersex(i % 2);
    ten.set_onlinecount(11);
    reply(330, 9, ten);
    // Ten others and the player. The two placed earlier are kept and eight are added.
    EXPECT_EQ(11, screen->placedFisherCount());
    EXPECT_EQ("钓鱼人数:11", labelText(screen->onlineLabel()));
    for (int k = 1; k <= 10; ++k)
        EXPECT_NE(nullptr, screen->childByTag(FishLayer::kFisherTag + k)) << k;
    EXPECT_EQ(first, screen->childByTag(FishLayer::kFisherTag + 1)->position());
    // Places are fixed, not random: the tenth lies 600 left of the centre, with y changed by 10 -
    // 250 = -240.
    EXPECT_EQ(engine::Point(screenkit::visibleCentre().x - 600.f, screenkit::visibleCentre().y + 10.f - 250.f),
              screen->childByTag(FishLayer::kFisherTag + 10)->position());

    // The end of fishing removes every fisher picture and stands the player up again.
    replyBytes(330, 12, "");
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(nullptr, screen->childByTag(FishLayer::kFisherTag + k)) << k;
    // The player's node keeps its tag but changes its kind, so code that looks it up by tag must
    // not assume a fishing sprite.
    EXPECT_NE(nullptr, dynamic_cast<MainRole*>(screen->childByTag(FishLayer::kFisherTag)));
    EXPECT_EQ(nullptr, screen->childByTag(FishLayer::kOwnLabelTag));
    EXPECT_FALSE(screen->logPanel()->isVisible());
    EXPECT_EQ("0", labelText(screen->grabCountLabel()));
    EXPECT_TRUE(tipShown("钓鱼结束"));
    // A later basket still updates the experience and the badge.
    game::GFishing::Msg_330_2_ basket;
    basket.add_fishbasket(kGreenFish);
    basket.set_fishingexp(9);
    // Baskets are handled whether or not the player is fishing: one fish gives a badge of 1 and
    // the experience is taken from the message.
    reply(330, 2, basket);
    EXPECT_EQ("1", labelText(screen->basketCountLabel()));
    EXPECT_EQ("钓鱼经验:9", labelText(screen->expLabel()));
    // These bytes do not parse as a message. The screen must log that and carry on.
    replyBytes(330, 7, "\xff\xff");
    EXPECT_TRUE(log.contains("parse game::GFishing::Msg_330_7_ error"));
}

TEST_F(FishLayerTest, BasketPopupCellsUseAndExchange) {
    connect();
    FishLayer* screen = fishingScreen();
    ASSERT_NE(nullptr, screen);
    tap(item(screen, FishLayer::kBasketButtonTag));
    auto* popup = testsupport::firstNodeOfType<MyfishLayer>(scene());
    ASSERT_NE(nullptr, popup);
    // Opening the popup asks for the basket once; the counts of 330/2 further down build on this
    // one.
    EXPECT_EQ(1u, sent(330, 2).size());
    EXPECT_NE(std::string::npos, textBelow(popup).find("规则一"));

    // A basket of 20: the first 16 are drawn (a fish without its item row stays empty).
    game::GFishing::Msg_330_2_ basket;
    // Cells repeat the fish 1, 2, 3, except cell 5, which gets the fish without an item row.
    for (int i = 0; i < 20; ++i)
        basket.add_fishbasket(i == 5 ? kLostFish : kGreenFish + i % 3);
    reply(330, 2, basket);
    EXPECT_EQ(16, popup->basketList().count());
    int drawn = 0;
    for (int cell = 0; cell < MyfishLayer::kCells; ++cell)
        drawn += popup->cellIcon(cell) ? 1 : 0;
    // Sixteen cells less the empty cell 5. That cell keeps its place, so the cells after it still
    // match their index in the basket.
    EXPECT_EQ(15, drawn);
    EXPECT_EQ(nullptr, popup->cellIcon(5));

    // Touching a fish opens its tip; its use button sends the cell and the fish.
    tap(popup->cellIcon(2));
    EXPECT_EQ(2, popup->selectedCell());
    engine::MenuItem* use = item(popup, MyfishLayer::kUseTag);
    ASSERT_NE(nullptr, use);
    tap(use);
    // Once the loading box has given up, the use (the tip is gone: through its handler) sends nothing more.
    testsupport::outlastLoadingBox(driver, scene());
    // The handler goes by the sender's tag, so an item built here can call it after the real
    // button has gone.
    engine::MenuItem again;
    again.setTag(MyfishLayer::kUseTag);
    popup->menuCallback(&again);
    auto uses = sent(330, 3);
    ASSERT_EQ(1u, uses.size());
    game::GFishing::Msg_330_3 used;
    ASSERT_TRUE(used.ParseFromString(uses[0].body));
    EXPECT_EQ(2, used.gridindex());
    EXPECT_EQ(kGreenFish + 2, used.sortid());
    game::GFishing::Msg_330_3_ usedReply;
    reply(330, 3, usedReply);
    // The reply to a use makes the popup ask for the basket again: one request at opening and one
    // now.
    EXPECT_EQ(2u, sent(330, 2).size());

    // A cell outside the basket is refused.
    basket.Clear();
    basket.add_fishbasket(kGreenFish);
    reply(330, 2, basket);
    // The basket now holds a single fish, so cell 7 is on the grid but has nothing in it. The use
    // is refused with a tip and no request goes out.
    popup->selectCell(7);
    engine::MenuItem fake;
    fake.setTag(MyfishLayer::kUseTag);
    popup->menuCallback(&fake);
    EXPECT_TRUE(tipShown("请先选择一条鱼"));
    EXPECT_EQ(1u, sent(330, 3).size());

    // The exchange: tips in order, only above 0, then the basket again.
    testsupport::pressThrice(driver, scene(), [&] { tap(item(popup, MyfishLayer::kExchangeTag)); });
    EXPECT_EQ(1u, sent(330, 6).size());
    // Marks where the new tips begin, so the comparison covers just those of this reply, in their
    // order.
    const std::size_t before = tips().size();
    game::GFishing::Msg_330_6_ gains;
    gains.set_getbindsilver(5);
    gains.set_getsilver(7);
    // An amount of 0 gives no tip, and neither does the one left unset.
    gains.set_getliquan(0);
    reply(330, 6, gains);
    const std::vector<std::string> all = tips();
    EXPECT_EQ((std::vector<std::string>{"获得绑银5", "获得银两7"}),
              std::vector<std::string>(all.begin() + long(before), all.end()));
    // Opening, use and exchange have each asked for the basket once.
    EXPECT_EQ(3u, sent(330, 2).size());
}

TEST_F(FishLayerTest, GrabScreenPagesBasketsAndTheGrab) {
    connect();
    FishLayer* screen = fishingScreen();
    ASSERT_NE(nullptr, screen);
    FishGrabLayer* grab = openGrab(screen);
    ASSERT_NE(nullptr, grab);
    ASSERT_EQ(1u, sent(330, 13).size());

    // Page 5 of 3 is out of range and is shown as 3/3, with the previous button enabled.
    reply(330, 13, page({{501, "钓翁"}, {502, "渔夫"}}, 5, 3));
    EXPECT_EQ("3/3", labelText(grab->pageLabel()));
    EXPECT_TRUE(item(grab, FishGrabLayer::kPreviousTag)->isEnabled());
    // The first row is selected without a tap, and that selection sends the one basket request.
    EXPECT_EQ(0, grab->selectedRow());
    auto baskets = sent(330, 8);
    ASSERT_EQ(1u, baskets.size());
    // Another player's basket is ignored; the selected one's is drawn, at most 16.
    reply(330, 8, basket(502, {kGreenFish}));
    EXPECT_EQ(nullptr, grab->cellIcon(0));
    std::vector<int> twenty(20, kBlueFish);
    reply(330, 8, basket(501, twenty));
    // The row takes its count from the basket, 20 instead of the 2 in the page, although just 16
    // cells are drawn.
    EXPECT_EQ(20, grab->fisherAt(0)->fishCount);
    int drawn = 0;
    for (int cell = 0; cell < FishGrabLayer::kCells; ++cell)
        drawn += grab->cellIcon(cell) ? 1 : 0;
    EXPECT_EQ(16, drawn);
    EXPECT_EQ("钓翁的鱼篓", labelText(grab->basketTitleLabel()));

    // A bad cell: "Fish_2"; a cooldown of 1 ms: "Fish_1".
    grab->selectCell(30);
    // Cell 30 lies beyond the 16 cells, so the grab stops at the check of the fish before any
    // request is sent.
    engine::MenuItem grabButton;
    grabButton.setTag(FishGrabLayer::kGrabTag);
    grab->menuCallback(&grabButton);
    EXPECT_TRUE(tipShown("这条鱼已经不在了"));
    // The clock still stands at kNow, so the cooldown ends at kNow + 120'000. One millisecond
    // earlier the grab must be refused.
    screen->setGrabCD();
    ServerClock::set(kNow + 119'999);
    tap(grab->cellIcon(1));
    tap(item(grab, FishGrabLayer::kGrabTag));
    EXPECT_TRUE(tipShown("抢鱼冷却中"));
    EXPECT_EQ(0u, sent(330, 4).size());

    // The cooldown over: the grab goes once, however often pressed.
    ServerClock::set(kNow + 120'000);
    tap(item(grab, FishGrabLayer::kGrabTag));
    tap(item(grab, FishGrabLayer::kGrabTag));
    auto grabs = sent(330, 4);
    ASSERT_EQ(1u, grabs.size());
    game::GFishing::Msg_330_4 request;
    ASSERT_TRUE(request.ParseFromString(grabs[0].body));
    EXPECT_EQ(501, request.rid());
    EXPECT_EQ(1, request.gridindex());
    EXPECT_EQ(kBlueFish, request.sortid());

    // An accepted grab: counters, cooldown, the fish kept; baskets are not drawn until the fight ends.
    game::GFishing::Msg_330_4_ accepted;
    accepted.set_robcount(1);
    accepted.set_fishingexp(33);
    *accepted.mutable_fishinglog() = line(2, kBlueItem, "钓翁");
    // A reply without basket fish means the grab was accepted. It starts a new cooldown from the
    // current clock and remembers the fish for the tip after the fight.
    reply(330, 4, accepted);
    EXPECT_EQ(kBlueFish, grab->grabbedFish());
    EXPECT_EQ("1", labelText(screen->grabCountLabel()));
    EXPECT_EQ("钓鱼经验:33", labelText(screen->expLabel()));
    EXPECT_EQ(120000, screen->getGrabCD());
    EXPECT_EQ(1, screen->fishingLogList()->count());
    // Arrives before the fight has ended, so the basket is held back: cell 5 still shows a fish
    // from the earlier twenty.
    reply(330, 8, basket(501, {kGreenFish}));
    EXPECT_NE(nullptr, grab->cellIcon(5));
    // A fight of another type must not settle the grab or clear the remembered fish.
    fightEnds(7);
    EXPECT_EQ(kBlueFish, grab->grabbedFish());
    // Settles the grab: the tips come, the remembered fish is cleared and the basket held back is
    // drawn. It has one fish, so cell 5 empties and cell 0 is filled.
    fightEnds(FishGrabLayer::kGrabBattle);
    EXPECT_TRUE(tipShown("抢到了鲤鱼"));
    EXPECT_TRUE(tipShown("获得银两200"));
    EXPECT_EQ(0, grab->grabbedFish());
    EXPECT_EQ(nullptr, grab->cellIcon(5));
    EXPECT_NE(nullptr, grab->cellIcon(0));

    // A refused grab (a non-empty basket) and then a fight: "Fish_9".
    screen->setGrabTimes(1);
    // The accepted grab began its cooldown at kNow + 120'000, so it ended at kNow + 240'000.
    ServerClock::set(kNow + 300'000);
    tap(grab->cellIcon(0));
    tap(item(grab, FishGrabLayer::kGrabTag));
    game::GFishing::Msg_330_4_ refused;
    // Basket fish in the reply mark a refusal, so no fish is remembered and the same end of fight
    // gives the failure tip.
    refused.add_fishbasket(kGreenFish);
    reply(330, 4, refused);
    EXPECT_EQ(0, grab->grabbedFish());
    fightEnds(FishGrabLayer::kGrabBattle);
    EXPECT_TRUE(tipShown("抢鱼失败"));

    // An empty page keeps the selection and sends no basket request.
    const std::size_t basketRequests = sent(330, 8).size();
    reply(330, 13, page({}, 1, 0));
    EXPECT_EQ(basketRequests, sent(330, 8).size());
    // A total of 0 pages is shown as page 1 of 1.
    EXPECT_EQ("1/1", labelText(grab->pageLabel()));
    EXPECT_FALSE(item(grab, FishGrabLayer::kPreviousTag)->isEnabled());
}

// Each reward kind of a won grab, and a fish without a second tip.
TEST_F(FishLayerTest, RewardTipsByKind) {
    // Replaces the fixture's tables before the screen opens. The fish share one item and differ in
    // g: 16, 17, 18 and 21 each have their own tip, while 99 has none and leaves just the tip with
    // the name.
    loadTables({designTable("finshing", {{'a', I}, {'b', I}, {'e', T}, {'g', I}, {'h', I}},
                            {{11, kGreenItem, "甲鱼", 16, 1},
                             {12, kGreenItem, "乙鱼", 17, 2},
                             {13, kGreenItem, "丙鱼", 18, 3},
                             {14, kGreenItem, "丁鱼", 21, 4},
                             {15, kGreenItem, "戊鱼", 99, 5},
                             {16, kGreenItem, "<a>&</cgreX>b", 99, 6}}),
                designTable("401Item", {{'a', I}, {'b', I}, {'c', T}, {'n', I}}, {{kGreenItem, 501, "草鱼", 2}})});
    connect();
    FishLayer* screen = fishingScreen();
    ASSERT_NE(nullptr, screen);
    FishGrabLayer* grab = openGrab(screen);
    ASSERT_NE(nullptr, grab);
    reply(330, 13, page({{501, "钓翁"}}));
    const struct {
        int fish;
        std::vector<std::string> shown;
    } cases[] = {{11, {"抢到了甲鱼", "获得绑银1"}},
                 {12, {"抢到了乙鱼", "获得银两2"}},
                 {13, {"抢到了丙鱼", "获得元宝3"}},
                 {14, {"抢到了丁鱼", "获得礼券4"}},
                 {15, {"抢到了戊鱼"}},
                 // The fish's name shows as it is, mark-up characters and all.
                 {16, {"抢到了<a>&</cgreX>b"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fish);
        reply(330, 8, basket(501, {c.fish}));
        // Passes the 120 s cooldown that the previous round's accepted grab started; without it
        // the second round would be refused.
        ServerClock::advance(200'000);
        tap(grab->cellIcon(0));
        tap(item(grab, FishGrabLayer::kGrabTag));
        // A default message has no basket fish, so it counts as accepted.
        reply(330, 4, game::GFishing::Msg_330_4_());
        const std::size_t before = tips().size();
        fightEnds(FishGrabLayer::kGrabBattle);
        const std::vector<std::string> all = tips();
        // Compares the whole list of new tips, so an extra one for kind 99 would fail too.
        EXPECT_EQ(c.shown, std::vector<std::string>(all.begin() + long(before), all.end()));
    }
}

TEST_F(FishLayerTest, TheGrabScreenGoesWithTheFishingScreen) {
    connect();
    FishLayer* screen = fishingScreen();
    ASSERT_NE(nullptr, screen);
    FishGrabLayer* grab = openGrab(screen);
    ASSERT_NE(nullptr, grab);
    reply(330, 13, page({{501, "钓翁"}}));
    // Closes the fishing screen while the grab screen is on top of it; the step lets the removal
    // take effect.
    SceneManager::sharedSceneManager()->closeFullScreenLayer();
    driver.step();
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<FishGrabLayer>(scene()));
    EXPECT_EQ(1u, sent(330, 10).size());
    // Replies after it left reach nobody.
    reply(330, 8, basket(501, {kGreenFish}));
    reply(330, 4, game::GFishing::Msg_330_4_());
}

TEST_F(FishLayerTest, FullLogListsEveryLine) {
    connect();
    FishLayer* screen = openFishing();
    ASSERT_NE(nullptr, screen);
    reply(330, 7, opening(kNow + 1000, 0, 0));
    // The third line names an item without a row. It still takes a cell, with an empty text, so
    // the indexes of the table and of the log stay equal.
    reply(330, 1, started(0, 0, {line(0, kGreenItem), line(1, kBlueItem, "丙"), line(0, kMissingItem)}));
    tap(item(screen, FishLayer::kLogButtonTag));
    auto* list = testsupport::firstNodeOfType<FishInfoLayer>(scene());
    ASSERT_NE(nullptr, list);
    ASSERT_NE(nullptr, list->tableView());
    EXPECT_EQ(3u, list->tableView()->cellCount());
    EXPECT_EQ("丙抢走了你的</cblu鲤鱼>", list->getTextAtIndex(1));
    EXPECT_EQ("", list->getTextAtIndex(2));
    // Index 3 is one past the last line and gives an empty text rather than reading beyond the
    // list.
    EXPECT_EQ("", list->getTextAtIndex(3));
}

// Without the pictures the speed-up and the grab and basket buttons are missing: the counts still
// show, and the grab cooldown opens, counts down on the screen's clock, runs out and starts again.
class FishLayerWithoutPicturesTest : public FishingTest {
protected:
    // Leaves out every plain picture, where the test above removes just the speed-up one.
    FishLayerWithoutPicturesTest() : FishingTest(false) {}
};

TEST_F(FishLayerWithoutPicturesTest, TheGrabCooldownRunsWithoutTheSpeedUpButton) {
    connect();
    FishLayer* screen = openFishing();
    ASSERT_NE(nullptr, screen);
    // The test is meaningless if the button exists, so it stops here in that case.
    ASSERT_EQ(nullptr, screen->speedUpButton());
    reply(330, 7, opening(kNow + 60'000, 2, kNow + 30'500));
    EXPECT_EQ("00:30", labelText(screen->grabCooldownLabel()));
    EXPECT_EQ("2", labelText(screen->grabCountLabel()));
    EXPECT_EQ("3", labelText(screen->basketCountLabel()));
    // The cooldown ended at 30'500, half a second before this clock. The label changes only when
    // the screen's own update runs, which the 1.5 s below allow for.
    ServerClock::set(kNow + 31'000);
    driver.advance(1.5f);
    EXPECT_EQ("00:00", labelText(screen->grabCooldownLabel()));
    screen->setGrabCD();
    EXPECT_EQ("02:00", labelText(screen->grabCooldownLabel()));
    // A new state with a past cooldown but two grabs left keeps the node visible: it follows the
    // number of grabs, not the time.
    reply(330, 7, opening(kNow + 60'000, 2, kNow - 1000));
    EXPECT_TRUE(screen->grabCooldownNode()->isVisible());
}

} // namespace
