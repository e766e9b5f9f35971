/*
 * Turns nanosecond spans into the seconds and microseconds that setitimer takes.
 */
#include "posix/alarm_timer.h"

namespace rr {
namespace {

timeval timevalOf(std::chrono::nanoseconds span) {
  // The cast truncates: 999 ns becomes zero, which setitimer takes as no alarm.
  const auto microseconds = std::chrono::duration_cast<std::chrono::microseconds>(span).count();
  timeval value{};
  value.tv_sec = microseconds / 1000000;
  value.tv_usec = microseconds % 1000000;
  return value;
}

}  // namespace

void setAlarmTimer(std::chrono::nanoseconds first, std::chrono::nanoseconds interval, itimerval* before) {
  // itimerval holds the interval before the first delay, the reverse of the parameters.
  const itimerval alarm{timevalOf(interval), timevalOf(first)};
  setitimer(ITIMER_REAL, &alarm, before);
}

}  // namespace rr
