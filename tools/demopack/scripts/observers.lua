-- The scripts' own observer of server messages, registered when the global push handler is created
-- and removed when it goes away. It watches the messages that only the script windows exchange and
-- keeps the last body of each for them.

-- Message identifiers are module * 10000 + command.
demo.observedMessages = {
    4000001, -- the fund's state (400/1)
    4000003, -- the fund's claim reply (400/3)
}

demo.lastBodies = demo.lastBodies or {}

local function received(module, command, extra, body)
    demo.lastBodies[module * 10000 + command] = body
    demo.log("message %d/%d, %d byte(s)", module, command, body and #body or 0)
end

-- The quest pushes the quest panel follows: a quest taken (160/1), handed in (160/2), its state
-- (160/4) and the quest list (160/6). Observers of a message are called in the order they were
-- registered, and the native quest handlers register theirs after the observer above: this one is
-- registered once the main interface is built (demo.followQuests), so the quest manager has read
-- each push before the panel is redrawn.
local questMessages = {1600001, 1600002, 1600004, 1600006}

function demo.followQuests()
    if demo.questObserver then
        return
    end
    local observer = NetObserverLayer:create()
    observer:retain()
    observer:registerScriptNetObserver(function()
        if demo.refreshQuestPanel then
            demo.refreshQuestPanel()
        end
    end)
    for _, id in ipairs(questMessages) do
        observer:addNetObserver(id)
    end
    demo.questObserver = observer
end

local function stopFollowingQuests()
    local observer = demo.questObserver
    if not observer then
        return
    end
    demo.questObserver = nil
    for _, id in ipairs(questMessages) do
        observer:removeNetObserver(id)
    end
    observer:unregisterScriptNetObserver()
    observer:release()
end

function addLuaGCScheduleEvent()
    if demo.observer then
        return -- already registered: the handler is created once per connection
    end
    local observer = NetObserverLayer:create()
    observer:retain()
    observer:registerScriptNetObserver(received)
    for _, id in ipairs(demo.observedMessages) do
        observer:addNetObserver(id)
    end
    demo.observer = observer
    demo.log("global observers registered (%d message(s))", #demo.observedMessages)
end

function removeLuaGCScheduleEvent()
    -- The connection's handlers go: the quest panel's observer with them (the next build of the
    -- interface registers it again).
    stopFollowingQuests()
    local observer = demo.observer
    if not observer then
        return
    end
    demo.observer = nil
    for _, id in ipairs(demo.observedMessages) do
        observer:removeNetObserver(id)
    end
    observer:unregisterScriptNetObserver()
    observer:release()
    demo.lastBodies = {}
    demo.log("global observers removed")
end
