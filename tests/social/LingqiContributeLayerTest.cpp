// The guild spirit contribution window opened by its function id, on the design file's payout table,
// with the pool delivered through the real dispatch and the hand-in read from the test server.

#include "social/LingqiContributeLayer.h"

#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "records/BagObject.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "records/RoleOneDayObject.h"
#include "tests/social/GuildFixture.h"
#include "tests/support/DrawnOrder.h"
#include "tests/support/NodeQueries.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/SpendOnce.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/StrokeLabel.h"
#include "ui/XColorText.h"
#include "ui/XItemView.h"
#include "ui/XTipView.h"

#include "family.pb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using L = LingqiContributeLayer;

// The payout table set up below has a row for this level only, so a test that moves the role to
// another level leaves the screen without a matching row.
constexpr int kLevel = 40;

// A null node or one of another type gives the marker text, because dynamic_cast of either yields
// null. A missing label then fails the comparison with a readable message instead of crashing the
// test.
std::string labelText(const engine::Node* node) {
    const auto* label = dynamic_cast<const engine::SystemFontLabel*>(node);
    return label ? label->string() : std::string("<no label>");
}

class LingqiContributeLayerTest : public guildtest::GuildTest {
protected:
    // Texts, frames, the payout table and the role level are in place before a test body runs, so
    // every test can open the screen straight away. The first five texts are the boss names from
    // the lowest stage to the highest; the tenth takes the gained amount and the eleventh is for a
    // hand-in without gain.
    LingqiContributeLayerTest() {
        texts({{"LingqiCon_1", "青铜兽"},
               {"LingqiCon_2", "白银兽"},
               {"LingqiCon_3", "黄金兽"},
               {"LingqiCon_4", "翡翠兽"},
               {"LingqiCon_5", "神兽"},
               {"LingqiCon_6", "帮会灵气"},
               {"LingqiCon_7", "捐献"},
               {"LingqiCon_8", "当前灵气"},
               {"LingqiCon_9", "获得"},
               {"LingqiCon_10", "捐献成功，帮会灵气增加%d"},
               {"LingqiCon_11", "捐献成功"}});
        frames({"com_bottom_bg.png", "lingqi_pic.png", "lingqi_boss.png", "com_num_icon.png", "lingqi_kedu_bg.png",
                "lingqi_kedu_bg2.png", "lingqi_kedu_0.png", "lingqi_kedu_1.png", "lingqi_kedu_2.png",
                "lingqi_kedu_3.png", "lingqi_kedu_4.png", "lingqi_arrow.png"});
        frames({"lingqi_item_bar.png", "lingqi_item_bar_s.png"}, 420, 110);
        // The payout for a role level with three (b), two (c) and one or no (d) hand-ins left.
        loadTables({guildtest::designTable(
            L::kPayoutTable, {{'a', guildtest::I}, {'b', guildtest::I}, {'c', guildtest::I}, {'d', guildtest::I}},
            {{kLevel, 101, 81, 61}})});
        screenkit::role()->level = kLevel;
    }

    // Every call adds a separate grid and never merges, so two calls with one id leave two stacks
    // of it in the bag. The screen is not told: a test that adds tokens after opening has to ask
    // the screen's methods again.
    static void holdTokens(int itemId, int count) {
        auto* grid = new BagObject();
        grid->sysId = itemId;
        grid->num = count;
        screenkit::store()->bagDataArray->addObject(grid);
    }
    // Sends the pool push, which also makes an open screen redraw its counts and payouts from the
    // store. It works without connect(), so tests that only look at the drawing skip the
    // connection.
    void pool(int spirit) {
        game::GFamily::Msg_120_36_ push;
        push.set_currentlingqi(spirit);
        reply(120, 36, push);
    }
    // Collects the offsets of the ruler segments present, in ascending order. The scan goes to
    // eight although there are five stages, so a segment too many is noticed as well as one
    // missing.
    std::vector<int> segments(L* screen) const {
        std::vector<int> tags;
        for (int k = 0; k < 8; ++k)
            if (byTag(L::kSegmentTag + k, screen))
                tags.push_back(k);
        return tags;
    }
};

TEST_F(LingqiContributeLayerTest, OpensByItsFunctionIdAndAsksForThePool) {
    // The connection comes before the opening, because the request for the pool is sent by the
    // opening itself.
    connect();
    L* screen = open<L>();
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(1u, sent(120, 34).size());
    game::GFamily::Msg_120_34_ answer;
    answer.set_currentlingqi(5000);
    reply(120, 34, answer);
    EXPECT_EQ(5000, screen->spirit());
    // The stages start at 2500, 5000, 7500 and 10000, and a start value already belongs to the
    // higher stage: 5000 is stage 3, not 2.
    EXPECT_EQ(3, screen->bossStage());
    EXPECT_EQ("5000", labelText(byTag(L::kSpiritTag, screen)));
    // A push that does not decode changes nothing.
    replyBytes(120, 36, "\xff\xff");
    // Both bytes of the push carry the varint continuation bit, so the first field tag never ends
    // and the protobuf parser rejects the message.
    EXPECT_TRUE(log.contains("parse game::GFamily::Msg_120_36_ error"));
    EXPECT_EQ(5000, screen->spirit());
}

// What the player sees of the left part: the contribute button above the bottom background, and
// the ruler's caption, the spirit value and the screen's caption side by side on one row.
TEST_F(LingqiContributeLayerTest, TheContributeButtonAndTheCaptionsAreSeen) {
    L* screen = open<L>();
    ASSERT_NE(nullptr, screen);
    pool(12000);
    // The background has no tag to ask for, so it is recognised as a direct child sprite at the
    // origin. Labels are filtered out because they can turn up among the sprites too. With several
    // matches the last one wins.
    engine::Node* bottom = nullptr;
    for (engine::Sprite* sprite : testsupport::nodesOfType<engine::Sprite>(screen))
        if (sprite->parent() == screen && !dynamic_cast<engine::SystemFontLabel*>(sprite) &&
            sprite->position() == engine::Point(0.f, 0.f))
            bottom = sprite;
    ASSERT_NE(nullptr, bottom);
    engine::MenuItem* contribute = buttonWithText("捐献", screen);
    ASSERT_NE(nullptr, contribute);
    // A higher drawing position means drawn later, hence on top: the background must not cover the
    // button.
    EXPECT_GT(testsupport::drawnAt(contribute), testsupport::drawnAt(bottom));

    // Listed from left to right, as the loop compares each node with its right neighbour. The
    // rectangles are in parent coordinates, so the comparison means something only while the three
    // share one parent.
    const engine::Node* row[] = {byText("当前灵气", screen), byTag(L::kSpiritTag, screen), byText("帮会灵气", screen)};
    for (const engine::Node* node : row)
        ASSERT_NE(nullptr, node);
    EXPECT_EQ("12000", labelText(row[1]));
    for (int i = 0; i + 1 < 3; ++i) {
        SCOPED_TRACE(i);
        const engine::Rect left = row[i]->boundsInParent();
        const engine::Rect right = row[i + 1]->boundsInParent();
        EXPECT_FLOAT_EQ(left.midY(), right.midY());
        EXPECT_LT(left.maxX(), right.minX());
    }
}

TEST_F(LingqiContributeLayerTest, ThePoolSetsTheBossStageItsRulerAndTheArrow) {
    struct Case {
        int spirit;
        int stage;
        const char* boss;
        engine::Color3 colour;
        const char* arrow; // null: hidden
    };
    L* screen = open<L>();
    ASSERT_NE(nullptr, screen);
    // The values sit at the edges of the stages, such as 2499 and 2500. One screen takes all cases
    // in turn, and the last drops from stage 5 to stage 1, so segments of a higher stage have to
    // be removed again and the hidden arrow has to come back.
    for (const Case& c : {Case{2499, 1, "青铜兽", {255, 255, 255}, "2500"},
                          Case{2500, 2, "白银兽", {4, 255, 0}, "5000"},
                          Case{7499, 3, "黄金兽", {51, 204, 255}, "7500"},
                          Case{7500, 4, "翡翠兽", {222, 69, 199}, "10000"},
                          Case{10000, 5, "神兽", {255, 119, 0}, nullptr},
                          Case{2000, 1, "青铜兽", {255, 255, 255}, "2500"}}) {
        SCOPED_TRACE(c.spirit);
        pool(c.spirit);
        EXPECT_EQ(c.stage, screen->bossStage());
        ASSERT_NE(nullptr, screen->bossName());
        EXPECT_EQ(c.boss, screen->bossName()->getString());
        EXPECT_EQ(c.colour, screen->bossName()->innerLabel()->color());
        // Stage s shows the segments 0 to s - 1; stage 3 gives 0, 1 and 2.
        std::vector<int> expected;
        for (int k = 0; k < c.stage; ++k)
            expected.push_back(k);
        EXPECT_EQ(expected, segments(screen));
        auto* first = dynamic_cast<engine::Sprite*>(byTag(L::kSegmentTag, screen));
        ASSERT_NE(nullptr, first);
        // The picture depends on the stage reached, not on the segment's place: at stage 4 even
        // the lowest segment shows lingqi_kedu_3.png.
        EXPECT_EQ(screenkit::frameNamed("lingqi_kedu_" + std::to_string(c.stage - 1) + ".png"), first->shownFrame());
        EXPECT_EQ(c.arrow != nullptr, screen->arrow()->isVisible());
        // The arrow names the pool at which the next stage starts, 5000 for a pool of 2500. The
        // last stage has no next one, so the arrow is hidden and its label is not checked.
        if (c.arrow) {
            EXPECT_EQ(c.arrow, labelText(screen->arrow()->childByTag(L::kArrowLabelTag)));
            // The arrow stands at the top of the reached stages on the ruler.
            EXPECT_FLOAT_EQ(L::kStageHeight * float(c.stage),
                            screen->arrow()->position().y - first->parent()->position().y);
        }
    }
}

TEST_F(LingqiContributeLayerTest, TheSpiritBandFollowsTheRoleLevel) {
    L* screen = open<L>();
    ASSERT_NE(nullptr, screen);
    // The pairs hold the last level of one band and the first of the next. The value goes from 3
    // at level 59 straight to 5 at level 60; there is no 4 between them.
    for (const auto& [level, band] :
         std::vector<std::pair<int, int>>{{26, 0}, {27, 1}, {44, 1}, {45, 2}, {54, 2}, {55, 3}, {59, 3}, {60, 5}}) {
        // The level changes while the screen is open and no push follows, so the method has to
        // read the role at each call and not keep a value from the opening.
        screenkit::role()->level = level;
        EXPECT_EQ(band, screen->getLingqiValue()) << level;
    }
}

TEST_F(LingqiContributeLayerTest, ThePayoutColumnFollowsTheHandInsLeftAndIsTruncatedPerGrade) {
    struct Case {
        int left;
        int amounts[4];
    };
    L* screen = open<L>();
    ASSERT_NE(nullptr, screen);
    // b 101, c 81, d 61 times 1.25, 1.5, 1.75 and 2.
    for (const Case& c : {Case{4, {126, 151, 176, 202}}, Case{3, {126, 151, 176, 202}},
                          Case{2, {101, 121, 141, 162}}, Case{1, {76, 91, 106, 122}}, Case{0, {76, 91, 106, 122}}}) {
        SCOPED_TRACE(c.left);
        // The count goes into the store before the push, since the push is what redraws the labels
        // from it.
        screenkit::store()->roleOneDayObject->familyLingQiCount = c.left;
        pool(100);
        EXPECT_EQ(std::to_string(c.left), labelText(byTag(L::kCountTag, screen)));
        for (int grade = 0; grade < L::kGradeCount; ++grade) {
            EXPECT_EQ(std::to_string(c.amounts[grade]), labelText(byTag(L::kPayoutTag + grade, screen))) << grade;
            // The gain is the same for each grade and matches the band of level 40, which lies
            // between 27 and 44.
            EXPECT_EQ("1", labelText(byTag(L::kGainTag + grade, screen))) << grade;
        }
    }
    // A level without a row keeps the amounts shown.
    screenkit::role()->level = kLevel + 1;
    screenkit::store()->roleOneDayObject->familyLingQiCount = 3;
    pool(100);
    // 122 is what the last case left, 61 * 2. With three hand-ins left, column b of the level 40
    // row would have shown 202 instead.
    EXPECT_EQ("122", labelText(byTag(L::kPayoutTag + 3, screen)));
}

TEST_F(LingqiContributeLayerTest, WithoutTokensGradeZeroIsSelected) {
    L* screen = open<L>();
    ASSERT_NE(nullptr, screen);
    // Checked before any push: the opening alone has to set the selection and place its bar.
    EXPECT_EQ(0, screen->selectedGrade());
    EXPECT_EQ(L::rowCentre(0), screen->selectionBar()->position());
    pool(0);
    for (int grade = 0; grade < L::kGradeCount; ++grade) {
        auto* cell = dynamic_cast<XItemView*>(byTag(L::kTokenCellTag + grade, screen));
        ASSERT_NE(nullptr, cell) << grade;
        // A grade with no tokens still shows its item, with a count of zero.
        EXPECT_EQ(L::kTokenIds[grade], cell->itemId());
        EXPECT_EQ(0, cell->count());
    }
}

TEST_F(LingqiContributeLayerTest, BagCountsAreSummedAndTheHighestHeldGradeIsSelected) {
    // Grade 1 lies in two stacks with another grade between them, 3 + 4 = 7. Grade 0 has more
    // tokens, 9, yet the higher grade is selected: the grade decides, not the amount.
    holdTokens(L::kTokenIds[1], 3);
    holdTokens(L::kTokenIds[0], 9);
    holdTokens(L::kTokenIds[1], 4);
    L* screen = open<L>();
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(7, screen->getLingPaiNum(L::kTokenIds[1]));
    EXPECT_EQ(1, screen->selectedGrade());
    EXPECT_EQ(L::rowCentre(1), screen->selectionBar()->position());
    pool(0);
    auto* cell = dynamic_cast<XItemView*>(byTag(L::kTokenCellTag + 1, screen));
    ASSERT_NE(nullptr, cell);
    EXPECT_EQ(7, cell->count());

    // Grade 2 is still empty, so the search must not stop at the first gap. The token arrives
    // after the opening, which shows that the bag is read at the call.
    holdTokens(L::kTokenIds[3], 1);
    EXPECT_EQ(3, screen->getHighestLingIndex());
}

TEST_F(LingqiContributeLayerTest, TheChosenGradesTokenIsHandedInAndTheReplyTellsTheGain) {
    connect();
    L* screen = open<L>();
    ASSERT_NE(nullptr, screen);
    // The long loading box waits for the pool.
    reply(120, 34, game::GFamily::Msg_120_34_());
    // With no tokens held the screen starts on grade 0, so the tap really changes the choice.
    tap(byTag(L::kRowTag + 2, screen));
    EXPECT_EQ(2, screen->selectedGrade());
    EXPECT_EQ(L::rowCentre(2), screen->selectionBar()->position());

    // Three presses in a row must lead to one request, so that a quick player does not hand in
    // more than one token. The button is looked up anew for each press.
    testsupport::pressThrice(driver, scene(), [&] { tap(buttonWithText("捐献")); });
    const std::vector<testserver::Request> handIns = sent(120, 13);
    ASSERT_EQ(1u, handIns.size());
    game::GFamily::Msg_120_13 request;
    ASSERT_TRUE(request.ParseFromString(handIns[0].body));
    // The request carries the token's item id, not the grade index.
    EXPECT_EQ(L::kTokenIds[2], request.lingpai());

    game::GFamily::Msg_120_13_ gained;
    gained.set_currentlingqi(30);
    reply(120, 13, gained);
    game::GFamily::Msg_120_13_ nothing;
    nothing.set_currentlingqi(0);
    reply(120, 13, nothing);
    // A gain of 30 is filled into the first text; a gain of zero takes the text without a number.
    EXPECT_EQ((std::vector<std::string>{"捐献成功，帮会灵气增加30", "捐献成功"}), tips());
    // The pool follows the pushes, not the hand-in's answer.
    EXPECT_EQ(0, screen->spirit());
}

} // namespace
