// A purge of the game state (a new connection, the way back to login) with a page of the activities
// open: every page that shows records of the store closes with it.

#include "activities/ActivitiesWindows.h"
#include "app/GameWindows.h"
#include "tests/activities/ActivitiesFixture.h"
#include "tests/support/PurgeWithPagesOpen.h"

#include <gtest/gtest.h>

namespace {

using namespace activitiestest;

class PurgeClosesPagesTest : public ActivitiesTest {};

TEST_F(PurgeClosesPagesTest, EveryPageThatShowsRecordsCloses) {
    connect();
    const testsupport::PurgeResult result = testsupport::purgeWithEachPageOpen(
        driver, [this](int id) { openWindow(id); }, [] { ActivitiesWindows::registerAll(); },
        [] { GameWindows::registerAll(); });
    // The pages that show records of the store: each was on the stage, and each closed.
    EXPECT_EQ((std::vector<std::string>{"window 3610",
                                        "window 3660",
                                        "window 3670",
                                        "window 3680",
                                        "window 4210",
                                        "window 4220",
                                        "window 4230",
                                        "window 4240",
                                        "window 4502",
                                        "window 7100",
                                        "window 7101",
                                        "window 7500",
                                        "window 7900",
                                        "window 8700",
                                        "window 8820",
                                        "window 8850",
                                        "variant 4220/5",
                                        "tab 46",
                                        "tab 47",
                                        "tab 2140",
                                        "tab 2150",
                                        "tab 2160",
                                        "tab 4251",
                                        "tab 4252",
                                        "tab 4253",
                                        "tab 4254",
                                        "tab 4255",
                                        "part HangInfoLayer",
                                        "part LingjiangLayer",
                                        "part LoginAwardLayer",
                                        "part RewardTaskMainLayer"}),
              result.watched);
    // The others hold nothing of the store: the achievement page (two empty panels), the fishing screen (its own lists)
    // and the idle pill choice.
    EXPECT_EQ((std::vector<std::string>{"window 1180", "window 9200", "part ActiveHangLayer"}), result.unwatched);
    EXPECT_EQ(std::vector<std::string>{}, result.stayed);
}

} // namespace
