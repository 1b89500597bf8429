/*
 * Answers typed lookups from one JSON settings file held in memory. Each lookup goes through find,
 * which first lets loadIfStale read the file if it has not been read or the writable path has
 * changed since; a missing key or a value of another type yields the caller's fallback.
 */
#include "app/GameSettings.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

#include <json/json.h>

#include <sstream>

GameSettings* GameSettings::shared() {
    static GameSettings* instance = new GameSettings();
    return instance;
}

void GameSettings::reload() {
    engine::FileUtils& files = engine::FileUtils::shared();
    // Marked as loaded before the file is tried, so a missing or broken file is not read again at
    // each lookup; the empty object set here then leads to the fallbacks.
    loaded_ = true;
    writableGeneration_ = files.writablePathGeneration();
    values_ = Json::Value(Json::objectValue);
    sourcePath_.clear();

    // The writable copy wins over the one found by search. If it exists but cannot be read or
    // parsed, the search is not tried.
    std::string path = files.writablePath() + kFileName;
    if (!files.exists(path)) {
        path = files.fullPathForQuietly(kFileName);
        if (!files.exists(path)) {
            engine::log("GameSettings: no %s, using the defaults", kFileName);
            return;
        }
    }
    std::string text;
    if (!files.readAll(path, text))
        return;
    Json::CharReaderBuilder builder;
    Json::Value root;
    std::string errors;
    std::istringstream stream(text);
    if (!Json::parseFromStream(builder, stream, &root, &errors) || !root.isObject()) {
        // The parser's message may quote the file, and the file holds secrets: only say where.
        engine::log("GameSettings: %s is not a JSON object, using the defaults", path.c_str());
        return;
    }
    values_ = std::move(root);
    sourcePath_ = path;
}

void GameSettings::loadIfStale() {
    if (!loaded_ || writableGeneration_ != engine::FileUtils::shared().writablePathGeneration())
        reload();
}

const std::string& GameSettings::sourcePath() {
    loadIfStale();
    return sourcePath_;
}

const Json::Value* GameSettings::find(const char* key) {
    loadIfStale();
    if (!key)
        return nullptr;
    // The pointer leads into values_ and goes stale with the next reload, so it must be used at
    // once.
    return values_.find(key, key + std::char_traits<char>::length(key));
}

bool GameSettings::has(const char* key) {
    return find(key) != nullptr;
}

std::string GameSettings::getString(const char* key, const std::string& fallback) {
    const Json::Value* value = find(key);
    return value && value->isString() ? value->asString() : fallback;
}

int GameSettings::getInt(const char* key, int fallback) {
    const Json::Value* value = find(key);
    return value && value->isInt() ? value->asInt() : fallback;
}

bool GameSettings::getBool(const char* key, bool fallback) {
    const Json::Value* value = find(key);
    return value && value->isBool() ? value->asBool() : fallback;
}

double GameSettings::getDouble(const char* key, double fallback) {
    const Json::Value* value = find(key);
    // isNumeric takes integers too, so 10 gives 10.0, while the text "10" gives the fallback.
    return value && value->isNumeric() ? value->asDouble() : fallback;
}
