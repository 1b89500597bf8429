#pragma once

#include "world/ServerObject.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

namespace google::protobuf {
class MessageLite;
}

class ClientSocket;
class DataBuffer;
class StreamDataOut;

// The loading box a request shows until its reply comes: none, the long box or the quick one.
enum class Loading : int { None = 0, Long = 1, Quick = 2 };

// The connection to the game server: the current server record, the socket and its receive thread,
// and the single send path of the game. Connection changes are posted as the notification
// "SocketEventNotification" whose object is the event number as a string: 1 connected, 2 connect
// failed, 3 connect timed out, 4 closed by the server (or a send while disconnected), 5 receive
// error, protocol error or closed by the client. Everything except the receive thread runs on the
// main thread.
class SocketHelper {
public:
    static constexpr const char* kEventNotification = "SocketEventNotification";
    static constexpr const char* kServerInfoKey = "SocketHelper_CurrServerInfo";
    // The connection events.
    static constexpr int kEventConnected = 1;
    static constexpr int kEventConnectFailed = 2;
    static constexpr int kEventConnectTimedOut = 3;
    // Closed by the server, or a send attempted while disconnected.
    static constexpr int kEventClosedByServer = 4;
    // A receive error, a protocol error, a send that timed out, or closed by the client.
    static constexpr int kEventClosed = 5;
    // The heartbeat request, sent without a log line.
    static constexpr int kHeartbeatModule = 1;
    static constexpr int kHeartbeatCommand = 0;
    // Loading kinds of the send path.
    static constexpr int kLongLoading = 1;
    static constexpr int kQuickLoading = 2;

    static SocketHelper* sharedSocketHelper();

    // Takes name, host, port and server number from that row of the design table "默认服务器".
    void readServerFromConfig(ServerObject* server, int row);
    void setServerInfo(ServerObject* server);
    ServerObject* getCurrServer() { return &currentServer_; }
    // Persists the current server under "SocketHelper_CurrServerInfo" and flushes the store.
    void saveServerInfo();

    // Connects to the current server (blocking up to 3 s), starts the receive thread and posts the
    // connect result. A connection still open is ended first, without an event. Returns the thread
    // creation result (0 on success).
    int startConnectThread();
    // Closes the connection, clears the connected flag and posts event 5.
    void exitConnectThread();
    bool isConnected() const;

    // A request with a body; -1 when the body encodes to nothing, does not encode, or makes a frame
    // above 4096 bytes.
    int sendMessage(int module, int command, const google::protobuf::MessageLite& body);
    int sendMessage(int module, int command, const google::protobuf::MessageLite& body, int loadingKind);
    int sendMessage(int module, int command, const google::protobuf::MessageLite& body, Loading loading) {
        return sendMessage(module, command, body, static_cast<int>(loading));
    }
    // A request without a body.
    int sendMessage(int module, int command);
    int sendMessage(int module, int command, int loadingKind);
    int sendMessage(int module, int command, Loading loading) {
        return sendMessage(module, command, static_cast<int>(loading));
    }
    // Sends prepared bytes as they are (the gateway header); more than 4 bytes are required.
    int sendMessage(StreamDataOut* stream);
    // Sends a prepared frame.
    int sendMessage(int module, int command, StreamDataOut* stream);
    // The script forms: body-less requests, and frames around an already encoded payload (not
    // counted in the sent bytes; an empty payload sends nothing and gives -1).
    int sendLuaMessage(int module, int command);
    int sendLuaMessage(int module, int command, int loadingKind);
    int sendLuaMessage(int module, int command, const std::string& payload);
    int sendLuaMessage(int module, int command, const std::string& payload, int loadingKind);

    // Bytes returned by the socket's receive calls since start, and bytes of counted sends.
    int receivedByteCount() const { return receivedBytes_.load(); }
    int sentByteCount() const { return sentBytes_.load(); }
    // Receive threads that have not ended yet (tests wait for old connections to wind down).
    int liveReceiveThreads() const;
    // Waits until no receive thread is left or the time is up; true when none is left. A thread
    // hands its end event to the response queue before it counts as ended.
    bool waitForReceiveThreads(std::chrono::milliseconds timeout);

    // Receive path, on the receive thread: appends the bytes to the reassembly buffer and decodes
    // every complete frame into the response queue. False on a protocol error (a frame length that
    // cannot fit the buffer); the connection must then be closed.
    static bool receiveBytes(DataBuffer& buffer, const char* bytes, int length);
    // Decodes one frame's envelope into a queued response and sets the server clock from it.
    static void doGCResponse(const char* bytes, int length);

private:
    struct ReceiveJob;

    SocketHelper();
    ~SocketHelper();
    static void* receiveLoop(void* job);
    void showLoading(int loadingKind, int module, int command);
    int sendPrepared(int module, int command, StreamDataOut* stream, bool framed, bool logged = true);
    void receiveThreadEnded();
    int refuseDisconnected(std::unique_lock<std::mutex>& lock);
    void postEvent(int event);
    void dropConnection();
    void addSent(int bytes);

    std::atomic<int> receivedBytes_{0};
    std::atomic<int> sentBytes_{0};
    int liveThreads_ = 0;
    mutable std::mutex threadsLock_;
    std::condition_variable threadsChanged_;
    std::shared_ptr<ClientSocket> socket_;
    std::mutex sendLock_;
    ServerObject currentServer_;
};
