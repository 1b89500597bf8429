// The guard of a spending request on a real connection: the request reaches the test server once
// until its answer, whatever answers it (its reply, its refused reply, an error notice naming it, the
// push that answers a request without a reply), and nothing else answers it.
#include "net/SpendGuard.h"

#include "net/MessageCenter.h"
#include "net/Replies.h"
#include "tests/support/ScreenFixture.h"
#include "tests/support/SpendOnce.h"
#include "vip.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class SpendGuardTest : public testsupport::ScreenTest {
protected:
    static game::GVIP::Msg_320_8 tier(int type) {
        game::GVIP::Msg_320_8 request;
        request.set_type(type);
        return request;
    }
};

TEST_F(SpendGuardTest, OneRequestUntilItsAnswer) {
    struct Case {
        const char* answer;
        std::function<void()> deliver;
        bool clears;
    };
    const Case cases[] = {
        {"the reply", [this] { replyBytes(320, 8, ""); }, true},
        {"the refused reply", [this] { replyBytes(320, 8, "", Replies::kRefusedState); }, true},
        {"a notice without a reply", [this] { reply(2, 1, testsupport::refusalNotice(320, 8)); }, true},
        {"a notice and its refused reply",
         [this] {
             reply(2, 1, testsupport::refusalNotice(320, 8, 1));
             testsupport::drainReplies(driver);
         },
         true},
        {"a notice of another request", [this] { reply(2, 1, testsupport::refusalNotice(320, 4)); },
         false},
        {"the reply of another request", [this] { replyBytes(320, 4, ""); }, false},
        {"a notice of the pair not read", [this] { replyBytes(2, 1, "\xff\xff"); }, false},
    };
    connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        SpendGuard guard(320, 8, "Buyer");
        const std::size_t before = sent(320, 8).size();
        EXPECT_TRUE(guard.send(tier(2), Loading::Quick));
        EXPECT_TRUE(guard.pending());
        EXPECT_FALSE(guard.send(tier(3), Loading::Quick));
        testsupport::outlastLoadingBox(driver, scene());
        EXPECT_FALSE(guard.send(tier(3), Loading::Quick));
        EXPECT_EQ(before + 1, sent(320, 8).size());
        EXPECT_TRUE(log.contains("Buyer: (320, 8) is still waiting for its answer"));

        c.deliver();
        EXPECT_EQ(!c.clears, guard.pending());
        EXPECT_EQ(c.clears, guard.send(tier(1), Loading::None));
        EXPECT_EQ(before + (c.clears ? 2 : 1), sent(320, 8).size());
    }
}

TEST_F(SpendGuardTest, ARequestWithoutReplyIsAnsweredByItsPush) {
    connect();
    SpendGuard guard(320, 8, "VipMainLayer");
    guard.answeredBy(20, 15);
    ASSERT_TRUE(guard.send(tier(1), Loading::None));
    replyBytes(20, 15, "");
    EXPECT_FALSE(guard.pending());
    ASSERT_TRUE(guard.send(tier(1), Loading::None));
    reply(2, 1, testsupport::refusalNotice(320, 8));
    EXPECT_FALSE(guard.pending());
    EXPECT_EQ(2u, sent(320, 8).size());
}

// A push that differs from the guard's own pair in one number only answers it as well: the pair it
// was given, not any push of that module.
TEST_F(SpendGuardTest, APushThatDiffersFromItsPairInOneNumberAnswersIt) {
    struct Case {
        const char* what;
        int answerModule;
        int answerCommand;
        int otherCommand; // another push of the answer's module
    };
    const Case cases[] = {
        {"the command only", 320, 9, 10},
        {"the module only", 20, 8, 15},
    };
    connect();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SpendGuard guard(320, 8, "Buyer");
        guard.answeredBy(c.answerModule, c.answerCommand);
        const std::size_t before = sent(320, 8).size();
        ASSERT_TRUE(guard.send(tier(1), Loading::None));
        replyBytes(c.answerModule, c.otherCommand, "");
        EXPECT_TRUE(guard.pending());
        EXPECT_FALSE(guard.send(tier(1), Loading::None));

        replyBytes(c.answerModule, c.answerCommand, "");
        EXPECT_FALSE(guard.pending());
        EXPECT_TRUE(guard.send(tier(1), Loading::None));
        EXPECT_EQ(before + 2, sent(320, 8).size());
        replyBytes(c.answerModule, c.answerCommand, "");
        EXPECT_FALSE(guard.pending());
    }
}

TEST_F(SpendGuardTest, ASendThatFailsLeavesItUnarmedAndAGoneGuardIsForgotten) {
    // No connection: nothing reaches a server, no answer will come.
    SpendGuard offline(320, 8, "Buyer");
    EXPECT_FALSE(offline.send(tier(1), Loading::Quick));
    EXPECT_FALSE(offline.pending());

    connect();
    {
        SpendGuard guard(320, 8, "Buyer");
        ASSERT_TRUE(guard.send(Loading::None));
        EXPECT_TRUE(guard.pending());
        EXPECT_EQ(1u, MessageCenter::shared()->observersFor(Replies::idOf(320, 8)).size());
    }
    EXPECT_TRUE(MessageCenter::shared()->observersFor(Replies::idOf(320, 8)).empty());
    replyBytes(320, 8, "");
}

} // namespace
