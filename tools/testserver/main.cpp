// The test game server as a program: serves a script file on 127.0.0.1 until it is stopped with
// SIGINT or SIGTERM, printing the chosen port first and then every request and failure it sees.
//
//   testserver [--port N] [--no-header] [SCRIPT]

#include "tools/testserver/Frames.h"
#include "tools/testserver/TestServer.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {

const char kUsage[] = "usage: testserver [--port N] [--no-header] [SCRIPT]\n"
                      "\n"
                      "A scripted game server on 127.0.0.1 for the client's connection. It prints\n"
                      "\"testserver listening on 127.0.0.1:PORT\" first (--port 0, the default, takes a free port),\n"
                      "then every gateway header (\"header HEX\"), request (\"request CONNECTION [M,C] HEX\") and\n"
                      "failure (\"failure TEXT\") it sees, until SIGINT or SIGTERM; it exits 1 when a step failed.\n"
                      "\n"
                      "On each connection the client first sends the gateway header\n"
                      "  \"tgw_l7_forward\\r\\nHost:\" HOST \":\" PORT \"\\r\\n\\r\\n\"  (e.g. "
                      "\"tgw_l7_forward\\r\\nHost:127.0.0.1:9001\\r\\n\\r\\n\")\n"
                      "(--no-header: none is expected). Frames both ways are a 4-byte big-endian length and the\n"
                      "envelope (module, command, body, server time).\n"
                      "\n"
                      "The script is run on every connection, one step per line ('#' starts a comment):\n"
                      "  expect M C [HEX|-|none]      read a request (M, C); body: any / exactly HEX / empty /\n"
                      "                               absent\n"
                      "  frame M C [HEX|-] [time=MS]  add a frame to the pending write (time: the server time)\n"
                      "  raw HEX                      add raw bytes to the pending write\n"
                      "  flush [split=O1,O2,...]      write the pending bytes, cut into pieces at the offsets\n"
                      "  reply M C [HEX|-] [time=MS]  a frame in a write of its own\n"
                      "  await M C                    read requests until one of (M, C) comes, however long\n"
                      "  answer M C                   the pending bytes are not written now: they answer every\n"
                      "                               request (M, C) read from here on, in any step\n"
                      "  pause MS | close | hold      wait / close the connection / read until the client leaves\n"
                      "Pending bytes are written before any other step and at the end; a script that runs out holds\n"
                      "the connection. Without a script every connection is held. M and C are 32-bit numbers,\n"
                      "offsets lie within the pending bytes, a pause is at most 600000 ms.\n"
                      "\n"
                      "Example script:\n"
                      "  expect 1 0 none              # the heartbeat\n"
                      "  reply 10 2 0801 time=1700000000000\n"
                      "  close\n";

} // namespace

int main(int argc, char** argv) {
    long port = 0;
    bool header = true;
    std::string path;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--port" && i + 1 < argc) {
            char* end = nullptr;
            port = std::strtol(argv[++i], &end, 10);
            if (!end || *end || port < 0 || port > 65535) {
                std::fprintf(stderr, "testserver: bad port %s\n", argv[i]);
                return 2;
            }
        } else if (argument == "--help" || argument == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (argument == "--no-header") {
            header = false;
        } else if (!argument.empty() && argument[0] != '-' && path.empty()) {
            path = argument;
        } else {
            std::fprintf(stderr, "usage: testserver [--port N] [--no-header] [SCRIPT] (see testserver --help)\n");
            return 2;
        }
    }
    testserver::Script script;
    std::string error;
    if (!path.empty() && !testserver::Script::load(path, script, error)) {
        std::fprintf(stderr, "testserver: %s\n", error.c_str());
        return 2;
    }

    // The signals are taken by sigtimedwait below, not by handlers; block them before any thread
    // starts.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    testserver::TestServer server(script, header);
    if (!server.start(static_cast<uint16_t>(port))) {
        std::fprintf(stderr, "testserver: cannot listen on 127.0.0.1:%ld: %s\n", port, std::strerror(errno));
        return 1;
    }
    std::printf("testserver listening on 127.0.0.1:%u\n", static_cast<unsigned>(server.port()));
    std::fflush(stdout);

    size_t shownRequests = 0;
    size_t shownFailures = 0;
    size_t shownHeaders = 0;
    for (;;) {
        const timespec wait{0, 100 * 1000 * 1000};
        const int signal = sigtimedwait(&signals, nullptr, &wait);
        const auto headers = server.gatewayHeaders();
        for (; shownHeaders < headers.size(); ++shownHeaders)
            std::printf("header %s\n", testserver::toHex(headers[shownHeaders]).c_str());
        const auto requests = server.requests();
        for (; shownRequests < requests.size(); ++shownRequests) {
            const auto& request = requests[shownRequests];
            std::printf("request %d [%d,%d] %s\n", request.connection, request.module, request.command,
                        request.hasBody ? testserver::toHex(request.body).c_str() : "(no body)");
        }
        const auto failures = server.failures();
        for (; shownFailures < failures.size(); ++shownFailures)
            std::printf("failure %s\n", failures[shownFailures].c_str());
        std::fflush(stdout);
        if (signal == SIGINT || signal == SIGTERM)
            break;
    }
    server.stop();
    return server.failures().empty() ? 0 : 1;
}
