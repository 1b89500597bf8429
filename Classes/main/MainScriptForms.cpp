/*
 * Adapts script calls to the native button and main-layer members. Script handlers pass through
 * pressCalls, which wraps them as native menu callbacks before a button's create or init receives
 * them. Id lists from the layer take the opposite way and are pushed onto the Lua state as tables.
 */
#include "main/MainScriptForms.h"

#include "engine/base/Log.h"
#include "engine/script/ScriptFunction.h"
#include "engine/ui/MenuItem.h"
#include "main/MainUIBaseMenuNode.h"
#include "main/MainUIBaseMenuNodeNew.h"
#include "main/MainUILayer.h"

namespace mainscript {

namespace {

// The button's native handler: the script function, called with the pressed item; none for 0.
engine::MenuItem::Callback pressCalls(LUA_FUNCTION handler) {
    // A handler of 0 must yield an empty callback; wrapping it would make a press call a script
    // function that does not exist.
    if (!handler)
        return engine::MenuItem::Callback();
    engine::ScriptFunction function(handler);
    // The wrapper is captured by value, because the callback outlives this call and runs at each
    // later press.
    return [function](engine::MenuItem* sender) { function.callWithObject(sender, "engine::MenuItem"); };
}

} // namespace

MainUIBaseMenuNode* createMenuNode(int priority, int functionId, int icon, LUA_FUNCTION handler, int style) {
    return MainUIBaseMenuNode::create(priority, functionId, icon, pressCalls(handler), style);
}

bool initMenuNode(MainUIBaseMenuNode* node, int priority, int functionId, int icon, LUA_FUNCTION handler, int style) {
    // Serves a node that already exists, where createMenuNode makes one; both give the same
    // arguments to the same native init.
    return node->init(priority, functionId, icon, pressCalls(handler), style);
}

MainUIBaseMenuNodeNew* createMenuNodeNew(int priority, int functionId, int icon) {
    // Leaves the handler to the native default, an empty callback, so the button shows but a press
    // runs no script.
    return MainUIBaseMenuNodeNew::create(priority, functionId, icon);
}

MainUIBaseMenuNodeNew* createMenuNodeNew(int priority, int functionId, int icon, LUA_FUNCTION handler) {
    return MainUIBaseMenuNodeNew::create(priority, functionId, icon, pressCalls(handler));
}

bool initMenuNodeNew(MainUIBaseMenuNodeNew* node, int priority, int functionId, int icon, LUA_FUNCTION handler) {
    return node->init(priority, functionId, icon, pressCalls(handler));
}

lua_Object nowOpenfunctionArray(MainUILayer* layer, lua_State* state) {
    return engine::pushIntList(state, layer->nowOpenfunctionArray());
}

lua_Object compareBackNewArray(MainUILayer* layer, const IntList& ids, lua_State* state) {
    return engine::pushIntList(state, layer->compareBackNewArray(ids));
}

void updateTurProcess(MainUILayer*, bool) {
    // Neither argument is read, so the outcome is the same for every layer and flag.
    engine::log("MainUILayer: updateTurProcess has no effect; the guide progress is not shown on the main interface");
}

} // namespace mainscript
