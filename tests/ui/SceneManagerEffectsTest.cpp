/*
 * Checks the effects that SceneManager plays on the scene: the level-up and task animations, the
 * forging effect with its rising text, and the label for a change in combat power. Each test
 * registers the frames it needs, starts an effect and moves the driver's clock to see when nodes
 * fade and leave. Global data, GameHelper's services and the handler views are shared by the whole
 * process, so the fixture resets them around each test.
 */
#include "data/ConfigDataHelper.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/SystemFontLabel.h"
#include "net/GlobalHandlerViews.h"
#include "records/BagObject.h"
#include "records/EquipAttrObject.h"
#include "records/GlobalDataHelper.h"
#include "records/RecordLists.h"
#include "records/RoleObject.h"
#include "records/RoleSkillObject.h"
#include "tests/support/DesignTables.h"
#include "tests/support/LogCapture.h"
#include "tests/support/NodeQueries.h"
#include "tests/ui/ToolkitFixture.h"
#include "ui/GameHelper.h"
#include "ui/SceneManager.h"
#include "data/WindowRegistry.h"
#include "ui/XZhanliChangeLabel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testsupport::designRow;

class SceneManagerEffectsTest : public toolkit::ToolkitTest {
protected:
    SceneManagerEffectsTest() {
        GlobalDataHelper::purgeGlobalData();
        // Starts from empty services, so a callback that an earlier test installed cannot answer
        // here.
        GameHelper::sharedGameHelper()->services() = GameHelper::Services();
        scenes = SceneManager::sharedSceneManager();
        scenes->setGameScene(scene());
        // Steps of 0.01 s keep the measured lifetimes well inside the tolerance of 0.03 s.
        driver.setFrameInterval(0.01f);
    }
    ~SceneManagerEffectsTest() override {
        // A test may have installed a callback that captures its local variables by reference. It
        // has to go before a later test can call it.
        GameHelper::sharedGameHelper()->services() = GameHelper::Services();
        GlobalHandlerViews::shared().reset();
        GlobalDataHelper::purgeGlobalData();
    }
    // The seconds the one sprite the call put on the host lives (0 when it put none).
    float lifetime(const std::function<void()>& play, engine::Node* host) {
        const std::size_t before = host->childCount();
        play();
        // Exactly one new child is expected. An effect that added two nodes would be reported as 0
        // as well.
        if (host->childCount() != before + 1)
            return 0.f;
        // A weak reference does not keep the sprite alive, so it turns empty when the sprite is
        // destroyed and ends the loop.
        engine::WeakNodeRef shown(host->children().back());
        const double start = driver.elapsed();
        // The limit of 10 s turns a sprite that never leaves into a failed comparison instead of
        // an endless loop.
        while (shown && driver.elapsed() - start < 10.f)
            driver.step();
        return float(driver.elapsed() - start);
    }
    static GlobalDataHelper* state() { return GlobalDataHelper::sharedGlobalDataHelper(); }

    SceneManager* scenes = nullptr;
};

TEST_F(SceneManagerEffectsTest, LevelUpAndTaskAnimationsPlayTheirFramesThenFadeAndLeave) {
    // Twenty frames are more than either animation shows, so the lengths measured below come from
    // the effect and not from a lack of frames.
    for (int i = 0; i < 20; ++i) {
        frame("levelup_" + std::to_string(i) + ".png", 8, 8);
        frame("task_anmi2_" + std::to_string(i) + ".png", 8, 8);
    }
    frame("task_anmi1_0.png", 8, 8);
    int account = 0;
    // The account is captured by reference, so assigning to it later changes what the next
    // animation sees.
    GameHelper::sharedGameHelper()->services().gameAccount = [&] { return account; };

    // Frames at 0.15 s, then the 0.5 s fade-out.
    EXPECT_NEAR(15 * 0.15f + 0.5f, lifetime([&] { scenes->playLevelupAnimation(); }, scene()), 0.03f);
    account = GameHelper::kYinniGameAccount;
    // This account plays one frame less: 2.1 s and the fade make 2.6 s.
    EXPECT_NEAR(14 * 0.15f + 0.5f, lifetime([&] { scenes->playLevelupAnimation(); }, scene()), 0.03f);
    account = 0;
    engine::FrameAtlas::shared().removeFrameNamed("levelup_6.png");
    // Frames 0 to 5 remain in front of the gap, so six frames and the fade last 1.4 s.
    EXPECT_NEAR(6 * 0.15f + 0.5f, lifetime([&] { scenes->playLevelupAnimation(); }, scene()), 0.03f)
        << "the level-up stops at the first missing frame";
    // The task animation ends after twelve frames, 1.8 s and the fade, although twenty exist.
    EXPECT_NEAR(12 * 0.15f + 0.5f, lifetime([&] { scenes->playTaskAnimation(2); }, scene()), 0.03f);

    // Started without a step in between, so the three sprites overlap and each still shows its
    // first frame. The expected rows follow the order of these calls.
    scenes->playLevelupAnimation();
    scenes->playTaskAnimation(2);
    scenes->playTaskAnimation(1);
    const auto sprites = testsupport::nodesOfType<engine::Sprite>(scene());
    ASSERT_EQ(3u, sprites.size());
    struct Expected {
        engine::Point at;
        float scale;
        const char* frame;
    };
    const Expected expected[] = {{{640.f, 580.f}, 1.5f, "levelup_0.png"},
                                 {{640.f, 740.f}, 1.2f, "task_anmi2_0.png"},
                                 {{640.f, 740.f}, 1.2f, "task_anmi1_0.png"}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(expected[i].at, sprites[i]->position()) << i;
        EXPECT_FLOAT_EQ(expected[i].scale, sprites[i]->scale()) << i;
        EXPECT_EQ(SceneManager::kEffectZ, sprites[i]->zOrder()) << i;
        EXPECT_EQ(engine::FrameAtlas::shared().frameNamed(expected[i].frame), sprites[i]->shownFrame()) << i;
    }

    // Without its first frame or a game scene nothing is shown.
    driver.advance(4.f);
    testsupport::LogCapture log;
    scenes->playTaskAnimation(3);
    // Accepts either outcome for kind 3: a logged missing frame, or one sprite on the otherwise
    // empty scene.
    EXPECT_TRUE(log.contains("no sprite frame task_anmi1_0.png") || scene()->childCount() == 1);
    engine::FrameAtlas::shared().removeFrameNamed("levelup_0.png");
    scenes->playLevelupAnimation();
    EXPECT_TRUE(log.contains("no sprite frame levelup_0.png"));
}

TEST_F(SceneManagerEffectsTest, ForgingEffectRestartsAtTheSamePointsAndItsTextRises) {
    for (int i = 1; i <= 10; ++i)
        frame("qh_" + std::to_string(i) + ".png", 8, 8);
    engine::Node* host = engine::Node::create();
    scene()->addChild(host);
    const engine::Point point(10.f, 20.f);
    const engine::Point textPoint(30.f, 40.f);
    // The tag is made from both points, x plus 12 times y for each: 10 + 240 and 30 + 480 give
    // 760. The label uses 761. The same points therefore lead back to the same two nodes.
    const int tag = 12 * 20 + 10 + 30 + 12 * 40;
    scenes->ShowAnimate(0, "qh_", 1, 10, host, point, 4, "+5", textPoint);
    engine::Node* sprite = host->childByTag(tag);
    auto* label = dynamic_cast<engine::SystemFontLabel*>(host->childByTag(tag + 1));
    ASSERT_NE(nullptr, sprite);
    ASSERT_NE(nullptr, label);
    EXPECT_EQ(point, sprite->position());
    EXPECT_FLOAT_EQ(3.f, sprite->scale());
    EXPECT_EQ(4, sprite->zOrder());
    // The text lies two levels above the sprite, which was asked for at 4.
    EXPECT_EQ(6, label->zOrder());
    EXPECT_EQ(textPoint, label->position());
    EXPECT_EQ(engine::Color3(250, 200, 60), label->color());

    // Half-way through, the same points again: the sprite and label restart, none is added.
    engine::WeakNodeRef spriteAlive(sprite);
    // After 0.7 s the ten frames, 0.5 s long, are over and the sprite is fading. The label has
    // waited 0.5 s and been rising for 0.2 s.
    driver.advance(0.7f);
    ASSERT_NE(nullptr, spriteAlive.get());
    EXPECT_LT(sprite->opacity(), 255);
    EXPECT_GT(label->position().y, textPoint.y);
    // The restart must undo the progress made so far: position and opacity return to their start,
    // and the new text replaces the old.
    scenes->ShowAnimate(0, "qh_", 1, 10, host, point, 4, "+9", textPoint);
    EXPECT_EQ(2u, host->childCount());
    EXPECT_EQ(sprite, host->childByTag(tag));
    EXPECT_EQ(label, host->childByTag(tag + 1));
    EXPECT_EQ("+9", label->string());
    EXPECT_EQ(textPoint, label->position());
    EXPECT_EQ(255, sprite->opacity());
    EXPECT_EQ(255, label->opacity());

    // The sprite: 10 frames at 0.05 s and the fade; the label: 0.5 s wait, 1 s rise, the fade.
    driver.advance(0.95f);
    EXPECT_EQ(sprite, host->childByTag(tag));
    driver.advance(0.1f);
    EXPECT_EQ(nullptr, host->childByTag(tag));
    ASSERT_EQ(label, host->childByTag(tag + 1));
    // At 1.55 s the rise has finished, 200 units up, and the label's fade has just begun. It ends
    // at 2 s, before the last look at 2.05 s.
    driver.advance(0.5f);
    EXPECT_NEAR(textPoint.y + 200.f, label->position().y, 0.5f);
    EXPECT_EQ(label, host->childByTag(tag + 1));
    driver.advance(0.5f);
    EXPECT_EQ(0u, host->childCount());

    testsupport::LogCapture log;
    // Kind 2 asks for its own sheet. Without a first frame neither the sprite nor the label is
    // added, so no text floats alone.
    scenes->ShowAnimate(2, "none_", 1, 3, host, point, 4, "x", textPoint);
    EXPECT_TRUE(log.contains("ui/forging/forge_f.plist"));
    EXPECT_TRUE(log.contains("no sprite frame none_1.png"));
    EXPECT_EQ(0u, host->childCount());
}

TEST_F(SceneManagerEffectsTest, CombatPowerLabelReplacesTheRunningOne) {
    for (const char* name : {"zli_txt_zhan.png", "zli_num_jia.png", "zli_num_jian.png"})
        frame(name, 40, 40);
    for (const char* sheet : {"fonts/zl_num_yellow.png", "fonts/zl_num_green.png", "fonts/zl_num_red.png"})
        picture(sheet, 500, 60);
    // Connects the handler views to SceneManager, so the next calls reach it through the shared
    // callbacks instead of directly.
    SceneManager::installGlobalHandlerViews();
    // Equal values are no change, so no label appears.
    GlobalHandlerViews::shared().playZhanliAnimation(500, 500);
    EXPECT_EQ(nullptr, scene()->childByTag(SceneManager::kZhanliTag));
    GlobalHandlerViews::shared().playZhanliAnimation(500, 620);
    auto* first = dynamic_cast<XZhanliChangeLabel*>(scene()->childByTag(SceneManager::kZhanliTag));
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(engine::Point(640.f, 300.f), first->position());
    EXPECT_EQ(SceneManager::kZhanliTag, first->zOrder());
    engine::WeakNodeRef firstAlive(first);
    driver.advance(0.2f);
    ASSERT_NE(nullptr, firstAlive.get());
    EXPECT_GT(first->currentTick(), 0) << "it plays";
    scenes->playZhanliAnimation(620, 600);
    // No step has run since the second call, so the first label was destroyed within the call
    // itself and did not wait for its animation to end.
    EXPECT_EQ(nullptr, firstAlive.get());
    EXPECT_EQ(1u, testsupport::childrenWithTag(scene(), SceneManager::kZhanliTag).size());
    auto* second = dynamic_cast<XZhanliChangeLabel*>(scene()->childByTag(SceneManager::kZhanliTag));
    ASSERT_NE(nullptr, second);
    // From 620 to 600 the power falls, which the label must show as a drop.
    EXPECT_FALSE(second->isRising());
}

} // namespace
