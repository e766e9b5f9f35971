#include "posix/signal_flag.h"

#include <array>
#include <atomic>
#include <chrono>

#include "posix/signal_handlers.h"
#include "posix/signal_timer.h"

namespace rr {
namespace {

using std::chrono::milliseconds;

// Room for the named signals and every real-time signal.
constexpr std::size_t kMostEndingSignals = 64;
// How soon the nudge first cuts a call short, and how often again.
constexpr milliseconds kNudgeFirst{1};
constexpr milliseconds kNudgeInterval{10};

volatile std::sig_atomic_t caughtSignal = 0;
// Set once the run is over: an ending signal then gets the action it had
// before the run.
volatile std::sig_atomic_t standingDown = 0;

// The ending signals, unused places 0; built once, at the start.
std::array<int, kMostEndingSignals> endingSignalList() {
  std::array<int, kMostEndingSignals> list{SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGUSR1, SIGUSR2, SIGALRM};
  std::size_t count = 7;
  for (const int named : {
#ifdef SIGVTALRM
           SIGVTALRM,
#endif
#ifdef SIGPROF
           SIGPROF,
#endif
#ifdef SIGXCPU
           SIGXCPU,
#endif
#ifdef SIGPOLL
           SIGPOLL,  // SIGIO where the system has both
#endif
#ifdef SIGPWR
           SIGPWR,
#endif
#ifdef SIGSTKFLT
           SIGSTKFLT,
#endif
           0}) {
    if (named != 0) list[count++] = named;
  }
  for (int signal = SIGRTMIN; signal <= SIGRTMAX && count < list.size(); ++signal) list[count++] = signal;
  return list;
}

const std::array<int, kMostEndingSignals> kEndingSignals = endingSignalList();

sigset_t setOf(const std::array<int, kMostEndingSignals>& signals) {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : signals) {
    if (signal != 0) sigaddset(&set, signal);
  }
  return set;
}

const sigset_t kEndingSignalSet = setOf(kEndingSignals);

SignalHandlers endingSignals(kEndingSignals);
// A closed pipe and a file-size limit make the write fail (EPIPE, EFBIG)
// rather than kill the run: the error stop can then say what happened.
SignalHandlers ignoredSignals(std::array{SIGPIPE, SIGXFSZ});

std::atomic<void (*)()> listener{nullptr};
static_assert(std::atomic<void (*)()>::is_always_lock_free, "the handler reads it");

// The nudge of an EndingSignalCut: armed by the ending signals' handler
// while a cut lives, disarmed as the cut ends. Its signal is an ending
// signal like any other real-time signal until another ending signal has
// come; after that it only cuts a call short, and is dropped.
SignalTimer nudge(TimerUse::EndingSignalNudge);
const int kNudgeSignal = timerSignal(TimerUse::EndingSignalNudge);
volatile std::sig_atomic_t cutting = 0;
volatile std::sig_atomic_t nudging = 0;

extern "C" void storeSignal(int signal) {
  if (standingDown != 0) {
    // The signal stays blocked until the handler returns, and then acts as
    // it would have without the run: it ends the process, or is ignored.
    endingSignals.restoreOne(signal);
    std::raise(signal);
    return;
  }
  if (signal == kNudgeSignal && caughtSignal != 0) return;  // a nudge: the call is cut short
  caughtSignal = signal;
  if (cutting != 0) {
    nudging = 1;
    nudge.armEvery(kNudgeFirst, kNudgeInterval);
  }
  if (void (*const notify)() = listener.load()) notify();
}

}  // namespace

int pendingSignal() { return caughtSignal; }

const sigset_t& endingSignalSet() { return kEndingSignalSet; }

void catchEndingSignals() {
  standingDown = 0;
  endingSignals.install(storeSignal);
  ignoredSignals.install(SIG_IGN);
}

void setEndingSignalListener(void (*newListener)()) { listener = newListener; }

// Putting back every ending signal's action would take some fifty system
// calls at the end of every run. The handler stands down instead, and puts
// back only the action of a signal that comes after the run.
void restoreEndingSignalHandlers() {
  standingDown = 1;
  ignoredSignals.restore();
}

// Without a timer the nudge is missing, and only a signal that comes
// during the call cuts it short.
EndingSignalCut::EndingSignalCut() {
  if (nudge.create()) cutting = 1;
}

// A nudge already sent comes after the signal that armed it, and is dropped.
EndingSignalCut::~EndingSignalCut() {
  cutting = 0;
  if (nudging != 0) {
    nudge.disarm();
    nudging = 0;
  }
}

}  // namespace rr
