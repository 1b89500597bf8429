/*
 * Listens on a loopback port, reads one HTTP request per connection, records it and sends the
 * reply configured for its path. The constructor starts a thread that accepts connections and
 * hands each to a worker thread; the worker parses the request, looks up the route and closes the
 * socket. Routes, recorded requests and the worker list are shared between threads and guarded by
 * one mutex. Waits are cut into short slices so that each loop soon sees the stop flag, which the
 * destructor sets before it joins the threads.
 */
#include "tests/engine/net/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace httptest {

namespace {

// Waits up to 50 ms for the socket to become readable.
bool readable(int fd) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, 50) > 0;
}

// A send may take only part of the data, so this repeats from the first unsent byte. MSG_NOSIGNAL
// turns a connection closed by the client into a false result instead of a SIGPIPE that would end
// the test process.
bool sendAll(int fd, const std::string& data) {
    std::size_t sent = 0;
    while (sent < data.size()) {
        const ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return false;
        sent += std::size_t(n);
    }
    return true;
}

std::string lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
    return text;
}

const char* reason(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

} // namespace

LocalHttpServer::LocalHttpServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listener_ < 0)
        throw std::runtime_error("socket");
    int yes = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port; getsockname below reads back which one it was.
    address.sin_port = 0;
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 16) != 0) {
        ::close(listener_);
        throw std::runtime_error("bind/listen");
    }
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Started last, because the loop uses the listening socket at once.
    acceptor_ = std::thread(&LocalHttpServer::acceptLoop, this);
}

LocalHttpServer::~LocalHttpServer() {
    stopping_ = true;
    // The acceptor is joined first, so no worker can be added after the list is taken. The workers
    // are joined without the lock, since serve() may still need it to finish.
    acceptor_.join();
    std::vector<std::thread> workers;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        workers.swap(workers_);
    }
    for (std::thread& worker : workers)
        worker.join();
    ::close(listener_);
}

void LocalHttpServer::route(const std::string& path, const Reply& reply) {
    std::lock_guard<std::mutex> lock(mutex_);
    routes_[path] = reply;
}

std::string LocalHttpServer::url(const std::string& pathAndQuery) const {
    return "http://127.0.0.1:" + std::to_string(port_) + pathAndQuery;
}

std::vector<LocalHttpServer::Received> LocalHttpServer::received() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return received_;
}

void LocalHttpServer::acceptLoop() {
    while (!stopping_) {
        if (!readable(listener_))
            continue;
        const int fd = ::accept(listener_, nullptr, nullptr);
        if (fd < 0)
            continue;
        std::lock_guard<std::mutex> lock(mutex_);
        workers_.emplace_back(&LocalHttpServer::serve, this, fd);
    }
}

void LocalHttpServer::serve(int fd) {
    std::string data;
    char buffer[8192];
    std::size_t headerEnd = std::string::npos;
    std::size_t contentLength = 0;
    // The request: header lines, then a body of Content-Length bytes.
    while (!stopping_) {
        if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + contentLength)
            break;
        if (!readable(fd))
            continue;
        const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
        if (n <= 0) {
            ::close(fd);
            return;
        }
        data.append(buffer, std::size_t(n));
        // Searching all the data read so far also finds a blank line split between two reads.
        if (headerEnd == std::string::npos && (headerEnd = data.find("\r\n\r\n")) != std::string::npos) {
            const std::string head = lower(data.substr(0, headerEnd));
            const std::size_t at = head.find("\r\ncontent-length:");
            if (at != std::string::npos)
                contentLength = std::strtoul(head.c_str() + at + 17, nullptr, 10);
        }
    }
    if (stopping_) {
        ::close(fd);
        return;
    }

    Received request;
    const std::string head = data.substr(0, headerEnd);
    std::size_t lineEnd = head.find("\r\n");
    const std::string first = head.substr(0, lineEnd);
    const std::size_t space = first.find(' ');
    request.method = first.substr(0, space);
    // For "GET /a?b=1 HTTP/1.1" the spaces are at 3 and 10, so 6 characters are taken: "/a?b=1".
    request.target = first.substr(space + 1, first.rfind(' ') - space - 1);
    while (lineEnd != std::string::npos && lineEnd < head.size()) {
        const std::size_t next = head.find("\r\n", lineEnd + 2);
        request.headers.push_back(
            head.substr(lineEnd + 2, next == std::string::npos ? std::string::npos : next - lineEnd - 2));
        lineEnd = next;
    }
    request.body = data.substr(headerEnd + 4, contentLength);
    const std::string path = request.target.substr(0, request.target.find('?'));

    Reply reply;
    reply.status = 404;
    reply.body = "not found";
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Recorded before the answer goes out, so a client that has its reply finds the request in
        // received().
        received_.push_back(request);
        auto found = routes_.find(path);
        if (found != routes_.end())
            reply = found->second;
    }

    if (reply.kind == Reply::Kind::NeverAnswer) {
        while (!stopping_) {
            if (readable(fd) && ::recv(fd, buffer, sizeof buffer, 0) <= 0)
                break;
        }
        ::close(fd);
        return;
    }
    // Sleeps in 10 ms steps, rounding up: a delay of 25 takes three steps.
    for (int waited = 0; waited < reply.delayMs && !stopping_; waited += 10)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The length is that of the whole body even for CloseMidBody: a 5-byte body is announced as 5
    // and 2 bytes are sent.
    const std::string header = "HTTP/1.1 " + std::to_string(reply.status) + " " + reason(reply.status) +
                               "\r\nContent-Length: " + std::to_string(reply.body.size()) +
                               "\r\nContent-Type: application/octet-stream\r\nConnection: close\r\n\r\n";
    if (sendAll(fd, header)) {
        if (reply.kind == Reply::Kind::CloseMidBody)
            sendAll(fd, reply.body.substr(0, reply.body.size() / 2));
        else
            sendAll(fd, reply.body);
    }
    ::shutdown(fd, SHUT_WR);
    ::close(fd);
}

} // namespace httptest
