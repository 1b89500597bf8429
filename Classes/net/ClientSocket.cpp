/*
 * Opens a TCP connection during construction and records the outcome for its owner.
 */
#include "net/ClientSocket.h"

#include "engine/base/Log.h"

#include <sys/socket.h>

ClientSocket::ClientSocket(const char* host, int port) : host_(host ? host : ""), port_(port) {
    Init();
    Create(AF_INET, SOCK_STREAM, 0);
    // Checked before the cast to 16 bits, which would turn 65536 into port 0.
    if (port < 0 || port > 65535) {
        engine::log("failed to connect socket! port %d is out of range", port);
        connectResult_ = kConnectFailed;
        return;
    }
    connectResult_ = Connect(host_.c_str(), static_cast<unsigned short>(port));
    if (connectResult_ == kConnected)
        connected_.store(true);
}
