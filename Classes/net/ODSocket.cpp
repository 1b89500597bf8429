#include "net/ODSocket.h"

#include "engine/base/Log.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

ODSocket::ODSocket(int descriptor) : descriptor_(descriptor) {}

ODSocket::~ODSocket() {
    Close();
}

int ODSocket::Init() {
    return 0;
}

bool ODSocket::Create(int family, int type, int protocol) {
    Close();
    descriptor_ = ::socket(family, type | SOCK_CLOEXEC, protocol);
    if (descriptor_ == -1) {
        engine::log("failed to create socket!");
        return false;
    }
    return true;
}

namespace {

bool setNonBlocking(int descriptor, bool on) {
    const int flags = ::fcntl(descriptor, F_GETFL, 0);
    if (flags == -1)
        return false;
    return ::fcntl(descriptor, F_SETFL, on ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK)) == 0;
}

// Waits until the socket is writable or the time is up; true when it became writable (an error of
// the pending connection also makes it writable). Interrupted waits carry on with the rest.
bool waitWritable(int descriptor, int timeoutMs) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd entry{descriptor, POLLOUT, 0};
        const int ready = ::poll(&entry, 1, static_cast<int>(left));
        if (ready > 0)
            return true;
        if (ready == 0 || errno != EINTR)
            return false;
    }
}

// Drops a connection attempt still in progress: the socket returns to the unconnected state.
void abandonAttempt(int descriptor) {
    sockaddr unspecified{};
    unspecified.sa_family = AF_UNSPEC;
    ::connect(descriptor, &unspecified, sizeof(unspecified));
}

} // namespace

int ODSocket::Connect(const char* host, unsigned short port) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const int lookup = ::getaddrinfo(host ? host : "", nullptr, &hints, &found);
    if (lookup != 0 || !found) {
        engine::log("gethostbyname error: %s (%s)", lookup == EAI_SYSTEM ? std::strerror(errno) : gai_strerror(lookup),
                    host ? host : "");
        if (found)
            ::freeaddrinfo(found);
        return kConnectFailed;
    }
    sockaddr_in address{};
    std::memcpy(&address, found->ai_addr, sizeof(address));
    ::freeaddrinfo(found);
    address.sin_family = AF_INET;
    address.sin_port = htons(port);

    if (descriptor_ == -1) {
        engine::log("failed to connect socket!");
        return kConnectFailed;
    }
    setNonBlocking(descriptor_, true);
    int result;
    int started;
    do {
        started = ::connect(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    } while (started == -1 && errno == EINTR);
    if (started == 0) {
        engine::log("now to connected socket!2");
        result = kConnected;
    } else if (errno == EINPROGRESS) {
        if (waitWritable(descriptor_, kConnectTimeoutMs)) {
            int error = 0;
            socklen_t size = sizeof(error);
            if (::getsockopt(descriptor_, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0) {
                engine::log("now to connected socket!1");
                result = kConnected;
            } else {
                engine::log("getsockopt error!");
                result = kConnectFailed;
            }
        } else {
            engine::log("connected socket timeout or error happen!");
            abandonAttempt(descriptor_);
            result = kConnectTimedOut;
        }
    } else {
        engine::log("failed to connect socket!");
        result = kConnectFailed;
    }
    setNonBlocking(descriptor_, false);
    return result;
}

int ODSocket::Send(const char* data, int length, int flags) {
    if (descriptor_ == -1 || !data || length < 0)
        return -1;
    int sent = 0;
    while (sent < length) {
        const ssize_t written =
            ::send(descriptor_, data + sent, static_cast<size_t>(length - sent), flags | MSG_NOSIGNAL);
        if (written == -1 && errno == EINTR)
            continue;
        if (written <= 0)
            return -1;
        sent += static_cast<int>(written);
    }
    return length;
}

int ODSocket::Recv(char* buffer, int length, int flags) {
    if (descriptor_ == -1)
        return -1;
    for (;;) {
        const ssize_t received = ::recv(descriptor_, buffer, static_cast<size_t>(length), flags);
        if (received == -1 && errno == EINTR)
            continue;
        return static_cast<int>(received);
    }
}

int ODSocket::Shutdown() {
    return descriptor_ == -1 ? -1 : ::shutdown(descriptor_, SHUT_RDWR);
}

int ODSocket::Close() {
    if (descriptor_ == -1)
        return -1;
    const int result = ::close(descriptor_);
    descriptor_ = -1;
    return result;
}
