// The whole road of the login: the test game server runs as a child process and answers the
// client's login request with the login data, then pushes a scene and a chat line; the frame loop
// dispatches them through the global handlers into the store.
#include "net/SocketHelper.h"
#include "net/StreamDataOut.h"
#include "records/ChatObject.h"
#include "records/ServerObject.h"
#include "tests/net/GlobalHandlersFixture.h"
#include "tests/records/LoginSnapshotFixture.h"
#include "tests/support/ScreenFixture.h"
#include "tools/testserver/Frames.h"

#include "account.pb.h"
#include "chat.pb.h"
#include "scene.pb.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace {

using globalhandlers::GlobalHandlersTest;

// Writes each byte as two lower-case digits, high half first, so byte 0x0a becomes "0a". The loop
// variable is unsigned because a signed char of 0x80 or more would give a negative index into the
// digits.
std::string hex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

TEST_F(GlobalHandlersTest, LoginOverARealConnectionFillsTheStore) {
    const char* buildDir = std::getenv("GAME_BUILD_DIR");
    const std::string program = std::string(buildDir ? buildDir : "") + "/tools/testserver/testserver";
    // An unset variable is tested first, so the shortened path built above then serves only the
    // skip message.
    if (!buildDir || ::access(program.c_str(), X_OK) != 0)
        GTEST_SKIP() << "no server program at " << program;

    game::GAccount::Msg_10_1_ login;
    *login.mutable_logindata() = loginsnapshot::makeSnapshot();
    game::GScene::Msg_70_1_ scene;
    scene.set_sceneid(10202);
    scene.mutable_pos()->set_posx(300);
    scene.mutable_pos()->set_posy(400);
    game::GChat::Msg_60_1_ chat;
    chat.set_type(1);
    chat.set_name("路人");
    chat.set_chatdata("大家好");
    // The payloads go in as hex because serialized messages can hold newlines or zero bytes, which
    // would break a script read line by line. The chat reply stands last, so its arrival shows
    // that the two before it have come through.
    const std::string script = writable.write("script.txt", "expect 10 1\n"
                                                            "reply 10 1 " +
                                                                hex(login.SerializeAsString()) +
                                                                "\n"
                                                                "reply 70 1 " +
                                                                hex(scene.SerializeAsString()) +
                                                                "\n"
                                                                "reply 60 1 " +
                                                                hex(chat.SerializeAsString()) + "\nhold\n");
    int out[2];
    ASSERT_EQ(0, ::pipe(out));
    const pid_t child = ::fork();
    ASSERT_NE(-1, child);
    // The child's standard output becomes the pipe. Should execl fail, _Exit ends the copied
    // process without running the parent's exit handlers or the remaining tests, and the parent's
    // fgets meets the end of the output instead of a port.
    if (child == 0) {
        ::dup2(out[1], 1);
        ::close(out[0]);
        ::execl(program.c_str(), program.c_str(), script.c_str(), static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    ::close(out[1]);
    FILE* output = ::fdopen(out[0], "r");
    char line[256] = {};
    // Blocks until the server prints its first line, so the port is known before the client
    // connects.
    ASSERT_NE(nullptr, std::fgets(line, sizeof(line), output));
    unsigned port = 0;
    ASSERT_EQ(1, std::sscanf(line, "testserver listening on 127.0.0.1:%u", &port)) << line;

    SocketHelper* helper = SocketHelper::sharedSocketHelper();
    ServerObject server;
    server.setHost("127.0.0.1");
    server.setPort(static_cast<int>(port));
    helper->setServerInfo(&server);
    ASSERT_EQ(0, helper->startConnectThread());
    // This header goes out as raw bytes ahead of the first message, so it has to be sent before
    // the login request.
    const std::string header = testserver::gatewayHeader("127.0.0.1", static_cast<int>(port));
    StreamDataOut stream;
    stream.writeDataWithRange(header.data(), static_cast<int>(header.size()));
    helper->sendMessage(&stream);
    game::GAccount::Msg_10_1 request;
    request.set_name("大侠");
    helper->sendMessage(10, 1, request, SocketHelper::kLongLoading);

    // Waits for the chat line, the last reply in the script. By then the login data and the scene
    // have been dispatched as well, and the checks below need no waits of their own.
    testsupport::awaitReplies(driver, [this] { return store()->chatInfoAllArray->count() != 0; });
    EXPECT_TRUE(store()->isGetRoleData);
    EXPECT_EQ("大侠", store()->mainRoleObject->name);
    EXPECT_EQ(200, store()->bagDataArray->count());
    EXPECT_EQ(100, store()->friendsList->count());
    EXPECT_EQ(10, store()->equipDataArray->count());
    EXPECT_EQ(SceneManager::kNothingAwaited, SceneManager::sharedSceneManager()->longLoadingModule);
    EXPECT_EQ(std::vector<std::string>{"createGameScene 10202 300,400"}, calls);
    ASSERT_EQ(1, store()->chatInfoAllArray->count());
    EXPECT_EQ("大家好", recordlists::at<ChatObject>(store()->chatInfoAllArray, 0)->chatData);

    helper->exitConnectThread();
    EXPECT_TRUE(helper->waitForReceiveThreads(std::chrono::seconds(5)));
    driver.steps(2);
    ::kill(child, SIGTERM);
    std::string rest;
    // Reading until end of file works only because the parent closed its own write end after the
    // fork: the end comes when the child exits. Emptying the pipe before waitpid also keeps the
    // child from blocking on a full one.
    while (std::fgets(line, sizeof(line), output))
        rest += line;
    std::fclose(output);
    int status = 0;
    ASSERT_EQ(child, ::waitpid(child, &status, 0));
    // A process killed outright by SIGTERM fails this check; the server has to catch the signal
    // and exit with 0.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << rest;
    EXPECT_NE(std::string::npos, rest.find("request 0 [10,1]")) << rest;
}

} // namespace
