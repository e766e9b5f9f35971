// The process's real-time alarm (ITIMER_REAL, which SIGALRM reports): the
// ticks that cut a call short and the print service's deadline both set it.
#pragma once

#include <sys/time.h>

#include <chrono>

namespace rr {

// An alarm after `first` (none when it is zero), then every `interval`
// (none again when it is zero), to the microsecond; `before`, when given,
// gets the alarm it replaces. Called in signal handlers too.
void setAlarmTimer(std::chrono::nanoseconds first, std::chrono::nanoseconds interval,
                   itimerval* before = nullptr);

}  // namespace rr
