/*
 * Runs a POSIX timer that reports its expiry by a signal. Both ways of arming, and disarming, go
 * through set(), which does nothing until create() has succeeded.
 */
#include "posix/signal_timer.h"

#include <algorithm>
#include <ratio>
#include <type_traits>

#include "posix/timespec_of.h"

namespace rr {

static_assert(std::is_same_v<SignalTimer::Clock::period, std::nano>, "counts are nanoseconds");

// SIGRTMIN may be a run-time value, so the sum is made at each call: EndingSignalNudge, 2, gives
// SIGRTMIN + 2.
int timerSignal(TimerUse use) { return SIGRTMIN + static_cast<int>(use); }

SignalTimer::~SignalTimer() {
  if (created_ != 0) timer_delete(timer_);
}

bool SignalTimer::create() {
  if (created_ != 0) return true;
  sigevent event{};
  event.sigev_notify = SIGEV_SIGNAL;
  event.sigev_signo = timerSignal(use_);
  if (timer_create(CLOCK_MONOTONIC, &event, &timer_) != 0) return false;
  // Set only once timer_ is filled, so a handler that arms finds a usable timer or none.
  created_ = 1;
  return true;
}

// A time of zero would disarm the timer: a moment already past is one
// nanosecond after the clock's start instead.
void SignalTimer::armAt(Clock::time_point when) const {
  const std::chrono::nanoseconds count = std::max(when.time_since_epoch(), std::chrono::nanoseconds(1));
  set(TIMER_ABSTIME, itimerspec{timespec{}, timespecOf(count)});
}

// A `first` of zero disarms the timer; an `interval` of zero makes it expire once.
void SignalTimer::armEvery(std::chrono::nanoseconds first, std::chrono::nanoseconds interval) const {
  set(0, itimerspec{timespecOf(interval), timespecOf(first)});
}

void SignalTimer::disarm() const { set(0, itimerspec{}); }

void SignalTimer::set(int flags, const itimerspec& setting) const {
  if (created_ != 0) timer_settime(timer_, flags, &setting, nullptr);
}

}  // namespace rr
