#include "posix/signals.h"

#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdlib>
#include <exception>

namespace rr {
namespace {

// Handlers put in place of a set of signals' actions, and the old actions
// put back. No SA_RESTART unless asked: a waiting read or select returns
// when one comes. A signal that is ignored when its handler would be put in
// place stays ignored. A set whose size is known only at run time leaves
// its unused places 0.
template <std::size_t N>
class SignalHandlers {
 public:
  explicit constexpr SignalHandlers(const std::array<int, N>& signals) : signals_(signals) {}

  // Installs `handler` for every signal not ignored now, once.
  void install(void (*handler)(int), int flags = 0) {
    if (installed_) return;
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    for (std::size_t i = 0; i < N; ++i) {
      caught_[i] = signals_[i] != 0 && sigaction(signals_[i], nullptr, &saved_[i]) == 0 &&
                   saved_[i].sa_handler != SIG_IGN && sigaction(signals_[i], &action, nullptr) == 0;
    }
    installed_ = true;
  }

  // Ignores every signal, once.
  void ignore() {
    if (installed_) return;
    struct sigaction action {};
    action.sa_handler = SIG_IGN;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < N; ++i) caught_[i] = sigaction(signals_[i], &action, &saved_[i]) == 0;
    installed_ = true;
  }

  void restore() {
    if (!installed_) return;
    for (std::size_t i = 0; i < N; ++i) {
      if (caught_[i]) sigaction(signals_[i], &saved_[i], nullptr);
    }
    installed_ = false;
  }

 private:
  std::array<int, N> signals_;
  std::array<struct sigaction, N> saved_;  // filled by install(): no clearing of the whole at each start
  std::array<bool, N> caught_{};
  bool installed_ = false;
};

// The ending signals.

// Room for the named signals and every real-time signal.
constexpr std::size_t kMostLaterSignals = 64;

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

extern "C" void storeSignal(int signal) { caughtEndingSignal = signal; }

// The terminal's signals.

volatile std::sig_atomic_t resizes = 0;
volatile std::sig_atomic_t stops = 0;
volatile std::sig_atomic_t continues = 0;

SignalHandlers terminalSignals(std::array{SIGWINCH, SIGTSTP, SIGCONT});

extern "C" void countSignal(int signal) {
  if (signal == SIGWINCH) resizes = resizes + 1;
  if (signal == SIGTSTP) stops = stops + 1;
  if (signal == SIGCONT) continues = continues + 1;
}

// The faults.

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

volatile std::sig_atomic_t caughtEndingSignal = 0;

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

[[noreturn]] void endProcessBySignal(int signal) {
  std::signal(signal, SIG_DFL);
  std::raise(signal);
  std::_Exit(128 + signal);
}

void catchTerminalSignals() {
  terminalSignals.install(countSignal);
  catchEveryEndingSignal();
  catchFatalSignals();
}

void restoreTerminalSignalHandlers() { terminalSignals.restore(); }

int resizeCount() { return resizes; }
int suspendCount() { return stops; }
int continueCount() { return continues; }

void stopAsSuspended() {
  struct sigaction standard {};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  struct sigaction ours {};
  sigaction(SIGTSTP, &standard, &ours);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  std::raise(SIGTSTP);                       // pending while blocked
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);  // the process stops here
  sigprocmask(SIG_BLOCK, &stop, nullptr);    // continued
  sigaction(SIGTSTP, &ours, nullptr);
}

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
