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

// Whether an ending signal ends a wait: not for a wait that the run makes
// while it already ends by one (the print job's grace, a call made to return).
enum class OnEndingSignal { EndWait, WaitOn };

// Waits until `fd` is ready for `direction`, an ending signal has come or
// `timeout` has passed (no timeout: no deadline). Other signals (a resize)
// do not end the wait, nor move its deadline.
WaitEnd waitForDescriptor(int fd, Direction direction,
                          std::optional<std::chrono::milliseconds> timeout = std::nullopt,
                          OnEndingSignal onSignal = OnEndingSignal::EndWait);

// Whether `fd` takes bytes now, without waiting: a poll() that does not
// wait, the look before a write that might. Only a write that would wait
// needs the wait above, which an ending signal ends whenever it comes.
bool writableNow(int fd);
// Whether a read of `fd` answers now, with bytes, the end or a failure.
bool readableNow(int fd);

}  // namespace rr
