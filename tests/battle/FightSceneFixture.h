/*
 * Builds fight reports in memory and plays them through the scene manager on a hand-stepped clock.
 * A test fills a message with report(), addUnit() and addStep(), hands it to start(), then calls
 * until() to step frames up to a wanted state. SetUp must bring up the director, the art, the
 * tables and the registered battle windows before a fight can start. Because the managers involved
 * are process-wide, TearDown undoes their state so that one test's settings don't reach the next.
 */
#pragma once

// A running scene with the scene manager, the fight's art, texts and design tables, and the fight
// parts registered, for driving whole fights on the manual clock.

#include "battle/BattleData.h"
#include "battle/BattleWindows.h"
#include "battle/FightScene.h"
#include "data/LocalizeUtil.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "net/GlobalHandlerViews.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "script/LuaHelper.h"
#include "ui/SceneManager.h"
#include "data/WindowRegistry.h"

#include "tests/battle/BattleArt.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/LayerHooks.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace battletest {

// The unit starts at full health, since hp also becomes its maximum. Only type 1 gets the role
// sub-message. The returned pointer belongs to the report and is good only while that message
// lives.
inline game::MBSpriteObj* addUnit(game::GScene::Msg_70_8_& report, int bid, int type, int side, int slot, int hp) {
    game::MBSpriteObj* unit = report.add_sprites();
    unit->set_bid(bid);
    unit->set_type(type);
    unit->set_direction(side);
    unit->set_position(slot);
    unit->set_hp(hp);
    unit->set_hpmax(hp);
    unit->set_name("u" + std::to_string(bid));
    unit->set_sysid(53001);
    if (type == 1) {
        unit->mutable_role()->set_sex(1);
        unit->mutable_role()->set_job(1);
    }
    return unit;
}

// The turn goes into stepid, so steps of one turn share the number and play in the order they were
// added. Each target becomes a nested hit entry that reports 10 hp, whatever health the unit began
// with.
inline game::MBAttckObj* addStep(game::GScene::Msg_70_8_& report, int turn, int bid, int skill,
                                 std::vector<int> targets = {}) {
    game::MBAttckObj* step = report.add_setps();
    step->set_stepid(turn);
    step->set_bid(bid);
    step->set_skillid(skill);
    for (int target : targets) {
        game::MBAttckObj* hit = step->add_atksprites();
        hit->set_bid(target);
        hit->set_hp(10);
    }
    return step;
}

class FightSceneFixture : public ::testing::Test {
protected:
    // The art gives these lengths: the opening 3 frames (0.3 s), the start words 4 frames, the
    // victory words 5 frames (0.5 s + 0.1 s), the defeat words 2 frames (0.2 s + 0.1 s).
    static constexpr float kOpeningFade = 0.3f + 0.05f + 0.4f;
    // Counted from the moment the fight reaches kEnded until it leaves the scene, in game seconds
    // as until() gives them.
    static constexpr float kVictory = 0.6f;
    static constexpr float kDefeat = 0.3f;

    void SetUp() override {
        engine::Director& director = engine::Director::shared();
        director.setFrameSize(1136.f, 640.f);
        // Design and frame size are equal. The ratio 1136 / 640 = 1.775 lies above the 1.55 limit,
        // which is why the tests expect enlarged fight layers.
        director.setDesignResolution(1136.f, 640.f, engine::FitPolicy::Cover);
        scene = engine::Scene::create();
        director.start(scene.get());
        driver.step();
        art.sheet("FightScene/FightLoad", numbered("FightLoad_", 3));
        art.sheet("FightScene/FightStart", numbered("FightStart_", 4));
        art.sheet("FightScene/FightVictory", numbered("FightVictory_", 5));
        art.sheet("FightScene/FightFalse", numbered("FightFalse_", 2));
        art.sheet("FightScene/Fight_PassFight", {"Fight_PassFight_n.png", "Fight_PassFight_s.png"}, 32);
        art.folder.write("package/content_cn.plist", texts());
        LocalizeUtil::resetForTests();
        // Column 2 holds the name in both tables, so it alone is text. The last column, 3 for the
        // pill and 2 for the sword, is what the reward tips turn into "[blu]" and "[gre]".
        std::vector<signed char> item(14, configwriter::kIntegerColumn), equipment(10, configwriter::kIntegerColumn);
        item[2] = equipment[2] = configwriter::kTextColumn;
        art.designTables({
            BattleArt::skillTable({{31001, 1, "Slash", 1, 25}, {36001, 6, "Bite", 2, 12}}),
            {"401Item", item, {{40001, 0, "Pill", 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}}},
            {"901Equipment", equipment, {{90001, 0, "Sword", 0, 0, 0, 0, 0, 0, 2}}},
        });
        BattleWindows::registerAll();
        testsupport::fillLayerHooks();
        // At this level the countdown to the pass button is three seconds; tests of other levels
        // overwrite it before starting the fight.
        role()->level = 20;
        SceneManager::sharedSceneManager();
    }

    // The scene's children go first, while the managers they may call on leaving still exist. The
    // scene itself is dropped near the end, and the pool is drained last so that autoreleased
    // objects don't outlive the test.
    void TearDown() override {
        scene->removeAllChildren(true);
        SceneManager::purgeSceneManager();
        WindowRegistry::shared().resetForTests();
        GlobalHandlerViews::shared().makeBattleData = nullptr;
        LuaHelper::sharedLuaHelper()->setFightLayerFactory(nullptr);
        LuaHelper::sharedLuaHelper()->setHeldFight(nullptr);
        GlobalDataHelper::sharedGlobalDataHelper()->isTestPassFight = false;
        GlobalDataHelper::purgeGlobalData();
        LocalizeUtil::resetForTests();
        engine::Director::shared().scheduler().setTimeScale(1.f);
        scene.reset();
        engine::ReleasePool::shared().drain();
    }

    static std::string texts() {
        const std::pair<const char*, const char*> entries[] = {
            {"FightSce_1", "skip in %d"}, {"FightSce_2", "exp %d bonus %d"}, {"BangTask_12", "exp %d"},
            {"1120_1", "money %d"},       {"GangActDonate_20", "fame %d"},   {"FightSce_3", "yueli %d"},
            {"FightSce_4", "xinfa %d"},   {"FightSce_5", "lingqi %d"},       {"FightSce_6", "[%s]%s x%d"},
        };
        std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n";
        for (const auto& entry : entries)
            xml += std::string("<key>") + entry.first + "</key><string>" + entry.second + "</string>\n";
        return xml + "</dict></plist>\n";
    }

    static RoleObject* role() { return GlobalDataHelper::sharedGlobalDataHelper()->mainRoleObject; }

    // Two units (the player's role 1 on side 1, monster 2 on side 2) and the given steps.
    static game::GScene::Msg_70_8_ report(int battleType, int result, int isVideo = 0) {
        // Both units stand in slot 11 of their own side. The message comes back without steps;
        // callers append them with addStep, and one without steps is a valid fight too.
        game::GScene::Msg_70_8_ message;
        addUnit(message, 1, 1, 1, 11, 300);
        addUnit(message, 2, 0, 2, 11, 200);
        message.set_battletype(battleType);
        message.set_isvideo(isVideo);
        message.mutable_result()->set_result(result);
        return message;
    }

    // Pushes the fight of the report the way the scene manager does; null when refused.
    FightScene* start(const game::GScene::Msg_70_8_& message) {
        if (!SceneManager::sharedSceneManager()->changeToBaFightScene(message))
            return nullptr;
        // The scene owns the fight. A test that reads it after its release must hold it in a
        // Retained.
        return dynamic_cast<FightScene*>(scene->childByTag(SceneManager::kFightSceneTag));
    }

    // Steps until the condition holds; the game seconds (the scaled clock) it took, or -1.
    double until(const std::function<bool()>& condition, double limit = 30.0) {
        double seconds = 0.0;
        // The condition is tested before the first frame, so one that already holds costs 0
        // seconds.
        while (!condition()) {
            if (seconds > limit)
                return -1.0;
            // Read before the step, because the step itself may change the speed. At 1.56 a frame
            // of 0.001 s counts as 0.00156 game seconds.
            const float scale = engine::Director::shared().scheduler().timeScale();
            driver.step();
            seconds += driver.frameInterval() * scale;
        }
        return seconds;
    }

    // Looks for the fight's own tag only, so the fade-out layer that follows it doesn't count as a
    // fight.
    bool fightShown() const { return scene->childByTag(SceneManager::kFightSceneTag) != nullptr; }

    testsupport::LogCapture log;
    // A one-millisecond frame keeps the rounding of measured times to frames far below the tests'
    // tolerance.
    testsupport::FrameDriver driver{0.001f};
    BattleArt art;
    engine::Retained<engine::Scene> scene;
};

} // namespace battletest
