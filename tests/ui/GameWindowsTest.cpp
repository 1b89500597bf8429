#include "app/GameWindows.h"
#include "net/GlobalHandlerViews.h"
#include "ui/WindowRegistry.h"

#include <gtest/gtest.h>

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
