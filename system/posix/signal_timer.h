// Timers of the program's own on the monotonic clock, each reporting its
// expiry by a real-time signal that belongs to it alone: no timer shares
// the process's one alarm (SIGALRM is an ending signal like any other), and
// a newcomer finds here which signal is whose. A timer's user catches its
// signal while it may expire.
#pragma once

#include <csignal>
#include <ctime>

#include <chrono>

namespace rr {

// The program's timers, each with its own real-time signal.
enum class TimerUse {
  PrintServiceDeadline = 1,  // the end of a wait for the print service
  EndingSignalNudge = 2,     // cuts short a call that an ending signal came just before
};

// The signal that reports the timer `use`.
int timerSignal(TimerUse use);

// One timer, created on first use. Arming and disarming are
// async-signal-safe (timer_settime); creating it is not, so create() is
// called outside any handler before the timer is first armed.
class SignalTimer {
 public:
  using Clock = std::chrono::steady_clock;  // CLOCK_MONOTONIC

  explicit SignalTimer(TimerUse use) : use_(use) {}
  ~SignalTimer();
  SignalTimer(const SignalTimer&) = delete;
  SignalTimer& operator=(const SignalTimer&) = delete;

  // Creates the timer once; false when the system gives none.
  bool create();
  // Expires at `when` (at once when it has passed), once.
  void armAt(Clock::time_point when) const;
  // Expires after `first`, then every `interval`.
  void armEvery(std::chrono::nanoseconds first, std::chrono::nanoseconds interval) const;
  void disarm() const;

 private:
  void set(int flags, const itimerspec& setting) const;

  TimerUse use_;
  timer_t timer_{};
  volatile std::sig_atomic_t created_ = 0;
};

}  // namespace rr
