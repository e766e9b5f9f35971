// Where a call runs that can block and that no pselect() can wait for: a
// host name's look-up, a request of libcups, the output file's open, the
// resolution of its folder. The call runs on the program's one helper
// thread, which takes no signal; the run's thread waits for the call's end
// in waitForDescriptor() (descriptor_wait.h), together with the call's
// deadline and the ending signals, and acts itself on what ended the wait:
// it cuts the print service's connection, or ends the run. So no timer is
// needed, and no signal handler does more than store the signal.
//
// One thread for the whole process, started on first use: libcups keeps
// its state (the last error, the server's address) per thread, and finds it
// again from call to call. A call that never returns keeps the thread;
// later calls then wait in vain until their deadline or an ending signal,
// and the process's exit ends it.
#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include "posix/descriptor_wait.h"

namespace rr {

enum class HelperEnd {
  Done,          // the call has returned
  EndingSignal,  // one has come, now or before: the call may still run
  TimedOut,      // the call may still run
};

// A call handed to the helper thread, and its end waited for.
class HelperCall {
 public:
  // Hands `call` to the helper thread. Until the call has returned,
  // whatever it touches is the helper's: a caller that stops waiting must
  // either make it return (cut its connection) and wait again, or leave
  // what it touches alone for good (shared state, kept alive by the call).
  explicit HelperCall(std::function<void()> call);

  // Waits for the call's end, `timeout` (none: no deadline) or an ending
  // signal, whichever comes first; a call that has returned is Done at once.
  HelperEnd wait(std::optional<std::chrono::milliseconds> timeout = std::nullopt,
                 OnEndingSignal onSignal = OnEndingSignal::EndWait);
  bool done() const;

 private:
  unsigned long number_;  // the call's place in the helper's order
};

// Runs `call` on the helper thread and waits for it without a deadline:
// only an ending signal ends the wait first (EndingSignal).
HelperEnd runOnHelper(std::function<void()> call);

}  // namespace rr
