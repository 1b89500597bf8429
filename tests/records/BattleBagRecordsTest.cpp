/*
 * Checks dungeon progress, bag items and scene role records, both when built from protobuf
 * messages and when updated in place. The fixture gives the tests a small CopyMap table, from
 * which RoleBattleObject finds the scene of a dungeon and the dungeons a scene has unlocked.
 * Progress reaches that record by several routes with different rules: construction, a partial
 * update, a merge by dungeon id and a single update by scene. The bag tests follow equipment
 * attributes through copies, where the worn mark belongs to the record being written and does not
 * travel with the data.
 */
#include "data/ConfigDataHelper.h"
#include "engine/base/ObjectArray.h"
#include "engine/base/ObjectDictionary.h"
#include "engine/base/RefCounted.h"
#include "engine/base/Values.h"
#include "records/BagObject.h"
#include "records/CJGDataObject.h"
#include "records/CopyStatusObj.h"
#include "records/EquipAttrObject.h"
#include "records/LotteryObject.h"
#include "records/RecordLists.h"
#include "records/RewardDataObject.h"
#include "records/RoleBattleObject.h"
#include "records/RoleBazhuObject.h"
#include "records/SceneRoleObject.h"
#include "tests/support/DesignTables.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

using testsupport::designRow;

// A null array gives an empty vector, so a comparison against an empty result accepts both a
// missing list and an empty one.
std::vector<std::string> texts(const engine::ObjectArray* array) {
    std::vector<std::string> values;
    if (array) {
        for (engine::RefCounted* entry : *array)
            values.push_back(engine::valueAsString(entry));
    }
    return values;
}

// (scene, id, status) of every dungeon status.
std::vector<std::tuple<int, int, int>> statuses(const RoleBattleObject& battle) {
    std::vector<std::tuple<int, int, int>> values;
    for (int i = 0; i < battle.copyList->count(); ++i) {
        const auto* status = recordlists::at<CopyStatusObj>(battle.copyList, i);
        values.emplace_back(status->sceneId, status->id, status->status);
    }
    return values;
}

// Builds one bag entry. The unit id starts at 9000000000, beyond 32 bits, so narrowing would show.
// Without the equipment flag the equipattr submessage is never touched and stays absent, which is
// what hasAddAtt reports.
game::MGoodObj goods(int grid, int sysId, bool equipment) {
    game::MGoodObj good;
    good.mutable_grid()->set_gridindex(grid);
    good.mutable_grid()->set_sysid(sysId);
    good.mutable_grid()->set_unitid(9000000000LL + grid);
    good.mutable_grid()->set_num(3);
    if (equipment) {
        // The level follows from the item id, so two pieces of equipment can be told apart: 90001
        // gives 1 and 90007 gives 7.
        good.mutable_equipattr()->set_strengthlevel(sysId % 100);
        good.mutable_equipattr()->add_holelist()->set_sysid(sysId + 1);
    }
    return good;
}

class BattleBagRecordsTest : public ::testing::Test {
protected:
    // Each row gives a dungeon id in a, its scene in r and an unlock threshold in s. Scene 5 has
    // thresholds 0, 3 and 4, so a limit of 3 separates its second dungeon from its third; scene 6
    // has a single dungeon.
    void SetUp() override {
        config()->resetForTests();
        const std::string maps = "CopyMap";
        designRow(maps, {{"a", "101"}, {"r", "5"}, {"s", "0"}});
        designRow(maps, {{"a", "102"}, {"r", "5"}, {"s", "3"}});
        designRow(maps, {{"a", "103"}, {"r", "5"}, {"s", "4"}});
        designRow(maps, {{"a", "201"}, {"r", "6"}, {"s", "0"}});
    }
    // Runs even when a test stops at a failed ASSERT, so pooled objects and table rows do not
    // carry over into the next test.
    void TearDown() override {
        engine::ReleasePool::shared().drain();
        config()->resetForTests();
    }
    static ConfigDataHelper* config() { return ConfigDataHelper::sharedConfigDataHelper(); }
};

TEST_F(BattleBagRecordsTest, BattleProgressFromItsMessage) {
    game::MRoleBattle message;
    // The message has no scene, so it is looked up by id: 101 is in scene 5 and 201 in scene 6.
    // 999 has no row and is kept with scene 0. The statuses are remainders by 7: 101 gives 3, 201
    // gives 5 and 999 gives 5.
    for (int id : {101, 201, 999}) {
        game::MCopyStatusObj* dungeon = message.add_copylist();
        dungeon->set_id(id);
        dungeon->set_status(id % 7);
    }
    message.set_competeorder(12);
    message.set_competetime(1700000000123LL);
    message.set_robkfdeliverytime(1700000000456LL);
    message.set_difficultywananlayer(9);
    message.add_cangjinggedatalist()->set_layer(3);
    message.add_cangjinggeawardlist()->set_goodid(40001);
    message.add_throughdatalist()->set_step(2);
    const RoleBattleObject battle(message);
    EXPECT_EQ((std::vector<std::tuple<int, int, int>>{{5, 101, 3}, {6, 201, 5}, {0, 999, 5}}), statuses(battle));
    EXPECT_EQ(12, battle.competeOrder);
    EXPECT_EQ(1700000000123LL, battle.competeTime);
    EXPECT_EQ(1700000000456LL, battle.robKFDeliveryTime);
    EXPECT_EQ(9, battle.difficultyWanAnLayer);
    EXPECT_EQ(3, recordlists::at<CJGDataObject>(battle.cangJingGeDataList, 0)->layer);
    EXPECT_EQ(40001, recordlists::at<LotteryObject>(battle.cangJingGeAwardList, 0)->goodId);
    // Construction fills the status list but not the unlocked ids per scene; those appear once
    // updateCopyStatus runs.
    EXPECT_EQ(0u, battle.chapterCopyDict->count());
}

TEST_F(BattleBagRecordsTest, PartialBattleUpdateTakesPresentValuesAndNonEmptyLists) {
    game::MRoleBattle first;
    first.set_competeorder(12);
    first.set_tongtianlayer(4);
    first.add_cangjinggedatalist()->set_layer(1);
    first.add_cangjinggeawardlist()->set_goodid(1);
    first.add_copylist()->set_id(101);
    RoleBattleObject battle(first);

    game::MRoleBattle update;
    // Zero is set explicitly here, and a set field counts as present, so the layer falls from 4 to
    // 0. The compete order is not set at all and keeps its 12.
    update.set_tongtianlayer(0);
    update.set_headlayer(8);
    // Repeated fields carry no presence in protobuf, so an empty list cannot be told from an
    // absent one and leaves the old list alone. A list with entries replaces the old one: layers 2
    // and 3 take the place of layer 1, giving 2 entries and not 3.
    update.add_cangjinggedatalist()->set_layer(2);
    update.add_cangjinggedatalist()->set_layer(3);
    battle.copyFromMsg(update);
    EXPECT_EQ(12, battle.competeOrder);
    EXPECT_EQ(0, battle.tongTianLayer);
    EXPECT_EQ(8, battle.headLayer);
    ASSERT_EQ(2, battle.cangJingGeDataList->count());
    EXPECT_EQ(3, recordlists::at<CJGDataObject>(battle.cangJingGeDataList, 1)->layer);
    EXPECT_EQ(1, battle.cangJingGeAwardList->count());
    EXPECT_EQ(1, battle.copyList->count());
}

TEST_F(BattleBagRecordsTest, DungeonStatusMergeUpdatesEveryMatchAndAppendsNewIds) {
    RoleBattleObject battle;
    // The same dungeon is held twice on purpose. The merge must not stop at the first match, since
    // both entries have to end with status 2; the unknown id 201 is appended with its scene taken
    // from the table.
    battle.copyList->addObject(new CopyStatusObj(5, 101, 1));
    battle.copyList->addObject(new CopyStatusObj(5, 101, 1));
    game::GScene::Msg_70_11_ message;
    game::MCopyStatusObj* held = message.add_copystatus();
    held->set_id(101);
    held->set_status(2);
    game::MCopyStatusObj* fresh = message.add_copystatus();
    fresh->set_id(201);
    fresh->set_status(3);
    battle.updateList(message);
    EXPECT_EQ((std::vector<std::tuple<int, int, int>>{{5, 101, 2}, {5, 101, 2}, {6, 201, 3}}), statuses(battle));
}

TEST_F(BattleBagRecordsTest, UnlockedDungeonsOfASceneInTableOrder) {
    // The limit is inclusive: 3 admits thresholds 0 and 3 but not 4. Even a limit of -1 still
    // yields 101, whose threshold is 0.
    EXPECT_EQ((std::vector<std::string>{"101", "102"}), texts(RoleBattleObject::addNewCopyArrays(5, 3)));
    EXPECT_EQ((std::vector<std::string>{"101", "102", "103"}), texts(RoleBattleObject::addNewCopyArrays(5, 10)));
    EXPECT_EQ((std::vector<std::string>{"101"}), texts(RoleBattleObject::addNewCopyArrays(5, -1)));
    EXPECT_TRUE(texts(RoleBattleObject::addNewCopyArrays(7, 10)).empty());
    // An id without a row answers scene 0 instead of failing, which is how 999 got its scene in
    // the progress test.
    EXPECT_EQ(0, RoleBattleObject::copyIdToScene(555));
}

TEST_F(BattleBagRecordsTest, DungeonStatusOfASceneAndItsUnlockedIds) {
    RoleBattleObject battle;
    battle.updateCopyStatus(102, 1); // scene 5 not held yet: its ids are those the dungeon id unlocks
    EXPECT_EQ((std::vector<std::tuple<int, int, int>>{{5, 102, 1}}), statuses(battle));
    // The dungeon id itself serves as the limit here: 102 is above the thresholds 0, 3 and 4, so
    // 103 is listed too although only 102 was reported.
    EXPECT_EQ((std::vector<std::string>{"101", "102", "103"}), texts(battle.chapterCopyDict->arrayFor(5)));

    // This update matches by scene, unlike updateList, which matches by dungeon id. The one entry
    // for scene 5 is rewritten from 102 to 103 and then takes status 3. As 103 is already among
    // the unlocked ids, it is not added again.
    battle.updateCopyStatus(103, 2);
    battle.updateCopyStatus(103, 3);
    EXPECT_EQ((std::vector<std::tuple<int, int, int>>{{5, 103, 3}}), statuses(battle));
    EXPECT_EQ((std::vector<std::string>{"101", "102", "103"}), texts(battle.chapterCopyDict->arrayFor(5)));

    battle.copyList->addObject(new CopyStatusObj(6, 0, 0));
    battle.updateCopyStatus(201, 1); // held scene without unlocked ids yet
    EXPECT_EQ((std::vector<std::string>{"201"}), texts(battle.chapterCopyDict->arrayFor(6)));
    // Draining drops the references the pool still holds. The id list must survive this, so the
    // dictionary has to keep a reference of its own.
    engine::ReleasePool::shared().drain();
    EXPECT_EQ(3u, battle.chapterCopyDict->arrayFor(5)->count());
}

TEST_F(BattleBagRecordsTest, BagRecordsFromGoodsWithAndWithoutGridOrEquipment) {
    const BagObject item(goods(4, 40001, false));
    EXPECT_EQ(4, item.gridIndex);
    EXPECT_EQ(9000000004LL, item.unitId);
    EXPECT_FALSE(item.hasAddAtt);
    // A plain item still has an attribute object, with body index -1, so eaObject can be read
    // without a null check; hasAddAtt says whether it means anything.
    EXPECT_EQ(-1, item.eaObject->bodyIndex);

    const BagObject equipment(goods(5, 90001, true));
    EXPECT_TRUE(equipment.hasAddAtt);
    EXPECT_EQ(1, equipment.eaObject->strengthLevel);
    EXPECT_EQ(1, equipment.eaObject->holeArray->count());

    // Grid and equipment are independent: without a grid the slot, item id and amount read 0,
    // while hasAddAtt still follows the equipment part.
    game::MGoodObj noGrid;
    noGrid.mutable_equipattr()->set_strengthlevel(2);
    const BagObject gridless(noGrid);
    EXPECT_EQ(0, gridless.gridIndex);
    EXPECT_EQ(0, gridless.sysId);
    EXPECT_EQ(0, gridless.num);
    EXPECT_TRUE(gridless.hasAddAtt);
}

TEST_F(BattleBagRecordsTest, BagCopiesAndInPlaceUpdates) {
    auto equipment = std::make_unique<BagObject>(goods(5, 90001, true));
    equipment->eaObject->isEquiping = true;
    // copy() builds a separate attribute object with the same holes but starts it unworn, although
    // the source is marked as worn.
    std::unique_ptr<BagObject> copy(equipment->copy());
    EXPECT_NE(equipment->eaObject, copy->eaObject);
    EXPECT_FALSE(copy->eaObject->isEquiping);
    EXPECT_EQ(1, copy->eaObject->holeArray->count());

    const BagObject item(goods(6, 40001, false));
    std::unique_ptr<BagObject> plainCopy(item.copy());
    EXPECT_EQ(0, plainCopy->eaObject->holeArray->count());

    // A worn slot updated in place from new equipment keeps its worn mark.
    const BagObject stronger(goods(5, 90007, true));
    equipment->copyFrom(&stronger);
    EXPECT_EQ(7, equipment->eaObject->strengthLevel);
    EXPECT_TRUE(equipment->eaObject->isEquiping);

    // A plain item copied into a record that held equipment leaves the old attributes.
    copy->copyFrom(&item);
    EXPECT_FALSE(copy->hasAddAtt);
    EXPECT_EQ(40001, copy->sysId);
    // The level 1 is left from equipment 90001, so it does not describe item 40001. Check
    // hasAddAtt before using the attributes of a reused record.
    EXPECT_EQ(1, copy->eaObject->strengthLevel);
    // The original is destroyed first, so the hole list read next must belong to the copy.
    equipment.reset();
    EXPECT_EQ(1, copy->eaObject->holeArray->count());
}

TEST_F(BattleBagRecordsTest, SceneRolesBazhuAndRewardEntries) {
    const SceneRoleObject standing;
    EXPECT_EQ(985, standing.posX);
    EXPECT_EQ(443, standing.posY);
    EXPECT_EQ(1, standing.job);
    EXPECT_EQ(100, standing.moveSpeed);

    game::MSceneRole message;
    message.set_id(1LL << 35);
    message.set_name("路人");
    message.set_petname("阿黄");
    message.set_posx(12);
    message.set_soullevel(4);
    message.set_specialtitle("ignored");
    auto role = std::make_unique<SceneRoleObject>(message);
    EXPECT_EQ(1LL << 35, role->id);
    // The defaults 443 and 1 apply only to a role built without a message. Built from one, fields
    // the message lacks read as protobuf zeros.
    EXPECT_EQ(0, role->posY);
    EXPECT_EQ(0, role->job);
    std::unique_ptr<SceneRoleObject> copy(role->copy());
    role.reset();
    EXPECT_EQ("路人", copy->name);
    EXPECT_EQ("阿黄", copy->petName);
    EXPECT_EQ(4, copy->soulLevel);

    const RoleBazhuObject empty;
    EXPECT_EQ(1, empty.sex);
    EXPECT_EQ(1, empty.job);
    game::MTower::MRoleBaZhu bazhu;
    bazhu.set_id(77);
    bazhu.set_name("霸主");
    const RoleBazhuObject overlord(bazhu);
    // The same split as for scene roles: sex is 1 in an empty record but 0 when the message leaves
    // it out.
    EXPECT_EQ(0, overlord.sex);
    EXPECT_EQ("霸主", overlord.name);

    game::MAwardData award;
    award.set_goodid(40001);
    award.set_amount(2);
    award.set_stage(3);
    const RewardDataObject reward(award);
    EXPECT_EQ(3, reward.stage);
}

} // namespace
