#pragma once

#include "net/ODSocket.h"

#include <atomic>
#include <string>

// One connection attempt to a host and port; the attempt runs in the constructor and blocks for up
// to 3 seconds. The connected flag is shared between the main thread and the receive thread.
class ClientSocket : public ODSocket {
public:
    ClientSocket(const char* host, int port);

    int Send(const char* data, int length) { return ODSocket::Send(data, length, 0); }
    int Recv(char* buffer, int length) { return ODSocket::Recv(buffer, length, 0); }
    int Close() { return ODSocket::Close(); }

    int connectResult() const { return connectResult_; }
    bool isConnected() const { return connected_.load(); }
    void setConnected(bool connected) { connected_.store(connected); }
    // Set when this side ended the connection: its receive thread then ends without an event.
    bool isClosedByClient() const { return closedByClient_.load(); }
    void markClosedByClient() { closedByClient_.store(true); }

    const std::string& host() const { return host_; }
    int port() const { return port_; }

private:
    int connectResult_ = kConnectFailed;
    std::atomic<bool> connected_{false};
    std::atomic<bool> closedByClient_{false};
    std::string host_;
    int port_;
};
