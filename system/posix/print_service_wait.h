// How long the run waits for the print service to answer. libcups waits in
// slices and asks keepWaiting() after each slice without an answer, so that
// a wait ends within a slice of its deadline or of an ending signal.
#pragma once

#include <chrono>

namespace rr {

class PrintServiceWait {
 public:
  using Clock = std::chrono::steady_clock;
  // libcups's slice of waiting, in seconds.
  static constexpr double kSliceSeconds = 0.1;
  // How long finishing the job may still wait once an ending signal has come.
  static constexpr std::chrono::milliseconds kGraceAfterSignal{1000};

  explicit PrintServiceWait(std::chrono::milliseconds answerTimeout) : answerTimeout_(answerTimeout) {}

  std::chrono::milliseconds answerTimeout() const { return answerTimeout_; }

  // One request: its answer may take one answer timeout. While the job is
  // being finished, the deadline of finishing holds instead.
  void startRequest();
  // Finishing the job at the end of the run, its last requests under one
  // deadline. An ending signal does not stop it at once: the job still gets
  // what was printed, within the grace after the signal.
  void startFinishing();
  // Asked by libcups after each slice without an answer: true to wait on.
  bool keepWaiting();

  // A request's answer did not come in time: the service is not answering,
  // and nothing more is asked of it.
  bool timedOut() const { return timedOut_; }
  // The ending signal that stopped a wait, or 0.
  int interruptedBy() const { return interruptedBy_; }

 private:
  std::chrono::milliseconds answerTimeout_;
  Clock::time_point deadline_;
  bool finishing_ = false;
  bool graceStarted_ = false;
  bool timedOut_ = false;
  int interruptedBy_ = 0;
};

}  // namespace rr
