// Waiting on a descriptor so that an ending signal cannot slip in between
// the look at the signal's mark and the wait: the signals are blocked while
// the mark is read and let through only inside pselect().
#pragma once

#include <chrono>
#include <csignal>
#include <optional>

namespace rr {

// The signals of `set` blocked for the object's life; the mask before it
// is what a wait lets through.
class BlockedSignals {
 public:
  explicit BlockedSignals(const sigset_t& set) { sigprocmask(SIG_BLOCK, &set, &before_); }
  ~BlockedSignals() { sigprocmask(SIG_SETMASK, &before_, nullptr); }
  BlockedSignals(const BlockedSignals&) = delete;
  BlockedSignals& operator=(const BlockedSignals&) = delete;

  const sigset_t& before() const { return before_; }

 private:
  sigset_t before_;
};

enum class Direction { Read, Write };

enum class WaitEnd {
  Ready,         // the call in `direction` can go on without waiting
  EndingSignal,  // one has come, now or before: the run ends by it
  TimedOut,
  Failed,  // pselect() failed; errno says why
};

// Waits until `fd` is ready for `direction`, an ending signal has come or
// `timeout` has passed (no timeout: no deadline). Other signals (a resize)
// do not end the wait, nor move its deadline.
WaitEnd waitForDescriptor(int fd, Direction direction,
                          std::optional<std::chrono::milliseconds> timeout = std::nullopt);

// Whether a read or write on `fd` can wait on someone else: on anything but
// a regular file or a block device (and on what cannot be told).
bool canWait(int fd);
// Whether `fd` is a pipe or a socket: one ready for writing takes PIPE_BUF
// bytes without waiting.
bool isPipe(int fd);

}  // namespace rr
