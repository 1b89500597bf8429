// The guild cultivation screen opened as the guild info page opens it (its window part in the
// function frame), on the design file's cultivation table, with the levels and the role changes
// delivered through the real dispatch and the upgrade read from the test server.

#include "social/GangActiveXiulianLayer.h"

#include "social/GangChange.h"
#include "social/GangInforLayer.h"

#include "engine/scene/Sprite.h"
#include "records/GangXiulianObject.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "tests/social/GuildFixture.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/SpendOnce.h"
#include "ui/FunctionLayer.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "data/WindowRegistry.h"
#include "ui/XColorText.h"

#include "family.pb.h"
#include "object.pb.h"
#include "role.pb.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using guildtest::Cell;

// The two colours expected on cost lines: red when the player has too little, white when there is
// enough.
const engine::Color3 kRed(200, 50, 50);
const engine::Color3 kWhite(255, 255, 255);

// The text a rich-text line shows, and the colour of its units that spell `part`.
std::string shown(const engine::Node* node) {
    // A null node or one that is not rich text gives an empty string, so a missing line shows up
    // as a failed comparison and not as a crash.
    const auto* rich = dynamic_cast<const XColorText*>(node);
    std::string text;
    for (const TextInfo& unit : rich ? rich->units() : std::vector<TextInfo>())
        text += unit.text;
    return text;
}
// Keeps one colour per byte of the joined text, so a byte offset found in the text can index the
// colours directly. For a 7-byte caption followed by 20, the number starts at offset 7 and
// colours[7] is the colour of its unit.
engine::Color3 colourOf(const engine::Node* node, const std::string& part) {
    const auto* rich = dynamic_cast<const XColorText*>(node);
    std::string text;
    std::vector<engine::Color3> colours;
    for (const TextInfo& unit : rich ? rich->units() : std::vector<TextInfo>()) {
        text += unit.text;
        // resize fills only the bytes just added with this unit's colour; those of earlier units
        // stay as they were.
        colours.resize(text.size(), unit.color);
    }
    // The last match is used because the amount stands at the end of the line. Text that is not
    // found gives black, which equals neither expected colour, so the check fails.
    const std::size_t at = text.rfind(part);
    return at == std::string::npos ? engine::Color3(0, 0, 0) : colours[at];
}
// The placeholder differs from any bonus text expected here, so a missing label or a picture in
// its place fails the comparison.
std::string labelText(const engine::Node* node) {
    const auto* label = dynamic_cast<const engine::SystemFontLabel*>(node);
    return label ? label->string() : std::string("<no label>");
}

// Supplies the texts, frames and a small cultivation table, and opens the screen through the same
// registry part as the game, so the tests cover the wiring as well as the drawing.
class GangActiveXiulianLayerTest : public guildtest::GuildTest {
protected:
    GangActiveXiulianLayerTest() {
        std::vector<std::pair<std::string, std::string>> entries = {
            {"GangActXiulian_1", "吐纳"}, {"GangActXiulian_2", "锻骨"}, {"GangActXiulian_3", "炼气"},
            {"GangActXiulian_4", "凝神"}, {"GangActXiulian_5", "御风"}, {"GangActXiulian_6", "归元"},
            {"GangActXiulian_7", "生命"}, {"GangActXiulian_8", "攻击"}, {"GangActXiulian_9", "防御"},
            {"GangActXiulian_10", "命中"}, {"GangActXiulian_11", "闪避"}, {"GangActXiulian_12", "暴击"},
            {"GangActXiulian_13", "修炼"}, {"GangActXiulian_14", "尚未修炼"}, {"GangActXiulian_15", "本级"},
            {"GangActXiulian_16", "下级"}, {"GangActXiulian_17", "升级消耗"},
            {"GangActXiulian_18", "帮贡:&lt;/c%s%d&gt;"}, {"GangActXiulian_19", "拥有帮贡:%d"},
            {"GangActXiulian_20", "银两:&lt;/c%s%d&gt;"}};
        // The plist of the text table holds mark-up escaped.
        texts(entries);
        frames({"com_layer_bg.png", "com_left_bg.png", "tableview_cell_bg2_s.png", "com_line_short.png",
                "com_yimanji.png", "gang_xl_0.png", "gang_xl_1.png", "gang_xl_2.png", "gang_xl_3.png",
                "gang_xl_4.png", "gang_xl_5.png"});
        // The cell background gets a size of its own, 400 by 110. In the table below, a row's key
        // is skill id plus level, so 229 is skill 200 at level 29 and 301 is skill 300 at level 1.
        frames({"tableview_cell_bg_n.png"}, 400, 110);
        // Skill 200 (index 0) at the levels the tests use, skill 300 (index 1) at level 0:
        // a (skill id + level), c silver cost, d contribution cost, e bonus records.
        loadTables({guildtest::designTable(
            GangActiveXiulianLayer::kTable,
            {{'a', guildtest::I}, {'c', guildtest::I}, {'d', guildtest::I}, {'e', guildtest::T}},
            {{200, 100, 10, "1_5"},
             {201, 200, 20, "1_8,2_10"},
             {229, 2900, 290, "1_145"},
             {230, 0, 0, "1_150"},
             {300, 150, 15, "1_3"},
             {301, 250, 25, "1_6"}})});
    }

    // The levels as the server answers (120, 38); the other skills at 0.
    static game::GFamily::Msg_120_38_ levels(std::initializer_list<std::pair<int, int>> skills) {
        // The id sent is the bare skill id such as 200, not a table key; the level travels beside
        // it. Skills left out of the list count as level 0.
        game::GFamily::Msg_120_38_ reply;
        for (const auto& [id, level] : skills) {
            game::GFamily::MXiuLianData* entry = reply.add_xiulianlist();
            entry->set_id(id);
            entry->set_level(level);
        }
        return reply;
    }

    // Opens the screen as the guild info page does: its part, in the function frame.
    GangActiveXiulianLayer* openFromInfoPage() {
        // Null comes back both when the part cannot be made and when the frame holds no such
        // screen, so callers assert on it. The step runs a frame before the scene is searched.
        engine::Node* window = WindowRegistry::shared().createPart(GangActiveXiulianLayer::kPartName, nullptr, 0);
        if (!window)
            return nullptr;
        SceneManager::sharedSceneManager()->openFuncFullScreenLayer(window);
        driver.step();
        return testsupport::firstNodeOfType<GangActiveXiulianLayer>(scene());
    }

    // Looked up by tag on each call, because the plate is replaced when redrawn. It is null until
    // levels are known, and inPlate passes that null on.
    engine::Node* plate() const { return byTag(GangActiveXiulianLayer::kRightPlateTag); }
    engine::Node* inPlate(int tag) const { return plate() ? plate()->childByTag(tag) : nullptr; }
    engine::Node* cell(GangActiveXiulianLayer* screen, int index) const {
        return byTag(GangActiveXiulianLayer::kCellTag + index, screen->listContent());
    }
};

// Walks through the loading states: one request on opening, nothing drawn while waiting or after a
// refusal, both plates after a good answer, and no second request on the next visit.
TEST_F(GangActiveXiulianLayerTest, TheFirstVisitAsksForTheLevelsAndTheReplyDrawsBothPlates) {
    connect();
    GangActiveXiulianLayer* screen = openFromInfoPage();
    ASSERT_NE(nullptr, screen);
    EXPECT_EQ(1u, sent(120, 38).size());
    EXPECT_EQ(nullptr, plate());
    EXPECT_EQ(nullptr, cell(screen, 0));
    replyBytes(120, 38, "", Replies::kRefusedState);
    // A refused answer must not mark the levels as loaded, or the next visit would draw from
    // levels that never came.
    EXPECT_FALSE(screenkit::store()->isGetGangXiulianData);
    EXPECT_EQ(nullptr, plate());

    reply(120, 38, levels({{200, 1}}));
    EXPECT_TRUE(screenkit::store()->isGetGangXiulianData);
    ASSERT_NE(nullptr, plate());
    for (int i = 0; i < GangActiveXiulianLayer::kSkillCount; ++i)
        EXPECT_NE(nullptr, cell(screen, i)) << i;
    // Skill 200 at level 1 with its bonus, the others at level 0 with the bonus of their level-0 row or,
    // without one, the not-yet caption.
    EXPECT_NE(nullptr, byText("Lv1", screen->listContent()));
    // Row 201 holds two bonus records, 1_8 and 2_10, and the amount shown is 10, from the second.
    // The word before it follows the skill, not the record: 1_3 of skill 300 reads as attack.
    EXPECT_NE(nullptr, byText("生命+10", screen->listContent()));
    EXPECT_NE(nullptr, byText("攻击+3", screen->listContent()));
    // The table has rows for skills 200 and 300 only, so the remaining skills have no level-0 row
    // and fall back to this caption.
    EXPECT_NE(nullptr, byText("尚未修炼", screen->listContent()));

    // A later visit uses the stored levels at once and asks for nothing.
    SceneManager::sharedSceneManager()->closeFuncFullScreenLayer();
    driver.step();
    screen = openFromInfoPage();
    ASSERT_NE(nullptr, screen);
    EXPECT_NE(nullptr, plate());
    // The total is still one after two visits, so the second visit sent nothing.
    EXPECT_EQ(1u, sent(120, 38).size());
}

TEST_F(GangActiveXiulianLayerTest, TheInfoPagesCultivationCircleOpensTheScreenOverTheGuildWindow) {
    frames({"gang_infor_circle_n.png", "gang_infor_circle_s.png", "gang_infor_btn_xiulian.png"});
    screenkit::role()->gangId = 42;
    // With the levels marked as loaded the screen draws at once, so the plate can be checked right
    // after the tap without a 120/38 answer.
    screenkit::store()->isGetGangXiulianData = true;
    connect();
    gangchange::openGuildWindow();
    driver.step();
    GangInforLayer* page = testsupport::firstNodeOfType<GangInforLayer>(scene());
    ASSERT_NE(nullptr, page);
    // The page's own request holds its loading box until the guild's answer.
    reply(120, 2, game::GFamily::Msg_120_2_());
    tap(byTag(GangInforLayer::kXiulianTag, page));
    engine::Node* frame = byTag(SceneManager::kFuncFullScreenTag, SceneManager::sharedSceneManager()->getGameScene());
    ASSERT_NE(nullptr, frame);
    EXPECT_NE(nullptr, testsupport::firstNodeOfType<GangActiveXiulianLayer>(frame));
    EXPECT_NE(nullptr, plate());
    EXPECT_NE(nullptr, SceneManager::sharedSceneManager()->getFuncLayer()); // the guild window stays underneath
}

// Tries the bottom level, the last with a next one, and the top. Level 29 reads row 229 for the
// present bonus and costs and row 230 for the next bonus; level 30 reads row 230 and has no row
// after it.
TEST_F(GangActiveXiulianLayerTest, ThePlateReadsRowSkillPlusLevelAndTheNextRowUpToTheTopLevel) {
    struct Case {
        int level;
        const char* now;
        const char* next; // null: the top-level picture
        const char* contributionCost;
        const char* silverCost;
    };
    screenkit::role()->familyContribute = 100000;
    screenkit::role()->silver = 100000;
    for (const Case& c : {Case{0, "生命+5", "生命+10", "帮贡:10", "银两:100"},
                          Case{29, "生命+145", "生命+150", "帮贡:290", "银两:2900"},
                          Case{30, "生命+150", nullptr, "帮贡:0", "银两:0"}}) {
        SCOPED_TRACE(c.level);
        reply(120, 38, levels({{200, c.level}}));
        // The levels are delivered before the screen exists, and the flag is set by hand so that
        // opening it uses them instead of asking the server.
        screenkit::store()->isGetGangXiulianData = true;
        GangActiveXiulianLayer* screen = openFromInfoPage();
        ASSERT_NE(nullptr, screen);
        EXPECT_EQ(c.level, screen->shownLevel());
        EXPECT_NE(nullptr, byText("LV" + std::to_string(c.level), plate()));
        EXPECT_EQ(c.now, labelText(inPlate(GangActiveXiulianLayer::kCurrentBonusTag)));
        engine::Node* next = inPlate(GangActiveXiulianLayer::kNextBonusTag);
        if (c.next) {
            EXPECT_EQ(c.next, labelText(next));
        } else {
            // The same tag carries a text label below the top level and a sprite at the top, so
            // the type has to be checked before the frame.
            auto* picture = dynamic_cast<engine::Sprite*>(next);
            ASSERT_NE(nullptr, picture);
            EXPECT_EQ(screenkit::frameNamed("com_yimanji.png"), picture->shownFrame());
        }
        // The cost lines have consecutive tags: contribution cost at kCostLineTag, contribution
        // owned at + 1 and silver cost at + 2.
        EXPECT_EQ(c.contributionCost, shown(inPlate(GangActiveXiulianLayer::kCostLineTag)));
        EXPECT_EQ(c.silverCost, shown(inPlate(GangActiveXiulianLayer::kCostLineTag + 2)));
        // Each case closes its screen before the next opens; otherwise the lookups by tag could
        // find the old plate.
        SceneManager::sharedSceneManager()->closeFuncFullScreenLayer();
        driver.step();
    }
}

// Pins the boundary of the colour rule: owning exactly the cost is enough, and one less turns the
// line red.
TEST_F(GangActiveXiulianLayerTest, ACostIsRedOnlyWhileThePlayerHasLessThanIt) {
    // Level 1 of skill 200 costs 20 contribution and 200 silver; silver counts bound silver too.
    struct Case {
        int contribution;
        int silver;
        int bindSilver;
        engine::Color3 contributionColour;
        engine::Color3 silverColour;
    };
    reply(120, 38, levels({{200, 1}}));
    screenkit::store()->isGetGangXiulianData = true;
    // Silver is judged by the sum: 150 + 50 = 200 meets the cost and 150 + 49 = 199 does not.
    // Bound silver alone is enough with 0 + 200, and 199 + 0 falls short by one.
    for (const Case& c : {Case{20, 150, 50, kWhite, kWhite}, Case{19, 150, 49, kRed, kRed},
                          Case{21, 0, 200, kWhite, kWhite}, Case{0, 199, 0, kRed, kRed}}) {
        SCOPED_TRACE(c.contribution);
        screenkit::role()->familyContribute = c.contribution;
        screenkit::role()->silver = c.silver;
        screenkit::role()->bindSilver = c.bindSilver;
        GangActiveXiulianLayer* screen = openFromInfoPage();
        ASSERT_NE(nullptr, screen);
        EXPECT_EQ(c.contributionColour, colourOf(inPlate(GangActiveXiulianLayer::kCostLineTag), "20"));
        EXPECT_EQ("拥有帮贡:" + std::to_string(c.contribution),
                  shown(inPlate(GangActiveXiulianLayer::kCostLineTag + 1)));
        EXPECT_EQ(c.silverColour, colourOf(inPlate(GangActiveXiulianLayer::kCostLineTag + 2), "200"));
        SceneManager::sharedSceneManager()->closeFuncFullScreenLayer();
        driver.step();
    }
}

// Follows the selection from an inert tap on the chosen cell to a real change, then through an
// upgrade of the newly chosen skill.
TEST_F(GangActiveXiulianLayerTest, AnotherCellSelectsItsSkillTheSelectedOneIsInert) {
    connect();
    reply(120, 38, levels({{200, 1}}));
    screenkit::store()->isGetGangXiulianData = true;
    GangActiveXiulianLayer* screen = openFromInfoPage();
    ASSERT_NE(nullptr, screen);
    // Retaining the old nodes keeps their memory from being reused, so a different pointer later
    // truly means a new plate. A plain pointer could match a new node at the same address.
    engine::Retained<engine::Node> firstPlate(plate());
    engine::Retained<engine::Node> firstCell(cell(screen, 0));

    tap(cell(screen, 0));
    EXPECT_EQ(0, screen->selected());
    EXPECT_EQ(firstPlate.get(), plate());
    // The cell's grandparent is still the list content, which shows that the tap on the selected
    // cell did not rebuild the list.
    EXPECT_EQ(screen->listContent(), firstCell->parent() ? firstCell->parent()->parent() : nullptr);

    tap(cell(screen, 1));
    EXPECT_EQ(1, screen->selected());
    EXPECT_NE(firstPlate.get(), plate());
    EXPECT_NE(nullptr, byText("锻骨", plate()));
    // Skill 300 was not in the levels sent, so it stands at level 0 and reads row 300, whose
    // record 1_3 gives 3.
    EXPECT_EQ("攻击+3", labelText(inPlate(GangActiveXiulianLayer::kCurrentBonusTag)));
    ASSERT_NE(nullptr, screen->highlight());
    EXPECT_EQ(cell(screen, 1)->position(), screen->highlight()->position());

    // The upgrade asks for the selected skill; the server's answer redraws its level.
    testsupport::pressThrice(driver, scene(), [&] { tap(buttonWithText("修炼")); });
    const std::vector<testserver::Request> upgrades = sent(120, 39);
    // The button is pressed repeatedly with no answer in between, yet a single request may go out,
    // or the player would pay more than once.
    ASSERT_EQ(1u, upgrades.size());
    game::GFamily::Msg_120_39 request;
    ASSERT_TRUE(request.ParseFromString(upgrades[0].body));
    // The request names the skill by its id, 300, and neither by its list index, 1, nor by its
    // table key with the level added.
    EXPECT_EQ(300, request.id());
    game::GFamily::Msg_120_39_ upgraded;
    upgraded.set_id(300);
    upgraded.set_level(1);
    reply(120, 39, upgraded);
    EXPECT_EQ(1, screen->shownLevel());
    // The answer raises skill 300 to level 1, so the plate now reads row 301, whose record 1_6
    // gives 6.
    EXPECT_EQ("攻击+6", labelText(inPlate(GangActiveXiulianLayer::kCurrentBonusTag)));
}

// Role changes come in as partial messages, and the plate is redrawn for one that carries
// contribution. Contribution starts at 5, below the cost of 20, so the redraw also has a colour to
// change.
TEST_F(GangActiveXiulianLayerTest, ARoleChangeCarryingContributionRedrawsTheRightPlateOnly) {
    reply(120, 38, levels({{200, 1}}));
    screenkit::store()->isGetGangXiulianData = true;
    screenkit::role()->familyContribute = 5;
    GangActiveXiulianLayer* screen = openFromInfoPage();
    ASSERT_NE(nullptr, screen);
    engine::Retained<engine::Node> firstPlate(plate());
    engine::Retained<engine::Node> firstCell(cell(screen, 0));

    game::GRole::Msg_20_15_ silverOnly;
    silverOnly.mutable_role()->set_silver(500);
    reply(20, 15, silverOnly);
    // The message sets silver only, so the very same plate node must still be in place.
    EXPECT_EQ(firstPlate.get(), plate());

    game::GRole::Msg_20_15_ contribution;
    contribution.mutable_role()->set_familycontribute(20);
    reply(20, 15, contribution);
    ASSERT_NE(nullptr, plate());
    EXPECT_NE(firstPlate.get(), plate());
    // The old plate must have left the tree and not merely be covered by the new one. Reading its
    // parent is possible only because it is retained.
    EXPECT_EQ(nullptr, firstPlate->parent());
    EXPECT_EQ("拥有帮贡:20", shown(inPlate(GangActiveXiulianLayer::kCostLineTag + 1)));
    // Exactly 20 owned against a cost of 20 counts as enough, so the amount turns white.
    EXPECT_EQ(kWhite, colourOf(inPlate(GangActiveXiulianLayer::kCostLineTag), "20"));
    // The list was not drawn again.
    EXPECT_EQ(firstCell.get(), cell(screen, 0));
}

} // namespace
