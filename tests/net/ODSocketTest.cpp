#include "net/ODSocket.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <future>
#include <pthread.h>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

// A peer that is gone makes the write fail; without the no-signal flag the process would die of
// SIGPIPE here.
TEST(ODSocket, SendToAClosedPeerFailsWithoutSignal) {
    int pair[2];
    ASSERT_EQ(0, ::socketpair(AF_UNIX, SOCK_STREAM, 0, pair));
    ODSocket socket(pair[0]);
    ::close(pair[1]);
    const std::string data(64, 'd');
    EXPECT_EQ(-1, socket.Send(data.data(), static_cast<int>(data.size())));
    EXPECT_EQ(-1, socket.Send(data.data(), static_cast<int>(data.size())));
}

void onSignal(int) {}

// A signal that interrupts a blocked receive does not end it: the data that follows is returned.
TEST(ODSocket, InterruptedReceiveIsRetried) {
    struct sigaction action {};
    action.sa_handler = onSignal; // no SA_RESTART: the blocked call fails with EINTR
    struct sigaction previous {};
    ASSERT_EQ(0, ::sigaction(SIGUSR1, &action, &previous));
    int pair[2];
    ASSERT_EQ(0, ::socketpair(AF_UNIX, SOCK_STREAM, 0, pair));
    ODSocket reader(pair[0]);
    std::atomic<int> result{-2};
    std::thread receiver([&] {
        char buffer[16];
        result = reader.Recv(buffer, sizeof(buffer));
    });
    for (int i = 0; i < 5; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ::pthread_kill(receiver.native_handle(), SIGUSR1);
    }
    EXPECT_EQ(-2, result.load()) << "the receive ended early";
    ASSERT_EQ(3, ::write(pair[1], "abc", 3));
    receiver.join();
    EXPECT_EQ(3, result.load());
    ::close(pair[1]);
    ::sigaction(SIGUSR1, &previous, nullptr);
}

// A signal can interrupt connect after the kernel has started the connection; calling connect
// again would then report EALREADY. The interrupted attempt is waited for like one in progress.
std::atomic<int> interruptedCalls{0};
int connectInterruptedOnce(int descriptor, const sockaddr* address, socklen_t size) {
    const int started = ::connect(descriptor, address, size);
    if (interruptedCalls.fetch_add(1) == 0 && (started == 0 || errno == EINPROGRESS)) {
        errno = EINTR;
        return -1;
    }
    return started;
}

TEST(ODSocket, ConnectInterruptedBySignalIsInProgress) {
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    ASSERT_EQ(0, ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)));
    ASSERT_EQ(0, ::listen(listener, 4));
    ASSERT_EQ(0, ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size));
    ODSocket::setConnectCall(&connectInterruptedOnce);
    ODSocket socket;
    ASSERT_TRUE(socket.Create(AF_INET, SOCK_STREAM));
    EXPECT_EQ(ODSocket::kConnected, socket.Connect("127.0.0.1", ntohs(address.sin_port)));
    EXPECT_EQ(1, interruptedCalls.load()) << "connect is not called again";
    ODSocket::setConnectCall(nullptr);
    ::close(listener);
}

// A peer that reads nothing: once the socket buffers are full, the write gives up after the send
// time-out instead of blocking the main thread.
TEST(ODSocket, SendGivesUpAfterTheSendTimeout) {
    int pair[2];
    ASSERT_EQ(0, ::socketpair(AF_UNIX, SOCK_STREAM, 0, pair));
    ODSocket socket(pair[0]);
    ASSERT_TRUE(socket.setSendTimeout(200));
    const std::string data(8 << 20, 'd');
    auto sending =
        std::async(std::launch::async, [&] { return socket.Send(data.data(), static_cast<int>(data.size())); });
    const bool ended = sending.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    if (!ended)
        ::shutdown(pair[1], SHUT_RDWR); // let the blocked write end so the test can finish
    EXPECT_TRUE(ended) << "the write blocked past its time-out";
    EXPECT_EQ(-1, sending.get());
    EXPECT_TRUE(socket.sendTimedOut());
    ::close(pair[1]);
}

} // namespace
