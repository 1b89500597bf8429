-- The script globals the native code reads, with the values of a player who has none of the script
-- windows' events pending, and the blink check of the events icon.

g_isjingcaiBlink = 0 -- the events icon blinks for a positive value
g_zhenbaoMoveTimes = 0 -- remaining daily treasure moves
g_jiangHuXingCount = 0 -- remaining daily wanderings
g_jiJinCount = 0 -- fund days to claim; -1 puts the first-recharge icon where the fund button was
g_allTargetGot = true -- every target reached: no targets button
g_friendMessageCount = 0
g_hasNeedUpdateFriFightMsg = false
g_hasNeedUpdateLookEquipMsg = false
g_wingLevel = 0
g_soulLevel = 0
g_bsFLLevel = 0
g_tmFLLevel = 0
g_tianmingMingshu = 0

-- Events whose reward waits for the player, filled by the script windows of the events; the demo has
-- none of them, so the icon blinks only when something put an entry here.
demo.pendingEvents = demo.pendingEvents or {}

function updateJingcaiBlinkStatus()
    local pending = 0
    for _, waiting in pairs(demo.pendingEvents) do
        if waiting then
            pending = pending + 1
        end
    end
    g_isjingcaiBlink = pending
end
