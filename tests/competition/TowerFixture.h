/*
 * Sets up what the tower cases share and gives them ways to supply a team and to see what the
 * scripts were asked to do. The constructor registers texts and pictures and makes kSelf the
 * player, before a derived fixture adds its own rows and before a screen opens. teamMessage builds
 * the team that holdTeam stores directly and that cases also send as a reply or push. startScripts
 * must run before scriptCalls, which reads and empties the Lua table it creates.
 */
#pragma once

// The fixture of the tower selection screens, the overlord board and the team window: their texts
// and pictures, the held team, the quick tips shown and the script window functions recorded.

#include "app/ScriptStartup.h"
#include "engine/script/ScriptEngine.h"
#include "engine/ui/SystemFontLabel.h"
#include "object.pb.h"
#include "records/TeamDataObject.h"
#include "tests/support/ScreenFixture.h"
#include "ui/SceneManager.h"
#include "ui/ScreenKit.h"
#include "ui/XColorText.h"
#include "ui/XTipView.h"

#include <lua.hpp>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace towertest {

// kSelf becomes the id of the player's role below, so a member list containing it is the player's
// own team. The other two are fellow members.
constexpr std::int64_t kSelf = 1001;
constexpr std::int64_t kSecond = 1002;
constexpr std::int64_t kThird = 1003;

class TowerTest : public testsupport::ScreenTest {
protected:
    TowerTest() {
        // Cases find nodes and tips by these texts, so a changed text has to be changed there too.
        // Placeholders must suit the arguments filled in: TeamLayer_15 takes a 64-bit number of
        // seconds and gives 还需30秒 for 30.
        texts({{"TTFLayer_1", "剩余%d次"},       {"TTFLayer_2", "霸主榜"},        {"TTFLayer_3", "组队"},
               {"TTFLayer_4", "次数不足"},       {"TTFLayer_5", "购买次数?"},     {"TTFLayer_6", "购买"},
               {"TTFLayer_7", "取消"},           {"TTFLayer_8", "购买成功"},      {"WASLayer_1", "万安剩余%d次"},
               {"WASLayer_2", "万安组队"},       {"WASLayer_3", "万安次数不足"},  {"WASLayer_9", "先通关"},
               {"WASLayer_10", "等级不足"},      {"TTFBazhuLayer2_1", "第%d层"},  {"TTFBazhuLayer2_2", "挑战"},
               {"TTFBazhuLayer2_3", "层数不足"}, {"TTFBazhuLayer2_4", "已是霸主"}, {"TTFBazhuLayer2_5", "放弃%d层?"},
               {"TTFBazhuLayer2_6", "确定"},     {"TTFBazhuLayer2_7", "取消"},    {"TeamLayer_2", "暂无队伍"},
               {"TeamLayer_3", "上一页"},        {"TeamLayer_4", "下一页"},       {"TeamLayer_6", "尚未组队"},
               {"TeamLayer_9", "创建"},          {"TeamLayer_10", "快速"},        {"TeamLayer_11", "进入"},
               {"TeamLayer_12", "离开队伍?"},    {"TeamLayer_13", "是"},          {"TeamLayer_14", "否"},
               {"TeamLayer_15", "还需%lld秒"},   {"TeamLayer_16", "离开"},        {"TeamLayer_17", "踢出"},
               {"TeamLayer_18", "空位"},         {"TeamLayer_19", "邀请"},        {"TeamLayer_20", "队伍解散"},
               {"TeamLayer_21", "被踢出"},       {"TeamLayer_23", "已满"},        {"TeamLayer_24", "本队"},
               {"TeamLayer_25", "加入"},           {"TTFBazhuLayer_1", "挑战"},     {"TTFBazhuLayer_2", "已是霸主"},
               {"TTFBazhuLayer_3", "放弃%d层?"}, {"TTFBazhuLayer_4", "确定"}});
        frames({"pve_bg.png", "pve_TTFLayer.png", "pve_TTFLayer_02.png", "pve_WASLayer.png", "pve_WASLayer_02.png",
                "pve_lock_1.png", "pve_lock_2.png", "com_tongguan.png", "pve_xuanzhong.png", "com_num_icon.png",
                "com_bottom_bg.png", "com_btn_back_n.png", "com_btn_back_s.png", "com_line_short.png",
                "mui_zhan_bg.png", "friend_head_1_1.png", "friend_head_2_2.png", "com_left_bg.png",
                "com_title_bg_short.png", "com_input_bg.png", "team_infobg.png", "team_duizhang.png",
                "team_icon_dao.png", "team_icon_zhiye.png", "com_zhandou.png", "TTF_bazhu_bg.png",
                "TTF_touxiang_bg.png", "TTF_btn_bazhubang_n.png", "TTF_btn_bazhubang_s.png", "TTF_cengshu_bg.png",
                "bazhu_bg.jpg"},
               60, 60);
        picture("ui/pack/box_bg.png", 90, 90);
        screenkit::role()->rid = kSelf;
        // Level 60 lies below the 80 and 90 that the second tiers ask for. A case that needs such
        // a tier raises the level first.
        screenkit::role()->level = 60;
    }
    // The engine is shared by the process. Purging it keeps the recorders and their calls from
    // reaching the next case.
    ~TowerTest() override { engine::ScriptEngine::purgeSharedEngine(); }

    // Keeps the members in the order given, which decides who leads. Names come from the ids, so
    // 1002 is found as 成员1002, and each member has level 50, shown as Lv50.
    static game::MTeamData teamMessage(int kind, const std::vector<std::int64_t>& members, int teamId = 9) {
        game::MTeamData team;
        team.set_teamid(teamId);
        team.set_type(kind);
        for (std::int64_t rid : members) {
            game::MTeamRole* role = team.add_memberlist();
            role->set_rid(rid);
            role->set_name("成员" + std::to_string(rid));
            role->set_job(1);
            role->set_sex(1);
            role->set_level(50);
        }
        return team;
    }
    // Puts the team into the store without a message, for cases that need a held team before a
    // screen opens. The default of three members is a full team.
    static void holdTeam(int kind, const std::vector<std::int64_t>& members = {kSelf, kSecond, kThird}) {
        screenkit::store()->setTeamData(new TeamDataObject(teamMessage(kind, members)));
    }

    // Whether a quick tip shows the text within its own.
    bool tipContains(const std::string& text) const {
        for (const std::string& tip : tips())
            if (tip.find(text) != std::string::npos)
                return true;
        return false;
    }

    // Script window functions that record "name(args)".
    void startScripts() {
        // Each recorder appends one string to the global table calls. Counting with select('#',
        // ...) keeps nil arguments, which a plain table length could lose. A call with 1 is
        // recorded as openTeamLayer(1), one with true as openGangWarLayer(true).
        lua_State* L = ScriptStartup::startScriptEngine()->state();
        const char* code = R"lua(
calls = {}
for _, name in ipairs({"openTeamLayer", "openGangWarLayer"}) do
  _G[name] = function(...)
    local args = {}
    for i = 1, select('#', ...) do args[#args + 1] = tostring(select(i, ...)) end
    calls[#calls + 1] = name .. "(" .. table.concat(args, ",") .. ")"
  end
end
)lua";
        // A failed assertion leaves only this function; the calling case runs on.
        ASSERT_EQ(luaL_dostring(L, code), 0);
    }
    // Gives the calls since the last query, joined with semicolons, or an empty text if there were
    // none. Emptying the table lets a loop compare each round by itself.
    std::string scriptCalls() {
        lua_State* L = engine::ScriptEngine::shared()->state();
        luaL_dostring(L, "return table.concat(calls, ';')");
        // The text is copied before the pop: the pointer belongs to Lua and is not sure to stay
        // valid once the value has left the stack.
        std::string text = lua_tostring(L, -1) ? lua_tostring(L, -1) : "";
        lua_pop(L, 1);
        luaL_dostring(L, "calls = {}");
        return text;
    }
};

} // namespace towertest
