/*
 * Counts resizes, stops and continues in one handler. Readers compare a count with the one they
 * last saw, so the keyboard and the screen can both notice the same resize.
 */
#include "posix/terminal_signals.h"

#include "posix/fatal_signals.h"
#include "posix/signal_flag.h"
#include "posix/signal_handlers.h"

namespace rr {
namespace {

volatile std::sig_atomic_t resizes = 0;
volatile std::sig_atomic_t stops = 0;
volatile std::sig_atomic_t continues = 0;

SignalHandlers terminalSignals(std::array{SIGWINCH, SIGTSTP, SIGCONT});

// One of these signals may interrupt the handling of another, but each changes only its own count.
extern "C" void countSignal(int signal) {
  if (signal == SIGWINCH) resizes = resizes + 1;
  if (signal == SIGTSTP) stops = stops + 1;
  if (signal == SIGCONT) continues = continues + 1;
}

}  // namespace

void catchTerminalSignals() {
  terminalSignals.install(countSignal);
  catchEveryEndingSignal();
  catchFatalSignals();
}

void restoreTerminalSignalHandlers() { terminalSignals.restore(); }

int resizeCount() { return resizes; }
int suspendCount() { return stops; }
int continueCount() { return continues; }

}  // namespace rr
