// Plays the demo session as the README's run command does: the local game server and web side
// started by scripts/session.sh, game-host headless with the session script, then the log's
// milestones and their screenshots.
#include "account.pb.h"
#include "engine/base/FileUtils.h"
#include "engine/image/ImageDecoder.h"
#include "host/MissingContent.h"
#include "main.pb.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/TempFolder.h"
#include "tools/testserver/Script.h"
#include "world/Astart.h"
#include "world/MapData.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <algorithm>
#include <filesystem>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// One exchange on 127.0.0.1: the request's bytes, then what the server answers until it closes the
// connection or `seconds` pass (the client's side stays open meanwhile).
std::string httpExchange(int port, const std::string& request, int seconds = 10) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(uint16_t(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    std::string answer;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::send(fd, request.data(), request.size(), MSG_NOSIGNAL) == ssize_t(request.size())) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        char buffer[4096];
        for (;;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd readable{fd, POLLIN, 0};
            if (left.count() <= 0 || ::poll(&readable, 1, int(left.count())) <= 0)
                break;
            const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
            if (got <= 0)
                break;
            answer.append(buffer, size_t(got));
        }
    }
    ::close(fd);
    return answer;
}

// One plain HTTP/1.0 GET on 127.0.0.1; the whole answer, status line first.
std::string httpGet(int port, const std::string& target) {
    return httpExchange(port, "GET " + target + " HTTP/1.0\r\nHost: 127.0.0.1\r\n\r\n");
}

// The demo web side started on a free port, its output in "web.log" of the folder.
struct WebSide {
    WebSide(testsupport::TempFolder& folder, std::vector<std::string> extra = {}) : folder(folder) {
        const char* fixtures = std::getenv("GAME_FIXTURES");
        const std::string root = std::string(fixtures ? fixtures : ".") + "/../..";
        testsupport::ChildProcess::Options options;
        options.outPath = options.errPath = folder.path() + "web.log";
        std::vector<std::string> arguments = {"/usr/bin/python3",
                                              root + "/tools/demoserver/demo_http.py",
                                              "--root",
                                              folder.path() + "web",
                                              "--routes",
                                              root + "/tools/demoserver/routes.json",
                                              "--var",
                                              "GAME_PORT=4567",
                                              "--port-file",
                                              folder.path() + "port"};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        pid = testsupport::ChildProcess::start(arguments, options);
        for (int i = 0; i < 200 && port == 0; ++i) {
            port = std::atoi(readFile(folder.path() + "port").c_str());
            if (port == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
    }
    // Stops it: its exit code.
    int stop() {
        ::kill(pid, SIGTERM);
        return testsupport::ChildProcess::finish(pid, 10);
    }
    std::string log() const { return readFile(folder.path() + "web.log"); }

    testsupport::TempFolder& folder;
    pid_t pid = -1;
    int port = 0;
};

std::string bodyOf(const std::string& answer) {
    const size_t end = answer.find("\r\n\r\n");
    return end == std::string::npos ? std::string() : answer.substr(end + 4);
}

TEST(SessionTest, WebSideAnswersRoutesAndFilesOfItsRootOnlyAndHidesSecrets) {
    testsupport::TempFolder folder;
    folder.write("web/client/n_version.txt", "3\n");
    folder.write("secret.txt", "not served");
    WebSide web(folder);
    const int port = web.port;
    ASSERT_GT(port, 0) << web.log();

    // The server list names the game server's port; the version answer lets the client go on.
    const std::string list = httpGet(port, "/api?cmd=101002&key=K3y-0f-demo&randnum=77&mod=gamemsg&op=transdetail");
    EXPECT_EQ(list.rfind("HTTP/1.0 200", 0), 0u) << list;
    EXPECT_NE(bodyOf(list).find("\"127.0.0.1_4567_1_"), std::string::npos) << list;
    EXPECT_NE(bodyOf(httpGet(port, "/api?cmd=101002&mod=gamemsg&op=versions&versions=1.0")).find("\"ret\": 0"),
              std::string::npos);
    EXPECT_EQ(bodyOf(httpGet(port, "/client/n_version.txt")), "3\n");
    // Nothing outside the root, and no route for an unknown operation.
    for (const char* target : {"/../secret.txt", "/%2e%2e/secret.txt", "/api?cmd=101002&op=unknown", "/nothing"})
        EXPECT_EQ(httpGet(port, target).rfind("HTTP/1.0 404", 0), 0u) << target;

    EXPECT_EQ(web.stop(), 0);
    const std::string log = web.log();
    EXPECT_NE(log.find("GET /api?cmd=101002&key=*&randnum=*&mod=gamemsg&op=transdetail -> 200"), std::string::npos)
        << log;
    EXPECT_EQ(log.find("K3y-0f-demo"), std::string::npos) << log;
}

// Malformed requests are answered 400, a body that stops coming 408, an idle connection is closed
// after the time-out; a line break in a query value cannot forge a log line, and a client that goes
// away before the answer costs one log line, never a traceback.
TEST(SessionTest, WebSideRefusesMalformedRequestsAndTimesOutSilentClients) {
    testsupport::TempFolder folder;
    folder.write("web/client/n_version.txt", "3\n");
    folder.write("web/big.bin", std::string(8 << 20, 'x'));
    WebSide web(folder, {"--timeout", "1"});
    ASSERT_GT(web.port, 0) << web.log();

    const struct {
        const char* name;
        std::string request;
        const char* status; // "" for a connection closed without an answer
    } cases[] = {
        {"a length that is no number", "POST /api HTTP/1.0\r\nContent-Length: abc\r\n\r\n", "HTTP/1.0 400"},
        {"a negative length", "POST /api HTTP/1.0\r\nContent-Length: -5\r\n\r\nop=x", "HTTP/1.0 400"},
        {"an escaped NUL in the path", "GET /client/n_version.txt%00.png HTTP/1.0\r\n\r\n", "HTTP/1.0 400"},
        {"a NUL in the path", std::string("GET /client/n") + '\0' + "version.txt HTTP/1.0\r\n\r\n", "HTTP/1.0 400"},
        {"a body that stops coming", "POST /api HTTP/1.0\r\nContent-Length: 10\r\n\r\nop=", "HTTP/1.0 408"},
        {"nothing at all", "", ""},
        {"half a request line", "GET /client/n_ver", ""},
    };
    for (const auto& c : cases) {
        const auto started = std::chrono::steady_clock::now();
        const std::string answer = httpExchange(web.port, c.request);
        if (*c.status)
            EXPECT_EQ(answer.substr(0, std::strlen(c.status)), c.status) << c.name << ": " << answer;
        else
            EXPECT_EQ(answer, "") << c.name;
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5)) << c.name;
    }
    EXPECT_EQ(bodyOf(httpGet(web.port, "/client/n_version.txt")), "3\n") << "still answering";
    EXPECT_EQ(httpGet(web.port, "/api?cmd=1&op=x%0Ademo%20http:%20GET%20/forged").rfind("HTTP/1.0 404", 0), 0u);

    // A client that asks for a large file and resets the connection at once.
    for (int i = 0; i < 3; ++i) {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(uint16_t(web.port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        const std::string request = "GET /big.bin HTTP/1.0\r\n\r\n";
        ASSERT_EQ(::send(fd, request.data(), request.size(), MSG_NOSIGNAL), ssize_t(request.size()));
        char first[16];
        ASSERT_GT(::recv(fd, first, sizeof first, 0), 0);
        const linger reset{1, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
        ::close(fd);
    }
    EXPECT_EQ(bodyOf(httpGet(web.port, "/client/n_version.txt")), "3\n") << "still answering";

    EXPECT_EQ(web.stop(), 0);
    const std::string log = web.log();
    EXPECT_EQ(log.find("Traceback"), std::string::npos) << log;
    EXPECT_EQ(log.find("\ndemo http: GET /forged"), std::string::npos) << log;
    EXPECT_NE(log.find("GET /api?cmd=1&op=x\\ndemo http: GET /forged -> 404"), std::string::npos) << log;
    EXPECT_NE(log.find("POST /api -> 400"), std::string::npos) << log;
    EXPECT_NE(log.find("ended early"), std::string::npos) << log;
}

TEST(SessionTest, DemoWorldBecomesAServerScriptWithRealMessages) {
    const char* fixtures = std::getenv("GAME_FIXTURES");
    ASSERT_TRUE(fixtures);
    const std::string root = std::string(fixtures) + "/../..";
    testsupport::TempFolder folder;
    auto makeWorld = [&](const std::string& source) {
        testsupport::ChildProcess::Options options;
        options.outPath = options.errPath = folder.path() + "make.log";
        return testsupport::ChildProcess::finish(
            testsupport::ChildProcess::start({"/usr/bin/python3", root + "/tools/demoserver/make_world.py",
                                              root + "/Classes/proto", source, folder.path() + "world.script"},
                                             options),
            60);
    };
    // The tour's answers and the standing answers of the escort, the dungeons, fishing and the
    // lotteries are real messages too.
    ASSERT_EQ(makeWorld(root + "/tools/demoserver/tour-world.txt"), 0) << folder.read("make.log");
    ASSERT_EQ(makeWorld(root + "/tools/demoserver/escort-world.txt"), 0) << folder.read("make.log");
    ASSERT_EQ(makeWorld(root + "/tools/demoserver/dungeon-world.txt"), 0) << folder.read("make.log");
    ASSERT_EQ(makeWorld(root + "/tools/demoserver/fishing-world.txt"), 0) << folder.read("make.log");
    ASSERT_EQ(makeWorld(root + "/tools/demoserver/lottery-world.txt"), 0) << folder.read("make.log");
    ASSERT_EQ(makeWorld(root + "/tools/demoserver/world.txt"), 0) << folder.read("make.log");
    testserver::Script script;
    std::string error;
    ASSERT_TRUE(testserver::Script::load(folder.path() + "world.script", script, error)) << error;

    // The login answer carries the demo role, standing in the city.
    bool found = false;
    for (const testserver::Step& step : script.steps()) {
        if (step.kind != testserver::Step::Kind::Write || step.bytes.size() < 4)
            continue;
        game::GMsg::CMsg envelope;
        ASSERT_TRUE(envelope.ParseFromString(step.bytes.substr(4)));
        if (envelope.event1() != 10 || envelope.event2() != 2)
            continue;
        game::GAccount::Msg_10_2_ login;
        ASSERT_TRUE(login.ParseFromString(envelope.msgbody()));
        EXPECT_EQ(login.state(), 0);
        EXPECT_EQ(login.logindata().role().name(), "演示侠客");
        EXPECT_GT(login.logindata().role().sceneid(), 0);
        found = true;
    }
    EXPECT_TRUE(found);
    // The server is ready first; the client's login request is read before the answer.
    ASSERT_FALSE(script.steps().empty());
    EXPECT_EQ(script.steps().front().kind, testserver::Step::Kind::Write);
    const auto request = std::find_if(script.steps().begin(), script.steps().end(), [](const testserver::Step& step) {
        return step.kind == testserver::Step::Kind::Expect && step.module == 10 && step.command == 2;
    });
    EXPECT_NE(request, script.steps().end());

    // A field the message does not have stops the conversion, naming the line.
    const std::string bad =
        folder.write("bad.txt", "expect 10 2\nreply 10 2 game.GAccount.Msg_10_2_ state: 0 nope: 1\n");
    EXPECT_EQ(makeWorld(bad), 1);
    EXPECT_NE(folder.read("make.log").find("bad.txt:2"), std::string::npos) << folder.read("make.log");
}

// The demo package's city, read by the map reader as the game reads it: its size and grid, the two
// NPCs where the demo world expects them, every one of them reachable on foot from where the demo
// world puts the player, and ground tiles that are whole JPEG pictures covering the map.
TEST(SessionTest, DemoCityIsAWalkableTownWithItsPeopleAndItsGround) {
    const char* build = std::getenv("GAME_BUILD_DIR");
    ASSERT_TRUE(build);
    testsupport::TempFolder folder;
    testsupport::ChildProcess::Options options;
    options.outPath = options.errPath = folder.path() + "demopack.log";
    ASSERT_EQ(testsupport::ChildProcess::finish(
                  testsupport::ChildProcess::start(
                      {std::string(build) + "/tools/demopack/demopack", folder.path() + "assets"}, options),
                  60),
              0)
        << folder.read("demopack.log");
    engine::FileUtils& files = engine::FileUtils::shared();
    files.resetForTests();
    files.setSearchPaths({folder.path() + "assets/"});
    files.setWritablePath(folder.path());
    const MapData city(13101);
    EXPECT_EQ(city.loadedMapId, 13101);
    EXPECT_EQ(city.name, "青石镇");
    EXPECT_EQ(city.width, 2048);
    EXPECT_EQ(city.height, 1536);
    ASSERT_EQ(city.cols, 82);
    ASSERT_EQ(city.rows, 62);
    ASSERT_NE(city.grid, nullptr);
    auto cellOf = [&](int x, int y) { return (y / MapData::kCellSize) * city.cols + x / MapData::kCellSize; };
    auto walkable = [&](int x, int y) { return city.grid[y / MapData::kCellSize][x / MapData::kCellSize] == 0; };
    // Houses and the pond are walls; the player's start (the scene push of the demo world) is not.
    EXPECT_FALSE(walkable(300, 250));
    EXPECT_FALSE(walkable(1760, 560));
    ASSERT_TRUE(walkable(900, 900));
    const struct { int id, x, y; } people[] = {{50001, 1140, 980}, {50002, 1330, 1010}};
    ASSERT_EQ(city.npcs.size(), std::size(people));
    for (size_t i = 0; i < std::size(people); ++i) {
        SCOPED_TRACE(people[i].id);
        EXPECT_EQ(city.npcs[i].npcId, people[i].id);
        EXPECT_EQ(city.npcs[i].x, people[i].x);
        EXPECT_EQ(city.npcs[i].y, people[i].y);
        EXPECT_TRUE(walkable(people[i].x, people[i].y));
        EXPECT_TRUE(walkable(people[i].x, people[i].y + 50)) << "the player stops in front of an NPC";
        Astart route(city.grid, city.cols, city.rows, cellOf(900, 900), cellOf(people[i].x, people[i].y));
        EXPECT_TRUE(route.FastFind());
        EXPECT_EQ(route.goal(), cellOf(people[i].x, people[i].y));
    }
    // Ground tiles: 3 rows of 4 pictures of 512 x 512.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column) {
            const std::string tile =
                folder.path() + "assets/map/13101/" + std::to_string(row) + "_" + std::to_string(column) + ".jpg";
            SCOPED_TRACE(tile);
            EXPECT_EQ(readFile(tile).substr(0, 2), "\xff\xd8"); // a JPEG
            auto image = engine::ImageDecoder::decodeFile(tile);
            ASSERT_TRUE(image);
            EXPECT_EQ(image->width(), 512);
            EXPECT_EQ(image->height(), 512);
        }
    EXPECT_FALSE(files.exists(folder.path() + "assets/map/13101/3_0.jpg"));
    EXPECT_FALSE(files.exists(folder.path() + "assets/map/13101/0_4.jpg"));
    files.resetForTests();
}

// The milestones of the quest (`--no-tour`), then those of the tour through the main interface.
const std::vector<std::string> kQuestMilestones = {"resource", "login", "servers",     "city",
                                                   "dialogue", "fight", "after-fight", "quest-done"};
const std::vector<std::string> kTourMilestones = {"role",    "equip",     "forge", "strengthen", "chat",
                                                  "friendlist", "friends", "guild", "members",    "buildings",
                                                  "shop",    "arena",     "arena-fight", "leave", "worldmap",
                                                  "vip",     "shouchong",
                                                  // The shop window: its goods, a purchase, the bag after.
                                                  "shop-goods", "shop-buy", "shop-bag",
                                                  // The activities and the shops after them.
                                                  "boss", "signin", "lottery", "mystic", "fishing", "escort",
                                                  "market", "idle", "dungeon", "stage"};

// What a played session left: the console's output, the game's log and its folder.
struct PlayedSession {
    int code = -1;
    std::string console;
    std::string log;
    std::string folder;
};

PlayedSession playSession(const testsupport::TempFolder& scratch, const std::vector<std::string>& options) {
    PlayedSession played;
    const char* build = std::getenv("GAME_BUILD_DIR");
    const char* fixtures = std::getenv("GAME_FIXTURES");
    if (!build || !fixtures) {
        ADD_FAILURE() << "GAME_BUILD_DIR and GAME_FIXTURES name the build and the fixtures";
        return played;
    }
    const std::string root = std::string(fixtures) + "/../..";
    // A folder of its own: the user's sessions in the build folder stay as they are.
    played.folder = scratch.path() + "session/";
    const std::string logPath = scratch.path() + "console.log";
    testsupport::ChildProcess::Options child;
    child.outPath = child.errPath = logPath;
    // libcurl's TLS state in OpenSSL is left allocated at exit; the leak check skips that library.
    child.environment = {"ASAN_OPTIONS=detect_leaks=1:abort_on_error=1",
                         "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1",
                         "LSAN_OPTIONS=suppressions=" + std::string(fixtures) + "/sanitizers/lsan.supp"};
    std::vector<std::string> arguments = {"/bin/bash", root + "/scripts/session.sh", "--no-build"};
    // The layout switch of the build (GAME_SESSION_LAYOUT_STRICT): the rules whose findings the
    // exception list does not name fail the session.
    if (const char* strict = std::getenv("GAME_SESSION_LAYOUT_STRICT"); strict && *strict)
        arguments.insert(arguments.end(), {"--layout-strict", strict});
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.insert(arguments.end(), {"--out", played.folder, build});
    played.code = testsupport::ChildProcess::finish(testsupport::ChildProcess::start(arguments, child), 120);
    played.console = readFile(logPath);
    played.log = readFile(played.folder + "host.log");
    return played;
}

// The words after each occurrence of the marker in the log.
std::vector<std::string> wordsAfter(const std::string& log, const std::string& marker) {
    std::vector<std::string> words;
    for (size_t at = log.find(marker); at != std::string::npos; at = log.find(marker, at + 1)) {
        const size_t start = at + marker.size();
        words.push_back(log.substr(start, log.find_first_of(" \n", start) - start));
    }
    return words;
}

// Every milestone expected is reached, in the order given, each with its screenshot: not one colour,
// and not the screen of the milestone before it.
void expectMilestonesWithScreenshots(const std::string& log, const std::vector<std::string>& expected) {
    // Log lines "... session milestone NAME reached at frame F" and "... session screenshot PATH".
    const std::vector<std::string> names = wordsAfter(log, "session milestone ");
    const std::vector<std::string> shots = wordsAfter(log, "session screenshot ");
    EXPECT_EQ(names, expected) << log;
    std::shared_ptr<engine::Image> previous;
    for (size_t i = 0; i < names.size(); ++i) {
        // The screenshot is numbered by the milestone's place in the script, not by the order reached.
        const std::string suffix = "-" + names[i] + ".png";
        const auto shot = std::find_if(shots.begin(), shots.end(), [&suffix](const std::string& path) {
            return path.size() > suffix.size() && path.compare(path.size() - suffix.size(), suffix.size(), suffix) == 0;
        });
        ASSERT_NE(shot, shots.end()) << names[i] << "\n" << log;
        auto image = engine::ImageDecoder::decodeFile(*shot);
        ASSERT_NE(image, nullptr) << *shot;
        const uint8_t* pixels = image->pixels();
        bool varied = false;
        for (size_t p = 4; p < image->byteCount() && !varied; p += 4)
            varied = std::memcmp(pixels + p, pixels, 3) != 0;
        EXPECT_TRUE(varied) << *shot << " is one colour";
        if (previous && previous->byteCount() == image->byteCount()) {
            EXPECT_NE(std::memcmp(previous->pixels(), pixels, image->byteCount()), 0)
                << *shot << " shows the same as the milestone before";
        }
        previous = image;
    }
}

// The lines of the text that name a missing picture, frame, atlas, text or sound, as the gallery
// recognises them, and the other complaints of a picture that could not be shown.
void expectNothingMissing(const std::string& text) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        bool missing = false;
        for (const hostlog::Missing& item : hostlog::missingContentIn(line))
            missing = missing || item.kind != hostlog::MissingKind::Table;
        for (const char* complaint : {"no picture", "could not be loaded", "not found"})
            missing = missing || line.find(complaint) != std::string::npos;
        if (missing)
            ADD_FAILURE() << line;
    }
}

TEST(SessionTest, DemoSessionPlaysTheQuestAndTheTourWithScreenshotsThatChange) {
    testsupport::TempFolder scratch;
    const PlayedSession played = playSession(scratch, {});
    ASSERT_EQ(played.code, 0) << played.console;
    // The console: the servers, the milestones as they come, the summary last; the game's log
    // is in the session's folder.
    EXPECT_NE(played.console.find("session: game server on 127.0.0.1:"), std::string::npos) << played.console;
    EXPECT_NE(played.console.find("session: milestone resource reached at frame "), std::string::npos)
        << played.console;
    EXPECT_EQ(played.console.find("config num = "), std::string::npos) << played.console;
    const size_t lastLine = played.console.rfind('\n', played.console.size() - 2);
    EXPECT_EQ(played.console.compare(lastLine + 1, 36, "session: reached 38 of 38 milestones"), 0)
        << played.console;
    EXPECT_NE(played.console.find("; screenshots in " + played.folder + "shots/; layout findings: "), std::string::npos)
        << played.console;
    const std::string& log = played.log;

    // The quest panel follows the quest: offered, taken, done, handed in (the next one offered).
    size_t at = 0;
    for (const char* panel :
         {"[主线] 初试身手 (可接)", "[主线] 初试身手 (进行中)", "[主线] 初试身手 (可交付)", "[主线] 拜师学艺 (可接)"}) {
        at = log.find(std::string("openTaskPanelLayer: ") + panel, at);
        ASSERT_NE(at, std::string::npos) << panel << "\n" << log;
    }
    // The tour: the piece put on and strengthened, the line sent, the guild's pages asked for, the
    // first opponent challenged, the world boss asked for, the day signed, the wheel spun, idle play
    // started; each request goes out once.
    for (const char* request : {"sendMessage : Event[40,2]", "sendMessage : Event[90,1]", "sendMessage : Event[60,1]",
                                "sendMessage : Event[120,2]", "sendMessage : Event[120,19]",
                                "sendMessage : Event[120,35]", "sendMessage : Event[120,44]",
                                "sendMessage : Event[190,1]", "sendMessage : Event[290,0]",
                                "sendMessage : Event[250,4]", "sendMessage : Event[390,2]",
                                "sendMessage : Event[220,4]"}) {
        const size_t first = log.find(request);
        EXPECT_NE(first, std::string::npos) << request;
        EXPECT_EQ(log.find(request, first + 1), std::string::npos) << request << " went out twice";
    }

    // Nothing the quest and the tour show lacks its picture, its text or its sound.
    expectNothingMissing(log);

    std::vector<std::string> expected = kQuestMilestones;
    expected.insert(expected.end(), kTourMilestones.begin(), kTourMilestones.end());
    expectMilestonesWithScreenshots(log, expected);

    // The shots folder holds what the README names: NN-NAME.png of each milestone, numbered in the
    // script's order, and the quick tip of the city's sign-in page, nothing else.
    std::vector<std::string> shots;
    for (const auto& entry : std::filesystem::directory_iterator(played.folder + "shots"))
        shots.push_back(entry.path().filename().string());
    std::sort(shots.begin(), shots.end());
    std::vector<std::string> named;
    for (size_t i = 0; i < expected.size(); ++i)
        named.push_back((i < 9 ? "0" : "") + std::to_string(i + 1) + "-" + expected[i] + ".png");
    named.push_back("city-tip.png");
    EXPECT_EQ(shots, named);

    // The layout check of each milestone: its rows in the folder's layout.tsv, the summary's counts
    // per rule.
    const std::string layout = readFile(played.folder + "layout.tsv");
    EXPECT_EQ(0u, layout.find("entry\trule\trule_name\tclass\t")) << layout;
    std::istringstream layoutRows(layout);
    std::string row;
    std::getline(layoutRows, row);
    int findings = 0;
    while (std::getline(layoutRows, row)) {
        ++findings;
        const std::string entry = row.substr(0, row.find('\t'));
        EXPECT_NE(named.end(), std::find(named.begin(), named.end(), entry + ".png")) << row;
    }
    const size_t summary = played.console.find("; layout findings: " + std::to_string(findings) + " (a ");
    EXPECT_NE(std::string::npos, summary) << played.console;
    EXPECT_NE(std::string::npos, played.console.find(", r ", summary)) << played.console;
    EXPECT_NE(std::string::npos, played.console.find("rows in " + played.folder + "layout.tsv\n", summary))
        << played.console;

    // The README names each milestone, their count and the shots.
    const std::string readme = readFile(std::string(std::getenv("GAME_FIXTURES")) + "/../../README.md");
    EXPECT_NE(readme.find("the " + std::to_string(expected.size()) + " milestones"), std::string::npos);
    EXPECT_NE(readme.find("the " + std::to_string(kQuestMilestones.size()) + " milestones of the quest"),
              std::string::npos);
    for (const std::string& name : expected)
        EXPECT_NE(readme.find("`" + name + "`"), std::string::npos) << name;
    EXPECT_NE(readme.find("`city-tip.png`"), std::string::npos);
}

// Without the tour the session ends once the quest is handed in.
TEST(SessionTest, WithoutTheTourTheSessionEndsWithTheQuest) {
    testsupport::TempFolder scratch;
    const PlayedSession played = playSession(scratch, {"--no-tour"});
    ASSERT_EQ(played.code, 0) << played.console;
    const size_t lastLine = played.console.rfind('\n', played.console.size() - 2);
    EXPECT_EQ(played.console.compare(lastLine + 1, 34, "session: reached 8 of 8 milestones"), 0) << played.console;
    EXPECT_EQ(played.log.find("fun tag:1100"), std::string::npos) << "the tour did not start";
    expectNothingMissing(played.log);
    expectMilestonesWithScreenshots(played.log, kQuestMilestones);
}

// The log lines the session's and the gallery's checks take for missing content, and the name each
// gives; an ordinary line is none of them.
TEST(SessionTest, LogLinesOfMissingContentAreRecognisedWithTheirNames) {
    using hostlog::MissingKind;
    const struct {
        const char* line;
        MissingKind kind;
        const char* item;
    } cases[] = {
        {"图片--帮2.png--没有", MissingKind::Frame, "帮2.png"},
        {"GameHelper: no sprite frame arenaNew_win.png", MissingKind::Frame, "arenaNew_win.png"},
        {"E sprite: no sprite frame named item_bg_2_s.png", MissingKind::Frame, "item_bg_2_s.png"},
        {"E file not found: ui/pvr/gang.plist", MissingKind::File, "ui/pvr/gang.plist"},
        {"TextureHelper: no atlas ui/pvr/dart.plist", MissingKind::File, "ui/pvr/dart.plist"},
        {"E audio: no sound file music/battle.mp3 (said once for each name)", MissingKind::File, "music/battle.mp3"},
        {"E property list ui/forging/forge_s.plist not found; using an empty dictionary", MissingKind::File,
         "ui/forging/forge_s.plist"},
        {"E LocalizeUtil: no text for key \"Arena_4\" in content_cn.plist", MissingKind::Text, "Arena_4"},
        {"design: no table named \"默认服务器\"", MissingKind::Table, "默认服务器"},
    };
    for (const auto& c : cases) {
        const std::vector<hostlog::Missing> found = hostlog::missingContentIn(c.line);
        ASSERT_EQ(found.size(), 1u) << c.line;
        EXPECT_EQ(found[0].kind, c.kind) << c.line;
        EXPECT_EQ(found[0].item, c.item) << c.line;
    }
    for (const char* line : {"ChatMainLayer: a line of channel 1 shown", "图片--帮2.png", "sendMessage : Event[120,2]"})
        EXPECT_TRUE(hostlog::missingContentIn(line).empty()) << line;
}

// The scripts a user types: --help, unknown options and a bad JOBS refused before anything is
// built, and a session folder that is in use refused.
TEST(SessionTest, ScriptsExplainThemselvesAndRefuseWhatTheyDoNotKnow) {
    const char* fixtures = std::getenv("GAME_FIXTURES");
    ASSERT_TRUE(fixtures);
    const std::string root = std::string(fixtures) + "/../..";
    testsupport::TempFolder folder;
    folder.write("used/file", "");
    const struct {
        std::vector<std::string> command;
        const char* jobs; // the JOBS variable (nullptr = unset)
        int code;
        const char* said; // in the output
    } cases[] = {
        {{"session.sh", "--help"}, nullptr, 0, "usage: [JOBS=N] session.sh"},
        {{"session.sh", "--frames", "3"}, nullptr, 2, "session: unknown option \"--frames\""},
        {{"session.sh", "--no-build", "--out", folder.path() + "used", "b"}, nullptr, 2, "is not empty"},
        {{"session.sh", "a", "b"}, nullptr, 2, "one build folder only"},
        {{"session.sh", "--keep", "none"}, nullptr, 2, "session: --keep needs a number of folders above 0, not \"none\""},
        {{"session.sh", "--limit", "0"}, nullptr, 2, "session: --limit needs whole seconds above 0, not \"0\""},
        {{"session.sh", "--help"}, nullptr, 0, "--help-session"},
        {{"session.sh"}, "0", 2, "JOBS must be a positive number, not \"0\""},
        {{"run.sh", "--help"}, nullptr, 0, "usage: [JOBS=N] run.sh"},
        {{"run.sh", "--headless", "--speed", "2"}, nullptr, 2, "run: unknown option \"--speed\""},
        {{"run.sh", "--headless"}, "many", 2, "JOBS must be a positive number"},
        {{"test.sh", "--help"}, nullptr, 0, "usage: [JOBS=N] test.sh"},
        {{"test.sh", "--asan"}, nullptr, 2, "unknown argument"},
        {{"test.sh"}, "-1", 2, "JOBS must be a positive number"},
        {{"build.sh", "--help"}, nullptr, 0, "usage: [JOBS=N] build.sh"},
        {{"build.sh", "-DX=1"}, nullptr, 2, "the first argument is the build folder"},
        {{"fuzz.sh", "--help"}, nullptr, 0, "usage: [JOBS=N] fuzz.sh"},
        {{"fuzz.sh", "ten"}, nullptr, 2, "the first argument is the seconds per target"},
        {{"fuzz-seeds.sh", "--help"}, nullptr, 0, "usage: [JOBS=N] fuzz-seeds.sh [BUILD_FOLDER]"},
        {{"fuzz-seeds.sh", "--jobs", "2"}, nullptr, 2, "fuzz-seeds.sh: unknown option \"--jobs\""},
        {{"fuzz-seeds.sh", "a", "b"}, nullptr, 2, "one build folder only"},
        {{"fuzz-seeds.sh", "/nonexistent/build"}, "x", 2, "JOBS must be a positive number, not \"x\""},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments = {"/bin/bash", root + "/scripts/" + c.command[0]};
        arguments.insert(arguments.end(), c.command.begin() + 1, c.command.end());
        SCOPED_TRACE(c.command[0] + (c.command.size() > 1 ? " " + c.command[1] : ""));
        testsupport::ChildProcess::Options options;
        options.environment = {c.jobs ? std::string("JOBS=") + c.jobs : "JOBS"};
        const auto result = testsupport::ChildProcess::run(arguments, folder.path(), options, 30);
        EXPECT_EQ(result.code, c.code) << result.out << result.err;
        EXPECT_NE((result.out + result.err).find(c.said), std::string::npos) << result.out << result.err;
    }
    // session.sh --help lists exactly the options session.sh takes (the labels of its parser), and
    // run.sh --help names each of them as session.sh's.
    const std::string sessionScript = readFile(root + "/scripts/session.sh");
    std::vector<std::string> parsed;
    std::istringstream scriptLines(sessionScript);
    for (std::string line; std::getline(scriptLines, line);) {
        const size_t label = line.find_first_not_of(' ');
        if (label != 4 || line.compare(label, 2, "--") != 0 || line.find(')') == std::string::npos)
            continue;
        parsed.push_back(line.substr(label, line.find_first_of(" )", label) - label));
    }
    const auto sessionHelp =
        testsupport::ChildProcess::run({"/bin/bash", root + "/scripts/session.sh", "--help"}, folder.path(), {}, 30);
    std::vector<std::string> listed;
    std::istringstream helpLines(sessionHelp.out);
    for (std::string line; std::getline(helpLines, line);)
        if (line.rfind("  --", 0) == 0)
            listed.push_back(line.substr(2, line.find(' ', 2) - 2));
    std::sort(parsed.begin(), parsed.end());
    std::sort(listed.begin(), listed.end());
    parsed.erase(std::remove(parsed.begin(), parsed.end(), "--help"), parsed.end());
    EXPECT_EQ(listed, parsed) << sessionHelp.out;
    const auto runSays =
        testsupport::ChildProcess::run({"/bin/bash", root + "/scripts/run.sh", "--help"}, folder.path(), {}, 30);
    const size_t sessionPart = runSays.out.find("The session's options (");
    ASSERT_NE(sessionPart, std::string::npos) << runSays.out;
    for (const std::string& option : listed) {
        const size_t at = runSays.out.find(option, sessionPart);
        EXPECT_TRUE(at != std::string::npos && !std::isalnum(static_cast<unsigned char>(runSays.out[at + option.size()])) &&
                    runSays.out[at + option.size()] != '-')
            << option << " is not named as session.sh's\n" << runSays.out;
    }

    // run.sh knows every option game-host has.
    const char* build = std::getenv("GAME_BUILD_DIR");
    ASSERT_TRUE(build);
    const auto help =
        testsupport::ChildProcess::run({std::string(build) + "/host/game-host", "--help"}, folder.path(), {}, 30);
    const auto runHelp =
        testsupport::ChildProcess::run({"/bin/bash", root + "/scripts/run.sh", "--help"}, folder.path(), {}, 30);
    std::istringstream lines(help.out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("  --", 0) == 0 && line.rfind("  --help", 0) != 0) {
            const std::string option = line.substr(2, line.find(' ', 2) - 2);
            EXPECT_NE(runHelp.out.find(" " + option + " "), std::string::npos) << option << "\n" << runHelp.out;
        }
}

// Old session folders go (the newest N stay, this one among them; nothing else in the folder is
// touched), and the build prints its progress in steps of about 10 % with the errors of a failure.
TEST(SessionTest, OldSessionsArePrunedAndTheBuildShowsItsProgress) {
    const char* fixtures = std::getenv("GAME_FIXTURES");
    ASSERT_TRUE(fixtures);
    const std::string root = std::string(fixtures) + "/../..";
    testsupport::TempFolder folder;
    // A build folder whose demo package writer fails: the session stops after the pruning.
    for (const char* program : {"host/game-host", "tools/testserver/testserver", "tools/demopack/demopack"}) {
        const std::string path = folder.write(std::string("build/") + program, "#!/bin/sh\nexit 1\n");
        ASSERT_EQ(::chmod(path.c_str(), 0755), 0);
    }
    for (int i = 1; i <= 5; ++i)
        folder.write("build/sessions/2026010" + std::to_string(i) + "-120000-abcd/host.log", "");
    folder.write("build/sessions/notes/keep.txt", "");
    const auto pruned = testsupport::ChildProcess::run(
        {"/bin/bash", root + "/scripts/session.sh", "--no-build", "--keep", "3", folder.path() + "build"},
        folder.path(), {}, 30);
    EXPECT_EQ(pruned.code, 1) << pruned.out << pruned.err;
    EXPECT_NE(pruned.err.find("the demo package could not be written"), std::string::npos) << pruned.err;
    EXPECT_NE(pruned.out.find("session: removed 3 old session folder(s)"), std::string::npos) << pruned.out;
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path() + "build/sessions"))
        left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    ASSERT_EQ(left.size(), 4u) << pruned.out;
    EXPECT_EQ(left[0], "20260104-120000-abcd");
    EXPECT_EQ(left[1], "20260105-120000-abcd");
    EXPECT_EQ(left[2].size(), std::string("20260101-120000-abcd").size()) << "this session's own folder";
    EXPECT_EQ(left[3], "notes");

    // The progress of a build, through a stand-in cmake that prints what cmake prints: Make's
    // percentages, or with NINJA=1 Ninja's steps of 40.
    const std::string fake = folder.write("bin/cmake", "#!/bin/sh\n"
                                                       "if [ \"$NINJA\" = 1 ]; then\n"
                                                       "  for s in 1 3 4 5 10 13 14 19 35 40; do\n"
                                                       "    echo \"[$s/40] Building CXX object x$s.o\"\n"
                                                       "  done\n"
                                                       "  exit 0\n"
                                                       "fi\n"
                                                       "for p in 1 4 9 12 25 26 33 47 60 88 100; do\n"
                                                       "  echo \"[ $p%] Building CXX object x$p.o\"\n"
                                                       "done\n"
                                                       "[ \"$FAIL\" = 1 ] && { echo \"x.cpp:3: error: no such thing\"; exit 2; }\n"
                                                       "exit 0\n");
    ASSERT_EQ(::chmod(fake.c_str(), 0755), 0);
    const std::string script = "jobs=2; source " + root + "/scripts/progress.sh; build_with_progress demo " +
                               folder.path() + "build.log build game-host";
    testsupport::ChildProcess::Options options;
    options.environment = {"PATH=" + folder.path() + "bin:/usr/bin:/bin"};
    const auto built = testsupport::ChildProcess::run({"/bin/bash", "-c", script}, folder.path(), options, 30);
    EXPECT_EQ(built.code, 0) << built.err;
    EXPECT_EQ(built.out, "demo: build 12%\ndemo: build 25%\ndemo: build 33%\ndemo: build 47%\ndemo: build 60%\n"
                         "demo: build 88%\ndemo: build 100%\n");
    EXPECT_NE(readFile(folder.path() + "build.log").find("[ 26%] Building CXX object x26.o"), std::string::npos);
    options.environment.push_back("NINJA=1");
    const auto ninja = testsupport::ChildProcess::run({"/bin/bash", "-c", script}, folder.path(), options, 30);
    EXPECT_EQ(ninja.code, 0) << ninja.err;
    EXPECT_EQ(ninja.out, "demo: build 10%\ndemo: build 25%\ndemo: build 32%\ndemo: build 47%\ndemo: build 87%\n"
                         "demo: build 100%\n");
    options.environment.pop_back();
    options.environment.push_back("FAIL=1");
    const auto failed = testsupport::ChildProcess::run({"/bin/bash", "-c", script}, folder.path(), options, 30);
    EXPECT_EQ(failed.code, 1);
    EXPECT_NE(failed.err.find("x.cpp:3: error: no such thing"), std::string::npos) << failed.err;
    EXPECT_NE(failed.err.find("demo: the build failed (see " + folder.path() + "build.log)"), std::string::npos)
        << failed.err;
}

} // namespace
