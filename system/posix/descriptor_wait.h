// Waiting on a descriptor so that an ending signal cannot slip in between
// the look at the signal's mark and the wait: the signals are blocked while
// the mark is read and let through only inside pselect().
#pragma once

#include <chrono>
#include <csignal>
#include <optional>
#include <string_view>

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

// The ending signals blocked for the object's life, for a run of waits
// close together (the output file's making): each waitForDescriptor()
// meanwhile lets them through inside its pselect() as it would, without
// blocking them again itself. A signal that comes between the waits stays
// pending until the next one, or until the object goes.
class EndingSignalsHeld {
 public:
  EndingSignalsHeld();
  ~EndingSignalsHeld();
  EndingSignalsHeld(const EndingSignalsHeld&) = delete;
  EndingSignalsHeld& operator=(const EndingSignalsHeld&) = delete;

 private:
  BlockedSignals blocked_;
  const sigset_t* outer_;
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

enum class WriteEnd {
  Written,       // every byte
  EndingSignal,  // one has come, now or before: the rest is left unwritten
  WouldWait,     // the descriptor takes nothing now, and the caller does not wait
  Failed,        // write() failed; errno says why
  NothingTaken,  // write() took no byte
};

// How a write waits for a descriptor that takes no byte now.
enum class WriteWaits {
  UntilEndingSignal,  // in pselect(), which an ending signal ends whenever it comes
  Never,              // the run is ending: only what the descriptor takes at once
};

// Writes `bytes` to `fd`, taking off what was written. A descriptor that
// can wait on its reader (canWait(): a pipe, a terminal) and would wait now
// is waited on first, so that no write waits on; a pipe (`pipe`), or any
// descriptor once writes no longer wait, is written in pieces of PIPE_BUF,
// which it takes whole once ready. A write cut short by a signal is made
// again.
WriteEnd writeDescriptor(int fd, std::string_view& bytes, bool canWait, bool pipe, WriteWaits waits);

// Whether `fd` takes bytes now, without waiting: a poll() that does not
// wait, the look before a write that might. Only a write that would wait
// needs the wait above, which an ending signal ends whenever it comes.
bool writableNow(int fd);
// Whether a read of `fd` answers now, with bytes, the end or a failure.
bool readableNow(int fd);

}  // namespace rr
