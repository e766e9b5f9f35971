// A fault that kills the program puts the terminal back first: the modes
// from before raw mode, the cursor shown; the process still dies by the
// fault's own signal.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <exception>
#include <functional>

#include "posix/signals.h"
#include "posix/terminal_keyboard.h"

namespace rr {
namespace {

class NoHooks : public TerminalHooks {
  void suspending() override {}
  void redraw() override {}
};

// A pseudo-terminal: the program's side and the side that reads what it
// writes.
class PseudoTerminal {
 public:
  PseudoTerminal() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ >= 0 && ::grantpt(master_) == 0 && ::unlockpt(master_) == 0) {
      slave_ = ::open(::ptsname(master_), O_RDWR | O_NOCTTY);
    }
  }
  ~PseudoTerminal() {
    ::close(slave_);
    ::close(master_);
  }
  bool ok() const { return slave_ >= 0; }
  int terminal() const { return slave_; }

  // Everything written on the terminal so far.
  std::string written() const {
    std::string bytes;
    char chunk[256];
    pollfd ready{master_, POLLIN, 0};
    while (::poll(&ready, 1, 50) == 1) {
      const ssize_t got = ::read(master_, chunk, sizeof chunk);
      if (got <= 0) break;
      bytes.append(chunk, static_cast<std::size_t>(got));
    }
    return bytes;
  }

 private:
  int master_ = -1;
  int slave_ = -1;
};

bool sameModes(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_lflag == b.c_lflag && a.c_cflag == b.c_cflag;
}

struct FatalCase {
  const char* name;
  int signal;
  std::function<void()> fault;
};

TEST(FatalSignals, PutTheTerminalBackAndDieByTheSameSignal) {
  const FatalCase cases[] = {
      {"SIGSEGV", SIGSEGV, [] { std::raise(SIGSEGV); }},     {"SIGBUS", SIGBUS, [] { std::raise(SIGBUS); }},
      {"SIGFPE", SIGFPE, [] { std::raise(SIGFPE); }},        {"abort", SIGABRT, [] { std::abort(); }},
      {"std::terminate", SIGABRT, [] { std::terminate(); }},
  };
  for (const FatalCase& c : cases) {
    PseudoTerminal pty;
    ASSERT_TRUE(pty.ok());
    termios before{};
    ASSERT_EQ(tcgetattr(pty.terminal(), &before), 0);
    EXPECT_EXIT(
        {
          NoHooks hooks;
          TerminalKeyboard keyboard(pty.terminal(), hooks);
          keyboard.keyReady();  // enters raw mode
          catchFatalSignals();
          keepScreenForRescue(pty.terminal());
          c.fault();
        },
        testing::KilledBySignal(c.signal), "")
        << c.name;
    termios after{};
    ASSERT_EQ(tcgetattr(pty.terminal(), &after), 0);
    EXPECT_TRUE(sameModes(before, after)) << c.name << ": the modes stay raw";
    EXPECT_NE(pty.written().find("\x1b[?25h"), std::string::npos) << c.name << ": the cursor stays hidden";
  }
}

extern "C" void exitSeven(int /*signal*/) { std::_Exit(7); }

// Once the run is over, a fault acts as it did before the run: it reaches
// the handler that was there, or kills the process by its signal.
TEST(FatalSignals, ActAsBeforeTheRunOnceRestored) {
  EXPECT_EXIT(
      {
        std::signal(SIGSEGV, exitSeven);
        catchFatalSignals();
        restoreFatalSignalHandlers();
        std::raise(SIGSEGV);
      },
      testing::ExitedWithCode(7), "");
  EXPECT_EXIT(
      {
        std::signal(SIGBUS, SIG_DFL);  // the sanitizers have a handler of their own
        catchFatalSignals();
        restoreFatalSignalHandlers();
        std::raise(SIGBUS);
      },
      testing::KilledBySignal(SIGBUS), "");
}

}  // namespace
}  // namespace rr
