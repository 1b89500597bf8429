// Renders a fight in progress with the software rasteriser and compares it with the committed
// reference picture tests/fixtures/render/fight_scene.png (made by this renderer and checked by
// eye): two formations of five units with their hp bars, and a damage number. Run with
// GAME_UPDATE_GOLDEN=1 to write the reference again after a deliberate change.
#include "battle/FightRoleLayer.h"
#include "engine/image/ImageDecoder.h"
#include "engine/render/Renderer.h"
#include "engine/render/SoftwareRasterizer.h"

#include "tests/battle/FightSceneFixture.h"
#include "tests/support/GoldenImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using battletest::addUnit;
using battletest::numbered;
using engine::Color4;

class FightGoldenTest : public battletest::FightSceneFixture {
protected:
    void SetUp() override {
        FightSceneFixture::SetUp();
        engine::Renderer::shared().resetForTests();
        // Half the design size on screen.
        engine::Director::shared().setFrameSize(568.f, 320.f);
        engine::Director::shared().setDesignResolution(1136.f, 640.f, engine::FitPolicy::Cover);

        art.picture("FightScene/background4.pvr.gz", 600, 340, Color4(34, 52, 40, 255));
        art.picture("FightScene/ZhenFa/StandingRound.pvr.gz", 60, 30, Color4(200, 190, 120, 255));
        art.picture("FightScene/ZhenFa/Zhen_BaiNiao.pvr.gz", 240, 140, Color4(70, 90, 130, 255));
        art.picture("FightScene/ZhenFa/Zhen_HuDie.pvr.gz", 240, 140, Color4(120, 70, 70, 255));
        art.picture("FightScene/yinying.png", 60, 16, Color4(10, 10, 10, 255));
        art.picture("FightScene/BattleFace1.png", 80, 12, Color4(20, 20, 20, 255));
        art.picture("FightScene/BattleFace2.png", 76, 8, Color4(220, 40, 30, 255));
        art.digitFont("number_red", Color4(255, 60, 40, 255));
        const std::vector<std::string> idle = numbered("idle_1_", 1);
        art.sheet("role/role1_1_0", numbered("idle_1_", 1), 48, {Color4(60, 110, 220, 255)});
        art.sheet("weapon/weapon1_1_1", numbered("idle_1_", 1), 12, {Color4(200, 200, 210, 255)});
        art.sheet("role/Pet/pet_20101", numbered("idle_1_", 1), 36, {Color4(230, 150, 40, 255)});
        art.sheet("enemy/53001", numbered("idle_0_", 1), 56, {Color4(150, 60, 170, 255)});
    }
    void TearDown() override {
        engine::Renderer::shared().resetForTests();
        FightSceneFixture::TearDown();
    }
};

TEST_F(FightGoldenTest, TwoFormationsOfFiveWithHpBarsAndADamageNumber) {
    game::GScene::Msg_70_8_ message;
    message.set_battletype(2);
    message.set_myzhen(80201);
    message.set_otherzhen(80801);
    const int own[] = {11, 13, 21, 23, 31};
    const int other[] = {11, 12, 21, 23, 32};
    for (int i = 0; i < 5; ++i) {
        game::MBSpriteObj* unit = addUnit(message, i + 1, i == 0 ? 1 : 3, 1, own[i], 1000);
        unit->set_sysid(20101);
        unit->set_hp(1000 - 150 * i);
        game::MBSpriteObj* enemy = addUnit(message, i + 11, 0, 2, other[i], 800);
        enemy->set_sysid(53001);
        enemy->set_hp(800 - 120 * i);
    }
    battletest::addStep(message, 1, 1, 0, {11});
    FightScene* fight = start(message);
    ASSERT_NE(fight, nullptr);
    until([&] { return fight->state() == FightScene::kFighting; });
    driver.advance(0.5f); // the start words are gone
    BattleUnit* target = fight->unitManager()->findUnit(11);
    ASSERT_NE(target, nullptr);
    fight->roleLayer()->showHpNumber(-250, 0.f, target->home(), 0);
    driver.advance(0.3f); // the number has popped to full size
    testsupport::expectMatchesReference(testsupport::renderFrame(), "fight_scene.png");
}

} // namespace
