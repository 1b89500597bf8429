-- The main interface's welfare menu (function 3600) and activity menu (function 4200) of the demo.
-- The welfare menu of the full game's scripts shows a menu of its windows; the demo opens the first
-- of them, the daily sign-in. The activity menu is the function bar of the four activity lists
-- (daily, guild, events, challenges), opened on the daily list as the main interface opens its bars.
local kActivityLists = { 4210, 4220, 4230, 4240 }
local kFunctionBarTag = 10

function openMainUIMenuLayer(kind)
    local scenes = SceneManager:sharedSceneManager()
    if kind == 0 then
        scenes:gotoFullScreenLayer(3610)
        return
    end
    local bar = FunctionLayer:createWithArray(kActivityLists, kActivityLists[1], 0, tFunctionLayerType_MainUI)
    if bar then
        scenes:addGameSceneLayer(bar, kFunctionBarTag)
    end
end
