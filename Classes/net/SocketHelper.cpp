#include "net/SocketHelper.h"

#include "data/ConfigDataHelper.h"
#include "data/DesignRows.h"
#include "data/GameSettings.h"
#include "data/ServerClock.h"
#include "data/XDataDictElement.h"
#include "engine/base/Log.h"
#include "engine/base/NotificationCenter.h"
#include "engine/base/UserDefaults.h"
#include "engine/base/Values.h"
#include "main.pb.h"
#include "net/ClientSocket.h"
#include "net/DataBuffer.h"
#include "net/EnvelopeReader.h"
#include "net/GCResponseHelper.h"
#include "net/MessageCenter.h"
#include "net/NetViews.h"
#include "net/ResponseData.h"
#include "net/StreamDataOut.h"
#include "net/StreamedFrame.h"

#include <climits>
#include <cstring>
#include <pthread.h>
#include <utility>

// The built-in default game server's host: the setting "defaultServerHost", whose default is a
// setting of the build.
#ifndef GAME_DEFAULT_SERVER_HOST
#define GAME_DEFAULT_SERVER_HOST "127.0.0.1"
#endif

namespace {
constexpr int kReceiveChunk = 1024;
constexpr const char* kDefaultServerTable = "默认服务器";
constexpr int kDefaultServerRow = 3;
constexpr const char* kDefaultServerHostKey = "defaultServerHost";
constexpr const char* kDisconnectedTip = "Koneksi terputus, silahkan login ulang!";

// The decimal digits of `value` at `at`; gives the end. Two digits at a time from a table, their
// count found by comparisons first (the numbers of a frame's line are short); inlined into the
// four places of the line that every frame writes.
inline __attribute__((always_inline)) char* writeDecimal(char* at, int value) {
    static constexpr char kPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                                     "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                                     "8081828384858687888990919293949596979899";
    unsigned v = static_cast<unsigned>(value);
    if (value < 0) {
        *at++ = '-';
        v = 0u - v;
    }
    const int n = v < 10           ? 1
                  : v < 100        ? 2
                  : v < 1000       ? 3
                  : v < 10000      ? 4
                  : v < 100000     ? 5
                  : v < 1000000    ? 6
                  : v < 10000000   ? 7
                  : v < 100000000  ? 8
                  : v < 1000000000 ? 9
                                   : 10;
    char* p = at + n;
    for (; v >= 100; v /= 100) {
        const unsigned pair = (v % 100) * 2;
        p -= 2;
        p[0] = kPairs[pair];
        p[1] = kPairs[pair + 1];
    }
    if (v >= 10) {
        p[-2] = kPairs[v * 2];
        p[-1] = kPairs[v * 2 + 1];
    } else {
        p[-1] = char('0' + v);
    }
    return at + n;
}

// Writes "Receive from Server :Event(%d,%d)--data(%d-%d)" for every frame; built by hand, since
// printf's parsing of the format would cost more than the envelope's decoding.
void logReceived(int module, int command, int envelopeLength, int bodyLength) {
    if (!engine::logEnabled(engine::LogLevel::Info))
        return;
    static constexpr char kHead[] = "Receive from Server :Event(";
    char line[sizeof(kHead) + 4 * 11 + 11]; // the head, four numbers of at most 11 characters and ",)--data(-)"
    char* at = line;
    std::memcpy(at, kHead, sizeof(kHead) - 1);
    at = writeDecimal(at + sizeof(kHead) - 1, module);
    *at++ = ',';
    at = writeDecimal(at, command);
    std::memcpy(at, ")--data(", 8);
    at = writeDecimal(at + 8, envelopeLength);
    *at++ = '-';
    at = writeDecimal(at, bodyLength);
    *at++ = ')';
    engine::logText(engine::LogLevel::Info, line, static_cast<size_t>(at - line));
}

void postSocketEvent(int event) {
    engine::NotificationCenter::shared().post(SocketHelper::kEventNotification,
                                              engine::StringValue::createWithFormat("%d", event));
}
} // namespace

static_assert(SocketHelper::kEventConnected == ODSocket::kConnected &&
                  SocketHelper::kEventConnectFailed == ODSocket::kConnectFailed &&
                  SocketHelper::kEventConnectTimedOut == ODSocket::kConnectTimedOut,
              "connect results are the connection events of the same meaning");

struct SocketHelper::ReceiveJob {
    std::shared_ptr<ClientSocket> socket;
    SocketHelper* owner;
};

SocketHelper* SocketHelper::sharedSocketHelper() {
    // Made once, thread-safely: the receive thread reaches it too.
    static SocketHelper* const instance = new SocketHelper();
    return instance;
}

SocketHelper::SocketHelper() {
    currentServer_.setServerName("内部测试服");
    currentServer_.setHost(GameSettings::shared()->getString(kDefaultServerHostKey, GAME_DEFAULT_SERVER_HOST).c_str());
    currentServer_.setPort(8001);
    currentServer_.setServerNum(9999);
    currentServer_.setStatus(0);
    readServerFromConfig(&currentServer_, kDefaultServerRow);
    const std::string saved = engine::UserDefaults::shared().getString(kServerInfoKey);
    if (!saved.empty())
        currentServer_.copyFromString(saved.c_str());
}

SocketHelper::~SocketHelper() = default;

void SocketHelper::readServerFromConfig(ServerObject* server, int row) {
    if (!server)
        return;
    XDataArray* table = design::table(kDefaultServerTable);
    if (!table || row < 0 || row >= table->count())
        return;
    auto* cells = dynamic_cast<XDataDictionary*>(table->objectAtIndex(row));
    if (!cells)
        return;
    if (XDataDictElement* name = cells->valueForKey("c"))
        server->setServerName(name->getCString());
    if (XDataDictElement* host = cells->valueForKey("b"))
        server->setHost(host->getCString());
    if (XDataDictElement* port = cells->valueForKey("d"))
        server->setPort(port->intValue());
    if (XDataDictElement* number = cells->valueForKey("e"))
        server->setServerNum(number->intValue());
}

void SocketHelper::setServerInfo(ServerObject* server) {
    currentServer_.copyFrom(server);
}

void SocketHelper::saveServerInfo() {
    engine::UserDefaults& defaults = engine::UserDefaults::shared();
    defaults.setString(kServerInfoKey, currentServer_.objectToString());
    defaults.flush();
}

void SocketHelper::postEvent(int event) {
    postSocketEvent(event);
}

// Ends the current connection without an event: its receive thread wakes up and ends quietly, and
// the descriptor is closed once neither side holds the socket any more.
void SocketHelper::dropConnection() {
    if (!socket_)
        return;
    socket_->markClosedByClient();
    socket_->setConnected(false);
    socket_->Shutdown();
    socket_.reset();
}

int SocketHelper::startConnectThread() {
    const std::string host = currentServer_.getHost();
    const int port = currentServer_.getPort();
    engine::log("server: %s:%d", host.c_str(), port);
    // The response queue and its dispatch timer belong to the main thread: make them here, before
    // the receive thread first queues a response.
    MessageCenter::shared()->ensureDispatching();
    // Every response of the connection passes the global handlers before its observers.
    GCResponseHelper::installPreDispatch();
    if (socket_) {
        engine::log("closing the previous connection to %s:%d", socket_->host().c_str(), socket_->port());
        dropConnection();
    }
    auto socket = std::make_shared<ClientSocket>(host.c_str(), port);
    socket_ = socket;
    auto* job = new ReceiveJob{socket, this};
    pthread_t thread;
    {
        std::lock_guard<std::mutex> lock(threadsLock_);
        ++liveThreads_;
    }
    const int created = pthread_create(&thread, nullptr, &SocketHelper::receiveLoop, job);
    if (created == 0) {
        pthread_detach(thread);
        postEvent(socket->connectResult());
        return 0;
    }
    receiveThreadEnded();
    delete job;
    engine::log("SocketException was caught:%s", std::strerror(created));
    const int result = socket->connectResult();
    dropConnection();
    postEvent(result);
    // Nothing will read this connection: it ends here as a receive thread would have ended it.
    postEvent(kEventClosed);
    return created;
}

void SocketHelper::exitConnectThread() {
    dropConnection();
    postEvent(kEventClosed);
}

int SocketHelper::liveReceiveThreads() const {
    std::lock_guard<std::mutex> lock(threadsLock_);
    return liveThreads_;
}

void SocketHelper::receiveThreadEnded() {
    {
        std::lock_guard<std::mutex> lock(threadsLock_);
        --liveThreads_;
    }
    threadsChanged_.notify_all();
}

bool SocketHelper::waitForReceiveThreads(std::chrono::milliseconds timeout) {
    std::unique_lock<std::mutex> lock(threadsLock_);
    return threadsChanged_.wait_for(lock, timeout, [this] { return liveThreads_ == 0; });
}

bool SocketHelper::isConnected() const {
    return socket_ && socket_->isConnected();
}

void* SocketHelper::receiveLoop(void* argument) {
    std::unique_ptr<ReceiveJob> job(static_cast<ReceiveJob*>(argument));
    ClientSocket& socket = *job->socket;
    // Each connection reassembles into a buffer of its own, so no byte of an earlier connection can
    // precede the first frame of a new one.
    auto buffer = std::make_unique<DataBuffer>();
    char chunk[kReceiveChunk];
    int event = 0;
    for (;;) {
        const int received = socket.Recv(chunk, kReceiveChunk);
        if (received == 0) {
            socket.setConnected(false);
            if (!socket.isClosedByClient()) {
                engine::log("Server disconnected!");
                event = kEventClosedByServer;
            }
            break;
        }
        if (received < 0) {
            socket.setConnected(false);
            if (!socket.isClosedByClient()) {
                engine::log("receive data error!");
                event = kEventClosed;
            }
            break;
        }
        job->owner->receivedBytes_.fetch_add(received);
        socket.setConnected(true);
        // A close from the main thread may have come in between: it wins, and what arrived after it
        // is not decoded.
        if (socket.isClosedByClient()) {
            socket.setConnected(false);
            break;
        }
        if (!receiveBytes(*buffer, chunk, received)) {
            socket.setConnected(false);
            const bool closedByClient = socket.isClosedByClient();
            socket.markClosedByClient();
            socket.Shutdown();
            if (!closedByClient) {
                engine::log("protocol error: frame length %u, connection closed", buffer->badFrameLength());
                event = kEventClosed;
            }
            break;
        }
    }
    // The connection is over whichever way it ended: the peer sees its end at once.
    socket.Shutdown();
    // The end event travels behind the responses of this connection, so the main thread sees them
    // first.
    if (event != 0)
        MessageCenter::shared()->addTask([event] { postSocketEvent(event); });
    SocketHelper* owner = job->owner;
    job.reset();
    owner->receiveThreadEnded();
    return nullptr;
}

namespace {

// Responses decoded from one read, appended to the queue together (one lock for all of them).
class ResponseBatch {
public:
    ~ResponseBatch() { flush(); }
    void add(ResponseData* response) {
        if (count_ == kSize)
            flush();
        responses_[count_++] = response;
    }
    void flush() {
        if (count_ > 0)
            MessageCenter::shared()->addMessages(responses_, count_);
        count_ = 0;
    }

private:
    static constexpr size_t kSize = 64;
    ResponseData* responses_[kSize];
    size_t count_ = 0;
};

ResponseData* responseOf(const EnvelopeFields& fields, int envelopeLength) {
    const int module = fields.hasModule ? fields.module : -1;
    const int command = fields.hasCommand ? fields.command : -1;
    if (fields.hasServerTime)
        ServerClock::set(fields.serverTime);
    logReceived(module, command, envelopeLength, fields.bodyLength);
    return ResponseData::received(module, command, fields.body, fields.bodyLength);
}

// Decodes one envelope into a new response (owned by the caller), or null when it does not parse. The envelopes the
// server writes are read in place and their body copied once, behind the response in the same allocation; anything
// else goes through the protocol-buffer library.
ResponseData* decodeFrame(const char* bytes, int length) {
    EnvelopeFields fields;
    if (readEnvelopeInPlace(bytes, length, fields))
        return responseOf(fields, length);
    game::GMsg::CMsg envelope;
    if (!envelope.ParseFromArray(bytes, length)) {
        engine::log("parse CMsg error!");
        return nullptr;
    }
    fields.hasModule = envelope.has_event1();
    fields.module = envelope.event1();
    fields.hasCommand = envelope.has_event2();
    fields.command = envelope.event2();
    fields.hasServerTime = envelope.has_servertime();
    fields.serverTime = envelope.servertime();
    fields.body = envelope.msgbody().data();
    fields.bodyLength = static_cast<int>(envelope.msgbody().size());
    return responseOf(fields, length);
}

} // namespace

namespace {

// Frames at least this long that a read cuts are streamed (shorter ones cost less through the buffer).
constexpr uint32_t kStreamedFrameBytes = 512;

uint32_t frameLengthAt(const char* bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return (static_cast<uint32_t>(b[0]) << 24) | (static_cast<uint32_t>(b[1]) << 16) |
           (static_cast<uint32_t>(b[2]) << 8) | static_cast<uint32_t>(b[3]);
}

// The envelope's bytes before the body of a pending frame: where its body starts and how long it is. False while
// they are not all held yet, or when the frame does not begin with fields the server writes (the buffer then
// collects it whole).
bool bodyStart(const char* bytes, int held, int& fieldsLength, int& headLength, int& bodyLength) {
    const auto* const first = reinterpret_cast<const unsigned char*>(bytes);
    const auto* at = first;
    const auto* const end = first + held;
    auto varint = [&](int maxBytes, std::uint64_t& value) {
        value = 0;
        for (int i = 0; i < maxBytes && at < end; ++i) {
            const unsigned char byte = *at++;
            value |= static_cast<std::uint64_t>(byte & 0x7f) << (7 * i);
            if ((byte & 0x80) == 0)
                return true;
        }
        return false;
    };
    // Module, command and server time come before the body at most once each, with room to spare.
    for (int field = 0; field < 8 && at < end; ++field) {
        const unsigned char tag = *at++;
        std::uint64_t value = 0;
        if (tag == 0x08 || tag == 0x10 || tag == 0x20) {
            if (!varint(tag == 0x20 ? 9 : 5, value))
                return false;
            continue;
        }
        fieldsLength = static_cast<int>(at - first) - 1;
        if (tag != 0x1a || !varint(5, value) || value > 0x7fffffffu)
            return false;
        headLength = static_cast<int>(at - first);
        bodyLength = static_cast<int>(value);
        return true;
    }
    return false;
}

// Starts streaming a long frame from the first `held` bytes of its envelope (in the buffer or in a read) when they
// hold its head; false when they do not yet, or when it is to be collected whole.
bool startStreaming(DataBuffer& buffer, const char* held, int heldBytes, uint32_t frameLength) {
    if (frameLength < kStreamedFrameBytes || static_cast<uint32_t>(heldBytes) >= frameLength)
        return false;
    int fieldsLength = 0, headLength = 0, bodyLength = 0;
    if (!bodyStart(held, heldBytes, fieldsLength, headLength, bodyLength) || headLength > StreamedFrame::kMostHeadBytes)
        return false;
    const int64_t tailLength = int64_t(frameLength) - headLength - bodyLength;
    if (tailLength < 0 || tailLength > StreamedFrame::kMostTailBytes)
        return false;
    StreamedFrame& frame = buffer.streamSlot();
    frame.reset();
    frame.active = true;
    frame.response = ResponseData::receiving(bodyLength, &frame.body);
    frame.bodyLength = bodyLength;
    frame.tailLength = static_cast<int>(tailLength);
    frame.frameLength = static_cast<int>(frameLength);
    frame.fieldsLength = fieldsLength;
    frame.headLength = headLength;
    std::memcpy(frame.head, held, static_cast<size_t>(headLength));
    const int bodyHeld = std::min(heldBytes - headLength, bodyLength);
    std::memcpy(frame.body, held + headLength, static_cast<size_t>(bodyHeld));
    frame.bodyFilled = bodyHeld;
    frame.tailFilled = heldBytes - headLength - bodyHeld; // fewer than the tail's bytes: the frame is not complete
    std::memcpy(frame.tail, held + headLength + bodyHeld, static_cast<size_t>(frame.tailFilled));
    return true;
}

// The record of a streamed frame whose bytes are all in: its fields read from the envelope's head and tail as the
// whole frame would be read; a frame whose tail holds anything else is put together and decoded as any other.
ResponseData* finishStreamed(StreamedFrame& frame) {
    EnvelopeFields fields, tail;
    const bool plain = readEnvelopeInPlace(frame.head, frame.fieldsLength, fields) &&
                       readEnvelopeInPlace(frame.tail, frame.tailFilled, tail) && !tail.body;
    if (!plain) {
        std::string whole(frame.head, static_cast<size_t>(frame.headLength));
        whole.append(frame.body, static_cast<size_t>(frame.bodyLength));
        whole.append(frame.tail, static_cast<size_t>(frame.tailFilled));
        return decodeFrame(whole.data(), static_cast<int>(whole.size()));
    }
    if (tail.hasModule) {
        fields.hasModule = true;
        fields.module = tail.module;
    }
    if (tail.hasCommand) {
        fields.hasCommand = true;
        fields.command = tail.command;
    }
    if (tail.hasServerTime) {
        fields.hasServerTime = true;
        fields.serverTime = tail.serverTime;
    }
    const int module = fields.hasModule ? fields.module : -1;
    const int command = fields.hasCommand ? fields.command : -1;
    if (fields.hasServerTime)
        ServerClock::set(fields.serverTime);
    logReceived(module, command, frame.frameLength, frame.bodyLength);
    ResponseData* response = frame.response;
    frame.response = nullptr;
    response->setEvents(module, command);
    return response;
}

// Feeds read bytes to the streamed frame and gives how many it took.
int feedStreamed(StreamedFrame& frame, const char* bytes, int length) {
    const int taken = std::min(length, frame.bodyLength - frame.bodyFilled);
    std::memcpy(frame.body + frame.bodyFilled, bytes, static_cast<size_t>(taken));
    frame.bodyFilled += taken;
    const int tailTaken = std::min(length - taken, frame.tailLength - frame.tailFilled);
    std::memcpy(frame.tail + frame.tailFilled, bytes + taken, static_cast<size_t>(tailTaken));
    frame.tailFilled += tailTaken;
    return taken + tailTaken;
}

} // namespace

bool SocketHelper::receiveBytes(DataBuffer& buffer, const char* bytes, int length) {
    ResponseBatch batch;
    while (length > 0) {
        if (StreamedFrame* streamed = buffer.streamedFrame()) {
            const int taken = feedStreamed(*streamed, bytes, length);
            bytes += taken;
            length -= taken;
            if (streamed->complete()) {
                ResponseData* response = finishStreamed(*streamed);
                streamed->reset();
                if (response)
                    batch.add(response);
            }
            continue;
        }
        // With nothing held, the frames that lie whole in the bytes read are decoded where they lie, and a long one
        // that they cut is streamed from there.
        if (buffer.heldBytes() == 0 && buffer.frameLength() == 0 && !buffer.hasProtocolError()) {
            bool streaming = false;
            while (length >= 4) {
                const uint32_t frameLength = frameLengthAt(bytes);
                if (frameLength > static_cast<uint32_t>(DataBuffer::kCapacity))
                    break; // the buffer reports it
                if (frameLength > static_cast<uint32_t>(length - 4)) {
                    streaming = startStreaming(buffer, bytes + 4, length - 4, frameLength);
                    if (streaming) {
                        bytes += length;
                        length = 0;
                    }
                    break;
                }
                if (frameLength > 0)
                    if (ResponseData* response = decodeFrame(bytes + 4, static_cast<int>(frameLength)))
                        batch.add(response);
                bytes += 4 + frameLength;
                length -= 4 + static_cast<int>(frameLength);
            }
            if (length == 0)
                break;
        }
        const int taken = buffer.addBuffer(bytes, length);
        bytes += taken;
        length -= taken;
        const char* frame = nullptr;
        int frameLength = 0;
        while (buffer.nextFrame(&frame, &frameLength))
            if (ResponseData* response = decodeFrame(frame, frameLength))
                batch.add(response);
        if (buffer.hasProtocolError())
            return false;
        const char* held = nullptr;
        if (const int heldBytes = buffer.pendingFrame(&held))
            if (startStreaming(buffer, held, heldBytes, static_cast<uint32_t>(buffer.frameLength())))
                buffer.dropPendingFrame();
        if (taken == 0 && length > 0 && !buffer.streamedFrame()) {
            // Unreachable while frame lengths are bounded by the buffer; never spin.
            engine::log("reassembly buffer full without a complete frame");
            return false;
        }
    }
    return true;
}

void SocketHelper::doGCResponse(const char* bytes, int length) {
    if (ResponseData* response = decodeFrame(bytes, length))
        MessageCenter::shared()->addMessage(response);
}

void SocketHelper::addSent(int bytes) {
    if (bytes > 0)
        sentBytes_.store(static_cast<int>(static_cast<unsigned>(sentBytes_.load()) + static_cast<unsigned>(bytes)));
}

void SocketHelper::showLoading(int loadingKind, int module, int command) {
    if (loadingKind == kLongLoading || loadingKind == kQuickLoading)
        NetViews::shared().showLoading(loadingKind, module, command);
}

int SocketHelper::sendMessage(int module, int command, const google::protobuf::MessageLite& body) {
    const size_t size = body.ByteSizeLong();
    if (size == 0)
        return -1;
    std::string bytes;
    if (size > static_cast<size_t>(INT_MAX) || !body.SerializeToString(&bytes)) {
        engine::log("sendMessage error!");
        return -1;
    }
    StreamDataOut stream(module, command, bytes.data(), static_cast<int>(bytes.size()));
    const int result = sendMessage(module, command, &stream);
    addSent(result);
    return result;
}

int SocketHelper::sendMessage(int module, int command, const google::protobuf::MessageLite& body, int loadingKind) {
    showLoading(loadingKind, module, command);
    return sendMessage(module, command, body);
}

int SocketHelper::sendMessage(int module, int command) {
    StreamDataOut stream(module, command);
    const bool heartbeat = module == kHeartbeatModule && command == kHeartbeatCommand;
    const int result = sendPrepared(module, command, &stream, false, !heartbeat);
    addSent(result);
    if (!heartbeat)
        engine::log("sendMessage : Event[%d,%d]---data(%d)", module, command, result);
    return result;
}

int SocketHelper::sendMessage(int module, int command, int loadingKind) {
    showLoading(loadingKind, module, command);
    return sendMessage(module, command);
}

int SocketHelper::sendMessage(StreamDataOut* stream) {
    return sendPrepared(0, 0, stream, false);
}

int SocketHelper::sendMessage(int module, int command, StreamDataOut* stream) {
    return sendPrepared(module, command, stream, true);
}

int SocketHelper::refuseDisconnected(std::unique_lock<std::mutex>& lock) {
    engine::log("now is disconnect!");
    lock.unlock();
    NetViews::shared().showQuickTip(kDisconnectedTip);
    postEvent(kEventClosedByServer);
    return -1;
}

int SocketHelper::sendPrepared(int module, int command, StreamDataOut* stream, bool framed, bool logged) {
    if (!stream || stream->failed()) {
        engine::log("sendMessage error : request [%d,%d] could not be built", module, command);
        return -1;
    }
    std::unique_lock<std::mutex> lock(sendLock_);
    if (!isConnected())
        return refuseDisconnected(lock);
    if (!framed && stream->getLen() <= 4) {
        engine::log("sendMessage error : stream->getLen() <= 4");
        return -1;
    }
    const int result = socket_->Send(stream->getBuffer(), stream->getLen());
    if (logged && framed)
        engine::log("sendMessage : Event[%d,%d]---data(%d)", module, command, result);
    else if (logged)
        engine::log("sendMessage:len = %d", result);
    if (result < 0 && socket_->sendTimedOut()) {
        // Part of a frame may have gone out, so the stream to the server is broken: end the
        // connection as a close by the client.
        engine::log("sendMessage error : no progress for %d ms, connection closed",
                    ODSocket::sendTimeoutMs());
        dropConnection();
        lock.unlock();
        postEvent(kEventClosed);
    }
    return result;
}

int SocketHelper::sendLuaMessage(int module, int command) {
    return sendMessage(module, command);
}

int SocketHelper::sendLuaMessage(int module, int command, int loadingKind) {
    return sendMessage(module, command, loadingKind);
}

int SocketHelper::sendLuaMessage(int module, int command, const std::string& payload) {
    if (payload.empty() || payload.size() > static_cast<size_t>(INT_MAX))
        return -1;
    StreamDataOut stream(module, command, payload.data(), static_cast<int>(payload.size()));
    return sendMessage(module, command, &stream);
}

int SocketHelper::sendLuaMessage(int module, int command, const std::string& payload, int loadingKind) {
    showLoading(loadingKind, module, command);
    return sendLuaMessage(module, command, payload);
}
