#include "data/ConfigDataHelper.h"
#include "engine/ui/SystemFontLabel.h"
#include "main/MainUILayer.h"
#include "net/GlobalHandlerViews.h"
#include "records/BagObject.h"
#include "records/EquipAttrObject.h"
#include "records/GlobalDataHelper.h"
#include "records/RecordLists.h"
#include "records/RoleObject.h"
#include "records/RoleSkillObject.h"
#include "tests/main/MainUIFixture.h"
#include "tests/support/LogCapture.h"
#include "ui/SceneManager.h"
#include "data/WindowRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

// The scene manager's new-item pop-ups on the real main interface's lower-right node.
namespace {

using testsupport::designRow;

// The new-item check over the design tables, the role and the worn equipment. Each case names
// the bag item and the state around it and the pop-up kind expected (0: none).
class PackQuickTipTest : public mainuitest::MainUITest {
protected:
    PackQuickTipTest() {
        scenes = SceneManager::sharedSceneManager();
        scenes->setGameScene(scene());
        host = makeHud()->getRightButtomNode();
        WindowRegistry::shared().registerPairPart(WindowRegistry::kPackQuickTip, [this](int kind, int grid) {
            shown.emplace_back(kind, grid);
            engine::Node* tip = engine::Node::create();
            tips.emplace_back(tip);
            return tip;
        });
        // id, slot, level, job
        designRow("901Equipment", {{"a", "90001"}, {"f", "5"}, {"d", "20"}, {"e", "2"}});
        designRow("901Equipment", {{"a", "90002"}, {"f", "1"}, {"d", "20"}, {"e", "5"}});
        designRow("901Equipment", {{"a", "90003"}, {"f", "10"}, {"d", "1"}, {"e", "5"}});
        designRow("901Equipment", {{"a", "90004"}, {"f", "11"}, {"d", "1"}, {"e", "5"}});
        // id, item kind, level
        for (const auto& [id, kind, level] : std::vector<std::tuple<int, int, int>>{{40001, 330, 1},
                                                                                    {40002, 6, 1},
                                                                                    {40003, 353, 1},
                                                                                    {40004, 130, 1},
                                                                                    {40005, 999, 1},
                                                                                    {40006, 330, 50},
                                                                                    {46001, 131, 1},
                                                                                    {46002, 131, 1}})
            designRow("401Item",
                      {{"a", std::to_string(id)}, {"d", std::to_string(kind)}, {"h", std::to_string(level)}});
        // Skill 3000 at level 2: its next level 3002 needs role level 30, its book is 46001.
        designRow("Skill技能表", {{"a", "3002"}, {"ar", "30"}, {"w", "46001_1"}});
        auto* skill = new RoleSkillObject();
        skill->id = 3000;
        skill->skillLevel = 2;
        state()->roleSkillArray->addObject(skill);
        state()->mainRoleObject->level = 30;
        state()->mainRoleObject->job = 2;
        // Worn: slot 5 (index 0) at strength 50, slot 1 (index 8) without attributes.
        for (int i = 0; i < 10; ++i) {
            auto* worn = new BagObject();
            worn->hasAddAtt = i != 8;
            worn->eaObject->strength = 50;
            state()->equipDataArray->addObject(worn);
        }
    }
    BagObject* bagItem(int sysId, int strength, int grid) {
        auto* item = new BagObject();
        item->sysId = sysId;
        item->gridIndex = grid;
        item->num = 1;
        item->hasAddAtt = strength > 0;
        item->eaObject->strength = strength;
        while (state()->bagDataArray->count() <= grid)
            state()->bagDataArray->addObject(new BagObject());
        state()->bagDataArray->replaceObjectAtIndex(grid, item, true);
        return item;
    }

    static GlobalDataHelper* state() { return GlobalDataHelper::sharedGlobalDataHelper(); }

    SceneManager* scenes = nullptr;
    engine::Node* host = nullptr;
    std::vector<std::pair<int, int>> shown;
    std::vector<engine::WeakNodeRef> tips;
    void removeTips() {
        for (engine::WeakNodeRef& tip : tips)
            if (tip)
                tip.get()->removeFromParent();
        tips.clear();
    }
};

TEST_F(PackQuickTipTest, NewItemsEarnThePopUpOfTheirKind) {
    struct Case {
        const char* what;
        int sysId;
        int strength;
        int level;
        int job;
        int expected;
    };
    const std::vector<Case> cases = {
        {"stronger equipment for the job", 90001, 60, 30, 2, 1},
        {"equipment not stronger", 90001, 50, 30, 2, 0},
        {"equipment for another job", 90001, 60, 30, 3, 0},
        {"equipment above the level", 90001, 60, 19, 2, 0},
        {"equipment for any job", 90002, 60, 30, 4, 0}, // the worn entry of slot 1 has no attributes
        {"equipment of a slot outside the order", 90003, 60, 30, 2, 0},
        {"equipment of the last slot, as strong", 90004, 50, 30, 3, 0}, // index 9 is worn at 50
        {"equipment of the last slot, stronger", 90004, 70, 30, 3, 1},
        {"equipment without a row", 90009, 60, 30, 2, 0},
        {"usable item 330", 40001, 0, 30, 2, 2},
        {"usable item 6", 40002, 0, 30, 2, 2},
        {"usable item 353", 40003, 0, 30, 2, 2},
        {"item of kind 130", 40004, 0, 30, 2, 4},
        {"item of another kind", 40005, 0, 30, 2, 0},
        {"usable item above the level", 40006, 0, 30, 2, 0},
        {"the book of a skill's next level", 46001, 0, 30, 2, 6},
        {"the book, level too low for the skill", 46001, 0, 29, 2, 0},
        {"a book of no skill", 46002, 0, 30, 2, 0},
        {"neither item nor equipment", 10001, 0, 30, 2, 0},
    };
    for (const Case& c : cases) {
        shown.clear();
        removeTips();
        state()->mainRoleObject->level = c.level;
        state()->mainRoleObject->job = c.job;
        BagObject* item = bagItem(c.sysId, c.strength, 7);
        scenes->checkPackQuickTip(item);
        const int got = shown.empty() ? 0 : shown[0].first;
        EXPECT_EQ(c.expected, got) << c.what;
        if (!shown.empty()) {
            EXPECT_EQ(7, shown[0].second) << c.what;
        }
        EXPECT_LE(shown.size(), 1u) << c.what;
    }
}

TEST_F(PackQuickTipTest, OnePopUpPerItemPlacedOnTheLowerRightNode) {
    // Equipment for any job passes the job test for every job.
    recordlists::at<BagObject>(state()->equipDataArray, 8)->hasAddAtt = true;
    for (int job : {1, 2, 3, 4}) {
        shown.clear();
        state()->mainRoleObject->job = job;
        scenes->checkPackQuickTip(bagItem(90002, 60, 3));
        EXPECT_EQ((std::vector<std::pair<int, int>>{{1, 3}}), shown) << job;
    }
    scenes->checkPackQuickTip(nullptr);
    scenes->checkPackQuickTip(bagItem(0, 0, 4));

    // Through the global handlers' hook, by bag position.
    removeTips();
    shown.clear();
    SceneManager::installGlobalHandlerViews();
    bagItem(40004, 0, 5);
    GlobalHandlerViews::shared().checkPackQuickTip(5);
    ASSERT_EQ((std::vector<std::pair<int, int>>{{4, 5}}), shown);
    ASSERT_EQ(1u, tips.size());
    engine::Node* tip = tips[0].get();
    ASSERT_NE(nullptr, tip);
    EXPECT_EQ(host, tip->parent());
    EXPECT_EQ(engine::Point(1280.f - 293.f, 246.5f), tip->position());
    EXPECT_EQ(SceneManager::kPackQuickTipZ, tip->zOrder());

    // The pop-up tags itself with its item id; while it is shown the item gets no second one.
    tip->setTag(40004 + SceneManager::kPackQuickTipTagBase);
    GlobalHandlerViews::shared().checkPackQuickTip(5);
    EXPECT_EQ(1u, shown.size());
    GlobalHandlerViews::shared().checkPackQuickTip(99); // no such grid
    EXPECT_EQ(1u, shown.size());

    // Without the main interface nothing is made.
    testsupport::LogCapture log;
    scenes->setMainUILayer(nullptr);
    scenes->showPackQuickTip(2, 1);
    EXPECT_EQ(1u, shown.size());
    EXPECT_TRUE(log.contains("no main interface for the new-item pop-up of grid 1"));
}

} // namespace

namespace {

// The scene manager's refreshes of the real main interface: the experience bar and level label
// after a level or experience change, and the function menu shown closed after a reconnect.
class SceneManagerHudTest : public mainuitest::MainUITest {};

TEST_F(SceneManagerHudTest, HeadViewRefreshReachesTheMainInterface) {
    SceneManager* scenes = SceneManager::sharedSceneManager();
    scenes->setGameScene(scene());
    MainUILayer* hud = makeHud();
    GlobalDataHelper::sharedGlobalDataHelper()->mainRoleObject->level = 47;
    scenes->updateMainRoleHeadView();
    ASSERT_NE(nullptr, hud->levelLabel());
    EXPECT_EQ("47", hud->levelLabel()->string());
    scenes->makeFuliButtonBlink(true);
    scenes->updateFuliButtonBlink();
    scenes->closeLayerWhenReconnect();
    driver.step();
    EXPECT_EQ(hud, scenes->getMainUILayer());
}

} // namespace
