// The making page, opened as window 1340, with the reply 90/8 through the queue and dispatch tick.

#include "character/ForgingMakeLayer.h"
#include "character/ForgingRightEquipLayer.h"
#include "engine/base/UserDefaults.h"
#include "engine/ui/CharMapLabel.h"
#include "engine/ui/ToggleMenuItem.h"
#include "forge.pb.h"
#include "tests/character/BagFixture.h"
#include "ui/GameHelper.h"
#include "ui/TabLayer.h"
#include "ui/XYesNoTipDialog.h"
#include "world/MapManager.h"
#include "world/TutorialLayer.h"

#include <utility>

namespace {

using namespace bagtest;

// The two scrolls and two materials reappear as item rows, making rows and bag contents, so a
// changed id must stay in step with the text "45101_3,45102_2" below.
constexpr int kScroll = 45001; // two materials, 30 gold or 500 silver
constexpr int kOtherScroll = 45002;
constexpr int kIron = 45101;
constexpr int kWood = 45102;

// The constructor fills the texts, pictures and design tables before the page exists. Each test
// then sets the bag, opens the window and works the page with taps, and its replies go through the
// fixture. Checks read back either the page's nodes or the requests recorded as sent.
class MakingTest : public BagTest {
protected:
    MakingTest() {
        texts({{"ForHeCheng_1", "花费"},
               {"ForMake_4", "制作"},
               {"ForMake_5", "制作成功"},
               {"ForMake_6", "请选择卷轴"},
               {"ForJingLian_10", "材料不足"},
               {"appDefine_1", "确定花费%d?"}});
        frames({"lianlu.png", "com_bg_juanzhou.png", "icon_yinliang.png", "icon_yuanbao.png", "com_title_bg_short.png",
                "forge_an_5.png", "btn_circle_n.png", "btn_circle_s.png"});
        picture("fonts/number.png", 260, 26);
        picture("ui/item/5.png", 90, 90);
        // The four items share picture number 5, so the single file ui/item/5.png made above
        // serves them all.
        for (int id : {kScroll, kOtherScroll, kIron, kWood})
            designRow("401Item", {{"a", std::to_string(id)}, {"b", "5"}, {"c", "卷轴"}, {"n", "2"}});
        // Column f lists material and amount joined by an underscore: three of 45101 and two of
        // 45102 for this scroll.
        designRow("makeItem",
                  {{"a", std::to_string(kScroll)}, {"c", "1"}, {"d", "30"}, {"e", "500"}, {"f", "45101_3,45102_2"}});
        // The second scroll differs in both prices and in its materials, so a check on the cells
        // can tell which of the two scrolls the page is showing.
        designRow("makeItem",
                  {{"a", std::to_string(kOtherScroll)}, {"c", "1"}, {"d", "40"}, {"e", "600"}, {"f", "45101_1"}});
        // MaterialAndGoldModes expects the gold question to appear. The choice store is a shared
        // object, so the stored answer for this kind is set to false here rather than left to
        // whatever an earlier test put there.
        engine::UserDefaults::shared().setBool(XYesNoTipDialog::choiceKey(ForgingMakeLayer::kGoldTipKind), false);
    }

    // Gives null when the window or its page did not come up, so callers assert the result before
    // using it. The driver step runs before the search so that the opened window is in the scene.
    ForgingMakeLayer* openWindow1340() {
        if (TabLayer* window = TabLayer::create(ForgingMakeLayer::kWindowId, -1))
            SceneManager::sharedSceneManager()->openFullScreenLayer(window, 0);
        driver.step();
        return testsupport::firstNodeOfType<ForgingMakeLayer>(scene());
    }
    // The cell centre is given in the container's own coordinates, while the double tap takes a
    // world point, hence the conversion through the container.
    engine::Point cellOf(ForgingMakeLayer* page, int n) {
        return page->panel()->container()->localToWorld(pack::gridCellCentre(n));
    }
    // "have/need" of material cell k, "lock" for a locked cell.
    std::string cell(ForgingMakeLayer* page, int k) {
        // A cell without a sprite gives "none" and a sprite without a count label gives "lock", so
        // a cell that was not built at all is not mistaken for a locked one.
        auto* sprite = dynamic_cast<DragDropSprite*>(page->childByTag(ForgingMakeLayer::kCellTag + k));
        if (!sprite)
            return "none";
        return sprite->countLabel() ? sprite->countLabel()->string() : "lock";
    }
    // Decodes every 90/8 request recorded so far, not just the newest, so the expected count grows
    // through a test: one after the gold making, two after the making from materials.
    std::vector<game::GForge::Msg_90_8> makings() {
        std::vector<game::GForge::Msg_90_8> all;
        for (const auto& request : sent(90, 8))
            all.push_back(decoded<game::GForge::Msg_90_8>(request));
        return all;
    }
};

TEST_F(MakingTest, MaterialPairs) {
    using Pairs = std::vector<std::pair<int, int>>;
    EXPECT_EQ(Pairs({{45101, 3}, {45102, 2}}), forge::makingMaterials("45101_3,45102_2"));
    // An entry without an amount is dropped while the entries before it stay, so "45102" leaves
    // only the pair 45101 and 3. An empty text gives an empty list.
    EXPECT_EQ(Pairs({{45101, 3}}), forge::makingMaterials("45101_3,45102"));
    EXPECT_EQ(Pairs(), forge::makingMaterials(""));
}

TEST_F(MakingTest, MaterialAndGoldModes) {
    connect();
    // The bag holds exactly the three iron needed but one wood of two, so wood alone makes the
    // first scroll fall short.
    setBag(
        20, 48,
        {goods(0, kScroll, 801, 1), goods(1, kIron, 802, 3), goods(2, kWood, 803, 1), goods(3, kOtherScroll, 804, 1)});
    setWorn({});
    ForgingMakeLayer* page = openWindow1340();
    ASSERT_NE(nullptr, page);
    // Four items are in the bag, but the two materials are not offered as candidates.
    ASSERT_EQ(2, page->candidates()->count());
    tap(buttonWithText("制作"));
    EXPECT_EQ(std::vector<std::string>{"请选择卷轴"}, quickTips());

    doubleTapAt(cellOf(page, 0));
    EXPECT_EQ(0, page->selectedIndex());
    // The scroll needs two materials, so the first two cells show amounts and the remaining two
    // stay locked.
    const std::vector<std::string> shown = {cell(page, 0), cell(page, 1), cell(page, 2), cell(page, 3)};
    EXPECT_EQ(std::vector<std::string>({"3/3", "1/2", "lock", "lock"}), shown);
    EXPECT_FALSE(page->enough());
    tap(buttonWithText("制作"));
    // The whole tip list is compared, so the tip of the earlier press must no longer be in it.
    EXPECT_EQ(std::vector<std::string>{"材料不足"}, quickTips());
    EXPECT_TRUE(sent(90, 8).empty());

    // Gold mode locks the cells and asks for the gold price; a second yes sends nothing more.
    tap(page->modeToggle(1));
    ASSERT_TRUE(page->goldMode());
    EXPECT_EQ("lock", cell(page, 0));
    tap(buttonWithText("制作"));
    // The question comes up although wood is short, because gold mode does not ask for the
    // materials.
    auto* confirm = testsupport::firstNodeOfType<XYesNoTipDialog>(scene());
    ASSERT_NE(nullptr, confirm);
    EXPECT_EQ(ForgingMakeLayer::kGoldTipKind, confirm->tipKind());
    tap(confirm->yesButton());
    // Calls the confirm action directly, as a second yes would after the dialog has been answered.
    // No reply has arrived yet, so the count below must stay at one.
    page->ButtonSelector(ForgingMakeLayer::kConfirmTag);
    auto requests = makings();
    ASSERT_EQ(1u, requests.size());
    EXPECT_TRUE(requests[0].useyuanbao());
    EXPECT_EQ(kScroll, requests[0].goodid());
    // A gold request names the scroll by item id and sets the gold flag. The grid index stays
    // unset and the material list empty.
    EXPECT_FALSE(requests[0].has_bookgridindex());
    EXPECT_EQ(0, requests[0].rawmaterialgridindexlist_size());

    // A refusal plays nothing and keeps the scroll.
    reply(90, 8, game::GForge::Msg_90_8(), 1);
    // The last argument of the reply, 1, marks it as refused. The index must stay at 0, since the
    // scroll is still in the bag.
    EXPECT_EQ(0, page->selectedIndex());
    EXPECT_EQ(nullptr, byText("制作成功"));

    // Back to materials: the cells show again for the scroll.
    tap(page->modeToggle(0));
    EXPECT_FALSE(page->goldMode());
    EXPECT_EQ("3/3", cell(page, 0));

    // The scroll is used up: the scroll that moved into its place is shown.
    setBag(20, 48, {goods(3, kOtherScroll, 804, 1), goods(1, kIron, 802, 3)});
    reply(90, 8, game::GForge::Msg_90_8());
    EXPECT_NE(nullptr, byText("制作成功"));
    EXPECT_EQ(0, page->selectedIndex());
    EXPECT_EQ(kIron, page->materialId(0));
    // The second scroll asks for one iron and the bag has three, which gives "3/1" and makes the
    // materials sufficient.
    EXPECT_EQ("3/1", cell(page, 0));
    EXPECT_TRUE(page->enough());
    tap(buttonWithText("制作"));
    requests = makings();
    ASSERT_EQ(2u, requests.size());
    EXPECT_FALSE(requests[1].useyuanbao());
    EXPECT_EQ(kOtherScroll, requests[1].goodid());

    // The list got shorter than the index: cleared.
    setBag(20, 48, {goods(1, kIron, 802, 2)});
    reply(90, 8, game::GForge::Msg_90_8());
    // With no scroll left the list has zero entries, so index 0 is out of range and the selection
    // falls back to -1 with locked cells.
    EXPECT_EQ(-1, page->selectedIndex());
    EXPECT_EQ("lock", cell(page, 0));
}

// Each mode's caption starts clear of its toggle's ring (pictures at the demo package's sizes).
TEST_F(MakingTest, EachModeCaptionStandsClearOfItsToggle) {
    // These sizes replace the ones set in the constructor and must be in place before the window
    // opens, since the page is laid out from them.
    frames({"btn_circle_n.png", "btn_circle_s.png"}, 50, 50);
    texts({{"ForMake_1", "银两打造"}, {"ForMake_2", "元宝打造"}});
    ForgingMakeLayer* page = openWindow1340();
    ASSERT_NE(nullptr, page);
    // Builds a world rectangle from two opposite corners, so that a label and a toggle with
    // different parents can be compared directly.
    auto box = [](const engine::Node* node) {
        const engine::Point low = node->localToWorld({0.f, 0.f});
        const engine::Point high = node->localToWorld({node->contentSize().width, node->contentSize().height});
        return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
    };
    // The toggles are found by tag inside the mode menu, 10000 for materials and 10001 for gold.
    for (const auto& [caption, tag] : {std::pair{"银两打造", 10000}, {"元宝打造", 10001}}) {
        SCOPED_TRACE(caption);
        engine::Node* label = byText(caption, page);
        engine::Node* menu = page->childByTag(ForgingMakeLayer::kMaterialMode);
        engine::Node* toggle = menu ? menu->childByTag(tag) : nullptr;
        ASSERT_NE(nullptr, label);
        ASSERT_NE(nullptr, toggle);
        const engine::Rect text = box(label), ring = box(toggle);
        // An overlap of up to 4 units is allowed: with the ring ending at 50, a caption starting
        // at 46 passes and one at 45 fails.
        EXPECT_GE(text.minX(), ring.maxX() - 4.f) << text.minX() << " " << ring.maxX();
    }
}

TEST_F(MakingTest, GuideStepLeadsFromTheListToTheButton) {
    TutorialLayer* guide = TutorialLayer::create();
    scene()->addChild(guide, TutorialLayer::kTag, TutorialLayer::kTag);
    SceneManager::sharedSceneManager()->setTutorialLayer(guide);
    GameHelper::sharedGameHelper()->services().mapLayerType = [] { return 1; };
    MapManager::sharedMapManager()->kind = kMapLayerCity;
    connect();
    // Two wood this time, so both materials suffice and the press of the button really sends a
    // request.
    setBag(20, 48, {goods(0, kScroll, 801, 1), goods(1, kIron, 802, 3), goods(2, kWood, 803, 2)});
    setWorn({});
    // The guide state is set before the window opens, because the page already stands at step 1
    // when it is first looked at.
    store()->isTutorial = true;
    store()->TutorialButtonId = ForgingMakeLayer::kGuideStep;
    store()->NextTutorialButtonId = 1350;
    ForgingMakeLayer* page = openWindow1340();
    ASSERT_NE(nullptr, page);
    ASSERT_EQ(1, page->guideStep());
    ASSERT_NE(nullptr, page->guidePointer());
    EXPECT_EQ(engine::Point(100.f, 160.f), page->guidePointer()->position());
    doubleTapAt(cellOf(page, 0));
    // Choosing the scroll moves the guide from the list to the button, so the pointer jumps to its
    // second place and drops its bubble.
    EXPECT_EQ(2, page->guideStep());
    EXPECT_EQ(engine::Point(-380.f, -220.f), page->guidePointer()->position());
    EXPECT_EQ(nullptr, page->guidePointer()->childByTag(ForgingMakeLayer::kBubbleTag));
    tap(buttonWithText("制作"));
    EXPECT_EQ(3, page->guideStep());
    EXPECT_FALSE(page->guidePointer()->isVisible());
    // The press that ends the guide is also an ordinary making, so exactly one request goes out
    // with it.
    EXPECT_EQ(1u, sent(90, 8).size());
}

} // namespace
