/*
 * Keeps the last ending signal as a number that ordinary code can ask for. The handler only stores
 * it; the actions in force before are saved on catching and put back on restoring.
 */
#include "platform/posix/signal_flag.h"

#include <csignal>
#include <iterator>

namespace rr {
namespace {

volatile std::sig_atomic_t caughtSignal = 0;

constexpr int kEndingSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};
struct sigaction savedActions[std::size(kEndingSignals)];
struct sigaction savedPipeAction;
bool installed = false;

extern "C" void storeSignal(int signal) { caughtSignal = signal; }

}  // namespace

int pendingSignal() { return caughtSignal; }

void catchEndingSignals() {
  // A second pass would save storeSignal itself as the action to put back.
  if (installed) return;
  struct sigaction action {};
  action.sa_handler = storeSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: a waiting read must return
  for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
    sigaction(kEndingSignals[i], &action, &savedActions[i]);
  }
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  // Writing to a pipe whose reader is gone now fails with EPIPE instead of killing the process.
  sigaction(SIGPIPE, &ignore, &savedPipeAction);
  installed = true;
}

void restoreSignalHandlers() {
  if (!installed) return;
  for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
    sigaction(kEndingSignals[i], &savedActions[i], nullptr);
  }
  sigaction(SIGPIPE, &savedPipeAction, nullptr);
  installed = false;
}

}  // namespace rr
