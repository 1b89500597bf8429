#include "app/GameWindows.h"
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
