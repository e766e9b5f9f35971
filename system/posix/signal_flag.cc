#include "posix/signal_flag.h"

#include <array>

#include "posix/signal_handlers.h"

namespace rr {
namespace {

// Room for the named signals and every real-time signal.
constexpr std::size_t kMostLaterSignals = 64;

volatile std::sig_atomic_t caughtSignal = 0;

constexpr std::array kFirstSignals{SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// The ending signals caught once there is something to put back, unused
// places 0; built once, at the start.
std::array<int, kMostLaterSignals> laterSignalList() {
  std::array<int, kMostLaterSignals> list{SIGUSR1, SIGUSR2, SIGALRM};
  std::size_t count = 3;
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

const std::array<int, kMostLaterSignals> kLaterSignals = laterSignalList();

sigset_t endingSet() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : kFirstSignals) sigaddset(&set, signal);
  for (const int signal : kLaterSignals) {
    if (signal != 0) sigaddset(&set, signal);
  }
  return set;
}

const sigset_t kEndingSignalSet = endingSet();

SignalHandlers firstSignals(kFirstSignals);
SignalHandlers laterSignals(kLaterSignals);
// A closed pipe and a file-size limit make the write fail (EPIPE, EFBIG)
// rather than kill the run: the error stop can then say what happened.
SignalHandlers ignoredSignals(std::array{SIGPIPE, SIGXFSZ});

extern "C" void storeSignal(int signal) { caughtSignal = signal; }

}  // namespace

int pendingSignal() { return caughtSignal; }

const sigset_t& endingSignalSet() { return kEndingSignalSet; }

void catchEndingSignals() {
  firstSignals.install(storeSignal);
  ignoredSignals.ignore();
}

void catchEveryEndingSignal() { laterSignals.install(storeSignal); }

void restoreEndingSignalHandlers() {
  firstSignals.restore();
  laterSignals.restore();
  ignoredSignals.restore();
}

}  // namespace rr
