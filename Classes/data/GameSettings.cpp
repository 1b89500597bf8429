/*
 * Answers settings by key from one JSON object that is read on first use and kept until it goes
 * stale. Each getter goes through find, which has loadIfStale compare the writable folder's
 * generation with the one noted at the last read and call reload when they differ. reload lets
 * readFile replace values_ and sourcePath_, then sets the log threshold from the new values. The
 * key table only feeds warnings about unknown or mistyped keys; the getters check the type
 * themselves and take their fallback from the caller.
 */
#include "data/GameSettings.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

#include <json/json.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <vector>

namespace {

// What a key's value must be.
enum class Kind { Text, Integer, Boolean, TextOrInteger };

// The default here is only words for the log: the value really used is the fallback passed to the
// getter, so a changed default has to be changed in both places.
struct KeySpec {
    const char* key;
    Kind kind;
    // The default as the warning names it; secrets name no value.
    const char* defaultText;
};

#ifndef GAME_DEFAULT_SERVER_HOST
// A build may define its own host; it must be a string literal, since the table joins it to the
// quotes around it by literal concatenation.
#define GAME_DEFAULT_SERVER_HOST "127.0.0.1"
#endif

// Every key the client and the desktop host read.
const KeySpec kKeys[] = {
    {"defaultServerHost", Kind::Text, "\"" GAME_DEFAULT_SERVER_HOST "\""},
    {GameSettings::kScriptArchivePasswordKey, Kind::Text, "the built-in password (not logged)"},
    {GameSettings::kLogLevelKey, Kind::Text, "\"debug\""},
    {GameSettings::kServerApiAddressKey, Kind::Text, "\"http://127.0.0.1:8003/openapi.php\""},
    {GameSettings::kServerApiKeyKey, Kind::Text, "the built-in key (not logged)"},
    {GameSettings::kServerApiRandnumKey, Kind::Text, "the built-in number (not logged)"},
    {GameSettings::kServerApiTransportIdKey, Kind::Integer, "100000000"},
    {"customerServicePageAddress", Kind::Text, "\"\""},
    {"customerServicePortalAddress", Kind::Text, "\"\""},
    {"customerServiceSalt", Kind::Text, "\"\" (not logged)"},
    {"customerServiceHost", Kind::Text, "\"\" (no report)"},
    {"customerServiceAllowHttp", Kind::Boolean, "false"},
    {"officialWebSite", Kind::Text, "\"\""},
    {"officialBBS", Kind::Text, "\"\""},
    {"userAgreementAddress", Kind::Text, "\"\""},
    {"publisherReportHost", Kind::Text, "\"\" (no report)"},
    {"publisherSalt", Kind::Text, "\"\" (not logged)"},
    {"resourceHost", Kind::Text, "\"\" (nothing to fetch)"},
    {"hostInstallChannel", Kind::TextOrInteger, "none"},
    {"hostDeviceId", Kind::TextOrInteger, "none"},
    {"hostMac", Kind::TextOrInteger, "none"},
    {"hostMid", Kind::TextOrInteger, "none"},
    {"hostPushDeviceToken", Kind::TextOrInteger, "none"},
    {"kitUaid", Kind::TextOrInteger, "none"},
    {"kitUwid", Kind::TextOrInteger, "none"},
    {"kitGameAccount", Kind::TextOrInteger, "none"},
    {"kitLoginUid", Kind::Text, "none (the kit does not answer a login)"},
    {"kitLoginKey", Kind::Text, "none (not logged)"},
    {"kitLoginGameId", Kind::Text, "none"},
};

const char* kindName(Kind kind) {
    switch (kind) {
    case Kind::Text:
        return "text";
    case Kind::Integer:
        return "an integer";
    case Kind::Boolean:
        return "true or false";
    case Kind::TextOrInteger:
        return "text or an integer";
    }
    return "";
}

// Uses the same type tests as getString, getInt and getBool, so a value warned about here is one
// those getters replace by their fallback. A TextOrInteger value in integer form is seen by getInt
// and not by getString.
bool fits(const Json::Value& value, Kind kind) {
    switch (kind) {
    case Kind::Text:
        return value.isString();
    case Kind::Integer:
        return value.isInt();
    case Kind::Boolean:
        return value.isBool();
    case Kind::TextOrInteger:
        return value.isString() || value.isInt();
    }
    return false;
}

// Edits (insert, delete, replace) between two keys; keys are short.
std::size_t editDistance(const std::string& a, const std::string& b) {
    // One row of the distance table is enough: after pass i, row[j] is the distance from the first
    // i characters of a to the first j of b. Before the first pass a counts as empty, so reaching
    // j characters takes j inserts.
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // The old row[j] is kept before it is overwritten, because the next column needs it as
            // its diagonal, the base cost of a match or replacement.
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// One warning per key that is not a setting or holds the wrong kind of value; neither says the value.
void warnAboutKeys(const Json::Value& root, const std::string& path) {
    for (const std::string& name : root.getMemberNames()) {
        const KeySpec* spec = nullptr;
        const KeySpec* nearest = nullptr;
        std::size_t nearestDistance = 3; // a suggestion only for a near miss
        for (const KeySpec& candidate : kKeys) {
            if (name == candidate.key) {
                spec = &candidate;
                break;
            }
            const std::size_t distance = editDistance(name, candidate.key);
            // Strictly less, so only distances 1 and 2 qualify and a tie keeps the earlier table
            // entry: "kitUid" is one insert from both "kitUaid" and "kitUwid", and the first is
            // suggested.
            if (distance < nearestDistance) {
                nearestDistance = distance;
                nearest = &candidate;
            }
        }
        if (!spec) {
            if (nearest)
                engine::logAt(engine::LogLevel::Error,
                              "GameSettings: %s: unknown key \"%s\" ignored; did you mean \"%s\"? (default %s)",
                              path.c_str(), name.c_str(), nearest->key, nearest->defaultText);
            else
                engine::logAt(engine::LogLevel::Error, "GameSettings: %s: unknown key \"%s\" ignored", path.c_str(),
                              name.c_str());
        } else if (!fits(root[name], spec->kind)) {
            engine::logAt(engine::LogLevel::Error, "GameSettings: %s: \"%s\" must be %s; using the default %s",
                          path.c_str(), name.c_str(), kindName(spec->kind), spec->defaultText);
        }
    }
}

// "PATH:LINE:COLUMN: not JSON" from the parser's first message ("* Line 3, Column 5\n  ..."). The
// parser's own words may quote the file, which holds secrets: only the place is kept.
std::string parseProblem(const std::string& path, const std::string& errors) {
    int line = 0, column = 0;
    const std::size_t at = errors.find("Line ");
    if (at != std::string::npos && std::sscanf(errors.c_str() + at, "Line %d, Column %d", &line, &column) == 2)
        return path + ":" + std::to_string(line) + ":" + std::to_string(column) + ": not valid JSON";
    return path + ": not valid JSON";
}

} // namespace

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
    // Runs after a failed read too: values_ is empty then, so the threshold returns to the default
    // level instead of keeping the one from the earlier file.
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
    // Set before anything can fail. A bad file is then not read again on every getter call, and
    // applyLogThreshold, whose getString passes through loadIfStale, does not start reload over
    // again without end.
    loaded_ = true;
    writableGeneration_ = files.writablePathGeneration();
    // Old values go first, so each failing return below leaves an empty object and the getters
    // answer with their fallback.
    values_ = Json::Value(Json::objectValue);
    sourcePath_.clear();

    // The caller that asks for the problem decides what follows it (the desktop host stops).
    auto fail = [problem](const std::string& text) {
        engine::logAt(engine::LogLevel::Error, "GameSettings: %s%s", text.c_str(),
                      problem ? "" : ", using the defaults");
        if (problem)
            *problem = text;
        return false;
    };
    // A path from useFile skips the existence tests, so its absence is a failure at readAll, while
    // finding no settings.json in either place counts as success.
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
    if (!Json::parseFromStream(builder, stream, &root, &errors))
        return fail(parseProblem(path, errors));
    if (!root.isObject())
        return fail(path + " is not a JSON object");
    // Has to come before the move, which takes the members out of root, and after the object test,
    // since an array or a plain value has no member names. Mistyped values are still stored; the
    // getters turn them down.
    warnAboutKeys(root, path);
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
    // The pointer leads into values_, so it holds only until the next reload. An absent key gives
    // null and is not added.
    return values_.find(key, key + std::char_traits<char>::length(key));
}

// True for a value of the wrong type too, even JSON null, though the typed getters then return
// their fallback.
bool GameSettings::has(const char* key) {
    return find(key) != nullptr;
}

std::string GameSettings::getString(const char* key, const std::string& fallback) {
    const Json::Value* value = find(key);
    return value && value->isString() ? value->asString() : fallback;
}

// A number with a fraction or outside the int range gives the fallback: 3.5 and 3000000000 both
// do.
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
