#include "posix/print_service_wait.h"

#include <algorithm>

#include "posix/signal_flag.h"

namespace rr {

void PrintServiceWait::startRequest() {
  if (!finishing_) deadline_ = Clock::now() + answerTimeout_;
}

void PrintServiceWait::startFinishing() {
  finishing_ = true;
  deadline_ = Clock::now() + answerTimeout_;
}

bool PrintServiceWait::keepWaiting() {
  const Clock::time_point now = Clock::now();
  if (const int signal = pendingSignal(); signal != 0) {
    if (!finishing_) {
      interruptedBy_ = signal;
      return false;
    }
    if (!graceStarted_) {
      graceStarted_ = true;
      deadline_ = std::min(deadline_, now + kGraceAfterSignal);
    }
  }
  if (now < deadline_) return true;
  timedOut_ = true;
  return false;
}

}  // namespace rr
