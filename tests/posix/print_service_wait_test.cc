#include "posix/print_service_wait.h"

#include <poll.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <gtest/gtest.h>

#include "posix/signals.h"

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
  wait.startRequest();
  wait.run([&] { readUntilClosed(sockets.run()); });
  const auto took = std::chrono::steady_clock::now() - start;
  stop = true;
  service.join();
  EXPECT_TRUE(wait.timedOut());
  EXPECT_LT(took, 1500ms) << "the answer ran on for three seconds";
  // Nothing more is waited for once the service has let a wait run out.
  wait.startRequest();
  EXPECT_FALSE(wait.keepWaiting());
  bool asked = false;
  wait.run([&] { asked = true; });
  EXPECT_FALSE(asked) << "the service was asked again";
}

// A service that says nothing, and ends its side after `limit` should the
// run's side never be cut: the time the run's read took tells which came first.
class SilentService {
 public:
  SilentService(SocketPair& sockets, std::chrono::milliseconds limit)
      : thread_([&sockets, limit, this] {
          const auto end = std::chrono::steady_clock::now() + limit;
          while (!stop_ && std::chrono::steady_clock::now() < end) std::this_thread::sleep_for(5ms);
          shutdown(sockets.service(), SHUT_WR);
        }) {}
  ~SilentService() {
    stop_ = true;
    thread_.join();
  }
  SilentService(const SilentService&) = delete;
  SilentService& operator=(const SilentService&) = delete;

 private:
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

std::chrono::milliseconds msSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
}

// Each request has the whole answer timeout, counted from its own start,
// whether the one before came a moment ago (the lines of a document, each
// taking a good part of the timeout) or long ago (a pilot printed after a
// pause at the keys): the wait neither ends early nor cuts a request that
// is on time, and the request that then stalls is cut one timeout after
// its start.
TEST(PrintServiceWait, EveryRequestHasATimeoutOfItsOwn) {
  struct Case {
    const char* name;
    int requestsBefore;             // those made before the one that stalls
    std::chrono::milliseconds gap;  // between two requests
    bool gapOutsideCall;            // the run waited for the user meanwhile
  };
  for (const Case c : {Case{"requests one after another, for twice the timeout", 12, 40ms, false},
                       Case{"a pause longer than the timeout between calls", 2, 300ms, true}}) {
    SCOPED_TRACE(c.name);
    SocketPair sockets;
    PrintServiceWait wait(200ms);
    wait.watch(&sockets.run(), socketOf);
    for (int i = 0; i < c.requestsBefore; ++i) {
      wait.startRequest();
      wait.run([&] {
        if (!c.gapOutsideCall) std::this_thread::sleep_for(c.gap);
      });
      ASSERT_TRUE(wait.keepWaiting()) << "request " << i;
      if (c.gapOutsideCall) std::this_thread::sleep_for(c.gap);
    }
    const SilentService service(sockets, 3000ms);
    const auto start = std::chrono::steady_clock::now();
    wait.startRequest();
    wait.run([&] { readUntilClosed(sockets.run()); });
    const std::chrono::milliseconds took = msSince(start);
    EXPECT_TRUE(wait.timedOut());
    EXPECT_GE(took, 150ms) << "the stalled request was cut before its own timeout";
    EXPECT_LT(took, 1500ms) << "the stalled request was never cut";
  }
}

// libcups makes a request again on a new connection when the old one is
// cut: the wait, which is over, cuts the new one too, and any later one.
TEST(PrintServiceWait, CutsAConnectionMadeAgainAfterTheCut) {
  SocketPair first;
  SocketPair second;
  SocketPair third;
  int connection = first.run();  // its socket as libcups holds it
  PrintServiceWait wait(100ms);
  wait.watch(&connection, socketOf);
  const SilentService firstService(first, 3000ms);
  const SilentService secondService(second, 3000ms);
  const SilentService thirdService(third, 3000ms);
  wait.startRequest();
  wait.run([&] {
    readUntilClosed(connection);
    for (SocketPair* again : {&second, &third}) {
      connection = again->run();
      const auto start = std::chrono::steady_clock::now();
      readUntilClosed(connection);
      EXPECT_LT(msSince(start), 1000ms) << "a connection made again after the cut was never cut";
    }
  });
  EXPECT_TRUE(wait.timedOut());
}

// An ending signal ends a wait for a silent service at once, the
// connection cut; while the job is finished it only brings the wait's end
// within the grace. The signal comes from a thread that takes none, so that
// it reaches the waiting thread, as in the program. Each case in a process
// of its own, so that the signal's mark stays there.
TEST(PrintServiceWait, AnEndingSignalEndsAWaitAtOnceButWhileTheJobIsFinished) {
  struct Case {
    const char* name;
    bool finishing;
    std::chrono::milliseconds requestBefore;  // a request that answers after the signal, or none
    std::chrono::milliseconds atLeast;
    std::chrono::milliseconds below;
  };
  for (const Case c : {Case{"a request", false, 0ms, 0ms, 900ms},
                       Case{"finishing the job: the grace", true, 0ms, 900ms, 2500ms},
                       Case{"finishing the job: one grace from the signal, however many requests", true,
                            700ms, 900ms, 1600ms}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EXIT(
        {
          catchEndingSignals();
          SocketPair sockets;
          const SilentService service(sockets, 10000ms);
          PrintServiceWait wait(5000ms);
          wait.watch(&sockets.run(), socketOf);
          std::thread sender([] {
            sigset_t all;
            sigfillset(&all);
            pthread_sigmask(SIG_BLOCK, &all, nullptr);
            std::this_thread::sleep_for(100ms);
            kill(getpid(), SIGTERM);
          });
          const auto start = std::chrono::steady_clock::now();
          if (c.finishing) {
            wait.startFinishing();
          } else {
            wait.startRequest();
          }
          if (c.requestBefore > 0ms) wait.run([&] { std::this_thread::sleep_for(c.requestBefore); });
          wait.run([&] { readUntilClosed(sockets.run()); });
          const std::chrono::milliseconds took = msSince(start);
          sender.join();
          const bool ended = c.finishing ? wait.timedOut() && wait.interruptedBy() == 0
                                         : wait.interruptedBy() == SIGTERM && !wait.timedOut();
          std::fprintf(stderr, "took %lld ms", static_cast<long long>(took.count()));
          std::_Exit(ended && took >= c.atLeast && took < c.below ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
  }
}

TEST(PrintServiceWait, LeavesTheConnectionAloneOnceTheCallHasReturned) {
  SocketPair sockets;
  PrintServiceWait wait(50ms);
  wait.watch(&sockets.run(), socketOf);
  wait.startRequest();
  wait.run([] {});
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
  wait.startRequest();
  wait.run([] { std::this_thread::sleep_for(150ms); });
  EXPECT_TRUE(wait.timedOut());
  ASSERT_EQ(send(sockets.service(), "x", 1, MSG_NOSIGNAL), 1);
  char byte = 0;
  EXPECT_EQ(recv(sockets.run(), &byte, 1, 0), 1);
}

}  // namespace
}  // namespace rr::test
