// The item dialogs as the player uses them: the quantity dialog's buttons and typed counts, the
// rename dialog's question and request and its closing on any answer, and the quick tip of the main
// interface (one per item, its skill upgrade, its visibility).

#include "records/RoleSkillObject.h"
#include "ui/SceneManager.h"
#include "bag.pb.h"
#include "character/PackQuickTipLayer.h"
#include "character/PackShowChangeNameLayer.h"
#include "character/PackShowDialogLayer.h"
#include "character/ShowPropScrollViewLayer.h"
#include "engine/base/NotificationCenter.h"
#include "engine/ui/MenuItem.h"
#include "family.pb.h"
#include "main/MainUILayer.h"
#include "role.pb.h"
#include "skill.pb.h"
#include "tests/character/BagFixture.h"
#include "tests/support/InputMethodInjector.h"
#include "ui/InputEditText.h"
#include "data/RichTextHelper.h"
#include "ui/YesNoDialog.h"

namespace {

using namespace bagtest;

// Opens dialogs over the bag screen, presses their buttons with simulated touches and keys, then
// decodes the requests that sent() has collected. Buttons are found by tag and not by position, so
// a moved button does not break a case.
class ItemDialogsTest : public BagTest {
protected:
    // Returns the first match in the tree under root, or null. Pass the dialog or tip itself as
    // root, because another layer in the scene may use the same tag number.
    engine::MenuItem* button(engine::Node* root, int tag) {
        for (engine::MenuItem* item : testsupport::nodesOfType<engine::MenuItem>(root))
            if (item->tag() == tag)
                return item;
        return nullptr;
    }
    // Works only on a box that is already on screen, since it gets the focus by a tap. The ASSERT
    // leaves this helper alone: after a null box the calling test goes on.
    void typeInto(InputEditText* box, const std::string& text) {
        ASSERT_NE(nullptr, box);
        // The box takes touches around its origin.
        const engine::Point middle = box->localToWorld({0.f, 0.f});
        touch.tap(at(middle.x, middle.y));
        driver.step();
        // The box shows the count: the player clears it first.
        keyboard.deleteBackward(4);
        // Four characters were deleted before this, which is enough for the stacks used here (10
        // at most). A count of five digits would keep its first digit and the text would be added
        // to it.
        keyboard.type(text);
        keyboard.pressReturn();
        driver.step();
    }
    // Searches the whole scene, not the bag, so a null result means that no question is open
    // anywhere.
    YesNoDialog* question() { return testsupport::firstNodeOfType<YesNoDialog>(scene()); }
    testsupport::InputMethodInjector keyboard;
};

// A stack of 10 makes both ends of the range visible: 25 is cut to 10, while 0 and a text that is
// no number become 1.
TEST_F(ItemDialogsTest, QuantityDialogSendsTheChosenOrTypedCount) {
    setBag(20, 48, {goods(0, kOre, 1, 10)});
    setWorn({});
    connect();
    PackLayer* bag = openBag();
    struct Case {
        const char* name;
        // Each lambda has its own type; std::function lets them share one table.
        std::function<void(PackShowDialogLayer*)> choose;
        int sent;
    };
    const Case cases[] = {
        {"seven by plus",
         [this](PackShowDialogLayer* d) {
             // The count starts at 1, so six presses give 7.
             for (int i = 0; i < 6; ++i)
                 tap(button(d, PackShowDialogLayer::kPlusTag));
         },
         7},
        {"max then minus",
         [this](PackShowDialogLayer* d) {
             // Max gives 10, the whole stack, and one minus leaves 9.
             tap(button(d, PackShowDialogLayer::kMaxTag));
             tap(button(d, PackShowDialogLayer::kMinusTag));
         },
         9},
        {"minus below one", [this](PackShowDialogLayer* d) { tap(button(d, PackShowDialogLayer::kMinusTag)); }, 1},
        {"typed 25", [this](PackShowDialogLayer* d) { typeInto(d->input(), "25"); }, 10},
        {"typed 0", [this](PackShowDialogLayer* d) { typeInto(d->input(), "0"); }, 1},
        {"typed x", [this](PackShowDialogLayer* d) { typeInto(d->input(), "x"); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The action button takes the dialog out of the bag. Holding a reference keeps the pointer
        // valid until the end of the round, whatever closes the dialog.
        engine::Retained<PackShowDialogLayer> dialog(PackShowDialogLayer::create(0, PackShowDialogLayer::kSell));
        ASSERT_NE(nullptr, dialog.get());
        bag->addChild(dialog.get(), ShowPropScrollViewLayer::kHostDialogZ);
        driver.step();
        c.choose(dialog.get());
        // Choosing a count, including Return in the text box, must leave the dialog open; only the
        // action button closes it.
        ASSERT_NE(nullptr, dialog->parent());
        tap(button(dialog.get(), PackShowDialogLayer::kActionTag));
        EXPECT_EQ(nullptr, testsupport::firstNodeOfType<PackShowDialogLayer>(bag));
        // The list grows over the whole test, so the newest sale is the last one.
        const auto sales = sent(80, 3);
        ASSERT_FALSE(sales.empty());
        const auto sale = decoded<game::GBag::Msg_80_3>(sales.back());
        EXPECT_EQ(0, sale.gridindex());
        EXPECT_EQ(c.sent, sale.num());
        // The last argument 1 marks an error answer, as in the rename test below. The later cases
        // still count on 10 pieces in the cell.
        reply(80, 3, game::GBag::Msg_80_3_(), 1);
    }
}

// The single request found at the end covers both answers: No sent nothing and Yes sent one.
TEST_F(ItemDialogsTest, QuantityDialogForAnItemThatAsksWaitsForTheAnswer) {
    setBag(20, 48, {goods(0, kAskingItem, 1, 3), goods(1, kPotion, 2, 4)});
    setWorn({});
    connect();
    PackLayer* bag = openBag();
    auto* dialog = PackShowDialogLayer::create(0, PackShowDialogLayer::kUse);
    bag->addChild(dialog, ShowPropScrollViewLayer::kHostDialogZ);
    driver.step();
    tap(button(dialog, PackShowDialogLayer::kActionTag));
    ASSERT_NE(nullptr, question());
    tap(question()->noButton());
    // No leads back to the quantity dialog, so the same button can be pressed a second time.
    EXPECT_NE(nullptr, testsupport::firstNodeOfType<PackShowDialogLayer>(bag));
    tap(button(dialog, PackShowDialogLayer::kActionTag));
    tap(question()->yesButton());
    const auto uses = sent(80, 8);
    ASSERT_EQ(1u, uses.size());
    EXPECT_EQ(1, decoded<game::GBag::Msg_80_8>(uses[0]).num());
    reply(80, 8, game::GBag::Msg_80_8());

    // The cell changed under an open dialog: it closes unsent.
    auto* stale = PackShowDialogLayer::create(1, PackShowDialogLayer::kUse);
    bag->addChild(stale, ShowPropScrollViewLayer::kHostDialogZ);
    driver.step();
    // Max picks 4, the number in the cell at this moment. The next line lowers the record to 2
    // directly, without a server message that could refresh the dialog.
    tap(button(stale, PackShowDialogLayer::kMaxTag));
    bagAt(1)->num = 2;
    tap(button(stale, PackShowDialogLayer::kActionTag));
    // The one request is still the use from the first half of the test.
    EXPECT_EQ(1u, sent(80, 8).size());
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<PackShowDialogLayer>(bag));
}

// Runs the same steps for both cards; only the cell and the request differ. Cell 0 holds the guild
// card, cell 1 the role card.
TEST_F(ItemDialogsTest, RenameCardsAskWithTheEscapedNameSendItAsTypedAndCloseOnAnyAnswer) {
    setBag(20, 48, {goods(0, kGuildCard, 1), goods(1, kRoleCard, 2)});
    setWorn({});
    connect();
    PackLayer* bag = openBag();
    int reloads = 0;
    // Counts the reload notices for the right side of the bag screen.
    engine::NotificationCenter::shared().addObserver(this, pack::kUpdateRightLayer,
                                                     [&reloads](engine::RefCounted*) { ++reloads; });
    struct Case {
        int cell;
        int module, command;
    };
    for (const Case& c : {Case{0, 120, 56}, Case{1, 20, 25}}) {
        SCOPED_TRACE(c.cell);
        tapAt(cell(bag, c.cell));
        tap(button(testsupport::firstNodeOfType<ShowPropScrollViewLayer>(bag), ShowPropScrollViewLayer::kUseTag));
        auto* rename = testsupport::firstNodeOfType<PackShowChangeNameLayer>(bag);
        ASSERT_NE(nullptr, rename);
        // An empty name asks nothing.
        tap(button(rename, PackShowChangeNameLayer::kConfirmTag));
        EXPECT_EQ(nullptr, question());
        // The angle brackets tell the shown name from the sent one: the question needs them
        // escaped, the request must carry them unchanged.
        typeInto(rename->input(), "<侠>");
        tap(button(rename, PackShowChangeNameLayer::kConfirmTag));
        ASSERT_NE(nullptr, question());
        // The expected text is built with the same helper, so this checks that the question uses
        // it, not what the helper produces.
        EXPECT_EQ("改名为" + RichTextHelper::escapeText("<侠>") + "?", question()->message());
        tap(question()->yesButton());
        const auto requests = sent(c.module, c.command);
        ASSERT_EQ(1u, requests.size());
        // The two requests have different message types and keep the name in different fields.
        if (c.module == 120)
            EXPECT_EQ("<侠>", decoded<game::GFamily::Msg_120_56>(requests[0]).familyname());
        else
            EXPECT_EQ("<侠>", decoded<game::GRole::Msg_20_25>(requests[0]).name());
        // Earlier steps may have raised the notice too, so only the increase caused by the answer
        // counts.
        const int before = reloads;
        // An error answer closes it too.
        replyBytes(c.module, c.command, "", 1);
        EXPECT_EQ(nullptr, testsupport::firstNodeOfType<PackShowChangeNameLayer>(bag));
        EXPECT_EQ(before + 1, reloads);
    }
    // The observer writes to the local reloads, so it must be gone before this function returns.
    engine::NotificationCenter::shared().removeObserver(this, pack::kUpdateRightLayer);
}

class QuickTipTest : public ItemDialogsTest {
protected:
    // The main interface is both placed in the game scene and made known to the scene manager,
    // before the test body raises the first tip under its node.
    QuickTipTest() {
        hud = MainUILayer::create();
        SceneManager::sharedSceneManager()->addGameSceneLayer(hud.get(), MainUILayer::kLayerTag);
        SceneManager::sharedSceneManager()->setMainUILayer(hud.get());
        driver.step();
    }
    engine::Node* host() { return hud->getRightButtomNode(); }
    // Walks the tree anew on each call. Call it again after a press, since an older list may name
    // tips that have closed.
    std::vector<PackQuickTipLayer*> tips() { return testsupport::nodesOfType<PackQuickTipLayer>(host()); }
    engine::Retained<MainUILayer> hud;
};

// Five calls leave four tips, because the second check of cell 3 adds none.
TEST_F(QuickTipTest, OneTipPerItemTaggedByItsIdAndOneForTheFullBag) {
    game::MGoodObj better = goods(3, kSword, 31);
    better.mutable_equipattr()->set_strength(500);
    game::MGoodObj other = goods(4, kRing, 32);
    other.mutable_equipattr()->set_strength(500);
    setBag(20, 48, {better, other});
    setWorn({{8, goods(0, kSword, 8)}, {0, goods(0, kRing, 9)}});
    SceneManager* scenes = SceneManager::sharedSceneManager();
    scenes->checkPackQuickTip(bagAt(3));
    scenes->checkPackQuickTip(bagAt(3));
    scenes->checkPackQuickTip(bagAt(4));
    // Neither of these two calls names a filled cell (-1 and the empty cell 0), so both tips carry
    // the bare base tag. Equal tags do not merge tips of different kinds.
    scenes->showPackQuickTip(3, -1);
    scenes->showPackQuickTip(7, 0);
    std::vector<int> tags;
    for (PackQuickTipLayer* tip : tips())
        tags.push_back(tip->tag());
    // Sorting removes the dependence on tree order. The expected list relies on kSword being
    // smaller than kRing.
    std::sort(tags.begin(), tags.end());
    EXPECT_EQ((std::vector<int>{PackQuickTipLayer::kTagBase, PackQuickTipLayer::kTagBase,
                                PackQuickTipLayer::kTagBase + kSword, PackQuickTipLayer::kTagBase + kRing}),
              tags);
    EXPECT_TRUE(log.contains("PackQuickTipLayer: type = 1, gIdx = 3"));
}

// The bag has two open cells and one is filled. The first message fills the other; the second only
// raises that cell from 1 to 3, so the bag stays full and no second tip may appear.
TEST_F(QuickTipTest, AFullBagRaisesOneTipThatOpensTheBag) {
    setBag(2, 48, {goods(0, kOre, 1, 2)});
    game::GBag::Msg_80_6_ gained;
    *gained.add_newbagdata() = goods(1, kOre, 2, 1);
    reply(80, 6, gained);
    game::GBag::Msg_80_6_ more;
    *more.add_newbagdata() = goods(1, kOre, 2, 3);
    reply(80, 6, more);
    std::vector<PackQuickTipLayer*> full;
    for (PackQuickTipLayer* tip : tips())
        if (tip->kind() == 3)
            full.push_back(tip);
    ASSERT_EQ(1u, full.size());
    EXPECT_EQ(PackQuickTipLayer::kTagBase, full[0]->tag());
    tap(button(full[0], 13));
    EXPECT_NE(nullptr,
              testsupport::firstNodeOfType<PackLayer>(SceneManager::sharedSceneManager()->getFullScreenLayer()));
    const std::vector<PackQuickTipLayer*> left = tips();
    EXPECT_TRUE(std::none_of(left.begin(), left.end(), [](PackQuickTipLayer* tip) { return tip->kind() == 3; }));
}

// The bag holds two pages, enough for either skill, so the role level alone decides. It has to lie
// from 30 to 49 for skill 4000 to be the answer.
TEST_F(QuickTipTest, SkillMaterialUpgradesTheFirstSkillTheRoleMayRaise) {
    constexpr int kMaterial = 46001;
    designRow("401Item", {{"a", std::to_string(kMaterial)}, {"b", "1"}, {"c", "残页"}, {"d", "131"}});
    // Skill 3000 at level 2 would need role level 50; skill 4000 at level 1 needs 30. Both take the page.
    const std::string skills = "Skill技能表";
    // The row key is the skill id plus its present level: 3000 + 2 gives 3002, 4000 + 1 gives
    // 4001.
    designRow(skills, {{"a", "3002"}, {"ar", "50"}, {"w", "46001_1"}});
    designRow(skills, {{"a", "4001"}, {"ar", "30"}, {"w", "46001_2"}});
    // Skill 3000 goes in first, so a choice that ignored the level would send 3000 and fail below.
    for (auto [id, level] : {std::pair{3000, 2}, std::pair{4000, 1}}) {
        auto* skill = new RoleSkillObject();
        skill->id = id;
        skill->skillLevel = level;
        store()->roleSkillArray->addObject(skill);
    }
    setBag(20, 48, {goods(2, kMaterial, 3, 2)});
    connect();
    SceneManager::sharedSceneManager()->showPackQuickTip(6, 2);
    ASSERT_EQ(1u, tips().size());
    tap(button(tips()[0], 16));
    const auto upgrades = sent(30, 4);
    ASSERT_EQ(1u, upgrades.size());
    EXPECT_EQ(4000, decoded<game::GSkill::Msg_30_4>(upgrades[0]).skillid());
    // The tip closes on the press itself; no answer to the upgrade has been given here.
    EXPECT_TRUE(tips().empty());
}

TEST_F(QuickTipTest, FollowsTheQuickTipVisibility) {
    setBag(20, 48, {});
    SceneManager* scenes = SceneManager::sharedSceneManager();
    // Hidden before the tip exists: the tip must still be created, only invisible.
    scenes->setQuickTipVisable(false);
    scenes->showPackQuickTip(3, -1);
    ASSERT_EQ(1u, tips().size());
    EXPECT_FALSE(tips()[0]->isVisible());
    // Showing the tips again must reach the one already created, with no new call to raise it.
    scenes->setQuickTipVisable(true);
    EXPECT_TRUE(tips()[0]->isVisible());
}

} // namespace
