#pragma once

#include <string>

#include <json/value.h>

// The client's settings: one JSON object in the file "settings.json", read from the writable
// folder when it has one, else through the package's search paths, or from the file the host
// names with `useFile`. A missing file, a file that does not parse and an absent or mistyped key
// all give the default of the game's design; a file that is there but does not parse is logged as
// an error with its path and reported by `reload`. Read again when the writable folder changes,
// or on `reload`. Secret values are never logged. Main thread only.
class GameSettings {
public:
    static constexpr const char* kFileName = "settings.json";

    // Keys and defaults of the settings.
    static constexpr const char* kScriptArchivePasswordKey = "scriptArchivePassword";
    static constexpr const char* kDefaultScriptArchivePassword = "pack_tordumelvinar_arc_wudal";
    // The lowest level of log lines written: "debug" (every line), "info" or "error".
    static constexpr const char* kLogLevelKey = "logLevel";
    static constexpr const char* kDefaultLogLevel = "debug";
    // The server API of the login: its address (host, port 8003 and path), the API key (32 lowercase
    // hexadecimal digits) and the fixed number sent with it (six digits), and the transport id of the
    // server lists (nine digits). The key and the number are secrets.
    static constexpr const char* kServerApiAddressKey = "serverApiAddress";
    static constexpr const char* kDefaultServerApiAddress = "http://127.0.0.1:8003/openapi.php";
    static constexpr const char* kServerApiKeyKey = "serverApiKey";
    static constexpr const char* kDefaultServerApiKey = "00000000000000000000000000000000";
    static constexpr const char* kServerApiRandnumKey = "randnum";
    static constexpr const char* kDefaultServerApiRandnum = "000000";
    static constexpr const char* kServerApiTransportIdKey = "serverApiTransportId";
    static constexpr int kDefaultServerApiTransportId = 100000000;

    static GameSettings* shared();
    GameSettings(const GameSettings&) = delete;
    GameSettings& operator=(const GameSettings&) = delete;

    // Reads this file instead of looking "settings.json" up ("" = the look-up again), from the next
    // read on.
    void useFile(const std::string& path);
    // Reads the file again and applies its log threshold. False when the file given, or the one found, cannot be read
    // or is not a JSON object (the defaults hold then); `problem` gets what went wrong, with the path.
    bool reload(std::string* problem = nullptr);
    // The file the values came from; empty when none was read.
    const std::string& sourcePath();

    bool has(const char* key);
    std::string getString(const char* key, const std::string& fallback);
    int getInt(const char* key, int fallback);
    bool getBool(const char* key, bool fallback);
    double getDouble(const char* key, double fallback);

    // The password of the script archive.
    std::string scriptArchivePassword() { return getString(kScriptArchivePasswordKey, kDefaultScriptArchivePassword); }
    std::string serverApiAddress() { return getString(kServerApiAddressKey, kDefaultServerApiAddress); }
    std::string serverApiKey() { return getString(kServerApiKeyKey, kDefaultServerApiKey); }
    std::string serverApiRandnum() { return getString(kServerApiRandnumKey, kDefaultServerApiRandnum); }
    int serverApiTransportId() { return getInt(kServerApiTransportIdKey, kDefaultServerApiTransportId); }

private:
    GameSettings() = default;
    bool readFile(std::string* problem);
    void applyLogThreshold();
    // The value of the key, null when absent; reloads first when the writable folder changed.
    const Json::Value* find(const char* key);
    void loadIfStale();

    Json::Value values_{Json::objectValue};
    std::string givenPath_;
    std::string sourcePath_;
    bool loaded_ = false;
    unsigned writableGeneration_ = 0;
};
