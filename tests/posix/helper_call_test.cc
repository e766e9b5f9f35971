// A call that no pselect() can wait for (an output file's open, a host
// name's look-up) runs on the helper thread, and the run's wait for it ends
// for an ending signal only: however long the call takes otherwise, and
// whether the signal comes during the call or just before the wait. Each
// case runs in a process of its own, so that the signal's mark stays there.
#include "posix/helper_thread.h"

#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "posix/signals.h"

namespace rr::test {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// A call that takes `span` and gives way to a signal, as an open on a slow
// file system does: 0 when it ran its course, else errno.
int slowInterruptibleCall(std::chrono::milliseconds span) {
  const timespec wanted{span.count() / 1000, (span.count() % 1000) * 1000000};
  return nanosleep(&wanted, nullptr) == 0 ? 0 : errno;
}

enum class Signal { None, JustBefore, During };

struct Case {
  const char* name;
  Signal signal;
  std::chrono::milliseconds callTakes;
  HelperEnd expectedEnd;  // of the wait
  std::chrono::milliseconds within;
};

TEST(HelperCall, AWaitForACallEndsForAnEndingSignalOnly) {
  for (const Case c : {
           Case{"no signal: a call of 350 ms runs its course", Signal::None, 350ms, HelperEnd::Done, 5000ms},
           Case{"a signal during a call of 10 s", Signal::During, 10000ms, HelperEnd::EndingSignal, 2000ms},
           Case{"a signal just before a call of 10 s", Signal::JustBefore, 10000ms, HelperEnd::EndingSignal,
                2000ms},
       }) {
    SCOPED_TRACE(c.name);
    EXPECT_EXIT(
        {
          catchEndingSignals();
          // The sender takes no signal, so that the signal reaches the
          // waiting thread, as in the program, whose one other thread
          // takes none either.
          std::thread sender([&] {
            sigset_t all;
            sigfillset(&all);
            ::pthread_sigmask(SIG_BLOCK, &all, nullptr);
            if (c.signal != Signal::During) return;
            std::this_thread::sleep_for(100ms);
            ::kill(::getpid(), SIGTERM);
          });
          const Clock::time_point start = Clock::now();
          auto callEnd = std::make_shared<std::atomic<int>>(-1);
          HelperCall call([callEnd, span = c.callTakes] { *callEnd = slowInterruptibleCall(span); });
          // Raised after the call was handed over, before the wait.
          if (c.signal == Signal::JustBefore) ::raise(SIGTERM);
          const HelperEnd end = call.wait();
          const auto took = Clock::now() - start;
          sender.join();
          std::fprintf(
              stderr, "end %d after %lld ms", static_cast<int>(end),
              static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
          const int mark = c.signal == Signal::None ? 0 : SIGTERM;
          // The call itself is never cut short: the signal is not its.
          const bool callRan = end == HelperEnd::Done ? *callEnd == 0 && took >= c.callTakes : *callEnd == -1;
          std::_Exit(end == c.expectedEnd && took < c.within && callRan && pendingSignal() == mark ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
  }
}

// The helper thread takes no signal: each one reaches the run's own thread,
// whose waits expect it.
TEST(HelperCall, TheHelperThreadBlocksEverySignal) {
  bool allBlocked = false;
  ASSERT_EQ(runOnHelper([&allBlocked] {
              sigset_t mask;
              pthread_sigmask(SIG_BLOCK, nullptr, &mask);
              allBlocked = true;
              for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGWINCH, SIGRTMIN + 1}) {
                allBlocked = allBlocked && sigismember(&mask, signal) == 1;
              }
            }),
            HelperEnd::Done);
  EXPECT_TRUE(allBlocked);
}

// A call that has not ended by its deadline is left running; a later call
// waits behind it, and both end in their order.
TEST(HelperCall, ACallPastItsDeadlineGoesOnAndTheNextOneFollows) {
  auto first = std::make_shared<std::atomic<bool>>(false);
  HelperCall slow([first] {
    std::this_thread::sleep_for(300ms);
    *first = true;
  });
  EXPECT_EQ(slow.wait(50ms), HelperEnd::TimedOut);
  EXPECT_FALSE(*first);
  bool second = false;
  EXPECT_EQ(runOnHelper([&] { second = *first; }), HelperEnd::Done);
  EXPECT_TRUE(second) << "the second call ran before the first had ended";
  EXPECT_EQ(slow.wait(0ms), HelperEnd::Done);
}

}  // namespace
}  // namespace rr::test

namespace rr::test {
namespace {

// Once the run's handlers are put back, an ending signal acts as it did
// before the run: it ends the process by that signal, or is ignored where
// it was ignored. Each case in a process of its own.
TEST(EndingSignals, ActAsBeforeTheRunOnceRestored) {
  EXPECT_EXIT(
      {
        catchEndingSignals();
        restoreEndingSignalHandlers();
        ::raise(SIGTERM);
        std::_Exit(0);
      },
      testing::KilledBySignal(SIGTERM), "");
  EXPECT_EXIT(
      {
        std::signal(SIGUSR1, SIG_IGN);
        catchEndingSignals();
        restoreEndingSignalHandlers();
        ::raise(SIGUSR1);
        std::_Exit(pendingSignal() == 0 ? 3 : 4);
      },
      testing::ExitedWithCode(3), "");
  EXPECT_EXIT(
      {
        catchEndingSignals();
        restoreEndingSignalHandlers();
        catchEndingSignals();  // a second run in the same process catches them again
        ::raise(SIGTERM);
        std::_Exit(pendingSignal() == SIGTERM ? 5 : 6);
      },
      testing::ExitedWithCode(5), "");
}

// What the run catches, and when: a signal ignored at the start stays
// ignored, the terminal's and the shell's signals are caught from the start,
// and the others once catchEveryEndingSignal() says that the run has
// something to put back; until then their own action ends the process.
TEST(EndingSignals, AreCaughtWhereTheRunNeedsThemAndNeverWhereIgnored) {
  struct CatchCase {
    const char* name;
    int signal;
    bool ignoredBefore;
    bool everySignal;  // catchEveryEndingSignal() called
    int expectedMark;  // 0: not caught
  };
  const int realTime = SIGRTMIN + 1;
  for (const CatchCase c : {
           CatchCase{"SIGINT ignored at the start (a background job)", SIGINT, true, true, 0},
           CatchCase{"SIGHUP ignored at the start (nohup)", SIGHUP, true, true, 0},
           CatchCase{"SIGTERM", SIGTERM, false, false, SIGTERM},
           CatchCase{"a real-time signal once there is a terminal or a job", realTime, false, true, realTime},
           CatchCase{"SIGUSR1 ignored at the start", SIGUSR1, true, true, 0},
       }) {
    SCOPED_TRACE(c.name);
    EXPECT_EXIT(
        {
          if (c.ignoredBefore) std::signal(c.signal, SIG_IGN);
          catchEndingSignals();
          if (c.everySignal) catchEveryEndingSignal();
          ::raise(c.signal);
          std::_Exit(pendingSignal() == c.expectedMark ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
  }
  EXPECT_EXIT(
      {
        catchEndingSignals();
        ::raise(realTime);
        std::_Exit(0);
      },
      testing::KilledBySignal(realTime), "")
      << "a real-time signal before there is anything to put back ends the process by itself";
}

}  // namespace
}  // namespace rr::test
