// The fixture makers and the test server as a new user meets them: their help, their refusals and
// what they report.
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"
#include "tools/testserver/Frames.h"
#include "tools/testserver/TestServer.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <unzip.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

using testsupport::ChildProcess;

// Without GAME_BUILD_DIR the path starts at the current folder; the null check is needed because a
// std::string cannot be built from a null pointer. With GAME_BUILD_DIR=/build, "testserver" gives
// /build/tools/testserver/testserver.
std::string program(const std::string& name) {
    const char* build = std::getenv("GAME_BUILD_DIR");
    return std::string(build ? build : ".") + "/tools/" + name + "/" + name;
}

// `folder` holds the inputs and results that the tests look at, while `outputs` goes to
// ChildProcess::run. Keeping them apart means that nothing put into `outputs` turns up among the
// files a test checks or packs.
class ToolProgramsTest : public ::testing::Test {
protected:
    testsupport::TempFolder folder;
    testsupport::TempFolder outputs;

    // Runs a tool with the temporary folder as its working folder.
    ChildProcess::Result run(const std::string& tool, std::vector<std::string> arguments,
                             std::vector<std::string> environment = {}) {
        const std::string path = program(tool);
        // ADD_FAILURE records the failure and goes on; the fatal macros return without a value and
        // would not compile in a function that returns a Result.
        if (!std::filesystem::exists(path))
            ADD_FAILURE() << tool << " is not built at " << path;
        // The program leads the list that ChildProcess::run takes. The vector came by value, so
        // the caller's own list stays as it was.
        arguments.insert(arguments.begin(), path);
        ChildProcess::Options options;
        // Relative arguments such as "out.cfg" or "spt" resolve against this folder, which is why
        // the tests can look for results under folder.path().
        options.workingFolder = folder.path();
        options.environment = std::move(environment);
        return ChildProcess::run(arguments, outputs.path(), options, 30);
    }
};

// Names of the entries of a zip archive, in order.
std::vector<std::string> entryNames(const std::string& path) {
    // An archive that cannot be opened gives an empty list, so the caller's comparison with the
    // expected names fails without a separate check.
    std::vector<std::string> names;
    unzFile zip = unzOpen64(path.c_str());
    if (!zip)
        return names;
    // The end of the archive and a read error both end the loop, since neither is UNZ_OK. After an
    // error the list is merely short, which the comparison shows.
    for (int status = unzGoToFirstFile(zip); status == UNZ_OK; status = unzGoToNextFile(zip)) {
        char name[256] = {};
        unz_file_info64 info{};
        // The null pointers with size 0 tell minizip that the extra field and the comment are not
        // wanted.
        if (unzGetCurrentFileInfo64(zip, &info, name, sizeof(name), nullptr, 0, nullptr, 0) != UNZ_OK)
            break;
        names.emplace_back(name);
    }
    // A failed entry breaks out of the loop instead of returning, so the handle is closed on that
    // path too.
    unzClose(zip);
    return names;
}

TEST_F(ToolProgramsTest, HelpSaysWhatEachToolDoesAndWhatItReads) {
    // The texts are searched literally. In the testserver row the doubled backslashes stand for
    // the characters \r\n as a user would read them in the help, not for a line break.
    const struct {
        const char* tool;
        std::vector<std::string> mentions; // what it does and its input format, with an example
    } cases[] = {
        {"configwriter", {"design-data file", "\"columns\": [\"int\", \"text\", 2]", "\"rows\"", "Example"}},
        {"scriptpacker",
         {"script archive", "{\"pb\": [", "\"func\"", "scriptArchivePassword", "GAME_SCRIPT_ARCHIVE_PASSWORD",
          "--settings", "Example"}},
        {"testserver",
         {"game server", "tgw_l7_forward\\r\\nHost:", "expect M C", "reply M C", "await M C", "Example script"}},
    };
    for (const auto& c : cases) {
        for (const char* option : {"--help", "-h"}) {
            SCOPED_TRACE(std::string(c.tool) + " " + option);
            const ChildProcess::Result result = run(c.tool, {option});
            EXPECT_EQ(result.code, 0);
            // Help that was asked for is a result, not an error: it goes to standard output with
            // exit code 0 and leaves the error stream empty.
            EXPECT_EQ(result.err, "");
            // rfind with position 0 can match at the very start only, so this tests that the
            // output begins with "usage: ", not that it contains it somewhere.
            EXPECT_EQ(result.out.rfind("usage: ", 0), 0u) << result.out;
            for (const std::string& text : c.mentions)
                EXPECT_NE(result.out.find(text), std::string::npos) << text << " not in\n" << result.out;
        }
    }
}

TEST_F(ToolProgramsTest, ConfigwriterTakesNoOptionForAFileName) {
    const std::string table = folder.write("t.json", R"({"name": "t", "columns": ["int"], "rows": [[1]]})");
    // The option stands in the first place, then in the second, then in the first with just one
    // argument after it. Each call must be refused for the option itself, whatever the number of
    // arguments.
    const std::vector<std::vector<std::string>> calls = {
        {"--output", "out.cfg", table}, // an option where the output file goes
        {"out.cfg", "--verbose", table},
        {"-o", table},
    };
    for (const auto& arguments : calls) {
        SCOPED_TRACE(arguments[0] + " " + arguments[1]);
        const ChildProcess::Result result = run("configwriter", arguments);
        EXPECT_EQ(result.code, 2);
        EXPECT_NE(result.err.find("unknown option"), std::string::npos) << result.err;
        // Had an option been taken for the output file, a file called "--output" or "-o" would now
        // lie in the working folder. "out.cfg" is checked too, because a refused call must not
        // leave a result behind.
        for (const char* name : {"--output", "out.cfg", "--verbose", "-o"})
            EXPECT_FALSE(std::filesystem::exists(folder.path() + name)) << name;
    }
    // The same table now succeeds, which shows that the refusals above came from the options and
    // not from the data.
    const ChildProcess::Result result = run("configwriter", {"out.cfg", table});
    EXPECT_EQ(result.code, 0) << result.err;
    EXPECT_EQ(result.out, "configwriter: 1 tables written to out.cfg\n");
}

TEST_F(ToolProgramsTest, ScriptpackerChecksTheOrderFileAndSkipsItsOwnArchive) {
    const std::vector<std::string> password = {"GAME_SCRIPT_ARCHIVE_PASSWORD=test-password"};
    folder.write("spt/main.lua", "trace = 'main'");
    folder.write("spt/lib/util.lua", "trace = 'util'");
    // The order file names modules without folder or extension: "util" stands for
    // spt/lib/util.lua.
    const std::string order = folder.write("order.json", R"({"func": ["util", "main"]})");
    const std::string notJson = folder.write("order.txt", "util\nmain\n");
    // The archive goes into the module folder, as when a folder is packed where the client reads it.
    const std::string archive = folder.path() + "spt/spt.p";

    // Input that is not JSON ends with code 1, unlike the code 2 that configwriter gives for a
    // wrong call. The archive must not exist afterwards, not even as an empty file.
    ChildProcess::Result result = run("scriptpacker", {"spt", notJson, archive}, password);
    EXPECT_EQ(result.code, 1);
    EXPECT_NE(result.err.find(notJson + " is not a JSON object"), std::string::npos) << result.err;
    EXPECT_FALSE(std::filesystem::exists(archive));

    // The folder has an entry of its own, ahead of the file in it, and the order file is stored
    // last as spt_config.strings. Two modules, one folder and the order file make four entries.
    const std::vector<std::string> expected = {"lib/", "lib/util.lua", "main.lua", "spt_config.strings"};
    for (int pass = 1; pass <= 2; ++pass) {
        SCOPED_TRACE(pass); // the second pass finds the first one's archive in the folder
        result = run("scriptpacker", {"spt", order, archive}, password);
        EXPECT_EQ(result.code, 0) << result.err;
        EXPECT_EQ(result.out,
                  "scriptpacker: 2 module file(s), 1 folder(s) and the order file written to " + archive + "\n");
        // On the second pass this fails if spt.p were packed into itself, which would add a fifth
        // name, and also if the new entries were appended to the old archive instead of replacing
        // it.
        EXPECT_EQ(entryNames(archive), expected);
    }
}

// A client that sends the gateway header and one request frame.
bool sendRequest(uint16_t port, const std::string& frame) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    // Address and port go into the structure in network byte order, hence htonl and htons.
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    // The gateway header has to come before the first frame on a connection, so both travel in one
    // write.
    const std::string bytes = testserver::gatewayHeader("127.0.0.1", port) + frame;
    // The && chain stops at the first failure, so connect and send are not tried on a bad socket.
    // A partial send counts as a failure. MSG_NOSIGNAL turns a connection closed by the server
    // into an error return, where SIGPIPE would end the whole test program.
    const bool sent = fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
                      ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    if (fd >= 0)
        ::close(fd);
    return sent;
}

TEST(TestServerFailures, ABodyMismatchShowsBothBodies) {
    // A frame without a body (nullopt) and a frame with an empty body (an empty string) are
    // different things to the server: the second case reports "no body", the third "body (empty)".
    const struct {
        const char* what;
        testserver::Script script;
        std::optional<std::string> sent;
        const char* failure;
    } cases[] = {
        {"other bytes", testserver::Script().expect(10, 2, "\x08\x01"), std::string("\x08\x02", 2),
         "connection 0: [10,2]: expected body 08 01, received body 08 02"},
        {"no body", testserver::Script().expect(10, 2, "\x08\x01"), std::nullopt,
         "connection 0: [10,2]: expected body 08 01, received no body"},
        {"a body where none belongs", testserver::Script().expectNoBody(10, 2), std::string(),
         "connection 0: [10,2]: expected no body, received body (empty)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A server of its own for each case makes its client the first one, hence "connection 0"
        // in all three messages.
        testserver::TestServer server(c.script);
        ASSERT_TRUE(server.start());
        ASSERT_TRUE(sendRequest(server.port(), testserver::frame(10, 2, c.sent)));
        // sendRequest returns once the bytes are handed to the socket, which may be before the
        // server has read them, so the failure has to be waited for.
        EXPECT_TRUE(server.waitUntil([&] { return !server.failures().empty(); }));
        server.stop();
        // This is fatal on purpose: without an entry the index in the next check would reach past
        // the end of the list.
        ASSERT_EQ(server.failures().size(), 1u);
        EXPECT_EQ(server.failures()[0], c.failure);
    }
}

// A scripted answer to a player's action waits for that request, however many others come first
// and however long it takes; a malformed await line is refused with its number.
TEST(TestServerAwait, AnswersOnlyOnceTheAwaitedRequestCame) {
    testserver::Script script;
    std::string error;
    // The first line is a script comment and adds no step. The "-" of the reply stands for an
    // empty body.
    ASSERT_TRUE(testserver::Script::parse("# quest\nawait 160 1\nreply 160 1 -\n", script, error)) << error;
    testserver::TestServer server(script);
    ASSERT_TRUE(server.start());
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(server.port());
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    // The leading :: is needed: a plain `send` in here would name the lambda itself, not the
    // socket function.
    auto send = [&](const std::string& bytes) {
        return ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    };
    // poll gives 0 when the time runs out and -1 on an error; both count as not readable.
    auto readable = [&](int milliseconds) {
        pollfd wait{fd, POLLIN, 0};
        return ::poll(&wait, 1, milliseconds) > 0;
    };
    // Neither frame matches "await 160 1": the first differs in module and command, the second in
    // the command alone. So a server that compared just the module would answer too early.
    ASSERT_TRUE(send(testserver::gatewayHeader("127.0.0.1", server.port()) + testserver::frame(70, 3, std::nullopt) +
                     testserver::frame(160, 2, std::nullopt)));
    // Silence can be shown for a limited time only, and this check takes the full 300 ms when it
    // passes. The 2000 ms further down is an upper limit, as poll returns as soon as something
    // arrives.
    EXPECT_FALSE(readable(300)) << "answered before the awaited request";
    ASSERT_TRUE(send(testserver::frame(160, 1, std::nullopt)));
    EXPECT_TRUE(readable(2000)) << "no answer after the awaited request";
    ::close(fd);
    // The three frames are counted and the gateway header is not. The two requests that came
    // before the awaited one are recorded here without being failures.
    EXPECT_TRUE(server.waitUntil([&] { return server.requests().size() == 3u; }));
    server.stop();
    EXPECT_TRUE(server.failures().empty());

    // One number is missing, one is not a number, one is too many. The valid "hold" in front makes
    // the refused line the second, so a line number that was fixed at 1 would be noticed.
    for (const char* line : {"await 160", "await 160 one", "await 160 1 2"}) {
        testserver::Script refused;
        EXPECT_FALSE(testserver::Script::parse(std::string("hold\n") + line + "\n", refused, error)) << line;
        EXPECT_EQ(error, "line 2: expected a module and a command") << line;
    }
}

// A standing answer is written for each request of its kind, however often it comes and while
// the script waits for another one; the steps after it go on as before. An answer without frames
// is refused with its line.
TEST(TestServerAnswer, AnswersEachRequestOfItsKindWhileTheScriptWaits) {
    testserver::Script script;
    std::string error;
    // `frame` collects an answer and `answer` binds what was collected to requests of module 100,
    // command 6. The script then stands at `await` while those requests come in.
    ASSERT_TRUE(testserver::Script::parse("frame 100 0 0801\nanswer 100 6\nawait 160 1\nreply 160 1 -\n", script,
                                          error))
        << error;
    testserver::TestServer server(script);
    ASSERT_TRUE(server.start());
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(server.port());
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    auto send = [&](const std::string& bytes) {
        return ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    };
    // Reads exactly `size` bytes, or what came within the time.
    auto receive = [&](std::size_t size, int milliseconds) {
        std::string bytes;
        // TCP may deliver a frame in pieces, so reading goes on until the size is reached. The
        // time applies to each wait, not to the whole call.
        while (bytes.size() < size) {
            pollfd wait{fd, POLLIN, 0};
            if (::poll(&wait, 1, milliseconds) <= 0)
                break;
            char buffer[256];
            // Reading is limited to what is still wanted, so surplus bytes stay in the socket and
            // the next call finds them. The check for an unwanted answer relies on this.
            const ssize_t got = ::recv(fd, buffer, std::min(sizeof(buffer), size - bytes.size()), 0);
            if (got <= 0)
                break;
            bytes.append(buffer, std::size_t(got));
        }
        return bytes;
    };
    // The script's 0801 is hexadecimal for the two bytes 08 01.
    const std::string team = testserver::frame(100, 0, std::string("\x08\x01", 2));
    ASSERT_TRUE(send(testserver::gatewayHeader("127.0.0.1", server.port()) + testserver::frame(100, 6, std::nullopt)));
    EXPECT_EQ(receive(team.size(), 2000), team) << "first request";
    ASSERT_TRUE(send(testserver::frame(70, 3, std::nullopt) + testserver::frame(100, 6, std::nullopt)));
    EXPECT_EQ(receive(team.size(), 2000), team) << "second request";
    // Two requests of the kind have had their two answers, so a single further byte would be an
    // answer to the 70/3 request.
    EXPECT_EQ(receive(1, 300), "") << "written for another request";
    const std::string quest = testserver::frame(160, 1, std::string());
    ASSERT_TRUE(send(testserver::frame(160, 1, std::nullopt)));
    EXPECT_EQ(receive(quest.size(), 2000), quest) << "the step after it";
    ::close(fd);
    // The four are 100/6, 70/3, 100/6 and 160/1.
    EXPECT_TRUE(server.waitUntil([&] { return server.requests().size() == 4u; }));
    server.stop();
    EXPECT_TRUE(server.failures().empty());

    // The first text has no `frame` before its `answer`. The second has one but lacks the command,
    // so the numbers are what is refused.
    for (const auto& [text, refusal] : {std::pair<const char*, const char*>{"hold\nanswer 100 6\n",
                                                                           "line 2: no frames to answer with"},
                                       {"frame 1 2\nanswer 100\n", "line 2: expected a module and a command"}}) {
        testserver::Script refused;
        EXPECT_FALSE(testserver::Script::parse(text, refused, error)) << text;
        EXPECT_EQ(error, refusal) << text;
    }
}

// Every number of a script lies within what the server can do with it: a pause that a 32-bit wait
// would turn into "for ever", a module beyond the envelope's 32 bits or an offset beyond the bytes
// is refused with its line; the largest of each is taken.
TEST(TestServerScript, NumbersBeyondTheirBoundsAreRefusedWithTheirLine) {
    const struct {
        const char* line;
        const char* error;
    } refused[] = {
        {"pause 4294967295", "line 2: expected a pause in milliseconds (0 to 600000)"},
        {"pause 600001", "line 2: expected a pause in milliseconds (0 to 600000)"},
        {"pause -1", "line 2: expected a pause in milliseconds (0 to 600000)"},
        {"expect 4294967296 1", "line 2: expected a module and a command"},
        {"reply 1 -2147483649", "line 2: expected a module and a command"},
        {"await 1 99999999999999999999", "line 2: expected a module and a command"},
        {"frame 1 2 time=9223372036854775808", "line 2: bad time"},
        {"raw 0102\nflush split=3", "line 3: bad split offset '3' (0 to 2)"},
    };
    for (const auto& c : refused) {
        testserver::Script script;
        std::string error;
        EXPECT_FALSE(testserver::Script::parse(std::string("hold\n") + c.line + "\n", script, error)) << c.line;
        EXPECT_EQ(error, c.error) << c.line;
    }
    testserver::Script script;
    std::string error;
    ASSERT_TRUE(testserver::Script::parse("pause 600000\nexpect -2147483648 2147483647\n"
                                          "frame 1 2 time=-9223372036854775808\nraw 0102\nflush split=0,2\n",
                                          script, error))
        << error;
    // Five lines make three steps, because `frame` and `raw` only collect bytes for the `flush`
    // that follows them.
    ASSERT_EQ(script.steps().size(), 3u);
    EXPECT_EQ(script.steps()[0].milliseconds, 600000);
    EXPECT_EQ(script.steps()[1].module, INT32_MIN);
    EXPECT_EQ(script.steps()[1].command, INT32_MAX);
    // Both ends are valid offsets: 0 lies before the first byte and 2 is accepted as well.
    EXPECT_EQ(script.steps()[2].splits, (std::vector<size_t>{0, 2}));
}

} // namespace
