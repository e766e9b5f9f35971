/*
 * Starts the program with fork and exec, then follows it from outside by polling. start() records
 * the child's pid, which the /proc look-ups, signal() and waitpid all use. waitForEnd() reaps the
 * child and sets ended_, which tells the destructor that nothing is left to kill. Set-up failures
 * in the child appear as exit codes 126 or 127, not as exceptions.
 */
#include "support/watched_program.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace rr::test {
namespace {

constexpr std::chrono::milliseconds kPollStep{1};

// Whether `done` came true before `limit` passed, asking every few ms.
template <typename Done>
bool pollUntil(std::chrono::milliseconds limit, Done done) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    if (done()) return true;
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(kPollStep);
  }
}

}  // namespace

WatchedProgram::WatchedProgram(const std::string& binary, const std::string& input, int output) {
  const int in = ::open(input.c_str(), O_RDONLY | O_CLOEXEC);
  start(binary, in, output);
  if (in >= 0) ::close(in);
}

WatchedProgram::WatchedProgram(const std::string& binary, int input, int output,
                               const std::vector<int>& ignored, int error) {
  start(binary, input, output, ignored, error);
}

void WatchedProgram::start(const std::string& binary, int input, int output, const std::vector<int>& ignored,
                           int error) {
  pid_ = ::fork();
  if (pid_ < 0) throw std::runtime_error("fork failed");
  if (pid_ == 0) {
    // An ignored signal stays ignored across exec, whereas a handler would be reset to the
    // default.
    for (const int signal : ignored) std::signal(signal, SIG_IGN);
    const int null = ::open("/dev/null", O_WRONLY);
    if (input < 0 || null < 0 || ::dup2(input, 0) < 0 || ::dup2(output, 1) < 0 ||
        ::dup2(error >= 0 ? error : null, 2) < 0)
      _exit(126);
    ::execl(binary.c_str(), binary.c_str(), static_cast<char*>(nullptr));
    // Reached only when execl fails; _exit keeps the child from running the test process's exit
    // handlers or flushing its copied stdio buffers.
    _exit(127);
  }
}

WatchedProgram::~WatchedProgram() {
  if (ended_) return;
  ::kill(pid_, SIGKILL);
  ::waitpid(pid_, nullptr, 0);
}

// The first field of the task's syscall file is the number of the call it
// sleeps in, or "running".
bool WatchedProgram::threadSleepsIn(const std::string& task, long number) const {
  std::ifstream file(task + "/syscall");
  long current = -1;
  // "running" does not parse as a number. The failed read must be tested first, because it sets
  // current to 0, itself a valid call number (read on x86-64).
  if (!(file >> current) || current != number) return false;
  std::ifstream stat(task + "/stat");
  std::string pid, name, state;
  stat >> pid >> name >> state;
  return state == "S";
}

bool WatchedProgram::waitUntilBlockedIn(long number, std::chrono::milliseconds limit) {
  const std::string tasks = "/proc/" + std::to_string(pid_) + "/task";
  return pollUntil(limit, [&] {
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
      if (threadSleepsIn(task.path().string(), number)) return true;
    }
    return false;
  });
}

void WatchedProgram::signal(int number) const { ::kill(pid_, number); }

std::optional<int> WatchedProgram::waitForEnd(std::chrono::milliseconds limit) {
  int status = 0;
  const bool ended = pollUntil(limit, [&] { return ::waitpid(pid_, &status, WNOHANG) == pid_; });
  if (!ended) return std::nullopt;
  // Once reaped, the pid may be given to another process, so the destructor must not kill it.
  ended_ = true;
  return status;
}

}  // namespace rr::test
