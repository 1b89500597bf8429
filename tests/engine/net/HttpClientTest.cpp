/*
 * Checks the HTTP client against a small server in the same process. A request goes to the shared
 * client, a worker fetches the reply, and the completion waits in the main thread queue until a
 * frame is stepped, so a test has to keep stepping to see a result. Each completion copies what it
 * saw into an Outcome, which the test then inspects. The tests cover success, failures, posting,
 * order of completion and, apart from the client, percent encoding.
 */
#include "engine/net/HttpClient.h"

#include "engine/base/MainThreadQueue.h"
#include "engine/base/Values.h"
#include "engine/net/PercentEncoding.h"
#include "tests/engine/net/LocalHttpServer.h"
#include "tests/support/FrameDriver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using httptest::LocalHttpServer;
using Clock = std::chrono::steady_clock;

// What a completion saw.
struct Outcome {
    bool called = false;
    bool succeeded = false;
    // Differs from 0, which stands for a request that got no response at all, so a completion that
    // did not run cannot pass for such a failure.
    long code = -1;
    std::string body;
    std::string error;
    std::string tag;
    std::thread::id thread;
};

class HttpClientTest : public ::testing::Test {
protected:
    testsupport::FrameDriver driver;
    LocalHttpServer server;

    // Runs before the driver and the server are destroyed, so the client is reset while both still
    // exist.
    void TearDown() override { HttpClient::shared().resetForTests(); }

    // Sends a request whose completion fills `outcome`.
    HttpRequest* send(HttpRequest* request, Outcome& outcome) {
        // Captures the outcome by reference, so it must live until the completion has run. The
        // texts are copied into it, and nothing in the outcome points into the response
        // afterwards.
        request->setCompletion([&outcome](HttpResponse* response) {
            outcome.called = true;
            outcome.succeeded = response->succeeded();
            outcome.code = response->responseCode();
            outcome.body = response->body();
            outcome.error = response->errorText();
            outcome.tag = response->tag();
            outcome.thread = std::this_thread::get_id();
        });
        HttpClient::shared().send(request);
        return request;
    }

    // Runs frames until the condition holds or `seconds` of wall time have passed.
    bool stepUntil(const std::function<bool()>& done, double seconds = 10.0) {
        const auto end = Clock::now() + std::chrono::duration<double>(seconds);
        // The condition is tested before the clock, so one that became true in the last step still
        // counts after the deadline.
        while (!done()) {
            if (Clock::now() > end)
                return false;
            driver.step();
            // Sleeps up to 2 ms for a queued task instead of spinning through frames.
            engine::MainThreadQueue::shared().waitForTask(std::chrono::milliseconds(2));
        }
        return true;
    }
};

TEST_F(HttpClientTest, GetCompletesOnTheMainThreadInALaterStep) {
    std::string file(100000, '\0');
    // 251 is prime, so i * 7 % 251 runs through all values from 0 to 250 before repeating. The
    // body thus contains zero bytes, and a lost or misplaced stretch of it would very likely break
    // the comparison.
    for (std::size_t i = 0; i < file.size(); ++i)
        file[i] = char(i * 7 % 251);
    server.route("/client/n_version.txt", {200, file});
    Outcome outcome;
    send(HttpRequest::createGet(server.url("/client/n_version.txt"), "getversion", nullptr), outcome);

    // The reply arrives on the worker; without a frame the completion does not run.
    const auto end = Clock::now() + std::chrono::seconds(10);
    // Waits without stepping a frame, until a task is queued, the request stops pending or ten
    // seconds have passed. Calling driver.step here would run the completion and defeat the check
    // that follows.
    while (HttpClient::shared().pendingCount() == 1 && engine::MainThreadQueue::shared().pending() == 0 &&
           Clock::now() < end)
        engine::MainThreadQueue::shared().waitForTask(std::chrono::milliseconds(2));
    EXPECT_FALSE(outcome.called);
    ASSERT_TRUE(stepUntil([&] { return outcome.called; }));

    EXPECT_TRUE(outcome.succeeded);
    EXPECT_EQ(outcome.code, 200);
    EXPECT_EQ(outcome.body, file);
    EXPECT_EQ(outcome.error, "");
    EXPECT_EQ(outcome.tag, "getversion");
    EXPECT_EQ(outcome.thread, std::this_thread::get_id());
    EXPECT_EQ(HttpClient::shared().pendingCount(), 0u);
}

TEST_F(HttpClientTest, FailuresReportTheirCodeAndReason) {
    server.route("/cut", {200, std::string(50000, 'z'), LocalHttpServer::Reply::Kind::CloseMidBody});
    server.route("/broken", {500, "oops"});
    server.route("/silent", {200, "", LocalHttpServer::Reply::Kind::NeverAnswer});
    int closedPort = 0;
    {
        // Starting and then destroying a server yields a port on which nobody listens any more.
        LocalHttpServer gone;
        closedPort = gone.port();
    }
    // Code 0 means that no status arrived. The reply closed mid-body did bring its 200 and half of
    // its 50000 bytes; both are reported, yet the request does not count as succeeded.
    const struct {
        const char* name;
        std::string url;
        long code;
        std::string body;
        const char* errorPart;
    } cases[] = {
        {"missing file", server.url("/client/nothing.txt"), 404, "not found", "404"},
        {"server error", server.url("/broken"), 500, "oops", "500"},
        {"closed mid-body", server.url("/cut"), 200, std::string(25000, 'z'), "closed"},
        {"no answer within the time-out", server.url("/silent"), 0, "", "timed out"},
        {"connection refused", "http://127.0.0.1:" + std::to_string(closedPort) + "/x", 0, "", ""},
        {"not an http address", "file:///etc/passwd", 0, "", ""},
        {"no address", "", 0, "", "no address"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HttpRequest* request = HttpRequest::createGet(c.url, c.name, nullptr);
        // Ends the case that gets no answer after half a second. The 5-second bound below leaves
        // room for slow machines and is still well under the 10 seconds of stepUntil.
        request->setTotalTimeout(0.5);
        Outcome outcome;
        const auto start = Clock::now();
        send(request, outcome);
        ASSERT_TRUE(stepUntil([&] { return outcome.called; }));
        EXPECT_LT(Clock::now() - start, std::chrono::seconds(5));
        EXPECT_FALSE(outcome.succeeded);
        EXPECT_EQ(outcome.code, c.code);
        EXPECT_EQ(outcome.body, c.body);
        EXPECT_FALSE(outcome.error.empty());
        EXPECT_NE(outcome.error.find(c.errorPart), std::string::npos) << outcome.error;
    }
}

TEST_F(HttpClientTest, PostSendsHeadersAndBodyAndRetainsTheTargetUntilTheCompletion) {
    server.route("/openapi.php", {200, "{\"ret\":0}", LocalHttpServer::Reply::Kind::Normal, 300});
    engine::Retained<engine::StringValue> target(engine::StringValue::create("scene"));
    // Lets the release pool drop its reference from creating the target, so the count taken next
    // is a stable base.
    driver.step();
    const unsigned before = target->referenceCount();
    HttpRequest* request = HttpRequest::create();
    request->setMethod(engine::HttpMethod::Post);
    request->setUrl(server.url("/openapi.php?cmd=101002"));
    request->addHeader("X-Client: 1.5.5");
    // Ten bytes with a zero in the middle; without the explicit length the body would end after
    // "b=".
    request->setBody(std::string("a=1&b=\0two", 10));
    request->setTarget(target.get());
    Outcome outcome;
    send(request, outcome);
    driver.step(); // the release pool lets go of the request: the client holds it now
    EXPECT_FALSE(outcome.called);
    // The extra reference belongs to the request, which the client keeps alive while it is under
    // way.
    EXPECT_EQ(target->referenceCount(), before + 1);

    ASSERT_TRUE(stepUntil([&] { return outcome.called; }));
    // One more frame for the finished request to be released, and the target with it.
    driver.step();
    EXPECT_EQ(target->referenceCount(), before);
    EXPECT_EQ(outcome.body, "{\"ret\":0}");
    const auto received = server.received();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    EXPECT_EQ(received[0].target, "/openapi.php?cmd=101002");
    EXPECT_EQ(received[0].body, std::string("a=1&b=\0two", 10));
    bool header = false;
    for (const std::string& line : received[0].headers)
        header = header || line == "X-Client: 1.5.5";
    EXPECT_TRUE(header);
}

// All five are sent before the first step. Each body is a single digit, so a length of 5 means
// that all have completed, and the text shows in which order.
TEST_F(HttpClientTest, RequestsCompleteInTheOrderTheyWereSent) {
    for (int i = 0; i < 5; ++i)
        server.route("/r" + std::to_string(i), {200, std::to_string(i)});
    std::string order;
    for (int i = 0; i < 5; ++i)
        HttpClient::shared().send(HttpRequest::createGet(server.url("/r" + std::to_string(i)), "",
                                                         [&order](HttpResponse* r) { order += r->body(); }));
    ASSERT_TRUE(stepUntil([&] { return order.size() == 5; }));
    EXPECT_EQ(order, "01234");
}

TEST(PercentEncodingTest, KeepsUnreservedCharactersAndEncodesEveryOtherByte) {
    // Encoding works on bytes, not characters: the one character stored as E4 B8 AD becomes three
    // escapes. Hex digits are upper case and a space turns into %20, not a plus sign. The last
    // input needs its length because it begins with a zero byte.
    const struct {
        std::string in;
        std::string out;
    } cases[] = {
        {"", ""},           {"AZaz09-._~", "AZaz09-._~"},  {"a b+c&d=e/f?g#h%", "a%20b%2Bc%26d%3De%2Ff%3Fg%23h%25"},
        {"1.5.5", "1.5.5"}, {"\xE4\xB8\xAD", "%E4%B8%AD"}, {std::string("\0\x7f\xff", 3), "%00%7F%FF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(engine::percentEncode(c.in), c.out) << c.in;
}

} // namespace
