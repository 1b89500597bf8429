#pragma once

#include "data/Hook.h"

#include <cstdarg>
#include <functional>
#include <memory>

struct lua_State;

class BattleData;
class ResponseData;
class XDataDictElement;

namespace engine {
class Node;
}

// The bridge from native code into the scripts, over the engine's one script state (main thread
// only): calls of global script functions with typed arguments, reads and writes of script
// globals, and the events that native objects forward to the script handlers registered on them.
//
// Argument letters of callLuaFunction and updateLuaGlobalValue, one per argument, taken from the
// variadic arguments in order: "b" an int pushed as a boolean (true when non-zero), "i" an int,
// "l" a long long (pushed as a number), "d" a double, "s" a const char* (nil for null), "p" a
// void* pushed as light user data, "o" two arguments: a type name and an object pointer, pushed as
// a bound object of that type (for example "engine::Layer"). A null or empty string passes none.
class LuaHelper {
public:
    static LuaHelper* sharedLuaHelper();
    // Fills the hooks of the global handlers that the scripts answer: their own global observers
    // ("addLuaGCScheduleEvent", "removeLuaGCScheduleEvent") and the fight report held for them.
    static void installGlobalHandlerViews();
    LuaHelper(const LuaHelper&) = delete;
    LuaHelper& operator=(const LuaHelper&) = delete;

    // Calls the global function; true when it exists and ran without error (its results are
    // dropped). Not a function: "[LUA ERROR] name '%s' does not represent a Lua function"; a letter
    // outside the table: "param undefined:%c [%s]" and no call; an error inside the script is
    // logged once: by the scripts' "__G__TRACKBACK__" when they define it, else here with its
    // traceback.
    bool callLuaFunction(const char* name, const char* letters, ...);
    bool callLuaFunctionV(const char* name, const char* letters, va_list args);
    // The same call; afterwards the sub-tab layer (what a script last handed over with
    // setSubTabLayer), or null when the call did not run.
    engine::Node* getValueBycallLuaFunction(const char* name, const char* letters, ...);

    // The global as a new element that the caller owns: strings and numbers as their text,
    // booleans as "1" or "0"; null for nil and any other type.
    XDataDictElement* getLuaGlobalValue(const char* name);
    // Assigns the last of the values the letters describe to the global; false on a letter
    // outside the table (logged as for callLuaFunction).
    bool updateLuaGlobalValue(const char* name, const char* letters, ...);

    // Events to a registered handler (0: nothing, result 0). Each returns the handler's result
    // when it is a number (a boolean as 1 or 0), else 0.
    // Module, command, extra flag and the payload as a string of exactly its length (one nil for a
    // null response).
    int executeNetMessageEvent(int handler, ResponseData* response);
    // The dialog's node tag and the button code (1 yes, 2 no; 3 and 4 from the tip dialog).
    int executeYesNoDialogEvent(int handler, int tag, int code);
    int executeFullScreenCloseEvent(int handler);

    // Reads the script archive and runs every module in its configured order in the state, then
    // sets the state's garbage collector (pause 100, step multiplier 5000). Each module is
    // compiled whole (zero bytes included) as the chunk "@<module>", so that errors and tracebacks
    // name it. Also the reload of the developer console: modules run again over the globals
    // already there.
    void loadAllLuaFile(lua_State* state);

    // The fight report held for the scripts (null when none). Replacing it frees the previous one.
    void setHeldFight(std::shared_ptr<BattleData> fight) { heldFight_ = std::move(fight); }
    BattleData* heldFight() const { return heldFight_.get(); }
    // How playBattleInLua makes the fight layer of the held report; the battle presentation fills
    // it at start-up.
    using FightLayerFactory = std::function<engine::Node*(BattleData*)>;
    void setFightLayerFactory(FightLayerFactory factory) { fightLayerFactory_ = std::move(factory); }
    // Scripts: shows the held fight on the running scene (tag and z 800), unless a fight (tag 800
    // or 801) is showing or none is held. The held report stays.
    void playBattleInLua();

    // Scripts hand over the page they built (not retained).
    void setSubTabLayer(engine::Node* node) { subTabLayer_ = node; }
    engine::Node* subTabLayer() const { return subTabLayer_; }

private:
    LuaHelper() = default;
    ~LuaHelper() = default;

    std::shared_ptr<BattleData> heldFight_;
    engine::Node* subTabLayer_ = nullptr;
    Hook<engine::Node*(BattleData*)> fightLayerFactory_{"fightLayerFactory", "FightScene"};
};
