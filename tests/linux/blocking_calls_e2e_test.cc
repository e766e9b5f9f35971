// The built program blocked in a call that waits on someone else (a FIFO's
// open with no reader, a write to a pipe nobody reads) ends at once by an
// ending signal, as it does at a prompt.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>

#include "support/pipe.h"
#include "support/temp_folder.h"
#include "support/watched_program.h"

namespace rr::test {
namespace {

using std::chrono::milliseconds;

const std::string kProgram = ROSTER_REPORT_BINARY;
constexpr milliseconds kLimit{10000};

// Starts a long-sheet run of 255 pilots in the current folder into OUT.TXT
// with its screen on `screen`, waits until it sleeps in `call`, sends
// `signal`, and expects the run to end by that signal.
void expectEndBySignalWhileBlocked(const TempFolder& folder, int screen, long call, int signal) {
  ASSERT_EQ(std::system((std::string(ROSTER_SAMPLE_MAKER) + " ROSTER.DAT --pilots 255").c_str()), 0);
  folder.write("answers", "l\nf\nout.txt\n");
  WatchedProgram program(kProgram, "answers", screen);
  ASSERT_TRUE(program.waitUntilBlockedIn(call, kLimit)) << "the run never blocked in call " << call;
  program.signal(signal);
  const std::optional<int> status = program.waitForEnd(kLimit);
  ASSERT_TRUE(status.has_value()) << "signal " << signal << " did not end the blocked run";
  EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == signal) << "wait status " << *status;
}

TEST(BlockedCalls, AnOpenOfAFifoWithoutReaderGivesWayToEveryEndingSignal) {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    TempFolder folder;
    ASSERT_EQ(::mkfifo("OUT.TXT", 0644), 0);
    const int screen = ::open("screen.txt", O_WRONLY | O_CREAT, 0644);
    expectEndBySignalWhileBlocked(folder, screen, SYS_openat, signal);
    ::close(screen);
  }
}

TEST(BlockedCalls, AWriteToAScreenPipeNobodyReadsGivesWayToSigterm) {
  TempFolder folder;
  const Pipe screen;  // its read end stays open and unread
  expectEndBySignalWhileBlocked(folder, screen.writeEnd(), SYS_pselect6, SIGTERM);
}

TEST(BlockedCalls, AWriteToAnOutputFifoNobodyReadsGivesWayToSigint) {
  TempFolder folder;
  ASSERT_EQ(::mkfifo("OUT.TXT", 0644), 0);
  const int reader = ::open("OUT.TXT", O_RDONLY | O_NONBLOCK);  // open, never read
  const int screen = ::open("screen.txt", O_WRONLY | O_CREAT, 0644);
  expectEndBySignalWhileBlocked(folder, screen, SYS_pselect6, SIGINT);
  ::close(screen);
  ::close(reader);
}

}  // namespace
}  // namespace rr::test
