/*
 * Passes control between native code and Lua over the stack of one shared script state. A named
 * call stacks the message handler, the function and its arguments in that order, runs protected
 * and then restores the stack height noted at the start; access to globals restores it the same
 * way. Events go by handler number instead and leave the call to the engine. Functions defined by
 * the archive's modules can be called by name only after loadAllLuaFile has run them. A fight
 * report arrives through a hook and waits in heldFight_ for playBattleInLua.
 */
#include "script/LuaHelper.h"

#include "data/XDataDictElement.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/script/ScriptEngine.h"
#include "net/GlobalHandlerViews.h"
#include "net/ResponseData.h"
#include "script/ScriptArchive.h"

#include <lua.hpp>

#include <string>

namespace {

constexpr int kFightTag = 800;
constexpr int kOtherFightTag = 801;
constexpr int kGcPause = 100;
// The multiplier is a percentage of allocation speed: 5000 lets the collector work about 50 times
// as fast as memory is allocated.
constexpr int kGcStepMultiplier = 5000;

const char* safeName(const char* name) {
    return name ? name : "(null)";
}

// Pushes the values the letters describe; on a letter outside the table logs it, pops what was
// pushed and returns false.
bool pushArguments(engine::ScriptEngine& engine, const char* name, const char* letters, va_list args, int& count) {
    const int top = engine.stackTop();
    count = 0;
    // The letters alone say how many arguments to read and of which type; a mismatch with what the
    // caller passed is undefined behaviour in va_arg.
    for (const char* letter = letters ? letters : ""; *letter; ++letter) {
        switch (*letter) {
        case 'b':
            // A bool passed through "..." is promoted to int, so it has to be read as int.
            engine.pushBoolean(va_arg(args, int) != 0);
            break;
        case 'i':
            engine.pushInt(va_arg(args, int));
            break;
        case 'l':
            // A double holds integers exactly up to 2^53; larger ids lose their low digits.
            engine.pushNumber(static_cast<double>(va_arg(args, long long)));
            break;
        case 'd':
            engine.pushNumber(va_arg(args, double));
            break;
        case 's':
            engine.pushString(va_arg(args, const char*));
            break;
        case 'p':
            engine.pushLightUserData(va_arg(args, void*));
            break;
        case 'o': {
            // The type name comes first in the argument list, while pushObject takes the object
            // first, so both are read into locals to fix the order.
            const char* typeName = va_arg(args, const char*);
            void* object = va_arg(args, void*);
            engine.pushObject(object, typeName);
            break;
        }
        default:
            engine::log("param undefined:%c [%s]", *letter, safeName(name));
            // Drops only what this function pushed; a caller with more below it has to restore its
            // own height.
            lua_settop(engine.state(), top);
            return false;
        }
        ++count;
    }
    return true;
}

} // namespace

LuaHelper* LuaHelper::sharedLuaHelper() {
    static LuaHelper* instance = new LuaHelper();
    return instance;
}

void LuaHelper::installGlobalHandlerViews() {
    GlobalHandlerViews& views = GlobalHandlerViews::shared();
    // The scripts' answer is passed on: false when the function is missing or fails.
    views.addScriptObservers = [] { return sharedLuaHelper()->callLuaFunction("addLuaGCScheduleEvent", ""); };
    views.removeScriptObservers = [] { sharedLuaHelper()->callLuaFunction("removeLuaGCScheduleEvent", ""); };
    views.holdFightForScripts = [](std::shared_ptr<BattleData> fight) {
        sharedLuaHelper()->setHeldFight(std::move(fight));
    };
}

bool LuaHelper::callLuaFunction(const char* name, const char* letters, ...) {
    va_list args;
    va_start(args, letters);
    const bool ran = callLuaFunctionV(name, letters, args);
    va_end(args);
    return ran;
}

bool LuaHelper::callLuaFunctionV(const char* name, const char* letters, va_list args) {
    // Uses only an engine that already exists, so a call before start-up or after shutdown fails
    // with a log line instead of creating one.
    engine::ScriptEngine* engine = engine::ScriptEngine::existing();
    if (!engine || !name) {
        engine::log("[LUA ERROR] name '%s' does not represent a Lua function", safeName(name));
        return false;
    }
    lua_State* state = engine->state();
    const int top = lua_gettop(state);
    // The message handler goes first, so that it need not be moved below the function.
    engine->pushMessageHandler();
    engine->pushGlobal(name);
    if (!lua_isfunction(state, -1)) {
        engine::log("[LUA ERROR] name '%s' does not represent a Lua function", name);
        lua_settop(state, top);
        return false;
    }
    int count = 0;
    if (!pushArguments(*engine, name, letters, args, count)) {
        lua_settop(state, top);
        return false;
    }
    // The handler sits at top + 1 because it was pushed first. With a height of 4 on entry, it is
    // at 5, the function at 6 and the arguments from 7.
    const bool ran = engine->protectedCallWithHandler(count, 1, top + 1) == 0;
    // Removes the handler together with the result or the error value, so repeated calls do not
    // grow the stack.
    lua_settop(state, top);
    return ran;
}

engine::Node* LuaHelper::getValueBycallLuaFunction(const char* name, const char* letters, ...) {
    va_list args;
    va_start(args, letters);
    const bool ran = callLuaFunctionV(name, letters, args);
    va_end(args);
    // A script that hands over no new page leaves the earlier one in place, and that one is
    // returned.
    return ran ? subTabLayer_ : nullptr;
}

XDataDictElement* LuaHelper::getLuaGlobalValue(const char* name) {
    engine::ScriptEngine* engine = engine::ScriptEngine::existing();
    if (!engine || !name)
        return nullptr;
    lua_State* state = engine->state();
    const int top = lua_gettop(state);
    engine->pushGlobal(name);
    XDataDictElement* element = nullptr;
    switch (lua_type(state, -1)) {
    case LUA_TSTRING:
    case LUA_TNUMBER: {
        size_t length = 0;
        // A number is converted in its stack slot, and the global itself stays a number. The text
        // belongs to that slot, so it must be used before lua_settop pops it.
        const char* text = lua_tolstring(state, -1, &length); // numbers as "%.14g"
        element = new XDataDictElement();
        element->setString(text, length);
        break;
    }
    case LUA_TBOOLEAN:
        element = new XDataDictElement();
        element->setString(lua_toboolean(state, -1) ? "1" : "0");
        break;
    default: // nil, tables, functions, user data
        break;
    }
    lua_settop(state, top);
    return element;
}

bool LuaHelper::updateLuaGlobalValue(const char* name, const char* letters, ...) {
    engine::ScriptEngine* engine = engine::ScriptEngine::existing();
    if (!engine || !name) {
        engine::log("[LUA ERROR] no script state for the global '%s'", safeName(name));
        return false;
    }
    lua_State* state = engine->state();
    const int top = lua_gettop(state);
    va_list args;
    va_start(args, letters);
    int count = 0;
    const bool pushed = pushArguments(*engine, name, letters, args, count);
    va_end(args);
    if (!pushed)
        return false;
    // With letters "ii" and values 3 and 7 the global becomes 7. Without letters nothing was
    // pushed, so the global stays unchanged and the result is still true.
    if (count > 0)
        engine->setGlobal(name); // the last value; the others are dropped below
    lua_settop(state, top);
    return true;
}

int LuaHelper::executeNetMessageEvent(int handler, ResponseData* response) {
    // Handler 0 means none is registered; it takes the same exit as a missing engine.
    engine::ScriptEngine* engine = handler ? engine::ScriptEngine::existing() : nullptr;
    if (!engine)
        return 0;
    if (!response) {
        engine->pushNil();
        return engine->executeFunctionByHandler(handler, 1);
    }
    engine->pushInt(response->getEvent1());
    engine->pushInt(response->getEvent2());
    engine->pushInt(response->getState());
    const int length = response->getLen();
    // A negative length is turned into 0, since the cast to size_t would make it enormous. The
    // explicit length keeps zero bytes inside the payload.
    engine->pushString(response->payloadBytes(), length > 0 ? static_cast<size_t>(length) : 0);
    return engine->executeFunctionByHandler(handler, 4);
}

int LuaHelper::executeYesNoDialogEvent(int handler, int tag, int code) {
    engine::ScriptEngine* engine = handler ? engine::ScriptEngine::existing() : nullptr;
    if (!engine)
        return 0;
    engine->pushInt(tag);
    engine->pushInt(code);
    return engine->executeFunctionByHandler(handler, 2);
}

int LuaHelper::executeFullScreenCloseEvent(int handler) {
    engine::ScriptEngine* engine = handler ? engine::ScriptEngine::existing() : nullptr;
    if (!engine)
        return 0;
    return engine->executeFunctionByHandler(handler, 0);
}

void LuaHelper::loadAllLuaFile(lua_State* state) {
    if (!state)
        return;
    engine::log("spt load from zip!");
    const std::vector<LuaModule> modules = getDataFromZip();
    if (modules.empty())
        engine::log("lua内容为空,加载lua失败!");

    // Only collects the outcome: one bad module does not stop those after it, and the summary line
    // is logged once at the end.
    bool failed = false;
    for (const LuaModule& module : modules) {
        if (module.text.empty()) {
            engine::log("can not get file data of zip");
            failed = true;
            continue;
        }
        const int top = lua_gettop(state);
        std::string error;
        // The leading "@" tells Lua that the chunk name is a file name, so messages show it as
        // such.
        const std::string chunkName = "@" + module.name;
        int status =
            engine::ScriptEngine::loadChunk(state, module.text.data(), module.text.size(), chunkName.c_str(), &error);
        if (status != 0) {
            engine::log("error[%d] loading module %s from file  :%s", status, module.name.c_str(), error.c_str());
            failed = true;
            continue;
        }
        // Run with the traceback as message handler, so that the log line says where it failed.
        lua_pushcfunction(state, engine::ScriptEngine::traceback);
        // Moves the traceback below the compiled chunk: the stack [chunk, traceback] becomes
        // [traceback, chunk], which makes -2 the handler's index in the call.
        lua_insert(state, -2);
        status = lua_pcall(state, 0, 0, -2);
        if (status != 0) {
            const char* message = lua_tostring(state, -1);
            engine::log("error[%d] pcall module %s from file  :\n\t%s", status, module.name.c_str(),
                        message ? message : "(error object is not a string)");
            failed = true;
        }
        // After success the traceback is still on the stack, after a failure also the error
        // message; both go here.
        lua_settop(state, top);
    }
    if (failed)
        engine::log("lua加载过程中出现错误,导致游戏中部分调用lua模块失败!");

    // Set after the modules have run, and also when some of them failed.
    lua_gc(state, LUA_GCSETPAUSE, kGcPause);
    lua_gc(state, LUA_GCSETSTEPMUL, kGcStepMultiplier);
}

void LuaHelper::playBattleInLua() {
    engine::Scene* scene = engine::Director::shared().runningScene();
    if (!scene || scene->childByTag(kFightTag) || scene->childByTag(kOtherFightTag) || !heldFight_)
        return;
    // The layer gets the tag tested above, so another call while it is on the scene adds no second
    // one. A null layer from the factory adds nothing.
    if (engine::Node* layer = fightLayerFactory_(heldFight_.get()))
        scene->addChild(layer, kFightTag, kFightTag);
}
