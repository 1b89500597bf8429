#include "tools/testserver/TestServer.h"

#include "main.pb.h"
#include "tools/testserver/Frames.h"

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testserver {

namespace {

constexpr size_t kHeaderLimit = 256;
constexpr uint32_t kRequestLimit = 1u << 20;
constexpr int kExpectTimeoutMs = 5000;
const std::string kHeaderPrefix = "tgw_l7_forward\r\nHost:";
const std::string kHeaderEnd = "\r\n\r\n";

int listenOn(uint16_t port, int backlog, uint16_t& boundPort) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd == -1)
        return -1;
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof(on));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    socklen_t size = sizeof(address);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 || ::listen(fd, backlog) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        ::close(fd);
        return -1;
    }
    boundPort = ntohs(address.sin_port);
    return fd;
}

// Bytes as hex for a message; "(empty)" for none.
std::string hexOrEmpty(const std::string& bytes) {
    return bytes.empty() ? "(empty)" : toHex(bytes);
}

// A header is "tgw_l7_forward\r\nHost:" HOST ":" PORT "\r\n\r\n" with a non-empty host and a
// decimal port.
bool validHeader(const std::string& header) {
    if (header.compare(0, kHeaderPrefix.size(), kHeaderPrefix) != 0 || header.size() < kHeaderEnd.size())
        return false;
    const std::string address =
        header.substr(kHeaderPrefix.size(), header.size() - kHeaderPrefix.size() - kHeaderEnd.size());
    const size_t colon = address.rfind(':');
    if (colon == std::string::npos || colon == 0 || colon + 1 == address.size())
        return false;
    return std::all_of(address.begin() + static_cast<long>(colon) + 1, address.end(),
                       [](char c) { return c >= '0' && c <= '9'; }) &&
           address.find_first_of("\r\n") == std::string::npos;
}

} // namespace

struct TestServer::Connection {
    int fd = -1;
    std::string pending;
    // The standing answers reached so far (steps of the connection's script), and whether the
    // server has ended its side of the stream (nothing more is written then).
    std::vector<const Step*> answers;
    bool writeShut = false;
    ~Connection() {
        if (fd != -1)
            ::close(fd);
    }
};

TestServer::TestServer(Script script, bool gatewayHeader)
    : TestServer(std::vector<Script>{std::move(script)}, gatewayHeader) {}

TestServer::TestServer(std::vector<Script> scripts, bool gatewayHeader)
    : scripts_(std::move(scripts)), gatewayHeader_(gatewayHeader) {}

TestServer::~TestServer() {
    stop();
}

bool TestServer::start(uint16_t port) {
    if (listener_ != -1)
        return true;
    int pipeFds[2];
    if (::pipe2(pipeFds, O_CLOEXEC) != 0)
        return false;
    wakeRead_ = pipeFds[0];
    wakeWrite_ = pipeFds[1];
    listener_ = listenOn(port, 16, port_);
    if (listener_ == -1) {
        ::close(wakeRead_);
        ::close(wakeWrite_);
        wakeRead_ = wakeWrite_ = -1;
        return false;
    }
    stopping_ = false;
    acceptThread_ = std::thread(&TestServer::acceptLoop, this);
    return true;
}

void TestServer::stop() {
    if (listener_ == -1)
        return;
    stopping_ = true;
    const char wake = 1;
    [[maybe_unused]] ssize_t ignored = ::write(wakeWrite_, &wake, 1);
    if (acceptThread_.joinable())
        acceptThread_.join();
    std::vector<std::thread> threads;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        threads.swap(threads_);
        for (auto& connection : connections_)
            ::shutdown(connection->fd, SHUT_RDWR);
    }
    for (auto& thread : threads)
        thread.join();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        connections_.clear();
    }
    ::close(listener_);
    ::close(wakeRead_);
    ::close(wakeWrite_);
    listener_ = wakeRead_ = wakeWrite_ = -1;
}

void TestServer::acceptLoop() {
    for (;;) {
        pollfd entries[2] = {{listener_, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
        const int ready = ::poll(entries, 2, -1);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0 || stopping_ || (entries[1].revents & POLLIN))
            return;
        const int fd = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd == -1)
            continue;
        const int on = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof(on));
        auto connection = std::make_shared<Connection>();
        connection->fd = fd;
        std::lock_guard<std::mutex> lock(mutex_);
        const int index = static_cast<int>(connections_.size());
        connections_.push_back(connection);
        threads_.emplace_back(&TestServer::serve, this, connection, index);
        changed_.notify_all();
    }
}

void TestServer::record(const std::function<void()>& change) {
    std::lock_guard<std::mutex> lock(mutex_);
    change();
    changed_.notify_all();
}

void TestServer::fail(const std::string& text) {
    record([&] { failures_.push_back(text); });
}

bool TestServer::fill(Connection& connection, size_t count, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (connection.pending.size() < count) {
        int wait = -1;
        if (timeoutMs >= 0) {
            wait = static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now())
                    .count());
            if (wait <= 0)
                return false;
        }
        pollfd entries[2] = {{connection.fd, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
        const int ready = ::poll(entries, 2, wait);
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0 || (entries[1].revents & POLLIN))
            return false;
        char chunk[4096];
        const ssize_t received = ::recv(connection.fd, chunk, sizeof(chunk), 0);
        if (received < 0 && errno == EINTR)
            continue;
        if (received <= 0)
            return false;
        connection.pending.append(chunk, static_cast<size_t>(received));
    }
    return true;
}

bool TestServer::readHeader(Connection& connection, int index) {
    size_t end;
    while ((end = connection.pending.find(kHeaderEnd)) == std::string::npos) {
        if (connection.pending.size() > kHeaderLimit ||
            !fill(connection, connection.pending.size() + 1, kExpectTimeoutMs)) {
            fail("connection " + std::to_string(index) + ": no gateway header, got " + toHex(connection.pending));
            return false;
        }
    }
    const std::string header = connection.pending.substr(0, end + kHeaderEnd.size());
    connection.pending.erase(0, header.size());
    record([&] { headers_.push_back(header); });
    if (!validHeader(header)) {
        fail("connection " + std::to_string(index) + ": malformed gateway header " + toHex(header));
        return false;
    }
    return true;
}

bool TestServer::readRequest(Connection& connection, int index, Request& request, int timeoutMs) {
    if (!fill(connection, 4, timeoutMs))
        return false;
    const auto* b = reinterpret_cast<const unsigned char*>(connection.pending.data());
    const uint32_t length = (static_cast<uint32_t>(b[0]) << 24) | (static_cast<uint32_t>(b[1]) << 16) |
                            (static_cast<uint32_t>(b[2]) << 8) | static_cast<uint32_t>(b[3]);
    if (length > kRequestLimit) {
        fail("connection " + std::to_string(index) + ": request length " + std::to_string(length) + " is not valid");
        return false;
    }
    if (!fill(connection, 4 + static_cast<size_t>(length), timeoutMs))
        return false;
    request = Request();
    request.connection = index;
    request.frameBytes = connection.pending.substr(0, 4 + length);
    connection.pending.erase(0, 4 + length);
    game::GMsg::CMsg envelope;
    if (!envelope.ParseFromArray(request.frameBytes.data() + 4, static_cast<int>(length))) {
        fail("connection " + std::to_string(index) + ": request envelope does not parse: " + toHex(request.frameBytes));
        return false;
    }
    request.hasModule = envelope.has_event1();
    request.module = envelope.event1();
    request.hasCommand = envelope.has_event2();
    request.command = envelope.event2();
    request.hasBody = envelope.has_msgbody();
    request.body = envelope.msgbody();
    const Request copy = request;
    record([&] { requests_.push_back(copy); });
    for (const Step* answer : connection.answers)
        if (!connection.writeShut && request.hasModule && request.hasCommand && request.module == answer->module &&
            request.command == answer->command && !writeAll(connection, answer->bytes))
            fail("connection " + std::to_string(index) + ": write failed");
    return true;
}

bool TestServer::writeAll(Connection& connection, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t written = ::send(connection.fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        sent += static_cast<size_t>(written);
    }
    return true;
}

// Records requests until the client closes its side or the server stops.
void TestServer::holdUntilClosed(Connection& connection, int index) {
    Request request;
    while (readRequest(connection, index, request, -1)) {
    }
}

void TestServer::serve(std::shared_ptr<Connection> connection, int index) {
    const std::string name = "connection " + std::to_string(index);
    bool open = !gatewayHeader_ || readHeader(*connection, index);
    const Script empty;
    const Script& script =
        scripts_.empty() ? empty : scripts_[std::min(static_cast<size_t>(index), scripts_.size() - 1)];
    for (const Step& step : script.steps()) {
        if (!open || stopping_)
            break;
        switch (step.kind) {
        case Step::Kind::Expect: {
            Request request;
            const std::string wanted = "[" + std::to_string(step.module) + "," + std::to_string(step.command) + "]";
            if (!readRequest(*connection, index, request, kExpectTimeoutMs)) {
                fail(name + ": no request " + wanted);
                open = false;
                break;
            }
            const bool same = request.hasModule && request.hasCommand && request.module == step.module &&
                              request.command == step.command;
            bool bodyOk = true;
            if (step.body == Step::Body::Absent)
                bodyOk = !request.hasBody;
            else if (step.body == Step::Body::Exact)
                bodyOk = request.hasBody && request.body == step.bytes;
            if (!same) {
                fail(name + ": expected " + wanted + ", got " + toHex(request.frameBytes));
            } else if (!bodyOk) {
                // Only the body differs: both bodies, so that the difference shows.
                const std::string expected =
                    step.body == Step::Body::Absent ? "no body" : "body " + hexOrEmpty(step.bytes);
                const std::string received = request.hasBody ? "body " + hexOrEmpty(request.body) : "no body";
                fail(name + ": " + wanted + ": expected " + expected + ", received " + received);
            }
            break;
        }
        case Step::Kind::Write: {
            std::vector<size_t> cuts;
            for (size_t cut : step.splits)
                if (cut > 0 && cut < step.bytes.size())
                    cuts.push_back(cut);
            std::sort(cuts.begin(), cuts.end());
            cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
            cuts.push_back(step.bytes.size());
            size_t from = 0;
            for (size_t cut : cuts) {
                if (from > 0) {
                    pollfd wake{wakeRead_, POLLIN, 0};
                    if (::poll(&wake, 1, step.milliseconds) > 0)
                        break;
                }
                if (!writeAll(*connection, step.bytes.substr(from, cut - from))) {
                    fail(name + ": write failed");
                    open = false;
                    break;
                }
                from = cut;
            }
            break;
        }
        case Step::Kind::Pause: {
            pollfd wake{wakeRead_, POLLIN, 0};
            ::poll(&wake, 1, step.milliseconds);
            break;
        }
        case Step::Kind::Close:
            // An orderly close: the client reads the end of the stream. Requests it still sends are
            // read and recorded, so that closing never turns into a reset.
            ::shutdown(connection->fd, SHUT_WR);
            connection->writeShut = true;
            holdUntilClosed(*connection, index);
            open = false;
            break;
        case Step::Kind::Await: {
            Request request;
            bool found = false;
            while (!found && readRequest(*connection, index, request, -1))
                found = request.hasModule && request.hasCommand && request.module == step.module &&
                        request.command == step.command;
            open = found;
            break;
        }
        case Step::Kind::Answer:
            connection->answers.push_back(&step);
            break;
        case Step::Kind::Hold:
            holdUntilClosed(*connection, index);
            open = false;
            break;
        }
    }
    if (open && !stopping_)
        holdUntilClosed(*connection, index);
    // The client sees the end of the connection now, not only when the server stops.
    ::shutdown(connection->fd, SHUT_RDWR);
    record([&] { ++finished_; });
}

int TestServer::connectionCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(connections_.size());
}

int TestServer::finishedConnections() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return finished_;
}

std::vector<std::string> TestServer::gatewayHeaders() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return headers_;
}

std::vector<Request> TestServer::requests() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return requests_;
}

std::vector<std::string> TestServer::failures() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return failures_;
}

bool TestServer::waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout) const {
    std::unique_lock<std::mutex> lock(mutex_);
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        lock.unlock();
        const bool met = condition();
        lock.lock();
        if (met)
            return true;
        if (changed_.wait_until(lock, deadline) == std::cv_status::timeout) {
            lock.unlock();
            return condition();
        }
    }
}

bool TestServer::waitForConnections(int count, std::chrono::milliseconds timeout) const {
    return waitUntil([&] { return connectionCount() >= count; }, timeout);
}

bool TestServer::waitForRequests(size_t count, std::chrono::milliseconds timeout) const {
    return waitUntil([&] { return requests().size() >= count; }, timeout);
}

bool TestServer::waitForFinished(int count, std::chrono::milliseconds timeout) const {
    return waitUntil([&] { return finishedConnections() >= count; }, timeout);
}

SaturatedListener::~SaturatedListener() {
    for (int fd : fillers_)
        ::close(fd);
    if (listener_ != -1)
        ::close(listener_);
}

bool SaturatedListener::start() {
    listener_ = listenOn(0, 0, port_);
    if (listener_ == -1)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port_);
    // Connections are queued (never accepted) until one gets no answer: the queue is full.
    for (int attempt = 0; attempt < 64; ++attempt) {
        const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        if (fd == -1)
            return false;
        fillers_.push_back(fd);
        if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0)
            continue;
        if (errno != EINPROGRESS)
            return false;
        pollfd entry{fd, POLLOUT, 0};
        if (::poll(&entry, 1, 200) == 0)
            return true;
    }
    return false;
}

} // namespace testserver
