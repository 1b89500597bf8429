#include "data/GameSettings.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

#include <json/json.h>

#include <sstream>

GameSettings* GameSettings::shared() {
    static GameSettings* instance = new GameSettings();
    return instance;
}

void GameSettings::useFile(const std::string& path) {
    givenPath_ = path;
    loaded_ = false;
}

bool GameSettings::reload(std::string* problem) {
    const bool read = readFile(problem);
    applyLogThreshold();
    return read;
}

// Lines below the level of "logLevel" are not written; a missing or unknown name writes them all.
void GameSettings::applyLogThreshold() {
    const std::string name = getString(kLogLevelKey, kDefaultLogLevel);
    engine::LogLevel level = engine::LogLevel::Debug;
    if (!engine::logLevelFromName(name, &level))
        engine::log("GameSettings: unknown %s \"%s\", writing every line", kLogLevelKey, name.c_str());
    engine::setLogThreshold(level);
}

bool GameSettings::readFile(std::string* problem) {
    engine::FileUtils& files = engine::FileUtils::shared();
    loaded_ = true;
    writableGeneration_ = files.writablePathGeneration();
    values_ = Json::Value(Json::objectValue);
    sourcePath_.clear();

    auto fail = [problem](const std::string& text) {
        engine::logAt(engine::LogLevel::Error, "GameSettings: %s, using the defaults", text.c_str());
        if (problem)
            *problem = text;
        return false;
    };
    std::string path = givenPath_;
    if (path.empty()) {
        path = files.writablePath() + kFileName;
        if (!files.exists(path)) {
            path = files.fullPathForQuietly(kFileName);
            if (!files.exists(path)) {
                engine::log("GameSettings: no %s, using the defaults", kFileName);
                return true;
            }
        }
    }
    std::string text;
    if (!files.readAll(path, text))
        return fail("cannot read " + path);
    Json::CharReaderBuilder builder;
    Json::Value root;
    std::string errors;
    std::istringstream stream(text);
    // The parser's message may quote the file, and the file holds secrets: only say where.
    if (!Json::parseFromStream(builder, stream, &root, &errors) || !root.isObject())
        return fail(path + " is not a JSON object");
    values_ = std::move(root);
    sourcePath_ = path;
    return true;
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
    return value && value->isNumeric() ? value->asDouble() : fallback;
}
