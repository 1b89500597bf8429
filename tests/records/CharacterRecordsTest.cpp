/*
 * Checks the records for equipment, fight attributes, horses and pets by filling messages,
 * building records from them and then copying or updating those records. Builder functions supply
 * one rich message per kind, and small helpers flatten record lists into vectors so that order and
 * content are compared together. Two update styles are kept apart: copyFrom takes over another
 * record's lists in full, while copyFromMsg changes only what a message carries. Several tests
 * destroy the source before reading the copy, so a shared pointer between the two would surface.
 * Fixed slots for forges and pills get particular attention, as entries are placed by type and not
 * by arrival.
 */
#include "records/EquipAddAttrObject.h"
#include "records/EquipAttrObject.h"
#include "records/EquipHoleObject.h"
#include "records/FashionObject.h"
#include "records/FightAttObject.h"
#include "records/HorseForgeObject.h"
#include "records/HorseModelObject.h"
#include "records/HorseObject.h"
#include "records/NeigongObject.h"
#include "records/PetJingxiuObject.h"
#include "records/PetNeiDanObject.h"
#include "records/PetObject.h"
#include "records/PetQualityObject.h"
#include "records/PetSkillObject.h"
#include "records/RecordLists.h"
#include "records/TianMingObject.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Lists the hole ids in stored order, so a check covers both their number and their sequence.
std::vector<int> holeIds(const XDataArray* list) {
    std::vector<int> values;
    for (int i = 0; i < list->count(); ++i)
        values.push_back(recordlists::at<EquipHoleObject>(list, i)->sysId);
    return values;
}

std::vector<int> intsOf(const XDataArray* list) {
    std::vector<int> values;
    for (int i = 0; i < list->count(); ++i)
        values.push_back(list->objectAtIndex(i)->intValue);
    return values;
}

// (type, level, exp) of each pill slot or forge slot.
template <class Slot> std::vector<std::tuple<int, int, int>> slots(const XDataArray* list) {
    // Works for any record with type, level and exp; horses use it for forge slots and pets for
    // pill slots.
    std::vector<std::tuple<int, int, int>> values;
    for (int i = 0; i < list->count(); ++i) {
        const Slot* slot = recordlists::at<Slot>(list, i);
        values.emplace_back(slot->type, slot->level, slot->exp);
    }
    return values;
}

// Leaves the body index unset so that each test decides whether it is present. The hole count is a
// parameter because the copy test needs a target with more holes than its source.
game::MEquipAttr equipmentState(int holes) {
    game::MEquipAttr message;
    message.set_strengthlevel(12);
    message.set_strengthprogress(40);
    message.set_strength(900);
    message.set_fashioncdtime(1LL << 41);
    message.set_breakthroughlevel(2);
    // The refining level and skill id sit in a nested message, yet the record exposes them
    // directly as jinglianLevel and xilianSkillId.
    message.mutable_orangedataobj()->set_orangejinglianlevel(3);
    message.mutable_orangedataobj()->set_orangexilianskillid(8801);
    for (int i = 0; i < 2; ++i) {
        game::MEquipAddAttr* extra = message.add_addattr();
        extra->set_type(i + 1);
        extra->set_value(100 + i);
        extra->set_star(i);
        extra->set_lock(1);
    }
    for (int i = 0; i < holes; ++i) {
        game::MEquipHole* hole = message.add_holelist();
        hole->set_holeindex(i);
        hole->set_sysid(47000 + i);
    }
    return message;
}

TEST(EquipAttrObjectTest, BuiltFromTheEquipmentState) {
    game::MEquipAttr message = equipmentState(3);
    message.set_bodyindex(4);
    const EquipAttrObject state(message);
    EXPECT_EQ(12, state.strengthLevel);
    EXPECT_EQ(40, state.strengthProgress);
    EXPECT_EQ(3, state.jinglianLevel);
    EXPECT_EQ(8801, state.xilianSkillId);
    EXPECT_EQ(4, state.bodyIndex);
    EXPECT_EQ(1LL << 41, state.fashionCDTime);
    EXPECT_FALSE(state.isEquiping);
    ASSERT_EQ(2, state.addArray->count());
    // The second extra attribute comes from i = 1: type 1 + 1 = 2 and value 100 + 1 = 101.
    const auto* second = recordlists::at<EquipAddAttrObject>(state.addArray, 1);
    EXPECT_EQ(2, second->type);
    EXPECT_EQ(101, second->value);
    EXPECT_EQ(1, second->lock);
    EXPECT_EQ((std::vector<int>{47000, 47001, 47002}), holeIds(state.holeArray));

    // Body index 0 is a real position, so absence needs its own value: unset gives -1, an explicit
    // 0 stays 0 and 7 stays 7. Testing the number instead of its presence would merge the first
    // two cases. Inside this test the array's name hides the slots helper above.
    const struct {
        bool set;
        int value;
        int expected;
    } slots[] = {{false, 0, -1}, {true, 0, 0}, {true, 7, 7}};
    for (const auto& c : slots) {
        game::MEquipAttr bare;
        if (c.set)
            bare.set_bodyindex(c.value);
        const EquipAttrObject fromBare(bare);
        EXPECT_EQ(c.expected, fromBare.bodyIndex);
        // The bare message has no nested refining data either, and both values taken from it then
        // read 0.
        EXPECT_EQ(0, fromBare.jinglianLevel);
        EXPECT_EQ(0, fromBare.xilianSkillId);
    }
    EXPECT_EQ(-1, EquipAttrObject().bodyIndex);
}

TEST(EquipAttrObjectTest, CopiesAreDeepAndKeepTheTargetsWornFlag) {
    auto source = std::make_unique<EquipAttrObject>(equipmentState(3));
    source->isEquiping = true;
    // A fresh copy starts unworn whatever the source says, whereas copyFrom below leaves the
    // target's own flag as it was.
    std::unique_ptr<EquipAttrObject> copy(source->copy());
    EXPECT_FALSE(copy->isEquiping);
    EXPECT_EQ(3, copy->holeArray->count());

    // The target starts with 5 holes and must end with the source's 3. Appending would give 8, and
    // overwriting by position would leave 2 old ones at the end.
    EquipAttrObject worn(equipmentState(5));
    worn.isEquiping = true;
    worn.copyFrom(source.get());
    // Destroying the source before the checks proves that neither the copy nor the updated record
    // still points into it.
    source.reset();
    EXPECT_TRUE(worn.isEquiping);
    EXPECT_EQ((std::vector<int>{47000, 47001, 47002}), holeIds(worn.holeArray));
    EXPECT_EQ((std::vector<int>{47000, 47001, 47002}), holeIds(copy->holeArray));
    // Equal ids are not enough: each record must own its own hole objects, or a change to one
    // would show in the other.
    EXPECT_NE(worn.holeArray->objectAtIndex(0), copy->holeArray->objectAtIndex(0));
    // Copying a record onto itself must change nothing. If the list were cleared before the source
    // was read, the 3 holes would be lost, because source and target are the same object.
    worn.copyFrom(&worn);
    EXPECT_EQ(3, worn.holeArray->count());
}

TEST(FightAttObjectTest, RealAttributesAreCutTowardsZeroAndHeldInRange) {
    // These attributes arrive as floats and are kept as ints. Cutting goes towards zero, so -3.5
    // becomes -3 where rounding down would give -4. In C++ converting a float outside the int
    // range is undefined, so 3e9 and infinity are held at INT_MAX and -3e9 at INT_MIN. NaN fails
    // every ordered comparison, so range checks alone would not catch it; it becomes 0.
    const struct {
        float wire;
        int kept;
    } cases[] = {{12.9f, 12},       {-0.7f, 0},       {-3.5f, -3},
                 {3e9f, INT_MAX},   {-3e9f, INT_MIN}, {std::numeric_limits<float>::infinity(), INT_MAX},
                 {std::nanf(""), 0}};
    for (const auto& c : cases) {
        game::MFightAttrObj message;
        message.set_hit(c.wire);
        message.set_damgadd(c.wire);
        const FightAttObject attributes(message);
        EXPECT_EQ(c.kept, attributes.hit) << c.wire;
        EXPECT_EQ(c.kept, attributes.damgAdd) << c.wire;
    }
}

TEST(FightAttObjectTest, PartialUpdateChangesOnlyWhatTheMessageCarries) {
    // Every field gets a different number, so two swapped assignments cannot cancel out. The
    // fields with .5 are floats and lose the fraction: hit 6.5 is kept as 6.
    game::MFightAttrObj full;
    full.set_hp(1);
    full.set_hpmax(2);
    full.set_atkspeed(3);
    full.set_atk(4);
    full.set_def(5);
    full.set_hit(6.5f);
    full.set_dodge(7.5f);
    full.set_bomb(8.5f);
    full.set_bombdamg(9.5f);
    full.set_block(10.5f);
    full.set_movespeed(11);
    full.set_damgreduce(12.5f);
    full.set_damgadd(13.5f);
    FightAttObject attributes(full);
    // The list follows its own order and not the setters', which is why the attack speed 3 stands
    // tenth.
    const std::vector<int> before = {attributes.hp,    attributes.hpMax,    attributes.atk,        attributes.def,
                                     attributes.hit,   attributes.dodge,    attributes.bomb,       attributes.bombDamg,
                                     attributes.block, attributes.atkSpeed, attributes.damgReduce, attributes.damgAdd};
    EXPECT_EQ((std::vector<int>{1, 2, 4, 5, 6, 7, 8, 9, 10, 3, 12, 13}), before);

    game::MFightAttrObj onlyHp;
    // An explicit 0 is a real update, so hp drops from 1 to 0 while hpMax, which the message does
    // not carry, stays 2.
    onlyHp.set_hp(0);
    attributes.copyFromMsg(onlyHp);
    EXPECT_EQ(0, attributes.hp);
    EXPECT_EQ(2, attributes.hpMax);
    EXPECT_EQ(13, attributes.damgAdd);
    // A message with nothing set is a no-op for a partial update, not a reset.
    attributes.copyFromMsg(game::MFightAttrObj());
    EXPECT_EQ(3, attributes.atkSpeed);

    std::unique_ptr<FightAttObject> copy(attributes.copy());
    EXPECT_EQ(12, copy->damgReduce);
}

TEST(SmallCharacterRecordsTest, FashionStarsAndInnerPower) {
    game::MFashionData fashion;
    fashion.set_fashionid(51001);
    fashion.set_lightupstate(1);
    fashion.set_qualitylevel(4);
    std::unique_ptr<FashionObject> copy(FashionObject(fashion).copy());
    EXPECT_EQ(51001, copy->fashionId);
    // The message's quality level is stored under another name, fashionRank.
    EXPECT_EQ(4, copy->fashionRank);

    game::MTianMObj star;
    star.set_id(61001);
    star.set_level(3);
    star.set_strengthvalue(88);
    TianMingObject slot;
    slot.copyFrom(std::unique_ptr<TianMingObject>(TianMingObject(star).copy()).get());
    EXPECT_EQ(88, slot.strength);
    EXPECT_EQ(3, slot.level);

    game::MNeiGong power;
    power.set_neigongid(1203);
    power.set_exp(9);
    const NeigongObject entry(power);
    // Entries are matched more loosely than by equal id: 1203 and 1202 differ only in the last
    // digit and count as the same entry, while 1302 differs in the hundreds and does not.
    EXPECT_TRUE(NeigongObject::isSameEntry(entry.neigongId, 1202));
    EXPECT_FALSE(NeigongObject::isSameEntry(entry.neigongId, 1302));
}

game::MHorseObj horseMessage() {
    game::MHorseObj message;
    // Bit 32 plus 77: narrowed to 32 bits this id would become 77, so the checks on the record and
    // its copy catch a lost upper half.
    message.set_rid((1LL << 32) + 77);
    message.set_level(5);
    message.set_model(3);
    // Each row is type, level, exp. The rows cover a repeated type (2), a type without a slot (3)
    // and a slot whose type is absent (1).
    const int forges[][3] = {{2, 4, 40}, {3, 9, 90}, {4, 5, 50}, {2, 6, 60}};
    for (const auto& forge : forges) {
        game::MHorseForgeDataObj* entry = message.add_forgedatalist();
        entry->set_type(forge[0]);
        entry->set_level(forge[1]);
        entry->set_exp(forge[2]);
    }
    for (int i = 0; i < 2; ++i) {
        game::MHorseModelData* look = message.add_upgrademodellist();
        look->set_id(100 + i);
        look->set_activatestate(i);
    }
    message.add_cardmodellist()->set_id(200);
    return message;
}

TEST(HorseObjectTest, ForgeSlotsByTypeAndLooksByKind) {
    const HorseObject horse(horseMessage());
    EXPECT_EQ((1LL << 32) + 77, horse.rid);
    std::unique_ptr<HorseObject> copied(horse.copy());
    EXPECT_EQ((1LL << 32) + 77, copied->rid);
    EXPECT_EQ(5, horse.level);
    // Type 3 is dropped; the later type-2 entry overwrites the earlier one; no type-1 entry.
    EXPECT_EQ((std::vector<std::tuple<int, int, int>>{{1, 1, 0}, {4, 5, 50}, {2, 6, 60}}),
              slots<HorseForgeObject>(horse.horseForgeArray));
    ASSERT_EQ(2, horse.upgradeModelArray->count());
    const auto* look = recordlists::at<HorseModelObject>(horse.upgradeModelArray, 1);
    EXPECT_EQ(101, look->modelId);
    EXPECT_EQ(1, look->activateState);
    // The builder sets no kind on the looks. The record derives it from the list an entry came in:
    // 1 for upgrade looks, 2 for card looks.
    EXPECT_EQ(1, look->type);
    EXPECT_EQ(2, recordlists::at<HorseModelObject>(horse.cardModelArray, 0)->type);

    // The braces matter: with round brackets around game::MHorseObj() this line would declare a
    // function instead of a record.
    const HorseObject bare{game::MHorseObj()};
    EXPECT_EQ((std::vector<std::tuple<int, int, int>>{{1, 1, 0}, {1, 1, 0}, {1, 1, 0}}),
              slots<HorseForgeObject>(bare.horseForgeArray));
    // Only building from a message creates the three slots. A default record has none, so check
    // the count before indexing a slot.
    EXPECT_EQ(0, HorseObject().horseForgeArray->count());
}

TEST(HorseObjectTest, CopiesAreDeep) {
    auto source = std::make_unique<HorseObject>(horseMessage());
    HorseObject held;
    // Two looks are already held while the source has one, so the count of 1 below shows that
    // copyFrom replaces the list instead of adding to it.
    held.cardModelArray->addObject(new HorseModelObject());
    held.cardModelArray->addObject(new HorseModelObject());
    held.copyFrom(source.get());
    std::unique_ptr<HorseObject> copy(source->copy());
    source.reset();
    for (const HorseObject* horse :
         {static_cast<const HorseObject*>(&held), static_cast<const HorseObject*>(copy.get())}) {
        EXPECT_EQ(3, horse->model);
        EXPECT_EQ(1, horse->cardModelArray->count());
        EXPECT_EQ(2, recordlists::at<HorseModelObject>(horse->cardModelArray, 0)->type);
        EXPECT_EQ((std::vector<std::tuple<int, int, int>>{{1, 1, 0}, {4, 5, 50}, {2, 6, 60}}),
                  slots<HorseForgeObject>(horse->horseForgeArray));
    }
    HorseModelObject look;
    // This form takes the kind from its second argument and the rest from the source: id 200 is
    // kept while the kind changes from 2 to 1.
    look.copyFrom(recordlists::at<HorseModelObject>(held.cardModelArray, 0), 1);
    EXPECT_EQ(200, look.modelId);
    EXPECT_EQ(1, look.type);
}

game::MPetObj fullPet() {
    game::MPetObj message;
    message.set_rid(1LL << 40);
    message.set_name("小白");
    message.set_level(30);
    message.set_exp(1LL << 33);
    message.set_quality(80);
    message.set_strength(4000);
    message.set_model(2);
    message.set_isxilianskillfree(true);
    message.set_modeltime(1LL << 42);
    message.set_light(3);
    message.set_huaxingid(5);
    message.set_qualitylevel(6);
    message.mutable_fightattr()->set_hp(500);
    // The fight attributes follow the same cut towards zero as above, so a hit of 2.9 is expected
    // as 2.
    message.mutable_fightattr()->set_hit(2.9f);
    // Type, level, exp again, out of slot order, with an unknown type 7 and type 1 sent twice. The
    // later type 1 row (1, 5, 50) must win over (1, 2, 20).
    const int pills[][3] = {{1, 2, 20}, {4, 3, 30}, {7, 9, 90}, {2, 4, 40}, {1, 5, 50}};
    for (const auto& pill : pills) {
        game::MPetDanDataObj* entry = message.add_dandatalist();
        entry->set_type(pill[0]);
        entry->set_level(pill[1]);
        entry->set_exp(pill[2]);
    }
    game::MPetSkillDataObj* skill = message.add_skilldatalist();
    skill->set_index(0);
    skill->set_skillid(3001);
    skill->set_star(2);
    // Five backup skills are sent but the record has room for four, so 15 must be dropped and not
    // written past the end of the array.
    for (int backup : {11, 12, 13, 14, 15})
        skill->add_backupskillarr(backup);
    message.add_skilldatalist()->set_skillid(3002);
    message.add_equipdatas(9);
    message.add_equipdatas(8);
    message.add_equipstrength(3);
    message.add_equippurity(99);
    message.add_purityeffectrecords(4);
    game::MPetJingXiuDataObj* refine = message.add_jingxiudatalist();
    refine->set_type(2);
    refine->set_id(6);
    game::MPetQualityDataObj* aptitude = message.add_qualitydata();
    aptitude->set_type(3);
    aptitude->set_data(70);
    aptitude->set_newdata(75);
    return message;
}

// Shared by the construction, partial update and copy tests, so a check added here guards all
// three paths at once. It has to match the values set in fullPet.
void expectFullPet(const PetObject& pet) {
    EXPECT_EQ(1LL << 40, pet.rid);
    // The name is returned as a C string, so the text has to be compared; EXPECT_EQ would compare
    // the addresses.
    EXPECT_STREQ("小白", pet.getName());
    EXPECT_EQ(1LL << 33, pet.exp);
    EXPECT_TRUE(pet.isXilianSkillFree);
    EXPECT_EQ(1LL << 42, pet.modelTime);
    EXPECT_EQ(3, pet.light);
    EXPECT_EQ(6, pet.qualityLevel);
    EXPECT_EQ(500, pet.fightObj->hp);
    EXPECT_EQ(2, pet.fightObj->hit);
    // Type 4 to slot 0, 1 to slot 1 (the later one), 2 to slot 2; type 7 dropped.
    EXPECT_EQ((std::vector<std::tuple<int, int, int>>{{4, 3, 30}, {1, 5, 50}, {2, 4, 40}}),
              slots<PetNeiDanObject>(pet.neidanArray));
    // A failed ASSERT leaves only this helper, not the test that called it, but that is enough to
    // protect the indexing below.
    ASSERT_EQ(2, pet.skillArray->count());
    const auto* skill = recordlists::at<PetSkillObject>(pet.skillArray, 0);
    EXPECT_EQ((std::vector<int>{11, 12, 13, 14}), std::vector<int>(skill->backupSkills, skill->backupSkills + 4));
    EXPECT_EQ(2, skill->star);
    EXPECT_EQ((std::vector<int>{9, 8}), intsOf(pet.equipDataArray));
    EXPECT_EQ((std::vector<int>{3}), intsOf(pet.equipStrength));
    EXPECT_EQ((std::vector<int>{4}), intsOf(pet.purityEffectRecords));
    EXPECT_EQ(6, recordlists::at<PetJingxiuObject>(pet.jingXiuDataList, 0)->id);
    EXPECT_EQ(75, recordlists::at<PetQualityObject>(pet.qualityDataArray, 0)->newData);
}

TEST(PetObjectTest, BuiltFromAFullAndFromAnEmptyMessage) {
    expectFullPet(PetObject(fullPet()));

    const PetObject bare{game::MPetObj()};
    // Light is 0 when a message leaves it out but 1 in a record built without a message, so the
    // two kinds of empty pet are not interchangeable. They also differ in pill slots: three
    // defaults against none.
    EXPECT_EQ(0, bare.light);
    EXPECT_STREQ("", bare.getName());
    EXPECT_EQ((std::vector<std::tuple<int, int, int>>{{1, 1, 0}, {1, 1, 0}, {1, 1, 0}}),
              slots<PetNeiDanObject>(bare.neidanArray));
    EXPECT_EQ(0, bare.skillArray->count());

    const PetObject empty;
    EXPECT_EQ(1, empty.light);
    EXPECT_EQ(0, empty.neidanArray->count());
}

TEST(PetObjectTest, PartialUpdateKeepsWhatTheMessageDoesNotCarry) {
    PetObject pet(fullPet());
    game::MPetObj onlyLevel;
    onlyLevel.set_level(31);
    // Only the level may change here. Every list is empty in this message, and an empty list must
    // leave the held one alone.
    pet.copyFromMsg(onlyLevel);
    EXPECT_EQ(31, pet.level);
    pet.level = 30;
    expectFullPet(pet);

    game::MPetObj oneSkill;
    // One skill replaces both held ones, since a list that has entries is taken as the complete
    // new list.
    oneSkill.add_skilldatalist()->set_skillid(3999);
    // The pill slots are rebuilt from defaults, so the old type 4 and type 1 pills vanish. This
    // entry sets only its type and lands in slot 2 as (2, 0, 0): its missing level reads 0, not
    // the default slot's 1.
    oneSkill.add_dandatalist()->set_type(2);
    // An empty name that is set counts as present and clears the old one, unlike a name that is
    // not sent.
    oneSkill.set_name("");
    // The nested attributes are merged field by field: def becomes 7 while the hp of 500 from the
    // first message remains.
    oneSkill.mutable_fightattr()->set_def(7);
    pet.copyFromMsg(oneSkill);
    ASSERT_EQ(1, pet.skillArray->count());
    EXPECT_EQ(3999, recordlists::at<PetSkillObject>(pet.skillArray, 0)->skillId);
    EXPECT_EQ((std::vector<std::tuple<int, int, int>>{{1, 1, 0}, {1, 1, 0}, {2, 0, 0}}),
              slots<PetNeiDanObject>(pet.neidanArray));
    EXPECT_STREQ("", pet.getName());
    EXPECT_EQ(7, pet.fightObj->def);
    EXPECT_EQ(500, pet.fightObj->hp);
    EXPECT_EQ((std::vector<int>{9, 8}), intsOf(pet.equipDataArray));
}

TEST(PetObjectTest, CopiesOwnTheirOwnNameListsAndAttributes) {
    auto source = std::make_unique<PetObject>(fullPet());
    std::unique_ptr<PetObject> copy(source->copy());
    PetObject held;
    // Six skills stand in the target beforehand, so the expected count of 2 shows that the copy
    // removes surplus entries.
    for (int i = 0; i < 6; ++i)
        held.skillArray->addObject(new PetSkillObject());
    held.copyFrom(source.get());
    EXPECT_NE(source->fightObj, copy->fightObj);
    // From here on the name, lists and attributes of both copies are read with the source gone, so
    // each must have storage of its own.
    source.reset();
    expectFullPet(*copy);
    expectFullPet(held);
    // Self-copy must keep everything, including the name: releasing the old contents before
    // reading the source would destroy the data being copied.
    held.copyFrom(&held);
    expectFullPet(held);
}

} // namespace
