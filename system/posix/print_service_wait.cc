#include "posix/print_service_wait.h"

#include <sys/socket.h>

#include <algorithm>

#include "posix/helper_thread.h"
#include "posix/signals.h"

namespace rr {

using Clock = PrintServiceWait::Clock;

void PrintServiceWait::watch(void* connection, SocketOf socketOf) {
  socketOf_ = socketOf;
  for (std::atomic<void*>& slot : connections_) {
    void* empty = nullptr;
    if (slot.compare_exchange_strong(empty, connection)) return;
  }
}

void PrintServiceWait::unwatch(void* connection) {
  for (std::atomic<void*>& slot : connections_) {
    void* watched = connection;
    slot.compare_exchange_strong(watched, nullptr);
  }
}

void PrintServiceWait::startRequest() {
  if (!finishing_) deadline_ = Clock::now() + answerTimeout_;
}

void PrintServiceWait::startFinishing() {
  finishing_ = true;
  deadline_ = Clock::now() + answerTimeout_;
}

// An ending signal ends the wait at once, but while the job is finished:
// it then only brings the wait's end within the grace. Once the wait is
// over, the call is made to return: the sockets are cut, and cut again
// while libcups goes on (it may connect again and send the request once
// more).
void PrintServiceWait::run(const std::function<void()>& call) {
  if (!keepWaiting()) return;
  HelperCall helper(call);
  bool signalsEnd = true;
  for (;;) {
    const HelperEnd end = helper.wait(std::chrono::ceil<std::chrono::milliseconds>(waitEnd() - Clock::now()),
                                      signalsEnd ? OnEndingSignal::EndWait : OnEndingSignal::WaitOn);
    if (end == HelperEnd::Done) return;
    if (end == HelperEnd::TimedOut && Clock::now() >= waitEnd()) {
      timedOut_ = true;
      break;
    }
    if (end == HelperEnd::EndingSignal) {
      if (!finishing_) {
        interruptedBy_ = pendingSignal();
        break;
      }
      // Once, from the signal: a later request of the finishing gets no more.
      if (graceEnd_ == Clock::time_point::max()) graceEnd_ = Clock::now() + kGraceAfterSignal;
      signalsEnd = false;
    }
  }
  cancel_ = 1;
  while (!helper.done()) {
    cutConnections();
    helper.wait(kCutAgainInterval, OnEndingSignal::WaitOn);
  }
}

void PrintServiceWait::timeOut() {
  timedOut_ = true;
  cancel_ = 1;
}

void PrintServiceWait::interrupt() {
  interruptedBy_ = pendingSignal();
  cancel_ = 1;
}

Clock::duration PrintServiceWait::timeLeft() const {
  return std::max<Clock::duration>(waitEnd() - Clock::now(), Clock::duration::zero());
}

Clock::time_point PrintServiceWait::waitEnd() const { return std::min(deadline_, graceEnd_); }

void PrintServiceWait::cutConnections() const {
  const SocketOf socketOf = socketOf_;
  if (socketOf == nullptr) return;
  for (const std::atomic<void*>& slot : connections_) {
    void* connection = slot;
    if (connection == nullptr) continue;
    const int socket = socketOf(connection);
    if (socket >= 0) ::shutdown(socket, SHUT_RDWR);
  }
}

}  // namespace rr
