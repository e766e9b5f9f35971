#include "posix/signal_flag.h"

#include <atomic>

#include "posix/signal_handlers.h"

namespace rr {
namespace {

volatile std::sig_atomic_t caughtSignal = 0;

constexpr std::array kEndingSignals{SIGINT, SIGTERM, SIGHUP, SIGQUIT};

SignalHandlers endingSignals(kEndingSignals);
// A closed pipe and a file-size limit make the write fail (EPIPE, EFBIG)
// rather than kill the run: the error stop can then say what happened.
SignalHandlers ignoredSignals(std::array{SIGPIPE, SIGXFSZ});

std::atomic<void (*)()> listener{nullptr};
static_assert(std::atomic<void (*)()>::is_always_lock_free, "the handler reads it");

extern "C" void storeSignal(int signal) {
  caughtSignal = signal;
  if (void (*const notify)() = listener.load()) notify();
}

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

void setEndingSignalListener(void (*newListener)()) { listener = newListener; }

void restoreEndingSignalHandlers() {
  endingSignals.restore();
  ignoredSignals.restore();
}

}  // namespace rr
