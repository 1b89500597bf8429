/*
 * Checks the battle screen's layers and effects against expected positions, texts, lengths and
 * child counts, using small generated pictures in place of the real art. The tests share one
 * fixture, which puts an empty scene on the shared director. Layers with timed behaviour are added
 * to that scene, then time is moved on by hand and the remaining children are counted, since an
 * effect that has ended takes its node away. The formation and battlefield tests need no clock and
 * read the layer straight after creation. Art has to be registered before the layer or effect that
 * uses it is created.
 */
#include "battle/BattleData.h"
#include "battle/BattleUnit.h"
#include "battle/FightBackgroundLayer.h"
#include "battle/FightFontAnimateLayer.h"
#include "battle/FightLoadingLayer.h"
#include "battle/FightRoleLayer.h"
#include "battle/FightUILayer.h"
#include "battle/SkillEffectManager.h"
#include "engine/base/RefCounted.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/BitmapFontLabel.h"
#include "engine/ui/ProgressView.h"
#include "engine/ui/SystemFontLabel.h"
#include "ui/GameHelper.h"

#include "tests/battle/BattleArt.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using battletest::BattleArt;
using battletest::numbered;
using engine::Point;

class FightLayersTest : public ::testing::Test {
protected:
    // Frame and design size are equal, so one design unit is one pixel and the centre is (568,
    // 320), which the expected positions rely on. One frame runs before the test body starts.
    void SetUp() override {
        engine::Director& director = engine::Director::shared();
        director.setFrameSize(1136.f, 640.f);
        director.setDesignResolution(1136.f, 640.f, engine::FitPolicy::Cover);
        scene = engine::Scene::create();
        director.start(scene.get());
        driver.step();
    }
    // The director, the services and the release pool are shared by all tests, so what a test
    // leaves there would reach the next one. The two service callbacks must be cleared because the
    // battlefield test sets lambdas that refer to its own locals. The pool is drained last, after
    // the scene has let go of its nodes.
    void TearDown() override {
        scene->removeAllChildren(true);
        scene.reset();
        GameHelper::sharedGameHelper()->services().mapLayerType = nullptr;
        GameHelper::sharedGameHelper()->services().currentMapId = nullptr;
        engine::ReleasePool::shared().drain();
    }

    // Hands back the pointer with its concrete type, so a layer can be created, added and kept in
    // one expression.
    template <class T> T* onScene(T* node) {
        scene->addChild(node);
        return node;
    }

    testsupport::LogCapture log;
    testsupport::FrameDriver driver{0.01f};
    BattleArt art;
    engine::Retained<engine::Scene> scene;
};

// Each row gives an id, the picture name and the slots in circle order. The known ids run from
// 80101 to 81001 in steps of 100. Ids 0, 80202 and 81101 match none of them and fall back to
// TianShi; 80202 is not rounded down to BaiNiao's 80201.
TEST_F(FightLayersTest, TheTenFormations) {
    art.picture("FightScene/ZhenFa/StandingRound.pvr.gz", 8, 8);
    const struct {
        int id;
        const char* name;
        std::vector<int> slots;
    } cases[] = {
        {0, "TianShi", {11, 12, 13, 21, 22, 23}},     {80101, "TianShi", {11, 12, 13, 21, 22, 23}},
        {80201, "BaiNiao", {11, 13, 21, 23, 31, 33}}, {80301, "ZhenWu", {12, 21, 22, 23, 31, 33}},
        {80401, "LiangYi", {11, 13, 22, 31, 32, 33}}, {80501, "GuiLiu", {12, 13, 21, 22, 31, 32}},
        {80601, "YinXing", {11, 21, 23, 31, 32, 33}}, {80701, "XuanWu", {11, 21, 22, 31, 32, 33}},
        {80801, "HuDie", {11, 12, 21, 23, 32, 33}},   {80901, "BaGua", {12, 13, 21, 23, 32, 33}},
        {81001, "JinFeng", {11, 12, 21, 23, 31, 32}}, {80202, "TianShi", {11, 12, 13, 21, 22, 23}},
        {81101, "TianShi", {11, 12, 13, 21, 22, 23}},
    };
    // All pictures are registered before the first layer is built, because a layer shows two
    // formations and the other side is BaiNiao in all of these cases.
    for (const auto& c : cases)
        art.picture(std::string("FightScene/ZhenFa/Zhen_") + c.name + ".pvr.gz", 8, 8);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        const FightBackgroundLayer::Formation& formation = FightBackgroundLayer::formationOf(c.id);
        EXPECT_EQ(std::string(formation.routine), std::string("ZhenFa_") + c.name);
        FightBackgroundLayer* layer = FightBackgroundLayer::creatWithZhen(0, c.id, 80201);
        ASSERT_NE(layer, nullptr);
        engine::Sprite* picture = layer->formationPicture(true);
        ASSERT_NE(picture, nullptr);
        // The own picture at (180, -145) and the other side's at (-180, 65) lie opposite each
        // other around (0, -40), not around the origin.
        EXPECT_EQ(picture->position(), Point(180.f, -145.f));
        EXPECT_FLOAT_EQ(picture->scaleX(), 1.5f);
        EXPECT_EQ(picture->parent(), layer->formationLayer());
        // The slot lists here and the mirrored list below hold six entries and are indexed without
        // a check, so a larger kCirclesPerSide needs longer lists.
        for (int i = 0; i < FightBackgroundLayer::kCirclesPerSide; ++i) {
            ASSERT_NE(layer->circle(true, i), nullptr);
            EXPECT_EQ(layer->circle(true, i)->position(), BattleUnit::slotPosition(c.slots[std::size_t(i)], 1)) << i;
        }
        EXPECT_EQ(layer->formationPicture(false)->position(), Point(-180.f, 65.f));
    }
    // The other side stands mirrored: BaiNiao's 11, 13, ... become 13, 11, ...
    FightBackgroundLayer* layer = FightBackgroundLayer::creatWithZhen(0, 0, 80201);
    // Mirroring keeps the tens digit and turns the last digit d into 4 - d: 21 becomes 23, 33
    // becomes 31, and a slot ending in 2 would stay.
    const int mirrored[] = {13, 11, 23, 21, 33, 31};
    for (int i = 0; i < FightBackgroundLayer::kCirclesPerSide; ++i)
        EXPECT_EQ(layer->circle(false, i)->position(), BattleUnit::slotPosition(mirrored[i], 2)) << i;
    layer->changeZhenFa(80701, false);
    EXPECT_EQ(layer->circle(false, 0)->position(), BattleUnit::slotPosition(13, 2));
}

// With layer type 2 the map's own picture is used: 13105 is found in the writable folder and gives
// a full path, 13106 in the package gives a relative one, and 13107 is in neither and falls back
// to map 13000. Other layer types use the fixed fight background at full opacity. The scale
// follows the map and not the type: 13106 is doubled under both types.
TEST_F(FightLayersTest, BattlefieldPictureByMap) {
    // The content is no real picture; the file only has to exist, as the test looks at the chosen
    // name and not at pixels.
    art.folder.write("writable/loaddir/map/13105/0_0.jpg", "x");
    art.folder.write("package/map/13106/0_0.jpg", "x");
    const struct {
        int layerType, mapId;
        std::string file;
        int opacity;
        float scale;
    } cases[] = {
        {2, 13105, art.folder.path() + "writable/loaddir/map/13105/0_0.jpg", 120, 2.f},
        {2, 13106, "map/13106/0_0.jpg", 120, 2.f},
        {2, 13107, "map/13000/0_0.jpg", 120, 2.f},
        {2, 13103, "map/13000/0_0.jpg", 120, 1.f},
        {1, 13106, "FightScene/background4.pvr.gz", 255, 2.f},
        {0, 13205, "FightScene/background4.pvr.gz", 255, 1.f},
    };
    GameHelper::Services& services = GameHelper::sharedGameHelper()->services();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mapId);
        // Both callbacks refer to the loop variable, so they are set anew in each round, before
        // the layer that depends on them is created.
        services.mapLayerType = [&] { return c.layerType; };
        services.currentMapId = [&] { return c.mapId; };
        FightBackgroundLayer* layer = FightBackgroundLayer::creatWithZhen(0, 0, 0);
        EXPECT_EQ(layer->battlefieldFile(), c.file);
        EXPECT_EQ(layer->battlefield()->opacity(), c.opacity);
        EXPECT_FLOAT_EQ(layer->battlefield()->scaleX(), c.scale);
        EXPECT_EQ(layer->battlefield()->zOrder(), 1);
    }
}

TEST_F(FightLayersTest, NumbersAndSignsPop) {
    art.digitFont("number_green", engine::Color4(0, 255, 0, 255));
    art.digitFont("number_red", engine::Color4(255, 0, 0, 255));
    art.sheet("effect/30002", numbered("30002_0_", 5));
    FightRoleLayer* layer = onScene(FightRoleLayer::create());
    // Walks the whole subtree because the number label sits inside a group node and is not a
    // direct child of the layer.
    auto labels = [&] {
        std::vector<std::string> texts;
        layer->walk([&](engine::Node* node) {
            if (auto* label = dynamic_cast<engine::BitmapFontLabel*>(node))
                texts.push_back(label->string());
        });
        return texts;
    };

    layer->showHpNumber(0, 0.f, Point(10.f, 20.f), 0);
    ASSERT_EQ(layer->children().size(), 1u);
    engine::Node* pop = layer->children()[0];
    // The number starts 175 above the given point: 20 + 175 = 195. It stays hidden until a frame
    // has run, even with a delay of 0.
    EXPECT_EQ(pop->position(), Point(10.f, 195.f));
    EXPECT_EQ(pop->zOrder(), FightRoleLayer::kNumberZ);
    EXPECT_FALSE(pop->isVisible());
    // Zero counts as a gain and is written with a plus sign.
    EXPECT_EQ(labels(), std::vector<std::string>{"+0"});
    driver.stepBy(0.1f);
    EXPECT_TRUE(pop->isVisible());
    driver.advance(1.0f);
    EXPECT_TRUE(layer->children().empty());

    // A blocked critical loss: the critical sign with the red number, the block picture and flash.
    // Children by z: the flash (49), then the group and the block picture (50).
    layer->showHpNumber(-250, 0.2f, Point(200.f, 0.f), 5);
    ASSERT_EQ(layer->children().size(), 3u);
    EXPECT_EQ(labels(), std::vector<std::string>{"-250"});
    EXPECT_EQ(layer->children()[0]->zOrder(), FightRoleLayer::kBlockFlashZ);
    // The line is not horizontal: (200, 0) lies below it and (0, 0) in the next call does not,
    // though both have y 0.
    EXPECT_TRUE(dynamic_cast<engine::Sprite*>(layer->children()[0])->isFlippedX()); // below the line
    EXPECT_EQ(layer->children()[0]->position(), Point(200.f, 145.f));
    EXPECT_EQ(layer->children()[1]->children().size(), 2u); // sign and number in one group
    EXPECT_EQ(layer->children()[2]->position(), Point(200.f, 95.f));
    layer->showHpNumber(-1, 0.f, Point(0.f, 0.f), 4); // above the line: the flash as it is
    // Index 1 is the second flash: children are sorted by z, and the two flashes at 49 come before
    // the groups and block pictures at 50, in the order they were added.
    EXPECT_FALSE(dynamic_cast<engine::Sprite*>(layer->children()[1])->isFlippedX());
    driver.advance(1.5f);
    EXPECT_TRUE(layer->children().empty());

    // Dodged: only the dodge sign, higher up.
    layer->showHpNumber(-40, 0.f, Point(5.f, 5.f), 2);
    ASSERT_EQ(layer->children().size(), 1u);
    // The sign stands 145 above the point, 5 + 145 = 150, and the amount of -40 is not written
    // anywhere.
    EXPECT_EQ(layer->children()[0]->position(), Point(5.f, 150.f));
    EXPECT_TRUE(labels().empty());

    // Skill names: pet skills a level badge and a name, role skills one picture.
    layer->removeAllChildren();
    // A skill id of 0 means no skill and adds no node.
    layer->showPetSkiills(Point(0, 0), 0);
    layer->showRoleSkiills(Point(0, 0), 0);
    EXPECT_TRUE(layer->children().empty());
    layer->showPetSkiills(Point(0, 0), 36205);
    layer->showRoleSkiills(Point(0, 0), 37312);
    // Two nodes come from the pet skill and one from the role skill.
    EXPECT_EQ(layer->children().size(), 3u);
    driver.advance(1.1f);
    EXPECT_TRUE(layer->children().empty());
}

TEST_F(FightLayersTest, TurnCounter) {
    FightUILayer* ui = onScene(FightUILayer::create());
    const Point r = ui->counterPoint();
    EXPECT_EQ(r, Point(1136.f / 2 - 120.f, 640.f / 2 - 50.f));
    // The digits standing, as (set, value, offset left of the reference point).
    auto shown = [&] {
        // Set 0 holds the units, set 1 the tens and set 2 the hundreds. A digit not in use is
        // parked at x kParked, so whatever stands elsewhere is on screen. The loops give the
        // digits ordered by set and then value, which the expected lists must follow.
        std::vector<std::vector<int>> digits;
        for (int set = 0; set < FightUILayer::kDigitSets; ++set)
            for (int value = 0; value < 10; ++value)
                if (ui->digit(set, value)->position().x != FightUILayer::kParked)
                    digits.push_back({set, value, int(r.x - ui->digit(set, value)->position().x)});
        return digits;
    };
    using Digits = std::vector<std::vector<int>>;
    // Before any turn is set the counter reads 01: a 1 in the units and a 0 in the tens. A
    // one-digit turn set later has no leading zero.
    EXPECT_EQ(shown(), (Digits{{0, 1, 10}, {1, 0, 40}}));
    const struct {
        int turn;
        Digits digits;
    } steps[] = {
        {12, {{0, 2, 10}, {1, 1, 40}}},
        {7, {{0, 7, 10}}}, // no tens digit stays from turn 12
        {123, {{0, 3, 0}, {1, 2, 30}, {2, 1, 60}}},
        {1000, {{0, 3, 0}, {1, 2, 30}, {2, 1, 60}}},
        {-1, {{0, 3, 0}, {1, 2, 30}, {2, 1, 60}}},
        {45, {{0, 5, 10}, {1, 4, 40}}},
        {9, {{0, 9, 10}}},
    };
    // The order of the steps matters, as each starts from the digits the last one left. 1000 and
    // -1 are out of range and leave 123 standing. Three digits also shift the units from 10 left
    // of the reference point to 0, and 45 moves them back.
    for (const auto& step : steps) {
        ui->setRoundNumber(step.turn);
        EXPECT_EQ(shown(), step.digits) << step.turn;
    }
}

TEST_F(FightLayersTest, PlayerBarsAndSkillBanner) {
    FightUILayer* ui = onScene(FightUILayer::create());
    // The arguments are hp and its maximum, mp and its maximum, then anger, which is out of 100.
    // 150 of 300 gives 50 percent, and 0 of 0 mp gives 0 rather than a division by zero.
    ui->initBar(150, 300, 0, 0, 100);
    EXPECT_FLOAT_EQ(ui->hpBar()->percentage(), 50.f);
    EXPECT_FLOAT_EQ(ui->mpBar()->percentage(), 0.f);
    EXPECT_FLOAT_EQ(ui->angerBar()->percentage(), 100.f);
    EXPECT_TRUE(ui->fullAngerSign()->isVisible());
    // Only current values are passed; the maximum of 300 from initBar still applies, so 300 hp
    // fills the bar. The full-anger sign changes at once, while the bars are read after 0.61 s,
    // when they have reached their new values.
    ui->setUIHpMpAngry(300, 0, 40);
    EXPECT_FALSE(ui->fullAngerSign()->isVisible());
    driver.advance(0.61f);
    EXPECT_NEAR(ui->hpBar()->percentage(), 100.f, 1e-3);
    EXPECT_NEAR(ui->angerBar()->percentage(), 40.f, 1e-3);
    ui->setUIHpMpAngry(300, 0, 100);
    EXPECT_TRUE(ui->fullAngerSign()->isVisible());

    ui->showSkiillName("Slash");
    driver.step();
    EXPECT_TRUE(ui->bannerLabel()->isVisible());
    EXPECT_EQ(ui->bannerLabel()->string(), "Slash");
    EXPECT_TRUE(ui->bannerBackground()->isVisible());
    EXPECT_FLOAT_EQ(ui->bannerLabel()->scaleX(), 1.5f);
    driver.advance(1.6f);
    EXPECT_FALSE(ui->bannerLabel()->isVisible());
    EXPECT_FALSE(ui->bannerBackground()->isVisible());
}

TEST_F(FightLayersTest, WordsAndFadesTimeAndRemoveThemselves) {
    art.sheet("FightScene/FightVictory", numbered("FightVictory_", 5));
    art.sheet("FightScene/FightLoad", numbered("FightLoad_", 3));
    FightLoadingLayer* loading = onScene(FightLoadingLayer::create());
    driver.advance(0.3f);
    // About 180 degrees in 0.3 s is 600 degrees a second; the tolerance of 20 degrees covers about
    // 0.03 s.
    EXPECT_NEAR(loading->spinner()->rotation(), 180.f, 20.f);

    FightFontAnimateLayer* words = onScene(FightFontAnimateLayer::create(kFightVictory, 0.1f));
    // Five frames of 0.1 s plus one further 0.1 s give 0.6. Without a sheet there are no frames
    // and only the further 0.1 s is left, as the defeat words below show.
    EXPECT_NEAR(words->duration(), 0.6f, 1e-5);
    EXPECT_FLOAT_EQ(words->sprite()->scaleX(), 2.5f);
    EXPECT_EQ(words->sprite()->position(), Point(568.f, 320.f));
    FightFontAnimateLayer* none = onScene(FightFontAnimateLayer::create(kFightDefeat, 0.1f)); // no sheet
    EXPECT_NEAR(none->duration(), 0.1f, 1e-5);
    loading->fadeOutAndRemove();
    EXPECT_FALSE(loading->spinner()->isVisible());
    EXPECT_NEAR(loading->fadeDuration(), 0.3f + 0.05f + 0.4f, 1e-5);
    FightLoadingLayer* fade = onScene(FightLoadingLayer::createFadeOut());
    EXPECT_FLOAT_EQ(fade->fadeDuration(), 0.8f);
    // The loading layer, both word layers and the fade are all still there, because no time has
    // passed since the last three were created and the opening began to fade.
    EXPECT_EQ(scene->children().size(), 4u);
    // Gone in turn: the empty words at once, the victory after its 0.5 s of frames, the opening
    // after 0.75 s, the fade after a fight after 0.8 s.
    const struct {
        float until;
        std::size_t left;
    } times[] = {{0.02f, 3}, {0.45f, 3}, {0.55f, 2}, {0.72f, 2}, {0.78f, 1}, {0.85f, 0}};
    float now = 0.f;
    for (const auto& t : times) {
        // The times in the table count from the start of the loop, so only the difference to the
        // last one is advanced. They lie on both sides of each removal: 0.45 and 0.55 around 0.5,
        // 0.72 and 0.78 around 0.75.
        driver.advance(t.until - now);
        now = t.until;
        EXPECT_EQ(scene->children().size(), t.left) << t.until;
    }
}

TEST_F(FightLayersTest, EffectLengthsAndPlaces) {
    art.sheet("effect/30001", numbered("30001_0_", 5));
    art.sheet("effect/32703", numbered("32703_0_", 5));
    art.sheet("effect/31603", numbered("31603_0_", 5));
    std::vector<std::string> both = numbered("33001_0_", 2);
    // The sheet holds two frame groups: the unit of direction 1 plays the two frames of group 0 in
    // 0.2 s, the unit of direction 2 the four of group 1 in 0.4 s.
    for (const std::string& frame : numbered("33001_1_", 4))
        both.push_back(frame);
    art.sheet("effect/33001", both);
    art.sheet("effect/31811", numbered("31811_0_", 2));
    art.sheet("effect/32806", numbered("32806_0_", 2));
    FightRoleLayer* layer = onScene(FightRoleLayer::create());
    // The manager comes from new with its first reference, which adopt takes over without adding
    // another. Being a local, it is released before TearDown removes the layer it was given.
    engine::Retained<SkillEffectManager> effects(new SkillEffectManager(layer), engine::adopt);
    BattleUnitData record;
    record.bid = 1;
    record.type = 3;
    record.direction = 1;
    record.position = 12;
    BattleUnit* own = BattleUnit::create();
    own->initData(record);
    record.direction = 2;
    BattleUnit* other = BattleUnit::create();
    other->initData(record);
    layer->addChild(own);
    layer->addChild(other);

    const struct {
        int id;
        BattleUnit* unit;
        float length;
    } cases[] = {
        {0, own, 0.f},     {30001, own, 0.5f}, {32703, own, 0.4f},   {31603, own, 1.0f},
        {40404, own, 0.f}, {33001, own, 0.2f}, {33001, other, 0.4f}, {30001, other, 0.5f},
    };
    // The length depends on the id and not only on the frame count: sheets of five frames last
    // 0.5, 0.4 and 1.0 s. Id 0 and 40404, which has no sheet, return 0.
    for (const auto& c : cases)
        EXPECT_NEAR(effects->createWithID(c.id, c.unit), c.length, 1e-5) << c.id;
    // The frames leave the cache once the animation is built.
    EXPECT_EQ(engine::FrameAtlas::shared().frameNamed("30001_0_0.png"), nullptr);
    // The effects hang on the unit itself, so its child count falls once they end; 1.1 s outlasts
    // the longest one of 1.0 s.
    const std::size_t before = own->children().size();
    driver.advance(1.1f);
    EXPECT_LT(own->children().size(), before);

    effects->createBeAttackEffect(0, other);
    EXPECT_EQ(layer->children().size(), 2u);
    effects->createBeAttackEffect(30001, other);
    ASSERT_EQ(layer->children().size(), 3u);
    // This effect is a child of the layer and not of the unit, so it is placed at the unit's home
    // point.
    EXPECT_EQ(layer->children()[2]->position(), other->home());
    EXPECT_EQ(layer->children()[2]->zOrder(), SkillEffectManager::kLayerEffectZ);
    driver.advance(0.6f);
    EXPECT_EQ(layer->children().size(), 2u);

    effects->createEffect(31801, 1, Point(10.f, 10.f));
    effects->createEffect(35206, 2, Point(10.f, 10.f));
    effects->createEffect(31001, 1, Point(10.f, 10.f));
    // Three calls add only two nodes to the two units. Their places differ from the given y of 10:
    // one lies 80 lower, the other 10 higher.
    ASSERT_EQ(layer->children().size(), 4u);
    EXPECT_EQ(layer->children()[2]->position(), Point(10.f, -70.f));
    EXPECT_FLOAT_EQ(layer->children()[2]->scaleX(), 4.f);
    EXPECT_EQ(layer->children()[3]->position(), Point(10.f, 20.f));
    driver.advance(0.5f); // storm: 2 frames of 0.2 s
    EXPECT_EQ(layer->children().size(), 3u);
    // The rain lasts 0.4 + 5 × 0.2 = 1.4 s; it is still there at 1.3 s and gone at 1.5 s.
    driver.advance(0.8f); // rain: 0.4 s, then five runs of 0.2 s
    EXPECT_EQ(layer->children().size(), 3u);
    driver.advance(0.2f);
    EXPECT_EQ(layer->children().size(), 2u);
}

} // namespace
