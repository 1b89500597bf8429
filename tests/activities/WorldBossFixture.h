/*
 * Prepares texts, frames, a map file and design tables in its constructor, then gives tests the
 * steps to run a boss event against them. The usual order is eventState() first, which fills the
 * shared store through a reply, and then enter(), which has the map manager build a map showing
 * that state. After that, tests send further replies, post the end of a fight or read the bars
 * back. The store and the map manager are reached through shared accessors, so the helpers and the
 * map under test see the same data.
 */
#pragma once

// The boss map's tests: the boss map built by the map manager (kind 4) over a map file and the
// boss's "CopyMap" row, the event's texts and the sprite frames of its interface, the event's state
// as the 290/0 reply leaves it, and the other players' records.

#include "activities/WorldBossMapLayer.h"
#include "boss.pb.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/Values.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/SystemFontLabel.h"
#include "records/BossObject.h"
#include "records/RoleBossRecord.h"
#include "records/WorldBossData.h"
#include "scene.pb.h"
#include "tests/support/DesignTables.h"
#include "tests/support/GoldenImage.h"
#include "tests/support/NodeQueries.h"
#include "tests/support/ScreenFixture.h"
#include "tests/world/MapFileBuilder.h"
#include "world/MainRole.h"
#include "world/MapManager.h"
#include "world/NPCRole.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace bosstest {

constexpr signed char I = configwriter::kIntegerColumn;
constexpr signed char T = configwriter::kTextColumn;
constexpr int kMap = WorldBossMapLayer::kWorldBossMap;
// The boss's figure on the map carries this id plus kBossTagBase as its tag. The id is also
// spelled out inside the text of the "CopyMap" row below, so both change together.
constexpr int kBossNpc = 58100;

class WorldBossTest : public testsupport::ScreenTest {
protected:
    WorldBossTest() {
        // Tests find labels by the filled-in text, so wording and placeholders count: a share of 5
        // through "伤害:%.1f%%" must read "伤害:5.0%".
        texts({{"WorldBossMapLayer_1", "攻击加成提升至%d%%"},
               {"WorldBossMapLayer_2", "攻击加成:%d%%"},
               {"WorldBossMapLayer_3", "鼓舞失败"},
               {"WorldBossMapLayer_4", "你已复活"},
               {"WorldBossMapLayer_5", "首领已被击败!排名%d,伤害%d,经验%d"},
               {"WorldBossMapLayer_6", "首领逃走了。排名%d,伤害%d,经验%d"},
               {"WorldBossMapLayer_7", "首领已被击败!排名%d,伤害%d"},
               {"WorldBossMapLayer_8", "首领逃走了。排名%d,伤害%d"},
               {"WorldBossMapLayer_9", "确定"},
               {"WorldBossMapLayer_10", "参与人数:%d"},
               {"WorldBossMapLayer_12", "%s"},
               {"WorldBossMapLayer_22", "剩余时间:%02d:%02d:%02d"},
               {"WorldBossMapLayer_23", "参与人数:--"},
               {"WorldBossMapLayer_25", "暂无排名"},
               {"WorldBossMapLayer_26", "我的排名:%d"},
               {"WorldBossMapLayer_27", "伤害:%.1f%%"},
               {"WorldBossMapLayer_29", "你被击倒了"},
               {"WorldBossMapLayer_30", "秒后复活"},
               {"WorldBossMapLayer_31", "%d"},
               {"WorldBossMapLayer_32", "立即复活"},
               {"WorldBossMapLayer_33", "花费%d元宝立即复活?"},
               {"WorldBossMapLayer_35", "取消"},
               {"WorldBossMapLayer_36", "花费银两鼓舞?"},
               {"WorldBossMapLayer_39", "攻击加成已达上限"},
               {"WorldBossMapLayer_43", "操作太快了"},
               {"WorldBossMapLayer_44", "%.1f%%"},
               {"WorldBossMapLayer_45", "花费%d元宝鼓舞?"}});
        // The bars have widths of their own: a picture is told by its width.
        frame("boss_hp_01.png", 200, 20);
        // The bar test repeats these four widths as literals, a cut bar as a fraction of its own:
        // 210 cut to 0.8 is expected as 168.
        frame("boss_hp_02.png", 210, 20);
        frame("boss_hp_03.png", 220, 20);
        frame("boss_hp_04.png", 230, 20);
        frame("boss_head.png", 400, 140);
        frame("boss_leader_bg.png", 440, 300);
        frame("boss_info_bg.png", 420, 140);
        frame("dialog_bg.png", 500, 300);
        frames({"funcbtn_btn_sm_n.png", "funcbtn_btn_sm_s.png", "com_btn_hide.png", "com_btn_show.png",
                "com_btn_tuoguan.png", "com_btn_quxiao.png", "funcbtn_btn_bg.png", "funcbtn_btn_bg_s.png",
                "funcbtn_1100.png"});
        design.write("map/" + std::to_string(kMap) + "/phoneConfig",
                     mapFile(kMap, "论剑台", 2000, 1500, {}, {}));
        // In "参数常量表", row 22 is the 50 that the dialog for coming back at once quotes, and row 23
        // the 20 quoted for the second attack bonus.
        testsupport::loadDesignTables(
            design,
            {testsupport::designTable("CopyMap", {{'a', I}, {'b', I}, {'c', T}, {'n', T}, {'q', T}, {'t', I}},
                                      {{kMap, kMap, "论剑台", "0_0_1800_700", "1_58100_900_700", 2}}),
             testsupport::designTable("NPC", {{'a', I}, {'b', T}, {'c', I}, {'f', I}},
                                      {{kBossNpc, "天魔", 5, 53001}}),
             testsupport::designTable("参数常量表", {{'a', I}, {'b', I}}, {{22, 50}, {23, 20}})});
        // enter() changes maps through this same manager, so it gets the scene here, before a test
        // body runs.
        MapManager::sharedMapManager()->setGameScene(scene());
        connect();
    }
    // Runs before the base fixture is torn down, so the manager that was given this test's scene
    // goes first and the next test starts with a new one.
    ~WorldBossTest() override { MapManager::purgeMapManager(); }

    static WorldBossData* boss() { return screenkit::store()->worldBossData; }
    // The event's state as the 290/0 reply sets it, through the global handler.
    void eventState(int hp, int maxHp, int attackAdd = 0, std::int64_t reliveIn = 0, std::int64_t endIn = 0,
                    int order = 0) {
        game::MBoss::Msg_290_0_ message;
        message.mutable_bossdata()->set_hp(hp);
        message.mutable_bossdata()->set_maxhp(maxHp);
        message.mutable_bossdata()->set_name("天魔");
        message.mutable_bossdata()->set_level(60);
        message.mutable_rolebossrecord()->set_attackadd(attackAdd);
        // Both times are offsets in milliseconds from this one reading: an endIn of 3723500 shows
        // as 01:02:03 left.
        const std::int64_t now = screenkit::store()->serverTime;
        // Zero leaves the field unset rather than sending the present moment; a negative offset
        // would still be sent, as a time already past.
        if (reliveIn)
            message.mutable_rolebossrecord()->set_relivetime(now + reliveIn);
        if (endIn)
            message.set_bossendtime(now + endIn);
        message.set_order(order);
        reply(290, 0, message);
    }
    // The boss map as the scene change to map 22101 builds it, its tiles shown.
    WorldBossMapLayer* enter(int x = 300, int y = 700) {
        // Tests may enter several times on one scene, so the tagged node is added just once.
        if (!scene()->childByTag(BaseMapLayer::kGameSceneTag))
            scene()->addChild(engine::Node::create(), 0, BaseMapLayer::kGameSceneTag);
        MapManager::sharedMapManager()->changeMap(kMap, kMap, x, y, kMapLayerWorldBoss);
        // Null if the manager built another kind of layer; callers assert on the result before
        // using it.
        auto* map = dynamic_cast<WorldBossMapLayer*>(MapManager::sharedMapManager()->mapLayer());
        // Bounded, so a map that never finishes its tiles cannot hang the test; after 200 steps it
        // is returned as it stands.
        for (int i = 0; map && i < 200 && !map->tilesBuilt(); ++i)
            driver.step();
        return map;
    }
    static void fightEnds(int battleType) {
        // Stands in for a real fight: observers get only the battle type, and the map acts on
        // kBossBattle while another type, such as 3, is ignored.
        engine::NotificationCenter::shared().post("FightEndNotification", engine::IntegerValue::create(battleType));
    }
    static game::MSceneRole player(std::int64_t id, int x, int y) {
        game::MSceneRole role;
        role.set_id(id);
        // Names repeat for ids 100 apart: 5 and 10005 are both "侠客5", though their jobs come out
        // as 3 and 1. Tell figures apart by id.
        role.set_name("侠客" + std::to_string(id % 100));
        role.set_job(int(id % 3) + 1);
        role.set_sex(1);
        role.set_posx(x);
        role.set_posy(y);
        return role;
    }
    // The bar pictures in the boss head: (width, tag) of each.
    static std::vector<std::pair<float, int>> bars(WorldBossMapLayer* map) {
        std::vector<std::pair<float, int>> found;
        engine::Node* head = map->interfaceNode()->childByTag(WorldBossMapLayer::kHeadTag);
        // Keeps the order of the head's children, which the bar test compares by index: 700 of
        // 1000 gives (220, 1101), then (168, 1102). Without a head the result is empty.
        for (engine::Node* child : head ? head->children() : std::vector<engine::Node*>())
            if (child->tag() == WorldBossMapLayer::kBarTag || child->tag() == WorldBossMapLayer::kBarTag + 1)
                found.emplace_back(child->contentSize().width, child->tag());
        return found;
    }

    // Another name for the base's folder, not a second one. Member initialisers run before the
    // constructor body, which already writes the map file through it.
    testsupport::TempFolder& design = assets;
    testsupport::GoldenPictures pictures{assets};
};

} // namespace bosstest
