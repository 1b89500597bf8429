#pragma once

#include "engine/script/ScriptBindingSupport.h"

#include <tolua++.h>

class MainUIBaseMenuNode;
class MainUIBaseMenuNodeNew;
class MainUILayer;

// The forms of the main interface's members that scripts call where the native member takes a
// callback or hands back a list: the handler is a script function, called with the pressed item;
// a list of function ids comes back as an array table. Bound with tolua_outside.
namespace mainscript {

MainUIBaseMenuNode* createMenuNode(int priority, int functionId, int icon, LUA_FUNCTION handler, int style);
bool initMenuNode(MainUIBaseMenuNode* node, int priority, int functionId, int icon, LUA_FUNCTION handler, int style);
MainUIBaseMenuNodeNew* createMenuNodeNew(int priority, int functionId, int icon);
MainUIBaseMenuNodeNew* createMenuNodeNew(int priority, int functionId, int icon, LUA_FUNCTION handler);
bool initMenuNodeNew(MainUIBaseMenuNodeNew* node, int priority, int functionId, int icon, LUA_FUNCTION handler);

lua_Object nowOpenfunctionArray(MainUILayer* layer, lua_State* state);
lua_Object compareBackNewArray(MainUILayer* layer, const IntList& ids, lua_State* state);
// The main interface shows no guide progress of its own: the form logs and changes nothing.
void updateTurProcess(MainUILayer* layer, bool show);

} // namespace mainscript
