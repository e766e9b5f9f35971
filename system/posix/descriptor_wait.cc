#include "posix/descriptor_wait.h"

#include <sys/select.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "posix/signal_flag.h"

namespace rr {
namespace {

using Clock = std::chrono::steady_clock;

timespec timespecOf(Clock::duration left) {
  left = std::max(left, Clock::duration::zero());
  const auto whole = std::chrono::duration_cast<std::chrono::seconds>(left);
  timespec time{};
  time.tv_sec = whole.count();
  time.tv_nsec = std::chrono::duration_cast<std::chrono::nanoseconds>(left - whole).count();
  return time;
}

}  // namespace

WaitEnd waitForDescriptor(int fd, Direction direction, std::optional<std::chrono::milliseconds> timeout) {
  if (fd >= FD_SETSIZE) return WaitEnd::Ready;  // beyond select(): the call itself waits
  const BlockedSignals blocked(endingSignalSet());
  const Clock::time_point deadline = timeout ? Clock::now() + *timeout : Clock::time_point::max();
  for (;;) {
    if (pendingSignal() != 0) return WaitEnd::EndingSignal;
    fd_set descriptors;
    FD_ZERO(&descriptors);
    FD_SET(fd, &descriptors);
    timespec left{};
    if (timeout) left = timespecOf(deadline - Clock::now());
    const int ready = pselect(fd + 1, direction == Direction::Read ? &descriptors : nullptr,
                              direction == Direction::Write ? &descriptors : nullptr, nullptr,
                              timeout ? &left : nullptr, &blocked.before());
    if (ready > 0) return WaitEnd::Ready;
    if (ready == 0) return WaitEnd::TimedOut;
    if (errno != EINTR) return WaitEnd::Failed;
  }
}

bool canWait(int fd) {
  struct stat file {};
  return ::fstat(fd, &file) != 0 || (!S_ISREG(file.st_mode) && !S_ISBLK(file.st_mode));
}

bool isPipe(int fd) {
  struct stat file {};
  return ::fstat(fd, &file) == 0 && (S_ISFIFO(file.st_mode) || S_ISSOCK(file.st_mode));
}

}  // namespace rr
