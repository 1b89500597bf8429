#pragma once

// A thin wrapper over one BSD socket descriptor, with a connect that gives up after 3 seconds.
class ODSocket {
public:
    // Connect results; they are also the connection events of the same meaning.
    static constexpr int kConnected = 1;
    static constexpr int kConnectFailed = 2;
    static constexpr int kConnectTimedOut = 3;
    static constexpr int kConnectTimeoutMs = 3000;

    explicit ODSocket(int descriptor = -1);
    // Closes the descriptor when it is still open.
    virtual ~ODSocket();
    ODSocket(const ODSocket&) = delete;
    ODSocket& operator=(const ODSocket&) = delete;

    // Returns 0; nothing to prepare on this platform.
    int Init();
    // Opens a socket; false with "failed to create socket!" when that fails.
    bool Create(int family, int type, int protocol = 0);
    // Resolves the host and connects within 3 seconds: kConnected, kConnectFailed (also for a host
    // that does not resolve) or kConnectTimedOut. A timed-out attempt is abandoned, so the socket
    // never connects later on its own.
    int Connect(const char* host, unsigned short port);
    // Writes all bytes, looping over partial writes and retrying interrupted ones; never raises
    // SIGPIPE. Returns the length, or -1 as soon as a write returns 0 or fails.
    int Send(const char* data, int length, int flags = 0);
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
};
