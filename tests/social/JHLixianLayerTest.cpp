// The card-flip adventure: opened by its function id in the function frame, the hands dealt, exchanged and claimed
// through the real dispatch, cards and buttons touched through the touch path, the animations run on the frame
// clock.
#include "social/JHLixianLayer.h"

#include "card.pb.h"
#include "character/PersonNameTouchLayer.h"
#include "engine/base/UserDefaults.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/NineSliceButton.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/Replies.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "records/RoleOneDayObject.h"
#include "social/CardRewardObject.h"
#include "tests/social/CardGameFixture.h"
#include "tests/support/DesignTables.h"
#include "tests/support/SpendOnce.h"
#include "ui/BaseTipLayer.h"
#include "ui/FuncFullScreenLayer.h"
#include "ui/XYesNoTipDialog.h"
#include "ui/YesNoDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using cardgame::CardGameTest;
using testsupport::firstNodeOfType;

TEST_F(CardGameTest, ADealShowsItsFacesAndAnExchangeSendsTheFaceDownCardsAsZero) {
    connect();
    JHLixianLayer* cards = openCards();
    ASSERT_NE(nullptr, cards);
    EXPECT_EQ("3", cards->countLabel()->string());
    testsupport::pressThrice(driver, scene(), [&] { tap(cards->button(JHLixianLayer::kDealTag)); });
    EXPECT_EQ(1u, sent(120, 18).size());

    deal("3,3,5,7,9", reward(&game::GCard::MCardReward::set_twosame), 2);
    EXPECT_EQ(std::vector<int>({3, 3, 5, 7, 9}), faces(cards));
    for (int i = 1; i < JHLixianLayer::kCards; ++i)
        EXPECT_LT(cards->card(i - 1)->position().x, cards->card(i)->position().x);
    EXPECT_EQ("2", cards->countLabel()->string());
    EXPECT_EQ(2, screenkit::store()->roleOneDayObject->cardCount);
    EXPECT_EQ("免费换牌2次", cards->statusLabel()->string());
    EXPECT_FALSE(cards->menu(JHLixianLayer::kDealTag)->isVisible());
    EXPECT_TRUE(cards->menu(JHLixianLayer::kClaimTag)->isVisible());

    // The second and the fourth card turned face down; the exchange button takes the claim's place.
    tap(cards->card(1));
    settle();
    tap(cards->card(3));
    settle();
    EXPECT_EQ(std::vector<int>({3, -1, 5, -1, 9}), faces(cards));
    EXPECT_FALSE(cards->menu(JHLixianLayer::kClaimTag)->isVisible());
    EXPECT_TRUE(cards->menu(JHLixianLayer::kFreeExchangeTag)->isVisible());
    testsupport::pressThrice(driver, scene(), [&] { tap(cards->button(JHLixianLayer::kFreeExchangeTag)); });
    const auto exchanges = sent(120, 15);
    ASSERT_EQ(1u, exchanges.size());
    game::GCard::Msg_120_15 body;
    ASSERT_TRUE(body.ParseFromString(exchanges[0].body));
    EXPECT_EQ("3,0,5,0,9", body.cardstyle());

    // The reply replaces only the face-down cards.
    exchange("1,4,2,6,8", reward(&game::GCard::MCardReward::set_none));
    EXPECT_EQ(std::vector<int>({3, 4, 5, 6, 9}), faces(cards));
    EXPECT_EQ(1, cards->freeExchanges());
    EXPECT_TRUE(cards->menu(JHLixianLayer::kClaimTag)->isVisible());
}

TEST_F(CardGameTest, TouchingACardTurnsItDownAndUpAndNothingWhileItTurns) {
    connect();
    JHLixianLayer* cards = openCards();
    ASSERT_NE(nullptr, cards);
    deal("1,2,3,4,5", reward(&game::GCard::MCardReward::set_none), 2);
    tap(cards->card(0));
    EXPECT_TRUE(cards->animating());
    tap(cards->card(0));
    settle();
    EXPECT_FALSE(cards->faceUp(0));
    tap(cards->card(0));
    settle();
    EXPECT_TRUE(cards->faceUp(0));
    EXPECT_EQ(1, faces(cards)[0]);
    EXPECT_TRUE(cards->menu(JHLixianLayer::kClaimTag)->isVisible());
    EXPECT_TRUE(sent(120, 18).empty());
}

// Two free exchanges, then each paid at the price of the next row of "jianghuPrice"; a paid exchange pressed twice
// before its reply sends once.
TEST_F(CardGameTest, ExchangesAreFreeTwiceThenPricedByRow) {
    connect();
    JHLixianLayer* cards = openCards();
    ASSERT_NE(nullptr, cards);
    deal("1,2,3,4,5", reward(&game::GCard::MCardReward::set_none), 2);
    struct Round {
        int tag;
        const char* price;
    };
    int expected = 0;
    for (const Round& round : {Round{JHLixianLayer::kFreeExchangeTag, nullptr},
                               Round{JHLixianLayer::kFreeExchangeTag, nullptr},
                               Round{JHLixianLayer::kPaidExchangeTag, "花10换牌"},
                               Round{JHLixianLayer::kPaidExchangeTag, "花20换牌"}}) {
        SCOPED_TRACE(expected);
        tap(cards->card(2));
        settle();
        ASSERT_TRUE(cards->menu(round.tag)->isVisible());
        tap(cards->button(round.tag));
        if (round.price) {
            auto* dialog = firstNodeOfType<XYesNoTipDialog>(scene());
            ASSERT_NE(nullptr, dialog);
            EXPECT_EQ(JHLixianLayer::kDialogKind, dialog->tipKind());
            EXPECT_NE(std::string::npos, textOf(dialog).find(round.price));
            tap(dialog->yesButton());
        }
        ++expected;
        ASSERT_EQ(std::size_t(expected), sent(120, 15).size());
        exchange("1,2,7,4,5", reward(&game::GCard::MCardReward::set_none));
    }
    EXPECT_EQ("再换需20", cards->statusLabel()->string());

    // Remembered: no dialog; the second press waits for the reply.
    engine::UserDefaults::shared().setBool(XYesNoTipDialog::choiceKey(JHLixianLayer::kDialogKind), true);
    tap(cards->card(2));
    settle();
    tap(cards->button(JHLixianLayer::kPaidExchangeTag));
    tap(cards->button(JHLixianLayer::kPaidExchangeTag));
    EXPECT_EQ(5u, sent(120, 15).size());
    // A longer run of paid exchanges than the table has rows pays the last row.
    EXPECT_EQ(20, cards->paidExchangePrice());
}

TEST_F(CardGameTest, FiveEqualValuesCannotBeTurnedOrBoughtAsAFinishedHand) {
    connect();
    JHLixianLayer* cards = openCards();
    ASSERT_NE(nullptr, cards);
    deal("4,4,4,4,4", reward(&game::GCard::MCardReward::set_fivesame), 2);
    tap(cards->card(1));
    EXPECT_TRUE(cards->faceUp(1));
    EXPECT_TRUE(tipShown("五张相同"));
    driver.advance(5.f);
    tap(cards->button(JHLixianLayer::kFinishedHandTag));
    EXPECT_TRUE(tipShown("五张相同"));
    EXPECT_EQ(nullptr, firstNodeOfType<XYesNoTipDialog>(scene()));
}

TEST_F(CardGameTest, CardStringsThatAreNotFiveSingleDigitsAreLoggedAndIgnored) {
    connect();
    JHLixianLayer* cards = openCards();
    ASSERT_NE(nullptr, cards);
    for (const char* text : {"3,3,5", "33579", "3,3,x,7,9", "3,3,5,7,10", ""}) {
        SCOPED_TRACE(text);
        log.clear();
        deal(text, reward(&game::GCard::MCardReward::set_none), 1);
        EXPECT_TRUE(log.contains("are not five single digits"));
        EXPECT_FALSE(cards->inPlay());
        EXPECT_EQ("3", cards->countLabel()->string());
        EXPECT_TRUE(cards->menu(JHLixianLayer::kDealTag)->isVisible());
    }
}

// The panel names the hand's patterns by their rows of "jianghuPai" and sums their two amounts; `oneTwoThree` has
// no row.
TEST_F(CardGameTest, TheRewardPanelShowsThePatternsOfTheHand) {
    connect();
    JHLixianLayer* cards = openCards();
    ASSERT_NE(nullptr, cards);
    deal("3,3,5,7,9", reward(&game::GCard::MCardReward::set_twosame), 2);
    EXPECT_EQ(70, cards->rewardSumC());
    EXPECT_EQ(700, cards->rewardSumD());
    engine::Node* panel = cards->board()->childByTag(JHLixianLayer::kRewardPanelTag);
    ASSERT_NE(nullptr, panel);
    EXPECT_NE(nullptr, byText("一对  ", panel));
    EXPECT_NE(nullptr, byText("70", panel));
    EXPECT_NE(nullptr, byText("700", panel));

    // The added row of the unused panel call.
    cards->showRewardOfIndex(2, 1);
    EXPECT_EQ(70 + 20, cards->rewardSumC());
    EXPECT_EQ(700 + 200, cards->rewardSumD());
    auto* added = byText("顺子", panel);
    ASSERT_NE(nullptr, added);
    EXPECT_EQ(engine::Point(-200.f, -60.f), added->position());
    EXPECT_NE(nullptr, byText("铜钱20", panel));
    EXPECT_NE(nullptr, byText("声望200", panel));
    cards->hideRewardLayer();
    EXPECT_FALSE(panel->isVisible());
    cards->showRewardLayer();
    EXPECT_TRUE(panel->isVisible());

    // The next deal shuffles the spread cards: an empty panel at once, the new hand's after the shuffle.
    tap(cards->button(JHLixianLayer::kClaimTag));
    reply(120, 16, game::GCard::Msg_120_16_());
    deal("1,2,3,8,8", reward(&game::GCard::MCardReward::set_onetwothree), 1, 0.f);
    EXPECT_EQ(0, cards->rewardSumC());
    settle();
    EXPECT_EQ(std::vector<int>({1, 2, 3, 8, 8}), faces(cards));
    EXPECT_EQ(0, cards->rewardSumC());
    EXPECT_EQ(0, cards->rewardSumD());
    panel = cards->board()->childByTag(JHLixianLayer::kRewardPanelTag);
    EXPECT_NE(nullptr, byText("", panel));
}

TEST_F(CardGameTest, TheClaimMenuComesBackAfterThreeSecondsAndTheReplyEndsThePlay) {
    connect();
    JHLixianLayer* cards = openCards();
    ASSERT_NE(nullptr, cards);
    deal("1,2,3,4,5", reward(&game::GCard::MCardReward::set_none), 1);
    engine::MenuItem* claim = cards->button(JHLixianLayer::kClaimTag);
    tap(claim);
    EXPECT_EQ(1u, sent(120, 16).size());
    EXPECT_FALSE(claim->isEnabled());
    driver.advance(2.9f);
    EXPECT_FALSE(claim->isEnabled());
    driver.advance(0.2f);
    EXPECT_TRUE(claim->isEnabled());

    // The last play claimed: no plays left, deal and finished hand disabled.
    screenkit::store()->roleOneDayObject->cardCount = 0;
    game::GCard::Msg_120_14_ none;
    none.set_cardtimes(-2);
    reply(120, 14, none);
    EXPECT_EQ("0", cards->countLabel()->string());
    reply(120, 16, game::GCard::Msg_120_16_());
    EXPECT_FALSE(cards->inPlay());
    EXPECT_FALSE(cards->menu(JHLixianLayer::kClaimTag)->isVisible());
    EXPECT_TRUE(cards->menu(JHLixianLayer::kDealTag)->isVisible());
    EXPECT_EQ("今日次数已用完", cards->statusLabel()->string());
    EXPECT_FALSE(cards->button(JHLixianLayer::kDealTag)->isEnabled());
    EXPECT_FALSE(cards->button(JHLixianLayer::kFinishedHandTag)->isEnabled());
    cards->menuCallback(cards->button(JHLixianLayer::kDealTag));
    EXPECT_TRUE(tipShown("没有次数了"));
    EXPECT_TRUE(sent(120, 18).empty());
}

// A refused claim keeps the hand in play: the claim can be pressed again after the retry time.
TEST_F(CardGameTest, ARefusedClaimKeepsTheHandInPlay) {
    connect();
    JHLixianLayer* cards = openCards();
    ASSERT_NE(nullptr, cards);
    deal("1,2,3,4,5", reward(&game::GCard::MCardReward::set_none), 1);
    engine::MenuItem* claim = cards->button(JHLixianLayer::kClaimTag);
    tap(claim);
    ASSERT_EQ(1u, sent(120, 16).size());
    replyBytes(120, 16, "", Replies::kRefusedState);
    EXPECT_TRUE(cards->inPlay());
    EXPECT_TRUE(cards->menu(JHLixianLayer::kClaimTag)->isVisible());
    EXPECT_FALSE(cards->menu(JHLixianLayer::kDealTag)->isVisible());
    driver.advance(3.1f);
    EXPECT_TRUE(claim->isEnabled());
    tap(claim);
    EXPECT_EQ(2u, sent(120, 16).size());
}

// While an exchange waits for its answer, even past the loading box, a tapped card stays as it is; the answer replaces the cards sent face
// down only.
TEST_F(CardGameTest, NoCardTurnsWhileAnExchangeWaitsForItsAnswer) {
    connect();
    JHLixianLayer* cards = openCards();
    ASSERT_NE(nullptr, cards);
    deal("1,2,3,4,5", reward(&game::GCard::MCardReward::set_none), 2);
    tap(cards->card(2));
    settle();
    tap(cards->button(JHLixianLayer::kFreeExchangeTag));
    ASSERT_EQ(1u, sent(120, 15).size());
    // The answer is late: the loading box gives up before the card is tapped.
    driver.advance(5.5f);
    tap(cards->card(0));
    EXPECT_FALSE(cards->animating());
    settle();
    EXPECT_TRUE(cards->faceUp(0));
    EXPECT_EQ(std::vector<int>({1, 2, -1, 4, 5}), faces(cards));
    exchange("9,9,7,9,9", reward(&game::GCard::MCardReward::set_none));
    EXPECT_EQ(std::vector<int>({1, 2, 7, 4, 5}), faces(cards));
}

TEST_F(CardGameTest, LeavingDuringAPlayAsksAndClaimsOnYes) {
    connect();
    JHLixianLayer* cards = openCards();
    ASSERT_NE(nullptr, cards);
    deal("1,2,3,4,5", reward(&game::GCard::MCardReward::set_none), 2);
    tap(backButton());
    EXPECT_TRUE(log.contains("quitScene"));
    auto* dialog = firstNodeOfType<YesNoDialog>(scene());
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ(JHLixianLayer::kLeaveDialogTag, dialog->tag());
    EXPECT_NE(nullptr, firstNodeOfType<JHLixianLayer>(scene()));
    tap(dialog->yesButton());
    EXPECT_EQ(1u, sent(120, 16).size());
    EXPECT_EQ(nullptr, firstNodeOfType<JHLixianLayer>(scene()));
    reply(120, 16, game::GCard::Msg_120_16_()); // closes the loading box of the claim

    // Outside a play the frame closes at once.
    cards = openCards();
    ASSERT_NE(nullptr, cards);
    settle();
    tap(backButton());
    EXPECT_EQ(nullptr, firstNodeOfType<YesNoDialog>(scene()));
    EXPECT_EQ(nullptr, firstNodeOfType<JHLixianLayer>(scene()));
    EXPECT_EQ(1u, sent(120, 16).size());
}

// The finished hand is confirmed at its price, sent once, dealt, and claimed by itself.
TEST_F(CardGameTest, AFinishedHandIsBoughtOnceAndClaimedByItself) {
    connect();
    testsupport::designRow("参数常量表", {{"a", "45"}, {"b", "50"}});
    JHLixianLayer* cards = openCards();
    ASSERT_NE(nullptr, cards);
    tap(cards->button(JHLixianLayer::kFinishedHandTag));
    auto* dialog = firstNodeOfType<XYesNoTipDialog>(scene());
    ASSERT_NE(nullptr, dialog);
    EXPECT_NE(std::string::npos, textOf(dialog).find("花50买一手"));
    tap(dialog->yesButton());
    engine::UserDefaults::shared().setBool(XYesNoTipDialog::choiceKey(JHLixianLayer::kDialogKind), true);
    testsupport::pressThrice(driver, scene(), [&] { tap(cards->button(JHLixianLayer::kFinishedHandTag)); });
    EXPECT_EQ(1u, sent(120, 17).size());

    game::GCard::Msg_120_17_ hand;
    hand.set_cardtimes(2);
    hand.set_cardstyle("6,6,6,2,2");
    hand.mutable_cardreward()->set_threetwo(1);
    reply(120, 17, hand);
    EXPECT_EQ("2", cards->countLabel()->string());
    driver.advance(1.3f);
    EXPECT_TRUE(sent(120, 16).empty());
    driver.advance(0.2f);
    EXPECT_EQ(1u, sent(120, 16).size());
    settle();
    EXPECT_EQ(std::vector<int>({6, 6, 6, 2, 2}), faces(cards));
    EXPECT_EQ(30, cards->rewardSumC());
}

// The reward table from its button, and the title popup of the unused call, each in a side popup on the board.
TEST_F(CardGameTest, TheRewardTableAndTheTitlePopupOpenOnTheBoard) {
    connect();
    JHLixianLayer* cards = openCards();
    ASSERT_NE(nullptr, cards);
    tap(cards->button(JHLixianLayer::kRewardTableTag));
    auto* table = firstNodeOfType<BaseTipLayer>(cards->board());
    ASSERT_NE(nullptr, table);
    for (const char* name : {"五条", "顺子", "散牌"})
        EXPECT_NE(nullptr, byText(name, table)) << name;
    auto* pair = byText("一对", table);
    ASSERT_NE(nullptr, pair);
    EXPECT_EQ(450.f - 60.f * 7, pair->position().y);
    EXPECT_NE(nullptr, byText("700", table));
    table->removeFromParent(true);

    screenkit::role()->title = 3;
    cards->chenghaoCallback();
    auto* side = firstNodeOfType<BaseTipLayer>(cards->board());
    ASSERT_NE(nullptr, side);
    EXPECT_NE(nullptr, firstNodeOfType<PersonNameTouchLayer>(side));
}

TEST_F(CardGameTest, CardRewardRecords) {
    const CardRewardObject empty;
    EXPECT_EQ(1, empty.none);
    EXPECT_EQ(1, empty.flagOfRow(8));
    for (int row = 0; row < 8; ++row)
        EXPECT_EQ(0, empty.flagOfRow(row));
    game::GCard::MCardReward message;
    message.set_twotwosame(1);
    message.set_onetwothree(1);
    const CardRewardObject hand(message);
    EXPECT_EQ(0, hand.none);
    EXPECT_EQ(1, hand.flagOfRow(6));
    EXPECT_EQ(1, hand.oneTwoThree);
    EXPECT_EQ(0, hand.flagOfRow(9));
}

} // namespace
