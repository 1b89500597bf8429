// The item tip of the bag screen: its buttons by the design rows, what each button sends or opens,
// the questions before valuable sales, and that an action is sent only while the cell still holds
// the piece the tip was opened with.

#include "bag.pb.h"
#include "character/PackShowChangeNameLayer.h"
#include "character/PackShowDialogLayer.h"
#include "records/PetObject.h"
#include "character/ShowPropScrollViewLayer.h"
#include "records/TeamDataObject.h"
#include "engine/ui/MenuItem.h"
#include "equip.pb.h"
#include "tests/character/BagFixture.h"
#include "ui/YesNoDialog.h"

#include <cmath>

namespace {

using namespace bagtest;

using Buttons = std::vector<ShowPropScrollViewLayer::Button>;

// Checks tips in two ways: some are built straight from a record and only their button layout is
// read, others are opened by a tap on a bag cell and their buttons pressed. The second kind then
// compares the requests sent, or the dialog or question that opened.
class ItemTipTest : public BagTest {
protected:
    // The buttons the page shows, left to right: (x, tag).
    static Buttons shown(ShowPropScrollViewLayer* page) {
        // Rounding the float positions lets them be compared exactly with the whole numbers in the
        // tables. The tree order says nothing about the place on screen, hence the sort by x.
        Buttons buttons;
        for (engine::MenuItem* item : testsupport::nodesOfType<engine::MenuItem>(page))
            buttons.push_back({int(std::lround(item->position().x)), item->tag()});
        std::sort(buttons.begin(), buttons.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
        return buttons;
    }
    // Opens the tip of bag cell n by a tap, as the player does.
    ShowPropScrollViewLayer* tipOf(PackLayer* bag, int n) {
        // Returns the first tip found under the bag, or null if the tap opened none. An older tip
        // that is still open could be returned instead, so close it before opening the next.
        tapAt(cell(bag, n));
        return testsupport::firstNodeOfType<ShowPropScrollViewLayer>(bag);
    }
    // Null means that the tip does not offer this button.
    engine::MenuItem* button(ShowPropScrollViewLayer* page, int tag) {
        for (engine::MenuItem* item : testsupport::nodesOfType<engine::MenuItem>(page))
            if (item->tag() == tag)
                return item;
        return nullptr;
    }
    YesNoDialog* question() { return testsupport::firstNodeOfType<YesNoDialog>(scene()); }
};

// Tag 10 follows the usable column, 11 the sellable one and 15 the synthesis one. A team takes 15
// away, and an item with synthesis alone shows nothing. The places depend on the number of
// buttons: three stand at -150, 0 and 150, two at -90 and 90, one at 0.
TEST_F(ItemTipTest, ItemButtonsFollowTheirRowsAndTheTeam) {
    struct Case {
        int sellable, usable, synthesis;
        bool team;
        Buttons expected;
    };
    const Case cases[] = {
        {1, 1, 1, false, {{-150, 10}, {0, 15}, {150, 11}}},
        {1, 1, 1, true, {{-90, 10}, {90, 11}}},
        {1, 1, 0, false, {{-90, 10}, {90, 11}}},
        {1, 0, 1, false, {{-90, 15}, {90, 11}}},
        {1, 0, 0, false, {{0, 11}}},
        {0, 1, 1, false, {{-90, 10}, {90, 15}}},
        {0, 1, 0, false, {{0, 10}}},
        {0, 0, 1, false, {}},
    };
    // Each case gets an id of its own, 40900 to 40907, so no case reads the design row of another.
    int id = 40900;
    for (const Case& c : cases) {
        SCOPED_TRACE(id);
        designRow("401Item", {{"a", std::to_string(id)},
                              {"b", "1"},
                              {"l", std::to_string(c.sellable)},
                              {"m", std::to_string(c.usable)},
                              {"j", std::to_string(c.synthesis)}});
        // Only the presence of team data matters here; the object stays as constructed.
        store()->setTeamData(c.team ? new TeamDataObject() : nullptr);
        BagObject record;
        // The id moves on only here, after the row above was written with the same value.
        record.sysId = id++;
        record.num = 1;
        // The page is never added to a scene and no frame is run: the buttons must be in place as
        // soon as it is created.
        ShowPropScrollViewLayer* page = ShowPropScrollViewLayer::createWithButton(1, &record, 1);
        ASSERT_NE(nullptr, page);
        EXPECT_EQ(c.expected, shown(page));
    }
    store()->setTeamData(nullptr);
    BagObject unknown;
    // An item without a design row gets a tip with no buttons.
    unknown.sysId = kNoRowItem;
    EXPECT_EQ(Buttons{}, shown(ShowPropScrollViewLayer::createWithButton(1, &unknown, 1)));
}

// Worn or not is decided by the unit id, not the item id: the fashion piece with unit 60 can be
// equipped, the one with unit 50 is in the worn set and can be taken off. Three buttons stand at
// 140 here, not at 150 as for items.
TEST_F(ItemTipTest, EquipmentButtonsFollowWornSellableAndFashion) {
    setWorn({{9, goods(0, kFashion, 50)}, {8, goods(0, kSword, 51)}});
    struct Case {
        int sysId;
        long long unitId;
        Buttons expected;
    };
    const Case cases[] = {
        {kFashion, 60, {{-140, 12}, {0, 14}, {140, 11}}}, // in the bag, sellable, fashion
        {kSword, 61, {{-90, 12}, {90, 11}}},              // sellable
        {kHelmet, 62, {{0, 12}}},                         // not sellable
        {kFashion, 50, {{-90, 13}, {90, 14}}},            // worn fashion
        {kSword, 51, {{0, 13}}},                          // worn
        {99999, 63, {{0, 12}}},                           // no row: equip only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unitId);
        BagObject record;
        record.sysId = c.sysId;
        record.unitId = c.unitId;
        record.num = 1;
        // The last argument 2 asks for the equipment buttons; the item test above passes 1. With
        // 2, even a piece without a row keeps its equip button.
        EXPECT_EQ(c.expected, shown(ShowPropScrollViewLayer::createWithButton(1, &record, 2)));
    }
}

// With five potions in the cell, neither button sends anything by itself; the count has to be
// chosen first.
TEST_F(ItemTipTest, UseAndSellOfAStackOpenTheQuantityDialog) {
    setBag(20, 48, {goods(0, kPotion, 1, 5)});
    setWorn({});
    connect();
    PackLayer* bag = openBag();
    for (int tag : {ShowPropScrollViewLayer::kUseTag, ShowPropScrollViewLayer::kSellTag}) {
        ShowPropScrollViewLayer* tip = tipOf(bag, 0);
        ASSERT_NE(nullptr, tip);
        tap(button(tip, tag));
        // The tip gives way to the dialog, unlike with a yes/no question, where it stays open.
        EXPECT_EQ(nullptr, bag->childByTag(PackLayer::kTipTag));
        auto* dialog = testsupport::firstNodeOfType<PackShowDialogLayer>(bag);
        ASSERT_NE(nullptr, dialog);
        EXPECT_EQ(tag == ShowPropScrollViewLayer::kUseTag ? PackShowDialogLayer::kUse : PackShowDialogLayer::kSell,
                  dialog->kind());
        // The dialog has to be gone before the second round, or the search by type could find it
        // again.
        dialog->closeCallBack();
        driver.step();
    }
    // Opening and closing both dialogs must leave no request behind.
    EXPECT_TRUE(sent(80, 8).empty());
    EXPECT_TRUE(sent(80, 3).empty());
}

// The two swords differ only in strength level, so the question for cell 2 comes from the level
// and not from the item.
TEST_F(ItemTipTest, SellingOneAsksForValuablePiecesOnly) {
    game::MGoodObj plusOne = goods(2, kSword, 3);
    plusOne.mutable_equipattr()->set_strengthlevel(1);
    setBag(20, 48, {goods(0, kRing, 1), goods(1, kSword, 2), plusOne});
    setWorn({});
    connect();
    PackLayer* bag = openBag();

    // The purple ring and the strengthened sword ask first; the tip stays open until the answer.
    for (int n : {0, 2}) {
        SCOPED_TRACE(n);
        ShowPropScrollViewLayer* tip = tipOf(bag, n);
        ASSERT_NE(nullptr, tip);
        ASSERT_NE(nullptr, button(tip, ShowPropScrollViewLayer::kSellTag));
        tap(button(tip, ShowPropScrollViewLayer::kSellTag));
        YesNoDialog* ask = question();
        ASSERT_NE(nullptr, ask);
        EXPECT_EQ(ShowPropScrollViewLayer::kSellConfirmTag, ask->tag());
        EXPECT_EQ("ShowPropScrollViewLayer_6", ask->message());
        EXPECT_NE(nullptr, bag->childByTag(PackLayer::kTipTag));
        tap(ask->yesButton());
        // Yes closes the tip together with the question.
        EXPECT_EQ(nullptr, bag->childByTag(PackLayer::kTipTag));
        reply(80, 3, game::GBag::Msg_80_3_());
    }
    // The plain white sword goes at once.
    tap(button(tipOf(bag, 1), ShowPropScrollViewLayer::kSellTag));
    EXPECT_EQ(nullptr, question());
    const auto sales = sent(80, 3);
    ASSERT_EQ(3u, sales.size());
    std::vector<std::pair<int, int>> what;
    for (const auto& sale : sales) {
        const auto body = decoded<game::GBag::Msg_80_3>(sale);
        what.emplace_back(body.gridindex(), body.num());
    }
    // The requests stand in the order of the presses: cells 0 and 2 from the loop, then cell 1. A
    // single piece is sold with count 1 and without the quantity dialog.
    EXPECT_EQ((std::vector<std::pair<int, int>>{{0, 1}, {2, 1}, {1, 1}}), what);
}

// Five single items take three ways: the two cards open the rename dialog, the asking item raises
// a question, and the last two are sent at once.
TEST_F(ItemTipTest, UsingOneOpensRenameDialogsAsksOrSends) {
    setBag(20, 48,
           {goods(0, kGuildCard, 1), goods(1, kRoleCard, 2), goods(2, kAskingItem, 3), goods(3, kLookCard, 4),
            goods(4, kPill, 5)});
    setWorn({});
    store()->mainPetObject->model = 20901;
    connect();
    PackLayer* bag = openBag();

    for (int n : {0, 1}) {
        tap(button(tipOf(bag, n), ShowPropScrollViewLayer::kUseTag));
        auto* rename = testsupport::firstNodeOfType<PackShowChangeNameLayer>(bag);
        ASSERT_NE(nullptr, rename);
        EXPECT_EQ(n == 0 ? PackShowChangeNameLayer::kGuild : PackShowChangeNameLayer::kRole, rename->kind());
        // Removed by hand, so the next round cannot find the dialog of the first card.
        rename->removeFromParent(true);
        driver.step();
    }
    ShowPropScrollViewLayer* tip = tipOf(bag, 2);
    tap(button(tip, ShowPropScrollViewLayer::kUseTag));
    ASSERT_NE(nullptr, question());
    EXPECT_EQ(ShowPropScrollViewLayer::kUseConfirmTag, question()->tag());
    EXPECT_NE(nullptr, bag->childByTag(PackLayer::kTipTag));
    // The question is closed unanswered, and the tip, which stays open under it, is removed by
    // hand. Otherwise the next tipOf could return this old tip.
    question()->closeDialog();
    bag->removeChildByTag(PackLayer::kTipTag, true);

    // The look card while the pet shows model 20901: used at once.
    tap(button(tipOf(bag, 3), ShowPropScrollViewLayer::kUseTag));
    EXPECT_EQ(nullptr, question());
    reply(80, 8, game::GBag::Msg_80_8());
    tap(button(tipOf(bag, 4), ShowPropScrollViewLayer::kUseTag));
    const auto uses = sent(80, 8);
    // Only cells 3 and 4 sent a request. The rename cards and the question closed without an
    // answer sent none.
    ASSERT_EQ(2u, uses.size());
    EXPECT_EQ(3, decoded<game::GBag::Msg_80_8>(uses[0]).gridindex());
    EXPECT_EQ(4, decoded<game::GBag::Msg_80_8>(uses[1]).gridindex());
    EXPECT_EQ(1, decoded<game::GBag::Msg_80_8>(uses[1]).num());
}

// The sale must not go out for cell 1, which holds the potions after the tidy, nor follow the
// sword to cell 0.
TEST_F(ItemTipTest, ATidyUnderAnOpenTipLeavesItsSaleUnsent) {
    setBag(20, 48, {goods(0, kPotion, 1, 3), goods(1, kSword, 2)});
    setWorn({});
    connect();
    PackLayer* bag = openBag();
    ShowPropScrollViewLayer* tip = tipOf(bag, 1);
    ASSERT_NE(nullptr, tip);
    // Keeps the tip alive even if the answer to the tidy takes it off the bag screen, since its
    // button is pressed afterwards.
    engine::Retained<ShowPropScrollViewLayer> keep(tip);

    // The tidy moves the sword to cell 0 and frees every record the tip was opened from.
    game::GBag::Msg_80_5_ tidied;
    *tidied.add_bagdata() = goods(0, kSword, 2);
    *tidied.add_bagdata() = goods(1, kPotion, 1, 3);
    reply(80, 5, tidied);
    EXPECT_EQ(kSword, bagAt(0)->sysId);
    // The tip answers from its own copy of the item, so it still knows the sword after the bag
    // records were replaced.
    EXPECT_EQ(kSword, tip->item().sysId);

    tap(button(tip, ShowPropScrollViewLayer::kSellTag));
    EXPECT_TRUE(sent(80, 3).empty());
    EXPECT_TRUE(log.contains("grid 1 no longer holds item 90001"));
}

// The two requests count differently: worn slot 4 is sent as body index 5, one higher, while bag
// cell 6 is sent as 6.
TEST_F(ItemTipTest, UnequipNamesTheWornSlotAndEquipTheCell) {
    setBag(20, 48, {goods(6, kSword, 2)});
    setWorn({{4, goods(0, kRing, 7)}});
    connect();
    PackLayer* bag = openBag();
    tapAt(slot(bag, 4));
    tap(button(testsupport::firstNodeOfType<ShowPropScrollViewLayer>(bag), ShowPropScrollViewLayer::kUnequipTag));
    reply(40, 3, game::GEquip::Msg_40_3());
    tap(button(tipOf(bag, 6), ShowPropScrollViewLayer::kEquipTag));
    const auto off = sent(40, 3);
    ASSERT_EQ(1u, off.size());
    EXPECT_EQ(5, decoded<game::GEquip::Msg_40_3>(off[0]).bodyindex());
    // Each request fills only its own index; the other field must stay unset, not merely zero.
    EXPECT_FALSE(decoded<game::GEquip::Msg_40_3>(off[0]).has_gridindex());
    const auto on = sent(40, 2);
    ASSERT_EQ(1u, on.size());
    EXPECT_EQ(6, decoded<game::GEquip::Msg_40_2>(on[0]).gridindex());
    EXPECT_FALSE(decoded<game::GEquip::Msg_40_2>(on[0]).has_bodyindex());
}

} // namespace
