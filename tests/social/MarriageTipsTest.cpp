// The marriage tips: the level an intimacy gives in the "marriage" table, the player's own popup
// with its divorce and flower buttons, and another player's couple tip drawn from its reply.

#include "data/ConfigDataHelper.h"
#include "records/GlobalDataHelper.h"
#include "ui/SceneManager.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/scene/Sprite.h"
#include "records/CouplesObject.h"
#include "social/MarriageLevels.h"
#include "social/MarriedRankTipLayer.h"
#include "social/MarriedTipLayer.h"
#include "social/SocialWindows.h"
#include "tests/competition/CardFixture.h"
#include "tests/support/NodeQueries.h"
#include "tests/support/SpendOnce.h"
#include "data/WindowRegistry.h"
#include "ui/XColorText.h"
#include "ui/YesNoDialog.h"

#include "marry.pb.h"

#include <array>

namespace {

using cardtest::CardTest;
using cardtest::designRow;

// The constructor writes the texts, two attributes and one ring, but no level rows and no couple,
// so a test can look at the empty state first and then call levels() and marry().
class MarriageTipsTest : public CardTest {
protected:
    MarriageTipsTest() {
        texts({{"MarriedRankTipLayer_1", "丈夫:%s"},
               {"MarriedRankTipLayer_2", "妻子:%s"},
               {"MarriedRankTipLayer_3", "Lv%d"},
               {"YesNoDialog_1", "确定"},
               {"YesNoDialog_2", "取消"}});
        // The ids 1 and 2 are the numbers before the underscore in the bonus strings of levels();
        // the first is expected as a plain number, the second as a percentage.
        designRow("attribute", {{"a", "1"}, {"b", "攻击"}, {"c", "1"}});
        designRow("attribute", {{"a", "2"}, {"b", "暴击率"}, {"c", "2"}});
        designRow("401Item", {{"a", "46441"}, {"b", "46441"}, {"c", "同心戒"}, {"n", "4"}});
    }
    // Rows (level, intimacy of the level, bound) with the bonuses of the first ring.
    static void levels(const std::vector<std::array<int, 3>>& rows) {
        const std::string table = "marriage";
        // Row {10, 0, 100} gets the bonuses "1_100,2_0.05": attribute 1 grows with the level,
        // attribute 2 stays at 0.05.
        for (const auto& row : rows)
            designRow(table, {{"a", std::to_string(row[0])},
                              {"b", std::to_string(row[1])},
                              {"c", std::to_string(row[2])},
                              {"d", "1_" + std::to_string(row[0] * 10) + ",2_0.05"}});
    }
    // Writes the partner straight into the shared record, with no server message. An open popup is
    // not told, so the tests make a new one after a change.
    static void marry(int intimacy) {
        CouplesObject* couple = GlobalDataHelper::sharedGlobalDataHelper()->couplesObject;
        couple->rid = 8001;
        couple->name = "月儿";
        couple->ringId = 46441;
        couple->intimacy = intimacy;
        couple->job = 2;
        couple->sex = 2;
    }
    // The own popup as the character sheet shows it: in its side frame inside the function layer.
    MarriedTipLayer* openOwn() {
        // Each call adds a function layer of its own under the same tag. The tests that expect no
        // layer with that tag afterwards therefore open the popup once only.
        engine::Node* functionLayer = engine::Layer::create();
        scene()->addChild(functionLayer, 10, SceneManager::kFuncLayerTag);
        auto* popup =
            dynamic_cast<MarriedTipLayer*>(WindowRegistry::shared().createPart(SocialWindows::kMarriedTipPart, nullptr, 0));
        if (popup)
            functionLayer->addChild(popup);
        // The frame is stepped even when no popup was made, and the null goes back to the caller.
        driver.step();
        return popup;
    }
    // Compares frame pointers, not names. A name the atlas does not know counts as not shown.
    static bool hasFrame(engine::Node* root, const char* name) {
        engine::SpriteFrame* wanted = engine::FrameAtlas::shared().frameNamed(name);
        for (auto* sprite : testsupport::nodesOfType<engine::Sprite>(root))
            if (wanted && sprite->shownFrame() == wanted)
                return true;
        return false;
    }
};

TEST_F(MarriageTipsTest, TheLevelOfAnIntimacyFollowsTheBoundsOfTheTable) {
    EXPECT_EQ(-1, marriagelevels::levelIndex(50));
    levels({{1, 0, 100}, {2, 100, 300}, {3, 300, -1}});
    // The lower end of a row belongs to it and its bound does not: 99 is still index 0, while 100
    // is index 1. The bound -1 leaves the last row open upwards, so 100000 gives 2.
    const std::pair<int, int> cases[] = {{0, 0}, {99, 0}, {100, 1}, {299, 1}, {300, 2}, {100000, 2}};
    for (auto [intimacy, index] : cases)
        EXPECT_EQ(index, marriagelevels::levelIndex(intimacy)) << intimacy;

    // Without a top row an intimacy above every bound takes the first row.
    ConfigDataHelper::sharedConfigDataHelper()->marriageArray->removeAllObjects(true);
    // Now 500 lies past the last bound, 200, and gives index 0, not the last row; 150 still finds
    // its own row.
    levels({{1, 0, 100}, {2, 100, 200}});
    EXPECT_EQ(0, marriagelevels::levelIndex(500));
    EXPECT_EQ(1, marriagelevels::levelIndex(150));

    // A rate is shown as a percentage; a ring that is none of the three gives no lines.
    XDataDictionary* first = marriagelevels::row(0);
    // The row of level 1 holds "1_10,2_0.05", so 10 is printed as it is and 0.05 becomes 5%.
    EXPECT_EQ((std::vector<std::string>{"</cyel攻击> 10", "</cyel暴击率> 5%"}),
              marriagelevels::bonusLines(first, 46441));
    EXPECT_TRUE(marriagelevels::bonusLines(first, 46440).empty());
}

TEST_F(MarriageTipsTest, TheOwnPopupShowsTheLevelsAndCountsTheRowsForTheTopLevel) {
    // Nobody is married yet. The missing partner decides this, not the empty table: with a partner
    // and no rows, the end of this test still gets a popup.
    EXPECT_EQ(nullptr, openOwn());
    levels({{10, 0, 100}, {20, 100, 300}, {30, 300, -1}});
    marry(150);
    MarriedTipLayer* popup = openOwn();
    ASSERT_NE(nullptr, popup);
    // The top level is the number of rows, 3, and not the 30 in the level column. Intimacy 150
    // falls in the second row, hence Lv20 now, Lv30 next and 300 as the bound to reach.
    EXPECT_NE(nullptr, byText("Maks:Lv3", popup));
    EXPECT_NE(nullptr, byText("Lv20", popup));
    EXPECT_NE(nullptr, byText("Lv30", popup));
    EXPECT_NE(nullptr, byText("300", popup));
    EXPECT_NE(nullptr, byText("同心戒", popup));
    // Two bonus lines for each of the two levels; at the top level only one pair is left.
    EXPECT_EQ(4u, testsupport::nodesOfType<XColorText>(popup).size());
    EXPECT_FALSE(hasFrame(popup, "com_yimanji.png"));

    // At the top level the next side shows the full mark instead.
    popup->removeFromParent(true);
    // 5000 falls in the open last row, which has no row after it.
    marry(5000);
    popup = openOwn();
    EXPECT_TRUE(hasFrame(popup, "com_yimanji.png"));
    EXPECT_EQ(nullptr, byText("Intimasi", popup));
    EXPECT_EQ(2u, testsupport::nodesOfType<XColorText>(popup).size());

    // An empty table shows no level.
    popup->removeFromParent(true);
    ConfigDataHelper::sharedConfigDataHelper()->marriageArray->removeAllObjects(true);
    popup = openOwn();
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ(nullptr, byText("Skrg", popup));
    EXPECT_NE(nullptr, buttonWithText("Cerai", popup));
}

// The captions of the two levels stand on their places as their centres, so that each stays clear
// of the value written right of it and no text of the popup runs into another.
TEST_F(MarriageTipsTest, TheOwnPopupsCaptionsStandClearOfTheirValues) {
    levels({{10, 0, 100}, {20, 100, 300}, {30, 300, -1}});
    marry(150);
    MarriedTipLayer* popup = openOwn();
    ASSERT_NE(nullptr, popup);
    // Both corners are converted and then sorted by min and abs, so the rectangle has a positive
    // size whichever way the axes run on the screen.
    auto onScreen = [](engine::Node* node) {
        const engine::Point a = node->localToWorld({0.f, 0.f});
        const engine::Point b = node->localToWorld({node->contentSize().width, node->contentSize().height});
        return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    };
    const std::vector<engine::SystemFontLabel*> labels = testsupport::nodesOfType<engine::SystemFontLabel>(popup);
    int captions = 0;
    for (engine::SystemFontLabel* caption : labels) {
        const std::string text = caption->string();
        if (text != "Skrg" && text != "Brktnya" && text != "Intimasi")
            continue;
        ++captions;
        // Holds only if the label is anchored at its horizontal centre; one anchored at its left
        // edge would be off by half its width.
        EXPECT_NEAR(onScreen(caption).midX(), caption->parent()->localToWorld(caption->position()).x, 0.5f) << text;
        for (engine::SystemFontLabel* other : labels)
            if (other != caption && !other->string().empty()) {
                EXPECT_FALSE(onScreen(caption).intersects(onScreen(other))) << text << " runs into " << other->string();
            }
    }
    // Keeps the loop from passing without having checked a caption. Four labels share three texts,
    // so at least one text is drawn twice.
    EXPECT_EQ(4, captions);
}

TEST_F(MarriageTipsTest, DivorceIsAskedThenSentAndItsReplyClosesTheFunctionLayer) {
    connect();
    levels({{1, 0, 100}, {2, 100, -1}});
    marry(40);
    MarriedTipLayer* popup = openOwn();
    ASSERT_NE(nullptr, popup);
    tap(buttonWithText("Cerai", popup));
    auto* dialog = testsupport::firstNodeOfType<YesNoDialog>(scene());
    ASSERT_NE(nullptr, dialog);
    // The first tap only opens the question; nothing may go out before the yes button.
    EXPECT_TRUE(sent(270, 3).empty());
    tap(byTag(YesNoDialog::kYesButtonTag, dialog));
    // Asked again, once the loading box has given up: the divorce still waits for its answer.
    testsupport::outlastLoadingBox(driver, scene());
    tap(buttonWithText("Cerai", popup));
    // The second dialog is optional here: whether the popup refuses to ask again or asks and then
    // drops the answer, just one request may have been sent.
    if (auto* again = testsupport::firstNodeOfType<YesNoDialog>(scene()))
        tap(byTag(YesNoDialog::kYesButtonTag, again));
    ASSERT_EQ(1u, sent(270, 3).size());
    EXPECT_TRUE(sent(270, 3).front().body.empty());

    // An empty body is enough as the answer. The popup goes with the function layer, so it must
    // not be used after this.
    replyBytes(270, 3, "");
    EXPECT_EQ(nullptr, scene()->childByTag(SceneManager::kFuncLayerTag));
}

TEST_F(MarriageTipsTest, FlowersCloseTheFunctionLayerAndOpenTheScriptsScreenForThePartner) {
    startScripts();
    levels({{1, 0, 100}, {2, 100, -1}});
    marry(520);
    MarriedTipLayer* popup = openOwn();
    ASSERT_NE(nullptr, popup);
    tap(buttonWithText("Beri Bunga", popup));
    // The intimacy, the id and the name are those marry() wrote. Unlike the divorce, this needs no
    // connection and no reply: the layer closes at the tap.
    EXPECT_EQ("openFlowerSendLayer(520,2,2,8001,月儿)", scriptCalls());
    EXPECT_EQ(nullptr, scene()->childByTag(SceneManager::kFuncLayerTag));
}

TEST_F(MarriageTipsTest, TheCoupleTipAsksForThePlayersMarriageAndDrawsTheReply) {
    connect();
    levels({{1, 0, 100}, {2, 100, 300}, {3, 300, -1}});
    auto* tip = dynamic_cast<MarriedRankTipLayer*>(
        WindowRegistry::shared().createRolePart(WindowRegistry::kMarriedRankTip, 4242));
    ASSERT_NE(nullptr, tip);
    scene()->addChild(tip, 20);
    driver.step();
    // The role id given to createRolePart comes back in the request, which shows that the tip asks
    // for that player and not for the own one.
    EXPECT_EQ((std::vector<long long>{4242}), sentRids<game::GMarry::Msg_270_16>(270, 16));

    game::GMarry::Msg_270_16_ none;
    // The answer for a player without a partner: this name and no other field set. The tip then
    // draws nothing at all.
    none.set_name("无");
    reply(270, 16, none);
    EXPECT_TRUE(tip->children().empty());

    game::GMarry::Msg_270_16_ married;
    married.set_rid(4243);
    married.set_name("阿牛");
    married.set_ringid(46441);
    // 120 falls in the second row, so the tip shows Lv2, the next level Lv3 and the bound 300. Sex
    // 1 picks the husband text.
    married.set_intimacy(120);
    married.set_sex(1);
    reply(270, 16, married);
    EXPECT_NE(nullptr, byText("丈夫:阿牛", tip));
    EXPECT_NE(nullptr, byText("Lv2", tip));
    EXPECT_NE(nullptr, byText("Lv3", tip));
    EXPECT_NE(nullptr, byText("120", tip));
    EXPECT_NE(nullptr, byText("300", tip));

    // Both bytes have the continuation bit set, so the first varint never ends and protobuf cannot
    // parse the message. The tip keeps what the last good reply drew.
    replyBytes(270, 16, "\xff\xff");
    EXPECT_TRUE(log.contains("parse game::GMarry::Msg_270_16_ error"));
    EXPECT_NE(nullptr, byText("丈夫:阿牛", tip));
}

} // namespace
