// How long the run waits for the print service, and what ends a wait that
// the service draws out. Each request has a deadline for its whole answer,
// not only for silence: libcups waits in slices and asks keepWaiting()
// after each slice without data, but a service that sends its answer a
// byte at a time never leaves a slice empty, and libcups waits on through
// signals. So each call of libcups runs on the helper thread
// (helper_thread.h) while the run's thread waits for its end, its deadline
// and the ending signals in one pselect(); when the deadline or a signal
// ends the wait, the run's thread shuts the watched connections' sockets
// down, and libcups finds them closed and returns, however the service
// sends. Nothing interrupts libcups before then, so its own short waits (the
// second it gives a service to say "100 Continue") run as it means them to.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstddef>
#include <functional>

namespace rr {

class PrintServiceWait {
 public:
  using Clock = std::chrono::steady_clock;
  // libcups's slice of waiting, in seconds.
  static constexpr double kSliceSeconds = 0.1;
  // How long finishing the job may still wait once an ending signal has come.
  static constexpr std::chrono::milliseconds kGraceAfterSignal{1000};
  // Once the wait is over, how often the sockets are cut again, for a
  // request that libcups sends once more on a new connection.
  static constexpr std::chrono::milliseconds kCutAgainInterval{50};
  // The connections watched at once: the job's and the one that asks about the queue.
  static constexpr std::size_t kMaxConnections = 2;

  // A watched connection's socket as it is now (libcups opens a new one
  // when it reconnects), or -1. Read while libcups may use the connection:
  // it must only read.
  using SocketOf = int (*)(void* connection);

  explicit PrintServiceWait(std::chrono::milliseconds answerTimeout) : answerTimeout_(answerTimeout) {}

  std::chrono::milliseconds answerTimeout() const { return answerTimeout_; }

  // A connection whose socket is cut when a wait ends; unwatched before it
  // is closed.
  void watch(void* connection, SocketOf socketOf);
  void unwatch(void* connection);
  // 1 once a wait has ended: libcups looks at it while it connects, when
  // there is no socket yet to cut.
  int* cancelFlag() { return const_cast<int*>(&cancel_); }

  // One request: its whole answer may take one answer timeout, counted from
  // here. While the job is being finished, the deadline of finishing holds
  // instead.
  void startRequest();
  // Finishing the job at the end of the run, its last requests under one
  // deadline. An ending signal does not stop it at once: the job still gets
  // what was printed, within the grace after the signal.
  void startFinishing();
  // Runs `call` (libcups's part of the request) on the helper thread and
  // waits for it under the request's deadline. Once a wait has ended, every
  // later call is skipped: the service is not asked again.
  void run(const std::function<void()>& call);
  // Asked by libcups after each slice without an answer: true to wait on.
  bool keepWaiting() const { return !timedOut_ && interruptedBy_ == 0; }
  // How long the request under way may still wait.
  Clock::duration timeLeft() const;
  // Ends the wait as its deadline would: the service is not answering.
  void timeOut();
  // Ends the wait by the ending signal that has come.
  void interrupt();

  // A request's answer did not come in time: the service is not answering,
  // and nothing more is asked of it.
  bool timedOut() const { return timedOut_; }
  // The ending signal that stopped a wait, or 0.
  int interruptedBy() const { return interruptedBy_; }

 private:
  Clock::time_point waitEnd() const;
  void cutConnections() const;

  std::chrono::milliseconds answerTimeout_;
  Clock::time_point deadline_;
  Clock::time_point graceEnd_ = Clock::time_point::max();  // until an ending signal comes while finishing
  bool finishing_ = false;
  // Read by libcups on the helper thread.
  std::atomic<bool> timedOut_{false};
  std::atomic<int> interruptedBy_{0};
  volatile int cancel_ = 0;
  std::array<std::atomic<void*>, kMaxConnections> connections_{};
  std::atomic<SocketOf> socketOf_{nullptr};
};

}  // namespace rr
