-- The windows of the full game that only scripts build. None of them is part of the demo: each
-- function logs what it was asked to open and tells the player with a quick tip.

local function describe(...)
    local parts = {}
    for i = 1, select("#", ...) do
        parts[#parts + 1] = tostring((select(i, ...)))
    end
    return table.concat(parts, ", ")
end

local function notInDemo(name, ...)
    demo.log("%s(%s): this window is not part of the demo", name, describe(...))
    demo.tip(demo.notInDemo)
end

-- Functions the main interface, the head panel, the function windows, the team and guild screens and
-- the automatic questing call, with the arguments they pass (none, or numbers and flags only).
local windows = {
    "openZuiHuaSuanLayer",
    "openEverydayTaskLayer",
    "openWonderfulMainLayer", -- page of the events window
    "openJiJinLayer",
    "openShenBingMuBiaoLayer",
    "openMarriedBlessingLayer",
    "openYiZhanLayer",
    "openFriendMessageLayer",
    "openLookEquipNotifyLayer",
    "openFriendLearnByFightLayer",
    "openTuangouLayer",
    "openTeamLayer", -- team or tower kind
    "openGangWarLayer",
    "openGangWarInfoLayer",
    "openBangOpenNewFightLayer",
    "openFeedAnimalLayer",
    "openKuafuShopLayer",
    "openJiangHuXingWithIDLayer", -- the NPC of the current main quest, counted from 0
}
for _, name in ipairs(windows) do
    _G[name] = function(...)
        notInDemo(name, ...)
    end
end

-- The notices that name another player: the name comes from the server, so it is escaped in the tip
-- and left out of the log line.
function openMarriedAskedLayer(roleId, kind, name, value)
    demo.log("openMarriedAskedLayer(%s, %s, %s): this window is not part of the demo", tostring(roleId),
             tostring(kind), tostring(value))
    demo.tip("%s向你求婚,婚姻功能暂未开放", tostring(name or ""))
end

function openFlowerSendLayer(intimacy, job, sex, roleId, name)
    demo.log("openFlowerSendLayer(%s, %s, %s, %s): this window is not part of the demo", tostring(intimacy),
             tostring(job), tostring(sex), tostring(roleId))
    demo.tip("送花给%s:该功能暂未开放", tostring(name or ""))
end

function openMarriedAskLayer(level, roleId, name)
    demo.log("openMarriedAskLayer(%s, %s): this window is not part of the demo", tostring(level), tostring(roleId))
    demo.tip("向%s求婚:该功能暂未开放", tostring(name or ""))
end

-- After a lost fight of the story or the tower: the advice window of the full game.
function openFightLoseLayer(battleType)
    demo.log("openFightLoseLayer(%s): fight lost", tostring(battleType))
    demo.tip("战斗失败,提升实力后再来挑战吧")
end
