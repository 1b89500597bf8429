#pragma once

#include "tools/testserver/Script.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testserver {

// One request frame as the server read it.
struct Request {
    int connection = 0; // 0 for the first accepted connection
    bool hasModule = false;
    int module = 0;
    bool hasCommand = false;
    int command = 0;
    bool hasBody = false;
    std::string body;
    std::string frameBytes; // the whole frame, length prefix included
};

// A small game server on 127.0.0.1. Each accepted connection first has its plain-text gateway
// header read and checked (unless turned off), then runs its script: connection i runs script i,
// the last script serving every later connection. Everything the server sees is recorded and can be
// waited for; script mismatches and protocol faults are recorded as failures.
class TestServer {
public:
    explicit TestServer(Script script = Script(), bool gatewayHeader = true);
    TestServer(std::vector<Script> scripts, bool gatewayHeader);
    ~TestServer();
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    // Listens on 127.0.0.1 at the port (0: a free one). False when the socket cannot be set up.
    bool start(uint16_t port = 0);
    // Ends every connection and joins the threads.
    void stop();
    uint16_t port() const { return port_; }

    int connectionCount() const;
    // Connections whose script has run to its end (the hold steps excepted) and whose client has
    // gone away.
    int finishedConnections() const;
    std::vector<std::string> gatewayHeaders() const;
    std::vector<Request> requests() const;
    std::vector<std::string> failures() const;

    // Waits until the condition holds (checked whenever something is recorded) or the time is up.
    bool waitUntil(const std::function<bool()>& condition,
                   std::chrono::milliseconds timeout = std::chrono::milliseconds(5000)) const;
    bool waitForConnections(int count, std::chrono::milliseconds timeout = std::chrono::milliseconds(5000)) const;
    bool waitForRequests(size_t count, std::chrono::milliseconds timeout = std::chrono::milliseconds(5000)) const;
    bool waitForFinished(int count, std::chrono::milliseconds timeout = std::chrono::milliseconds(5000)) const;

private:
    struct Connection;

    void acceptLoop();
    void serve(std::shared_ptr<Connection> connection, int index);
    bool readHeader(Connection& connection, int index);
    // Reads one request frame; false at the end of the connection, on a stop or after the timeout.
    bool readRequest(Connection& connection, int index, Request& request, int timeoutMs);
    // Reads at least `count` bytes into the connection's buffer.
    bool fill(Connection& connection, size_t count, int timeoutMs);
    bool writeAll(Connection& connection, const std::string& bytes);
    void holdUntilClosed(Connection& connection, int index);
    void record(const std::function<void()>& change);
    void fail(const std::string& text);

    std::vector<Script> scripts_;
    bool gatewayHeader_;
    int listener_ = -1;
    int wakeRead_ = -1;
    int wakeWrite_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};
    std::thread acceptThread_;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::vector<std::thread> threads_;
    std::vector<std::shared_ptr<Connection>> connections_;
    std::vector<std::string> headers_;
    std::vector<Request> requests_;
    std::vector<std::string> failures_;
    int finished_ = 0;
};

// A listening socket on 127.0.0.1 whose accept queue is full: a further connection attempt gets no
// answer at all (its SYN is dropped), so a client's connect runs into its time-out.
class SaturatedListener {
public:
    SaturatedListener() = default;
    ~SaturatedListener();
    SaturatedListener(const SaturatedListener&) = delete;
    SaturatedListener& operator=(const SaturatedListener&) = delete;

    bool start();
    uint16_t port() const { return port_; }

private:
    int listener_ = -1;
    std::vector<int> fillers_;
    uint16_t port_ = 0;
};

} // namespace testserver
