/*
 * Drives the inner power and meridian pages from request to redraw. A test opens a page through
 * the main interface, feeds it a server reply of message group 20, taps its buttons, and then
 * checks the requests sent, the records in the store and the texts on the plates. The fixtures
 * build on one another: a shared one puts up the main interface, and one for each page adds its
 * design rows and reply helpers. The connection has to be up before a page opens, since opening
 * sends the request for its data. A tap that sends something puts up a loading box, so the
 * matching reply must arrive before the page is tapped again.
 */
#include "character/PersonJingMaiLayer.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "character/PersonNeiGongLayer.h"
#include "engine/scene/Sprite.h"
#include "main/MainUILayer.h"
#include "records/NeigongObject.h"
#include "role.pb.h"
#include "tests/character/PersonFixture.h"
#include "tests/support/SpendOnce.h"
#include "ui/HelpButton.h"
#include "ui/LeftTabLayer.h"
#include "ui/SceneManager.h"

#include <algorithm>

namespace {

using namespace persontest;

// Shared by both pages. The left plate has tag 10000 and the right one 20000, and the helpers
// search one plate at a time because the same wording can stand on both.
class GrowthTest : public PersonTest {
protected:
    GrowthTest() {
        frames({"person_jm_circle_0.png", "person_jm_circle_1.png", "person_jm_circle_2.png", "person_jm_circle_3.png",
                "person_jm_circle_4.png", "person_jm_circle_5.png", "forge_an_5.png", "forge_an_6.png", "forge_an_7.png", "forge_an_8.png", "forge_an_9.png"});
        texts({{"PersonNeiGongLayer_5", "攻击"},
               {"PersonNeiGongLayer_6", "防御"},
               {"PersonNeiGongLayer_7", "生命"},
               {"PersonNeiGongLayer_8", "暴击"},
               {"PersonNeiGongLayer_9", "修炼"},
               {"PersonNeiGongLayer_15", "经验+%d"},
               {"PersonNeiGongLayer_16", "等级提升"},
               {"PersonJingMaiLayer_1", "任脉"},
               {"PersonJingMaiLayer_4", "督脉"},
               {"PersonJingMaiLayer_13", "经络丹不足"}});
        // The pages are opened by hud_->deelWithAllFunction(), so the main interface has to be in
        // the scene and known to the SceneManager before a test starts.
        SceneManager* scenes = SceneManager::sharedSceneManager();
        hud_.reset(MainUILayer::create());
        scenes->addGameSceneLayer(hud_.get(), MainUILayer::kLayerTag);
        scenes->setMainUILayer(hud_.get());
        driver.step();
    }
    // The hundreds of an id give the kind, counted from 0: 101 is kind 0 and 401 is kind 3. The
    // bonus is not in the message; the page takes it from the xinfaLevel row of the same id.
    static game::MNeiGong entry(int id, int exp) {
        game::MNeiGong made;
        made.set_neigongid(id);
        made.set_exp(exp);
        return made;
    }
    void hold(int itemId, int count) {
        auto* record = new BagObject();
        record->sysId = itemId;
        record->num = count;
        store()->bagDataArray->addObject(record);
    }
    // Looks only below the open full screen layer. The tests check the result against null before
    // using it, so a page that failed to open ends the test there.
    template <class Page> Page* shown() {
        return testsupport::firstNodeOfType<Page>(SceneManager::sharedSceneManager()->getFullScreenLayer());
    }
    // A text shown on a plate of the page (the right plate by default).
    bool plateShows(engine::Node* page, const std::string& text, int plate = 20000) const {
        return byText(text, page->childByTag(plate)) != nullptr;
    }

    // A sprite of the frame under the root.
    static bool showsFrame(engine::Node* root, const std::string& frame) {
        // Sprites are compared by frame object, not by name. If the atlas doesn't know the name,
        // wanted is null and the answer is false, even when some sprite has no frame either.
        engine::SpriteFrame* wanted = engine::FrameAtlas::shared().frameNamed(frame);
        for (auto* sprite : testsupport::nodesOfType<engine::Sprite>(root))
            if (wanted && sprite->shownFrame() == wanted)
                return true;
        return false;
    }
    // The rising text of the forging effect: a label of the page itself, not of a plate.
    static bool effectShows(engine::Node* page, const std::string& text) {
        // Looks at direct children only, so a bonus text standing on a plate is not taken for the
        // effect.
        for (engine::Node* child : page->children())
            if (auto* label = dynamic_cast<engine::SystemFontLabel*>(child); label && label->string() == text)
                return true;
        return false;
    }

    // Holds a reference to the main interface for the whole test, so it stays valid for later
    // calls of deelWithAllFunction().
    engine::Retained<MainUILayer> hud_;
};

// --- Inner power ---

class NeiGongTest : public GrowthTest {
protected:
    // Column a is the id, b the level and e the bonus. Ids 101 and 102, and 401 and 402, follow
    // each other so that a page can show a level and the next one. Rows 201 and 399 have level
    // 100, the top. Id 250 has no row on purpose; the short list test relies on that.
    NeiGongTest() {
        const std::string levels = "xinfaLevel";
        designRow(levels, {{"a", "101"}, {"b", "1"}, {"c", "500"}, {"e", "10"}});
        designRow(levels, {{"a", "102"}, {"b", "2"}, {"c", "900"}, {"e", "25"}});
        designRow(levels, {{"a", "201"}, {"b", "100"}, {"c", "700"}, {"e", "99"}});
        designRow(levels, {{"a", "301"}, {"b", "1"}, {"c", "300"}, {"e", "5"}});
        designRow(levels, {{"a", "399"}, {"b", "100"}, {"c", "300"}, {"e", "60"}});
        designRow(levels, {{"a", "401"}, {"b", "3"}, {"c", "800"}, {"e", "1.5"}});
        designRow(levels, {{"a", "402"}, {"b", "4"}, {"c", "800"}, {"e", "2.5"}});
    }
    PersonNeiGongLayer* openPage() {
        // Connecting comes first, because the page asks for its list while opening and the tests
        // count that request.
        connect();
        hud_->deelWithAllFunction(PersonNeiGongLayer::kFunctionId, -1);
        driver.step();
        return shown<PersonNeiGongLayer>();
    }
    void list(const std::vector<game::MNeiGong>& entries) {
        game::GRole::Msg_20_2_ reply;
        for (const auto& e : entries)
            *reply.add_attrlist() = e;
        // The qualified name is needed: the local variable reply hides the inherited function of
        // the same name.
        GrowthTest::reply(20, 2, reply);
    }
    // State 0 stands for success and is the default; a test passes 1 for a refusal, which still
    // carries an entry that the page must not show.
    void cultivated(const game::MNeiGong& e, int state = 0) {
        game::GRole::Msg_20_3_ reply;
        *reply.mutable_attr() = e;
        GrowthTest::reply(20, 3, reply, state);
    }
};

TEST_F(NeiGongTest, TheWindowAsksForTheListAndDrawsTheKindsWithKindThreeInPerCentOnTheLeftOnly) {
    // The sheet has to exist before the page opens, so that its loading here and its release at
    // the end can be observed.
    writeAtlas(PersonNeiGongLayer::kSheet);
    PersonNeiGongLayer* page = openPage();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(1u, sent(20, 2).size());
    EXPECT_TRUE(atlasLoaded(PersonNeiGongLayer::kSheet));
    list({entry(101, 0), entry(201, 0), entry(301, 0), entry(401, 0)});
    EXPECT_TRUE(store()->isGetNeiGongDate);
    // Row 101 has the bonus 10 and row 401 has 1.5; of the four kinds, kind 3 is the one shown
    // with a per cent sign.
    EXPECT_TRUE(plateShows(page, "攻击+10", 10000));
    EXPECT_TRUE(plateShows(page, "暴击+1.5%", 10000));
    // The menu and the item inside it carry the same tag, so the first lookup finds the menu and
    // the second the item to tap.
    tap(dynamic_cast<engine::MenuItem*>(page->childByTag(PersonNeiGongLayer::kRowTagBase + 3)
                                            ->childByTag(PersonNeiGongLayer::kRowTagBase + 3)));
    EXPECT_EQ(3, page->selectedKind());
    // The right plate shows the bonus now and at the next level: 1.5 from row 401 and 2.5 from row
    // 402.
    EXPECT_TRUE(plateShows(page, "暴击+1.5"));
    EXPECT_TRUE(plateShows(page, "暴击+2.5"));
    EXPECT_FALSE(plateShows(page, "暴击+1.5%"));

    // Leaving the window releases the page's sheet.
    SceneManager::sharedSceneManager()->closeFullScreenLayer();
    driver.step();
    EXPECT_FALSE(atlasLoaded(PersonNeiGongLayer::kSheet));
}

TEST_F(NeiGongTest, ALevelRiseAndAnExperienceGainShowTheirTextsAndARefusalNone) {
    PersonNeiGongLayer* page = openPage();
    ASSERT_NE(nullptr, page);
    list({entry(101, 10), entry(201, 0), entry(301, 0), entry(401, 0)});
    // Three presses without a reply in between must give one request, or a quick finger would pay
    // several times.
    testsupport::pressThrice(driver, scene(), [&] { tap(buttonWithText("修炼", page)); });
    ASSERT_EQ(1u, sent(20, 3).size());

    // The text takes the figure in the reply as it stands: the entry goes from 10 to 40 and the
    // label reads +40.
    cultivated(entry(101, 40));
    EXPECT_TRUE(effectShows(page, "经验+40"));
    // The id moving from 101 to 102 is what marks a level rise, and the left plate then shows the
    // 25 of row 102.
    cultivated(entry(102, 0));
    EXPECT_TRUE(effectShows(page, "等级提升"));
    EXPECT_TRUE(plateShows(page, "攻击+25", 10000));

    // A refusal and an undecodable reply redraw with no effect.
    cultivated(entry(102, 90), 1);
    // Both bytes have the continuation bit set and nothing follows, so protobuf can't finish
    // reading the first tag and parsing fails.
    replyBytes(20, 3, "\xff\xff");
    EXPECT_FALSE(effectShows(page, "经验+90"));
    EXPECT_TRUE(plateShows(page, "攻击+25", 10000));
}

TEST_F(NeiGongTest, AShortListDrawsMissingKindsEmptyAndTheTopLevelStillCultivates) {
    PersonNeiGongLayer* page = openPage();
    ASSERT_NE(nullptr, page);
    // Kind 1's id has no row, kind 2 is at the top level, kind 3 has no entry (the hundreds of an id
    // tell its kind).
    list({entry(101, 0), entry(250, 0), entry(399, 0)});
    // Kinds 1 and 3 arrive at the same result by different ways: 250 is an entry without a row,
    // and for kind 3 the list has no entry at all.
    EXPECT_FALSE(plateShows(page, "防御+", 10000));
    EXPECT_FALSE(plateShows(page, "暴击+", 10000));
    tap(dynamic_cast<engine::MenuItem*>(page->childByTag(102)->childByTag(102)));
    EXPECT_EQ(2, page->selectedKind());
    EXPECT_TRUE(showsFrame(page->childByTag(20000), "com_yimanji.png"));
    // Being at the top level doesn't block the button: the request still goes out, and the page
    // shows the finished picture only as a mark.
    tap(buttonWithText("修炼", page));
    EXPECT_EQ(1u, sent(20, 3).size());
    cultivated(entry(399, 5));   // the reply closes the loading box
    // A kind without a row draws nothing on the right and sends nothing.
    tap(dynamic_cast<engine::MenuItem*>(page->childByTag(101)->childByTag(101)));
    EXPECT_EQ(1, page->selectedKind());
    EXPECT_TRUE(page->childByTag(20000)->children().empty());
    tap(buttonWithText("修炼", page));
    // sent() counts from the start of the test, so a count still at 1 means this tap added
    // nothing.
    EXPECT_EQ(1u, sent(20, 3).size());
    EXPECT_TRUE(log.contains("PersonNeiGongLayer: kind 1 has nothing to cultivate"));
}

// --- Meridians ---

class JingMaiTest : public GrowthTest {
protected:
    // The rows have no key column. A point is found by its place in the list, meridian * 6 +
    // point, so the order in which they are added matters.
    JingMaiTest() {
        // 36 points; each level gives 1, 2, ... 7 (meridians 3 to 5 a quarter of that), maximum 5.
        for (int i = 0; i < 36; ++i) {
            // i / 6 is the meridian, so rows 18 to 35 belong to meridians 3 to 5. Row 18 gets
            // 0.25, 0.5 and so on up to 1.75.
            const double unit = i / 6 >= 3 ? 0.25 : 1.0;
            std::vector<std::pair<std::string, std::string>> row = {{"g", "5"}};
            const char* columns[] = {"i", "j", "k", "l", "m", "n", "o"};
            for (int l = 0; l < 7; ++l)
                row.push_back({columns[l], std::to_string(unit * (l + 1))});
            designRow("jingluodan经络丹表", row);
        }
    }
    PersonJingMaiLayer* openPage() {
        connect();
        // The window builds its tabs from this row, so it must be there before the window opens on
        // kTabId.
        designRow("leftTabLayerData", {{"a", "1100"}, {"c", "3_1_2_4"}, {"d", "0"}});
        hud_->deelWithAllFunction(1100, PersonJingMaiLayer::kTabId);
        driver.step();
        return shown<PersonJingMaiLayer>();
    }
    // The values are in point order. A test may pass fewer or more than 36 to see how the page
    // copes.
    void levels(const std::vector<int>& values) {
        game::GRole::Msg_20_4_ reply;
        for (int v : values)
            reply.add_jingluolist(v);
        GrowthTest::reply(20, 4, reply);
    }
    // Gives null if the point has no menu on the page. The point is counted within the selected
    // meridian, so the same number means another point after a meridian is tapped.
    engine::Node* raise(PersonJingMaiLayer* page, int point) const {
        engine::Node* menu = page->childByTag(260 + point);
        return menu ? menu->childByTag(PersonJingMaiLayer::kRaiseTagBase + point) : nullptr;
    }
};

TEST_F(JingMaiTest, BonusesAndCompletionFollowTheLevelsWithLevelsAboveSevenCountedAsSeven) {
    std::vector<int> all(36, 0);
    // A point's bonus is the sum over the levels it has reached. Levels 1 and 2 give 1 + (1 + 2) =
    // 4, and five points at 5 with one at 2 give 5 * 15 + 3 = 78. Completion divides the levels by
    // 27, so those 27 levels are 100 per cent. Level 8 counts as 7: the bonus is 1 + 2 + ... + 7 =
    // 28. On meridian 3 level 2 gives 0.25 + 0.5 = 0.75.
    const struct {
        int meridian;
        std::vector<int> points;
        double bonus;
        double completion;
    } cases[] = {
        {0, {0, 0, 0, 0, 0, 0}, 0, 0},
        {0, {1, 2, 0, 0, 0, 0}, 1 + 3, 3 * 100 / 27.0},
        {1, {5, 5, 5, 5, 5, 2}, 5 * 15 + 3, 100},
        {2, {8, 0, 0, 0, 0, 0}, 28, 7 * 100 / 27.0},
        {3, {2, 0, 0, 0, 0, 0}, 0.75, 2 * 100 / 27.0},
    };
    for (const auto& c : cases) {
        // The records are appended, so the previous case's 36 have to go first; otherwise the new
        // levels would lie behind them and never be read.
        recordlists::clear(store()->jingMaiArray);
        std::vector<int> values(36, 0);
        for (int p = 0; p < 6; ++p)
            values[std::size_t(c.meridian * 6 + p)] = c.points[std::size_t(p)];
        for (int v : values) {
            auto* level = new XDataObject();
            level->intValue = v;
            store()->jingMaiArray->addObject(level);
        }
        // Both functions are static and read the store and the design rows, so no page is opened.
        // The bonuses are sums of quarters and exact in binary; completion divides by 27 and needs
        // a tolerance.
        EXPECT_DOUBLE_EQ(c.bonus, PersonJingMaiLayer::meridianBonus(c.meridian)) << c.meridian;
        EXPECT_NEAR(c.completion, PersonJingMaiLayer::completion(c.meridian), 1e-9) << c.meridian;
    }
    // A list without rows gives no bonus.
    recordlists::clear(design::config()->jingluodanArray);
    EXPECT_EQ(0, PersonJingMaiLayer::meridianBonus(1));
}

TEST_F(JingMaiTest, TheTabAsksForTheLevelsAndAShortListShowsMissingPointsAtZero) {
    writeAtlas(PersonJingMaiLayer::kSheet);
    // The pill for point 1 only. Together with the levels below this gives a finished point, one
    // that can be raised and one without a pill.
    hold(PersonJingMaiLayer::kFirstPill + 1, 3);
    PersonJingMaiLayer* page = openPage();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(1u, sent(20, 4).size());
    EXPECT_TRUE(atlasLoaded(PersonJingMaiLayer::kSheet));
    // Thirty values cover meridians 0 to 4 and leave meridian 5 out altogether.
    std::vector<int> thirty(30, 1);
    thirty[0] = 5;
    levels(thirty);
    EXPECT_TRUE(store()->isGetJingMaiDate);
    EXPECT_EQ(30, store()->jingMaiArray->count());
    // Point 3 of meridian 5 has index 33, past the 30 stored records, and reads as 0.
    EXPECT_EQ(0, PersonJingMaiLayer::pointLevel(5, 3));
    // Six points at level 1 on a quarter meridian give 6 * 0.25 = 1.50, written with two decimals.
    // Meridian 0 has one point at 5 and five at 1, so 15 + 5 = 20, written without decimals.
    EXPECT_EQ("督脉+1.50", textOf(PersonJingMaiLayer::kBonusTagBase + 3, page->childByTag(10000)));
    EXPECT_EQ("任脉+20", textOf(PersonJingMaiLayer::kBonusTagBase, page->childByTag(10000)));
    // Point 0 is finished (no "+" even with pills), point 1 has its pill, the others have none.
    EXPECT_FALSE(raise(page, 0)->isVisible());
    EXPECT_TRUE(raise(page, 1)->isVisible());
    EXPECT_FALSE(raise(page, 2)->isVisible());
    EXPECT_EQ("5/5", barTexts(page->childByTag(20000)).front());

    // Meridian 5 holds the points the list did not have.
    tap(dynamic_cast<engine::MenuItem*>(page->childByTag(105)->childByTag(105)));
    EXPECT_EQ(5, page->selectedMeridian());
    EXPECT_EQ((std::vector<std::string>{"0/5", "0/5", "0/5", "0/5", "0/5", "0/5"}), barTexts(page->childByTag(20000)));
    // A list longer than the 36 points keeps the 36.
    levels(std::vector<int>(50, 2));
    EXPECT_EQ(36, store()->jingMaiArray->count());
    EXPECT_TRUE(log.contains("PersonJingMaiLayer: 50 point levels, the 14 after the first 36 ignored"));
    SceneManager::sharedSceneManager()->closeFullScreenLayer();
    driver.step();
    EXPECT_FALSE(atlasLoaded(PersonJingMaiLayer::kSheet));
}

// Each meridian's completion label lies on its button and is drawn after it, so it shows.
TEST_F(JingMaiTest, CompletionLabelsAreDrawnOverTheMeridianButtons) {
    writeAtlas(PersonJingMaiLayer::kSheet);
    PersonJingMaiLayer* page = openPage();
    ASSERT_NE(nullptr, page);
    levels(std::vector<int>(36, 1));
    // The frame is drawn so that its command list can be read. Commands run in drawing order, so a
    // later one covers an earlier one in the same place.
    engine::Renderer::shared().drawFrame();
    const auto& commands = engine::Renderer::shared().lastDrawList().commands();
    // A command names the node that drew it, which may lie deep inside a button or label, so the
    // parents are followed up to the root in question.
    auto under = [](const engine::Node* node, const engine::Node* root) {
        for (; node; node = node->parent())
            if (node == root)
                return true;
        return false;
    };
    for (int m = 0; m < PersonJingMaiLayer::kMeridians; ++m) {
        SCOPED_TRACE(m);
        engine::Node* label = page->childByTag(PersonJingMaiLayer::kLeftPlateTag)
                                  ->childByTag(PersonJingMaiLayer::kCompletionTagBase + m);
        engine::Node* button = page->childByTag(PersonJingMaiLayer::kMeridianTagBase + m);
        ASSERT_NE(nullptr, label);
        ASSERT_NE(nullptr, button);
        // The label's first quad must come after the button's last one; comparing only the first
        // of each would miss a part of the button drawn later. The value -1 means that no quad was
        // found, and the asserts below stop on it.
        long lastButton = -1, firstLabel = -1;
        for (std::size_t i = 0; i < commands.size(); ++i) {
            if (commands[i].kind != engine::DrawCommandKind::Quad)
                continue;
            if (under(commands[i].node, button))
                lastButton = long(i);
            if (firstLabel < 0 && under(commands[i].node, label))
                firstLabel = long(i);
        }
        ASSERT_GE(lastButton, 0);
        ASSERT_GE(firstLabel, 0);
        EXPECT_GT(firstLabel, lastButton);
    }
}

// The help button in the right panel's top corner stands clear of the first point's raise button
// (the pictures at the demo package's sizes), so neither hides the other.
TEST_F(JingMaiTest, TheHelpButtonStandsClearOfTheFirstRaiseButton) {
    frames({"btn_c_add_n.png", "btn_c_add_s.png"}, 52, 52);
    frames({"com_btn_xinxi_n.png", "com_btn_xinxi_s.png"}, 44, 44);
    // The pill together with level 0 makes the first raise button visible; a hidden one would make
    // the comparison pointless.
    hold(PersonJingMaiLayer::kFirstPill, 3);
    PersonJingMaiLayer* page = openPage();
    ASSERT_NE(nullptr, page);
    levels(std::vector<int>(36, 0));
    // The two buttons hang under different parents, so their corners are converted to world
    // coordinates before they are compared.
    auto box = [](const engine::Node* node) {
        const engine::Point low = node->localToWorld({0.f, 0.f});
        const engine::Point high = node->localToWorld({node->contentSize().width, node->contentSize().height});
        return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
    };
    HelpButton* help = testsupport::firstNodeOfType<HelpButton>(page);
    ASSERT_NE(nullptr, help);
    engine::MenuItem* helpItem = testsupport::firstNodeOfType<engine::MenuItem>(help);
    engine::Node* first = raise(page, 0);
    ASSERT_NE(nullptr, helpItem);
    ASSERT_NE(nullptr, first);
    ASSERT_TRUE(first->isVisible());
    const engine::Rect a = box(helpItem), b = box(first);
    // Positive values are the size of the overlap, negative ones a gap. For spans 100 to 144 and
    // 141 to 193 it is 144 - 141 = 3. The boxes collide only if both directions exceed 4, so
    // touching edges pass.
    const float across = std::min(a.maxX(), b.maxX()) - std::max(a.minX(), b.minX());
    const float down = std::min(a.maxY(), b.maxY()) - std::max(a.minY(), b.minY());
    EXPECT_FALSE(across > 4.f && down > 4.f) << "overlap " << across << " x " << down;
}

TEST_F(JingMaiTest, ARaiseSendsTheIndexAndAFailureShowsOnlyTheTip) {
    hold(PersonJingMaiLayer::kFirstPill, 3);
    hold(PersonJingMaiLayer::kFirstPill + 1, 3);
    PersonJingMaiLayer* page = openPage();
    ASSERT_NE(nullptr, page);
    levels(std::vector<int>(36, 0));
    // Meridian 0, point 0: index 0 is still sent.
    testsupport::pressThrice(driver, scene(), [&] { tap(dynamic_cast<engine::MenuItem*>(raise(page, 0))); });
    std::vector<testserver::Request> raises = sent(20, 5);
    ASSERT_EQ(1u, raises.size());
    game::GRole::Msg_20_5 first;
    ASSERT_TRUE(first.ParseFromString(raises[0].body));
    // Index 0 equals the field's default, so only the presence check shows that it was really put
    // into the message.
    EXPECT_TRUE(first.has_luoindex());
    EXPECT_EQ(0, first.luoindex());
    // A failure shows only the tip (and closes the loading box).
    game::GRole::Msg_20_5_ failed;
    // A negative state is a failure. On success the field holds the index of the raised point
    // instead, as in the 13 further down.
    failed.set_state(-1);
    reply(20, 5, failed);
    EXPECT_EQ(0, PersonJingMaiLayer::pointLevel(0, 0));
    EXPECT_EQ(std::vector<std::string>{"经络丹不足"}, quickTips());
    EXPECT_FALSE(effectShows(page, PersonJingMaiLayer::bonusText(0)));

    // Tag 102 selects meridian 2, and its point 1 has index 2 * 6 + 1 = 13. The second pill held
    // above serves here too, as pills go by point and not by meridian.
    tap(dynamic_cast<engine::MenuItem*>(page->childByTag(102)->childByTag(102)));
    tap(dynamic_cast<engine::MenuItem*>(raise(page, 1)));
    raises = sent(20, 5);
    ASSERT_EQ(2u, raises.size());
    game::GRole::Msg_20_5 second;
    ASSERT_TRUE(second.ParseFromString(raises[1].body));
    EXPECT_EQ(13, second.luoindex());

    // A raise: the global handler raised the point; the page redraws and shows the new bonus rising.
    game::GRole::Msg_20_5_ raised;
    raised.set_state(13);
    reply(20, 5, raised);
    EXPECT_EQ(1, PersonJingMaiLayer::pointLevel(2, 1));
    // Bars come in point order, so [1] is point 1 of the meridian selected above.
    EXPECT_EQ("1/5", barTexts(page->childByTag(20000))[1]);
    EXPECT_TRUE(effectShows(page, PersonJingMaiLayer::bonusText(2)));
}

} // namespace

#include "ui/GameHelper.h"
#include "world/MapManager.h"
#include "world/TutorialLayer.h"

namespace {

TEST_F(NeiGongTest, TheGuideStepPointsAtTheButtonAndCultivatingHandsItToTheCloseButton) {
    // The guide and the store's tutorial fields have to be in place before openPage(), because the
    // page picks up its step while opening: it clears TutorialButtonId and goes to state 1.
    TutorialLayer* guide = TutorialLayer::create();
    scene()->addChild(guide, TutorialLayer::kTag, TutorialLayer::kTag);
    SceneManager::sharedSceneManager()->setTutorialLayer(guide);
    GameHelper::sharedGameHelper()->services().mapLayerType = [] { return 1; };
    MapManager::sharedMapManager()->kind = kMapLayerCity;
    store()->isTutorial = true;
    store()->TutorialButtonId = PersonNeiGongLayer::kGuideStep;
    store()->NextTutorialButtonId = 1150;
    store()->isInFullScreenLayer = false;
    PersonNeiGongLayer* page = openPage();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(1, page->guideState());
    EXPECT_EQ(0, store()->TutorialButtonId);
    list({entry(101, 0), entry(201, 0), entry(301, 0), entry(401, 0)});
    tap(buttonWithText("修炼", page));
    // The tap itself moves the guide on to state 2; no reply has come yet.
    EXPECT_EQ(2, page->guideState());
    EXPECT_EQ(1u, sent(20, 3).size());
    // MapManager is shared by the whole process, so the kind is put back for the tests that
    // follow.
    MapManager::sharedMapManager()->kind = kMapLayerUnknown;
}

} // namespace
