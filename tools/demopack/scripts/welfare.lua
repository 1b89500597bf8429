-- The main interface's welfare menu (function 3600) and activity menu (function 4200) of the demo:
-- the full game's scripts show a menu of their windows; the demo opens the first of them, the daily
-- sign-in and the activity lists (whose tab strip leads to the other lists).
function openMainUIMenuLayer(kind)
    local scenes = SceneManager:sharedSceneManager()
    if kind == 0 then
        scenes:gotoFullScreenLayer(3610)
    else
        scenes:gotoFullScreenLayer(4210)
    end
end
