#pragma once

// Shared pieces of the dialog and tip tests: a layer that counts the touches reaching it, a target that records the
// replies it is given, and a script state whose one handler records the (tag, code) events that dialogs send to
// scripts.

#include "engine/base/RefCounted.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/script/ScriptEngine.h"

#include <lua.hpp>

#include <string>
#include <vector>

namespace dialogtest {

// A layer under the dialogs (priority 100) that claims and counts the touches passed on to it.
class TouchCounter : public engine::Layer {
public:
    static TouchCounter* create() { return engine::createAutoreleased<TouchCounter>(); }
    bool init() override {
        if (!engine::Layer::init())
            return false;
        setTouchPriority(100);
        setReceivesTouches(true);
        return true;
    }
    bool onTouchBegan(engine::Touch*) override {
        ++touches;
        return true;
    }
    int touches = 0;
};

// Replies arrive as "yes", "no" or "close", each with the sender it was given.
class RecordingTarget : public engine::Node {
public:
    static RecordingTarget* create() { return engine::createAutoreleased<RecordingTarget>(); }
    void onYes(engine::Node* sender) { record("yes", sender); }
    void onNo(engine::Node* sender) { record("no", sender); }
    void onClose(engine::Node* sender) { record("close", sender); }

    std::vector<std::string> replies;
    std::vector<engine::Node*> senders;

private:
    void record(const char* what, engine::Node* sender) {
        replies.push_back(what);
        senders.push_back(sender);
    }
};

// The real script engine with one recording function; each `handler()` is a new handler id of it.
class ScriptRecorder {
public:
    ScriptRecorder() {
        engine::ScriptEngine::purgeSharedEngine();
        engine::ScriptEngine* scripts = engine::ScriptEngine::shared();
        scripts->loadString("events = {} function onAnswer(tag, code) events[#events + 1] = tag .. ':' .. code end");
        scripts->protectedCall(0, 0);
    }
    ~ScriptRecorder() { engine::ScriptEngine::purgeSharedEngine(); }
    ScriptRecorder(const ScriptRecorder&) = delete;
    ScriptRecorder& operator=(const ScriptRecorder&) = delete;

    int handler() {
        lua_State* state = engine::ScriptEngine::shared()->state();
        lua_getglobal(state, "onAnswer");
        const int id = engine::ScriptEngine::retainFunction(state, -1);
        lua_pop(state, 1);
        return id;
    }
    // The events so far, as "tag:code" joined with commas.
    std::string events() {
        lua_State* state = engine::ScriptEngine::shared()->state();
        luaL_dostring(state, "return table.concat(events, ',')");
        std::string text = lua_tostring(state, -1) ? lua_tostring(state, -1) : "";
        lua_pop(state, 1);
        return text;
    }
    // Whether the handler id still names the function (a released id does not).
    bool isHeld(int handler) {
        lua_State* state = engine::ScriptEngine::shared()->state();
        const bool held = engine::ScriptEngine::pushFunction(state, handler);
        if (held)
            lua_pop(state, 1);
        return held;
    }
};

} // namespace dialogtest
