/*
 * Counts resize, stop and continue signals while they are caught, so that a caller can notice one
 * by comparing a count with an earlier reading. Restoring keeps the counts.
 */
#include "platform/posix/terminal_signals.h"

#include <csignal>
#include <iterator>

namespace rr {
namespace {

volatile std::sig_atomic_t resizes = 0;
volatile std::sig_atomic_t stops = 0;
volatile std::sig_atomic_t continues = 0;

// While SIGTSTP is caught, it no longer stops the process by itself.
constexpr int kSignals[] = {SIGWINCH, SIGTSTP, SIGCONT};
struct sigaction savedActions[std::size(kSignals)];
bool installed = false;

extern "C" void countSignal(int signal) {
  if (signal == SIGWINCH) resizes = resizes + 1;
  if (signal == SIGTSTP) stops = stops + 1;
  if (signal == SIGCONT) continues = continues + 1;
}

}  // namespace

void catchTerminalSignals() {
  if (installed) return;
  struct sigaction action {};
  action.sa_handler = countSignal;
  // No other signal is blocked meanwhile, so one signal's handler may interrupt another's;
  // separate counters keep their updates apart.
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: the key wait must wake up
  for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &action, &savedActions[i]);
  installed = true;
}

void restoreTerminalSignals() {
  if (!installed) return;
  for (std::size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &savedActions[i], nullptr);
  installed = false;
}

int resizeCount() { return resizes; }
int stopCount() { return stops; }
int continueCount() { return continues; }

}  // namespace rr
