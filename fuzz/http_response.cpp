// The HTTP response path: the input is served as the whole raw response of a local server on
// 127.0.0.1 to a GET of the engine's client, and the completion runs through the main-thread
// queue as in the game.
#include "engine/base/MainThreadQueue.h"
#include "engine/base/RefCounted.h"
#include "engine/net/HttpClient.h"
#include "engine/net/HttpRequest.h"
#include "engine/net/HttpResponse.h"
#include "fuzz/FuzzSupport.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

int listenOnLoopback(int& port) {
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), length) != 0 || listen(listener, 4) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        __builtin_trap();
    port = ntohs(address.sin_port);
    return listener;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::folder();
    // The loopback server is reached directly, whatever proxy the environment names.
    static const int direct = setenv("no_proxy", "127.0.0.1", 1);
    (void)direct;
    static int port = 0;
    static const int listener = listenOnLoopback(port);
    engine::HttpClient& client = engine::HttpClient::shared();
    client.setConnectTimeout(2.0);
    client.setTotalTimeout(2.0);

    bool done = false;
    engine::HttpRequest* request = engine::HttpRequest::createGet("http://127.0.0.1:" + std::to_string(port) + "/fuzz",
                                                                  "fuzz", [&done](engine::HttpResponse* response) {
                                                                      response->body();
                                                                      response->errorText();
                                                                      done = true;
                                                                  });
    client.send(request);
    // The server side: read the request, answer with the input, close.
    const int connection = accept(listener, nullptr, nullptr);
    if (connection >= 0) {
        char request_bytes[4096];
        (void)recv(connection, request_bytes, sizeof request_bytes, 0);
        std::size_t sent = 0;
        while (sent < size) {
            const ssize_t n = send(connection, data + sent, size - sent, MSG_NOSIGNAL);
            if (n <= 0)
                break;
            sent += std::size_t(n);
        }
        close(connection);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done && std::chrono::steady_clock::now() < deadline) {
        engine::MainThreadQueue::shared().drain();
        if (!done)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    if (!done)
        __builtin_trap(); // a finished transfer must complete
    engine::ReleasePool::shared().drain();
    return 0;
}
