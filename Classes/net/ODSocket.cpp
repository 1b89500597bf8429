/*
 * Wraps one socket descriptor and puts a time limit on connecting and sending. Connect resolves
 * the host, on a worker thread unless the address is numeric, then starts a non-blocking
 * connection and polls it, all against one deadline. Success also sets the send limit that Send
 * measures itself by. Create must come before Connect, and a descriptor of -1 means that no socket
 * is held. The default time-outs and the two hooks are shared by all sockets: the time-outs are
 * atomic, the hooks are guarded by a lock.
 */
#include "net/ODSocket.h"

#include "engine/base/Log.h"

#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <netdb.h>
#include <netinet/in.h>
#include <atomic>
#include <poll.h>
#include <sys/socket.h>
#include <system_error>
#include <thread>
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
    // SOCK_CLOEXEC keeps the descriptor from leaking into a program started with exec.
    descriptor_ = ::socket(family, type | SOCK_CLOEXEC, protocol);
    if (descriptor_ == -1) {
        engine::log("failed to create socket!");
        return false;
    }
    return true;
}

namespace {

using Clock = std::chrono::steady_clock;

// Guards both hooks below. They are handed out by reference, so a caller holds this lock while it
// reads or replaces them.
std::mutex& hooksLock() {
    static std::mutex lock;
    return lock;
}

ODSocket::Resolver& resolverHook() {
    static ODSocket::Resolver resolver;
    return resolver;
}

ODSocket::ConnectCall& connectHook() {
    static ODSocket::ConnectCall call = nullptr;
    return call;
}

bool systemResolve(const std::string& host, in_addr* address, std::string* error) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const int lookup = ::getaddrinfo(host.c_str(), nullptr, &hints, &found);
    // EAI_SYSTEM means that the cause is in errno; the other codes have their own text from
    // gai_strerror.
    if (lookup != 0 || !found) {
        *error = lookup == EAI_SYSTEM ? std::strerror(errno) : gai_strerror(lookup);
        if (found)
            ::freeaddrinfo(found);
        return false;
    }
    *address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr;
    ::freeaddrinfo(found);
    return true;
}

// The answer of one resolution, shared by the waiting connect and the worker that may outlive it.
struct Resolution {
    std::mutex lock;
    std::condition_variable answered;
    // Tells a real answer from a spurious wake-up, and lets an answer that came before the wait
    // began be seen at once.
    bool done = false;
    bool found = false;
    in_addr address{};
    std::string error;
};

enum class Resolved { Found, NotFound, TimedOut };

// Resolves on a worker thread and waits for it until the deadline; a worker that is still busy
// then is left to finish on its own. A numeric address needs no worker.
Resolved resolveBefore(const std::string& host, Clock::time_point deadline, in_addr* address, std::string* error) {
    // Returns before the hook is read, so an installed resolver is not asked about a numeric
    // address.
    if (::inet_pton(AF_INET, host.c_str(), address) == 1)
        return Resolved::Found;
    ODSocket::Resolver resolver;
    {
        // The hook is copied under the lock and called outside it, so a slow lookup does not hold
        // up setResolver.
        std::lock_guard<std::mutex> lock(hooksLock());
        resolver = resolverHook();
    }
    if (!resolver)
        resolver = systemResolve;
    auto resolution = std::make_shared<Resolution>();
    try {
        // Everything is captured by value because the caller may time out and return first. The
        // shared pointer keeps the answer's storage alive until the worker has written to it.
        std::thread([resolution, resolver, host] {
            in_addr found{};
            std::string text;
            const bool ok = resolver(host, &found, &text);
            {
                // Taken only after the resolver has returned; held during the lookup, it would
                // keep the waiting side from waking at its deadline.
                std::lock_guard<std::mutex> lock(resolution->lock);
                resolution->done = true;
                resolution->found = ok;
                resolution->address = found;
                resolution->error = text;
            }
            resolution->answered.notify_all();
        }).detach();
    } catch (const std::system_error& failure) {
        *error = failure.what();
        // No thread could be started, which counts as a failed lookup and not as a time-out.
        return Resolved::NotFound;
    }
    std::unique_lock<std::mutex> lock(resolution->lock);
    if (!resolution->answered.wait_until(lock, deadline, [&] { return resolution->done; })) {
        *error = "no answer within " + std::to_string(ODSocket::connectTimeoutMs()) + " ms";
        return Resolved::TimedOut;
    }
    *address = resolution->address;
    *error = resolution->error;
    return resolution->found ? Resolved::Found : Resolved::NotFound;
}

bool setNonBlocking(int descriptor, bool on) {
    const int flags = ::fcntl(descriptor, F_GETFL, 0);
    if (flags == -1)
        return false;
    return ::fcntl(descriptor, F_SETFL, on ? (flags | O_NONBLOCK) : (flags & ~O_NONBLOCK)) == 0;
}

// Waits until the socket is writable or the deadline has passed; true when it became writable (an
// error of the pending connection also makes it writable). Interrupted waits carry on with the rest.
bool waitWritable(int descriptor, Clock::time_point deadline) {
    for (;;) {
        // The cast drops fractions: 0.6 ms left becomes 0 and ends the wait. The check below also
        // keeps a negative value from poll, which would take it as no limit.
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

namespace {
std::atomic<int> connectTimeout{ODSocket::kConnectTimeoutMs};
std::atomic<int> sendTimeout{ODSocket::kSendTimeoutMs};
} // namespace

// A value of zero or less restores the default: (0, 500) gives kConnectTimeoutMs for connecting
// and 500 ms for sending. A socket already connected keeps its send limit, since Connect reads
// this value once on success.
void ODSocket::setTimeouts(int connectMs, int sendMs) {
    connectTimeout.store(connectMs > 0 ? connectMs : kConnectTimeoutMs);
    sendTimeout.store(sendMs > 0 ? sendMs : kSendTimeoutMs);
}

int ODSocket::connectTimeoutMs() {
    return connectTimeout.load();
}

int ODSocket::sendTimeoutMs() {
    return sendTimeout.load();
}

// An empty resolver brings back the system lookup; a lookup already running keeps its own copy.
void ODSocket::setResolver(Resolver resolver) {
    std::lock_guard<std::mutex> lock(hooksLock());
    resolverHook() = std::move(resolver);
}

// Null brings back the system's connect.
void ODSocket::setConnectCall(ConnectCall call) {
    std::lock_guard<std::mutex> lock(hooksLock());
    connectHook() = call;
}

int ODSocket::Connect(const char* host, unsigned short port) {
    // One deadline covers both steps: with a limit of 5000 ms, a lookup that takes 2000 ms leaves
    // 3000 ms for the connection.
    const auto deadline = Clock::now() + std::chrono::milliseconds(connectTimeoutMs());
    const std::string name = host ? host : "";
    sockaddr_in address{};
    std::string error;
    const Resolved resolved = resolveBefore(name, deadline, &address.sin_addr, &error);
    if (resolved != Resolved::Found) {
        engine::log("gethostbyname error: %s (%s)", error.c_str(), name.c_str());
        return resolved == Resolved::TimedOut ? kConnectTimedOut : kConnectFailed;
    }
    address.sin_family = AF_INET;
    address.sin_port = htons(port);

    if (descriptor_ == -1) {
        engine::log("failed to connect socket!");
        return kConnectFailed;
    }
    ConnectCall call;
    {
        std::lock_guard<std::mutex> lock(hooksLock());
        call = connectHook() ? connectHook() : &::connect;
    }
    // A blocking connect would wait for as long as the system likes and ignore the deadline.
    setNonBlocking(descriptor_, true);
    int result;
    // Once started, a connection goes on in the background even when a signal interrupts the call:
    // an interrupted call is waited for like one in progress (calling again would report EALREADY).
    const int started = call(descriptor_, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
    if (started == 0) {
        engine::log("now to connected socket!2");
        result = kConnected;
    } else if (errno == EINPROGRESS || errno == EINTR) {
        if (waitWritable(descriptor_, deadline)) {
            int error = 0;
            socklen_t size = sizeof(error);
            // Writable only means that the attempt has ended. SO_ERROR holds its outcome, so a
            // refused connection is told from a made one here.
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
    // Send and Recv expect a blocking socket; left non-blocking, a merely full send buffer would
    // be taken for a time-out.
    setNonBlocking(descriptor_, false);
    if (result == kConnected)
        setSendTimeout(sendTimeoutMs());
    return result;
}

bool ODSocket::setSendTimeout(int milliseconds) {
    if (descriptor_ == -1)
        return false;
    timeval limit{};
    // Splits the limit into seconds and microseconds: 2500 ms becomes 2 s and 500000 µs.
    limit.tv_sec = milliseconds / 1000;
    limit.tv_usec = (milliseconds % 1000) * 1000;
    if (::setsockopt(descriptor_, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof(limit)) != 0)
        return false;
    // Stored only once the system has accepted the limit, so that Send's own deadline matches it.
    // Zero means no limit in both places.
    sendTimeoutMs_ = milliseconds;
    return true;
}

// Gives the full length or -1, never a partial count. After -1 some bytes may already have gone
// out, so sending the same data again on this connection could repeat them.
int ODSocket::Send(const char* data, int length, int flags) {
    sendTimedOut_ = false;
    if (descriptor_ == -1 || !data || length < 0)
        return -1;
    // A write that times out after part of its bytes returns that part; the whole Send still ends
    // when the time-out has passed since it began.
    const auto deadline = Clock::now() + std::chrono::milliseconds(sendTimeoutMs_);
    int sent = 0;
    while (sent < length) {
        // The system's limit applies to each write, so a peer that takes a few bytes at a time
        // could stretch the loop far beyond it. The first write is not checked here, as it has
        // that limit of its own.
        if (sent > 0 && sendTimeoutMs_ > 0 && Clock::now() >= deadline) {
            engine::log("send timed out after %d of %d bytes", sent, length);
            sendTimedOut_ = true;
            return -1;
        }
        // With MSG_NOSIGNAL a broken connection returns an error instead of raising SIGPIPE, which
        // by default ends the process.
        const ssize_t written =
            ::send(descriptor_, data + sent, static_cast<size_t>(length - sent), flags | MSG_NOSIGNAL);
        if (written == -1 && errno == EINTR)
            continue;
        // On a blocking socket this is how an expired SO_SNDTIMEO is reported.
        if (written == -1 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            engine::log("send timed out after %d of %d bytes", sent, length);
            sendTimedOut_ = true;
            return -1;
        }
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
        // One read may bring fewer bytes than asked for, so the caller has to gather a whole
        // message itself. On a stream socket, 0 means that the peer has closed its side.
        const ssize_t received = ::recv(descriptor_, buffer, static_cast<size_t>(length), flags);
        if (received == -1 && errno == EINTR)
            continue;
        return static_cast<int>(received);
    }
}

// Ends both directions but keeps the descriptor, so Close is still needed afterwards.
int ODSocket::Shutdown() {
    return descriptor_ == -1 ? -1 : ::shutdown(descriptor_, SHUT_RDWR);
}

int ODSocket::Close() {
    if (descriptor_ == -1)
        return -1;
    const int result = ::close(descriptor_);
    // Forgotten even when close reports an error: the system may give the number to another file,
    // which a second Close or the destructor would then close.
    descriptor_ = -1;
    return result;
}
