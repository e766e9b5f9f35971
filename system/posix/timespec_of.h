// A span of time as the timespec that pselect() and timer_settime() take.
#pragma once

#include <ctime>

#include <algorithm>
#include <chrono>

namespace rr {

// A span below zero counts as none.
inline timespec timespecOf(std::chrono::nanoseconds span) {
  span = std::max(span, std::chrono::nanoseconds::zero());
  timespec time{};
  time.tv_sec = span.count() / 1000000000;
  time.tv_nsec = span.count() % 1000000000;
  return time;
}

}  // namespace rr
