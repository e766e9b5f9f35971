#include "posix/signal_flag.h"

#include "posix/signal_handlers.h"

namespace rr {
namespace {

volatile std::sig_atomic_t caughtSignal = 0;

constexpr std::array kEndingSignals{SIGINT, SIGTERM, SIGHUP, SIGQUIT};

SignalHandlers endingSignals(kEndingSignals);
// A closed pipe and a file-size limit make the write fail (EPIPE, EFBIG)
// rather than kill the run: the error stop can then say what happened.
SignalHandlers ignoredSignals(std::array{SIGPIPE, SIGXFSZ});

extern "C" void storeSignal(int signal) { caughtSignal = signal; }

}  // namespace

int pendingSignal() { return caughtSignal; }

sigset_t endingSignalSet() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : kEndingSignals) sigaddset(&set, signal);
  return set;
}

void catchEndingSignals() {
  endingSignals.install(storeSignal);
  ignoredSignals.install(SIG_IGN);
}

void restoreEndingSignalHandlers() {
  endingSignals.restore();
  ignoredSignals.restore();
}

}  // namespace rr
