#include "posix/print_service_wait.h"

#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <type_traits>

#include "posix/alarm_timer.h"
#include "posix/signal_flag.h"

namespace rr {
namespace {

using Clock = PrintServiceWait::Clock;

static_assert(std::atomic<Clock::rep>::is_always_lock_free && std::atomic<void*>::is_always_lock_free &&
                  std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free &&
                  std::atomic<PrintServiceWait::SocketOf>::is_always_lock_free,
              "the handlers share these with the run");
static_assert(std::is_same_v<std::sig_atomic_t, int>, "libcups takes the cancel flag as an int");

// The wait that is looking; one at a time, as the alarm is the process's.
std::atomic<PrintServiceWait*> lookingWait{nullptr};

// For SIGALRM and, through the ending signals' handler, for them.
void lookNow() {
  const int savedErrno = errno;
  if (PrintServiceWait* wait = lookingWait.load()) wait->look();
  errno = savedErrno;
}

extern "C" void onAlarm(int) { lookNow(); }

Clock::rep nowCount() { return Clock::now().time_since_epoch().count(); }

Clock::rep countOf(std::chrono::milliseconds span) {
  return std::chrono::duration_cast<Clock::duration>(span).count();
}

}  // namespace

PrintServiceWait::PrintServiceWait(std::chrono::milliseconds answerTimeout) : answerTimeout_(answerTimeout) {}

PrintServiceWait::~PrintServiceWait() {
  stopLooking();
  if (handlersInstalled_) setEndingSignalListener(nullptr);
  alarmHandler_.restore();
}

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
  if (!finishing_) deadline_ = nowCount() + countOf(answerTimeout_);
  startLooking();
}

void PrintServiceWait::startFinishing() {
  finishing_ = true;
  deadline_ = nowCount() + countOf(answerTimeout_);
  startLooking();
}

// Once a wait has ended, every later one ends at once: the service is not
// asked again, and a request that libcups retries on a new connection is
// cut too.
bool PrintServiceWait::keepWaiting() {
  if (timedOut_ || interruptedBy_ != 0) return false;
  const Clock::rep now = nowCount();
  if (const int signal = pendingSignal(); signal != 0) {
    if (!finishing_) {
      interruptedBy_ = signal;
      cancel_ = 1;
      return false;
    }
    Clock::rep notStarted = 0;
    graceEnd_.compare_exchange_strong(notStarted, now + countOf(kGraceAfterSignal));
  }
  const Clock::rep graceEnd = graceEnd_;
  if (now < deadline_ && (graceEnd == 0 || now < graceEnd)) return true;
  timedOut_ = true;
  cancel_ = 1;
  return false;
}

void PrintServiceWait::look() {
  if (keepWaiting()) {
    setAlarmTimer(untilWaitEnds(), Clock::duration::zero());
    // A signal's handler that ran meanwhile set its alarm before this one.
    if (keepWaiting()) return;
  }
  cutConnections();
  setAlarmTimer(kCutAgainInterval, kCutAgainInterval);
}

// At least a microsecond: an alarm of zero would be none.
Clock::duration PrintServiceWait::untilWaitEnds() const {
  const Clock::rep graceEnd = graceEnd_;
  const Clock::rep end = graceEnd == 0 ? deadline_.load() : std::min(deadline_.load(), graceEnd);
  return std::max(Clock::duration(end - nowCount()), Clock::duration(std::chrono::microseconds(1)));
}

void PrintServiceWait::cutConnections() {
  const SocketOf socketOf = socketOf_;
  if (socketOf == nullptr) return;
  for (std::atomic<void*>& slot : connections_) {
    void* connection = slot;
    if (connection == nullptr) continue;
    const int socket = socketOf(connection);
    if (socket >= 0) ::shutdown(socket, SHUT_RDWR);
  }
}

void PrintServiceWait::startLooking() {
  if (!handlersInstalled_) {
    // SA_RESTART: an alarm lets any call but libcups's own waits go on.
    alarmHandler_.install(onAlarm, SA_RESTART);
    setEndingSignalListener(lookNow);
    handlersInstalled_ = true;
  }
  lookingWait = this;
  looking_ = true;
  look();
}

// The wait is let go before the alarm: a handler that runs in between
// finds no wait, and sets no alarm again.
void PrintServiceWait::stopLooking() {
  if (!looking_) return;
  lookingWait = nullptr;
  setAlarmTimer(Clock::duration::zero(), Clock::duration::zero());
  looking_ = false;
}

}  // namespace rr
