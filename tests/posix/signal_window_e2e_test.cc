// One ending signal, whenever it comes, ends a run that waits on someone
// else. The built program is started many times and signalled once, at a
// moment that moves a little further from the start each time, so that
// some signals land just before the program enters its wait: one missed
// there would leave the run waiting until a second signal.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <thread>

#include "support/pipe.h"
#include "support/temp_folder.h"
#include "support/watched_program.h"

namespace rr::test {
namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;

const std::string kProgram = ROSTER_REPORT_BINARY;
constexpr int kStarts = 1500;
constexpr microseconds kLatestSignal{1500};
// Only a run that missed its signal takes this long to end.
constexpr milliseconds kHangLimit{10000};

void makeRoster(int pilots) {
  const std::string command =
      std::string(ROSTER_SAMPLE_MAKER) + " ROSTER.DAT --pilots " + std::to_string(pilots);
  ASSERT_EQ(std::system(command.c_str()), 0);
}

// Starts the program `kStarts` times through `start`, sends each run one
// SIGTERM after a delay that grows from 0 to kLatestSignal, and expects
// every run to end by it.
template <typename Start>
void expectEverySigtermEndsTheRun(Start start) {
  for (int i = 0; i < kStarts; ++i) {
    const microseconds delay = kLatestSignal * i / kStarts;
    const std::unique_ptr<WatchedProgram> program = start();
    std::this_thread::sleep_for(delay);
    program->signal(SIGTERM);
    const std::optional<int> status = program->waitForEnd(kHangLimit);
    ASSERT_TRUE(status.has_value()) << "start " << i << ": SIGTERM after " << delay.count()
                                    << " us did not end the run";
    ASSERT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGTERM)
        << "start " << i << ": wait status " << *status;
  }
}

TEST(SignalWindow, OneSigtermEndsARunWaitingForPipedAnswersThatNeverCome) {
  const TempFolder folder;
  makeRoster(3);
  const int screen = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
  const Pipe answers;  // its write end stays open and silent
  expectEverySigtermEndsTheRun(
      [&] { return std::make_unique<WatchedProgram>(kProgram, answers.readEnd(), screen); });
  ::close(screen);
}

TEST(SignalWindow, OneSigtermEndsARunWritingToAFullScreenPipe) {
  const TempFolder folder;
  makeRoster(255);
  folder.write("answers", "l\nf\nout.txt\n");
  const Pipe screen;  // never read: its 4 KiB are full after the first pilots
  ASSERT_GT(::fcntl(screen.readEnd(), F_SETPIPE_SZ, 4096), 0);
  expectEverySigtermEndsTheRun(
      [&] { return std::make_unique<WatchedProgram>(kProgram, "answers", screen.writeEnd()); });
}

}  // namespace
}  // namespace rr::test
