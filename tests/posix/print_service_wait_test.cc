#include "posix/print_service_wait.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <thread>

#include <gtest/gtest.h>

namespace rr::test {
namespace {

using namespace std::chrono_literals;

// A connected pair of sockets: the run's end and the service's.
class SocketPair {
 public:
  SocketPair() { EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds_), 0); }
  ~SocketPair() {
    close(fds_[0]);
    close(fds_[1]);
  }
  SocketPair(const SocketPair&) = delete;
  SocketPair& operator=(const SocketPair&) = delete;

  int& run() { return fds_[0]; }
  int service() const { return fds_[1]; }

 private:
  int fds_[2] = {-1, -1};
};

int socketOf(void* connection) { return *static_cast<int*>(connection); }

// Reads as libcups does: a poll in slices, again after EINTR and after
// every byte, until the connection ends.
void readUntilClosed(int fd) {
  char byte = 0;
  for (;;) {
    pollfd ready{fd, POLLIN, 0};
    if (poll(&ready, 1, 100) <= 0) continue;
    const ssize_t got = recv(fd, &byte, 1, 0);
    if (got == 0 || (got < 0 && errno != EINTR)) return;
  }
}

TEST(PrintServiceWait, CutsAnAnswerThatComesAByteAtATimePastItsDeadline) {
  SocketPair sockets;
  std::atomic<bool> stop{false};
  std::thread service([&] {
    for (int i = 0; i < 300 && !stop; ++i) {
      if (send(sockets.service(), "x", 1, MSG_NOSIGNAL) != 1) return;
      std::this_thread::sleep_for(10ms);
    }
    shutdown(sockets.service(), SHUT_WR);  // the answer's end, should no cut come
  });
  PrintServiceWait wait(200ms);
  wait.watch(&sockets.run(), socketOf);
  const auto start = std::chrono::steady_clock::now();
  {
    const PrintServiceWait::Call call(wait);
    wait.startRequest();
    readUntilClosed(sockets.run());
  }
  const auto took = std::chrono::steady_clock::now() - start;
  stop = true;
  service.join();
  EXPECT_TRUE(wait.timedOut());
  EXPECT_LT(took, 1500ms) << "the answer ran on for three seconds";
  // Nothing more is waited for once the service has let a wait run out.
  const PrintServiceWait::Call call(wait);
  wait.startRequest();
  EXPECT_FALSE(wait.keepWaiting());
}

TEST(PrintServiceWait, LeavesTheConnectionAloneOnceTheCallHasReturned) {
  SocketPair sockets;
  PrintServiceWait wait(50ms);
  wait.watch(&sockets.run(), socketOf);
  {
    const PrintServiceWait::Call call(wait);
    wait.startRequest();
  }
  std::this_thread::sleep_for(150ms);  // the deadline passes while the run waits for the user
  ASSERT_EQ(send(sockets.service(), "x", 1, MSG_NOSIGNAL), 1);
  char byte = 0;
  EXPECT_EQ(recv(sockets.run(), &byte, 1, 0), 1);
  EXPECT_FALSE(wait.timedOut());
}

TEST(PrintServiceWait, AConnectionNoLongerWatchedIsNotCut) {
  SocketPair sockets;
  PrintServiceWait wait(50ms);
  wait.watch(&sockets.run(), socketOf);
  wait.unwatch(&sockets.run());
  {
    const PrintServiceWait::Call call(wait);
    wait.startRequest();
    std::this_thread::sleep_for(150ms);
  }
  EXPECT_TRUE(wait.timedOut());
  ASSERT_EQ(send(sockets.service(), "x", 1, MSG_NOSIGNAL), 1);
  char byte = 0;
  EXPECT_EQ(recv(sockets.run(), &byte, 1, 0), 1);
}

}  // namespace
}  // namespace rr::test
