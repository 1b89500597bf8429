/*
 * Checks what a Hook returns and logs while empty, filled and emptied again, and that
 * HookBase::all() lists a hook for as long as it lives.
 */
#include "data/Hook.h"

#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"

namespace {

struct Views {
    Hook<int(int)> twice{"twice", "Doubler"};
    Hook<void()> ping{"ping", "Pinger"};
    // The third text gives the reason a hook stays empty on purpose; ping has none, so its
    // leftEmptyBecause() is null.
    Hook<int()> progress{"progress", "Panel", "the panel has no progress bar"};
};

// Compares addresses without dereferencing hook, so it can be asked about one already destroyed.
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

    // Empty on purpose: the reason, once; an empty hook of an owner not there yet, at every call.
    views.ping();
    // Two calls, two lines: the one made before twice was filled and the one just above.
    EXPECT_EQ(log.count("ping: not available (filled by Pinger)"), 2u);
    EXPECT_EQ(views.progress(), 0);
    EXPECT_EQ(views.progress(), 0);
    EXPECT_EQ(log.count("progress: left empty on purpose by Panel: the panel has no progress bar (said once)"), 1u);
    EXPECT_EQ(log.count("progress: not available"), 0u);
    EXPECT_STREQ(views.progress.leftEmptyBecause(), "the panel has no progress bar");
    EXPECT_EQ(views.ping.leftEmptyBecause(), nullptr);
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
        // The temporary's hooks die at the end of this statement, so views.ping must become empty
        // like them yet keep its own entry in the list.
        views = Views();
        EXPECT_FALSE(views.ping.filled());
        EXPECT_TRUE(listed(&views.ping));
        EXPECT_STREQ(views.ping.name(), "ping");
    }
    EXPECT_FALSE(listed(address));
}
