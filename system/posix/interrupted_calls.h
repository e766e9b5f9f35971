// A system call cut short by a signal (EINTR) is made again: the one rule
// for every read, write and open of the POSIX layer that a signal can
// interrupt. An ending signal is looked at by the caller's `before`, which
// ends the run by throwing, or by the wait that the caller makes first.
#pragma once

#include <cerrno>
#include <optional>
#include <string>

namespace rr {

inline bool callFailed(long result) { return result < 0; }
inline bool callFailed(const std::optional<std::string>& result) { return !result; }

// Calls `before`, then `call`, again while the call fails with EINTR. The
// call returns a negative value, or nothing, with errno set when it fails.
template <typename Call, typename Before>
auto madeAgainIfInterrupted(Call call, Before before) {
  for (;;) {
    before();
    auto result = call();
    if (!callFailed(result) || errno != EINTR) return result;
  }
}

template <typename Call>
auto madeAgainIfInterrupted(Call call) {
  return madeAgainIfInterrupted(call, [] {});
}

}  // namespace rr
