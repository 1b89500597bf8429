/*
 * Checks the ranking list on its own, fed with made-up entries instead of a server reply. The
 * tests page through the list, select rows and confirm a challenge, then compare the page state,
 * the details card and the request sent. The own-server and cross-server forms share one class and
 * differ in the source of the own rank, the details panel and the challenge buttons.
 */
#include "competition/ArenaRankLayer.h"
#include "competition/KuaFuRoleInfoLayer.h"
#include "competition/RoleInfoLayer.h"

#include "engine/ui/MenuItem.h"
#include "engine/ui/TableCell.h"
#include "records/RoleBattleObject.h"
#include "records/RoleObject.h"
#include "tests/competition/ArenaFixture.h"
#include "ui/XYesNoTipDialog.h"

#include <gtest/gtest.h>

namespace {

using arenatest::ArenaFixture;

// Builds entry lists and shows a ranking layer straight on the scene, without the arena that
// normally opens it.
class ArenaRankLayerTest : public ArenaFixture {
protected:
    // Entry i has id 1000 + i and name R followed by i, so an id or name seen on screen tells the
    // position in the list.
    static ArenaRankLayer::Entries entries(int count) {
        ArenaRankLayer::Entries list;
        for (int i = 0; i < count; ++i)
            list.push_back({{"id", std::to_string(1000 + i)}, {"name", "R" + std::to_string(i)}, {"level", "40"}});
        return list;
    }
    ArenaRankLayer* show(const ArenaRankLayer::Entries& list, bool cross = false) {
        ArenaRankLayer* ranking = ArenaRankLayer::create(list, cross);
        if (ranking)
            scene()->addChild(ranking);
        driver.step();
        return ranking;
    }
    // A missing button counts as disabled, so a false result does not prove that the button
    // exists.
    static bool nextEnabled(ArenaRankLayer* r) { return r->nextButton() && r->nextButton()->isEnabled(); }
    static bool previousEnabled(ArenaRankLayer* r) { return r->previousButton() && r->previousButton()->isEnabled(); }
    // Taps past the loading box of the details' role look-up.
    void press(engine::Node* node) {
        SceneManager::sharedSceneManager()->hideQuickLoading();
        tap(node);
    }
    void next(ArenaRankLayer* r) { press(r->nextButton()); }
};

// 23 entries make four full pages and a last one of three. pageCount is the number of rows on the
// current page, not the number of pages.
TEST_F(ArenaRankLayerTest, PagesThroughTwentyThree) {
    ArenaRankLayer* ranking = show(entries(23));
    ASSERT_NE(nullptr, ranking);
    EXPECT_FALSE(previousEnabled(ranking));
    for (int page = 0; page < 4; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(page, ranking->page());
        EXPECT_EQ(5, ranking->pageCount());
        EXPECT_TRUE(nextEnabled(ranking));
        // Ranks run on across pages: page 3 starts at 3 * 5 + 1 = 16, and its first entry has id
        // 1015.
        EXPECT_NE(nullptr, byText(std::to_string(page * 5 + 1), ranking->table()));
        // Each page shows the details of its first entry.
        auto* card = dynamic_cast<RoleInfoLayer*>(ranking->childByTag(ArenaRankLayer::kDetailsTag));
        ASSERT_NE(nullptr, card);
        EXPECT_EQ(1000 + page * 5, card->roleId());
        EXPECT_TRUE(card->embedded());
        next(ranking);
    }
    EXPECT_EQ(4, ranking->page());
    EXPECT_EQ(3, ranking->pageCount());
    EXPECT_FALSE(nextEnabled(ranking));
    EXPECT_TRUE(previousEnabled(ranking));
    EXPECT_NE(nullptr, byText("R22", ranking->table()));
    press(ranking->previousButton());
    EXPECT_EQ(3, ranking->page());
    // Turning back selects the first row of the page again.
    EXPECT_EQ(0, ranking->selected());
}

TEST_F(ArenaRankLayerTest, OnePageAHundredAndNone) {
    ArenaRankLayer* five = show(entries(5));
    ASSERT_NE(nullptr, five);
    // With exactly one full page the next button is still enabled, but pressing it stays on page
    // 0.
    EXPECT_TRUE(nextEnabled(five));
    five->menuCallBack(five->nextButton());
    EXPECT_EQ(0, five->page());
    five->removeFromParent();

    // Only the first 100 of the 130 entries can be reached: 19 presses lead to page 19, which
    // holds ranks 96 to 100 and is the last.
    ArenaRankLayer* many = show(entries(130));
    ASSERT_NE(nullptr, many);
    for (int page = 0; page < 19; ++page)
        many->menuCallBack(many->nextButton());
    EXPECT_EQ(19, many->page());
    EXPECT_FALSE(nextEnabled(many));
    EXPECT_NE(nullptr, byText("100", many->table()));
    many->removeFromParent();

    screenkit::store()->roleBattleObject->competeOrder = 0;
    ArenaRankLayer* none = show({});
    ASSERT_NE(nullptr, none);
    EXPECT_EQ(0, none->pageCount());
    EXPECT_EQ(nullptr, none->childByTag(ArenaRankLayer::kDetailsTag));
    // The own-server list prints the stored order as it is, even 0, while the cross-server list
    // has a word for an absent player.
    EXPECT_EQ("0", none->ownRankLabel()->string());
    EXPECT_FALSE(nextEnabled(none));
}

TEST_F(ArenaRankLayerTest, TheOwnRowCannotBeChallengedAndSelectingShowsDetails) {
    // Id 1002 is the entry at index 2. Its challenge button is still there but disabled.
    screenkit::role()->rid = 1002;
    screenkit::store()->roleBattleObject->competeOrder = 3;
    ArenaRankLayer* ranking = show(entries(5));
    ASSERT_NE(nullptr, ranking);
    EXPECT_EQ("3", ranking->ownRankLabel()->string());
    ASSERT_NE(nullptr, item(ranking->table(), ArenaRankLayer::kChallengeTag + 2));
    EXPECT_FALSE(item(ranking->table(), ArenaRankLayer::kChallengeTag + 2)->isEnabled());
    EXPECT_TRUE(item(ranking->table(), ArenaRankLayer::kChallengeTag + 1)->isEnabled());
    ranking->tableCellTouched(ranking->table(), ranking->table()->cellAtIndex(3));
    EXPECT_EQ(3, ranking->selected());
    auto* card = dynamic_cast<RoleInfoLayer*>(ranking->childByTag(ArenaRankLayer::kDetailsTag));
    ASSERT_NE(nullptr, card);
    EXPECT_EQ(1003, card->roleId());
    // Choosing another row must replace the old card; a second one would be left underneath.
    EXPECT_EQ(1u, testsupport::nodesOfType<RoleInfoLayer>(ranking).size());
}

TEST_F(ArenaRankLayerTest, TheChallengeAsksAtThePriceAndGoesOnce) {
    connect();
    // The list stands in its sub-screen frame, which the challenge closes.
    engine::Retained<engine::Node> frame(engine::Node::create());
    scene()->addChild(frame.get());
    ArenaRankLayer* ranking = ArenaRankLayer::create(entries(3));
    ASSERT_NE(nullptr, ranking);
    frame->addChild(ranking);
    driver.step();
    int told = 0;
    ranking->setChallengeSent([&told] { ++told; });
    press(item(ranking->table(), ArenaRankLayer::kChallengeTag));
    auto* dialog = testsupport::firstNodeOfType<XYesNoTipDialog>(scene());
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ(11, dialog->tipKind());
    EXPECT_EQ(ArenaRankLayer::kChallengeTag, dialog->tag());
    EXPECT_NE(std::string::npos, textBelow(dialog).find("Fight for 30?"));
    // The challenge removes the frame and the list with it. This reference keeps the list alive
    // for the second call and the checks after it.
    engine::Retained<ArenaRankLayer> keep(ranking);
    ranking->yesNoDialogClicked(dialog);
    // A second confirmation must neither send again nor run the callback again.
    ranking->yesNoDialogClicked(dialog);
    ASSERT_EQ(1u, sent(190, 1).size());
    // The bytes 0xe8 0x07 are 104 + 7 * 128 = 1000, the id of the first row.
    EXPECT_EQ(std::string("\x08\xe8\x07\x10\x01\x18\x01", 7), sent(190, 1)[0].body);
    EXPECT_EQ(1, told);
    EXPECT_EQ(nullptr, frame->parent());
}

TEST_F(ArenaRankLayerTest, TheCrossServerOwnRankAndPanel) {
    // Id 5 is not among 1000 to 1039, so the player starts out absent from the list.
    screenkit::role()->rid = 5;
    ArenaRankLayer::Entries list = entries(40);
    ArenaRankLayer* absent = show(list, true);
    ASSERT_NE(nullptr, absent);
    EXPECT_EQ("none", absent->ownRankLabel()->string());
    EXPECT_NE(nullptr, dynamic_cast<KuaFuRoleInfoLayer*>(absent->childByTag(ArenaRankLayer::kDetailsTag)));
    EXPECT_EQ(nullptr, item(absent->table(), ArenaRankLayer::kChallengeTag));
    absent->removeFromParent();
    list[36]["id"] = "5";
    ArenaRankLayer* present = show(list, true);
    ASSERT_NE(nullptr, present);
    // The own rank is the position in the list, index 36 + 1. That row is on page 7 while page 0
    // is shown, so the whole list is searched and not just the visible rows.
    EXPECT_EQ("37", present->ownRankLabel()->string());
}

} // namespace
