// A call that no pselect() can wait for (an output file's open) is cut
// short by an ending signal only: however long it takes otherwise, and
// whether the signal comes during the call or just before it. Each case
// runs in a process of its own, so that the signal's mark stays there.
#include "posix/signal_flag.h"

#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <thread>

#include <gtest/gtest.h>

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
  int expectedEnd;  // of the call: 0 or EINTR
  std::chrono::milliseconds within;
};

TEST(EndingSignalCut, CutsACallShortForAnEndingSignalOnly) {
  for (const Case c : {
           Case{"no signal: a call of 350 ms runs its course", Signal::None, 350ms, 0, 5000ms},
           Case{"a signal during a call of 10 s", Signal::During, 10000ms, EINTR, 2000ms},
           Case{"a signal just before a call of 10 s", Signal::JustBefore, 10000ms, EINTR, 2000ms},
       }) {
    SCOPED_TRACE(c.name);
    EXPECT_EXIT(
        {
          catchEndingSignals();
          // The sender takes no signal, so that the signal and the nudge
          // reach the caller, as in the program, whose one other thread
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
          int end = 0;
          {
            const EndingSignalCut cut;
            // Raised after the caller's look at the mark, before the call.
            if (c.signal == Signal::JustBefore) ::raise(SIGTERM);
            end = slowInterruptibleCall(c.callTakes);
          }
          const auto took = Clock::now() - start;
          sender.join();
          std::fprintf(
              stderr, "end %d after %lld ms", end,
              static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
          // The mark is the signal that came, never the nudge that it armed.
          const int mark = c.signal == Signal::None ? 0 : SIGTERM;
          std::_Exit(end == c.expectedEnd && took < c.within && (end != 0 || took >= c.callTakes) &&
                             pendingSignal() == mark
                         ? 0
                         : 1);
        },
        testing::ExitedWithCode(0), "");
  }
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

}  // namespace
}  // namespace rr::test
