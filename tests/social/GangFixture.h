#pragma once

// The fixture of the guild activity screens: the guild's design tables written to the design-data
// file and loaded as the game loads it, the screens' texts and pictures, and readers of the quick
// tips and of what a rich text draws.

#include "configwriter/ConfigWriter.h"
#include "data/ConfigDataHelper.h"
#include "data/TextInfo.h"
#include "records/GangMemberObject.h"
#include "records/GangObject.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleOneDayObject.h"
#include "tests/support/NodeQueries.h"
#include "tests/support/ScreenFixture.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/XColorText.h"
#include "ui/XTipView.h"

#include <string>
#include <vector>

namespace gangtest {

using configwriter::kIntegerColumn;
using configwriter::kTextColumn;

// The post that may upgrade buildings (permission 9) and one that may not.
constexpr int kMasterPost = 1;
constexpr int kMemberPost = 4;

class GangTest : public testsupport::ScreenTest {
protected:
    // With `plainPictures` every picture of the screens is a white square of 80 points; a test that
    // draws gives its own.
    explicit GangTest(bool plainPictures = true) {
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
                    "ui/moneyicon/moneyicon_5.png",
                    "ui/moneyicon/moneyicon_9.png",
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
        screenkit::role()->rid = kSelf;
        screenkit::store()->mainGangObject->duty = kMasterPost;
        screenkit::store()->roleOneDayObject->familyBlessCount = 1;
        screenkit::store()->roleOneDayObject->familyMeetingCount = 1;
    }

    static constexpr long long kSelf = 7001;

    // The guild tables, and any further ones, as the design-data file the game loads.
    void loadTables(std::vector<configwriter::Table> more = {}) {
        std::vector<configwriter::Table> tables = {
            {"帮派建筑说明表",
             {kIntegerColumn, kTextColumn, kTextColumn, kTextColumn},
             {{1, "", "聚义厅", "成员上限"},
              {2, "", "群英堂", "群英会奖励"},
              {3, "", "藏宝阁", "商店物品"},
              {4, "", "祈福堂", "上香奖励"},
              {5, "", "修炼场", "修炼上限"}}},
            // Row at position L: the costs of buildings 1 to 5 from level L + 1 on; three levels.
            {"帮会建筑升级表",
             {kIntegerColumn, kIntegerColumn, kIntegerColumn, kIntegerColumn, kIntegerColumn, kIntegerColumn},
             {{0, 100, 110, 120, 130, 140}, {1, 1000, 1100, 1200, 1300, 1400}, {2, 5000, 5100, 5200, 5300, 5400}}},
            // Columns a to m: level, member limit in "c", stamina "h", prestige "i", contribution "k", and the
            // many-heroes prestige "l" and contribution "m".
            {"帮会基础表",
             std::vector<signed char>(13, kTextColumn),
             {{"1", "", "30", "", "", "", "", "10,20,30", "11,21,31", "", "12,22,32", "100", "200"},
              {"3", "", "50", "", "", "", "", "13,23,33", "14,24,34", "", "15,25,35", "300", "400"}}},
            {"gangDonate", {kIntegerColumn, kTextColumn}, {{1, "18_5000"}, {2, "16_25"}, {3, "16_50,18_100"}}},
            {"帮会职位权限表",
             {kIntegerColumn, kTextColumn, kTextColumn, kTextColumn},
             {{kMasterPost, "", "", "9,5,8"}, {kMemberPost, "", "", "2"}}},
            {"参数常量表", {kIntegerColumn, kIntegerColumn}, {{67, 88}}},
            {"功能邀请表", {kIntegerColumn, kTextColumn, kIntegerColumn}, {{1, "来群英会吧", 2}}},
        };
        for (configwriter::Table& table : more)
            tables.push_back(std::move(table));
        std::string error;
        ASSERT_TRUE(configwriter::writeFile(assets.path() + "config", tables, &error)) << error;
        ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
        for (int i = config->startOpenConfigFile(); i > 0; --i)
            config->readNextFile();
        config->endOpenConfigFile();
    }

    // The quick tips shown so far, oldest first.
    std::vector<std::string> tips() const {
        std::vector<std::string> shown;
        if (XTipView* view = SceneManager::sharedSceneManager()->quickTipView())
            for (const auto& strip : view->strips())
                shown.push_back(textBelow(strip.get()));
        return shown;
    }
    static std::string textBelow(engine::Node* node) {
        std::string text;
        for (engine::SystemFontLabel* label : testsupport::nodesOfType<engine::SystemFontLabel>(node))
            text += label->string();
        for (XColorText* rich : testsupport::nodesOfType<XColorText>(node))
            text += drawn(rich);
        return text;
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

} // namespace gangtest
