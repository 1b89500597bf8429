#pragma once

// The fixture of the guild screens' tests: the guild's design tables written with the config writer
// as the design file "config" and loaded as the resource scene loads it, the viewer as a guild
// member of a post, and the two page families built on it: the activity screens (buildings,
// donation, many heroes) and the member pages with their popups.
//
//     class MyGuildPageTest : public guildtest::GuildTest {
//     protected:
//         MyGuildPageTest() {
//             loadTables({guildtest::permissionTable({{1, "9,5"}, {4, "2"}}), guildtest::levelTable({{1, 20}})});
//             viewerPost(1);
//         }
//     };

#include "configwriter/ConfigWriter.h"
#include "data/TextInfo.h"
#include "records/GangMemberObject.h"
#include "records/GangObject.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "records/RoleOneDayObject.h"
#include "tests/support/DesignTables.h"
#include "tests/support/ScreenFixture.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/XColorText.h"

#include "family.pb.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace guildtest {

using configwriter::Cell;
using configwriter::Table;
using testsupport::designTable;

constexpr signed char I = configwriter::kIntegerColumn;
constexpr signed char T = configwriter::kTextColumn;

// One post of "帮会职位权限表": its permission list (column "d") and the post buttons it shows on
// another member's popup (column "f").
struct Post {
    int post;
    std::string permissions;
    std::string buttons = "";
};
inline Table permissionTable(const std::vector<Post>& posts) {
    std::vector<std::vector<Cell>> rows;
    for (const Post& post : posts)
        rows.push_back({post.post, post.permissions, post.buttons});
    return designTable("帮会职位权限表", {{'a', I}, {'d', T}, {'f', T}}, rows);
}

// "帮会基础表" rows of a guild level (column "a") and its member limit (column "c").
inline Table levelTable(const std::vector<std::pair<int, int>> levels) {
    std::vector<std::vector<Cell>> rows;
    for (const auto& [level, memberLimit] : levels)
        rows.push_back({level, memberLimit});
    return designTable("帮会基础表", {{'a', I}, {'c', I}}, rows);
}

// The base of every guild screen test: a screen test whose role is `kSelf`.
class GuildTest : public testsupport::ScreenTest {
protected:
    GuildTest() { screenkit::role()->rid = kSelf; }

    static constexpr long long kSelf = 7001;

    // The tables as the design file "config" of the assets, loaded as the resource scene loads them.
    void loadTables(const std::vector<Table>& tables) { testsupport::loadDesignTables(assets, tables); }

    // A guild member as the member list (120, 19) carries it.
    static game::GFamily::MFamilyMember member(std::int64_t rid, const std::string& name, int duty, int online = 1) {
        game::GFamily::MFamilyMember m;
        m.set_rid(rid);
        m.set_name(name);
        m.set_job(1);
        m.set_duty(duty);
        m.set_level(30);
        m.set_contribute(120);
        m.set_totalcontribute(900);
        m.set_onlinestate(online);
        return m;
    }

    // The viewer's own post, as the membership record of the store holds it.
    static void viewerPost(int post) { screenkit::store()->mainGangObject->duty = post; }
};

// The post that may upgrade buildings (permission 9) and one that may not.
constexpr int kMasterPost = 1;
constexpr int kMemberPost = 4;

// The guild activity screens: buildings, donation and many heroes, their texts and pictures, the
// viewer a master with one blessing and one meeting left today.
class GuildActivityTest : public GuildTest {
protected:
    // With `plainPictures` every picture of the screens is a white square of 80 points; a test that
    // draws gives its own.
    explicit GuildActivityTest(bool plainPictures = true) {
        texts({{"GangActArchitec_1", "名称"},
               {"GangActArchitec_2", "效果"},
               {"GangActArchitec_3", "升级"},
               {"GangActArchitec_4", "等级"},
               {"GangActArchitec_5", "升级建筑"},
               {"GangActArchitec_6", "..."},
               {"GangActArchitec_7", "升级成功"},
               {"GangActArchitec_8", "等级 %d"},
               {"GangActArchitec_9", "&lt;/cred资金 %d 不足&gt;"},
               {"GangActArchitec_10", "需要资金 %d"},
               {"GangActArchitec_11", "已满级"},
               {"GangActDonate_1", "祈福堂 %d 级"},
               {"GangActDonate_2", "消耗"},
               {"GangActDonate_3", "VIP %d 可上香"},
               {"GangActDonate_4", "上香"},
               {"GangActDonate_5", "十里香"},
               {"GangActDonate_6", "百里香"},
               {"GangActDonate_7", "千里香"},
               {"GangActDonate_8", "确定上%s吗"},
               {"GangActDonate_9", "确定"},
               {"GangActDonate_10", "取消"},
               {"GangActDonate_11", "今日次数已用完"},
               {"GangActDonate_12", "花费上%s吗"},
               {"GangActDonate_13", "VIP已过期"},
               {"GangActDonate_14", "十里香"},
               {"GangActDonate_15", "百里香"},
               {"GangActDonate_16", "千里香"},
               {"GangActDonate_17", "%s上了%s"},
               {"GangActDonate_18", "体力+%d"},
               {"GangActDonate_19", "贡献+%d"},
               {"GangActDonate_20", "声望+%d"},
               {"GangActManyHero_1", "今日次数已用完"},
               {"GangActManyHero_2", "花%d元宝雇佣侠客吗"},
               {"GangActManyHero_3", "声望+%d 贡献+%d"},
               {"GangActManyHero_4", "群英会结束"},
               {"GangActManyHero_5", "侠客"},
               {"GangActManyHero_6", "邀请"},
               {"GangActManyHero_7", "奖励"},
               {"GangActManyHero_8", "今日已无奖励"},
               {"GangActManyHero_9", "空位 %d"}});
        if (plainPictures)
            frames({"com_left_bg.png",
                    "com_layer_bg.png",
                    "com_bottom_bg.png",
                    "com_title_bg_short.png",
                    "gang_build_bg.png",
                    "gang_build_1.png",
                    "gang_build_2.png",
                    "gang_build_3.png",
                    "gang_build_4.png",
                    "gang_build_5.png",
                    "gang_build_noopen.png",
                    "gang_build_select.png",
                    "gangbuild_effect_0.png",
                    "gangbuild_effect_1.png",
                    "gangbuild_effect_2.png",
                    "gang_donate_bg.png",
                    "gang_donate_0.png",
                    "gang_donate_1.png",
                    "gang_donate_2.png",
                    "gang_tili.png",
                    "icon_yinliang.png",
                    "icon_yuanbao.png",
                    "gang_manyhero_bg.png",
                    "gang_manyhero_head.png",
                    "gang_manyhero_call_n.png",
                    "gang_manyhero_call_s.png",
                    "gang_manyhero_join_n.png",
                    "gang_manyhero_join_s.png",
                    "mui_role_ava_1_1.png"},
                   80, 80);
        // The prestige and contribution icons are picture files, not frames.
        picture("ui/moneyicon/moneyicon_5.png", 40, 40);
        picture("ui/moneyicon/moneyicon_9.png", 40, 40);
        viewerPost(kMasterPost);
        screenkit::store()->roleOneDayObject->familyBlessCount = 1;
        screenkit::store()->roleOneDayObject->familyMeetingCount = 1;
    }

    // The activity screens' tables, and any further ones, as the design file the game loads.
    void loadActivityTables(std::vector<Table> more = {}) {
        std::vector<Table> tables = {
            designTable("帮派建筑说明表", {{'a', I}, {'b', T}, {'c', T}, {'d', T}},
                        {{1, "", "聚义厅", "成员上限"},
                         {2, "", "群英堂", "群英会奖励"},
                         {3, "", "藏宝阁", "商店物品"},
                         {4, "", "祈福堂", "上香奖励"},
                         {5, "", "修炼场", "修炼上限"}}),
            // Row at position L: the costs of buildings 1 to 5 from level L + 1 on; three levels.
            designTable(
                "帮会建筑升级表", {{'a', I}, {'b', I}, {'c', I}, {'d', I}, {'e', I}, {'f', I}},
                {{0, 100, 110, 120, 130, 140}, {1, 1000, 1100, 1200, 1300, 1400}, {2, 5000, 5100, 5200, 5300, 5400}}),
            // Level "a", member limit "c", stamina "h", prestige "i", contribution "k", and the
            // many-heroes prestige "l" and contribution "m".
            {"帮会基础表",
             std::vector<signed char>(13, T),
             {{"1", "", "30", "", "", "", "", "10,20,30", "11,21,31", "", "12,22,32", "100", "200"},
              {"3", "", "50", "", "", "", "", "13,23,33", "14,24,34", "", "15,25,35", "300", "400"}}},
            designTable("gangDonate", {{'a', I}, {'b', T}}, {{1, "18_5000"}, {2, "16_25"}, {3, "16_50,18_100"}}),
            permissionTable({{kMasterPost, "9,5,8"}, {kMemberPost, "2"}}),
            designTable("参数常量表", {{'a', I}, {'b', I}}, {{67, 88}}),
            designTable("功能邀请表", {{'a', I}, {'b', T}, {'c', I}}, {{1, "来群英会吧", 2}}),
        };
        for (Table& table : more)
            tables.push_back(std::move(table));
        loadTables(tables);
    }

    // The characters a rich text draws.
    static std::string drawn(const XColorText* rich) {
        std::string text;
        for (const TextInfo& unit : rich->units())
            if (unit.isText())
                text += unit.text;
        return text;
    }
};

// The guild's member and application pages with their popups: the posts and the guild levels
// loaded, the texts and pictures of the pages.
class GuildMemberPagesTest : public GuildTest {
protected:
    GuildMemberPagesTest() {
        // The master holds every permission and every post button, the vice master handles
        // applications and appoints three posts, a member lists "0", an elder lists no button; the
        // war god (3) has no row.
        loadTables({permissionTable({{1, "1,2,3,4,5,6,7,8,9,10,11,12", "1,2,3,4,5,6,7"},
                                     {2, "4_1,7_1", "3,4,5,6"},
                                     {4, "3", "0,2"},
                                     {5, "", ""}}),
                    levelTable({{1, 20}, {2, 30}})});
        texts({{"GangMember_1", "这是你自己"},
               {"GangMember_2", "帮主"},
               {"GangMember_3", "副帮主"},
               {"GangMember_4", "战神"},
               {"GangMember_5", "帮众"},
               {"GangMember_6", "长老"},
               {"GangMember_7", "在线"},
               {"GangTip_1", "转让帮主"},
               {"GangTip_2", "任命长老"},
               {"GangTip_3", "任命帮众"},
               {"GangTip_4", "逐出帮会"},
               {"GangTip_5", "任命副帮主"},
               {"GangTip_7", "查看"},
               {"GangTip_8", "送花"},
               {"GangTip_9", "组队"},
               {"GangTip_10", "切磋"},
               {"GangTip_11", "拉黑"},
               {"GangTip_12", "删除好友"},
               {"GangTip_13", "加为好友"},
               {"GangTip_14", "私聊"},
               {"GangTipNew_1", "任命战神"},
               {"GangTipNew_2", "禁言"},
               {"GangTipNew_3", "踢出"},
               {"GangTipNew_4", "操作成功"},
               {"GangTipNew_5", "确定把帮主转让给%s吗?"},
               {"GangApply_1", "拒绝"},
               {"GangApply_2", "同意"},
               {"GangApply_3", "已同意"},
               {"GangApply_4", "已拒绝%s的申请"},
               {"GangApply_5", "暂无申请"}});
        frames({"com_bottom_bg.png", "com_line_short.png", "item_bg_2_s.png", "icon_zhiye_1.png", "icon_zhiye_2.png",
                "com_lost.png", "com_tip_Layer_bg.png", "btn_close_n.png", "btn_close_s.png"});
        picture("ui/func/friends/friends_readdata_normal.png", 200, 60);
        picture("ui/func/friends/friends_readdata_press.png", 200, 60);
    }

    // A tap on a popup's button after the loading box of the last request went, as its reply takes it away.
    void press(engine::Node* button) {
        SceneManager::sharedSceneManager()->hideQuickLoading();
        SceneManager::sharedSceneManager()->hideLongLoading();
        tap(button);
    }
};

} // namespace guildtest
