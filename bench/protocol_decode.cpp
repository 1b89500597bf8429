// Decode rate of the two heaviest bodies the server sends: the login snapshot with a full
// bag, friend lists and tasks, and a fight report of 20 units and 60 steps. Each iteration
// decodes into a fresh message, as a response handler does.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "account.pb.h"
#include "object.pb.h"
#include "scene.pb.h"

namespace {

// Builds two protobuf messages from index-derived values, serialises each to wire bytes and
// measures how fast those bytes parse back. The fill helpers write the parts that recur, and
// loginSnapshot and fightReport nest them into whole bodies. Each benchmark keeps its bytes in a
// function-local static, so building happens outside the timed loop, and passes them to decodeLoop
// with the message type they were made from.
void fillGood(game::MGoodObj* good, int i, bool equipment) {
    game::MBagGrid* grid = good->mutable_grid();
    grid->set_gridindex(i);
    grid->set_sysid(equipment ? 90000 + i : 40000 + i);
    // The value needs 41 bits, so the shift starts from int64_t; a plain int would overflow.
    grid->set_unitid((int64_t{1} << 40) + i);
    grid->set_bind(i % 2);
    grid->set_num(1 + i % 99);
    grid->set_type(equipment ? 2 : 1);
    // Plain goods leave the equipment submessage unset, so it takes no bytes on the wire and costs
    // no allocation when decoded.
    if (!equipment)
        return;
    game::MEquipAttr* attr = good->mutable_equipattr();
    attr->set_strengthlevel(i % 15);
    attr->set_strengthprogress(i * 7);
    for (int a = 0; a < 4; ++a) {
        game::MEquipAddAttr* add = attr->add_addattr();
        add->set_type(a + 1);
        add->set_value(100 + a * i);
        add->set_star(a);
        add->set_lock(0);
    }
    for (int h = 0; h < 3; ++h) {
        game::MEquipHole* hole = attr->add_holelist();
        hole->set_holeindex(h);
        // Holes 0 and 1 hold ids 60000 and 60001, while hole 2 gets id 0.
        hole->set_sysid(h == 2 ? 0 : 60000 + h);
        hole->set_bind(1);
    }
    // The mutable accessor creates the submessage on the first call and returns the same one on
    // the second, so both fields land in one object.
    attr->mutable_orangedataobj()->set_orangejinglianlevel(i % 5);
    attr->mutable_orangedataobj()->set_orangexilianskillid(300 + i);
    attr->set_bodyindex(0);
    attr->set_strength(5000 + i);
    attr->set_breakthroughlevel(i % 3);
}

// Shared by the login role and the 20 fight units. The name joins six bytes of multi-byte UTF-8
// with the decimal index, so the string fields carry more than ASCII.
void fillLook(game::MRoleObj* role, int i) {
    role->set_id((int64_t{1} << 33) + i);
    role->set_name("\xE8\xA7\x92\xE8\x89\xB2" + std::to_string(i));
    role->set_job(1 + i % 3);
    role->set_sex(1 + i % 2);
    role->set_level(60 + i);
    role->set_body2(100 + i);
    role->set_weapon(200 + i);
    role->set_fashionid(i % 4);
    role->set_winglevel(i % 10);
    role->set_soullevel(i % 7);
}

void fillTask(game::MTaskObj* task, int i) {
    task->set_id(10000 + i);
    task->set_status(1 + i % 5);
    task->set_finishcount(i % 10);
    task->set_finishtime(1700000000000 + i);
    task->set_xuanshangexp(1000 * i);
    task->set_xuanshangsilver(500 * i);
}

std::string loginSnapshot() {
    game::GAccount::MLoginData data;
    game::MRoleObj* role = data.mutable_role();
    fillLook(role, 1);
    role->set_exp(123456789012);
    role->set_expmax(223456789012);
    role->set_silver(987654);
    role->set_yuanbao(4321);
    role->set_gangname("\xE5\xB8\xAE\xE6\xB4\xBE");
    role->set_gangid(int64_t{1} << 35);
    role->set_viptime(1700000000000);
    for (int i = 0; i < 10; ++i)
        fillGood(role->add_bodyequipdata(), i, true);
    // This pointer stays valid while data lives, and the pet's fight attributes are later copied
    // from it. A field set after that copy would reach the role only.
    game::MFightAttrObj* fight = role->mutable_fightattr();
    fight->set_hp(50000);
    fight->set_hpmax(50000);
    fight->set_atk(3000);
    fight->set_def(2000);
    fight->set_hit(0.95f);
    fight->set_dodge(0.1f);
    fight->set_bomb(0.2f);
    fight->set_bombdamg(1.5f);
    game::MRoleOneDay* day = role->mutable_roleoneday();
    for (int i = 0; i < 12; ++i)
        day->add_blackmarketbuylimitlist(i);
    day->set_deliverycount(3);
    day->set_competecount(10);
    role->mutable_rolebuff()->mutable_expdan()->set_key(101);
    role->mutable_rolebuff()->mutable_expdan()->set_value(3600);

    game::MPetObj* pet = data.mutable_pet();
    pet->set_rid((int64_t{1} << 34) + 7);
    pet->set_name("pet");
    pet->set_level(55);
    for (int i = 0; i < 3; ++i) {
        game::MPetDanDataObj* dan = pet->add_dandatalist();
        // Yields the types 4, 1, 2 for i = 0, 1, 2, so the three entries have distinct types that
        // are not in ascending order.
        dan->set_type(i == 0 ? 4 : i);
        dan->set_level(i + 1);
    }
    for (int i = 0; i < 6; ++i) {
        game::MPetSkillDataObj* skill = pet->add_skilldatalist();
        skill->set_index(i);
        skill->set_skillid(5000 + i);
        for (int b = 0; b < 4; ++b)
            skill->add_backupskillarr(6000 + b);
    }
    *pet->mutable_fightattr() = *fight;

    game::MHorseObj* horse = data.mutable_horse();
    horse->set_rid(99);
    horse->set_model(3);
    for (int i = 0; i < 3; ++i)
        horse->add_forgedatalist()->set_type(i + 1);
    for (int i = 0; i < 8; ++i)
        horse->add_upgrademodellist()->set_id(i);

    game::MTaskData* task = data.mutable_task();
    fillTask(task->add_maintask(), 0);
    for (int i = 0; i < 4; ++i)
        fillTask(task->add_xuanshangtask(), i + 1);
    // Matches the id that fillTask gave the main task, 10000 + 0. The other four tasks have ids
    // 10001 to 10004.
    task->set_currentmaintaskid(10000);
    task->set_refreshxuanshangtime(1700000000000);

    game::MRoleBattle* battle = data.mutable_rolebattle();
    for (int i = 0; i < 100; ++i) {
        game::MCopyStatusObj* copy = battle->add_copylist();
        copy->set_id(20000 + i);
        copy->set_status(i % 4);
    }
    battle->set_competeorder(1234);

    for (int i = 0; i < 50; ++i) {
        game::MFriendData* f = data.add_friendlist();
        f->set_rid((int64_t{1} << 36) + i);
        f->set_name("\xE5\xA5\xBD\xE5\x8F\x8B" + std::to_string(i));
        f->set_job(1 + i % 3);
        f->set_sex(1 + i % 2);
        f->set_strength(10000 + i);
        f->set_level(30 + i);
        f->set_intimacy(i * 10);
        f->set_gangname("gang");
        f->set_online(i % 2);
    }
    // Deep copies of friends 0 to 9 go here and of friends 10 to 19 into the next list. Both loops
    // index the friend list, so they must follow the loop that fills it, and it needs at least 20
    // entries.
    for (int i = 0; i < 10; ++i)
        *data.add_blacklist() = data.friendlist(i);
    for (int i = 0; i < 10; ++i)
        *data.add_applylist() = data.friendlist(i + 10);
    // Every third item is equipment, giving 40 heavy and 80 light items; the depot below has 15
    // heavy ones among 60. The two grid sums set afterwards repeat these loop counts, so change
    // them together.
    for (int i = 0; i < 120; ++i)
        fillGood(data.add_bagdata(), i, i % 3 == 0);
    for (int i = 0; i < 60; ++i)
        fillGood(data.add_depotdata(), i, i % 4 == 0);
    data.set_gridsum(120);
    data.set_gridmax(150);
    data.set_depotgridsum(60);
    data.set_depotgridmax(100);
    // The index i * 3 + t runs from 0 to 41 without repeats, so the 42 nested tasks have ids 10000
    // to 10041.
    for (int i = 0; i < 14; ++i) {
        game::MTargetData* target = data.add_targetlist();
        target->set_id(i + 1);
        target->set_status(i % 5);
        for (int t = 0; t < 3; ++t)
            fillTask(target->add_taskdatalist(), i * 3 + t);
    }
    for (int i = 0; i < 20; ++i) {
        game::MActivityReward* reward = data.add_rewardlist();
        reward->set_id(i);
        reward->set_reward("40001_1,40002_2");
        reward->add_paramvalue("p1");
        reward->add_paramvalue("p2");
    }
    for (int i = 0; i < 30; ++i) {
        game::MActivityStatus* activity = data.add_activitylist();
        activity->set_type(i);
        activity->set_status(i % 2);
    }
    for (int i = 0; i < 20; ++i) {
        game::MAwardData* award = data.add_awardlist();
        award->set_goodid(40000 + i);
        award->set_amount(i + 1);
        award->set_stage(i / 5);
        *data.add_checkawardlist() = *award;
    }
    for (int i = 0; i < 5; ++i) {
        game::MFamilyTaskData* family = data.add_familytaskdata();
        family->set_id(i);
        family->set_status(1 + i % 4);
        for (int t = 0; t < 3; ++t)
            family->add_taskdatalist()->set_id(t);
    }
    // Adds the 16 odd numbers from 1 to 31.
    for (int i = 1; i <= 31; i += 2)
        data.add_checkdates(i);
    return data.SerializeAsString();
}

// The modulus 20 keeps bid within the units that fightReport creates. The largest index passed is
// 59 * 3 + 2 = 179, which gives hp 8210, so the value stays positive.
void fillAction(game::MBAttckObj* action, int i) {
    action->set_bid(i % 20);
    action->set_status(1 + i % 3);
    action->set_hp(10000 - i * 10);
    action->set_angry(i % 100);
    action->add_bufflist(100 + i % 7);
    action->add_bufflist(200 + i % 5);
}

std::string fightReport() {
    game::GScene::Msg_70_8_ report;
    for (int i = 0; i < 20; ++i) {
        game::MBSpriteObj* unit = report.add_sprites();
        unit->set_bid(i);
        unit->set_type(i < 10 ? 1 : 2);
        fillLook(unit->mutable_role(), i);
        unit->set_direction(i < 10 ? 1 : 2);
        // Gives 11 to 13, 21 to 23 or 31 to 33. For i = 5 it is 11 + 2 + 10 = 23; from i = 9 the
        // nine values repeat.
        unit->set_position(11 + (i % 3) + 10 * ((i / 3) % 3));
        unit->set_sysid((int64_t{1} << 32) + i);
        unit->set_angry(0);
        unit->set_name("\xE6\x80\xAA" + std::to_string(i));
        unit->set_hp(10000);
        unit->set_hpmax(10000);
    }
    for (int s = 0; s < 60; ++s) {
        game::MBAttckObj* step = report.add_setps();
        fillAction(step, s);
        step->set_skillid(3000 + s % 6);
        // Ten consecutive steps share an id: s = 0 to 9 gives 1 and s = 50 to 59 gives 6.
        step->set_stepid(1 + s / 10);
        for (int t = 0; t < 3; ++t) {
            game::MBAttckObj* target = step->add_atksprites();
            fillAction(target, s * 3 + t);
            // Only the first target carries a nested action. The report therefore holds 60 steps,
            // 180 targets and 60 nested actions, 300 action objects up to three levels deep.
            if (t == 0) {
                fillAction(target->mutable_reattck(), s);
                target->mutable_reattck()->set_skillid(1);
            }
        }
    }
    report.set_seetype(1);
    report.set_myzhen(2);
    report.set_otherzhen(3);
    game::MBResult* result = report.mutable_result();
    result->set_result(1);
    result->set_dropexp(12345);
    result->set_dropmoney(6789);
    result->set_dropgood("40001_2,40002_1");
    report.set_battletype(1);
    return report.SerializeAsString();
}

// T must be the type that was serialised, because the wire bytes do not name their message type.
// The message is constructed and destroyed inside the loop, so both costs count towards the decode
// time.
template <typename T> void decodeLoop(benchmark::State& state, const std::string& bytes) {
    for (auto _ : state) {
        T message;
        const bool ok = message.ParseFromString(bytes);
        benchmark::DoNotOptimize(ok);
        if (!ok) {
            // SkipWithError only marks the run as failed and does not leave the loop, hence the
            // break.
            state.SkipWithError("decode failed");
            break;
        }
    }
    // Set after the loop, when the iteration count is final. The size is cast first so that the
    // product is computed in signed 64-bit arithmetic.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()));
    state.counters["body_bytes"] = static_cast<double>(bytes.size());
}

void BM_DecodeLoginSnapshot(benchmark::State& state) {
    // The library may call this function several times while it settles on an iteration count; the
    // static builds the body only on the first call.
    static const std::string bytes = loginSnapshot();
    decodeLoop<game::GAccount::MLoginData>(state, bytes);
}
BENCHMARK(BM_DecodeLoginSnapshot);

void BM_DecodeFightReport(benchmark::State& state) {
    static const std::string bytes = fightReport();
    decodeLoop<game::GScene::Msg_70_8_>(state, bytes);
}
BENCHMARK(BM_DecodeFightReport);

} // namespace
