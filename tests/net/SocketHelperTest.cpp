/*
 * Drives the connection singleton against real sockets on the loopback address and checks what it
 * sends, receives and reports. A test connects to a scripted server, sends the gateway header and
 * then runs frames by hand, because replies and end events from the receive thread are queued
 * until a frame handles them. The fixture records connection events, while observers record
 * replies. The singleton, its byte counters and several statics live as long as the process, so
 * tests compare counter differences, and teardown ends the connection before it removes the
 * observers. The last test starts fresh processes to check which server is current at startup.
 */
#include "net/SocketHelper.h"

#include "data/ConfigDataHelper.h"
#include "data/ServerClock.h"
#include "data/XDataDictElement.h"
#include "data/XDataDictionary.h"
#include "engine/base/FileUtils.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/UserDefaults.h"
#include "engine/base/Values.h"
#include "main.pb.h"
#include "net/MessageCenter.h"
#include "net/NetObserver.h"
#include "net/ODSocket.h"
#include "net/ResponseData.h"
#include "net/StreamDataOut.h"
#include "ui/SceneManager.h"

#include "tests/support/DesignTables.h"
#include "tests/support/FrameDriver.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"
#include "tools/testserver/Frames.h"
#include "tools/testserver/TestServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <arpa/inet.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;
using testserver::Script;
using testserver::TestServer;

// A numeric address, so connects that use it need no test resolver.
const std::string kHost = "127.0.0.1";

// A port on 127.0.0.1 where nothing listens.
uint16_t closedPort() {
    // The port field stays zero, so bind picks a free port and getsockname reads it back. The
    // socket never listens and is closed before the return, so a connect to that port is refused.
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(fd);
    return ntohs(address.sin_port);
}

// Takes a list and not a C string, so zero bytes such as those of a frame length are kept, and
// values above 0x7F need no cast.
std::string bytes(std::initializer_list<unsigned char> list) {
    return std::string(list.begin(), list.end());
}

// Records each dispatched response with the frame it was dispatched in.
class Observer : public NetObserver {
public:
    // Keeps a reference, so the frame driver has to outlive the observer. The driver is a fixture
    // member and the observers are locals of a test, which gives that order.
    explicit Observer(const testsupport::FrameDriver& frames) : frames_(frames) {}
    void updateViewForMessage(ResponseData* response) override {
        // The frame number is taken at dispatch time; comparing it between neighbours is what
        // shows that two replies did not share a tick.
        seen.push_back({response->getEvent1(), response->getEvent2(), response->getData(), frames_.framesRun()});
    }
    struct Seen {
        int module;
        int command;
        std::string body;
        int frame;
    };
    std::vector<Seen> seen;

private:
    const testsupport::FrameDriver& frames_;
};

// Each test starts with short time-outs, a temporary writable folder and no observers but the
// event recorder. The helper itself is never recreated, so whatever it keeps, such as its byte
// counts, carries over from test to test.
class SocketHelperTest : public ::testing::Test {
protected:
    // The connect and send time-outs of these tests: short, so that a time-out is reached quickly.
    static constexpr int kTimeoutMs = 300;

    void SetUp() override {
        ODSocket::setTimeouts(kTimeoutMs, kTimeoutMs);
        // Redirects files the game writes, among them userdefaults.xml, into the temporary folder
        // of this test.
        engine::FileUtils::shared().setWritablePath(folder.path());
        SceneManager::purgeSceneManager();
        MessageCenter::shared()->removeAllMessage();
        engine::NotificationCenter::shared().addObserver(
            this, SocketHelper::kEventNotification, [this](engine::RefCounted* object) {
                events.push_back(static_cast<int>(engine::valueAsInteger(object, -1)));
                // The same event is also kept as text, so that a test can interleave it with
                // replies in one list and check the order between the two kinds.
                order.push_back("event " + std::to_string(events.back()));
            });
    }
    void TearDown() override {
        // The order matters: close the connection, wait until its threads have ended, then handle
        // what they queued. Only then may the recorder go, since its callback writes into this
        // fixture and would otherwise run after the fixture is destroyed.
        helper->exitConnectThread();
        EXPECT_TRUE(helper->waitForReceiveThreads(5000ms));
        drain();
        engine::NotificationCenter::shared().removeObserver(this, SocketHelper::kEventNotification);
        MessageCenter::shared()->removeAllMessage();
        SceneManager::purgeSceneManager();
        // Resolver and time-outs are static and would carry over into the next test.
        ODSocket::setResolver(nullptr);
        ODSocket::setTimeouts(0, 0);
    }

    // Runs the frame loop until the condition holds; false after the time-out. While nothing is
    // queued for the main thread it waits for the receive thread to queue something.
    bool pumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = 5000ms) {
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        for (;;) {
            // Steps before it tests, so the condition is checked at least once even with a zero
            // time-out.
            frames.step();
            if (condition())
                return true;
            // Computed anew in each round, so the waits together do not exceed the time-out
            // however often something is queued in between.
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left <= 0ms)
                return false;
            // The result is not needed: whether an entry came or the time ran out, the next round
            // runs a frame, checks the condition once more and then looks at the deadline.
            MessageCenter::shared()->waitForEntries(left);
        }
    }
    // Runs the frame loop until everything queued for the main thread has been handled.
    void drain() {
        // A wait of 0 ms only asks whether something is queued. The limit of 1000 frames keeps a
        // queue that refills itself from hanging the test.
        for (int i = 0; i < 1000 && MessageCenter::shared()->waitForEntries(0ms); ++i)
            frames.step();
        // One more frame runs in any case, also when nothing was queued at all.
        frames.step();
    }
    // Once the receive threads have ended, every event they raise has been queued: handle them.
    void settleEnded() {
        // Wait first, then drain: the other way round, an event queued after the last frame would
        // be missed. Call it only when the connection has ended or is about to, because a live
        // receive thread uses up the 5 seconds and fails the check.
        EXPECT_TRUE(helper->waitForReceiveThreads(5000ms));
        drain();
    }

    void connectTo(const std::string& host, uint16_t port) {
        ServerObject server;
        server.setHost(host.c_str());
        server.setPort(port);
        helper->setServerInfo(&server);
        EXPECT_EQ(0, helper->startConnectThread());
    }
    // Connects to the server and sends the gateway header, as the scenes do after event 1.
    void connectWithHeader(const TestServer& server) {
        connectTo(kHost, server.port());
        // No frame has run since the connect, so event 1 must already be delivered when
        // startConnectThread returns. The comparison covers the whole list: a test that connects a
        // second time has to clear events first.
        ASSERT_EQ(std::vector<int>{1}, events);
        const std::string header = testserver::gatewayHeader(kHost, server.port());
        StreamDataOut stream;
        stream.writeDataWithRange(header.data(), static_cast<int>(header.size()));
        EXPECT_EQ(static_cast<int>(header.size()), helper->sendMessage(&stream));
    }

    testsupport::TempFolder folder;
    testsupport::FrameDriver frames;
    testsupport::LogCapture log;
    // The one instance of the process. Its sent and received counts keep growing over the tests,
    // which is why tests note a count beforehand and compare the difference.
    SocketHelper* helper = SocketHelper::sharedSocketHelper();
    // Numbers in order of arrival: 1 connected, 2 refused or host not resolved, 3 connect
    // time-out, 4 closed by the server or a send while disconnected, 5 closed by the client or
    // after a protocol error.
    std::vector<int> events;
    std::vector<std::string> order; // events and the replies of observers that record them
};

// A resolver that answers for one name only, and one that gives no answer until it is released
// (or for 6 s, far beyond the bound of a connect).
class Resolvers {
public:
    // Also runs when a failed assertion leaves the test early, so a resolver call that still waits
    // is woken instead of sitting out its 6 seconds.
    ~Resolvers() { release(); }
    static ODSocket::Resolver only(const std::string& name) {
        // The name is captured by value because the returned function lives on in ODSocket after
        // the argument is gone.
        return [name](const std::string& host, in_addr* address, std::string* error) {
            if (host != name) {
                *error = "unknown host";
                return false;
            }
            address->s_addr = htonl(INADDR_LOOPBACK);
            return true;
        };
    }
    ODSocket::Resolver silent() {
        // The function holds its own share of the state. A connect gives up after its time-out
        // while the resolver call may still be waiting, so the mutex must not disappear together
        // with the Resolvers object.
        return [state = state_](const std::string&, in_addr*, std::string* error) {
            std::unique_lock<std::mutex> lock(state->lock);
            state->changed.wait_for(lock, 6s, [&] { return state->released; });
            *error = "released";
            return false;
        };
    }
    void release() {
        {
            // Set under the lock: otherwise a waiter that has just seen false but does not sleep
            // yet could miss the notification and wait the full 6 seconds.
            std::lock_guard<std::mutex> lock(state_->lock);
            state_->released = true;
        }
        state_->changed.notify_all();
    }

private:
    struct State {
        std::mutex lock;
        std::condition_variable changed;
        bool released = false;
    };
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

TEST_F(SocketHelperTest, ConnectResultsAreEvents) {
    struct Case {
        const char* what;
        // A function and not a value, so the target is worked out when its case runs; the closed
        // port is picked right before it is used and has little time to be taken by someone else.
        std::function<std::pair<std::string, uint16_t>()> target;
        ODSocket::Resolver resolver;
        std::vector<int> events;           // 0: the end event of the receive thread, 4 or 5
        std::vector<const char*> logLines; // one of them
    };
    TestServer listening;
    ASSERT_TRUE(listening.start());
    // Its port neither accepts nor refuses a connection, which is what makes the connect run into
    // its time-out.
    testserver::SaturatedListener full;
    ASSERT_TRUE(full.start());
    Resolvers resolvers;
    // A failed attempt is followed by the end event of its receive thread. Name resolution and
    // the wait for the connection together end within the connect time-out.
    const Case cases[] = {
        {"accepted",
         [&] { return std::make_pair(kHost, listening.port()); },
         nullptr,
         {1},
         {"now to connected socket!"}},
        {"accepted by a resolved name",
         [&] { return std::make_pair(std::string("game.test"), listening.port()); },
         Resolvers::only("game.test"),
         {1},
         {"now to connected socket!"}},
        {"refused",
         [&] { return std::make_pair(kHost, closedPort()); },
         nullptr,
         {2, 0},
         {"failed to connect socket!", "getsockopt error!"}},
        {"host does not resolve",
         [&] { return std::make_pair(std::string("no.such.host.invalid"), uint16_t{8001}); },
         Resolvers::only("game.test"),
         {2, 0},
         {"gethostbyname error: unknown host (no.such.host.invalid)"}},
        {"no answer within the time-out",
         [&] { return std::make_pair(kHost, full.port()); },
         nullptr,
         {3, 0},
         {"connected socket timeout or error happen!"}},
        {"the resolver gives no answer within the time-out",
         [&] { return std::make_pair(std::string("slow.test"), listening.port()); },
         resolvers.silent(),
         {3, 0},
         {"gethostbyname error: no answer within 300 ms (slow.test)"}},
    };
    for (const Case& c : cases) {
        events.clear();
        log.clear();
        // Set for each case, null included, so the resolver of the previous case does not stay in
        // place.
        ODSocket::setResolver(c.resolver);
        const auto [host, port] = c.target();
        const auto started = std::chrono::steady_clock::now();
        connectTo(host, port);
        // Only connectTo is measured. The attempt blocks the caller until its result is known, so
        // this is the length of the attempt without the frames that follow.
        const auto waited = std::chrono::steady_clock::now() - started;
        EXPECT_TRUE(pumpUntil([&] { return events.size() >= c.events.size(); })) << c.what;
        // A failed attempt has a receive thread that ends, so it can be waited for. After a
        // successful one the thread keeps running and waiting for it would fail; there it is
        // enough to empty the queue.
        if (c.events.size() > 1)
            settleEnded();
        else
            drain();
        // Checked again after draining, to catch a surplus event. It also guards the index
        // accesses below.
        ASSERT_EQ(c.events.size(), events.size()) << c.what;
        EXPECT_EQ(c.events[0], events[0]) << c.what;
        if (c.events.size() > 1) {
            // Which of the two end events follows a failed attempt is left open.
            EXPECT_TRUE(events[1] == 4 || events[1] == 5) << c.what << ": " << events[1];
        }
        // A single expected event marks the cases that connect.
        EXPECT_EQ(c.events.size() == 1, helper->isConnected()) << c.what;
        // One of the lines is enough: a refusal can show up in connect itself or only later, when
        // the socket's error is read.
        EXPECT_TRUE(std::any_of(c.logLines.begin(), c.logLines.end(), [&](const char* line) {
            return log.contains(line);
        })) << c.what;
        EXPECT_TRUE(log.contains("server: " + host + ":" + std::to_string(port))) << c.what;
        // A time-out ends the attempt no sooner than the time-out and well before the default one.
        if (c.events[0] == 3) {
            // The lower bound is 270 ms for the 300 ms time-out, which leaves room for timer
            // inaccuracy while still ruling out an attempt that gives up at once.
            EXPECT_GE(waited, std::chrono::milliseconds(kTimeoutMs * 9 / 10)) << c.what;
            EXPECT_LT(waited, std::chrono::milliseconds(ODSocket::kConnectTimeoutMs)) << c.what;
        } else {
            EXPECT_LT(waited, 2000ms) << c.what;
        }
        // The connection of a successful case raises its end event here, and it is handled before
        // the next pass clears the list.
        helper->exitConnectThread();
        settleEnded();
    }
    resolvers.release();
    // Two cases reach this server, the numeric address and the resolved name. The slow resolver
    // never yields an address, so it adds none.
    EXPECT_TRUE(listening.waitForConnections(2));
}

TEST_F(SocketHelperTest, RequestsGoOutAsExactFramesAndAreCounted) {
    // Six requests in sending order. The four calls below that return -1 have no entry, so a frame
    // sent by mistake would show up as a mismatch.
    TestServer server(Script()
                          .expectNoBody(1, 0)
                          .expect(5, 7, bytes({0x08, 0x01}))
                          .expectNoBody(5, 7)
                          .expect(5, 7, bytes({0x08, 0x01}))
                          .expectNoBody(20, 3)
                          .expect(9, 9));
    ASSERT_TRUE(server.start());
    connectWithHeader(server);
    const int sentBefore = helper->sentByteCount();

    game::GMsg::Msg_less5Int body;
    // Encodes to the two bytes 08 01, the tag of field 1 and its value, the same body the Lua
    // calls pass as raw bytes.
    body.set_int1(1);
    game::GMsg::Msg_less5Int unset;
    game::GMsg::Msg_2_2 oversized;
    // The key alone is longer than the 4096 bytes a frame may have, whatever the header adds.
    oversized.set_mapkey(std::string(5000, 'k'));
    log.clear();
    // 8 bytes are a 4-byte length plus 2 bytes each for module and command. A body of 2 bytes adds
    // its tag and its length, hence 12 below.
    EXPECT_EQ(8, helper->sendMessage(1, 0));
    EXPECT_EQ(0u, log.count("sendMessage")) << "the heartbeat is sent without a log line";
    EXPECT_EQ(12, helper->sendMessage(5, 7, body));
    EXPECT_EQ(-1, helper->sendMessage(5, 7, unset)) << "a body that encodes to nothing is not sent";
    EXPECT_EQ(8, helper->sendMessage(5, 7)) << "the body-less form sends module and command only";
    EXPECT_EQ(12, helper->sendLuaMessage(5, 7, std::string("\x08\x01", 2)));
    EXPECT_EQ(-1, helper->sendLuaMessage(5, 7, std::string()));
    EXPECT_EQ(-1, helper->sendMessage(5, 7, oversized)) << "a frame above 4096 bytes is refused";
    StreamDataOut tiny;
    // Leaves exactly 4 bytes in the stream, the largest size that is still rejected: a stream
    // needs more than its length field.
    tiny.writeInt(7);
    EXPECT_EQ(-1, helper->sendMessage(&tiny));
    EXPECT_EQ(8, helper->sendLuaMessage(20, 3));
    EXPECT_EQ(8, helper->sendMessage(9, 9));

    ASSERT_TRUE(server.waitForRequests(6));
    EXPECT_TRUE(server.failures().empty()) << server.failures().front();
    const auto requests = server.requests();
    // The length is big-endian and does not count itself: 4 bytes follow. The command is written
    // even though it is 0.
    EXPECT_EQ(bytes({0x00, 0x00, 0x00, 0x04, 0x08, 0x01, 0x10, 0x00}), requests[0].frameBytes);
    // Length 8: module 5 (08 05), command 7 (10 07), then 1A 02, which announces field 3 with 2
    // bytes, and the body 08 01.
    EXPECT_EQ(bytes({0x00, 0x00, 0x00, 0x08, 0x08, 0x05, 0x10, 0x07, 0x1A, 0x02, 0x08, 0x01}), requests[1].frameBytes);
    EXPECT_EQ(std::vector<std::string>{testserver::gatewayHeader(kHost, server.port())}, server.gatewayHeaders());
    // Counted: the heartbeat, the body, the body-less (5, 7), (20, 3) and (9, 9); not the header
    // nor the script's payload.
    EXPECT_EQ(8 + 12 + 8 + 8 + 8, helper->sentByteCount() - sentBefore);

    EXPECT_EQ(0, log.count("sendMessage : Event[1,0]")) << "the heartbeat is not logged";
    EXPECT_TRUE(log.contains("sendMessage : Event[5,7]---data(12)"));
    EXPECT_TRUE(log.contains("sendMessage : Event[9,9]---data(8)"));
    // The three are (5, 7), (20, 3) and (9, 9).
    EXPECT_EQ(3u, log.count("sendMessage:len = 8")) << "every other body-less request is logged";
    EXPECT_TRUE(log.contains("sendMessage error : stream->getLen() <= 4"));
    EXPECT_TRUE(log.contains("exceeds the 4096-byte frame buffer"));
    EXPECT_TRUE(helper->isConnected());
    // None of the rejected sends raised an event, so a request that cannot be sent leaves the
    // connection as it is.
    EXPECT_EQ(std::vector<int>{1}, events);
}

TEST_F(SocketHelperTest, LoadingKindsRecordTheAwaitedPair) {
    TestServer server;
    ASSERT_TRUE(server.start());
    connectWithHeader(server);
    SceneManager* scenes = SceneManager::sharedSceneManager();
    game::GMsg::Msg_less5Int body;
    body.set_int2(3);

    // The last argument is the loading kind: 1 records the pair as long loading, 2 as quick
    // loading. The reply with that module and command is the awaited one.
    helper->sendMessage(20, 3, 1);
    EXPECT_EQ(std::make_pair(20, 3), std::make_pair(scenes->longLoadingModule, scenes->longLoadingCommand));
    helper->sendMessage(160, 5, body, 2);
    EXPECT_EQ(std::make_pair(160, 5), std::make_pair(scenes->quickLoadingModule, scenes->quickLoadingCommand));
    // Kinds 0 and 7 record nothing. Their pairs, 30/2 and 40/1, differ from the recorded ones, so
    // an overwrite would be seen in the checks below.
    helper->sendLuaMessage(30, 2, std::string("\x08\x01", 2), 0);
    helper->sendLuaMessage(40, 1, 7);
    EXPECT_EQ(std::make_pair(20, 3), std::make_pair(scenes->longLoadingModule, scenes->longLoadingCommand));
    EXPECT_EQ(std::make_pair(160, 5), std::make_pair(scenes->quickLoadingModule, scenes->quickLoadingCommand));
    EXPECT_TRUE(log.contains("long loading box"));
    EXPECT_TRUE(log.contains("quick loading box"));
    // All four requests went out: the kind affects the loading box, not the sending.
    EXPECT_TRUE(server.waitForRequests(4));
}

// Replies in every shape reach the observers one per tick, in order; the clock follows serverTime.
TEST_F(SocketHelperTest, RepliesAreReassembledAndDispatchedOnePerTick) {
    using testserver::frame;
    // The first cut comes after 2 bytes, in the middle of the 4-byte length, so the receiver has
    // to put even the length together from two reads.
    const std::string split = frame(160, 4, std::string(40, 's'), 1700000000000LL);
    // Two frames in one write with a zero length between them. The empty frame must be skipped
    // without producing a response and without losing the start of the next one.
    const std::string joined =
        frame(160, 5) + testserver::bigEndianLength(0) + frame(160, 6, std::string("\x08\x02", 2));
    TestServer server(Script()
                          .expectNoBody(1, 0)
                          .write(split, {2, 3, 30})
                          .write(joined)
                          .write(testserver::bigEndianLength(0))
                          .reply(160, 7, std::string(), 1700000000500LL));
    ASSERT_TRUE(server.start());
    Observer observer(frames);
    // The list of ids ends with a 0.
    MessageCenter::shared()->addNetObserver(&observer, 1600004, 1600005, 1600006, 1600007, 0);
    connectWithHeader(server);
    // Starts from zero, so a later value near 1700000000500 can only come from the server time in
    // the replies.
    ServerClock::set(0);
    const int receivedBefore = helper->receivedByteCount();
    helper->sendMessage(1, 0);

    ASSERT_TRUE(pumpUntil([&] { return observer.seen.size() >= 4; }));
    ASSERT_EQ(4u, observer.seen.size());
    // These are the expected commands; the module is 160 for all four.
    const int modules[] = {4, 5, 6, 7};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(160, observer.seen[i].module);
        EXPECT_EQ(modules[i], observer.seen[i].command);
        if (i > 0) {
            // Strictly increasing frames, although replies 5 and 6 arrived in one write: the queue
            // hands out one response per frame.
            EXPECT_LT(observer.seen[i - 1].frame, observer.seen[i].frame) << "one response per tick";
        }
    }
    EXPECT_EQ(std::string(40, 's'), observer.seen[0].body);
    EXPECT_EQ(std::string("\x08\x02", 2), observer.seen[2].body);
    EXPECT_EQ("", observer.seen[3].body);
    // The last reply carries the later of the two times. The clock runs on from there, so a range
    // of one second is accepted.
    EXPECT_GE(ServerClock::now(), 1700000000500LL);
    EXPECT_LT(ServerClock::now(), 1700000000500LL + 1000);
    // Every byte received counts, length fields included. The 4 is the empty frame written on its
    // own; the other empty frame is already part of joined.
    const int total =
        static_cast<int>(split.size() + joined.size() + 4 + frame(160, 7, std::string(), 1700000000500LL).size());
    EXPECT_EQ(total, helper->receivedByteCount() - receivedBefore);
    EXPECT_EQ(std::vector<int>{1}, events);
    MessageCenter::shared()->removeNetObserver(&observer, 1600004, 1600005, 1600006, 1600007, 0);
}

TEST_F(SocketHelperTest, EndOfConnectionEvents) {
    struct Case {
        const char* what;
        Script script;
        bool clientCloses;
        int event;
        const char* logLine;
    };
    // 0x80000010 is 16 with the top bit set, and exactly 16 bytes follow: a receiver that dropped
    // the top bit would see a complete frame. 40000 is a plain positive length that does not fit
    // the buffer. Both have to end the connection with event 5, not 4.
    const Case cases[] = {
        {"server closes", Script().close(), false, 4, "Server disconnected!"},
        {"frame length with the top bit set",
         Script().reply(3, 1).write(testserver::bigEndianLength(0x80000010u) + std::string(16, 'x')), false, 5,
         "protocol error"},
        {"frame length above the buffer", Script().reply(3, 1).write(testserver::bigEndianLength(40000)), false, 5,
         "protocol error"},
        {"client closes", Script().hold(), true, 5, ""},
    };
    for (const Case& c : cases) {
        // A new server for each case, because the script is fixed when the server is made.
        TestServer server(c.script);
        ASSERT_TRUE(server.start());
        events.clear();
        log.clear();
        connectWithHeader(server);
        if (c.clientCloses)
            helper->exitConnectThread();
        EXPECT_TRUE(pumpUntil([&] { return events.size() >= 2; })) << c.what;
        EXPECT_TRUE(server.waitForFinished(1)) << c.what << ": the server sees the connection end";
        // The pump above stops at the second event. Only after the threads have ended does the
        // exact comparison prove that no further end event follows.
        settleEnded();
        EXPECT_EQ((std::vector<int>{1, c.event}), events) << c.what;
        EXPECT_FALSE(helper->isConnected()) << c.what;
        EXPECT_TRUE(log.contains(c.logLine)) << c.what;
        MessageCenter::shared()->removeAllMessage();
    }
}

// A server that reads nothing: once the socket buffers are full a send gives up after the send
// time-out instead of blocking the main thread, and the connection, whose stream may now end in
// half a frame, is closed as by the client (event 5).
TEST_F(SocketHelperTest, SendThatTimesOutClosesTheConnection) {
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    ASSERT_EQ(0, ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)));
    ASSERT_EQ(0, ::listen(listener, 1)); // the connection waits in the backlog, never read
    ASSERT_EQ(0, ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size));
    connectTo(kHost, ntohs(address.sin_port));
    ASSERT_EQ(std::vector<int>{1}, events);

    game::GMsg::Msg_2_2 body;
    // With 4000 bytes the frame stays under the 4096 limit, so a -1 in the loop comes from the
    // blocked send and not from the size check.
    body.set_mapkey(std::string(4000, 'k'));
    const auto started = std::chrono::steady_clock::now();
    int result = 0;
    // Sends until the buffers on both sides are full and one call fails. The upper limit keeps the
    // test finite should no send ever fail.
    for (int sends = 0; result >= 0 && sends < 100000; ++sends)
        result = helper->sendMessage(2, 2, body);
    const auto waited = std::chrono::steady_clock::now() - started;
    EXPECT_EQ(-1, result);
    // The failing send waited for its whole time-out, so the loop takes at least 270 ms; how long
    // filling the buffers takes is left open.
    EXPECT_GE(waited, std::chrono::milliseconds(kTimeoutMs * 9 / 10));
    EXPECT_LT(waited, 15s);
    EXPECT_TRUE(log.contains("sendMessage error : no progress for 300 ms, connection closed"));
    EXPECT_FALSE(helper->isConnected());
    // Nothing here asked for a disconnect: the failed send closed the connection itself, so the
    // receive thread ends on its own.
    settleEnded();
    EXPECT_EQ((std::vector<int>{1, 5}), events);
    ::close(listener);
}

// The end of a connection reaches the main thread after every reply received before it.
TEST_F(SocketHelperTest, EndEventsComeAfterEarlierReplies) {
    using testserver::frame;
    struct Case {
        const char* what;
        Script script;
        int event;
    };
    // The second case sends the first 12 bytes of this frame only. Command 6 is observed, so a
    // "reply 6" would be recorded if the fragment were ever dispatched.
    const std::string third = frame(160, 6, std::string(30, 't'));
    const Case cases[] = {
        {"server closes", Script().reply(160, 4).reply(160, 5).close(), 4},
        {"server closes mid-frame", Script().reply(160, 4).reply(160, 5).write(third.substr(0, 12)).close(), 4},
        {"a bad frame length", Script().reply(160, 4).reply(160, 5).write(testserver::bigEndianLength(0x80000010u)), 5},
    };
    // Writes into the same list as the fixture's event recorder, which puts replies and events
    // into one sequence.
    class Recorder : public NetObserver {
    public:
        explicit Recorder(std::vector<std::string>& order) : order_(order) {}
        void updateViewForMessage(ResponseData* response) override {
            order_.push_back("reply " + std::to_string(response->getEvent2()));
        }

    private:
        std::vector<std::string>& order_;
    } recorder(order);
    MessageCenter::shared()->addNetObserver(&recorder, 1600004, 1600005, 1600006, 0);
    for (const Case& c : cases) {
        TestServer server(c.script);
        ASSERT_TRUE(server.start());
        // Events are cleared before the connect, which expects to find just event 1, and order
        // after it, so that "event 1" is not part of the compared sequence.
        events.clear();
        connectWithHeader(server);
        order.clear();
        // Everything arrives before the first tick, so only the order of hand-over decides.
        ASSERT_TRUE(helper->waitForReceiveThreads(5000ms)) << c.what;
        settleEnded();
        EXPECT_EQ((std::vector<std::string>{"reply 4", "reply 5", "event " + std::to_string(c.event)}), order)
            << c.what;
    }
    MessageCenter::shared()->removeNetObserver(&recorder, 1600004, 1600005, 1600006, 0);
}

// A request while disconnected is dropped: -1, the quick tip and event 4; a peer that is gone never
// kills the process with SIGPIPE.
TEST_F(SocketHelperTest, SendWhileDisconnectedIsRefused) {
    TestServer server(Script().close());
    ASSERT_TRUE(server.start());
    connectWithHeader(server);
    // Waits until event 4 has been handled, so the helper already knows of the disconnect when the
    // sends below are made.
    ASSERT_TRUE(pumpUntil([&] { return events.size() >= 2; }));
    events.clear();
    game::GMsg::Msg_less5Int body;
    body.set_int1(1);
    EXPECT_EQ(-1, helper->sendMessage(5, 7, body));
    EXPECT_EQ(-1, helper->sendMessage(1, 0));
    EXPECT_EQ(-1, helper->sendLuaMessage(5, 7, std::string("\x08\x01", 2)));
    // One event per refused send, the heartbeat included. No frame has run since the clear, so
    // these events come directly from the send call and not through the queue.
    EXPECT_EQ((std::vector<int>{4, 4, 4}), events);
    EXPECT_EQ(3u, log.count("now is disconnect!"));
    EXPECT_EQ(3u, log.count("Koneksi terputus, silahkan login ulang!"));
}

// A new connection ends the previous one quietly and starts with an empty reassembly buffer, even
// when the previous connection left half a frame behind.
TEST_F(SocketHelperTest, ReconnectStartsClean) {
    // 9 bytes are the 4-byte length and 5 bytes of content, far less than the length announces, so
    // the receiver keeps waiting for the rest.
    const std::string half = testserver::frame(10, 1, std::string(20, 'h')).substr(0, 9);
    // One script per connection: the first gets the half frame, the second a complete reply.
    TestServer server({Script().write(half), Script().reply(10, 2, std::string("ok"))}, true);
    ASSERT_TRUE(server.start());
    Observer observer(frames);
    MessageCenter::shared()->addNetObserver(&observer, 100001, 100002, 0);
    const int receivedBefore = helper->receivedByteCount();
    connectWithHeader(server);
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    // Watches the byte count, since half a frame produces no response that could be waited for. No
    // frames run meanwhile.
    while (helper->receivedByteCount() - receivedBefore < static_cast<int>(half.size()) &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::yield();
    EXPECT_EQ(static_cast<int>(half.size()), helper->receivedByteCount() - receivedBefore) << "the half frame arrived";
    events.clear();
    // There is no exitConnectThread before this: starting a connection has to end the previous one
    // by itself.
    connectWithHeader(server);
    ASSERT_TRUE(pumpUntil([&] { return !observer.seen.empty(); }));
    EXPECT_TRUE(server.waitForFinished(1)) << "the first connection was closed";
    drain();
    // With the old 9 bytes still in the buffer, the new reply would be taken for the rest of the
    // first frame and 10/2 would never arrive.
    ASSERT_EQ(1u, observer.seen.size());
    EXPECT_EQ(10, observer.seen[0].module);
    EXPECT_EQ(2, observer.seen[0].command);
    EXPECT_EQ("ok", observer.seen[0].body);
    EXPECT_EQ(std::vector<int>{1}, events) << "the old connection ends without an event";
    EXPECT_EQ(1, helper->liveReceiveThreads());
    MessageCenter::shared()->removeNetObserver(&observer, 100001, 100002, 0);
}

TEST_F(SocketHelperTest, CurrentServerIsSavedAndReadFromTheDesignTable) {
    ServerObject server;
    server.setHost("10.1.2.3");
    server.setPort(7001);
    server.setServerNum(12);
    server.setServerName("east");
    server.setStatus(2);
    helper->setServerInfo(&server);
    helper->saveServerInfo();
    // The fields are joined with underscores in the order host, port, number, name, status.
    EXPECT_EQ("10.1.2.3_7001_12_east_2", engine::UserDefaults::shared().getString(SocketHelper::kServerInfoKey));
    EXPECT_TRUE(folder.read("userdefaults.xml").find("10.1.2.3_7001_12_east_2") != std::string::npos)
        << "the store is flushed at once";

    ConfigDataHelper* config = ConfigDataHelper::sharedConfigDataHelper();
    config->resetForTests();
    // Rows 0 to 3. Column b becomes the host, c the name and d the port, so row 3 reads back as
    // host3, name3 and 9003.
    for (int row = 0; row < 4; ++row)
        testsupport::designRow("默认服务器", {{"b", "host" + std::to_string(row)},
                                              {"c", "name" + std::to_string(row)},
                                              {"d", std::to_string(9000 + row)},
                                              {"e", std::to_string(row)}});
    ServerObject fromTable;
    helper->readServerFromConfig(&fromTable, 3);
    EXPECT_EQ("host3_9003_3_name3_0", fromTable.objectToString());
    ServerObject untouched;
    // Index 4 is one past the last row. The object is left as constructed: no host or name, port
    // 6000, number 1, status 0.
    helper->readServerFromConfig(&untouched, 4);
    EXPECT_EQ("_6000_1__0", untouched.objectToString());
    // The table is shared by the process, so these rows must not be there for later tests.
    config->resetForTests();
}

// The server program serves a script file; tests and the desktop host start it as a child process.
TEST_F(SocketHelperTest, ServerProgramServesAScriptFile) {
    const char* buildDir = std::getenv("GAME_BUILD_DIR");
    const std::string program = std::string(buildDir ? buildDir : "") + "/tools/testserver/testserver";
    if (!buildDir || ::access(program.c_str(), X_OK) != 0)
        GTEST_SKIP() << "no server program at " << program;
    // Bodies are written in hex, so 0801 arrives as the two bytes checked below. The raw line is
    // an empty frame, which again must not count as a reply.
    const std::string script = folder.write("script.txt", "# heartbeat, then three replies in one split write\n"
                                                          "expect 1 0 none\n"
                                                          "frame 10 2 0801 time=1700000000000\n"
                                                          "raw 00000000\n"
                                                          "frame 10 3 -\n"
                                                          "frame 10 4\n"
                                                          "flush split=3,9\n"
                                                          "close\n");
    // Carries the child's standard output to the test: first the line with the port, later the log
    // of requests.
    int out[2];
    ASSERT_EQ(0, ::pipe(out));
    const pid_t child = ::fork();
    ASSERT_NE(-1, child);
    if (child == 0) {
        ::dup2(out[1], 1);
        ::close(out[0]);
        ::execl(program.c_str(), program.c_str(), script.c_str(), static_cast<char*>(nullptr));
        // Reached only if the program could not be started. _Exit leaves without running the exit
        // handlers the child inherited from the test process.
        std::_Exit(127);
    }
    ::close(out[1]);
    // The parent has closed its own write end, so reading reports the end of the output once the
    // child is gone. With that end open, the read loop below would never finish.
    FILE* output = ::fdopen(out[0], "r");
    char line[256] = {};
    // Blocks until the server has printed its port, so the connect cannot come too early.
    ASSERT_NE(nullptr, std::fgets(line, sizeof(line), output));
    unsigned port = 0;
    ASSERT_EQ(1, std::sscanf(line, "testserver listening on 127.0.0.1:%u", &port)) << line;

    Observer observer(frames);
    MessageCenter::shared()->addNetObserver(&observer, 100002, 100003, 100004, 0);
    connectTo(kHost, static_cast<uint16_t>(port));
    const std::string header = testserver::gatewayHeader(kHost, static_cast<int>(port));
    StreamDataOut stream;
    stream.writeDataWithRange(header.data(), static_cast<int>(header.size()));
    helper->sendMessage(&stream);
    helper->sendMessage(1, 0);
    // Needs both conditions, since the end event is handled after the last reply and waiting for
    // the replies alone could stop before it.
    EXPECT_TRUE(pumpUntil([&] { return observer.seen.size() >= 3 && events.size() >= 2; }));
    EXPECT_EQ((std::vector<int>{1, 4}), events);
    ASSERT_EQ(3u, observer.seen.size());
    EXPECT_EQ(std::string("\x08\x01", 2), observer.seen[0].body);
    EXPECT_EQ(4, observer.seen[2].command);
    EXPECT_GE(ServerClock::now(), 1700000000000LL);
    MessageCenter::shared()->removeNetObserver(&observer, 100002, 100003, 100004, 0);

    ::kill(child, SIGTERM);
    // Reads to the end before waitpid: a child blocked on a full pipe could not exit, and both
    // processes would wait for each other.
    std::string rest;
    while (std::fgets(line, sizeof(line), output))
        rest += line;
    std::fclose(output);
    int status = 0;
    ASSERT_EQ(child, ::waitpid(child, &status, 0));
    // The program has to catch SIGTERM and exit with 0. A child killed by the signal would not
    // count as exited.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << rest;
    // The heartbeat is request 0, so the gateway header sent before it is not numbered as a
    // request.
    EXPECT_NE(std::string::npos, rest.find("request 0 [1,0] (no body)")) << rest;
}

} // namespace

namespace {

// One startup situation. An empty saved or settings text means that nothing is stored or written,
// and 0 rows leave the design table untouched.
struct StartupCase {
    const char* what;
    int rows;
    const char* saved;
    const char* expected;
    const char* settings = "";
};

// Runs in a child process: prepares the design table and the saved text, makes the connection
// singleton and exits with 0 when its current server is the expected one.
[[noreturn]] void makeHelperAndCheck(const StartupCase& c) {
    // Everything is put in place before the first call of sharedSocketHelper below, because the
    // helper chooses its current server when it is made; later changes would not be seen.
    testsupport::TempFolder folder;
    engine::FileUtils::shared().setWritablePath(folder.path());
    if (*c.settings)
        folder.write("settings.json", c.settings);
    if (*c.saved)
        engine::UserDefaults::shared().setString(SocketHelper::kServerInfoKey, c.saved);
    if (c.rows > 0) {
        for (int row = 0; row < c.rows; ++row)
            testsupport::designRow("默认服务器", {{"b", "host" + std::to_string(row)},
                                                  {"c", "name" + std::to_string(row)},
                                                  {"d", std::to_string(9000 + row)},
                                                  {"e", std::to_string(row)}});
    }
    const std::string actual = SocketHelper::sharedSocketHelper()->getCurrServer()->objectToString();
    std::fprintf(stderr, "current server: %s\n", actual.c_str());
    // The result travels as exit code, which is all the parent checks; the printed text above
    // shows the actual server when a case fails.
    std::_Exit(actual == c.expected ? 0 : 1);
}

// The default server is built into a fresh process each time, since the connection singleton is
// made once per process.
TEST(SocketHelperStartup, CurrentServerIsBuiltInThenTableRowThenSavedText) {
    // In this style the child runs the test program anew instead of continuing as a copy of this
    // process, so a singleton made by earlier tests does not exist there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The order of precedence is saved text, then row 3 of the table, then the built-in record.
    // Three rows are numbered 0 to 2, so that table falls back to the built-in record. The setting
    // replaces only the host of that record; port, number and name stay.
    const StartupCase cases[] = {
        {"built-in record", 0, "", "127.0.0.1_8001_9999_内部测试服_0"},
        {"a table of three rows has no row 3", 3, "", "127.0.0.1_8001_9999_内部测试服_0"},
        {"row 3 of the table", 5, "", "host3_9003_3_name3_0"},
        {"the saved text wins", 5, "9.9.9.9_1_2_saved_3", "9.9.9.9_1_2_saved_3"},
        {"the built-in host is a setting", 0, "", "10.1.2.3_8001_9999_内部测试服_0",
         R"({"defaultServerHost": "10.1.2.3"})"},
    };
    for (const StartupCase& c : cases)
        EXPECT_EXIT(makeHelperAndCheck(c), ::testing::ExitedWithCode(0), "") << c.what;
}

} // namespace
