/*
 * Answers script queries from the global data store and the file system, holding no state of its
 * own.
 */
#include "script/LuaDataHelper.h"

#include "engine/base/FileUtils.h"
#include "records/GlobalDataHelper.h"

LuaDataHelper* LuaDataHelper::sharedLuaDataHelper() {
    static LuaDataHelper* instance = new LuaDataHelper();
    return instance;
}

long long LuaDataHelper::getSystemTime() {
    return GlobalDataHelper::sharedGlobalDataHelper()->serverTime.value();
}

RoleObject* LuaDataHelper::getMainRoleObject() {
    GlobalDataHelper* store = GlobalDataHelper::sharedGlobalDataHelper();
    // The flag decides, not the pointer: mainRoleObject is withheld until role data has been
    // received.
    return store->isGetRoleData ? store->mainRoleObject : nullptr;
}

std::string LuaDataHelper::getFileDataForPath(const char* path) {
    std::string content;
    // A null or empty path never reaches the file reader.
    if (path && *path)
        engine::FileUtils::shared().readAll(path, content);
    return content;
}
