#pragma once

#include <functional>
#include <netinet/in.h>
#include <string>
#include <sys/socket.h>

// A thin wrapper over one BSD socket descriptor, with a connect that gives up after 3 seconds.
class ODSocket {
public:
    // Resolves a host name to an IPv4 address: true with the address, or false with a text for
    // the log. Runs on a worker thread of its own.
    using Resolver = std::function<bool(const std::string& host, in_addr* address, std::string* error)>;
    // The system call that starts a connection (replaceable to reproduce what the kernel reports).
    using ConnectCall = int (*)(int descriptor, const sockaddr* address, socklen_t size);

    // Connect results; they are also the connection events of the same meaning.
    static constexpr int kConnected = 1;
    static constexpr int kConnectFailed = 2;
    static constexpr int kConnectTimedOut = 3;
    // The whole connect, name resolution included, ends within this time.
    static constexpr int kConnectTimeoutMs = 3000;
    // A blocking write that makes no progress for this long fails.
    static constexpr int kSendTimeoutMs = 3000;

    // The connect and send time-outs of the connects started from now on (tests shorten them to
    // reach a time-out quickly); a value of 0 or less restores that time-out's default above.
    static void setTimeouts(int connectMs, int sendMs);
    static int connectTimeoutMs();
    static int sendTimeoutMs();

    // Replaces name resolution, and the connect call; an empty value restores the system's.
    static void setResolver(Resolver resolver);
    static void setConnectCall(ConnectCall call);

    explicit ODSocket(int descriptor = -1);
    // Closes the descriptor when it is still open.
    virtual ~ODSocket();
    ODSocket(const ODSocket&) = delete;
    ODSocket& operator=(const ODSocket&) = delete;

    // Returns 0; nothing to prepare on this platform.
    int Init();
    // Opens a socket; false with "failed to create socket!" when that fails.
    bool Create(int family, int type, int protocol = 0);
    // Resolves the host and connects, both within 3 seconds: kConnected, kConnectFailed (also for
    // a host that does not resolve) or kConnectTimedOut (also for a resolution that gives no
    // answer in time). A timed-out attempt is abandoned, so the socket never connects later on its
    // own. A connected socket gets the send time-out.
    int Connect(const char* host, unsigned short port);
    // Writes all bytes, looping over partial writes and retrying interrupted ones; never raises
    // SIGPIPE. Returns the length, or -1 as soon as a write returns 0, fails or times out.
    int Send(const char* data, int length, int flags = 0);
    // True when the last Send failed because a write made no progress within the send time-out.
    bool sendTimedOut() const { return sendTimedOut_; }
    // Sets the send time-out: a write that makes no progress for this long fails, and so does a
    // Send still unfinished that long after it began. False when the socket refuses it.
    bool setSendTimeout(int milliseconds);
    // One receive call (an interrupted call is retried); its result unchanged.
    int Recv(char* buffer, int length, int flags = 0);
    // Shuts both directions down, so that a receive blocked on the socket in another thread
    // returns; the descriptor stays allocated until Close.
    int Shutdown();
    // Closes the descriptor; -1 when there is none.
    int Close();

    int descriptor() const { return descriptor_; }

protected:
    int descriptor_;
    bool sendTimedOut_ = false;
    int sendTimeoutMs_ = 0; // 0: writes may block for ever
};
