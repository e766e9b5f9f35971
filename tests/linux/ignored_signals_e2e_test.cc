// The built program started with signals ignored, as nohup leaves SIGHUP
// and a shell's background job SIGINT and SIGQUIT: such a signal, sent while
// the run waits for its answers, leaves the run going, and the run ends
// well with its whole report; a signal that was not ignored still ends it.
// And on pipes and files, a signal that the run does not catch there
// (SIGUSR1, a real-time one) ends it by that signal at once, while SIGTERM
// is caught and told of on a standard error that is a terminal.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "support/pipe.h"
#include "support/temp_folder.h"
#include "support/watched_program.h"

namespace rr::test {
namespace {

using std::chrono::milliseconds;

const std::string kProgram = ROSTER_REPORT_BINARY;
constexpr milliseconds kLimit{10000};
constexpr char kAnswers[] = "s\nf\nout.txt\n";

struct Case {
  const char* name;
  std::vector<int> ignored;
  int sent;
  int expectedSignal;  // 0: the run ends well
};

TEST(IgnoredSignals, StayIgnoredAndTheRunEndsWell) {
  for (const Case& c :
       {Case{"nohup: SIGHUP", {SIGHUP}, SIGHUP, 0},
        Case{"a background job: SIGINT", {SIGINT, SIGQUIT}, SIGINT, 0},
        Case{"a background job: SIGQUIT", {SIGINT, SIGQUIT}, SIGQUIT, 0},
        Case{"a background job: SIGTERM is not ignored", {SIGINT, SIGQUIT}, SIGTERM, SIGTERM}}) {
    SCOPED_TRACE(c.name);
    const TempFolder folder;
    ASSERT_EQ(std::system((std::string(ROSTER_SAMPLE_MAKER) + " ROSTER.DAT --pilots 3").c_str()), 0);
    const int screen = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    std::optional<Pipe> answers(std::in_place);
    WatchedProgram program(kProgram, answers->readEnd(), screen, c.ignored);
    ASSERT_EQ(::write(answers->writeEnd(), kAnswers, sizeof kAnswers - 1),
              static_cast<ssize_t>(sizeof kAnswers - 1));
    // The first pilot's question waits for its answer.
    ASSERT_TRUE(program.waitUntilBlockedIn(SYS_pselect6, kLimit));
    program.signal(c.sent);
    std::this_thread::sleep_for(milliseconds{200});
    answers.reset();  // the end of the answers: the run reports every pilot
    const std::optional<int> status = program.waitForEnd(kLimit);
    ::close(screen);
    ASSERT_TRUE(status.has_value()) << "the run never ended";
    if (c.expectedSignal == 0) {
      EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "wait status " << *status;
      EXPECT_NE(folder.read("OUT.TXT").find("PILOT NAME"), std::string::npos);
    } else {
      EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == c.expectedSignal) << "wait status " << *status;
    }
  }
}

// Standard error on a terminal, the answers piped, the screen on
// /dev/null: each signal ends the run by itself; SIGTERM, caught, is told
// of on the terminal first, and a signal left to its own action is not.
TEST(IgnoredSignals, OnPipesOnlyTheSignalsCaughtThereAreToldOf) {
  struct Told {
    int signal;
    bool told;
  };
  for (const Told c : {Told{SIGTERM, true}, Told{SIGUSR1, false}, Told{SIGRTMIN + 1, false}}) {
    const int signal = c.signal;
    SCOPED_TRACE(signal);
    const TempFolder folder;
    ASSERT_EQ(std::system((std::string(ROSTER_SAMPLE_MAKER) + " ROSTER.DAT --pilots 3").c_str()), 0);
    const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_TRUE(terminal >= 0 && ::grantpt(terminal) == 0 && ::unlockpt(terminal) == 0);
    const int errors = ::open(::ptsname(terminal), O_RDWR | O_NOCTTY | O_CLOEXEC);
    ASSERT_GE(errors, 0);
    const int screen = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    const Pipe answers;
    WatchedProgram program(kProgram, answers.readEnd(), screen, {}, errors);
    ASSERT_EQ(::write(answers.writeEnd(), kAnswers, sizeof kAnswers - 1),
              static_cast<ssize_t>(sizeof kAnswers - 1));
    ASSERT_TRUE(program.waitUntilBlockedIn(SYS_pselect6, kLimit));
    program.signal(signal);
    const std::optional<int> status = program.waitForEnd(kLimit);
    ASSERT_TRUE(status.has_value()) << "the run never ended";
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == signal) << "wait status " << *status;
    std::string written;
    char chunk[256];
    pollfd ready{terminal, POLLIN, 0};
    while (::poll(&ready, 1, 100) == 1) {
      const ssize_t got = ::read(terminal, chunk, sizeof chunk);
      if (got <= 0) break;
      written.append(chunk, static_cast<std::size_t>(got));
    }
    EXPECT_EQ(written.find("roster-report: interrupted;") != std::string::npos, c.told) << written;
    ::close(screen);
    ::close(errors);
    ::close(terminal);
  }
}

}  // namespace
}  // namespace rr::test
