/*
 * Turns each window request into one call through the shared LuaHelper, passing a script function
 * name, a format string and the matching arguments; no state is kept here.
 */
#include "script/ScriptWindows.h"

#include "script/LuaHelper.h"

namespace scriptwindows {

void openFlowerSendLayer(int intimacy, int job, int sex, std::int64_t roleId, const std::string& name) {
    // The format has one letter per argument, in order: here three ints, a long long and a C
    // string. The cast makes the id's type match "l" whatever type std::int64_t is on the
    // platform.
    LuaHelper::sharedLuaHelper()->callLuaFunction("openFlowerSendLayer", "iiils", intimacy, job, sex,
                                                  static_cast<long long>(roleId), name.c_str());
}

void openMarriedAskLayer(int level, std::int64_t roleId, const std::string& name) {
    LuaHelper::sharedLuaHelper()->callLuaFunction("openMarriedAskLayer", "ils", level, static_cast<long long>(roleId),
                                                  name.c_str());
}

void openFeedAnimalLayer() {
    LuaHelper::sharedLuaHelper()->callLuaFunction("openFeedAnimalLayer", "");
}

void openKuafuShopLayer(int points) {
    LuaHelper::sharedLuaHelper()->callLuaFunction("openKuafuShopLayer", "i", points);
}

void openTeamLayer(int teamType) {
    LuaHelper::sharedLuaHelper()->callLuaFunction("openTeamLayer", "i", teamType);
}

void openGangWarLayer(bool leader) {
    // "b" takes the flag as an int, 1 or 0.
    LuaHelper::sharedLuaHelper()->callLuaFunction("openGangWarLayer", "b", leader ? 1 : 0);
}

} // namespace scriptwindows
