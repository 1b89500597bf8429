-- The pages that native windows hand to the scripts to fill: tab pages and function windows (a new
-- empty layer each time), the quest panel of the main interface and the sign-in page.

local kPageLabelTag = 7001
local kQuestLabelTag = 7002

-- Labels are made from plain numbers only: value objects a script creates (points, colours) are freed
-- by the garbage collector alone, and the state is not collected again before the process ends.
local function label(parent, text, x, y, size, tag, leftAligned)
    local line = engine.SystemFontLabel:create(text, "Arial", size)
    if not line then
        return nil
    end
    if leftAligned then
        x = x + line:textWidth() / 2
    end
    line:setPosition(x, y)
    parent:addChild(line, 1, tag)
    return line
end

-- A page of the full game that the demo does not have: the page says so in its centre (pages are
-- placed with their origin at the centre of the window).
local function fillPage(name, page)
    if not page then
        demo.log("%s: no page to fill", name)
        return
    end
    page:removeChildByTag(kPageLabelTag)
    label(page, demo.notInDemo, 0, 0, 26, kPageLabelTag)
    demo.log("%s: page filled", name)
end

local pages = {
    "openPersonSkillLayer",
    "openPersonJMLayer",
    "openJinjiLayer",
    "openBaoshiFenglingLayer",
    "openTianMingFengLingLayer",
    "openTianMingDuiHuanLayer",
    "openChiBangLayer",
    "openShenBingWuQiLayer",
    "openShenBingQiangHuaLayer",
    "openShenBingZhuLingLayer",
    "openZuoQiBianShenLayer",
    "openFashionUplvLayer",
    "openFashionUpRankLayer",
    "openShenBingLianhuaLayer",
    "openShenBingXQLayer",
    "openMysticLayer",
    "openCangjinggeShopLayer",
    "openRechargeRankLayer", -- the events list page
    "openConsumeRankLayer",
}
for _, name in ipairs(pages) do
    _G[name] = function(page)
        fillPage(name, page)
    end
end

-- The pet equipment: a tab page; or, from the pet screens, the pet entry, the slot and the side
-- frame's empty layer (then the pet screen); or nothing (the developer console).
function openPetEquipmentLayer(first, slot, frame)
    if type(first) == "number" then
        fillPage("openPetEquipmentLayer", frame)
    elseif first then
        fillPage("openPetEquipmentLayer", first)
    else
        demo.log("openPetEquipmentLayer(): this window is not part of the demo")
        demo.tip(demo.notInDemo)
    end
end

local questStates = {[1] = "可接", [2] = "进行中", [3] = "可交付"}

-- The main interface's quest clip, and the tag the panel's node takes so that it can be found in it
-- again when the quest changes.
local kQuestClipTag = 8890
local kQuestPanelTag = 7003

-- The quest panel of the main interface, filled at each build of the interface and again whenever
-- the main quest changes (demo.refreshQuestPanel): the current main quest with its state, or a line
-- saying there is none. The panel's node is the content of a clip whose top edge lies 170 units
-- above the interface's vertical centre, under the panel's toggle (its menu and item tagged 8889)
-- 158 units above that centre. The quest's line stands 59 units below the toggle, where the guide's
-- pointer shows the first quest entry.
local kQuestToggleTag = 8889
local kQuestStripTag = 7004

local function questLineY(panel)
    local clip = panel:parent()
    local hud = clip and clip:parent()
    local menu = hud and hud:childByTag(kQuestToggleTag)
    local toggle = menu and menu:childByTag(kQuestToggleTag)
    if not toggle then
        return 400
    end
    return menu:positionY() + toggle:positionY() - 59 - clip:positionY()
end

function openTaskPanelLayer(panel)
    if not panel then
        demo.log("openTaskPanelLayer: no panel")
        return
    end
    panel:setTag(kQuestPanelTag)
    panel:removeChildByTag(kQuestLabelTag)
    local text = "暂无任务"
    local quest = TaskManager:sharedTask().nowMainTask
    if quest and quest.taskId ~= 0 then
        text = "[主线] " .. quest:getName()
        local state = questStates[quest.status]
        if state then
            text = text .. " (" .. state .. ")"
        end
    end
    -- The line stands on a translucent dark strip, so that it reads on the road's light stones as on
    -- the grass.
    panel:removeChildByTag(kQuestStripTag)
    local y = questLineY(panel)
    local line = label(panel, text, 20, y, 22, kQuestLabelTag, true)
    local strip = line and engine.ColorLayer:create(engine.Color4(0, 0, 0, 130), line:textWidth() + 16, 30)
    if strip then
        strip:setPosition(12, y - 15)
        panel:addChild(strip, 0, kQuestStripTag)
    end
    demo.log("openTaskPanelLayer: %s", text)
    demo.followQuests()
end

-- Called after the native quest handlers have read a quest push: the panel shows the new state.
-- The panel is looked up through the interface each time, never kept.
function demo.refreshQuestPanel()
    local hud = SceneManager:sharedSceneManager():getMainUILayer()
    local clip = hud and hud:childByTag(kQuestClipTag)
    local panel = clip and clip:childByTag(kQuestPanelTag)
    if panel then
        openTaskPanelLayer(panel)
    end
end

-- The sign-in page: the main interface shows the layer as an overlay that stays, so it is left empty
-- and the player is told that sign-in is not part of the demo.
function openSignInLayer(layer)
    if type(layer) ~= "userdata" then
        demo.log("openSignInLayer: no layer")
        return
    end
    demo.log("openSignInLayer: this window is not part of the demo")
    demo.tip("每日签到暂未开放,敬请期待")
end
