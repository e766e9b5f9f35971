// The built program's output file on a slow file system (an open that
// takes its time and gives way to signals, a folder's resolution that takes
// its time through signals, preloaded from support/slow_calls.cc): the open
// finishes however long it takes, and an ending signal still ends the run
// at once.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <string>

#include "support/temp_folder.h"
#include "support/watched_program.h"

namespace rr::test {
namespace {

using std::chrono::milliseconds;

const std::string kProgram = ROSTER_REPORT_BINARY;

// The environment that a program started meanwhile gets: the slow open
// preloaded (a sanitizer build's runtime then comes second, which it allows).
class SlowOpenEnvironment {
 public:
  explicit SlowOpenEnvironment(milliseconds openTakes, milliseconds folderTakes = milliseconds{0}) {
    ::setenv("LD_PRELOAD", ROSTER_SLOW_CALLS, 1);
    ::setenv("ASAN_OPTIONS", "verify_asan_link_order=0", 1);
    ::setenv("SLOW_OPEN_NAME", "SLOW.TXT", 1);
    ::setenv("SLOW_OPEN_MS", std::to_string(openTakes.count()).c_str(), 1);
    if (folderTakes.count() > 0) ::setenv("SLOW_REALPATH_MS", std::to_string(folderTakes.count()).c_str(), 1);
  }
  ~SlowOpenEnvironment() {
    for (const char* name :
         {"LD_PRELOAD", "ASAN_OPTIONS", "SLOW_OPEN_NAME", "SLOW_OPEN_MS", "SLOW_REALPATH_MS"})
      ::unsetenv(name);
  }
  SlowOpenEnvironment(const SlowOpenEnvironment&) = delete;
  SlowOpenEnvironment& operator=(const SlowOpenEnvironment&) = delete;
};

void startIn(const TempFolder& folder) {
  ASSERT_EQ(std::system((std::string(ROSTER_SAMPLE_MAKER) + " ROSTER.DAT --pilots 3").c_str()), 0);
  folder.write("answers", "s\nf\nslow.txt\n");
}

TEST(SlowOpen, AnOpenThatTakesLongerThanATickFinishes) {
  for (const milliseconds openTakes : {milliseconds{150}, milliseconds{450}}) {
    SCOPED_TRACE(openTakes.count());
    const TempFolder folder;
    startIn(folder);
    const int screen = ::open("screen.txt", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    std::optional<int> status;
    {
      const SlowOpenEnvironment slow(openTakes);
      WatchedProgram program(kProgram, "answers", screen);
      status = program.waitForEnd(milliseconds{10000});
    }
    ::close(screen);
    ASSERT_TRUE(status.has_value()) << "the open never finished";
    EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "wait status " << *status;
    EXPECT_FALSE(folder.read("SLOW.TXT").empty());
  }
}

// The open, or the resolution of the output's folder before it, each a
// minute long: SIGTERM ends the run at once.
TEST(SlowOpen, AnEndingSignalEndsTheRunDuringASlowOpen) {
  struct Slow {
    const char* name;
    milliseconds openTakes;
    milliseconds folderTakes;
  };
  for (const Slow slowCall : {Slow{"the open", milliseconds{60000}, milliseconds{0}},
                              Slow{"the folder's resolution", milliseconds{0}, milliseconds{60000}}}) {
    SCOPED_TRACE(slowCall.name);
    const TempFolder folder;
    startIn(folder);
    const int screen = ::open("screen.txt", O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
    const SlowOpenEnvironment slow(slowCall.openTakes, slowCall.folderTakes);
    WatchedProgram program(kProgram, "answers", screen);
    ASSERT_TRUE(program.waitUntilBlockedIn(SYS_clock_nanosleep, milliseconds{10000}));
    program.signal(SIGTERM);
    const std::optional<int> status = program.waitForEnd(milliseconds{2000});
    ::close(screen);
    ASSERT_TRUE(status.has_value()) << "SIGTERM did not end the run within 2 s";
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGTERM) << "wait status " << *status;
  }
}

}  // namespace
}  // namespace rr::test
