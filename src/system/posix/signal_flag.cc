/*
 * Keeps the last ending signal in a flag that ordinary code polls through pendingSignal; SIGPIPE
 * is ignored, so that writing to a closed pipe fails with an error instead of ending the process.
 */
#include "posix/signal_flag.h"

#include "posix/signal_handlers.h"

namespace rr {
namespace {

volatile std::sig_atomic_t caughtSignal = 0;

SignalHandlers endingSignals(std::array{SIGINT, SIGTERM, SIGHUP, SIGQUIT});
SignalHandlers closedPipe(std::array{SIGPIPE});

extern "C" void storeSignal(int signal) { caughtSignal = signal; }

}  // namespace

int pendingSignal() { return caughtSignal; }

void catchEndingSignals() {
  endingSignals.install(storeSignal);
  closedPipe.install(SIG_IGN);
}

void restoreEndingSignalHandlers() {
  endingSignals.restore();
  closedPipe.restore();
}

}  // namespace rr
