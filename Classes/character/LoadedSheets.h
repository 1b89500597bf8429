#pragma once

#include <string>
#include <vector>

// The sprite sheets a page loaded, released exactly once each when the page lets go of them (on
// leaving the scene) or when the holder goes: a page never releases a sheet it did not load.
class LoadedSheets {
public:
    LoadedSheets() = default;
    LoadedSheets(const LoadedSheets&) = delete;
    LoadedSheets& operator=(const LoadedSheets&) = delete;
    ~LoadedSheets() { releaseAll(); }

    // Loads the sheet once; a second load of the same name while held does nothing.
    void load(const std::string& name);
    void releaseAll();
    bool holds(const std::string& name) const;
    const std::vector<std::string>& names() const { return names_; }

private:
    std::vector<std::string> names_;
};
