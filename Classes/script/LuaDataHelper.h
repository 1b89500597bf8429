#pragma once

#include <string>

class RoleObject;

// What scripts ask of the native client about its build and the running game: fixed build
// values, the server clock, the player's role record and the content of a packaged file. Only
// scripts use it, through its binding.
class LuaDataHelper {
public:
    static LuaDataHelper* sharedLuaDataHelper();
    LuaDataHelper(const LuaDataHelper&) = delete;
    LuaDataHelper& operator=(const LuaDataHelper&) = delete;

    // The server clock in milliseconds.
    long long getSystemTime();
    // The player's role record; null before the login data arrived.
    RoleObject* getMainRoleObject();

    // Build values of this client.
    int getSDKType() { return 100; }
    int getServerList_TYPE() { return 3; }
    int getIsTW_TYPE() { return 3; }
    int getDevelopMode() { return 0; }
    int getLoginPlatform() { return 2; }
    int getCodeConfigVersion() { return 6; }
    int getFirstLocalFile() { return 0; }
    int getTargetPlatform() { return 2; }

    // The whole file, read through the engine's file search rules; empty when it cannot be read.
    std::string getFileDataForPath(const char* path);

private:
    LuaDataHelper() = default;
};
