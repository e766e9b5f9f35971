#include "posix/fatal_signals.h"

#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <exception>

#include "posix/signal_handlers.h"

namespace rr {
namespace {

// Written as one piece, with no formatting: attributes off, the cursor
// shown, and a fresh line for what the shell says about the death.
constexpr char kScreenReset[] = "\x1b[m\x1b[?25h\r\n";

volatile std::sig_atomic_t modesFd = -1;
volatile std::sig_atomic_t screenFd = -1;
volatile std::sig_atomic_t rescued = 0;
termios savedModes{};

// The handler is reset to the default as it is entered (SA_RESETHAND), so
// the signal raised again in it kills the process once the handler returns.
SignalHandlers fatalSignals(std::array{SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL, SIGTRAP, SIGSYS});
std::terminate_handler previousTerminate = nullptr;
bool terminateCaught = false;

void rescueTerminal() {
  if (rescued) return;
  rescued = 1;
  if (modesFd >= 0) tcsetattr(modesFd, TCSANOW, &savedModes);
  if (screenFd >= 0) {
    const ssize_t ignored = ::write(screenFd, kScreenReset, sizeof kScreenReset - 1);
    static_cast<void>(ignored);
  }
}

extern "C" void onFatalSignal(int signal) {
  rescueTerminal();
  std::raise(signal);
}

[[noreturn]] void onTerminate() {
  rescueTerminal();
  std::abort();
}

}  // namespace

void catchFatalSignals() {
  fatalSignals.install(onFatalSignal, static_cast<int>(SA_RESETHAND));
  if (terminateCaught) return;
  previousTerminate = std::set_terminate(onTerminate);
  terminateCaught = true;
}

void restoreFatalSignalHandlers() {
  fatalSignals.restore();
  if (!terminateCaught) return;
  std::set_terminate(previousTerminate);
  terminateCaught = false;
}

void keepModesForRescue(int fd, const termios& modes) {
  modesFd = -1;  // never half-copied modes, should a fault come meanwhile
  savedModes = modes;
  modesFd = fd;
}

void keepScreenForRescue(int fd) { screenFd = fd; }

}  // namespace rr
