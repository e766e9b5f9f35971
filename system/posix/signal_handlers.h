// Handlers put in place of a set of signals' actions, and the old actions
// put back. No SA_RESTART unless asked: a waiting read or select returns
// when one comes. A signal that is ignored when its handler would be put in
// place stays ignored, as the parent (nohup, a shell's background job)
// wants. A set whose size is known only at run time leaves its unused
// places 0.
#pragma once

#include <array>
#include <csignal>
#include <cstddef>

namespace rr {

template <std::size_t N>
class SignalHandlers {
 public:
  explicit constexpr SignalHandlers(const std::array<int, N>& signals) : signals_(signals) {}

  // Installs `handler` for every signal not ignored now, once.
  void install(void (*handler)(int), int flags = 0) {
    if (installed_) return;
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = flags;
    for (std::size_t i = 0; i < N; ++i) {
      caught_[i] = signals_[i] != 0 && sigaction(signals_[i], nullptr, &saved_[i]) == 0 &&
                   saved_[i].sa_handler != SIG_IGN && sigaction(signals_[i], &action, nullptr) == 0;
    }
    installed_ = true;
  }

  // Ignores every signal, once.
  void ignore() {
    if (installed_) return;
    struct sigaction action {};
    action.sa_handler = SIG_IGN;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < N; ++i) caught_[i] = sigaction(signals_[i], &action, &saved_[i]) == 0;
    installed_ = true;
  }

  void restore() {
    if (!installed_) return;
    for (std::size_t i = 0; i < N; ++i) {
      if (caught_[i]) sigaction(signals_[i], &saved_[i], nullptr);
    }
    installed_ = false;
  }

 private:
  std::array<int, N> signals_;
  std::array<struct sigaction, N> saved_;  // filled by install(): no clearing of the whole at each start
  std::array<bool, N> caught_{};
  bool installed_ = false;
};

}  // namespace rr
