// How long the run waits for the print service, and what ends a wait that
// the service draws out. Each request has a deadline for its whole answer,
// not only for silence: libcups waits in slices and asks keepWaiting()
// after each slice without data, but a service that sends its answer a
// byte at a time never leaves a slice empty, and libcups waits on through
// the EINTR of an ending signal. So while the port makes requests, the
// wait also looks when its deadline comes (a timer of its own, signal_timer.h)
// and when an ending signal comes (its handler tells the wait); once the
// wait is over it shuts the watched connections' sockets down, and libcups
// finds them closed and returns, however the service sends. Nothing
// interrupts libcups before then, so its own short waits (the second it
// gives a service to say "100 Continue") run as it means them to.
//
// A request only moves the deadline; the timer is set again only when it
// expires while a request is still under way, or when the wait must end
// sooner than the timer would look. So a run that hands the service line
// after line, which libcups mostly only buffers, sets no timer per line.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstddef>

#include "posix/signal_handlers.h"
#include "posix/signal_timer.h"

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
  // when it reconnects), or -1. Called in a signal handler: it must only read.
  using SocketOf = int (*)(void* connection);

  explicit PrintServiceWait(std::chrono::milliseconds answerTimeout);
  // Stops looking, and puts back the old action of the timer's signal.
  ~PrintServiceWait();
  PrintServiceWait(const PrintServiceWait&) = delete;
  PrintServiceWait& operator=(const PrintServiceWait&) = delete;

  std::chrono::milliseconds answerTimeout() const { return answerTimeout_; }

  // A connection whose socket is cut when a wait ends; unwatched before it
  // is closed.
  void watch(void* connection, SocketOf socketOf);
  void unwatch(void* connection);
  // 1 once a wait has ended: libcups looks at it while it connects, when
  // there is no socket yet to cut.
  int* cancelFlag() { return const_cast<int*>(&cancel_); }

  // One request: its whole answer may take one answer timeout. While the
  // job is being finished, the deadline of finishing holds instead. The
  // wait looks until the port's call returns (Call).
  void startRequest();
  // Finishing the job at the end of the run, its last requests under one
  // deadline. An ending signal does not stop it at once: the job still gets
  // what was printed, within the grace after the signal.
  void startFinishing();
  // Asked by libcups after each slice without an answer: true to wait on.
  // Async-signal-safe.
  bool keepWaiting();
  // Sets the timer for the moment the wait ends; once it has ended, cuts
  // every watched socket, and again every kCutAgainInterval while the call
  // goes on. Called as a request starts and in the handlers of the timer
  // and of the ending signals. Async-signal-safe.
  void look();
  // The timer expired: looks again while a call is under way.
  // Async-signal-safe.
  void onTimer();
  // Whether a call of the port into the service is under way.
  bool looking() const { return looking_; }
  // How long the request under way may still wait.
  Clock::duration timeLeft() const;
  // Ends the wait as its deadline would: the service is not answering.
  void timeOut();

  // A request's answer did not come in time: the service is not answering,
  // and nothing more is asked of it.
  bool timedOut() const { return timedOut_; }
  // The ending signal that stopped a wait, or 0.
  int interruptedBy() const { return interruptedBy_; }

  // Held for each call of the port into the service: when the call returns
  // to the run, the wait stops looking, so that a deadline that passes
  // while the run waits for the user cuts nothing.
  class Call {
   public:
    explicit Call(PrintServiceWait& wait) : wait_(wait) {}
    ~Call() { wait_.stopLooking(); }
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

   private:
    PrintServiceWait& wait_;
  };

 private:
  void startLooking();
  void stopLooking();
  void cutConnections();
  Clock::rep waitEnd() const;
  void armAt(Clock::rep when);

  std::chrono::milliseconds answerTimeout_;
  // Each a steady clock's count; the handlers read and write them.
  std::atomic<Clock::rep> deadline_{0};
  std::atomic<Clock::rep> graceEnd_{0};  // 0 until an ending signal comes while finishing
  std::atomic<bool> finishing_{false};
  std::atomic<bool> timedOut_{false};
  std::atomic<int> interruptedBy_{0};
  volatile std::sig_atomic_t cancel_ = 0;
  std::array<std::atomic<void*>, kMaxConnections> connections_{};
  std::atomic<SocketOf> socketOf_{nullptr};
  std::atomic<bool> looking_{false};
  // When the timer will expire, or 0 while it is not armed.
  std::atomic<Clock::rep> armedAt_{0};
  bool handlersInstalled_ = false;
  SignalTimer timer_{TimerUse::PrintServiceDeadline};
  SignalHandlers<1> timerHandler_{std::array{timerSignal(TimerUse::PrintServiceDeadline)}};
};

}  // namespace rr
