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
        } else if (argument == "--no-header") {
            header = false;
        } else if (!argument.empty() && argument[0] != '-' && path.empty()) {
            path = argument;
        } else {
            std::fprintf(stderr, "usage: testserver [--port N] [--no-header] [SCRIPT]\n");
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
