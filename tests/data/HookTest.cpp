#include "data/Hook.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

namespace {

struct Views {
    Hook<int(int)> twice{"twice", "Doubler"};
    Hook<void()> ping{"ping", "Pinger"};
};

bool listed(const HookBase* hook) {
    const auto hooks = HookBase::all();
    return std::find(hooks.begin(), hooks.end(), hook) != hooks.end();
}

} // namespace

TEST(HookTest, EmptyHookLogsAndReturnsTheDefault) {
    Views views;
    testsupport::LogCapture log;
    EXPECT_EQ(views.twice(4), 0);
    views.ping();
    EXPECT_TRUE(log.contains("twice: not available (filled by Doubler)"));
    EXPECT_TRUE(log.contains("ping: not available (filled by Pinger)"));

    views.twice = [](int v) { return v * 2; };
    EXPECT_TRUE(views.twice.filled());
    EXPECT_EQ(views.twice(4), 8);
    views.twice = nullptr;
    EXPECT_FALSE(views.twice);
}

TEST(HookTest, EveryLiveHookIsListedWithItsNameAndOwner) {
    const HookBase* address = nullptr;
    {
        Views views;
        address = &views.ping;
        ASSERT_TRUE(listed(address));
        EXPECT_STREQ(views.ping.owner(), "Pinger");

        // Resetting a struct of hooks by assignment keeps every hook listed under its own name.
        views.ping = [] {};
        views = Views();
        EXPECT_FALSE(views.ping.filled());
        EXPECT_TRUE(listed(&views.ping));
        EXPECT_STREQ(views.ping.name(), "ping");
    }
    EXPECT_FALSE(listed(address));
}
