// The replies table of a screen: registration on enter and exit, decoding into the row's message,
// the undecodable-body line in each spelling, the refused state, a handler that closes its screen, and
// the actions a row runs before every reply and on a refusal, and a refused reply that reaches a
// handler only on a row that takes it.
#include "net/Replies.h"

#include "award.pb.h"
#include "engine/scene/Node.h"
#include "net/MessageCenter.h"
#include "task.pb.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A screen whose handlers do nothing but append a text to seen, so a test can compare which
// handlers ran, in which order and with which decoded values. The rows exist from construction on,
// but no reply reaches them until a test calls replies.enter().
class Screen : public engine::Node {
public:
    // The four rows differ on purpose: 250/7 has the default parse line, 250/8 its own wording,
    // 160/5 its own refusal line, and 160/6 no message type. The %s is filled with the message
    // type, which gives "parse game::GAward::Msg_250_8_ error!".
    Screen() {
        replies.on(250, 7, this, &Screen::onActiveness);
        replies.on(250, 8, this, &Screen::onClaim).parseLog("parse %s error!");
        replies.on(160, 5, this, &Screen::onGoal).whenRefused("Screen: refused");
        replies.on(160, 6, this, &Screen::onBare);
    }
    void onActiveness(const game::GAward::Msg_250_7_& m) { seen.push_back("active " + std::to_string(m.activevalue())); }
    void onClaim(const game::GAward::Msg_250_8_& m) { seen.push_back("claim " + std::to_string(m.awardlist_size())); }
    // This form of handler takes the decoded message and the response it came in, so the state
    // stays readable: target 3 sent with state 2 is recorded as "goal 3 state 2".
    void onGoal(const game::GTask::Msg_160_5_& m, const ResponseData& r) {
        seen.push_back("goal " + std::to_string(m.targetid()) + " state " + std::to_string(r.getState()));
        // Must stay the last statement: once the reference is gone, seen and the other members no
        // longer exist.
        if (closeOnGoal)
            release(); // the last reference: the screen and its table go during the handler
    }
    // Not registered by the constructor. Tests that need 160/1 add the row themselves, each with
    // different refusal options.
    void onAccepted(const game::GTask::Msg_160_1_&) { seen.push_back("accepted"); }
    // With no message type in the signature there is nothing to decode, so any body gets here:
    // "xyz" is recorded as "bare 3".
    void onBare(const ResponseData& r) { seen.push_back("bare " + std::to_string(r.getLen())); }

    Replies replies;
    std::vector<std::string> seen;
    bool closeOnGoal = false;
};

// Passes the response straight to dealMessage, with no queue or frame loop, so the handlers have
// run when this returns and tests can check seen at once. The local reference keeps the response
// alive during the call.
void dispatch(int module, int command, const std::string& body, int state = 0) {
    auto response = engine::makeRetained<ResponseData>(module, command, state, body);
    MessageCenter::shared()->dealMessage(response.get());
}

class RepliesTest : public ::testing::Test {
protected:
    // MessageCenter is shared by the whole process, so observers left by one test would otherwise
    // receive the replies of the next.
    ~RepliesTest() override { MessageCenter::shared()->removeAllMessage(); }
    testsupport::LogCapture log;
};

TEST_F(RepliesTest, RegistersWhileEnteredAndDecodes) {
    auto screen = engine::makeRetained<Screen>();
    game::GAward::Msg_250_7_ active;
    active.set_activevalue(35);
    dispatch(250, 7, active.SerializeAsString());
    EXPECT_TRUE(screen->seen.empty()) << "nothing is registered before enter";

    screen->replies.enter();
    // An observer id is module * 10000 + command: 250 and 7 give 2500007, 160 and 5 give 1600005.
    for (int id : {2500007, 2500008, 1600005, 1600006})
        EXPECT_EQ(1u, MessageCenter::shared()->observersFor(id).size()) << id;
    dispatch(250, 7, active.SerializeAsString());
    dispatch(160, 6, "xyz");
    game::GTask::Msg_160_5_ goal;
    goal.set_targetid(3);
    // State 2 is not the refused state, so the row's refusal line stays out of it and the handler
    // runs.
    dispatch(160, 5, goal.SerializeAsString(), 2);
    EXPECT_EQ((std::vector<std::string>{"active 35", "bare 3", "goal 3 state 2"}), screen->seen);

    screen->replies.exit();
    EXPECT_TRUE(MessageCenter::shared()->observersFor(2500007).empty());
    dispatch(250, 7, active.SerializeAsString());
    EXPECT_EQ(3u, screen->seen.size());
}

TEST_F(RepliesTest, UndecodableAndRefusedRepliesGoNoFurther) {
    auto screen = engine::makeRetained<Screen>();
    screen->replies.enter();
    // Every 0xff byte has the varint continuation bit set, so the first field tag never ends and
    // no message type can decode this body.
    const std::string junk("\xff\xff\xff", 3);
    struct Case {
        int module, command, state;
        const char* line;
    };
    // The last case sends the same junk in the refused state and expects the refusal line alone:
    // the state is judged before the body is decoded.
    const Case cases[] = {
        {250, 7, 0, "parse game::GAward::Msg_250_7_ error"},
        {250, 8, 0, "parse game::GAward::Msg_250_8_ error!"},
        {160, 5, 0, "parse game::GTask::Msg_160_5_ error"},
        {160, 5, Replies::kRefusedState, "Screen: refused"},
    };
    for (const Case& c : cases) {
        log.clear();
        dispatch(c.module, c.command, junk, c.state);
        // The whole list is compared, so a second line for the same reply fails as well.
        EXPECT_EQ(std::vector<std::string>{c.line}, log.lines()) << c.line;
    }
    EXPECT_TRUE(screen->seen.empty());
}

// A refused reply with a body that decodes is no success: a row that does not say what a refusal
// does drops it with one line naming the screen and the reply, and a row that reads the state itself
// gets it only when it says so.
TEST_F(RepliesTest, ARefusedReplyReachesOnlyARowThatTakesIt) {
    auto screen = engine::makeRetained<Screen>();
    // Added before enter(), like the rows of the constructor. alsoRefused lets the handler run on
    // a refused reply too.
    screen->replies.on(160, 1, screen.get(), &Screen::onAccepted).alsoRefused();
    screen->replies.enter();
    game::GAward::Msg_250_7_ active;
    active.set_activevalue(35);
    game::GTask::Msg_160_5_ goal;
    goal.set_targetid(3);
    struct Case {
        int module, command;
        std::string body;
        std::vector<std::string> lines;
        std::vector<std::string> seen;
        Replies::Refusal refusal;
    };
    // The first two rows say nothing about refusals and are dropped, 160/5 logs its own line in
    // place of the general one, and 160/1 takes the reply without any line. Its empty body decodes
    // to a message with no field set.
    const Case cases[] = {
        {250, 7, active.SerializeAsString(), {"Screen: refused reply 250/7 dropped"}, {}, Replies::Refusal::Dropped},
        {160, 6, "xyz", {"Screen: refused reply 160/6 dropped"}, {}, Replies::Refusal::Dropped},
        {160, 5, goal.SerializeAsString(), {"Screen: refused"}, {}, Replies::Refusal::Logged},
        {160, 1, "", {}, {"accepted"}, Replies::Refusal::Handled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.module) + "/" + std::to_string(c.command));
        log.clear();
        screen->seen.clear();
        dispatch(c.module, c.command, c.body, Replies::kRefusedState);
        EXPECT_EQ(c.lines, log.lines());
        EXPECT_EQ(c.seen, screen->seen);
        EXPECT_EQ(c.refusal, screen->replies.refusalOf(c.module, c.command));
    }
    // The name is the bare class name although Screen sits in an unnamed namespace. It is the
    // prefix of the dropped lines above.
    EXPECT_EQ("Screen", screen->replies.screenName());
}

TEST_F(RepliesTest, AHandlerMayCloseItsScreen) {
    // A plain new leaves one reference, which the handler gives up. A retaining holder as in the
    // other tests would release the screen a second time.
    auto* screen = new Screen();
    screen->closeOnGoal = true;
    screen->replies.enter();
    game::GTask::Msg_160_5_ goal;
    goal.set_targetid(1);
    dispatch(160, 5, goal.SerializeAsString());
    // Nobody called exit(): the table took its rows out while it was destroyed with the screen.
    EXPECT_TRUE(MessageCenter::shared()->observersFor(1600005).empty());
}

TEST_F(RepliesTest, ActionsRunBeforeEveryReplyAndOnARefusal) {
    auto* screen = new Screen();
    std::vector<std::string> actions;
    // The lambdas hold actions by reference and screen as a plain pointer, so actions has to
    // outlive the last dispatch, and holding the row does not keep the screen alive.
    screen->replies.on(160, 1, screen, &Screen::onAccepted)
        .before([&actions] { actions.push_back("before"); })
        .whenRefused("Screen: not accepted", [screen, &actions] {
            actions.push_back("refused");
            screen->release(); // the refusal closes the screen
        });
    screen->replies.enter();
    dispatch(160, 1, game::GTask::Msg_160_1_().SerializeAsString());
    log.clear();
    // The before action runs, then decoding fails and the handler is skipped, so seen still holds
    // the one "accepted" of the first reply.
    dispatch(160, 1, std::string("\xff\xff\xff", 3));
    EXPECT_EQ(std::vector<std::string>{"parse game::GTask::Msg_160_1_ error"}, log.lines());
    EXPECT_EQ((std::vector<std::string>{"before", "before"}), actions) << "also before a body that does not decode";
    EXPECT_EQ(std::vector<std::string>{"accepted"}, screen->seen);

    log.clear();
    // The screen is destroyed during this dispatch, so the checks after it read the log, actions
    // and MessageCenter but never screen.
    dispatch(160, 1, "", Replies::kRefusedState);
    EXPECT_EQ(std::vector<std::string>{"Screen: not accepted"}, log.lines());
    EXPECT_EQ((std::vector<std::string>{"before", "before", "before", "refused"}), actions);
    EXPECT_TRUE(MessageCenter::shared()->observersFor(1600001).empty());
}

} // namespace
