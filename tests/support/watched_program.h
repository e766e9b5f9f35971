// The built program started as a child process that a test watches: where
// it waits (the system call it is blocked in), and how it ends.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace rr::test {

class WatchedProgram {
 public:
  // Starts `binary` in the current folder with standard input read from the
  // file `input` and standard output on the descriptor `output` (the child's
  // standard error goes to /dev/null).
  WatchedProgram(const std::string& binary, const std::string& input, int output);
  // The same with standard input on the descriptor `input`, the signals
  // `ignored` ignored when it starts, as nohup or a shell's background job
  // leave them, and standard error on the descriptor `error` (-1:
  // /dev/null).
  WatchedProgram(const std::string& binary, int input, int output, const std::vector<int>& ignored = {},
                 int error = -1);
  // Kills a child that is still running.
  ~WatchedProgram();
  WatchedProgram(const WatchedProgram&) = delete;
  WatchedProgram& operator=(const WatchedProgram&) = delete;

  // Polls until the child, in any of its threads (a call that no wait can
  // cut short runs on a helper thread), sleeps in system call `number` (a
  // SYS_ value); false when it has not within `limit`.
  bool waitUntilBlockedIn(long number, std::chrono::milliseconds limit);
  void signal(int number) const;
  // The wait status once the child has ended, or nothing within `limit`.
  std::optional<int> waitForEnd(std::chrono::milliseconds limit);

 private:
  void start(const std::string& binary, int input, int output, const std::vector<int>& ignored = {},
             int error = -1);
  bool threadSleepsIn(const std::string& task, long number) const;

  pid_t pid_ = -1;
  bool ended_ = false;
};

}  // namespace rr::test
