#include "posix/print_service_wait.h"

#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <type_traits>

#include "posix/signal_flag.h"

namespace rr {
namespace {

using Clock = PrintServiceWait::Clock;

static_assert(std::atomic<Clock::rep>::is_always_lock_free && std::atomic<void*>::is_always_lock_free &&
                  std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free &&
                  std::atomic<PrintServiceWait::SocketOf>::is_always_lock_free,
              "the handlers share these with the run");
static_assert(std::is_same_v<std::sig_atomic_t, int>, "libcups takes the cancel flag as an int");
static_assert(std::is_same_v<Clock, SignalTimer::Clock>, "the timer is set on the wait's clock");

// The wait that the handlers tell; one at a time, as its timer's signal is
// the process's.
std::atomic<PrintServiceWait*> handledWait{nullptr};

// For an ending signal, through its handler: a wait under way looks now.
void lookNow() {
  const int savedErrno = errno;
  if (PrintServiceWait* wait = handledWait.load(); wait != nullptr && wait->looking()) wait->look();
  errno = savedErrno;
}

extern "C" void onTimerSignal(int) {
  const int savedErrno = errno;
  if (PrintServiceWait* wait = handledWait.load()) wait->onTimer();
  errno = savedErrno;
}

Clock::rep nowCount() { return Clock::now().time_since_epoch().count(); }

Clock::rep countOf(std::chrono::milliseconds span) {
  return std::chrono::duration_cast<Clock::duration>(span).count();
}

}  // namespace

PrintServiceWait::PrintServiceWait(std::chrono::milliseconds answerTimeout) : answerTimeout_(answerTimeout) {}

PrintServiceWait::~PrintServiceWait() {
  stopLooking();
  if (!handlersInstalled_) return;
  setEndingSignalListener(nullptr);
  PrintServiceWait* self = this;
  handledWait.compare_exchange_strong(self, nullptr);
  timer_.disarm();
  timerHandler_.restore();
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

void PrintServiceWait::timeOut() {
  timedOut_ = true;
  cancel_ = 1;
}

Clock::duration PrintServiceWait::timeLeft() const {
  return std::max(Clock::duration(waitEnd() - nowCount()), Clock::duration::zero());
}

// A handler that runs between the look at the wait's end and the timer's
// setting may have brought the end nearer (an ending signal while the job
// is finished): the timer is then set again.
void PrintServiceWait::look() {
  while (keepWaiting()) {
    const Clock::rep end = waitEnd();
    armAt(end);
    if (waitEnd() == end) return;
  }
  cutConnections();
  armAt(nowCount() + countOf(kCutAgainInterval));
}

void PrintServiceWait::onTimer() {
  armedAt_ = 0;
  if (looking_) look();
}

Clock::rep PrintServiceWait::waitEnd() const {
  const Clock::rep graceEnd = graceEnd_;
  return graceEnd == 0 ? deadline_.load() : std::min(deadline_.load(), graceEnd);
}

void PrintServiceWait::armAt(Clock::rep when) {
  armedAt_ = when;
  timer_.armAt(Clock::time_point(Clock::duration(when)));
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

// The timer is set only when it is not armed, when the wait is already
// over (the sockets are cut at once), or when the wait must end before
// the timer expires; otherwise its expiry looks at the new deadline.
void PrintServiceWait::startLooking() {
  if (!handlersInstalled_) {
    // SA_RESTART: the timer lets any call but libcups's own waits go on.
    timerHandler_.install(onTimerSignal, SA_RESTART);
    // Without a timer (the system has none left), libcups's slices still
    // end a silent wait; only an answer that trickles would run on.
    timer_.create();
    setEndingSignalListener(lookNow);
    handledWait = this;
    handlersInstalled_ = true;
  }
  looking_ = true;
  const Clock::rep armedAt = armedAt_;
  if (armedAt == 0 || !keepWaiting() || waitEnd() < armedAt) look();
}

// The timer is left to expire: its handler finds no call under way and
// sets it no more.
void PrintServiceWait::stopLooking() { looking_ = false; }

}  // namespace rr
