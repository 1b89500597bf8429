// Round trips of the envelope, login, role, world, task and shared-object messages: every
// field of each file's largest messages is filled, encoded, decoded again and re-encoded.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "ProtoTestSupport.h"
#include "ResourcesUpdate.pb.h"
#include "account.pb.h"
#include "bug.pb.h"
#include "command.pb.h"
#include "main.pb.h"
#include "object.pb.h"
#include "role.pb.h"
#include "scene.pb.h"
#include "skill.pb.h"
#include "task.pb.h"

namespace {

// Self-nesting messages (the fight report's actions) stop nesting past this seed.
constexpr int kMaxSeed = 6;

// Values differ by seed and field number; every third int32 is negative (ten bytes on the
// wire), int64 values exceed 32 bits, texts hold a NUL and bytes of a non-UTF-8 encoding.
int32_t int32Value(int seed, int field) {
    const int32_t v = seed * 1000 + field;
    return field % 3 == 0 ? -v : v;
}

int64_t int64Value(int seed, int field) {
    const int64_t v = (int64_t{1} << 40) + seed * 1000 + field;
    return field % 2 == 0 ? -v : v;
}

float floatValue(int seed, int field) {
    return static_cast<float>(field) + static_cast<float>(seed) / 4.0f;
}

std::string textValue(int seed, int field) {
    return "t" + std::to_string(seed) + "_" + std::to_string(field) + std::string("\0\xC4\xE3", 3);
}

void fill(game::GMsg::CMsg* m, int s);
void fill(game::GMsg::Msg_2_1* m, int s);
void fill(game::GMsg::Msg_2_2* m, int s);
void fill(game::GMsg::Msg_less5Int* m, int s);
void fill(game::GAccount::Msg_10_1* m, int s);
void fill(game::GAccount::Msg_10_2* m, int s);
void fill(game::MPetDanDataObj* m, int s);
void fill(game::MPetSkillDataObj* m, int s);
void fill(game::MFightAttrObj* m, int s);
void fill(game::MPetJingXiuDataObj* m, int s);
void fill(game::MPetQualityDataObj* m, int s);
void fill(game::MPetObj* m, int s);
void fill(game::MBagGrid* m, int s);
void fill(game::MEquipAddAttr* m, int s);
void fill(game::MEquipHole* m, int s);
void fill(game::MEquipOrangeDataObj* m, int s);
void fill(game::MEquipAttr* m, int s);
void fill(game::MGoodObj* m, int s);
void fill(game::MK_VObj* m, int s);
void fill(game::MRoleBuffObj* m, int s);
void fill(game::MRoleOneDay* m, int s);
void fill(game::MRoleObj* m, int s);
void fill(game::MHorseForgeDataObj* m, int s);
void fill(game::MHorseModelData* m, int s);
void fill(game::MHorseObj* m, int s);
void fill(game::MTaskObj* m, int s);
void fill(game::MTaskData* m, int s);
void fill(game::MCopyStatusObj* m, int s);
void fill(game::MCangJingGeDataObj* m, int s);
void fill(game::MLotteryObj* m, int s);
void fill(game::MThroughObj* m, int s);
void fill(game::MRoleBattle* m, int s);
void fill(game::MFriendData* m, int s);
void fill(game::MTargetData* m, int s);
void fill(game::MActivityReward* m, int s);
void fill(game::MActivityStatus* m, int s);
void fill(game::MOpenActiveData* m, int s);
void fill(game::MActiveAwardData* m, int s);
void fill(game::MFashionData* m, int s);
void fill(game::MAwardData* m, int s);
void fill(game::MBlessData* m, int s);
void fill(game::MShareData* m, int s);
void fill(game::MFamilyTaskObj* m, int s);
void fill(game::MFamilyTaskData* m, int s);
void fill(game::MBuildingData* m, int s);
void fill(game::MPartnerData* m, int s);
void fill(game::MWingData* m, int s);
void fill(game::MMostCost* m, int s);
void fill(game::GAccount::MLoginData* m, int s);
void fill(game::GAccount::Msg_10_2_* m, int s);
void fill(game::GAccount::Msg_10_1_* m, int s);
void fill(game::GCommand::Msg_3_1* m, int s);
void fill(game::GBug::Msg_420_1* m, int s);
void fill(game::GBug::Msg_420_2_* m, int s);
void fill(game::GResources::Msg_590_1* m, int s);
void fill(game::MSkill* m, int s);
void fill(game::GSkill::Msg_30_2_* m, int s);
void fill(game::GSkill::Msg_30_5* m, int s);
void fill(game::GRole::Msg_20_15_* m, int s);
void fill(game::GRole::Msg_20_1_* m, int s);
void fill(game::GRole::Msg_20_7_* m, int s);
void fill(game::GRole::Msg_20_12_* m, int s);
void fill(game::GRole::Msg_20_19_* m, int s);
void fill(game::GRole::Msg_20_22_* m, int s);
void fill(game::GRole::Msg_20_24_* m, int s);
void fill(game::GRole::Msg_20_27* m, int s);
void fill(game::MBSpriteObj* m, int s);
void fill(game::MBAttckObj* m, int s);
void fill(game::MBResult* m, int s);
void fill(game::GScene::Msg_70_8_* m, int s);
void fill(game::MSceneRole* m, int s);
void fill(game::MSceneNpc* m, int s);
void fill(game::GScene::Msg_70_0_* m, int s);
void fill(game::MPosObj* m, int s);
void fill(game::MNpcObj* m, int s);
void fill(game::GScene::Msg_70_7_* m, int s);
void fill(game::GScene::Msg_70_5_* m, int s);
void fill(game::GScene::Msg_70_10_* m, int s);
void fill(game::GScene::Msg_70_17_* m, int s);
void fill(game::GTask::Msg_160_2_* m, int s);
void fill(game::GTask::Msg_160_6_* m, int s);
void fill(game::GTask::Msg_160_13_* m, int s);
void fill(game::GTask::Msg_160_15_* m, int s);
void fill(game::GTask::Msg_160_1_* m, int s);
void fill(game::MTeamPet* m, int s);
void fill(game::MTeamRole* m, int s);
void fill(game::MTeamData* m, int s);
void fill(game::MDeliveryDataObj* m, int s);
void fill(game::MKFDeliveryDataObj* m, int s);
void fill(game::MMarketGood* m, int s);
void fill(game::MFamilyObj* m, int s);
void fill(game::MBlackMarketData* m, int s);
void fill(game::MLingQiObj* m, int s);

void fill(game::GMsg::CMsg* m, int s) {
    m->set_event1(int32Value(s, 1));
    m->set_event2(int32Value(s, 2));
    m->set_msgbody(textValue(s, 3));
    m->set_servertime(int64Value(s, 4));
}

void fill(game::GMsg::Msg_2_1* m, int s) {
    m->set_key1(int32Value(s, 1));
    m->set_key2(int32Value(s, 2));
    m->set_mapkey(textValue(s, 3));
    m->set_status(int32Value(s, 4));
    m->set_msgbody(textValue(s, 5));
    m->set_servertime(int64Value(s, 6));
    for (int i = 0; i < 2; ++i)
        m->add_paramvalue(textValue(s + i, 7));
}

void fill(game::GMsg::Msg_2_2* m, int s) {
    m->set_mapkey(textValue(s, 3));
}

void fill(game::GMsg::Msg_less5Int* m, int s) {
    m->set_int1(int32Value(s, 1));
    m->set_int2(int32Value(s, 2));
    m->set_int3(int32Value(s, 3));
    m->set_int4(int32Value(s, 4));
    m->set_int5(int32Value(s, 5));
}

void fill(game::GAccount::Msg_10_1* m, int s) {
    m->set_name(textValue(s, 1));
    m->set_sex(int32Value(s, 2));
    m->set_job(int32Value(s, 3));
}

void fill(game::GAccount::Msg_10_2* m, int s) {
    m->set_aid(textValue(s, 1));
    m->set_platformid(textValue(s, 2));
    m->set_terminaltype(textValue(s, 3));
    m->set_openkey(textValue(s, 4));
    m->set_openid(textValue(s, 5));
    m->set_zoneid(int32Value(s, 6));
    m->set_relogin(int32Value(s, 7));
    m->set_apptype(int32Value(s, 8));
    m->set_pfkey(textValue(s, 9));
    m->set_pf(textValue(s, 10));
    m->set_sessionid(textValue(s, 11));
    m->set_sessiontype(textValue(s, 12));
    m->set_uin(textValue(s, 13));
    m->set_clientversion(textValue(s, 14));
    m->set_paytoken(textValue(s, 15));
    m->set_sig(textValue(s, 16));
    m->set_opopenid(textValue(s, 17));
    m->set_token(textValue(s, 18));
    m->set_uadid(textValue(s, 19));
    m->set_usite(textValue(s, 20));
    m->set_umacid(textValue(s, 21));
    m->set_mac(textValue(s, 22));
    m->set_pushdevicetoken(textValue(s, 23));
    m->set_accountsystem(int32Value(s, 24));
    m->set_opid(int32Value(s, 25));
    m->set_mid(textValue(s, 26));
}

void fill(game::MPetDanDataObj* m, int s) {
    m->set_type(int32Value(s, 1));
    m->set_level(int32Value(s, 2));
    m->set_exp(int32Value(s, 3));
}

void fill(game::MPetSkillDataObj* m, int s) {
    m->set_index(int32Value(s, 1));
    m->set_skillid(int32Value(s, 2));
    m->set_xiliansum(int32Value(s, 3));
    for (int i = 0; i < 2; ++i)
        m->add_backupskillarr(int32Value(s + i, 4));
    m->set_star(int32Value(s, 5));
}

void fill(game::MFightAttrObj* m, int s) {
    m->set_hp(int32Value(s, 1));
    m->set_hpmax(int32Value(s, 2));
    m->set_atkspeed(int32Value(s, 3));
    m->set_atk(int32Value(s, 4));
    m->set_def(int32Value(s, 5));
    m->set_hit(floatValue(s, 6));
    m->set_dodge(floatValue(s, 7));
    m->set_bomb(floatValue(s, 8));
    m->set_bombdamg(floatValue(s, 9));
    m->set_block(floatValue(s, 10));
    m->set_movespeed(int32Value(s, 11));
    m->set_damgreduce(floatValue(s, 12));
    m->set_damgadd(floatValue(s, 13));
}

void fill(game::MPetJingXiuDataObj* m, int s) {
    m->set_type(int32Value(s, 1));
    m->set_id(int32Value(s, 2));
}

void fill(game::MPetQualityDataObj* m, int s) {
    m->set_type(int32Value(s, 1));
    m->set_data(int32Value(s, 2));
    m->set_newdata(int32Value(s, 3));
}

void fill(game::MPetObj* m, int s) {
    m->set_rid(int64Value(s, 1));
    m->set_name(textValue(s, 2));
    m->set_level(int32Value(s, 3));
    m->set_exp(int64Value(s, 4));
    m->set_quality(int32Value(s, 5));
    m->set_growthlevel(int32Value(s, 6));
    m->set_growthexp(int32Value(s, 7));
    for (int i = 0; i < 2; ++i)
        fill(m->add_dandatalist(), s + 1 + i);
    for (int i = 0; i < 2; ++i)
        fill(m->add_skilldatalist(), s + 1 + i);
    fill(m->mutable_fightattr(), s + 1);
    m->set_strength(int32Value(s, 11));
    m->set_model(int32Value(s, 12));
    m->set_isxilianskillfree(true);
    m->set_modeltime(int64Value(s, 14));
    m->set_transformmodel(int32Value(s, 15));
    m->set_vipmodelstate(int32Value(s, 16));
    m->set_light(int32Value(s, 17));
    for (int i = 0; i < 2; ++i)
        m->add_equipdatas(int32Value(s + i, 18));
    for (int i = 0; i < 2; ++i)
        m->add_equipstrength(int32Value(s + i, 19));
    for (int i = 0; i < 2; ++i)
        m->add_equippurity(int32Value(s + i, 20));
    for (int i = 0; i < 2; ++i)
        m->add_purityeffectrecords(int32Value(s + i, 21));
    for (int i = 0; i < 2; ++i)
        fill(m->add_jingxiudatalist(), s + 1 + i);
    m->set_huaxingid(int32Value(s, 23));
    m->set_nexthuaxingstrength(int32Value(s, 24));
    m->set_qualitylevel(int32Value(s, 25));
    for (int i = 0; i < 2; ++i)
        fill(m->add_qualitydata(), s + 1 + i);
}

void fill(game::MBagGrid* m, int s) {
    m->set_gridindex(int32Value(s, 1));
    m->set_sysid(int32Value(s, 2));
    m->set_unitid(int64Value(s, 3));
    m->set_bind(int32Value(s, 4));
    m->set_num(int32Value(s, 5));
    m->set_type(int32Value(s, 6));
}

void fill(game::MEquipAddAttr* m, int s) {
    m->set_type(int32Value(s, 1));
    m->set_value(int32Value(s, 2));
    m->set_star(int32Value(s, 3));
    m->set_lock(int32Value(s, 4));
}

void fill(game::MEquipHole* m, int s) {
    m->set_holeindex(int32Value(s, 1));
    m->set_sysid(int32Value(s, 2));
    m->set_bind(int32Value(s, 3));
}

void fill(game::MEquipOrangeDataObj* m, int s) {
    m->set_orangejinglianlevel(int32Value(s, 1));
    m->set_orangexilianskillid(int32Value(s, 2));
}

void fill(game::MEquipAttr* m, int s) {
    m->set_strengthlevel(int32Value(s, 1));
    m->set_strengthprogress(int32Value(s, 2));
    for (int i = 0; i < 2; ++i)
        fill(m->add_addattr(), s + 1 + i);
    for (int i = 0; i < 2; ++i)
        fill(m->add_holelist(), s + 1 + i);
    fill(m->mutable_orangedataobj(), s + 1);
    m->set_bodyindex(int32Value(s, 6));
    m->set_strength(int32Value(s, 7));
    m->set_fashioncdtime(int64Value(s, 8));
    m->set_breakthroughlevel(int32Value(s, 9));
}

void fill(game::MGoodObj* m, int s) {
    fill(m->mutable_grid(), s + 1);
    fill(m->mutable_equipattr(), s + 1);
}

void fill(game::MK_VObj* m, int s) {
    m->set_key(int32Value(s, 1));
    m->set_value(int32Value(s, 2));
}

void fill(game::MRoleBuffObj* m, int s) {
    fill(m->mutable_teamfriendbuff(), s + 1);
    fill(m->mutable_petmodel(), s + 1);
    fill(m->mutable_expdan(), s + 1);
    fill(m->mutable_atkdan(), s + 1);
    fill(m->mutable_defdan(), s + 1);
    fill(m->mutable_hpdan(), s + 1);
    fill(m->mutable_hangdan(), s + 1);
    fill(m->mutable_hangbaby(), s + 1);
}

void fill(game::MRoleOneDay* m, int s) {
    m->set_petclearskillcount(int32Value(s, 1));
    m->set_deliverycount(int32Value(s, 2));
    m->set_robdeliverycount(int32Value(s, 3));
    m->set_deliveryspeedupcount(int32Value(s, 4));
    m->set_buytilicount(int32Value(s, 5));
    m->set_tongtiancount(int32Value(s, 6));
    m->set_competecount(int32Value(s, 7));
    m->set_cangjinggecount(int32Value(s, 8));
    m->set_wanancount(int32Value(s, 9));
    m->set_resetheadcount(int32Value(s, 10));
    m->set_haveresetheadcount(int32Value(s, 11));
    m->set_canbuycompetecount(int32Value(s, 12));
    m->set_buycompetecount(int32Value(s, 13));
    m->set_canwananfreerevivecount(int32Value(s, 14));
    m->set_cantongtianskipcount(int32Value(s, 15));
    m->set_throughcount(int32Value(s, 16));
    m->set_xuanshangrefreshcount(int32Value(s, 17));
    m->set_xuanshangreceivecount(int32Value(s, 18));
    m->set_familyblesscount(int32Value(s, 19));
    m->set_familylingqicount(int32Value(s, 20));
    m->set_familyfishingcount(int32Value(s, 21));
    m->set_familybuyfishingcount(int32Value(s, 22));
    m->set_cangetsilvercount(int32Value(s, 23));
    m->set_getsilvercount(int32Value(s, 24));
    m->set_canbuywanancount(int32Value(s, 25));
    m->set_mysteryfreerefreshcount(int32Value(s, 26));
    m->set_mutilcompetecount(int32Value(s, 27));
    m->set_cancangjinggecount(int32Value(s, 28));
    m->set_dairymagicgift(int32Value(s, 29));
    for (int i = 0; i < 2; ++i)
        m->add_blackmarketbuylimitlist(int32Value(s + i, 30));
    m->set_breakeggcount(int32Value(s, 31));
    m->set_cardcount(int32Value(s, 32));
    m->set_familymeetingcount(int32Value(s, 33));
    m->set_luckygiftcount(int32Value(s, 34));
    m->set_familytaskcount(int32Value(s, 35));
    m->set_animalfeedcount(int32Value(s, 36));
    m->set_canbuytilicount(int32Value(s, 37));
    m->set_zhenbaocount(int32Value(s, 38));
    m->set_zhenbaoaddcount(int32Value(s, 39));
    m->set_jianghuxingtimes(int32Value(s, 40));
    m->set_jianghuxingbuytimes(int32Value(s, 41));
    m->set_friendmemotimes(int32Value(s, 42));
    m->set_freestepcount(int32Value(s, 43));
    m->set_leftstepcount(int32Value(s, 44));
    m->set_leftkfcompetecount(int32Value(s, 45));
    m->set_leftkfdeliverycount(int32Value(s, 46));
    m->set_leftkfdeliveryrobcount(int32Value(s, 47));
    m->set_headdailycount(int32Value(s, 48));
    m->set_kfdeliveryspeedupcount(int32Value(s, 49));
}

void fill(game::MRoleObj* m, int s) {
    m->set_id(int64Value(s, 1));
    m->set_name(textValue(s, 2));
    m->set_job(int32Value(s, 3));
    m->set_sex(int32Value(s, 4));
    m->set_online(int32Value(s, 5));
    m->set_direction(int32Value(s, 8));
    m->set_movespeed(int32Value(s, 9));
    m->set_sceneid(int32Value(s, 10));
    m->set_level(int32Value(s, 11));
    m->set_exp(int64Value(s, 12));
    m->set_expmax(int64Value(s, 13));
    m->set_body1(int32Value(s, 14));
    m->set_body2(int32Value(s, 15));
    m->set_weapon(int32Value(s, 16));
    m->set_strength(int32Value(s, 17));
    m->set_hp(int32Value(s, 18));
    m->set_maxhp(int32Value(s, 19));
    m->set_silver(int32Value(s, 21));
    m->set_bindsilver(int32Value(s, 22));
    m->set_yuanbao(int32Value(s, 23));
    m->set_lijuan(int32Value(s, 24));
    m->set_shengwang(int32Value(s, 25));
    m->set_yueli(int32Value(s, 26));
    m->set_tili(int32Value(s, 27));
    m->set_freetilistatus(int32Value(s, 29));
    for (int i = 0; i < 2; ++i)
        fill(m->add_bodyequipdata(), s + 1 + i);
    m->set_xinfa(int32Value(s, 32));
    m->set_gangname(textValue(s, 33));
    m->set_title(int32Value(s, 34));
    m->set_gangid(int64Value(s, 35));
    fill(m->mutable_fightattr(), s + 1);
    m->set_viplevel(int32Value(s, 37));
    fill(m->mutable_rolebuff(), s + 1);
    fill(m->mutable_roleoneday(), s + 1);
    m->set_chargeyuanbao(int32Value(s, 40));
    m->set_storedexp(int64Value(s, 41));
    m->set_skillexp(int32Value(s, 42));
    m->set_fashionid(int32Value(s, 43));
    m->set_magiclevel(int32Value(s, 44));
    m->set_light(int32Value(s, 45));
    m->set_jijin(int32Value(s, 46));
    m->set_qifupoint(int32Value(s, 47));
    m->set_specialtitle(textValue(s, 48));
    m->set_magicstatus(int32Value(s, 49));
    m->set_familycontribute(int32Value(s, 50));
    m->set_remainchargeyuanbao(int32Value(s, 51));
    m->set_remainsystemyuanbao(int32Value(s, 52));
    m->set_usechargeyuanbao(int32Value(s, 53));
    m->set_point(int32Value(s, 54));
    m->set_loginday(int32Value(s, 55));
    m->set_viptime(int64Value(s, 56));
    m->set_seventargettime(int64Value(s, 57));
    m->set_todayusechargeyuanbao(int32Value(s, 58));
    m->set_ringid(int32Value(s, 59));
    m->set_xiayi(int32Value(s, 60));
    m->set_winglevel(int32Value(s, 61));
    m->set_wingmodel(int32Value(s, 62));
    m->set_qiling(int32Value(s, 63));
    m->set_middlepoint(int32Value(s, 64));
    m->set_highpoint(int32Value(s, 65));
    m->set_worldcuppoints(int32Value(s, 66));
    m->set_worldcupremainpoints(int32Value(s, 67));
    m->set_achievementpoint(int32Value(s, 68));
    m->set_vipexp(int32Value(s, 69));
    m->set_soullevel(int32Value(s, 70));
    m->set_soulbless(int32Value(s, 71));
    m->set_bodylevel(int32Value(s, 72));
    m->set_bodyexp(int32Value(s, 73));
    for (int i = 0; i < 2; ++i)
        fill(m->add_experienceitems(), s + 1 + i);
    m->set_mingnub(int32Value(s, 75));
    m->set_isxia(int32Value(s, 76));
}

void fill(game::MHorseForgeDataObj* m, int s) {
    m->set_type(int32Value(s, 1));
    m->set_level(int32Value(s, 2));
    m->set_exp(int32Value(s, 3));
}

void fill(game::MHorseModelData* m, int s) {
    m->set_id(int32Value(s, 1));
    m->set_activatestate(int32Value(s, 2));
}

void fill(game::MHorseObj* m, int s) {
    m->set_rid(int64Value(s, 1));
    m->set_model(int32Value(s, 2));
    m->set_level(int32Value(s, 3));
    m->set_star(int32Value(s, 4));
    m->set_exp(int32Value(s, 5));
    m->set_strength(int32Value(s, 6));
    for (int i = 0; i < 2; ++i)
        fill(m->add_forgedatalist(), s + 1 + i);
    for (int i = 0; i < 2; ++i)
        fill(m->add_upgrademodellist(), s + 1 + i);
    for (int i = 0; i < 2; ++i)
        fill(m->add_cardmodellist(), s + 1 + i);
}

void fill(game::MTaskObj* m, int s) {
    m->set_id(int32Value(s, 1));
    m->set_status(int32Value(s, 2));
    m->set_finishcount(int32Value(s, 3));
    m->set_finishtime(int64Value(s, 4));
    m->set_xuanshangexp(int32Value(s, 5));
    m->set_xuanshangsilver(int32Value(s, 6));
}

void fill(game::MTaskData* m, int s) {
    for (int i = 0; i < 2; ++i)
        fill(m->add_maintask(), s + 1 + i);
    m->set_refreshdairycount(int32Value(s, 2));
    m->set_guideid(int32Value(s, 3));
    m->set_finishguideid(int32Value(s, 4));
    m->set_finishstoryid(int32Value(s, 5));
    m->set_xuanshangscore(int32Value(s, 6));
    m->set_refreshxuanshangtime(int64Value(s, 7));
    for (int i = 0; i < 2; ++i)
        fill(m->add_xuanshangtask(), s + 1 + i);
    m->set_currentmaintaskid(int32Value(s, 9));
}

void fill(game::MCopyStatusObj* m, int s) {
    m->set_id(int32Value(s, 1));
    m->set_status(int32Value(s, 2));
}

void fill(game::MCangJingGeDataObj* m, int s) {
    m->set_layer(int32Value(s, 1));
    m->set_wuseng(int32Value(s, 2));
    m->set_shouzuo(int32Value(s, 3));
    m->set_fangzhang(int32Value(s, 4));
}

void fill(game::MLotteryObj* m, int s) {
    m->set_index(int32Value(s, 1));
    m->set_goodid(int32Value(s, 2));
    m->set_showgoodid(int32Value(s, 3));
    m->set_state(int32Value(s, 4));
    m->set_bindtype(int32Value(s, 5));
}

void fill(game::MThroughObj* m, int s) {
    fill(m->mutable_role(), s + 1);
    m->set_step(int32Value(s, 2));
}

void fill(game::MRoleBattle* m, int s) {
    for (int i = 0; i < 2; ++i)
        fill(m->add_copylist(), s + 1 + i);
    m->set_competecontinuwin(int32Value(s, 2));
    m->set_competeorder(int32Value(s, 4));
    m->set_headcurrentlayer(int32Value(s, 6));
    m->set_headlayer(int32Value(s, 7));
    m->set_tongtianlayer(int32Value(s, 9));
    m->set_wananlayer(int32Value(s, 11));
    m->set_rolelocation(int32Value(s, 13));
    m->set_petlocation(int32Value(s, 14));
    m->set_competetime(int64Value(s, 15));
    for (int i = 0; i < 2; ++i)
        fill(m->add_cangjinggedatalist(), s + 1 + i);
    for (int i = 0; i < 2; ++i)
        fill(m->add_cangjinggeawardlist(), s + 1 + i);
    for (int i = 0; i < 2; ++i)
        fill(m->add_throughdatalist(), s + 1 + i);
    for (int i = 0; i < 2; ++i)
        fill(m->add_throughawardlist(), s + 1 + i);
    m->set_robdeliverytime(int64Value(s, 21));
    m->set_tongtiancurlayer(int32Value(s, 22));
    m->set_wanancurlayer(int32Value(s, 23));
    m->set_cangjinggefloor(int32Value(s, 24));
    m->set_tongtiandiyulayer(int32Value(s, 25));
    m->set_jianghuxingid(int32Value(s, 26));
    for (int i = 0; i < 2; ++i)
        fill(m->add_jianghuxingtimes(), s + 1 + i);
    m->set_kfcompeteorder(int32Value(s, 28));
    m->set_robkfdeliverytime(int64Value(s, 29));
    m->set_difficultywananlayer(int32Value(s, 30));
}

void fill(game::MFriendData* m, int s) {
    m->set_rid(int64Value(s, 1));
    m->set_name(textValue(s, 2));
    m->set_job(int32Value(s, 3));
    m->set_sex(int32Value(s, 4));
    m->set_strength(int32Value(s, 5));
    m->set_level(int32Value(s, 6));
    m->set_intimacy(int32Value(s, 7));
    m->set_gangname(textValue(s, 8));
    m->set_sceneid(int32Value(s, 9));
    m->set_online(int32Value(s, 10));
    m->set_magiclevel(int32Value(s, 11));
    m->set_magicstatus(int32Value(s, 12));
    m->set_newyearbless(int32Value(s, 13));
}

void fill(game::MTargetData* m, int s) {
    m->set_id(int32Value(s, 1));
    m->set_status(int32Value(s, 2));
    for (int i = 0; i < 2; ++i)
        fill(m->add_taskdatalist(), s + 1 + i);
}

void fill(game::MActivityReward* m, int s) {
    m->set_id(int32Value(s, 1));
    m->set_reward(textValue(s, 2));
    for (int i = 0; i < 2; ++i)
        m->add_paramvalue(textValue(s + i, 3));
    m->set_rewardid(int32Value(s, 4));
}

void fill(game::MActivityStatus* m, int s) {
    m->set_type(int32Value(s, 1));
    m->set_status(int32Value(s, 2));
}

void fill(game::MOpenActiveData* m, int s) {
    m->set_activeid(int32Value(s, 1));
    m->set_activetype(int32Value(s, 2));
    m->set_begintime(int64Value(s, 3));
    m->set_endtime(int64Value(s, 4));
    m->set_begindrawtime(int64Value(s, 5));
    m->set_enddrawtime(int64Value(s, 6));
}

void fill(game::MActiveAwardData* m, int s) {
    m->set_awardid(int32Value(s, 1));
    m->set_status(int32Value(s, 2));
}

void fill(game::MFashionData* m, int s) {
    m->set_fashionid(int32Value(s, 1));
    m->set_lightupstate(int32Value(s, 2));
    m->set_qualitylevel(int32Value(s, 3));
}

void fill(game::MAwardData* m, int s) {
    m->set_goodid(int32Value(s, 1));
    m->set_amount(int32Value(s, 2));
    m->set_stage(int32Value(s, 3));
}

void fill(game::MBlessData* m, int s) {
    m->set_rid(int64Value(s, 1));
    m->set_name(textValue(s, 2));
    m->set_level(int32Value(s, 3));
    m->set_exp(int64Value(s, 4));
    m->set_blesslevel(int32Value(s, 5));
    m->set_blessgift(int32Value(s, 6));
}

void fill(game::MShareData* m, int s) {
    m->set_shareid(int32Value(s, 1));
    m->set_sharestate(int32Value(s, 2));
}

void fill(game::MFamilyTaskObj* m, int s) {
    m->set_id(int32Value(s, 1));
    m->set_finishcount(int32Value(s, 2));
}

void fill(game::MFamilyTaskData* m, int s) {
    m->set_id(int32Value(s, 1));
    m->set_status(int32Value(s, 2));
    m->set_banggong(int32Value(s, 3));
    m->set_familytaskexp(int32Value(s, 4));
    for (int i = 0; i < 2; ++i)
        fill(m->add_taskdatalist(), s + 1 + i);
    m->set_familyfunds(int32Value(s, 6));
    m->set_extragoodsid(int32Value(s, 7));
    m->set_extragoodsnum(int32Value(s, 8));
}

void fill(game::MBuildingData* m, int s) {
    m->set_building(int32Value(s, 1));
    m->set_buildinglv(int32Value(s, 2));
}

void fill(game::MPartnerData* m, int s) {
    m->set_rid(int64Value(s, 1));
    m->set_name(textValue(s, 2));
    m->set_ringid(int32Value(s, 3));
    m->set_intimacy(int32Value(s, 4));
    m->set_job(int32Value(s, 5));
    m->set_sex(int32Value(s, 6));
}

void fill(game::MWingData* m, int s) {
    m->set_level(int32Value(s, 1));
    m->set_model(int32Value(s, 2));
    m->set_bless(int32Value(s, 3));
    m->set_time(int64Value(s, 4));
}

void fill(game::MMostCost* m, int s) {
    m->set_id(int32Value(s, 1));
    m->set_buytime(int64Value(s, 2));
    m->set_days(int32Value(s, 3));
    m->set_istake(int32Value(s, 4));
}

void fill(game::GAccount::MLoginData* m, int s) {
    fill(m->mutable_pet(), s + 1);
    fill(m->mutable_role(), s + 1);
    fill(m->mutable_horse(), s + 1);
    fill(m->mutable_task(), s + 1);
    fill(m->mutable_rolebattle(), s + 1);
    for (int i = 0; i < 2; ++i)
        fill(m->add_friendlist(), s + 1 + i);
    for (int i = 0; i < 2; ++i)
        fill(m->add_blacklist(), s + 1 + i);
    for (int i = 0; i < 2; ++i)
        fill(m->add_applylist(), s + 1 + i);
    for (int i = 0; i < 2; ++i)
        fill(m->add_bagdata(), s + 1 + i);
    m->set_gridsum(int32Value(s, 10));
    m->set_gridmax(int32Value(s, 11));
    for (int i = 0; i < 2; ++i)
        fill(m->add_targetlist(), s + 1 + i);
    for (int i = 0; i < 2; ++i)
        fill(m->add_rewardlist(), s + 1 + i);
    for (int i = 0; i < 2; ++i)
        fill(m->add_activitylist(), s + 1 + i);
    for (int i = 0; i < 2; ++i)
        fill(m->add_mopenactivedata(), s + 1 + i);
    for (int i = 0; i < 2; ++i)
        fill(m->add_mactiveawarddata(), s + 1 + i);
    for (int i = 0; i < 2; ++i)
        fill(m->add_fashiondata(), s + 1 + i);
    for (int i = 0; i < 2; ++i)
        fill(m->add_fashionlightupaddattr(), s + 1 + i);
    for (int i = 0; i < 2; ++i)
        fill(m->add_awardlist(), s + 1 + i);
    m->set_onlineawarddaojishi(int64Value(s, 21));
    for (int i = 0; i < 2; ++i)
        fill(m->add_checkawardlist(), s + 1 + i);
    for (int i = 0; i < 2; ++i)
        m->add_checkdates(int32Value(s + i, 23));
    m->set_recheckcount(int32Value(s, 24));
    m->set_findexpcount(int32Value(s, 25));
    m->set_activeaward(int32Value(s, 26));
    m->set_chargelottercount(int32Value(s, 27));
    for (int i = 0; i < 2; ++i)
        fill(m->add_blesslist(), s + 1 + i);
    m->set_needcheckcount(int32Value(s, 29));
    for (int i = 0; i < 2; ++i)
        fill(m->add_sharelist(), s + 1 + i);
    m->set_logincount(int32Value(s, 31));
    for (int i = 0; i < 2; ++i)
        m->add_loginawardlist(int32Value(s + i, 32));
    m->set_stagingrebatesyuanbao(int32Value(s, 33));
    m->set_finishfamilytasktime(int64Value(s, 34));
    for (int i = 0; i < 2; ++i)
        fill(m->add_familytaskdata(), s + 1 + i);
    m->set_handleapplyfamily(int32Value(s, 36));
    m->set_grouopbuycount(int32Value(s, 37));
    m->set_checkcount(int32Value(s, 38));
    for (int i = 0; i < 2; ++i)
        fill(m->add_buildinglist(), s + 1 + i);
    fill(m->mutable_partner(), s + 1);
    m->set_costlottercount(int32Value(s, 41));
    fill(m->mutable_wingdata(), s + 1);
    for (int i = 0; i < 2; ++i)
        fill(m->add_mostcostdata(), s + 1 + i);
    m->set_mostcostgift(int32Value(s, 44));
    m->set_lingqipoint(int32Value(s, 45));
    m->set_friendmemocount(int32Value(s, 46));
    m->set_pettmflexp(int32Value(s, 47));
    m->set_pettmfllevel(int32Value(s, 48));
    for (int i = 0; i < 2; ++i)
        fill(m->add_depotdata(), s + 1 + i);
    m->set_depotgridsum(int32Value(s, 50));
    m->set_depotgridmax(int32Value(s, 51));
}

void fill(game::GAccount::Msg_10_2_* m, int s) {
    m->set_state(int32Value(s, 1));
    fill(m->mutable_logindata(), s + 1);
    m->set_relogin(int32Value(s, 3));
}

void fill(game::GAccount::Msg_10_1_* m, int s) {
    fill(m->mutable_logindata(), s + 1);
}

void fill(game::GCommand::Msg_3_1* m, int s) {
    m->set_command(textValue(s, 1));
}

void fill(game::GBug::Msg_420_1* m, int s) {
    m->set_describc(textValue(s, 1));
}

void fill(game::GBug::Msg_420_2_* m, int s) {
    m->set_bugcd(int64Value(s, 1));
}

void fill(game::GResources::Msg_590_1* m, int s) {
    m->set_mapversionnum(int32Value(s, 1));
    m->set_sceneversionnum(int32Value(s, 2));
}

void fill(game::MSkill* m, int s) {
    m->set_id(int32Value(s, 1));
    m->set_skilllevel(int32Value(s, 2));
    m->set_addlevel(int32Value(s, 3));
    m->set_curexp(int64Value(s, 4));
}

void fill(game::GSkill::Msg_30_2_* m, int s) {
    for (int i = 0; i < 2; ++i)
        fill(m->add_skilllist(), s + 1 + i);
    for (int i = 0; i < 2; ++i)
        m->add_skillorderlist(int32Value(s + i, 2));
}

void fill(game::GSkill::Msg_30_5* m, int s) {
    m->set_skillindex(int32Value(s, 1));
    m->set_setindex(int32Value(s, 2));
}

void fill(game::GRole::Msg_20_15_* m, int s) {
    fill(m->mutable_role(), s + 1);
    m->set_rewardexp(int64Value(s, 2));
    m->set_tipres(int32Value(s, 3));
}

void fill(game::GRole::Msg_20_1_* m, int s) {
    m->set_strength(int32Value(s, 1));
    fill(m->mutable_fightattr(), s + 1);
}

void fill(game::GRole::Msg_20_7_* m, int s) {
    for (int i = 0; i < 2; ++i)
        fill(m->add_tianminglist(), s + 1 + i);
    for (int i = 0; i < 2; ++i)
        fill(m->add_roleaddattrlist(), s + 1 + i);
    for (int i = 0; i < 2; ++i)
        fill(m->add_tianmingicolist(), s + 1 + i);
}

void fill(game::GRole::Msg_20_12_* m, int s) {
    for (int i = 0; i < 2; ++i)
        fill(m->add_tianminglist(), s + 1 + i);
    for (int i = 0; i < 2; ++i)
        fill(m->add_roleattrtianminglist(), s + 1 + i);
}

void fill(game::GRole::Msg_20_19_* m, int s) {
    fill(m->mutable_rolebattle(), s + 1);
}

void fill(game::GRole::Msg_20_22_* m, int s) {
    fill(m->mutable_activityreward(), s + 1);
}

void fill(game::GRole::Msg_20_24_* m, int s) {
    for (int i = 0; i < 2; ++i)
        m->add_id(int32Value(s + i, 1));
    m->set_tip(textValue(s, 2));
}

void fill(game::GRole::Msg_20_27* m, int s) {
    m->set_usetype(int32Value(s, 1));
    for (int i = 0; i < 2; ++i)
        m->add_gridindex(int32Value(s + i, 2));
}

void fill(game::MBSpriteObj* m, int s) {
    m->set_bid(int32Value(s, 1));
    m->set_type(int32Value(s, 2));
    fill(m->mutable_role(), s + 1);
    m->set_direction(int32Value(s, 4));
    m->set_position(int32Value(s, 5));
    m->set_sysid(int64Value(s, 6));
    m->set_angry(int32Value(s, 7));
    m->set_name(textValue(s, 8));
    m->set_hp(int32Value(s, 9));
    m->set_hpmax(int32Value(s, 10));
}

void fill(game::MBAttckObj* m, int s) {
    if (s > kMaxSeed)
        return;
    m->set_bid(int32Value(s, 1));
    m->set_status(int32Value(s, 2));
    fill(m->mutable_reattck(), s + 1);
    m->set_hp(int32Value(s, 4));
    m->set_skillid(int32Value(s, 5));
    m->set_stepid(int32Value(s, 6));
    for (int i = 0; i < 2; ++i)
        fill(m->add_atksprites(), s + 1 + i);
    m->set_angry(int32Value(s, 8));
    for (int i = 0; i < 2; ++i)
        m->add_bufflist(int32Value(s + i, 9));
}

void fill(game::MBResult* m, int s) {
    m->set_result(int32Value(s, 1));
    m->set_dropexp(int32Value(s, 2));
    m->set_dropmoney(int32Value(s, 3));
    m->set_shengwang(int32Value(s, 4));
    m->set_yueli(int32Value(s, 5));
    m->set_xinfa(int32Value(s, 6));
    m->set_dropgood(textValue(s, 7));
    m->set_expvalue(int32Value(s, 8));
    m->set_expitemid(int32Value(s, 9));
    m->set_lingqi(int32Value(s, 10));
}

void fill(game::GScene::Msg_70_8_* m, int s) {
    for (int i = 0; i < 2; ++i)
        fill(m->add_sprites(), s + 1 + i);
    for (int i = 0; i < 2; ++i)
        fill(m->add_setps(), s + 1 + i);
    m->set_seetype(int32Value(s, 3));
    m->set_myzhen(int32Value(s, 4));
    m->set_otherzhen(int32Value(s, 5));
    fill(m->mutable_result(), s + 1);
    m->set_battletype(int32Value(s, 7));
    m->set_isvideo(int32Value(s, 8));
}

void fill(game::MSceneRole* m, int s) {
    m->set_id(int64Value(s, 1));
    m->set_name(textValue(s, 2));
    m->set_posx(int32Value(s, 3));
    m->set_posy(int32Value(s, 4));
    m->set_title(int32Value(s, 5));
    m->set_gangname(textValue(s, 6));
    m->set_sex(int32Value(s, 7));
    m->set_movespeed(int32Value(s, 8));
    m->set_job(int32Value(s, 9));
    m->set_petmodel(int32Value(s, 10));
    m->set_petname(textValue(s, 11));
    m->set_horsemodel(int32Value(s, 12));
    m->set_hangtype(int32Value(s, 13));
    m->set_lqtype(int32Value(s, 14));
    m->set_level(int32Value(s, 15));
    m->set_strength(int32Value(s, 16));
    m->set_zqmodel(int32Value(s, 17));
    m->set_fashionid(int32Value(s, 18));
    m->set_light(int32Value(s, 19));
    m->set_magiclevel(int32Value(s, 20));
    m->set_petlight(int32Value(s, 21));
    m->set_specialtitle(textValue(s, 22));
    m->set_magicstatus(int32Value(s, 23));
    m->set_winglevel(int32Value(s, 24));
    m->set_soullevel(int32Value(s, 25));
    m->set_isxia(int32Value(s, 26));
}

void fill(game::MSceneNpc* m, int s) {
    m->set_id(int64Value(s, 1));
    m->set_npcid(int32Value(s, 2));
    m->set_posx(int32Value(s, 3));
    m->set_posy(int32Value(s, 4));
}

void fill(game::GScene::Msg_70_0_* m, int s) {
    for (int i = 0; i < 2; ++i)
        fill(m->add_scenerolelist(), s + 1 + i);
    for (int i = 0; i < 2; ++i)
        fill(m->add_scenenpclist(), s + 1 + i);
}

void fill(game::MPosObj* m, int s) {
    m->set_posx(int32Value(s, 1));
    m->set_posy(int32Value(s, 2));
}

void fill(game::MNpcObj* m, int s) {
    m->set_id(int32Value(s, 1));
    m->set_imgid(int32Value(s, 2));
    m->set_name(textValue(s, 3));
    m->set_direction(int32Value(s, 4));
    fill(m->mutable_pos(), s + 1);
}

void fill(game::GScene::Msg_70_7_* m, int s) {
    for (int i = 0; i < 2; ++i)
        fill(m->add_npc(), s + 1 + i);
}

void fill(game::GScene::Msg_70_5_* m, int s) {
    fill(m->mutable_pos(), s + 1);
    m->set_sceneid(int32Value(s, 2));
}

void fill(game::GScene::Msg_70_10_* m, int s) {
    m->set_exp(int32Value(s, 1));
    m->set_silver(int32Value(s, 2));
    m->set_itemreward(textValue(s, 3));
    m->set_bagfull(int32Value(s, 4));
    m->set_expvalue(int32Value(s, 5));
    m->set_expitemid(int32Value(s, 6));
}

void fill(game::GScene::Msg_70_17_* m, int s) {
    m->set_id(int64Value(s, 1));
    m->set_posx(int32Value(s, 2));
    m->set_posy(int32Value(s, 3));
}

void fill(game::GTask::Msg_160_2_* m, int s) {
    fill(m->mutable_taskdata(), s + 1);
}

void fill(game::GTask::Msg_160_6_* m, int s) {
    fill(m->mutable_targetdata(), s + 1);
}

void fill(game::GTask::Msg_160_13_* m, int s) {
    fill(m->mutable_taskobj(), s + 1);
    m->set_xuanshangscore(int32Value(s, 2));
}

void fill(game::GTask::Msg_160_15_* m, int s) {
    m->set_xuanshangscore(int32Value(s, 1));
    m->set_rewardinfo(textValue(s, 2));
}

void fill(game::GTask::Msg_160_1_* m, int s) {
    fill(m->mutable_taskobj(), s + 1);
    m->set_guideid(int32Value(s, 2));
    m->set_finishguideid(int32Value(s, 3));
}

void fill(game::MTeamPet* m, int s) {
    m->set_rid(int64Value(s, 1));
    m->set_name(textValue(s, 2));
    m->set_level(int32Value(s, 3));
    m->set_model(int32Value(s, 4));
    m->set_formationlocation(int32Value(s, 5));
}

void fill(game::MTeamRole* m, int s) {
    m->set_rid(int64Value(s, 1));
    m->set_name(textValue(s, 2));
    m->set_job(int32Value(s, 3));
    m->set_sex(int32Value(s, 4));
    m->set_level(int32Value(s, 5));
    m->set_formationlocation(int32Value(s, 6));
    m->set_onlinestatus(int32Value(s, 7));
    fill(m->mutable_pet(), s + 1);
    m->set_fashionid(int32Value(s, 9));
    m->set_readytime(int64Value(s, 10));
    m->set_applytime(int64Value(s, 11));
    m->set_xiayi(int32Value(s, 12));
    m->set_winglevel(int32Value(s, 13));
    m->set_strength(int32Value(s, 14));
    m->set_soullevel(int32Value(s, 15));
}

void fill(game::MTeamData* m, int s) {
    m->set_teamid(int32Value(s, 1));
    for (int i = 0; i < 2; ++i)
        fill(m->add_memberlist(), s + 1 + i);
    m->set_type(int32Value(s, 3));
    m->set_status(int32Value(s, 4));
    m->set_familyentrytime(int64Value(s, 5));
    m->set_relivecount(int32Value(s, 6));
    m->set_applytime(int64Value(s, 7));
    m->set_wincount(int32Value(s, 8));
}

void fill(game::MDeliveryDataObj* m, int s) {
    m->set_rid(int64Value(s, 1));
    m->set_arrivaltime(int64Value(s, 2));
    m->set_rolename(textValue(s, 3));
    m->set_rolelevel(int32Value(s, 4));
    m->set_type(int32Value(s, 5));
    m->set_strength(int32Value(s, 6));
    m->set_round(int32Value(s, 7));
    m->set_expreward(int32Value(s, 8));
    m->set_bindsilverreward(int32Value(s, 9));
    m->set_insurance(int32Value(s, 10));
    m->set_state(int32Value(s, 11));
    m->set_winexpreward(int32Value(s, 12));
    m->set_winbindsilverreward(int32Value(s, 13));
}

void fill(game::MKFDeliveryDataObj* m, int s) {
    m->set_rid(int64Value(s, 1));
    m->set_arrivaltime(int64Value(s, 2));
    m->set_rolename(textValue(s, 3));
    m->set_rolelevel(int32Value(s, 4));
    m->set_type(int32Value(s, 5));
    m->set_strength(int32Value(s, 6));
    m->set_round(int32Value(s, 7));
    m->set_expreward(int32Value(s, 8));
    m->set_bindsilverreward(int32Value(s, 9));
    m->set_insurance(int32Value(s, 10));
    m->set_jiecount(int32Value(s, 11));
    m->set_winexpreward(int32Value(s, 12));
    m->set_winbindsilverreward(int32Value(s, 13));
}

void fill(game::MMarketGood* m, int s) {
    m->set_id(int64Value(s, 1));
    m->set_goodid(int32Value(s, 2));
    m->set_name(textValue(s, 3));
    m->set_cost(int32Value(s, 4));
    m->set_amount(int32Value(s, 5));
    m->set_stoptime(int64Value(s, 6));
    m->set_moneytype(int32Value(s, 7));
    m->set_onsell(int32Value(s, 8));
    m->set_type(int32Value(s, 9));
}

void fill(game::MFamilyObj* m, int s) {
    m->set_id(int64Value(s, 1));
    m->set_name(textValue(s, 2));
    m->set_level(int32Value(s, 3));
    m->set_rank(int32Value(s, 4));
    m->set_membercount(int32Value(s, 5));
    m->set_riches(int32Value(s, 6));
    m->set_message(textValue(s, 7));
    m->set_leader(textValue(s, 8));
    m->set_joinstate(int32Value(s, 9));
    m->set_leaderreward(int32Value(s, 10));
}

void fill(game::MBlackMarketData* m, int s) {
    m->set_id(int32Value(s, 1));
    m->set_storageamount(int32Value(s, 2));
    m->set_buylimit(int32Value(s, 3));
    for (int i = 0; i < 2; ++i)
        fill(m->add_goodlist(), s + 1 + i);
    m->set_orignalprice(int32Value(s, 5));
    m->set_currentprice(int32Value(s, 6));
}

void fill(game::MLingQiObj* m, int s) {
    m->set_index(int32Value(s, 1));
    m->set_rid(int64Value(s, 2));
    m->set_strength(int32Value(s, 3));
    m->set_rolename(textValue(s, 4));
    m->set_gangname(textValue(s, 5));
    m->set_indexstate(int32Value(s, 6));
}

// Encodes a fully filled T through both send-path entry points, decodes it through both
// receive-path entry points and checks each decoded copy re-encodes to the same bytes.
template <typename T> std::string expectRoundTrip(const char* name) {
    SCOPED_TRACE(name);
    T original;
    fill(&original, 1);
    std::string bytes;
    EXPECT_TRUE(original.SerializeToString(&bytes));
    EXPECT_EQ(bytes.size(), original.ByteSizeLong());
    EXPECT_FALSE(bytes.empty());

    std::string array(original.ByteSizeLong(), '\0');
    EXPECT_TRUE(original.SerializeToArray(&array[0], static_cast<int>(array.size())));
    EXPECT_EQ(array, bytes);

    T fromString;
    EXPECT_TRUE(fromString.ParseFromString(bytes));
    EXPECT_EQ(prototest::encode(fromString), bytes);

    T fromArray;
    EXPECT_TRUE(fromArray.ParseFromArray(array.data(), static_cast<int>(array.size())));
    EXPECT_EQ(prototest::encode(fromArray), bytes);

    const T copied(fromString);
    EXPECT_EQ(prototest::encode(copied), bytes);
    return bytes;
}

TEST(CoreMessagesRoundTrip, Main) {
    expectRoundTrip<game::GMsg::CMsg>("CMsg");
    expectRoundTrip<game::GMsg::Msg_2_1>("Msg_2_1");
    expectRoundTrip<game::GMsg::Msg_2_2>("Msg_2_2");
    expectRoundTrip<game::GMsg::Msg_less5Int>("Msg_less5Int");
}

TEST(CoreMessagesRoundTrip, Account) {
    expectRoundTrip<game::GAccount::Msg_10_1>("Msg_10_1");
    expectRoundTrip<game::GAccount::Msg_10_1_>("Msg_10_1_");
    expectRoundTrip<game::GAccount::Msg_10_2>("Msg_10_2");
    const std::string bytes = expectRoundTrip<game::GAccount::Msg_10_2_>("Msg_10_2_");
    game::GAccount::Msg_10_2_ reply;
    ASSERT_TRUE(reply.ParseFromString(bytes));
    const game::GAccount::MLoginData& data = reply.logindata();
    EXPECT_EQ(data.role().name(), textValue(3, 2));
    EXPECT_EQ(data.role().exp(), int64Value(3, 12));
    EXPECT_EQ(data.pet().fightattr().hit(), floatValue(4, 6));
    EXPECT_TRUE(data.pet().isxilianskillfree());
    EXPECT_EQ(data.bagdata(1).equipattr().orangedataobj().orangexilianskillid(), int32Value(6, 2));
    EXPECT_EQ(data.checkdates(1), int32Value(3, 23));
    EXPECT_EQ(data.depotgridmax(), int32Value(2, 51));
}

TEST(CoreMessagesRoundTrip, Command) {
    expectRoundTrip<game::GCommand::Msg_3_1>("Msg_3_1");
}

TEST(CoreMessagesRoundTrip, Bug) {
    expectRoundTrip<game::GBug::Msg_420_1>("Msg_420_1");
    expectRoundTrip<game::GBug::Msg_420_2_>("Msg_420_2_");
}

TEST(CoreMessagesRoundTrip, ResourcesUpdate) {
    expectRoundTrip<game::GResources::Msg_590_1>("Msg_590_1");
}

TEST(CoreMessagesRoundTrip, Skill) {
    expectRoundTrip<game::GSkill::Msg_30_2_>("Msg_30_2_");
    expectRoundTrip<game::GSkill::Msg_30_5>("Msg_30_5");
}

TEST(CoreMessagesRoundTrip, Role) {
    expectRoundTrip<game::GRole::Msg_20_1_>("Msg_20_1_");
    expectRoundTrip<game::GRole::Msg_20_7_>("Msg_20_7_");
    expectRoundTrip<game::GRole::Msg_20_12_>("Msg_20_12_");
    expectRoundTrip<game::GRole::Msg_20_15_>("Msg_20_15_");
    expectRoundTrip<game::GRole::Msg_20_19_>("Msg_20_19_");
    expectRoundTrip<game::GRole::Msg_20_22_>("Msg_20_22_");
    expectRoundTrip<game::GRole::Msg_20_24_>("Msg_20_24_");
    expectRoundTrip<game::GRole::Msg_20_27>("Msg_20_27");
}

TEST(CoreMessagesRoundTrip, Scene) {
    const std::string bytes = expectRoundTrip<game::GScene::Msg_70_8_>("Msg_70_8_");
    game::GScene::Msg_70_8_ report;
    ASSERT_TRUE(report.ParseFromString(bytes));
    ASSERT_EQ(report.setps_size(), 2);
    EXPECT_EQ(report.setps(0).atksprites(1).reattck().bufflist(1), int32Value(6, 9));
    EXPECT_EQ(report.sprites(0).sysid(), int64Value(2, 6));
    expectRoundTrip<game::GScene::Msg_70_0_>("Msg_70_0_");
    expectRoundTrip<game::GScene::Msg_70_5_>("Msg_70_5_");
    expectRoundTrip<game::GScene::Msg_70_7_>("Msg_70_7_");
    expectRoundTrip<game::GScene::Msg_70_10_>("Msg_70_10_");
    expectRoundTrip<game::GScene::Msg_70_17_>("Msg_70_17_");
}

TEST(CoreMessagesRoundTrip, Task) {
    expectRoundTrip<game::GTask::Msg_160_1_>("Msg_160_1_");
    expectRoundTrip<game::GTask::Msg_160_2_>("Msg_160_2_");
    expectRoundTrip<game::GTask::Msg_160_6_>("Msg_160_6_");
    expectRoundTrip<game::GTask::Msg_160_13_>("Msg_160_13_");
    expectRoundTrip<game::GTask::Msg_160_15_>("Msg_160_15_");
}

TEST(CoreMessagesRoundTrip, Object) {
    expectRoundTrip<game::MRoleObj>("MRoleObj");
    expectRoundTrip<game::MPetObj>("MPetObj");
    expectRoundTrip<game::MHorseObj>("MHorseObj");
    expectRoundTrip<game::MGoodObj>("MGoodObj");
    expectRoundTrip<game::MRoleBattle>("MRoleBattle");
    expectRoundTrip<game::MSceneRole>("MSceneRole");
    expectRoundTrip<game::MTeamData>("MTeamData");
    expectRoundTrip<game::MFriendData>("MFriendData");
    expectRoundTrip<game::MFamilyObj>("MFamilyObj");
    expectRoundTrip<game::MMarketGood>("MMarketGood");
    expectRoundTrip<game::MBlackMarketData>("MBlackMarketData");
    expectRoundTrip<game::MLingQiObj>("MLingQiObj");
    expectRoundTrip<game::MDeliveryDataObj>("MDeliveryDataObj");
    expectRoundTrip<game::MKFDeliveryDataObj>("MKFDeliveryDataObj");
}

} // namespace
