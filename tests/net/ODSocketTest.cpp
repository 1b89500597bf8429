#include "net/ODSocket.h"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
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

} // namespace
