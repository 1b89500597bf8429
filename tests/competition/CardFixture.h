/*
 * Prepares each test with its data before any screen is created, then offers builders for role
 * messages and readers for what a screen did. The constructor fills in texts, pictures, equipment
 * rows and the player's own id, and the destructor drops the script engine. What a screen did is
 * read back in two ways: sentRids decodes recorded requests, and scriptCalls returns the calls
 * made to the script functions. startScripts has to run before scriptCalls, since it creates the
 * list that scriptCalls reads.
 */
#pragma once

// Set-up of the tests of another player's card, the ranked-player tips and the rankings: the
// screen fixture (windows registered as at start-up, replies through the dispatch tick, a recording
// server), the texts and frames these screens draw, equipment design rows, and a script state
// whose window functions record their calls.

#include "app/ScriptStartup.h"
#include "data/ConfigDataHelper.h"
#include "engine/script/ScriptEngine.h"
#include "records/GlobalDataHelper.h"
#include "records/RoleObject.h"
#include "tests/support/DesignTables.h"
#include "tests/support/ScreenFixture.h"

#include "object.pb.h"

#include <lua.hpp>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cardtest {

using testsupport::designRow;

// Equipment of the design table "901Equipment": item id and slot type (column "f").
struct Piece {
    // Serves as the row's key and also makes up the item's name, so a piece can be recognised by
    // its text.
    int id;
    int slot;
};
// The pieces are not in slot order, and slot 10 has none. A role wearing them in this order shows
// whether a screen places them by slot or by position in the message.
inline const std::vector<Piece>& pieces() {
    static const std::vector<Piece> all{{90005, 5}, {90002, 2}, {90003, 3}, {90004, 4}, {90008, 8},
                                        {90007, 7}, {90006, 6}, {90009, 9}, {90001, 1}, {90011, 11}};
    return all;
}

// GoogleTest builds a new object of this class for each test, so the set-up in the constructor is
// repeated every time.
class CardTest : public testsupport::ScreenTest {
protected:
    CardTest() {
        texts({{"RoleInfoLayer_1", "等级"},
               {"RoleInfoLayer_2", "帮派"},
               {"RoleInfoLayer_3", "属性"},
               {"RoleInfoLayer_5", "无帮派"},
               {"RankPersonLayer_1", "我的排名"},
               {"RankPersonLayer_2", "等级"},
               {"RankPersonLayer_3", "帮派"},
               {"RankPersonLayer_4", "未上榜"},
               {"RankPersonLayer_5", "属性"},
               {"RankPersonLayer_6", "无帮派"},
               {"RankPetLayer_4", "上一页"},
               {"RankPetLayer_5", "下一页"},
               {"RankPetLayer_6", "未上榜"},
               {"RankPetHorseLayer_4", "无名坐骑"},
               {"RankPetHorseLayer_5", "上一页"},
               {"RankPetHorseLayer_6", "下一页"},
               {"RankPetHorseLayer_7", "未上榜"},
               {"RankGangLayer_2", "未上榜"},
               {"RankGangLayer_3", "上一页"},
               {"RankGangLayer_4", "下一页"},
               {"RankKunLunLayer_2", "未上榜"},
               {"RankKunLunLayer_3", "上一页"},
               {"RankKunLunLayer_4", "下一页"},
               {"RankPersonTipLayer_10", "对方"},
               {"RankPersonTipLayer_11", "自己"},
               {"RankPersonTipLayer_12", "我要变强"},
               {"MarriedRankTipLayer_1", "丈夫:%s"},
               {"MarriedRankTipLayer_2", "妻子:%s"},
               {"MarriedRankTipLayer_3", "Lv%d"},
               {"NewPersonRankLayer_1", "等级"},
               {"NewPersonRankLayer_2", "战力"},
               {"NewPersonRankLayer_3", "财富"}});
        frames({"mui_zhan_bg.png", "com_married.png", "com_line_short.png", "com_yimanji.png", "com_count_bg.png",
                "ico_zhan_up.png", "ico_zhan_down.png", "com_tab_right_n.png", "com_tab_right_s.png",
                "rank_btn_1_n.png", "rank_btn_2_n.png", "rank_btn_3_n.png", "rank_btn_4_n.png",
                "rank_btn_4_s.png", "com_left_bg.png", "com_title_bg_short.png", "com_bottom_bg.png",
                "rank_info_bg.png", "pet_info_model_20901.png", "icon_black.png"});
        picture("ui/pack/box_bg.png", 90, 90);
        picture("ui/pack/box_bg_lock.png", 90, 90);
        picture("ui/com/box_bg.png", 90, 90);
        for (const Piece& piece : pieces())
            designRow("901Equipment", {{"a", std::to_string(piece.id)},
                                       {"b", std::to_string(piece.id)},
                                       {"c", "装备" + std::to_string(piece.id)},
                                       {"f", std::to_string(piece.slot)},
                                       {"j", "3"}});
        // Gives the player an id of their own, so that a role built with another id counts as
        // somebody else.
        GlobalDataHelper::sharedGlobalDataHelper()->mainRoleObject->rid = kOwnId;
    }
    // The engine is shared, so without this the recorder functions and their list would live on
    // into the next test.
    ~CardTest() override { engine::ScriptEngine::purgeSharedEngine(); }

    static constexpr long long kOwnId = 7001;

    // An item with count 1 and strength level 1; only the item id varies.
    static game::MGoodObj goods(int itemId) {
        game::MGoodObj entry;
        entry.mutable_grid()->set_sysid(itemId);
        entry.mutable_grid()->set_num(1);
        entry.mutable_equipattr()->set_strengthlevel(1);
        return entry;
    }
    // Everything but id, name and worn items is fixed, so tests can expect level 55 and strength
    // 12345. The worn items enter the message in the order given.
    static game::MRoleObj role(long long id, const std::string& name, const std::vector<int>& worn = {}) {
        game::MRoleObj target;
        target.set_id(id);
        target.set_name(name);
        target.set_job(2);
        target.set_sex(1);
        target.set_level(55);
        target.set_strength(12345);
        for (int item : worn)
            *target.add_bodyequipdata() = goods(item);
        return target;
    }

    // The rid field of each request of that module and command the client sent.
    template <class Request> std::vector<long long> sentRids(int module, int command) {
        std::vector<long long> rids;
        for (const testserver::Request& request : sent(module, command)) {
            // Request must be the message type of that command and have a rid field. A fresh body
            // for each request keeps values from carrying over.
            Request body;
            body.ParseFromString(request.body);
            rids.push_back(body.rid());
        }
        return rids;
    }

    // A script state whose window functions record "name(args)" into the global list `calls`.
    void startScripts() {
        lua_State* L = ScriptStartup::startScriptEngine()->state();
        // Arguments are counted with select('#'), so nil arguments are kept: openTeamLayer(5, nil)
        // is recorded as "openTeamLayer(5,nil)".
        const char* code = R"lua(
calls = {}
local function recorder(name)
  return function(...)
    local args = {}
    for i = 1, select('#', ...) do args[#args + 1] = tostring(select(i, ...)) end
    calls[#calls + 1] = name .. "(" .. table.concat(args, ",") .. ")"
  end
end
for _, name in ipairs({"openFlowerSendLayer", "openMarriedAskLayer", "openFeedAnimalLayer",
    "openKuafuShopLayer", "openTeamLayer", "openGangWarLayer"}) do
  _G[name] = recorder(name)
end
)lua";
        // ASSERT_EQ returns from the function when it fails, which is allowed only in a function
        // returning void.
        ASSERT_EQ(luaL_dostring(L, code), 0);
    }
    // Returns the calls since the last reading, joined by semicolons, and then empties the list. A
    // second reading straight after gives an empty string.
    std::string scriptCalls() {
        lua_State* L = engine::ScriptEngine::shared()->state();
        luaL_dostring(L, "return table.concat(calls, ';')");
        // The text is copied before the pop, because the pointer belongs to Lua and is not
        // guaranteed to stay valid once the value has left the stack. A result that is not a
        // string gives a null pointer, which becomes an empty string.
        std::string text = lua_tostring(L, -1) ? lua_tostring(L, -1) : "";
        lua_pop(L, 1);
        luaL_dostring(L, "calls = {}");
        return text;
    }
};

} // namespace cardtest
