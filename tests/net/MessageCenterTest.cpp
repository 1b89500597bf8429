/*
 * Checks who is called, in which order and on which tick, when responses pass through the shared
 * message centre. A response takes one of two ways: dispatch() hands it straight to dealMessage,
 * while addMessage queues it until a frame step takes it. The recorders write into one common
 * journal, which makes the order between observers visible. Identifiers join module and command as
 * module * 10000 + command, so 160 and 4 give 1600004. The centre outlives each test, so the tests
 * take their registrations back at the end.
 */
#include "net/MessageCenter.h"
#include "net/NetObserver.h"
#include "net/ResponseData.h"

#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Records each call as "<name>:<module>,<command>" in a shared journal and runs an optional action.
class Recorder : public NetObserver {
public:
    // The journal is held by reference and has to outlive the recorder.
    Recorder(std::string name, std::vector<std::string>& journal) : name_(std::move(name)), journal_(journal) {}
    // The entry is written before the action runs, so an action can extend its own entry through
    // journal.back(), and the entry stands even if the action removes this observer.
    void updateViewForMessage(ResponseData* response) override {
        journal_.push_back(name_ + ":" + std::to_string(response->getEvent1()) + "," +
                           std::to_string(response->getEvent2()));
        if (action)
            action(response);
    }
    std::function<void(ResponseData*)> action;

private:
    std::string name_;
    std::vector<std::string>& journal_;
};

class MessageCenterTest : public ::testing::Test {
protected:
    // Clears queued work only; registrations are left to the tests themselves.
    void SetUp() override { center->removeAllMessage(); }
    void TearDown() override {
        center->removeAllMessage();
        center->setPreDispatch(nullptr);
    }
    // Bypasses the queue, so the journal can be checked as soon as this returns. The response
    // lives on the stack and is gone after the call; an observer must not keep the pointer.
    void dispatch(int module, int command) {
        ResponseData response(module, command, std::string());
        center->dealMessage(&response);
    }

    testsupport::FrameDriver frames;
    MessageCenter* center = MessageCenter::shared();
    // Declared ahead of the recorders because they bind to it when they are built.
    std::vector<std::string> journal;
    Recorder a{"A", journal};
    Recorder b{"B", journal};
    Recorder c{"C", journal};
};

TEST_F(MessageCenterTest, ObserversAreCalledInRegistrationOrderOncePerResponse) {
    center->addNetObserver(&a, 1600004, 1600005, 0);
    center->addNetObserver(&b, 1600004, 0);
    center->addNetObserver(&c, 1600005, 0, 1600004); // the 0 ends the list
    dispatch(160, 4);
    EXPECT_EQ((std::vector<std::string>{"A:160,4", "B:160,4"}), journal);

    journal.clear();
    center->addNetObserver(&a, 1600004, 0); // registering again moves A behind B, never twice
    dispatch(160, 4);
    dispatch(160, 5);
    dispatch(160, 6); // nobody observes it
    // Registering again changed the order for 1600004 alone. Under 1600005 A keeps its first
    // place, ahead of C.
    EXPECT_EQ((std::vector<std::string>{"B:160,4", "A:160,4", "A:160,5", "C:160,5"}), journal);

    // Every registration, by identifier, in registration order.
    std::vector<std::pair<int, NetObserver*>> ours;
    // The centre is shared by the whole process, so identifiers other than these two are left out
    // of the comparison.
    for (const auto& registration : center->registrations())
        if (registration.first == 1600004 || registration.first == 1600005)
            ours.push_back(registration);
    EXPECT_EQ((std::vector<std::pair<int, NetObserver*>>{{1600004, &b}, {1600004, &a}, {1600005, &a}, {1600005, &c}}),
              ours);

    center->removeNetObserver(&a, 1600004, 1600005, 0);
    center->removeNetObserver(&b, 1600004, 0);
    // C is still registered under 1600005 here, so only the entry for 1600004 has gone.
    EXPECT_FALSE(center->hasEntry(1600004)) << "the last observer removed takes the entry with it";
    journal.clear();
    dispatch(160, 4);
    EXPECT_TRUE(journal.empty());
    center->removeNetObserver(&c, 1600005, 1600099, 0); // an identifier without an entry is ignored
    EXPECT_FALSE(center->hasEntry(1600005));
}

// Each case changes the registrations from inside A's turn. The first journal shows what that does
// to the dispatch already running, the second what a fresh dispatch finds. An observer gets its
// turn in the running dispatch only if it was registered when that began and has not been removed
// since.
TEST_F(MessageCenterTest, RegistrationChangesDuringDispatchApplyToLaterTurnsOnly) {
    struct Case {
        const char* what;
        std::function<void()> actionOfA;
        std::vector<std::string> first;
        std::vector<std::string> second;
    };
    const int id = 200003; // (20, 3)
    const Case cases[] = {
        {"A removes itself: B and C are still called",
         [&] { center->removeNetObserver(&a, id, 0); },
         {"A:20,3", "B:20,3", "C:20,3"},
         {"B:20,3", "C:20,3"}},
        {"A removes C: C is not called",
         [&] { center->removeNetObserver(&c, id, 0); },
         {"A:20,3", "B:20,3"},
         {"A:20,3", "B:20,3"}},
        {"A removes everyone: nobody after A is called",
         [&] {
             center->removeNetObserver(&b, id, 0);
             center->removeNetObserver(&c, id, 0);
             // A drops its own registration last, while its callback is still running; the
             // dispatch has to cope with an entry that vanishes under it.
             center->removeNetObserver(&a, id, 0);
         },
         {"A:20,3"},
         {}},
        {"A removes C and registers it again: C waits for the next response",
         [&] {
             // Removing C forfeits its turn even though it is back before the turn comes. The next
             // case differs: B is registered again without being removed, so it keeps its turn and
             // only its later place changes.
             center->removeNetObserver(&c, id, 0);
             center->addNetObserver(&c, id, 0);
         },
         {"A:20,3", "B:20,3"},
         {"A:20,3", "B:20,3", "C:20,3"}},
        {"A registers B again while B is registered: B stays, moved behind C",
         [&] { center->addNetObserver(&b, id, 0); },
         {"A:20,3", "B:20,3", "C:20,3"},
         {"A:20,3", "C:20,3", "B:20,3"}},
        {"A adds a late observer: it is called from the next response on",
         [&] { center->addNetObserver(&c, id, 0); },
         {"A:20,3", "B:20,3"},
         {"A:20,3", "B:20,3", "C:20,3"}},
    };
    // Every case starts with A, B and, save for the last one, C in that order, and ends with none
    // of them registered.
    for (const Case& test : cases) {
        center->addNetObserver(&a, id, 0);
        center->addNetObserver(&b, id, 0);
        // rfind with position 0 tests for a prefix. The "A adds" case needs C absent at first, so
        // that A's action is what brings it in.
        if (std::string(test.what).rfind("A adds", 0) != 0)
            center->addNetObserver(&c, id, 0);
        a.action = [&](ResponseData*) { test.actionOfA(); };
        journal.clear();
        dispatch(20, 3);
        EXPECT_EQ(test.first, journal) << test.what;
        // The action must not run again, or the second journal would show its effect twice over
        // instead of the registrations the first run left.
        a.action = nullptr;
        journal.clear();
        dispatch(20, 3);
        EXPECT_EQ(test.second, journal) << test.what;
        // Some cases have already removed a recorder; removing it once more does nothing.
        for (Recorder* r : {&a, &b, &c})
            center->removeNetObserver(r, id, 0);
    }
}

// The doomed observer stands between A and B and is destroyed in A's turn, just before its own.
// The test never removes it by hand, so its destruction alone has to clear both identifiers;
// otherwise the dispatch would call through a dangling pointer.
TEST_F(MessageCenterTest, DestroyedObserverIsNeverCalled) {
    auto doomed = std::make_unique<Recorder>("D", journal);
    center->addNetObserver(&a, 300001, 0);
    center->addNetObserver(doomed.get(), 300001, 300002, 0);
    center->addNetObserver(&b, 300001, 0);
    a.action = [&](ResponseData*) { doomed.reset(); };
    dispatch(30, 1);
    EXPECT_EQ((std::vector<std::string>{"A:30,1", "B:30,1"}), journal);
    EXPECT_FALSE(center->hasEntry(300002));
    center->removeNetObserver(&a, 300001, 0);
    center->removeNetObserver(&b, 300001, 0);
}

// The frame loop takes one response per tick, oldest first; the pre-dispatch sees a copy of each
// before the observers do.
TEST_F(MessageCenterTest, EachTickDispatchesOneQueuedResponse) {
    std::vector<std::string> seenFirst;
    // The callback owns the copy it is given and has to release it.
    center->setPreDispatch([&](ResponseData* copy) {
        seenFirst.push_back(std::to_string(copy->getEvent2()) + "=" + copy->getData());
        copy->release();
    });
    center->addNetObserver(&a, 700001, 700002, 700003, 0);
    // Adds the payload to the entry just written, turning "A:70,1" into "A:70,1=x".
    a.action = [&](ResponseData* response) { journal.back() += "=" + response->getData(); };
    center->addMessage(new ResponseData(70, 1, std::string("x")));
    center->addMessage(new ResponseData(70, 2, std::string("y")));
    center->addMessage(new ResponseData(70, 3, std::string("z")));
    // Without an observer this response still uses up a tick of its own and still reaches the
    // pre-dispatch, hence the fourth step and the "9=nobody" entry.
    center->addMessage(new ResponseData(99, 9, std::string("nobody")));
    EXPECT_EQ(4u, center->queuedCount());

    const std::vector<std::string> expected = {"A:70,1=x", "A:70,2=y", "A:70,3=z"};
    for (size_t tick = 1; tick <= 3; ++tick) {
        frames.step();
        // Compares with the first entries of the list, as many as there have been ticks: after
        // tick 2 that is x and y, but not yet z.
        EXPECT_EQ(std::vector<std::string>(expected.begin(), expected.begin() + tick), journal) << "tick " << tick;
    }
    frames.step();
    EXPECT_EQ(0u, center->queuedCount());
    EXPECT_EQ((std::vector<std::string>{"1=x", "2=y", "3=z", "9=nobody"}), seenFirst);
    frames.step(); // an empty queue: nothing happens
    EXPECT_EQ(3u, journal.size());
    center->removeNetObserver(&a, 700001, 700002, 700003, 0);
}

// Tasks run in order with the responses: only once every response queued before them has been
// dispatched; tasks at the head of the queue run in the same tick as the response behind them.
TEST_F(MessageCenterTest, TasksRunInOrderWithResponses) {
    center->addNetObserver(&a, 700001, 700002, 700003, 0);
    // The inner lambda copies the name pointer, because the parameter is gone by the time the task
    // runs. The string literals it points to last for the whole program.
    auto task = [&](const char* name) { return [this, name] { journal.push_back(name); }; };
    center->addMessage(new ResponseData(70, 1, std::string()));
    center->addMessage(new ResponseData(70, 2, std::string()));
    center->addTask(task("t1"));
    center->addTask(task("t2"));
    center->addMessage(new ResponseData(70, 3, std::string()));
    center->addTask(task("t3"));
    EXPECT_EQ(3u, center->queuedCount()) << "tasks are not responses";
    // Tick 2 stops after its response although t1 and t2 are next in line. Tick 3 runs both and
    // then the response behind them. Tick 4 finds only t3, which shows that a task needs no
    // response after it in order to run.
    const std::vector<std::vector<std::string>> afterTick = {
        {"A:70,1"},
        {"A:70,1", "A:70,2"},
        {"A:70,1", "A:70,2", "t1", "t2", "A:70,3"},
        {"A:70,1", "A:70,2", "t1", "t2", "A:70,3", "t3"},
    };
    for (size_t tick = 0; tick < afterTick.size(); ++tick) {
        frames.step();
        EXPECT_EQ(afterTick[tick], journal) << "tick " << tick + 1;
    }
    center->removeNetObserver(&a, 700001, 700002, 700003, 0);
}

TEST_F(MessageCenterTest, RemoveAllMessageDropsUndispatchedResponses) {
    center->addNetObserver(&a, 100001, 0);
    center->addMessage(new ResponseData(10, 1, std::string()));
    center->addTask([&] { journal.push_back("task"); });
    center->addMessage(new ResponseData(10, 1, std::string()));
    center->removeAllMessage();
    // Three steps would be enough for all three queued items, so an empty journal means they were
    // dropped and not merely late.
    frames.steps(3);
    EXPECT_TRUE(journal.empty()) << "responses and tasks are dropped";
    EXPECT_EQ(nullptr, center->getAndRemoveMessage());
    center->removeNetObserver(&a, 100001, 0);
}

TEST(ResponseData, CopiesOwnTheirBytesAndBorrowersDoNot) {
    // The leading zero byte would end a C string at once, so the checks pass only if the length is
    // carried along.
    const char bytes[] = {'\0', 'a', 'b'};
    ResponseData borrowed(2, 1, 1, 3, bytes);
    EXPECT_EQ(std::string(bytes, 3), borrowed.getBuffer());
    EXPECT_EQ("", borrowed.getData()) << "a borrowing record has no own payload";
    EXPECT_EQ(1, borrowed.getState());

    // The copy belongs to the caller, who releases it at the end.
    ResponseData* copy = borrowed.copyWithZone();
    EXPECT_EQ(std::string(bytes, 3), copy->getData());
    // A different address shows that the bytes were duplicated, not just pointed to.
    EXPECT_NE(static_cast<const void*>(bytes), static_cast<const void*>(copy->payloadBytes()));
    EXPECT_EQ(2, copy->getEvent1());
    EXPECT_EQ(1, copy->getEvent2());
    EXPECT_EQ(1, copy->getState());
    EXPECT_EQ(3, copy->getLen());

    ResponseData viewer;
    // copyFrom shares the bytes of its source, as the equal addresses show, so the viewer may be
    // read only until the copy is released.
    viewer.copyFrom(copy);
    EXPECT_EQ(copy->payloadBytes(), viewer.payloadBytes());
    EXPECT_EQ(std::string(bytes, 3), viewer.getBuffer());
    EXPECT_EQ(1, viewer.getState());
    copy->release();
}

} // namespace
