// Handlers put in place of a set of signals' actions, and the old actions
// put back. No SA_RESTART unless asked: a waiting read or select returns when one comes.
// A set whose size is known only at run time leaves its unused places 0.
#pragma once

#include <array>
#include <csignal>
#include <cstddef>

namespace rr {

template <std::size_t N>
class SignalHandlers {
 public:
  explicit constexpr SignalHandlers(const std::array<int, N>& signals) : signals_(signals) {}

  // Installs `handler` (or SIG_IGN) for every signal, once.
  void install(void (*handler)(int), int flags = 0) {
    if (installed_) return;
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    for (std::size_t i = 0; i < N; ++i) {
      if (signals_[i] != 0) sigaction(signals_[i], &action, &saved_[i]);
    }
    installed_ = true;
  }

  // Puts back the old action of `signal` alone, when it is one of the set.
  // Async-signal-safe: a handler calls it for the signal it was called for.
  void restoreOne(int signal) const {
    for (std::size_t i = 0; i < N; ++i) {
      if (signals_[i] == signal) sigaction(signal, &saved_[i], nullptr);
    }
  }

  void restore() {
    if (!installed_) return;
    for (std::size_t i = 0; i < N; ++i) {
      if (signals_[i] != 0) sigaction(signals_[i], &saved_[i], nullptr);
    }
    installed_ = false;
  }

 private:
  std::array<int, N> signals_;
  std::array<struct sigaction, N> saved_;  // filled by install(): no clearing of the whole at each start
  bool installed_ = false;
};

}  // namespace rr
