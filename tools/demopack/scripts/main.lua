-- Shared helpers of the demo scripts: the error handler the bridge calls, the log line and the quick tip.
-- Every other module builds on the table `demo` defined here.

-- Called by the bridge with the message of any error inside a script function; the bridge logs
-- nothing more, so the whole report (message and traceback) is logged here.
function __G__TRACKBACK__(message)
    print("[LUA ERROR] " .. tostring(message) .. "\n" .. debug.traceback("", 2))
    return message
end

demo = demo or {}

function demo.log(format, ...)
    print("scripts: " .. string.format(format, ...))
end

-- A quick tip on the running scene. Tips are rich text: names from the server or from players go
-- into them only through the escaping function, so they can never open or close a mark-up run.
function demo.tip(format, ...)
    local arguments = {...}
    for i = 1, select("#", ...) do
        if type(arguments[i]) == "string" then
            arguments[i] = RichTextHelper:escapeText(arguments[i])
        end
    end
    SceneManager:sharedSceneManager():showQuickTip(string.format(format, unpack(arguments, 1, select("#", ...))))
end

-- What a player sees when a window of the full game is not part of the demo.
demo.notInDemo = "该功能暂未开放,敬请期待"
