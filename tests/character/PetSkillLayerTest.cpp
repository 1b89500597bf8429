// The pet's skills page opened as the game opens it (tab 26 of the pet window and the link window
// 12102): the slots that open as the pet grows, the growth panel's two modes, feeding and breaking
// through (110/3) with their effects, and the list of growth stages; pushes and replies through the
// queue and dispatch tick, taps through the touch path.

#include "character/PetSkillLayer.h"
#include "character/PetSkillLevelInfoLayer.h"
#include "character/PetTouchLayer.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/SystemFontLabel.h"
#include "pet.pb.h"
#include "records/PetObject.h"
#include "tests/character/BagFixture.h"
#include "ui/DragDropSprite.h"
#include "ui/LeftTabLayer.h"
#include "ui/ProgressBar.h"
#include "ui/TabLayer.h"
#include "ui/UILinkHelper.h"

namespace {

using namespace bagtest;

// The two growth items are read from the page's own list, so the fixture rows and bags follow it
// if the ids change. The expected log text in the feeding test spells out the second id and would
// have to be changed by hand.
constexpr int kFood1 = PetSkillLayer::kGrowthItems[0];
constexpr int kFood2 = PetSkillLayer::kGrowthItems[1];
constexpr int kBreakItem = 46320;

// Each test puts the pet's state in with pushPet, opens the page and then reads labels by tag and
// requests by message id. The constructor lays down the texts, pictures and table rows that the
// page looks up, so it has to run before a page is opened.
class PetSkillLayerTest : public BagTest {
protected:
    PetSkillLayerTest() {
        texts({{"PetSkillLayer_4", "%s级开启"},
               {"PetSkillLayer_7", "喂养成长丹"},
               {"PetSkillLayer_8", "喂养"},
               {"PetSkillLayer_9", "成长+%d"},
               {"PetSkillLayer_10", "成长升级"},
               {"PetSkillLayer_11", "新技能格"},
               {"PetSkillLayer_12", "空"},
               {"PetSkillLayer_13", "成长%d级"},
               {"PetSkillLayer_14", "没有成长丹"},
               {"PetSkillLayer_16", "突破"},
               {"PetSkillLayer_17", "突破瓶颈"},
               {"PetSkillLevelInfoLayer_9", "开启第%d格"},
               {"PetSkillLevelInfoLayer_11", "初始"}});
        frames({"pro_280_blu.png", "com_yimanji.png", "item_selected.png", "pet_neidan_level_1_1.png",
                "pet_neidan_level_2_1.png", "forge_an_5.png", "forge_an_6.png", "forge_an_7.png", "forge_an_8.png",
                "forge_an_9.png"});
        for (const char* box : {"ui/com/box_bg.png", "ui/pack/box_bg_lock.png", "ui/item/46310.png"})
            picture(box, 90, 90);
        // All four items name picture 46310, which is why one item picture registered above is
        // enough for them.
        for (int id : {kFood1, kFood2, PetSkillLayer::kGrowthItems[2], kBreakItem})
            designRow("401Item", {{"a", std::to_string(id)}, {"b", "46310"}, {"c", "成长丹"}, {"n", "2"}});
        // Level: need, stage, breakthrough item, stage name and description.
        const char* rows[][5] = {{"100", "1", "0_0", "幼年", "一"},
                                 {"50", "1", "46320_2", "幼年", "一"},
                                 {"200", "2", "0_0", "成年", "二"},
                                 {"300", "3", "0_0", "王者", "三"}};
        // The rows carry no level number, so their order is the level: the second row added, with
        // need 50 and two of item 46320, is what a level 2 pet reads. A row inserted in the middle
        // shifts the levels of the tests below.
        for (const auto& row : rows)
            designRow("210宠物成长升级表", {{"b", row[0]}, {"d", row[1]}, {"f", row[2]}, {"h", row[3]}, {"i", row[4]}});
        // Only skill 5001 gets a row. Skill 7002, used by some tests, is an id with no row, and
        // its slot must still count as open.
        designRow("Skill技能表", {{"a", "5001"}, {"c", "撕咬"}, {"v", "咬"}, {"y", "2"}});
        // This row ties link 79 to window 12102; openByLink depends on it.
        designRow("界面ID大全", {{"a", "79"}, {"c", "3"}, {"d", "12102"}});
        setWorn({});
        store()->isHasPet = true;
    }

    // The pet push the global handler applies.
    void pushPet(int growthLevel, int growthExp, std::vector<int> skills) {
        game::GPet::Msg_110_9_ push;
        game::MPetObj* changed = push.mutable_pet();
        changed->set_growthlevel(growthLevel);
        changed->set_growthexp(growthExp);
        // The index is the position in the vector, and id 0 stands for an open slot without a
        // skill. An empty vector adds no skill entry at all, which suits tests that change only
        // the growth.
        for (size_t i = 0; i < skills.size(); ++i) {
            game::MPetSkillDataObj* skill = changed->add_skilldatalist();
            skill->set_index(int(i));
            skill->set_skillid(skills[i]);
        }
        reply(110, 9, push);
    }
    // The driver is stepped once after the link is followed and only then is the scene searched.
    // The result is null if no page came up, so callers assert on it before use.
    PetSkillLayer* openByLink() {
        UILinkHelper::shared()->gotoTheLayer(79);
        driver.step();
        return testsupport::firstNodeOfType<PetSkillLayer>(scene());
    }
    std::string text(int tag, engine::Node* root) {
        auto* label = dynamic_cast<engine::SystemFontLabel*>(byTag(tag, root));
        return label ? label->string() : "<none>";
    }
    // An image button: its menu carries the tag too.
    engine::Node* box(int tag, engine::Node* root) {
        // The first lookup finds the menu and the second its item with the same tag; byTag alone
        // would hand back the menu, not the box to tap.
        engine::Node* menu = byTag(tag, root);
        return menu ? menu->childByTag(tag) : nullptr;
    }
    // Lists the cell of each 110/3 request in sending order. Earlier requests stay in the list, so
    // a test that feeds twice expects two entries, and a 0 entry is a breakthrough.
    std::vector<int> grown() {
        std::vector<int> cells;
        for (const auto& request : sent(110, 3))
            cells.push_back(decoded<game::GPet::Msg_110_3>(request).materialgridindex());
        return cells;
    }
};

TEST_F(PetSkillLayerTest, SlotsOpenWithTheNumberOfSkills) {
    // Three entries open three slots whatever they hold: a known skill, an id without a table row
    // and an empty one.
    pushPet(1, 0, {5001, 7002, 0});
    PetSkillLayer* page = openByLink();
    ASSERT_NE(nullptr, page);
    EXPECT_NE(nullptr, byText("撕咬", page));
    // Slots 1 and 2 open (2 empty), 3 to 7 keep their lock labels.
    EXPECT_EQ(nullptr, page->childByTag(PetSkillLayer::kLockLabelTag + 1));
    EXPECT_EQ("空", text(PetSkillLayer::kLockLabelTag + 2, page));
    std::vector<std::string> locks;
    for (int slot = 3; slot <= 7; ++slot)
        locks.push_back(text(PetSkillLayer::kLockLabelTag + slot, page));
    // Five labels for tag offsets 3 to 7, each with the level at which that slot opens put into
    // the "%s级开启" text.
    EXPECT_EQ((std::vector<std::string>{"5级开启", "7级开启", "10级开启", "15级开启", "20级开启"}), locks);

    // A locked slot is inert; an open one is selected and asks for the wash popup.
    tap(box(PetSkillLayer::kSlotBoxTag + 2, page));
    // Selected slot 0 means none chosen yet. Tag offsets count from 0 but selected slots from 1,
    // so the tap on offset 1 further down gives slot 2.
    EXPECT_EQ(0, page->selectedSkillSlot());
    tap(box(PetSkillLayer::kSlotBoxTag + 1, page));
    EXPECT_EQ(2, page->selectedSkillSlot());
    EXPECT_NE(nullptr, testsupport::firstNodeOfType<PetTouchLayer>(scene()));
}

TEST_F(PetSkillLayerTest, GrowthPanelModesFollowTheLevelRow) {
    // One breakthrough item is in the bag while the level 2 row asks for two, so the count is
    // short in the breakthrough case.
    setBag(20, 48, {goods(3, kBreakItem, 801, 1)});
    pushPet(1, 0, {5001});
    PetSkillLayer* page = openByLink();
    ASSERT_NE(nullptr, page);
    struct Case {
        int level;
        int exp;
        bool breakthrough;
        bool full;
        const char* mode;
    } cases[] = {{1, 500, false, false, "喂养成长丹"}, // "0_0" never breaks through
                 {2, 49, false, false, "喂养成长丹"},
                 {2, 50, true, false, "突破瓶颈"},
                 {9, 10, false, true, "喂养成长丹"}}; // above the table: the last row
    // One page serves all the cases, so each also has to undo what the previous one drew: the
    // third shows the breakthrough panel and the last must hide it again.
    for (const Case& c : cases) {
        pushPet(c.level, c.exp, {});
        page->updateValues();
        // Breakthrough needs a row with a real item and enough experience. Level 1 with 500 of 100
        // stays in feeding because its cell is "0_0"; level 2 switches between 49 and 50, so
        // reaching the need exactly is enough.
        EXPECT_EQ(c.breakthrough, page->breakthroughMode()) << c.level << "/" << c.exp;
        EXPECT_EQ(!c.breakthrough, page->feedingPanel()->isVisible()) << c.level;
        EXPECT_EQ(c.breakthrough, page->breakthroughPanel()->isVisible()) << c.level;
        EXPECT_EQ(c.mode, text(PetSkillLayer::kModeLabelTag, page)) << c.level;
        EXPECT_EQ(c.full, page->childByTag(PetSkillLayer::kFullTag) != nullptr) << c.level;
        auto* bar = dynamic_cast<ProgressBar*>(page->childByTag(PetSkillLayer::kGrowthBarTag));
        ASSERT_NE(nullptr, bar);
        EXPECT_EQ(!c.full, bar->isVisible()) << c.level;
        if (c.breakthrough) {
            auto* count = dynamic_cast<engine::SystemFontLabel*>(
                page->breakthroughPanel()->childByTag(PetSkillLayer::kBreakCountTag));
            ASSERT_NE(nullptr, count);
            // The needed number comes first and the owned one second, here 2 needed and 1 owned,
            // in red because the bag falls short.
            EXPECT_EQ("2/1", count->string());
            EXPECT_EQ(engine::Color3(200, 50, 50), count->color());
        }
    }
    // The label keeps the pet's own level 9 although the values came from the last row, which is
    // level 4.
    EXPECT_EQ("成长9级", text(PetSkillLayer::kLevelLabelTag, page));
}

TEST_F(PetSkillLayerTest, FeedingSendsTheFirstStackOutsideCellZeroAndShowsTheGain) {
    connect();
    setBag(20, 48, {goods(0, kFood1, 801, 3)});
    // Starting at 10 experience makes the gain of the first feeding 30 once the pet is pushed with
    // 40.
    pushPet(1, 10, {5001, 0});
    PetSkillLayer* page = openByLink();
    ASSERT_NE(nullptr, page);
    ASSERT_EQ(1, page->selectedItemSlot());
    // A stack in cell 0 only cannot be fed: 0 on the wire is a breakthrough.
    tap(buttonWithText("喂养"));
    EXPECT_TRUE(grown().empty());
    ASSERT_FALSE(quickTips().empty());
    EXPECT_EQ("没有成长丹", quickTips().back());

    // Item 1 now lies in cells 0 and 4. The page has to pass over cell 0 and take 4, while item 2
    // is found in cell 6.
    setBag(20, 48, {goods(0, kFood1, 801, 3), goods(4, kFood1, 802, 2), goods(6, kFood2, 803, 7)});
    page->updateValues();
    EXPECT_EQ(4, page->itemCell(1));
    EXPECT_EQ(6, page->itemCell(2));
    tap(buttonWithText("喂养"));
    ASSERT_EQ(std::vector<int>{4}, grown());
    // The pet push comes before the reply, as the reply itself is empty: the gain can only come
    // from the new record against the earlier one, 40 - 10 = 30.
    pushPet(1, 40, {});
    reply(110, 3, game::GPet::Msg_110_3());
    EXPECT_NE(nullptr, byText("成长+30"));

    // A level gained and a slot opened: two effects.
    tap(buttonWithText("喂养"));
    ASSERT_EQ(2u, grown().size());
    // Level 1 becomes 2 and two skill entries become three, so both effects are due from one
    // reply, and the third slot now reads as empty instead of locked.
    pushPet(2, 0, {5001, 0, 0});
    reply(110, 3, game::GPet::Msg_110_3());
    EXPECT_NE(nullptr, byText("成长升级"));
    EXPECT_NE(nullptr, byText("新技能格"));
    EXPECT_EQ("空", text(PetSkillLayer::kLockLabelTag + 2, page));

    // Selecting another item slot moves the choice; the bag changed under the page is checked.
    tap(box(PetSkillLayer::kItemBoxTag + 1, page->feedingPanel()));
    EXPECT_EQ(2, page->selectedItemSlot());
    // Cell 6 now holds item 1 and the page is not refreshed, so its remembered cell for item 2 is
    // stale. The tap must compare the cell with the bag, log the mismatch and send nothing,
    // leaving the count at two.
    setBag(20, 48, {goods(6, kFood1, 803, 7)});
    tap(buttonWithText("喂养"));
    EXPECT_EQ(2u, grown().size());
    EXPECT_TRUE(log.contains("bag cell 6 no longer holds growth item 46316"));
}

TEST_F(PetSkillLayerTest, BreakthroughSendsCellZero) {
    connect();
    setBag(20, 48, {goods(3, kBreakItem, 801, 2)});
    // Level 2 with 60 of 50 experience and two of the needed item meets both conditions for a
    // breakthrough.
    pushPet(2, 60, {5001});
    PetSkillLayer* page = openByLink();
    ASSERT_NE(nullptr, page);
    ASSERT_TRUE(page->breakthroughMode());
    // The search by text also finds hidden buttons, so visibility is checked on the button and on
    // its parent; either one being hidden is enough.
    EXPECT_FALSE(buttonWithText("喂养")->isVisible() && buttonWithText("喂养")->parent()->isVisible());
    tap(buttonWithText("突破"));
    // The item lies in cell 3, yet the request carries 0, the value that marks a breakthrough.
    EXPECT_EQ(std::vector<int>{0}, grown());
    // A refusal redraws without an effect.
    reply(110, 3, game::GPet::Msg_110_3(), 1);
    EXPECT_EQ(nullptr, byText("成长升级"));
    EXPECT_TRUE(page->breakthroughMode());
}

TEST_F(PetSkillLayerTest, StageListColoursTheReachedStages) {
    // Growth level 3 reads the third row, which belongs to stage 2, so one stage is still ahead.
    pushPet(3, 0, {5001});
    // The page as tab 26 of the pet window; its stage button opens the list.
    if (TabLayer* window = TabLayer::create(1210, -1))
        SceneManager::sharedSceneManager()->openFullScreenLayer(window, 0);
    driver.step();
    auto* tabs = testsupport::firstNodeOfType<LeftTabLayer>(scene());
    ASSERT_NE(nullptr, tabs);
    tabs->setLayerSelectByIndex(1);
    driver.step();
    PetSkillLayer* page = testsupport::firstNodeOfType<PetSkillLayer>(scene());
    ASSERT_NE(nullptr, page);
    tap(box(PetSkillLayer::kStageTag, page));
    auto* stages = testsupport::firstNodeOfType<PetSkillLevelInfoLayer>(scene());
    ASSERT_NE(nullptr, stages);
    // Four level rows give three names, since levels 1 and 2 share stage 1 and a stage is listed
    // once.
    EXPECT_EQ((std::vector<std::string>{"幼年", "成年", "王者"}), stages->names());
    // The first stage shows the fixed starting text, the second the slot text filled with 2, and
    // the last its own description from the table.
    EXPECT_EQ((std::vector<std::string>{"初始", "开启第2格", "三"}), stages->descriptions());
    EXPECT_EQ(2, stages->currentStage());
    // Stage name tags start at 100 for the first stage, so 101 is stage 2, already reached and
    // green, and 102 is stage 3, still grey.
    auto* reached = dynamic_cast<engine::SystemFontLabel*>(byTag(101, stages));
    auto* ahead = dynamic_cast<engine::SystemFontLabel*>(byTag(102, stages));
    ASSERT_NE(nullptr, reached);
    ASSERT_NE(nullptr, ahead);
    EXPECT_EQ(engine::Color3(0, 255, 0), reached->color());
    EXPECT_EQ(engine::Color3(102, 102, 102), ahead->color());
}

// What the page shows stands apart: the first skill's description below its name, the grid's
// caption between the separator and the slots, the stage's picture on the middle of its button.
TEST_F(PetSkillLayerTest, TheSkillsAndTheStageStandWhereTheyRead) {
    texts({{"PetSkillLayer_2", "技能格"}});
    // The sizes are chosen to be recognisable: the test later finds the separator by its width of
    // 420 and the stage picture by its width of 80. Changing a size here means changing the search
    // too.
    frames({"com_line_short.png"}, 420, 4);
    frames({"pet_neidan_level_1_1.png"}, 80, 80);
    pushPet(1, 0, {5001, 7002, 0});
    PetSkillLayer* page = openByLink();
    ASSERT_NE(nullptr, page);
    // Converts two opposite corners to world coordinates, so nodes under different parents can be
    // compared. Taking the minimum and the absolute difference keeps the rectangle valid when a
    // node is mirrored.
    auto worldRect = [](const engine::Node* node) {
        const engine::Point a = node->localToWorld({0.f, 0.f});
        const engine::Point b = node->localToWorld({node->contentSize().width, node->contentSize().height});
        return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
    };
    engine::Node* name = byText("撕咬", page);
    engine::Node* description = byText("咬", page);
    engine::Node* caption = byText("技能格", page);
    ASSERT_NE(nullptr, name);
    ASSERT_NE(nullptr, description);
    ASSERT_NE(nullptr, caption);
    EXPECT_FALSE(worldRect(name).intersects(worldRect(description)));
    engine::Node* separator = nullptr;
    for (engine::Node* child : page->children())
        if (child->contentSize().width == 420.f && child->position().x < 0.f)
            separator = child;
    ASSERT_NE(nullptr, separator);
    EXPECT_FALSE(worldRect(caption).intersects(worldRect(separator)));
    // Strictly greater, so the caption has to lie wholly below the separator with a gap; touching
    // edges would fail.
    EXPECT_GT(worldRect(separator).minY(), worldRect(caption).maxY());
    for (int slot = 1; slot <= PetSkillLayer::kSkillSlots; ++slot) {
        SCOPED_TRACE(slot);
        // Slots are counted from 1 here and tags from 0, hence the minus one.
        engine::Node* slotBox = box(PetSkillLayer::kSlotBoxTag + slot - 1, page);
        ASSERT_NE(nullptr, slotBox);
        EXPECT_FALSE(worldRect(caption).intersects(worldRect(slotBox)));
        EXPECT_FALSE(worldRect(description).intersects(worldRect(slotBox)));
    }
    engine::Node* stage = box(PetSkillLayer::kStageTag, page);
    ASSERT_NE(nullptr, stage);
    engine::Node* face = nullptr;
    for (engine::Node* child : stage->children())
        if (child->contentSize().width == 80.f)
            face = child;
    ASSERT_NE(nullptr, face);
    const engine::Rect button = worldRect(stage), picture = worldRect(face);
    EXPECT_FLOAT_EQ(button.midX(), picture.midX());
    EXPECT_FLOAT_EQ(button.midY(), picture.midY());
}

} // namespace
