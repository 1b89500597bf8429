/*
 * Plays whole fights from report to release and checks their timing, layers, touches, pass rules,
 * endings and rewards. A fight moves from kLoading through kFighting to kEnded, then leaves the
 * scene after its closing words, and most tests wait for these states with until(). Times are game
 * seconds, which run faster than the driver's clock while the fight is speeded up. Since the
 * release drops the scene's reference, tests that look at a fight afterwards retain it first.
 * Observers capture locals by reference, so they are removed before those locals go out of scope.
 */
#include "battle/BattleUnit.h"
#include "battle/FightBackgroundLayer.h"
#include "battle/FightFontAnimateLayer.h"
#include "battle/FightLoadingLayer.h"
#include "battle/FightRoleLayer.h"
#include "battle/FightUILayer.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Values.h"
#include "engine/image/TextureLibrary.h"
#include "engine/scene/Sprite.h"
#include "engine/script/ScriptEngine.h"
#include "engine/ui/SystemFontLabel.h"

#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

#include "tests/battle/FightSceneFixture.h"
#include "tests/support/TouchInjector.h"

#include <lua.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using battletest::addStep;
using battletest::FightSceneFixture;

// In game seconds. It allows about 19 frames at speed 1.56 (0.03 / 0.00156), yet stays below the
// 0.05 s between two loading stages, so a stage that comes one place early or late still fails.
constexpr double kTolerance = 0.03;

// The animation layer of a kind among the fight's children, or null.
FightFontAnimateLayer* wordsOf(FightScene* fight, FightFontAnimateType type) {
    for (engine::Node* child : fight->children())
        if (auto* words = dynamic_cast<FightFontAnimateLayer*>(child); words && words->type() == type)
            return words;
    return nullptr;
}

class FightSceneTest : public FightSceneFixture {};

// A layer under the fight that counts the touches it is offered.
class CountingLayer : public engine::Layer {
public:
    static CountingLayer* create() { return engine::createAutoreleased<CountingLayer>(); }
    // Returning true claims the touch, so a count of zero means that the touch was never offered
    // to this layer.
    bool onTouchBegan(engine::Touch*) override {
        ++began;
        return true;
    }
    int began = 0;
};

TEST_F(FightSceneTest, WholeFightOnTheManualClock) {
    // Set to something other than the fight's own RGBA4444, so that the check after the release
    // can tell a restored format from one that was left behind.
    engine::TextureLibrary::shared().setDefaultPixelFormat(engine::PixelFormat::RGB565);
    std::vector<int> ended;
    // A payload that isn't an IntegerValue is recorded as -1, so a wrong type shows up in the
    // comparison with {2} instead of passing unnoticed.
    engine::NotificationCenter::shared().addObserver(this, FightScene::kEndNotification, [&](engine::RefCounted* o) {
        auto* value = dynamic_cast<engine::IntegerValue*>(o);
        ended.push_back(value ? int(value->value()) : -1);
    });

    // The five steps cover the sources of a step's length (default, table, unknown skill) as well
    // as an actor and a target that are missing from the report. A bad reference must cost only
    // its own action, never the rest of the playback.
    game::GScene::Msg_70_8_ message = report(2, 1);
    message.mutable_result()->set_dropexp(500);
    addStep(message, 1, 1, 0, {2});      // normal attack: 2.0 s
    addStep(message, 1, 2, 31001, {1});  // "Slash": 2.5 s
    addStep(message, 2, 1, 99999, {2});  // not in the table: 3.0 s
    addStep(message, 2, 77, 0, {1});     // an actor the report does not list: skipped, 2.0 s
    addStep(message, 3, 1, 36001, {55}); // a target the report does not list; 1.2 s
    FightScene* fight = start(message);
    ASSERT_NE(fight, nullptr);
    EXPECT_EQ(fight->zOrder(), 800);
    EXPECT_EQ(fight->state(), FightScene::kLoading);
    EXPECT_EQ(engine::TextureLibrary::shared().defaultPixelFormat(), engine::PixelFormat::RGBA4444);
    ASSERT_NE(fight->loadingLayer(), nullptr);
    EXPECT_EQ(fight->loadingLayer()->zOrder(), FightScene::kLoadingZ);
    // A second report while the fight shows is dropped.
    EXPECT_EQ(start(report(2, 1)), nullptr);

    // One loading stage per 0.05 s, then the opening fade, then the start.
    double t = 0;
    for (int stage = 1; stage <= FightScene::kStageCount; ++stage) {
        // Waiting for equality needs the stages to come one per frame at most; a stage that was
        // jumped over would run into the limit and return -1, which spoils the sum in t.
        t += until([&] { return fight->loadingStage() == stage; });
        EXPECT_NEAR(t, 0.05 * stage, kTolerance) << stage;
    }
    // The units exist by the end of loading, although the layer that shows them stays hidden a
    // little longer.
    EXPECT_EQ(fight->unitManager()->getUnitLength(), 2);
    EXPECT_EQ(fight->playerUnitId(), 1);
    EXPECT_FALSE(fight->roleLayer()->isVisible());
    t += until([&] { return fight->roleLayer()->isVisible(); });
    EXPECT_NEAR(t, 0.35, kTolerance);
    EXPECT_FLOAT_EQ(fight->roleLayer()->scaleX(), 1.1f); // 1136 x 640 is wider than 1.55
    t += until([&] { return fight->state() == FightScene::kFighting; });
    // The opening takes 0.3 + 0.05 + 0.4 = 0.75 s, so the fight starts about 1.1 s after the
    // report came in.
    EXPECT_NEAR(t, 0.35 + kOpeningFade, kTolerance);
    const double started = t;
    // The speed-up begins with the fighting state. The expected times below don't need dividing by
    // 1.56, because until() already returns scaled seconds.
    EXPECT_FLOAT_EQ(engine::Director::shared().scheduler().timeScale(), 1.56f);
    ASSERT_NE(wordsOf(fight, kFightStart), nullptr);
    EXPECT_EQ(wordsOf(fight, kFightStart)->zOrder(), FightScene::kResultZ);
    EXPECT_FALSE(fight->passButtonMade());

    // The steps start 1.8 s after the start, each lasting what the skill table gives.
    const double starts[] = {1.8, 3.8, 6.3, 9.3, 11.3};
    for (int step = 1; step <= 5; ++step) {
        t += until([&] { return fight->stepsPlayed() == step; });
        EXPECT_NEAR(t - started, starts[step - 1], kTolerance) << step;
        if (step == 1) {
            // The countdown label comes with the first step, not with the start of the fight.
            auto* label = dynamic_cast<engine::SystemFontLabel*>(fight->childByTag(FightScene::kCountdownTag));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->string(), "skip in 3"); // level 20: three seconds
        }
        if (step == 2) {
            EXPECT_EQ(fight->uiLayer()->bannerLabel()->string(), "Slash");
        } else if (step == 3) {
            // A skill without a name must clear the banner; otherwise "Slash" from the step before
            // would stay on screen.
            EXPECT_EQ(fight->uiLayer()->bannerLabel()->string(), "");
        }
    }
    // The turn shown comes from the steps' stepid, which runs 1, 1, 2, 2, 3 here, and not from the
    // number of steps played.
    EXPECT_EQ(fight->uiLayer()->currentTurn(), 3);
    EXPECT_TRUE(log.contains("names unit 77, which the report does not list; skipped"));
    EXPECT_TRUE(log.contains("names unit 55, which the report does not list; skipped"));
    EXPECT_TRUE(fight->passButtonMade()); // the countdown ran out 3 s after the first step
    EXPECT_EQ(fight->childByTag(FightScene::kCountdownTag), nullptr);

    t += until([&] { return fight->state() == FightScene::kEnded; });
    // The last step uses "Bite" with 12 tenths, so the end is due 12.5 s after the start even
    // though its target was skipped.
    EXPECT_NEAR(t - started, 11.3 + 1.2, kTolerance);
    ASSERT_NE(wordsOf(fight, kFightVictory), nullptr);
    // Reaching kEnded only brings up the words; the notification is sent when the fight is
    // released.
    EXPECT_TRUE(ended.empty());

    // Leaving the scene could otherwise destroy the fight, and its children and step count are
    // read below.
    engine::Retained<FightScene> held(fight);
    t += until([&] { return !fightShown(); });
    EXPECT_NEAR(t - started, 11.3 + 1.2 + kVictory, kTolerance);
    EXPECT_EQ(ended, std::vector<int>{2});
    // Both global settings, the clock speed and the texture format, must be back as soon as the
    // fight is gone, since whatever the game shows next depends on them.
    EXPECT_FLOAT_EQ(engine::Director::shared().scheduler().timeScale(), 1.f);
    EXPECT_EQ(engine::TextureLibrary::shared().defaultPixelFormat(), engine::PixelFormat::RGB565);
    engine::Node* fade = scene->childByTag(SceneManager::kFightFadeOutTag);
    ASSERT_NE(dynamic_cast<FightLoadingLayer*>(fade), nullptr);
    EXPECT_EQ(fade->zOrder(), 801);
    EXPECT_NE(SceneManager::sharedSceneManager()->quickTipView(), nullptr);
    EXPECT_EQ(held->children().size(), 0u);
    EXPECT_EQ(held->stepsPlayed(), 5);
    // The flag has to fall with the release; it belongs to the scene manager, which outlives the
    // fight.
    EXPECT_FALSE(SceneManager::sharedSceneManager()->isNowFighting);
    // The fade goes by itself; the playback never ends the fight a second time.
    until([&] { return scene->childByTag(SceneManager::kFightFadeOutTag) == nullptr; }, 2.0);
    // Runs well past the release so that a timer left over from the playback would have time to
    // send a second notification.
    driver.advance(3.f);
    EXPECT_EQ(ended.size(), 1u);
    engine::NotificationCenter::shared().removeAllObservers(this);
}

TEST_F(FightSceneTest, TheFightTakesEveryTouchButThePassButton) {
    CountingLayer* below = CountingLayer::create();
    below->setReceivesTouches(true);
    below->setTouchPriority(10);
    scene->addChild(below);
    // With this switch the pass button is there from the start, so the test needs no countdown.
    GlobalDataHelper::sharedGlobalDataHelper()->isTestPassFight = true;
    game::GScene::Msg_70_8_ message = report(2, 1);
    addStep(message, 1, 1, 0, {2});
    FightScene* fight = start(message);
    ASSERT_NE(fight, nullptr);
    until([&] { return fight->state() == FightScene::kFighting; });
    ASSERT_TRUE(fight->passButtonMade());
    engine::Menu* menu = nullptr;
    for (engine::Node* child : fight->children())
        if (auto* found = dynamic_cast<engine::Menu*>(child))
            menu = found;
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->zOrder(), FightScene::kPassZ);
    engine::Node* button = menu->children().front();
    // The centre is half the button's size in its own coordinates. It is turned into world and
    // then into screen coordinates, because the injector works on screen points.
    const engine::Point centre =
        button->localToWorld(engine::Point(button->contentSize().width / 2, button->contentSize().height / 2));

    testsupport::TouchInjector touches;
    // This point lies away from the button. The tap must neither reach the layer below nor end the
    // fight.
    touches.tap(testsupport::TouchInjector::screenPointFor(engine::Point(100.f, 100.f)));
    EXPECT_EQ(below->began, 0);
    EXPECT_EQ(fight->state(), FightScene::kFighting);
    touches.tap(testsupport::TouchInjector::screenPointFor(centre));
    EXPECT_EQ(fight->state(), FightScene::kEnded);
    until([&] { return !fightShown(); });
    // The same point as before, now with the fight gone. That the layer gets this tap proves it
    // could be reached all along, so the zero above was the fight's doing.
    touches.tap(testsupport::TouchInjector::screenPointFor(engine::Point(100.f, 100.f)));
    EXPECT_EQ(below->began, 1);
}

// Once the fight has scaled its layers to the screen, every fighter stands on a circle of its own
// side: the circles are drawn where the fighters are, on either side of the field.
TEST_F(FightSceneTest, EveryFighterStandsOnACircleOfItsSide) {
    // The fixture's art lacks this picture, so the test supplies it.
    art.picture("FightScene/ZhenFa/StandingRound.pvr.gz", 8, 8);
    game::GScene::Msg_70_8_ message = report(2, 1);
    // Each side now has two fighters in different slots, 11 and 22 on side 1, 11 and 23 on side 2,
    // so a mistake in a single slot or a mirrored side can't hide.
    battletest::addUnit(message, 3, 0, 1, 22, 100);
    battletest::addUnit(message, 4, 0, 2, 23, 100);
    FightScene* fight = start(message);
    ASSERT_NE(fight, nullptr);
    until([&] { return fight->state() == FightScene::kFighting; });
    // At scale 1 the circles and fighters would line up even if only one of their layers were
    // scaled, and the test would prove nothing.
    ASSERT_NE(fight->roleLayer()->scaleX(), 1.f);
    const FightBackgroundLayer* field = fight->backgroundLayer();
    for (const auto& unit : fight->unitManager()->units()) {
        // A position is relative to its parent, and fighters and circles have different parents.
        // Both are converted to world coordinates before their distance is taken.
        const engine::Point feet = unit->parent()->localToWorld(unit->position());
        float nearest = 1e9f;
        for (int i = 0; i < FightBackgroundLayer::kCirclesPerSide; ++i) {
            const engine::Sprite* circle = field->circle(unit->side() == 1, i);
            ASSERT_NE(circle, nullptr);
            const engine::Point at = circle->parent()->localToWorld(circle->position());
            // Only the nearest circle of the fighter's own side matters; the order of the circles
            // is left open.
            nearest = std::min(nearest, std::hypot(at.x - feet.x, at.y - feet.y));
        }
        EXPECT_LT(nearest, 0.5f) << "unit " << unit->bid() << " at " << feet.x << "," << feet.y;
    }
}

// With no first step there is nothing to hang the countdown on, so neither its label nor the pass
// button appears. The fight still waits out the start delay before it ends in defeat.
TEST_F(FightSceneTest, AReportWithoutStepsStartsWaitsAndEnds) {
    FightScene* fight = start(report(2, 0));
    ASSERT_NE(fight, nullptr);
    double t = until([&] { return fight->state() == FightScene::kFighting; });
    const double started = t;
    t += until([&] { return fight->state() == FightScene::kEnded; });
    EXPECT_NEAR(t - started, FightScene::kStartDelay, kTolerance);
    EXPECT_FALSE(fight->passButtonMade());
    EXPECT_EQ(fight->childByTag(FightScene::kCountdownTag), nullptr);
    EXPECT_NE(wordsOf(fight, kFightDefeat), nullptr);
    t += until([&] { return !fightShown(); });
    EXPECT_NEAR(t - started, FightScene::kStartDelay + kDefeat, kTolerance);
}

TEST_F(FightSceneTest, PassRules) {
    struct Case {
        int battleType;
        bool consoleSwitch;
        int isVideo;
        int level;
        bool passAtStart;
        int countdown;
        bool pressEnds; // types 3, 4 and 5 ask the server first
    };
    // The console switch and a replay each give the button at once. The countdown is 3 s up to
    // level 35 and 10 s from level 36, and the rows 35 and 36 pin down that border.
    const Case cases[] = {
        {2, false, 0, 35, false, 3, true},  {2, false, 0, 36, false, 10, true}, {2, true, 0, 20, true, 3, true},
        {9, false, 1, 20, true, 3, true},   {3, false, 0, 20, false, 3, false}, {4, false, 0, 20, false, 3, false},
        {5, false, 0, 20, false, 3, false}, {6, false, 0, 20, false, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("battle type " + std::to_string(c.battleType) + " level " + std::to_string(c.level));
        GlobalDataHelper::sharedGlobalDataHelper()->isTestPassFight = c.consoleSwitch;
        role()->level = c.level;
        game::GScene::Msg_70_8_ message = report(c.battleType, 1, c.isVideo);
        addStep(message, 1, 1, 0, {2});
        addStep(message, 1, 2, 0, {1});
        FightScene* fight = start(message);
        ASSERT_NE(fight, nullptr);
        engine::Retained<FightScene> held(fight); // read after its release below
        until([&] { return fight->state() == FightScene::kFighting; });
        EXPECT_EQ(fight->passButtonMade(), c.passAtStart);
        until([&] { return fight->stepsPlayed() == 1; });
        // Read on the very step that starts the countdown, before a second has been taken off it.
        EXPECT_EQ(fight->countdown(), c.countdown);
        // Calls the handler directly, so the press is tested even in rows where the button hasn't
        // been made yet. In types 3, 4 and 5 the fight must go on, because the answer has to come
        // from the server.
        fight->menuCallback();
        EXPECT_EQ(fight->state() == FightScene::kEnded, c.pressEnds);
        fight->menuCallback(); // effective once
        if (c.pressEnds) {
            // The playback stops with the pass: no later step plays.
            driver.advance(0.5f);
            EXPECT_EQ(fight->stepsPlayed(), 1);
        }
        // Some rows leave a running fight behind. It must go before the next row, as a report that
        // arrives while a fight shows is refused and start() would return null.
        scene->removeChildByTag(SceneManager::kFightSceneTag);
        scene->removeChildByTag(SceneManager::kFightFadeOutTag);
        EXPECT_FLOAT_EQ(engine::Director::shared().scheduler().timeScale(), 1.f);
        engine::ReleasePool::shared().drain();
    }
}

TEST_F(FightSceneTest, EndRules) {
    engine::ScriptEngine* scripts = engine::ScriptEngine::shared();
    // Defines a script function that stores its argument in a global table, standing in for the
    // real lose screen. Loading only compiles the text; the protected call after it runs the
    // definitions.
    ASSERT_EQ(
        scripts->loadString("loseScreens = {} function openFightLoseLayer(t) loseScreens[#loseScreens + 1] = t end"),
        0);
    ASSERT_EQ(scripts->protectedCall(0, 0), 0);
    // Returns the recorded battle types as text, such as "1;20;". The table is never emptied
    // between rows, so the expected text grows from case to case.
    auto loseScreens = [&] {
        lua_State* state = scripts->state();
        lua_getglobal(state, "loseScreens");
        const int count = int(lua_objlen(state, -1));
        std::string text;
        for (int i = 1; i <= count; ++i) {
            // The table is at the top of the stack at this point, hence index -1. The value read
            // is popped on each pass so that the index holds for the next, and the table itself is
            // popped after the loop.
            lua_rawgeti(state, -1, i);
            text += std::to_string(lua_tointeger(state, -1)) + ";";
            lua_pop(state, 1);
        }
        lua_pop(state, 1);
        return text;
    };
    struct Case {
        int isVideo, result, battleType;
        int words; // -1 none
        float releaseAfter;
        std::string lose;
        bool notified;
    };
    // A replay ends without words, lose screen or notification. Lost fights of types 1 and 20 open
    // the script's screen in place of the defeat words, while type 2 shows the words, so the last
    // row adds nothing to "1;20;". Without words the release follows after 0.1 s. Result 2 counts
    // as a loss as well.
    const Case cases[] = {
        {1, 1, 2, -1, 0.1f, "", false},
        {0, 1, 1, kFightVictory, kVictory, "", true},
        {0, 0, 1, -1, 0.1f, "1;", true},
        {0, 2, 20, -1, 0.1f, "1;20;", true},
        {0, 0, 2, kFightDefeat, kDefeat, "1;20;", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("replay " + std::to_string(c.isVideo) + " result " + std::to_string(c.result) + " type " +
                     std::to_string(c.battleType));
        int notifications = 0;
        engine::NotificationCenter::shared().addObserver(this, FightScene::kEndNotification,
                                                         [&](engine::RefCounted*) { ++notifications; });
        game::GScene::Msg_70_8_ message = report(c.battleType, c.result, c.isVideo);
        // Every row carries a reward, so when the replay shows no tip the reason is the replay and
        // not an empty result.
        message.mutable_result()->set_dropmoney(30);
        FightScene* fight = start(message);
        ASSERT_NE(fight, nullptr);
        until([&] { return fight->state() == FightScene::kEnded; });
        EXPECT_EQ(wordsOf(fight, kFightVictory) != nullptr, c.words == kFightVictory);
        EXPECT_EQ(wordsOf(fight, kFightDefeat) != nullptr, c.words == kFightDefeat);
        EXPECT_EQ(loseScreens(), c.lose);
        // Counted from kEnded, because the wait above stopped on the frame that reached it.
        const double release = until([&] { return !fightShown(); });
        EXPECT_NEAR(release, c.releaseAfter, kTolerance);
        EXPECT_EQ(notifications, c.notified ? 1 : 0);
        EXPECT_EQ(SceneManager::sharedSceneManager()->quickTipView() != nullptr, !c.isVideo);
        // The observer refers to this row's counter, which is gone when the loop body ends.
        engine::NotificationCenter::shared().removeAllObservers(this);
        scene->removeAllChildren(true);
        engine::ReleasePool::shared().drain();
    }
    // The stub and its table live in the shared script engine and would otherwise still be there
    // for later tests.
    engine::ScriptEngine::purgeSharedEngine();
}

TEST_F(FightSceneTest, RewardTipsFromAResultRecord) {
    struct Case {
        BattleResultData result;
        std::vector<std::string> tips;
    };
    // The arguments are positional and seven of the eight numbers are rewards or bonuses of like
    // type, so take care with their order when adding a case.
    auto record = [](int exp, int item, int bonus, int money, int fame, int yueli, int xinfa, int lingqi,
                     std::string goods) {
        BattleResultData r;
        r.dropExp = exp;
        r.expItemId = item;
        r.expValue = bonus;
        r.dropMoney = money;
        r.shengWang = fame;
        r.yueli = yueli;
        r.xinFa = xinfa;
        r.lingQi = lingqi;
        r.dropGood = std::move(goods);
        return r;
    };
    // The bonus shows only what exceeds 100, so 150 reads "bonus 50", and without experience it is
    // dropped. Zero and negative amounts give no tip. Goods are id_count pairs split by commas:
    // "40001_3" becomes "[blu]Pill x3", and the unknown 12345 keeps its count but has an empty
    // name and the colour "whi".
    const Case cases[] = {
        {record(500, 0, 0, 0, 0, 0, 0, 0, ""), {"exp 500"}},
        {record(500, 3, 150, 0, 0, 0, 0, 0, ""), {"exp 500 bonus 50"}},
        {record(0, 3, 150, 7, 8, 9, 10, 11, ""), {"money 7", "fame 8", "yueli 9", "xinfa 10", "lingqi 11"}},
        {record(-5, 0, 0, -1, 0, 0, 0, 0, "40001_3,90001_1,12345_2"), {"[blu]Pill x3", "[gre]Sword x1", "[whi] x2"}},
        {record(0, 0, 0, 0, 0, 0, 0, 0, ""), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FightScene::rewardTips(c.result), c.tips);
}

TEST_F(FightSceneTest, ShakeNotificationAndLeavingByAnyPath) {
    FightScene* fight = start(report(2, 1));
    ASSERT_NE(fight, nullptr);
    until([&] { return fight->state() == FightScene::kFighting; });
    engine::NotificationCenter::shared().post(FightScene::kShakeNotification);
    EXPECT_TRUE(fight->isShaking());
    // A second request during a shake must leave the shake running, not cancel it.
    engine::NotificationCenter::shared().post(FightScene::kShakeNotification);
    EXPECT_TRUE(fight->isShaking());
    // A fight that leaves the scene in the middle (a reconnect clears it) still gives the clock back.
    EXPECT_FLOAT_EQ(engine::Director::shared().scheduler().timeScale(), 1.56f);
    engine::Retained<FightScene> held(fight);
    // Taken out directly, without passing through kEnded. Restoring the speed must therefore hang
    // on leaving the scene, not on the normal end of a fight.
    scene->removeChildByTag(SceneManager::kFightSceneTag);
    EXPECT_FLOAT_EQ(engine::Director::shared().scheduler().timeScale(), 1.f);
    // The notification centre outlives the fight, so an observer left behind would be called for
    // an object that may be gone.
    EXPECT_EQ(engine::NotificationCenter::shared().observerCount(FightScene::kShakeNotification), 0u);
    // A fight the scripts show (no scene-manager guard) does the same.
    LuaHelper::sharedLuaHelper()->setHeldFight(GlobalHandlerViews::shared().makeBattleData(report(2, 1)));
    LuaHelper::sharedLuaHelper()->playBattleInLua();
    // The fight started from the scripts is found under tag 800, not under the scene manager's own
    // tag.
    auto* scripted = dynamic_cast<FightScene*>(scene->childByTag(800));
    ASSERT_NE(scripted, nullptr);
    // The scripted fight must play the very data the helper holds, which TearDown later lets go.
    EXPECT_EQ(scripted->battleData(), LuaHelper::sharedLuaHelper()->heldFight());
    until([&] { return scripted->state() == FightScene::kFighting; });
    EXPECT_FLOAT_EQ(engine::Director::shared().scheduler().timeScale(), 1.56f);
    scene->removeChildByTag(800);
    EXPECT_FLOAT_EQ(engine::Director::shared().scheduler().timeScale(), 1.f);
}

} // namespace
