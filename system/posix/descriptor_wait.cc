/*
 * Waits for and writes to descriptors, with ending signals blocked except inside pselect().
 * waitForDescriptor() reads the signal's mark first and then sleeps under the earlier mask, which
 * it takes from a living EndingSignalsHeld or from a block of its own. writeDescriptor() polls
 * before each write that might wait, and sleeps there only when the poll says no.
 */
#include "posix/descriptor_wait.h"

#include <poll.h>
#include <sys/select.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "posix/signals.h"
#include "posix/timespec_of.h"
#include "posix/write_call.h"

namespace rr {
namespace {

using Clock = std::chrono::steady_clock;

// The mask before an EndingSignalsHeld, while one lives; only the run's
// thread waits.
const sigset_t* heldBefore = nullptr;

}  // namespace

EndingSignalsHeld::EndingSignalsHeld() : blocked_(endingSignalSet()), outer_(heldBefore) {
  // Only the outermost object publishes its mask: a nested one would save a mask with the ending
  // signals already blocked, and pselect() would then never let them through.
  if (outer_ == nullptr) heldBefore = &blocked_.before();
}

EndingSignalsHeld::~EndingSignalsHeld() { heldBefore = outer_; }

WaitEnd waitForDescriptor(int fd, Direction direction, std::optional<std::chrono::milliseconds> timeout,
                          OnEndingSignal onSignal) {
  if (fd >= FD_SETSIZE) return WaitEnd::Ready;  // beyond select(): the call itself waits
  std::optional<BlockedSignals> blocked;
  const sigset_t* before = heldBefore;
  if (before == nullptr) before = &blocked.emplace(endingSignalSet()).before();
  const Clock::time_point deadline = timeout ? Clock::now() + *timeout : Clock::time_point::max();
  for (;;) {
    if (onSignal == OnEndingSignal::EndWait && pendingSignal() != 0) return WaitEnd::EndingSignal;
    fd_set descriptors;
    FD_ZERO(&descriptors);
    FD_SET(fd, &descriptors);
    timespec left{};
    // Counted anew from the fixed deadline: a 500 ms wait interrupted after 200 ms goes on for
    // 300.
    if (timeout) left = timespecOf(deadline - Clock::now());
    const int ready = pselect(fd + 1, direction == Direction::Read ? &descriptors : nullptr,
                              direction == Direction::Write ? &descriptors : nullptr, nullptr,
                              timeout ? &left : nullptr, before);
    if (ready > 0) return WaitEnd::Ready;
    if (ready == 0) return WaitEnd::TimedOut;
    if (errno != EINTR) return WaitEnd::Failed;
  }
}

WriteEnd writeDescriptor(int fd, std::string_view& bytes, bool canWait, bool pipe, WriteWaits waits) {
  const bool waiting = waits == WriteWaits::UntilEndingSignal;
  while (!bytes.empty()) {
    if (waiting && pendingSignal() != 0) return WriteEnd::EndingSignal;
    if (canWait && !writableNow(fd)) {
      if (!waiting) return WriteEnd::WouldWait;
      waitForDescriptor(fd, Direction::Write);
      continue;
    }
    // With a PIPE_BUF of 4096, 10000 bytes for a pipe go as 4096, 4096 and 1808, with a poll
    // before each if canWait is set.
    const std::size_t size = (pipe || !waiting) && bytes.size() > PIPE_BUF ? PIPE_BUF : bytes.size();
    const ssize_t written = writeCall(fd, bytes.data(), size);
    if (written < 0 && errno == EINTR) continue;  // an ending signal is looked at again first
    if (written < 0) return WriteEnd::Failed;
    if (written == 0) return WriteEnd::NothingTaken;
    // The caller's view shrinks too, so after an early end a second call resumes at the first
    // unwritten byte.
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return WriteEnd::Written;
}

bool writableNow(int fd) {
  pollfd ready{fd, POLLOUT, 0};
  return ::poll(&ready, 1, 0) == 1 && (ready.revents & POLLOUT) != 0;
}

bool readableNow(int fd) {
  pollfd ready{fd, POLLIN, 0};
  // A hang-up or error without POLLIN counts too, since read() then returns at once.
  return ::poll(&ready, 1, 0) == 1;
}

}  // namespace rr
