#pragma once

#include <string>

#include <json/value.h>

// The client's settings: one JSON object in the file "settings.json", read from the writable
// folder when it has one, else through the package's search paths. A missing file, a file that
// does not parse and an absent or mistyped key all give the default of the game's design. Read
// again when the writable folder changes, or on `reload`. Secret values are never logged.
// Main thread only.
class GameSettings {
public:
    static constexpr const char* kFileName = "settings.json";

    // Keys and defaults of the settings.
    static constexpr const char* kScriptArchivePasswordKey = "scriptArchivePassword";
    static constexpr const char* kDefaultScriptArchivePassword = "pack_tordumelvinar_arc_wudal";

    static GameSettings* shared();
    GameSettings(const GameSettings&) = delete;
    GameSettings& operator=(const GameSettings&) = delete;

    // Reads the file again.
    void reload();
    // The file the values came from; empty when none was read.
    const std::string& sourcePath();

    bool has(const char* key);
    std::string getString(const char* key, const std::string& fallback);
    int getInt(const char* key, int fallback);
    bool getBool(const char* key, bool fallback);
    double getDouble(const char* key, double fallback);

    // The password of the script archive.
    std::string scriptArchivePassword() { return getString(kScriptArchivePasswordKey, kDefaultScriptArchivePassword); }

private:
    GameSettings() = default;
    // The value of the key, null when absent; reloads first when the writable folder changed.
    const Json::Value* find(const char* key);
    void loadIfStale();

    Json::Value values_{Json::objectValue};
    std::string sourcePath_;
    bool loaded_ = false;
    unsigned writableGeneration_ = 0;
};
