#include "app/GameWindows.h"
#include "net/GlobalHandlerViews.h"
#include "data/WindowRegistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// The start-up registration must make the toolkit's frames findable, so a router that opens a
// window in a full-screen frame gets one.
TEST(GameWindows, RegistersTheToolkitFrames) {
    WindowRegistry::shared().resetForTests();
    GameWindows::registerAll();
    EXPECT_TRUE(WindowRegistry::shared().hasPart(WindowRegistry::kFullScreenFrame));
    EXPECT_TRUE(WindowRegistry::shared().hasPart(WindowRegistry::kSubFullScreenFrame));
    EXPECT_TRUE(WindowRegistry::shared().hasPart(WindowRegistry::kFuncFullScreenFrame));
    WindowRegistry::shared().resetForTests();
}

// The scene manager answers the global handlers from the start: level-up, power change, new
// items, idle end and the team return are not left to log "no owner".
TEST(GameWindows, InstallsTheSceneManagersHooks) {
    GlobalHandlerViews& views = GlobalHandlerViews::shared();
    views.reset();
    GameWindows::registerAll();
    EXPECT_TRUE(views.playLevelupAnimation && views.playZhanliAnimation && views.checkPackQuickTip &&
                views.showPackQuickTip && views.exitHangByClient && views.goBackToSceneWithTeamData &&
                views.updateMenoyView && views.updateMainRoleHeadView && views.changePetModel &&
                views.changeHorseModel);
    views.reset();
    WindowRegistry::shared().resetForTests();
}

// The registry lists what it holds, kind by kind, so that a run over every window can be made
// from it.
TEST(WindowRegistryEntries, ListsEveryKindWithItsKeys) {
    WindowRegistry& registry = WindowRegistry::shared();
    registry.resetForTests();
    EXPECT_TRUE(registry.entries().empty());
    auto none = []() -> engine::Node* { return nullptr; };
    registry.registerWindow(20, none, 7);
    registry.registerWindow(10, none);
    registry.registerWindowVariant(20, 5, none);
    registry.registerTab(3, none);
    registry.registerPart("B", [](engine::Node*, int) -> engine::Node* { return nullptr; });
    registry.registerPart("A", [](engine::Node*, int) -> engine::Node* { return nullptr; });
    registry.registerItemPage([](int, int, BagObject*, int) -> engine::Node* { return nullptr; });
    registry.registerPairPart("P", [](int, int) -> engine::Node* { return nullptr; });
    registry.registerRolePart("R", [](long long) -> engine::Node* { return nullptr; });
    registry.registerWindow(10, none, 2); // registered again: listed once, as last registered

    std::vector<std::string> listed;
    for (const WindowRegistry::Entry& entry : registry.entries())
        listed.push_back(std::string(WindowRegistry::kindName(entry.kind)) + " " + std::to_string(entry.id) + " " +
                         std::to_string(entry.variant) + " " + entry.name + " " + std::to_string(entry.frameKind));
    EXPECT_EQ(
        (std::vector<std::string>{"window 10 0  2", "window 20 0  7", "variant 20 5  0", "tab 3 0  0", "part 0 0 A 0",
                                  "part 0 0 B 0", std::string("item-page 0 0 ") + WindowRegistry::kItemInfoPage + " 0",
                                  "pair-part 0 0 P 0", "role-part 0 0 R 0"}),
        listed);
    registry.resetForTests();
}
