#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httptest {

// A small HTTP/1.1 server on 127.0.0.1 (a port of the system's choice) for the client tests:
// each path answers as configured, every request is recorded, one thread per connection.
class LocalHttpServer {
public:
    struct Reply {
        enum class Kind {
            Normal,
            // Announces the whole body, sends half of it, then closes the connection.
            CloseMidBody,
            // Reads the request and never answers (until the server stops).
            NeverAnswer,
        };
        int status = 200;
        std::string body;
        Kind kind = Kind::Normal;
        // Waits this long before answering.
        int delayMs = 0;
    };
    struct Received {
        std::string method;
        std::string target;
        std::vector<std::string> headers;
        std::string body;
    };

    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // Paths without a route answer 404 with the body "not found".
    void route(const std::string& path, const Reply& reply);
    int port() const { return port_; }
    std::string url(const std::string& pathAndQuery) const;
    std::vector<Received> received() const;

private:
    void acceptLoop();
    void serve(int fd);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    mutable std::mutex mutex_;
    std::map<std::string, Reply> routes_;
    std::vector<Received> received_;
    std::vector<int> connections_;
    std::vector<std::thread> workers_;
    std::thread acceptor_;
};

} // namespace httptest
