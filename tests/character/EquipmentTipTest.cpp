// The equipment description of the item tip, built from a record and the design rows: which
// sections a piece shows, its gem slots with the seal bonus of the script global, the sections only
// a whole record shows, and the height it reports; and the scene manager's two ways of opening a
// tip without buttons.

#include "character/PackShowEquipNewLayer.h"
#include "character/ShowPropScrollViewLayer.h"
#include "data/XDataDictElement.h"
#include "engine/scene/FrameAtlas.h"
#include "engine/script/ScriptEngine.h"
#include "records/EquipHoleObject.h"
#include "tests/character/BagFixture.h"
#include "ui/CountDownTTF.h"
#include "ui/BaseTipLayer.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/XColorText.h"

#include <lua.hpp>

#include <memory>

namespace {

using namespace bagtest;

// Goes into a hole record as its item id; the row for it in 401Item below gives the 12.6 and the 3
// that the gem tests work with.
constexpr int kGem = 40500;

class EquipmentTipTest : public BagTest {
protected:
    EquipmentTipTest() {
        // Only texts with a number to fill in are registered here. The other keys, such as
        // PackShowEquipNewLayer_11, come out as the key itself, and the tests look for them in
        // that form.
        texts({{"PackShowEquipNewLayer_14", "+%d(未满)"}, {"PackShowEquipNewLayer_28", "%d件"}});
        ConfigDataHelper* config = design::config();
        // Column e is ten times the level, so a piece at level 7 shows +70. The rows stop at 7, so
        // a case with a higher level needs more rows.
        for (int level = 0; level <= 7; ++level)
            designRow("903强化属性表", {{"a", std::to_string(level)}, {"d", "1"}, {"e", std::to_string(level * 10)}});
        // Refining bands: the level-47 helmet may refine up to level 2.
        const char* bands[][3] = {{"0", "0", ""}, {"1", "10", "1_30"}, {"2", "40", "1_40"}, {"3", "50", "1_50"}};
        // Column b is the item level a band asks for and m is its bonus. Level 47 reaches the 40
        // of band 2 but not the 50 of band 3, so the cap is 2; at refining level 1 the helmet
        // shows +30 from "1_30", still marked as below the cap.
        for (const auto& band : bands)
            designRow("jinglian", {{"a", band[0]}, {"b", band[1]}, {"m", band[2]}});
        designRow("401Item",
                  {{"a", std::to_string(kGem)}, {"b", "3"}, {"c", "红宝石"}, {"e", "1"}, {"f", "12.6"}, {"o", "3"}});
        // For a seal level of 2 the entry "3_50" adds 50 percent to the test gem: 12 gives 6 more.
        designRow(PackShowEquipNewLayer::kGemSealTable, {{"a", "2"}, {"c", "3_50,4_60"}});
        // The helmet belongs to suit 7 with the ring.
        XDataDictionary* helmet = design::findRow(config->equipArray, "a", kHelmet);
        XDataDictionary* ring = design::findRow(config->equipArray, "a", kRing);
        // Both rows must already be in the equipment table, because the loop writes to them
        // without a null check.
        for (XDataDictionary* row : {helmet, ring}) {
            auto* suit = new XDataDictElement();
            suit->setString("7");
            row->setObject(suit, "o");
        }
        // The first number of each entry is how many pieces it asks for, so "2_1_30" is the entry
        // behind the text "2件".
        designRow("套装个数属性904TZ", {{"a", "7"}, {"c", "2_1_30,3_1_50,4_2_1"}});
        // Borrowed from the shared engine, so it is valid only until the destructor purges that
        // engine.
        lua = engine::ScriptEngine::shared()->state();
    }
    // A global such as g_bsFLLevel lives in the shared engine. Dropping the engine after each test
    // keeps a seal level set by one from changing the gem texts of the next.
    ~EquipmentTipTest() override { engine::ScriptEngine::purgeSharedEngine(); }

    // The caller owns the record and hands the page a plain pointer, so it has to keep the record
    // while it builds pages from it. The eaObject comes with the record, and tests write its
    // levels directly.
    static std::unique_ptr<BagObject> piece(int sysId) {
        auto record = std::make_unique<BagObject>();
        record->sysId = sysId;
        record->num = 1;
        record->hasAddAtt = true;
        return record;
    }
    // Adds one hole per entry, in the order given. An id of 0 makes a hole that is open but has no
    // gem in it.
    static void addHoles(std::unique_ptr<BagObject>& record, const std::vector<int>& gems) {
        for (int gem : gems) {
            auto* hole = new EquipHoleObject();
            hole->sysId = gem;
            record->eaObject->holeArray->addObject(hole);
        }
    }
    // Every text the description shows: labels and rich texts.
    static std::vector<std::string> shown(engine::Node* page) {
        // The result lists plain labels first and rich texts after them, not in the order on the
        // page, so it serves to ask whether a text is there but not where.
        std::vector<std::string> all;
        // A rich text is itself made of labels. Those are skipped here, or its pieces would appear
        // as texts of their own beside the joined string added below.
        for (auto* label : testsupport::nodesOfType<engine::SystemFontLabel>(page))
            if (!dynamic_cast<XColorText*>(label->parent()))
                all.push_back(label->string());
        for (auto* rich : testsupport::nodesOfType<XColorText>(page))
            all.push_back(toolkit::shownText(rich));
        return all;
    }
    // Compares whole strings, including the double space after an attribute name. That is why
    // "+12" is not found when the page shows "+12(+6)", and why a check for absence is exact.
    static bool shows(engine::Node* page, const std::string& text) {
        const auto all = shown(page);
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    // Counts sprites by texture and not by frame, so a name gives a true count only if its frame
    // has a texture to itself. Labels are left out even when they match, and a name the atlas does
    // not know gives 0.
    static int framesShown(engine::Node* page, const char* name) {
        engine::SpriteFrame* frame = engine::FrameAtlas::shared().frameNamed(name);
        int count = 0;
        for (auto* sprite : testsupport::nodesOfType<engine::Sprite>(page))
            if (frame && sprite->texture() == frame->texture() && !dynamic_cast<engine::SystemFontLabel*>(sprite))
                ++count;
        return count;
    }
    lua_State* lua = nullptr;
};

TEST_F(EquipmentTipTest, SectionsFollowStrengtheningQualityAndRefining) {
    struct Case {
        const char* name;
        int sysId;
        int strengthLevel;
        int jinglianLevel;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    // Each threshold is tested from both sides: strengthening 6 against 7, quality 4 against 5,
    // and refining 1 against the helmet's cap of 2. At the cap the bonus stays but loses its
    // "(未满)" mark.
    const Case cases[] = {
        {"strengthened to 6", kRing, 6, 0, {"PackShowEquipNewLayer_11"}, {"PackShowEquipNewLayer_12"}},
        {"strengthened to 7", kRing, 7, 0, {"PackShowEquipNewLayer_12", "攻击  +70"}, {}},
        {"quality 4", kRing, 0, 0, {}, {"PackShowEquipNewLayer_13"}},
        {"quality 5 below the cap", kHelmet, 0, 1, {"PackShowEquipNewLayer_13", "攻击  +30(未满)"}, {}},
        {"quality 5 at the cap", kHelmet, 0, 2, {"攻击  +40"}, {"攻击  +40(未满)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new record for each case keeps the levels of one from carrying over into the next.
        auto record = piece(c.sysId);
        record->eaObject->strengthLevel = c.strengthLevel;
        record->eaObject->jinglianLevel = c.jinglianLevel;
        PackShowEquipNewLayer* page = PackShowEquipNewLayer::create(record.get(), 1);
        ASSERT_NE(nullptr, page);
        for (const std::string& text : c.present)
            EXPECT_TRUE(shows(page, text)) << text;
        for (const std::string& text : c.absent)
            EXPECT_FALSE(shows(page, text)) << text;
        // The line count is a float, and the cast cuts the finished sum, not the count: 10.5 lines
        // give 367.5 + 100, reported as 467.
        EXPECT_EQ(int(35.f * page->lines() + 100.f), page->getHeight());
    }
}

// The same record is shown twice, and the page is built anew after the change because the texts
// are made from the record at creation.
TEST_F(EquipmentTipTest, BaseAttributesShowTheirStrengtheningBonusOnlyWithProgress) {
    auto record = piece(kSword);
    PackShowEquipNewLayer* plain = PackShowEquipNewLayer::create(record.get(), 1);
    EXPECT_TRUE(shows(plain, "攻击  100"));
    EXPECT_TRUE(shows(plain, "暴击  +5%"));
    EXPECT_FALSE(shows(plain, "+50"));
    // At a progress of 50 the bonus is half the base value with the fraction cut: 100 gives +50,
    // and 5% gives 2.5, shown as +2%.
    record->eaObject->strengthProgress = 50;
    PackShowEquipNewLayer* progressed = PackShowEquipNewLayer::create(record.get(), 1);
    EXPECT_TRUE(shows(progressed, "+50"));
    EXPECT_TRUE(shows(progressed, "+2%"));
}

TEST_F(EquipmentTipTest, TwoHolesShowTwoGemSlotsAndTwoLocks) {
    auto record = piece(kRing);
    // One empty hole and one filled one both count as open slots, so the two locks stand for the
    // holes the record does not have.
    addHoles(record, {0, kGem});
    PackShowEquipNewLayer* page = PackShowEquipNewLayer::create(record.get(), 1);
    EXPECT_EQ(2, framesShown(page, "com_circle_40.png"));
    EXPECT_EQ(2, framesShown(page, "com_circle_lock_40.png"));
    EXPECT_TRUE(shows(page, "PackShowEquipNewLayer_22"));
    EXPECT_TRUE(shows(page, "攻击 Lv3"));
}

TEST_F(EquipmentTipTest, TheGemSealOfTheScriptsAddsItsShare) {
    auto record = piece(kRing);
    addHoles(record, {kGem});
    // The gem's 12.6 is shown without its fraction. With no seal global set there is no bracket
    // behind it.
    EXPECT_TRUE(shows(PackShowEquipNewLayer::create(record.get(), 1), "+12"));
    // The global is read when a page is built, so each change is followed by a new page.
    luaL_dostring(lua, "g_bsFLLevel = 2");
    EXPECT_TRUE(shows(PackShowEquipNewLayer::create(record.get(), 1), "+12(+6)"));
    // Setting the global to nil removes it, and the bracket has to vanish again, not keep the last
    // bonus.
    luaL_dostring(lua, "g_bsFLLevel = nil");
    EXPECT_TRUE(shows(PackShowEquipNewLayer::create(record.get(), 1), "+12"));
}

TEST_F(EquipmentTipTest, OnlyAWholeRecordShowsTheCountdownAndTheSuit) {
    // The end time of a fashion is measured against this server time, so the test fixes it and
    // does not depend on the clock of the machine.
    store()->serverTime = 1000000;
    auto fashion = piece(kFashion);
    fashion->eaObject->fashionCDTime = 1000000 + 3600 * 1000;
    auto helmet = piece(kHelmet);
    setWorn({{2, goods(0, kHelmet, 5)}});
    // Each check compares presence with the flag, so flag 0 fails if a section appears just as
    // flag 1 fails if it is missing.
    for (int flag : {1, 0}) {
        SCOPED_TRACE(flag);
        PackShowEquipNewLayer* timed = PackShowEquipNewLayer::create(fashion.get(), flag);
        EXPECT_EQ(flag == 1, testsupport::firstNodeOfType<CountDownTTF>(timed) != nullptr);
        PackShowEquipNewLayer* suit = PackShowEquipNewLayer::create(helmet.get(), flag);
        EXPECT_EQ(flag == 1, shows(suit, "PackShowEquipNewLayer_27"));
        EXPECT_EQ(flag == 1, shows(suit, "2件"));
    }
    // A fashion whose time ran out says so instead of counting.
    fashion->eaObject->fashionCDTime = 999000;
    PackShowEquipNewLayer* expired = PackShowEquipNewLayer::create(fashion.get(), 1);
    EXPECT_TRUE(shows(expired, "PackShowEquipNewLayer_10"));
    EXPECT_EQ(nullptr, testsupport::firstNodeOfType<CountDownTTF>(expired));
}

TEST_F(EquipmentTipTest, HeightIsThirtyFivePerLinePlusAHundred) {
    // No design row has this id. The page is still created, but with no lines and no texts, which
    // leaves the bare 100 as its height.
    auto unknown = piece(99999);
    PackShowEquipNewLayer* empty = PackShowEquipNewLayer::create(unknown.get(), 1);
    EXPECT_EQ(100, empty->getHeight());
    EXPECT_TRUE(shown(empty).empty());
    auto ring = piece(kRing);
    PackShowEquipNewLayer* page = PackShowEquipNewLayer::create(ring.get(), 1);
    // Makes sure the ring really fills the page; the height formula alone would also hold for an
    // empty one.
    EXPECT_GT(page->lines(), 10.f);
    EXPECT_EQ(int(35.f * page->lines() + 100.f), page->getHeight());
    // The rows end at the bottom of the reported height.
    EXPECT_FLOAT_EQ(-(1000.f - (35.f * page->lines() + 50.f)), page->rows()->position().y);
}

TEST_F(EquipmentTipTest, SceneManagerOpensRecordTipsWithTheFlagAndIdTipsWithout) {
    engine::Node* host = engine::Node::create();
    scene()->addChild(host);
    auto helmet = piece(kHelmet);
    setWorn({{2, goods(0, kHelmet, 5)}});
    SceneManager* scenes = SceneManager::sharedSceneManager();
    // The first tip gets the record itself and the second only the id, so the second has no whole
    // record to show and must carry flag 0.
    scenes->showItemInfo(16, 1, helmet.get(), host);
    scenes->showItemInfoFromId(16, 2, kHelmet, host);
    // Both tips stay open on the host: opening the second does not replace the first.
    ASSERT_EQ(2u, host->children().size());
    std::vector<int> flags;
    for (engine::Node* tip : host->children()) {
        EXPECT_EQ(SceneManager::kItemInfoZ, tip->zOrder());
        auto* page = testsupport::firstNodeOfType<ShowPropScrollViewLayer>(tip);
        ASSERT_NE(nullptr, page);
        EXPECT_EQ(2, page->kind());
        // No menu item anywhere in the page means that neither way of opening adds a button.
        EXPECT_TRUE(testsupport::nodesOfType<engine::MenuItem>(page).empty());
        flags.push_back(page->contentFlag());
        EXPECT_EQ(page->contentFlag() == 1, shows(page, "PackShowEquipNewLayer_27"));
    }
    // Children stand in the order they were opened, so the record tip comes first.
    EXPECT_EQ((std::vector<int>{1, 0}), flags);
}

// Wherever the opener is placed (a screen at the centre, the running scene itself, a page inside
// a shifted window), the tip's panel stands beside the screen centre.
TEST_F(EquipmentTipTest, ItemTipsStandBesideTheCentreWhateverTheirParent) {
    const engine::Point centre = screenkit::visibleCentre();
    engine::Node* centred = engine::Node::create();
    centred->setPosition(centre);
    scene()->addChild(centred);
    engine::Node* window = engine::Node::create();
    window->setPosition(0.f, -6.f);
    scene()->addChild(window);
    engine::Node* page = engine::Node::create();
    // In world coordinates this host stands at the centre plus (40, -6), as the window adds its
    // own shift. A tip that undid only its direct parent's position would be 6 points off.
    page->setPosition(centre.x + 40.f, centre.y);
    window->addChild(page);
    auto helmet = piece(kHelmet);
    SceneManager* scenes = SceneManager::sharedSceneManager();
    for (engine::Node* host : std::vector<engine::Node*>{centred, scene(), page}) {
        // The scene already has children when it is the host, so only those added from this index
        // on are tips.
        const std::size_t before = host->children().size();
        scenes->showItemInfo(16, kBaseTipLeft, helmet.get(), host);
        scenes->showItemInfoFromId(16, kBaseTipRight, kHelmet, host);
        ASSERT_EQ(before + 2, host->children().size());
        for (std::size_t i = before; i < host->children().size(); ++i) {
            auto* tip = dynamic_cast<BaseTipLayer*>(host->children()[i]);
            ASSERT_NE(nullptr, tip);
            // The panel's position is in the tip's own space; converting it to world space makes
            // the three hosts comparable.
            const engine::Point shown = tip->localToWorld(tip->panel()->position());
            // The left tip was opened first, so it sits at index before and its offset is
            // negative.
            const float side = i == before ? -BaseTipLayer::kPanelOffset : BaseTipLayer::kPanelOffset;
            EXPECT_FLOAT_EQ(centre.x + side, shown.x) << "tip " << i;
            EXPECT_FLOAT_EQ(centre.y, shown.y) << "tip " << i;
        }
    }
}

} // namespace
