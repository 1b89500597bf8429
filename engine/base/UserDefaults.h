#pragma once

#include <map>
#include <string>

namespace engine {

// The user-defaults store: small persisted settings by key, kept as the XML
// file "userdefaults.xml" in the writable folder. Values are held in memory and
// written by flush(); the file is (re)loaded on first use and whenever the
// writable folder changes (unflushed values of the previous folder are written
// there first). Main thread only.
class UserDefaults {
public:
    static constexpr const char* kFileName = "userdefaults.xml";

    static UserDefaults& shared();

    // Readers give the fallback when the key is absent or its stored text is not
    // of that kind.
    int getInteger(const std::string& key, int fallback = 0);
    std::string getString(const std::string& key, const std::string& fallback = std::string());
    bool getBool(const std::string& key, bool fallback = false);
    float getFloat(const std::string& key, float fallback = 0);
    double getDouble(const std::string& key, double fallback = 0);

    void setInteger(const std::string& key, int value);
    void setString(const std::string& key, const std::string& value);
    void setBool(const std::string& key, bool value);
    void setFloat(const std::string& key, float value);
    void setDouble(const std::string& key, double value);

    bool has(const std::string& key);
    void remove(const std::string& key);

    // Writes the store to its file when something changed since the last write.
    // False (with a log line) when the file could not be written.
    bool flush();
    // Deletes the store's file and carries on with an empty store.
    void resetStore();
    // Forgets the values not yet flushed and reads the file again, as the next start of the
    // program would see it.
    void reloadFromFile();
    // Full path of the store's file in the current writable folder.
    std::string storePath() const;

private:
    UserDefaults() = default;
    void ensureLoaded();
    void load();
    bool save();
    const std::string* find(const std::string& key);
    void put(const std::string& key, std::string text);

    std::map<std::string, std::string> values_;
    std::string loadedPath_;
    bool loaded_ = false;
    bool dirty_ = false;
};

} // namespace engine
