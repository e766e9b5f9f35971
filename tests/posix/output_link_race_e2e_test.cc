// The built program against another process that switches the output
// file's name, a link, between another file and the roster while the run
// starts: whatever the link reaches when the program opens it, the roster
// is never emptied.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <thread>

#include "sample_roster.h"
#include "support/temp_folder.h"

namespace rr::test {
namespace {

constexpr int kRuns = 300;

// Switches the link OUT.TXT between OTHER.TXT and ROSTER.DAT as fast as it
// can, each switch one rename, so that the name always reaches a file.
class LinkSwitcher {
 public:
  LinkSwitcher()
      : thread_([this] {
          for (bool roster = false; !stop_; roster = !roster) {
            ::unlink("OUT.NEW");
            if (::symlink(roster ? "ROSTER.DAT" : "OTHER.TXT", "OUT.NEW") == 0)
              ::rename("OUT.NEW", "OUT.TXT");
          }
        }) {}
  ~LinkSwitcher() {
    stop_ = true;
    thread_.join();
  }
  LinkSwitcher(const LinkSwitcher&) = delete;
  LinkSwitcher& operator=(const LinkSwitcher&) = delete;

 private:
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// Runs the program once on the answers in ANSWERS, its screen and its
// closing line dropped; the exit status, or -1 when it did not exit.
int runOnce() {
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 0, "ANSWERS", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
  char program[] = ROSTER_REPORT_BINARY;
  char* const argv[] = {program, nullptr};
  pid_t child = -1;
  const int spawned = posix_spawn(&child, program, &files, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&files);
  if (spawned != 0) return -1;
  int status = 0;
  if (::waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(OutputLinkRace, TheRosterIsNeverEmptiedWhateverTheLinkReachesAtTheOpen) {
  TempFolder folder;
  const std::string roster = sample::rosterBytes({sample::PilotBuilder().name("Anna Erst").missions(3)}, 0);
  folder.write("ROSTER.DAT", roster);
  folder.write("OTHER.TXT", "another file\n");
  folder.write("ANSWERS", "s\nf\nout.txt\n");
  int written = 0;
  int refused = 0;
  {
    const LinkSwitcher switcher;
    for (int run = 0; run < kRuns; ++run) {
      const int status = runOnce();
      ASSERT_TRUE(status == 0 || status == 1) << "run " << run << ": status " << status;
      (status == 0 ? written : refused) += 1;
      ASSERT_EQ(folder.read("ROSTER.DAT"), roster) << "run " << run << " emptied the roster";
    }
  }
  // Both ends of the race were met: the test raced.
  EXPECT_GT(written, 0);
  EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace rr::test
