/*
 * Keeps settings as text in a sorted map and moves them to and from an XML file. Setters turn
 * their value into text for put(), getters parse what find() returns, and both of these call
 * ensureLoaded() first, so that the map belongs to the writable folder in use at that moment.
 * loadedPath_ names the file the map stands for, and dirty_ marks changes that file lacks. Setting
 * a value does not touch that file: flush() writes it, as does ensureLoaded() when the folder has
 * changed.
 */
#include "engine/base/UserDefaults.h"

#include "engine/base/FileUtils.h"
#include "engine/base/Log.h"

#include <pugixml.hpp>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace engine {
namespace {

const char* const kRootElement = "userdefaults";
const char* const kEntryElement = "entry";

// Attribute values are read back byte for byte: no conversion of tabs or line
// ends.
const unsigned kParseOptions = pugi::parse_default & ~pugi::parse_wconv_attribute & ~pugi::parse_eol;

// Reads the number at the start and ignores what follows: "12px" gives 12, "px" gives false.
// Numbers beyond long long come back as its limits.
bool leadingInteger(const std::string& text, long long& out) {
    char* end = nullptr;
    out = std::strtoll(text.c_str(), &end, 10);
    return end != text.c_str();
}

bool leadingReal(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return end != text.c_str();
}

std::string realText(double value, int minDigits) {
    char buffer[64];
    for (int digits = minDigits; digits <= 17; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, value);
        if (std::strtod(buffer, nullptr) == value)
            break;
    }
    return buffer;
}

} // namespace

UserDefaults& UserDefaults::shared() {
    static UserDefaults store;
    return store;
}

std::string UserDefaults::storePath() const {
    return FileUtils::shared().writablePath() + kFileName;
}

// The path is worked out anew on each call, which is how a changed folder is noticed.
void UserDefaults::ensureLoaded() {
    std::string path = storePath();
    if (loaded_ && path == loadedPath_)
        return;
    // Has to come before loadedPath_ changes and load() clears the map, since save() writes the
    // map to loadedPath_.
    if (loaded_ && dirty_)
        save(); // the previous folder keeps what was set there
    loadedPath_ = path;
    load();
}

void UserDefaults::load() {
    // The state is set before any early return, so a missing or unreadable file leaves an empty,
    // loaded store and is not tried again on every access.
    values_.clear();
    dirty_ = false;
    loaded_ = true;
    FileUtils& files = FileUtils::shared();
    if (!files.exists(loadedPath_))
        return; // first run: an empty store
    std::string text;
    if (!files.readAll(loadedPath_, text)) {
        logAt(LogLevel::Error, "user defaults: could not read %s; starting empty", loadedPath_.c_str());
        return;
    }
    pugi::xml_document document;
    pugi::xml_parse_result result = document.load_buffer(text.data(), text.size(), kParseOptions);
    pugi::xml_node root = document.child(kRootElement);
    if (!result || !root) {
        logAt(LogLevel::Error, "user defaults: %s is not a valid store (%s); starting empty", loadedPath_.c_str(),
              result ? "no root element" : result.description());
        return;
    }
    for (pugi::xml_node entry : root.children(kEntryElement)) {
        // Entries without a key are skipped, a repeated key keeps its last value, and a missing
        // value attribute reads as empty text.
        pugi::xml_attribute key = entry.attribute("key");
        if (key && *key.value())
            values_[key.value()] = entry.attribute("value").value();
    }
}

bool UserDefaults::save() {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    pugi::xml_node root = document.append_child(kRootElement);
    for (const auto& value : values_) {
        pugi::xml_node entry = root.append_child(kEntryElement);
        entry.append_attribute("key") = value.first.c_str();
        entry.append_attribute("value") = value.second.c_str();
    }
    std::ostringstream text;
    document.save(text, "  ");
    if (!FileUtils::shared().writeAll(loadedPath_, text.str())) {
        logAt(LogLevel::Error, "user defaults: could not save %s", loadedPath_.c_str());
        return false;
    }
    // Cleared only after a successful write, so that a later flush() tries again.
    dirty_ = false;
    return true;
}

// The pointer leads into the map and must not be kept: a removal or a reload ends its life.
const std::string* UserDefaults::find(const std::string& key) {
    ensureLoaded();
    auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

void UserDefaults::put(const std::string& key, std::string text) {
    // load() skips empty keys, so such a value would be lost at the next start.
    if (key.empty()) {
        logAt(LogLevel::Error, "user defaults: empty key refused");
        return;
    }
    ensureLoaded();
    auto found = values_.find(key);
    // Setting the same text again leaves dirty_ alone and spares the next flush() a write.
    if (found != values_.end() && found->second == text)
        return;
    values_[key] = std::move(text);
    dirty_ = true;
}

int UserDefaults::getInteger(const std::string& key, int fallback) {
    const std::string* text = find(key);
    long long value = 0;
    if (!text || !leadingInteger(*text, value))
        return fallback;
    // Clamped rather than cut: a stored "3000000000" gives 2147483647.
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

std::string UserDefaults::getString(const std::string& key, const std::string& fallback) {
    const std::string* text = find(key);
    return text ? *text : fallback;
}

bool UserDefaults::getBool(const std::string& key, bool fallback) {
    const std::string* text = find(key);
    if (!text)
        return fallback;
    if (*text == "true")
        return true;
    if (*text == "false")
        return false;
    // Other texts count by their leading number: "0.0" is false, "2" is true, and "yes" gives the
    // fallback.
    double value = 0;
    return leadingReal(*text, value) ? value != 0 : fallback;
}

float UserDefaults::getFloat(const std::string& key, float fallback) {
    return static_cast<float>(getDouble(key, fallback));
}

double UserDefaults::getDouble(const std::string& key, double fallback) {
    const std::string* text = find(key);
    double value = 0;
    return text && leadingReal(*text, value) ? value : fallback;
}

void UserDefaults::setInteger(const std::string& key, int value) {
    put(key, std::to_string(value));
}
void UserDefaults::setString(const std::string& key, const std::string& value) {
    put(key, value);
}
void UserDefaults::setBool(const std::string& key, bool value) {
    put(key, value ? "true" : "false");
}
// A float is stored with the digits that read back as the same float.
void UserDefaults::setFloat(const std::string& key, float value) {
    char buffer[32];
    // Nine digits are enough for any finite float. 0.1f is settled at 6 digits, 16777216 only at
    // 8.
    for (int digits = 6; digits <= 9; ++digits) {
        std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value)
            break;
    }
    put(key, buffer);
}
void UserDefaults::setDouble(const std::string& key, double value) {
    put(key, realText(value, 15));
}

bool UserDefaults::has(const std::string& key) {
    return find(key) != nullptr;
}

void UserDefaults::remove(const std::string& key) {
    ensureLoaded();
    if (values_.erase(key) > 0)
        dirty_ = true;
}

bool UserDefaults::flush() {
    ensureLoaded();
    return !dirty_ || save();
}

void UserDefaults::reloadFromFile() {
    // Does not go through ensureLoaded(), which could save the pending values instead of dropping
    // them.
    loadedPath_ = storePath();
    load();
}

void UserDefaults::resetStore() {
    // Makes loadedPath_ name the current folder's file before that file is deleted.
    ensureLoaded();
    FileUtils::shared().removeFile(loadedPath_);
    values_.clear();
    dirty_ = false;
}

} // namespace engine
