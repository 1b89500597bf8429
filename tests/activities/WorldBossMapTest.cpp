// The boss map: its bar and ranking from the event's state, the approach and the attack, death and
// coming back, the attack bonus, the other players, the position reports, the time left, the
// event's end and the clean-up when the map is left.

#include "tests/activities/WorldBossFixture.h"
#include "tests/support/SpendOnce.h"

#include "engine/scene/Director.h"
#include "engine/ui/BitmapFontLabel.h"
#include "engine/ui/NineSliceButton.h"
#include "engine/ui/MenuItem.h"
#include "net/Replies.h"
#include "ui/YesNoDialog.h"

namespace {

using namespace bosstest;

// The bar against the boss's hit points: which pictures (told by width), cut how far, and the count.
TEST_F(WorldBossTest, BarFollowsTheHitPoints) {
    struct Case {
        int hp, maxHp;
        std::vector<std::pair<float, int>> bars;
        const char* count;
        int hpBarCount;
    };
    const Case cases[] = {
        {1000, 1000, {{200.f, 1101}}, "x4", 4},
        {700, 1000, {{220.f, 1101}, {210.f * 0.8f, 1102}}, "x3", 3},
        {100, 1000, {{230.f * 0.4f, 1102}}, nullptr, 1},
        {0, 1000, {{0.f, 1102}}, nullptr, 0},
        {3, 3, {}, nullptr, 0},
        {0, 0, {}, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.hp) + "/" + std::to_string(c.maxHp));
        eventState(c.hp, c.maxHp);
        WorldBossMapLayer* map = enter();
        ASSERT_NE(nullptr, map);
        const auto shown = bars(map);
        ASSERT_EQ(c.bars.size(), shown.size());
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_NEAR(c.bars[i].first, shown[i].first, 0.5f);
            EXPECT_EQ(c.bars[i].second, shown[i].second);
        }
        EXPECT_EQ(c.hpBarCount, map->hpBarCount);
        engine::Node* head = map->interfaceNode()->childByTag(WorldBossMapLayer::kHeadTag);
        EXPECT_NE(nullptr, testsupport::labelWithText(head, std::to_string(c.hp)));
        for (const char* count : {"x1", "x2", "x3", "x4"})
            EXPECT_EQ(c.count && std::string(c.count) == count, testsupport::labelWithText(head, count) != nullptr)
                << count;
    }
}

// The ranking: three entries fill rows 1 to 3, the own line with rank and share; a hit push renews both.
TEST_F(WorldBossTest, RankingAndHitPush) {
    eventState(800, 1000);
    WorldBossMapLayer* map = enter();
    ASSERT_NE(nullptr, map);
    EXPECT_NE(nullptr, byText("暂无排名", map->rankingPanel()));
    boss()->roleRecord->damage = 50;
    game::MBoss::Msg_290_5_ hit;
    hit.set_hp(600);
    hit.set_damage(120);
    hit.set_order(2);
    for (const auto& [name, damage] : {std::pair{"甲", 200}, {"演示侠客", 50}, {"乙", 30}}) {
        auto* entry = hit.add_damageorder();
        entry->set_name(name);
        entry->set_damage(damage);
    }
    reply(290, 5, hit);
    engine::Node* rows = map->rankingPanel()->childByTag(WorldBossMapLayer::kRankRowsTag);
    for (const char* text : {"1", "2", "3", "甲", "乙", "20.0%", "5.0%", "3.0%"})
        EXPECT_NE(nullptr, byText(text, rows)) << text;
    EXPECT_EQ(nullptr, byText("4", rows));
    EXPECT_NE(nullptr, byText("我的排名:2", map->rankingPanel()));
    EXPECT_NE(nullptr, byText("伤害:5.0%", map->rankingPanel()));
    EXPECT_EQ(600, boss()->bossObject->hp);
    EXPECT_EQ(3, map->hpBarCount) << "600 of 1000: two full quarters and a part";
}

// The shares in percent of the maximum: 0.0 below a maximum of 4 (no quarter to count either).
TEST_F(WorldBossTest, SharesBelowAMaximumOfFourAreZero) {
    const std::pair<int, const char*> cases[] = {
        {1, "0.0%"}, {2, "0.0%"}, {3, "0.0%"}, {4, "6250.0%"}, {1000, "25.0%"}};
    for (const auto& [maxHp, share] : cases) {
        SCOPED_TRACE(maxHp);
        eventState(1, maxHp);
        WorldBossMapLayer* map = enter();
        ASSERT_NE(nullptr, map);
        boss()->roleRecord->damage = 250;
        game::MBoss::Msg_290_5_ hit;
        hit.set_hp(1);
        hit.set_damage(250);
        hit.set_order(1);
        auto* entry = hit.add_damageorder();
        entry->set_name("甲");
        entry->set_damage(250);
        reply(290, 5, hit);
        engine::Node* rows = map->rankingPanel()->childByTag(WorldBossMapLayer::kRankRowsTag);
        EXPECT_NE(nullptr, byText(share, rows));
        EXPECT_NE(nullptr, byText(std::string("伤害:") + share, map->rankingPanel()));
    }
}

// Walking up to the boss asks once per approach; the report played, the won fight's end with the
// player alive changes nothing more; another battle type's end is ignored.
TEST_F(WorldBossTest, OneAttackPerApproach) {
    eventState(1000, 1000);
    WorldBossMapLayer* map = enter(700, 700);
    ASSERT_NE(nullptr, map);
    ASSERT_EQ(1u, map->bosses().size());
    NPCRole* figure = map->bosses().front().get();
    EXPECT_EQ(kBossNpc + WorldBossMapLayer::kBossTagBase, figure->tag());
    touch.tap(testsupport::TouchInjector::screenPointFor(figure->position() + map->tileContainer()->position() +
                                                         engine::Point(0.f, 50.f)));
    EXPECT_EQ(figure, map->targetNpc);
    for (int i = 0; i < 600 && map->playerFigure()->walking; ++i)
        driver.step();
    driver.advance(1.f);
    ASSERT_TRUE(connection().barrier());
    EXPECT_EQ(1u, sent(290, 1).size());
    driver.advance(1.f);
    ASSERT_TRUE(connection().barrier());
    EXPECT_EQ(1u, sent(290, 1).size()) << "once however long the figure stays";
    EXPECT_TRUE(SceneManager::sharedSceneManager()->isNowFighting);

    game::MBoss::Msg_290_1_ attack;
    attack.set_damage(77);
    attack.set_isdead(0);
    reply(290, 1, attack);
    EXPECT_EQ(77, boss()->roleRecord->damage);
    fightEnds(3);
    EXPECT_EQ(0u, sent(70, 18).size());
    EXPECT_FALSE(map->playerDead);
}

// Entering while the relive time lies 20 s ahead: the death panel counts down from 25; touches do
// nothing; coming back at once asks once; its reply brings the player back.
TEST_F(WorldBossTest, DeathPanelCountdownAndComingBack) {
    eventState(1000, 1000, 0, 20500);
    WorldBossMapLayer* map = enter();
    ASSERT_NE(nullptr, map);
    ASSERT_TRUE(map->playerDead);
    ASSERT_NE(nullptr, map->deathPanel());
    EXPECT_EQ(25, map->reliveCountdown);
    EXPECT_NE(nullptr, byText("25", map->deathPanel()));
    driver.advance(1.05f);
    EXPECT_EQ(24, map->reliveCountdown);
    EXPECT_NE(nullptr, byText("24", map->deathPanel()));

    const engine::Point before = map->playerFigure()->position();
    touch.tap(testsupport::TouchInjector::screenPointFor(engine::Point(900.f, 300.f)));
    driver.advance(0.5f);
    EXPECT_EQ(before, map->playerFigure()->position()) << "a touch while dead does nothing";

    engine::MenuItem* now = buttonWithText("立即复活", map->deathPanel());
    ASSERT_NE(nullptr, now);
    tap(now);
    auto* dialog = testsupport::firstNodeOfType<YesNoDialog>(scene());
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ("花费50元宝立即复活?", dialog->message());
    engine::Retained<YesNoDialog> asked(dialog);
    map->dialogCallback(dialog);
    tap(dialog->yesButton());
    // Nor once the loading box has given up.
    testsupport::outlastLoadingBox(driver, scene());
    map->dialogCallback(asked.get());
    ASSERT_TRUE(connection().barrier());
    EXPECT_EQ(1u, sent(290, 4).size()) << "a paid request goes once until its reply";
    reply(290, 4, game::MBoss::Msg_290_4_());
    EXPECT_FALSE(map->playerDead);
    EXPECT_EQ(nullptr, map->deathPanel());
    EXPECT_TRUE(tipShown("你已复活"));
}

// A fight lost with the relive time already past: the player is put back and told at once.
TEST_F(WorldBossTest, DeadWithTheReliveTimePast) {
    eventState(1000, 1000);
    WorldBossMapLayer* map = enter(400, 700);
    ASSERT_NE(nullptr, map);
    const engine::Point spawn = map->playerFigure()->position();
    map->playerFigure()->setPosition(spawn + engine::Point(300.f, 0.f));
    game::MBoss::Msg_290_1_ attack;
    attack.set_isdead(1);
    attack.set_relivetime(screenkit::store()->serverTime - 1000);
    reply(290, 1, attack);
    EXPECT_TRUE(map->playerDead);
    fightEnds(WorldBossMapLayer::kBossBattle);
    ASSERT_TRUE(connection().barrier());
    EXPECT_EQ(1u, sent(70, 18).size());
    EXPECT_EQ(spawn, map->playerFigure()->position());
    EXPECT_EQ(nullptr, map->deathPanel());
    EXPECT_FALSE(map->playerDead);
    EXPECT_TRUE(tipShown("你已复活"));
}

// The bonus at 99: both options still ask; a double confirmation sends once; 100 removes the panel,
// and past it the options answer with the ceiling; a failed purchase only tells.
TEST_F(WorldBossTest, AttackBonus) {
    eventState(1000, 1000, 99);
    WorldBossMapLayer* map = enter();
    ASSERT_NE(nullptr, map);
    engine::Node* panel = map->interfaceNode()->childByTag(WorldBossMapLayer::kBonusPanelTag);
    ASSERT_NE(nullptr, panel);
    auto* second = dynamic_cast<engine::MenuItem*>(testsupport::nodeWithTag(panel, WorldBossMapLayer::kSecondBonusTag));
    ASSERT_NE(nullptr, second);
    // Kept for a press after the panel has gone.
    engine::Retained<engine::MenuItem> keep(second);
    tap(second);
    auto* dialog = testsupport::firstNodeOfType<YesNoDialog>(scene());
    ASSERT_NE(nullptr, dialog);
    EXPECT_EQ("花费20元宝鼓舞?", dialog->message());
    engine::Retained<YesNoDialog> bonusAsked(dialog);
    map->dialogCallback(dialog);
    tap(dialog->yesButton());
    testsupport::outlastLoadingBox(driver, scene());
    map->dialogCallback(bonusAsked.get());
    ASSERT_TRUE(connection().barrier());
    auto asked = sent(290, 3);
    ASSERT_EQ(1u, asked.size());
    game::MBoss::Msg_290_3 body;
    ASSERT_TRUE(body.ParseFromString(asked[0].body));
    EXPECT_EQ(2, body.type());

    game::MBoss::Msg_290_3_ failed;
    failed.set_status(1);
    reply(290, 3, failed);
    EXPECT_TRUE(tipShown("鼓舞失败"));
    EXPECT_EQ(99, boss()->roleRecord->attackAdd);

    game::MBoss::Msg_290_3_ bought;
    bought.set_status(0);
    bought.set_attackadd(100);
    // A refused purchase is none, whatever its body reads as.
    reply(290, 3, bought, Replies::kRefusedState);
    EXPECT_EQ(99, boss()->roleRecord->attackAdd);
    EXPECT_FALSE(tipShown("攻击加成提升至100%"));
    EXPECT_NE(nullptr, map->interfaceNode()->childByTag(WorldBossMapLayer::kBonusPanelTag));
    reply(290, 3, bought);
    EXPECT_EQ(100, boss()->roleRecord->attackAdd);
    EXPECT_TRUE(tipShown("攻击加成提升至100%"));
    EXPECT_EQ("攻击加成:100%", map->bonusLabel->string());
    EXPECT_EQ(nullptr, map->interfaceNode()->childByTag(WorldBossMapLayer::kBonusPanelTag));
    map->menuCallback(second);
    EXPECT_TRUE(tipShown("攻击加成已达上限"));
}

// Other players: the cap of 30, a duplicate, the list asked twice, moves, removals and placements;
// ids X and X + 10000 keep figures of their own.
TEST_F(WorldBossTest, OtherPlayers) {
    eventState(1000, 1000);
    WorldBossMapLayer* map = enter();
    ASSERT_NE(nullptr, map);
    const float height = map->mapSize().height;
    game::GScene::Msg_70_0_ list;
    *list.add_scenerolelist() = player(5, 500, 600);
    *list.add_scenerolelist() = player(10005, 600, 600);
    reply(70, 0, list);
    reply(70, 0, list);
    EXPECT_EQ(2u, map->otherCount());
    ASSERT_NE(nullptr, map->otherFigure(5));
    ASSERT_NE(nullptr, map->otherFigure(10005));
    EXPECT_NE(map->otherFigure(5), map->otherFigure(10005));
    EXPECT_EQ(engine::Point(500.f, height - 600.f), map->otherFigure(5)->position());

    game::GScene::Msg_70_2_ added;
    *added.mutable_scenerole() = player(5, 100, 100);
    reply(70, 2, added);
    EXPECT_EQ(2u, map->otherCount()) << "a player already shown is dropped";
    for (int id = 100; id < 130; ++id) {
        *added.mutable_scenerole() = player(id, 300 + id, 700);
        reply(70, 2, added);
    }
    EXPECT_EQ(std::size_t(WorldBossMapLayer::kMaxOthers), map->otherCount());
    EXPECT_EQ(nullptr, map->otherFigure(128)) << "the 31st player is not shown";

    game::GScene::Msg_70_19_ placed;
    placed.set_id(5);
    placed.set_posx(800);
    placed.set_posy(650);
    reply(70, 19, placed);
    EXPECT_EQ(engine::Point(800.f, height - 650.f), map->otherFigure(5)->position());
    game::GScene::Msg_70_4_ moved;
    *moved.mutable_scenerole() = player(5, 900, 650);
    reply(70, 4, moved);
    driver.advance(3.f);
    EXPECT_NEAR(900.f, map->otherFigure(5)->positionX(), 30.f);

    game::GScene::Msg_70_6_ gone;
    gone.set_rid(5);
    reply(70, 6, gone);
    EXPECT_EQ(nullptr, map->otherFigure(5));
    EXPECT_EQ(nullptr, map->tileContainer()->childByTag(WorldBossMapLayer::figureTag(5)));
    ASSERT_NE(nullptr, map->otherFigure(10005));
    EXPECT_EQ(map->tileContainer(), map->otherFigure(10005)->parent())
        << "player 5's pet tag is player 10005's figure tag: that figure stays on the map";
    EXPECT_EQ(std::size_t(WorldBossMapLayer::kMaxOthers - 1), map->otherCount());
}

// The position goes to the server only after a move, y counted from the top; the time left ticks.
TEST_F(WorldBossTest, PositionReportsAndTimeLeft) {
    eventState(1000, 1000, 0, 0, 3723500);
    WorldBossMapLayer* map = enter(300, 700);
    ASSERT_NE(nullptr, map);
    EXPECT_EQ("剩余时间:01:02:03", map->endTimeLabel->string());
    driver.advance(2.1f);
    ASSERT_TRUE(connection().barrier());
    EXPECT_EQ(0u, sent(70, 3).size());
    map->playerFigure()->setPosition(450.f, map->mapSize().height - 720.f);
    driver.advance(1.1f);
    ASSERT_TRUE(connection().barrier());
    auto reports = sent(70, 3);
    ASSERT_EQ(1u, reports.size());
    game::GScene::Msg_70_3 body;
    ASSERT_TRUE(body.ParseFromString(reports[0].body));
    EXPECT_EQ(450, body.pos().posx());
    EXPECT_EQ(720, body.pos().posy());
    EXPECT_NE("剩余时间:01:02:03", map->endTimeLabel->string());
    game::MBoss::Msg_290_7_ attendance;
    attendance.set_attendcount(42);
    reply(290, 7, attendance);
    EXPECT_EQ("参与人数:42", map->attendLabel->string());
}

// The event's end: the result text by type and hit points; the bosses go, auto-fight stops; the
// dialog's button sends 70/1 once.
TEST_F(WorldBossTest, EventEndResults) {
    struct Case {
        int bossHp, type;
        const char* text;
    };
    for (const Case& c : {Case{0, 0, "首领已被击败!排名3,伤害500,经验900"}, Case{10, 0, "首领逃走了。排名3,伤害500,经验900"},
                          Case{0, 1, "首领已被击败!排名3,伤害500"}, Case{10, 2, "首领逃走了。排名3,伤害500"}}) {
        SCOPED_TRACE(c.text);
        eventState(c.bossHp, 1000);
        WorldBossMapLayer* map = enter();
        ASSERT_NE(nullptr, map);
        engine::Node* toggle = map->interfaceNode()->childByTag(WorldBossMapLayer::kAutoFightTag);
        ASSERT_NE(nullptr, toggle);
        tap(toggle->childByTag(WorldBossMapLayer::kAutoFightTag));
        EXPECT_TRUE(map->autoFight);
        game::MBoss::Msg_290_6_ end;
        end.set_order(3);
        end.set_damage(500);
        end.set_rewardexp(900);
        end.set_type(c.type);
        reply(290, 6, end);
        auto* dialog = testsupport::firstNodeOfType<YesNoDialog>(scene());
        ASSERT_NE(nullptr, dialog);
        EXPECT_EQ(c.text, dialog->message());
        EXPECT_TRUE(map->bosses().empty());
        EXPECT_EQ(nullptr, map->tileContainer()->childByTag(kBossNpc + WorldBossMapLayer::kBossTagBase));
        EXPECT_FALSE(map->autoFight);
        const std::size_t before = sent(70, 1).size();
        map->dialogCallback(dialog);
        map->dialogCallback(dialog);
        ASSERT_TRUE(connection().barrier());
        EXPECT_EQ(before + 1, sent(70, 1).size());
        dialog->closeDialog();
    }
}

// Leaving the map: the next map replaces it and the boss map's replies and notification go with it.
TEST_F(WorldBossTest, CleanUpWhenLeft) {
    eventState(1000, 1000);
    engine::WeakNodeRef map(enter());
    ASSERT_NE(nullptr, map.get());
    MapManager::sharedMapManager()->changeMap(kMap, kMap, 300, 700, kMapLayerUnknown);
    driver.step();
    engine::ReleasePool::shared().drain();
    EXPECT_EQ(nullptr, map.get());
    game::MBoss::Msg_290_5_ hit;
    hit.set_hp(10);
    reply(290, 5, hit);
    fightEnds(WorldBossMapLayer::kBossBattle);
    EXPECT_EQ(1000, boss()->bossObject->hp) << "nothing observes the push any more";
}

} // namespace
