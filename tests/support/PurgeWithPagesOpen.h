#pragma once

// Every window, variant, tab and part a folder registers, opened one at a time as a full-screen
// window, then the game state purged: which of them showed records of the store (a screen with a
// purge watch on the stage), and which of those stayed on the stage after the purge.

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "records/GlobalDataHelper.h"
#include "tests/support/ScreenFixture.h"
#include "ui/SceneManager.h"
#include "ui/StorePurgeWatch.h"
#include "data/WindowRegistry.h"

#include <functional>
#include <string>
#include <vector>

namespace testsupport {

struct PurgeResult {
    // The entries that showed records ("window 4210", "tab 4231", "part LingjiangLayer", ...).
    std::vector<std::string> watched;
    // The entries whose screens were still on the stage after the purge.
    std::vector<std::string> stayed;
    // The entries opened that showed no records.
    std::vector<std::string> unwatched;
};

inline std::string entryName(const WindowRegistry::Entry& entry) {
    std::string name = WindowRegistry::kindName(entry.kind);
    if (entry.kind == WindowRegistry::Entry::Kind::Part)
        return name + " " + entry.name;
    name += " " + std::to_string(entry.id);
    if (entry.kind == WindowRegistry::Entry::Kind::Variant)
        name += "/" + std::to_string(entry.variant);
    return name;
}

// `registerFolder` fills the registry with the folder's entries alone, to list them; the game's
// whole registry (`registerGame`) is back in place before each one is opened.
// `openWindow` opens a function id as the game does (the fixture's openWindow).
inline PurgeResult purgeWithEachPageOpen(FrameDriver& driver, const std::function<void(int)>& openWindow,
                                         const std::function<void()>& registerFolder,
                                         const std::function<void()>& registerGame) {
    WindowRegistry& registry = WindowRegistry::shared();
    registry.resetForTests();
    registerFolder();
    const std::vector<WindowRegistry::Entry> entries = registry.entries();
    registry.resetForTests();
    registerGame();
    PurgeResult result;
    SceneManager* scenes = SceneManager::sharedSceneManager();
    for (const WindowRegistry::Entry& entry : entries) {
        using Kind = WindowRegistry::Entry::Kind;
        engine::Node* made = nullptr;
        switch (entry.kind) {
        case Kind::Window:
            openWindow(entry.id);
            break;
        case Kind::Variant:
            made = registry.createWindowVariant(entry.id, entry.variant);
            break;
        case Kind::Tab:
            made = registry.createTab(entry.id);
            break;
        case Kind::Part:
            made = registry.createPart(entry.name, nullptr, 0);
            break;
        default:
            continue;
        }
        if (made && !made->parent())
            scenes->openFullScreenLayer(made, 0);
        driver.step();
        if (StorePurgeWatch::runningScreens().empty()) {
            result.unwatched.push_back(entryName(entry));
            scenes->closeFullScreenLayer();
            scenes->removeFuncLayer();
            driver.step();
            continue;
        }
        result.watched.push_back(entryName(entry));
        GlobalDataHelper::purgeGlobalData();
        driver.step();
        if (!StorePurgeWatch::runningScreens().empty())
            result.stayed.push_back(entryName(entry));
        for (engine::Node* left : StorePurgeWatch::runningScreens())
            left->removeFromParent();
        scenes->closeFullScreenLayer();
        scenes->removeFuncLayer();
        driver.step();
    }
    return result;
}

} // namespace testsupport
