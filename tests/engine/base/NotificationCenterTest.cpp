/*
 * Tests how the notification center delivers posts: order, sender filters, observers that change
 * during a post, the posted object's lifetime, and posts from other threads. An observer is
 * registered under a target address and a name, and observe() records in calls who was reached.
 * post() runs the handlers before it returns, while the calls for other threads go through
 * MainThreadQueue and reach the handlers when that is drained. The center and the queue are
 * shared, so the fixture drains the queue first and removes its observers at the end.
 */
#include "engine/base/NotificationCenter.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/base/Values.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

using engine::NotificationCenter;
using engine::RefCounted;

const std::string kName = "NotificationCenterTest_event";

struct Counted : RefCounted {
    static int alive;
    Counted() { ++alive; }
    ~Counted() override { --alive; }
};
int Counted::alive = 0;

class Notifications : public ::testing::Test {
public:
    void SetUp() override {
        engine::MainThreadQueue::shared().drain();
        Counted::alive = 0;
    }
    void TearDown() override {
        // The handlers capture the fixture and locals of the test, so none may stay registered in
        // the shared center once the test is over.
        for (const int& target : targets)
            center.removeAllObservers(&target);
        engine::ReleasePool::shared().drain();
        EXPECT_EQ(center.observerCount(kName), 0u);
        EXPECT_EQ(Counted::alive, 0);
    }
    // Observer `i` appends its number to `calls`.
    void observe(int i, RefCounted* filter = nullptr) {
        center.addObserver(
            &targets[i], kName, [this, i](RefCounted*) { calls.push_back(i); }, filter);
    }

    NotificationCenter& center = NotificationCenter::shared();
    // Only the addresses matter: each element stands for one target, and its value is never read.
    int targets[6] = {};
    std::vector<int> calls;
};

TEST_F(Notifications, DeliversInRegistrationOrderWithTheObject) {
    RefCounted* seen = nullptr;
    observe(0);
    center.addObserver(&targets[1], kName, [&](RefCounted* object) { seen = object; });
    observe(2);
    // The refused call leaves the first handler in place, which is why 0 still appears in calls
    // below.
    EXPECT_FALSE(center.addObserver(&targets[0], kName, [](RefCounted*) {})); // one per target and name

    engine::StringValue text("4");
    center.post(kName, &text);
    center.post("NotificationCenterTest_other", &text);
    EXPECT_EQ(calls, (std::vector<int>{0, 2}));
    EXPECT_EQ(seen, &text);

    center.removeObserver(&targets[0], kName);
    // A post without an object hands the handlers null, so seen changes back from the text.
    center.post(kName);
    EXPECT_EQ(calls, (std::vector<int>{0, 2, 2}));
    EXPECT_EQ(seen, nullptr);
}

TEST_F(Notifications, SenderFilterLetsOnlyThatObjectThrough) {
    engine::StringValue mine("a"), other("b");
    observe(0, &mine);
    observe(1);
    // The unfiltered observer 1 hears all three posts. Observer 0 hears only the one with mine,
    // and a post without an object does not pass its filter either.
    center.post(kName, &other);
    center.post(kName, &mine);
    center.post(kName);
    EXPECT_EQ(calls, (std::vector<int>{1, 0, 1, 1}));
}

// What a handler does to the observer list in the middle of a post, and who is called.
TEST_F(Notifications, ObserversChangingDuringAPostTakeEffectSafely) {
    // The change runs inside the handler of observer 1 during the first post; the two lists hold
    // who is called in that post and in the next.
    struct Case {
        const char* what;
        std::function<void(Notifications&)> changeInObserver1;
        std::vector<int> firstPost;
        std::vector<int> secondPost;
    };
    // An observer removed during a post is not called any more in it, and one added waits for the
    // next post. Removing observer 2 and adding it back makes a new registration, so the first
    // post stops at 0, 1 and the second gives 0, 1, 2.
    const Case cases[] = {
        {"removes a later observer",
         [](Notifications& t) { t.center.removeObserver(&t.targets[2], kName); },
         {0, 1},
         {0, 1}},
        {"removes itself", [](Notifications& t) { t.center.removeObserver(&t.targets[1], kName); }, {0, 1, 2}, {0, 2}},
        {"removes an earlier observer",
         [](Notifications& t) { t.center.removeObserver(&t.targets[0], kName); },
         {0, 1, 2},
         {1, 2}},
        {"adds an observer", [](Notifications& t) { t.observe(3); }, {0, 1, 2}, {0, 1, 2, 3}},
        {"removes every observer of a target",
         [](Notifications& t) { t.center.removeAllObservers(&t.targets[2]); },
         {0, 1},
         {0, 1}},
        {"removes and adds back a later one",
         [](Notifications& t) {
             t.center.removeObserver(&t.targets[2], kName);
             t.observe(2);
         },
         {0, 1},
         {0, 1, 2}},
    };
    for (const Case& c : cases) {
        calls.clear();
        // The case before may have left observer 3 or a changed set behind, so each case starts
        // from an empty list.
        for (const int& target : targets)
            center.removeAllObservers(&target);
        bool changed = false;
        observe(0);
        center.addObserver(&targets[1], kName, [&](RefCounted*) {
            calls.push_back(1);
            // The change is made once only. Repeated in the second post, the remove-and-add case
            // would miss observer 2 there as well.
            if (!changed) {
                changed = true;
                c.changeInObserver1(*this);
            }
        });
        observe(2);

        center.post(kName);
        EXPECT_EQ(calls, c.firstPost) << c.what;
        calls.clear();
        center.post(kName);
        EXPECT_EQ(calls, c.secondPost) << c.what;
    }
}

// The first handler drops the only reference in the middle of the post, yet the second still finds
// the object alive. So the post holds a reference of its own until the handlers are done, and the
// object dies with it.
TEST_F(Notifications, ObjectOutlivesAnObserverThatDropsIt) {
    auto* object = new Counted();
    center.addObserver(&targets[0], kName, [](RefCounted* o) { o->release(); });
    // -1 is no possible count, so it would show that the second handler never ran.
    int laterAlive = -1;
    center.addObserver(&targets[1], kName, [&](RefCounted*) { laterAlive = Counted::alive; });
    center.post(kName, object);
    EXPECT_EQ(laterAlive, 1);
    EXPECT_EQ(Counted::alive, 0);
}

TEST_F(Notifications, PostsFromOtherThreadsArriveAtTheNextDrain) {
    std::vector<std::string> received;
    std::vector<std::thread::id> threads;
    center.addObserver(&targets[0], kName, [&](RefCounted* object) {
        received.push_back(static_cast<engine::StringValue*>(object)->text());
        threads.push_back(std::this_thread::get_id());
    });

    const int perThread = 200;
    std::vector<std::thread> senders;
    for (int t = 0; t < 4; ++t)
        senders.emplace_back([t] {
            for (int i = 0; i < perThread; ++i) {
                // The sender's reference ends with each turn of the loop, before the drain, so the
                // queued post must keep the object alive itself.
                auto text = engine::makeRetained<engine::StringValue>(std::to_string(t) + ":" + std::to_string(i));
                NotificationCenter::shared().postFromAnyThread(kName, text.get());
            }
            NotificationCenter::shared().postTextFromAnyThread(kName, std::to_string(t) + ":end");
        });
    for (auto& sender : senders)
        sender.join();
    // The senders have finished, but nothing is delivered until this thread drains the queue.
    EXPECT_TRUE(received.empty());

    engine::MainThreadQueue::shared().drain();
    // Each of the 4 senders posts 200 numbers and one "end", 804 in all.
    ASSERT_EQ(received.size(), 4u * (perThread + 1));
    int next[4] = {};
    // The digit before the colon names the sender. Its texts must come as 0 to 199 and then "end",
    // while different senders may interleave.
    for (const std::string& text : received) {
        int t = text[0] - '0';
        std::string expected =
            std::to_string(t) + ":" + (next[t] < perThread ? std::to_string(next[t]) : std::string("end"));
        EXPECT_EQ(text, expected);
        ++next[t];
    }
    for (std::thread::id id : threads)
        EXPECT_EQ(id, std::this_thread::get_id());
}

} // namespace
