/*
 * Turns one report on the print queue into status flags for the program and, separately, into
 * words for the user. The two functions share no state, and only the first looks at `answered`, so
 * an empty text alone does not show that the service replied.
 */
#include "posix/print_queue_status.h"

#include <array>
#include <string_view>

namespace rr {
namespace {

constexpr std::array<std::string_view, 2> kOutOfPaperReasons = {"media-empty", "media-needed"};
constexpr std::array<std::string_view, 3> kNotAnsweringReasons = {"offline", "timed-out", "shutdown"};

template <std::size_t N>
bool startsWithAny(std::string_view reason, const std::array<std::string_view, N>& prefixes) {
  for (const std::string_view prefix : prefixes) {
    if (reason.starts_with(prefix)) return true;
  }
  return false;
}

}  // namespace

PrinterStatus printerStatusFromQueue(const PrintQueueReport& report) {
  PrinterStatus status;
  // Returns before the other fields are read, so a time-out never carries a fault as well.
  if (!report.answered) {
    status.timedOut = true;
    return status;
  }
  status.fault = report.stopped || !report.acceptingJobs || report.jobHalted || report.missing;
  // Flags are only ever set here, so the order of reasons does not matter: "offline-report" with
  // "door-open-error" gives both a time-out and a fault, while "media-empty-error" alone gives no
  // fault.
  for (const std::string& reason : report.reasons) {
    // A reason that names what is wrong counts as that, whatever its severity.
    if (startsWithAny(reason, kOutOfPaperReasons)) {
      status.outOfPaper = true;
    } else if (startsWithAny(reason, kNotAnsweringReasons)) {
      status.timedOut = true;
    } else if (std::string_view(reason).ends_with("-error")) {
      status.fault = true;
    }
  }
  return status;
}

std::string queueTrouble(const PrintQueueReport& report) {
  std::string trouble;
  const auto add = [&trouble](std::string_view part) {
    if (!trouble.empty()) trouble += "; ";
    trouble += part;
  };
  if (report.stopped) add("the queue is stopped");
  if (!report.acceptingJobs) add("the queue is not accepting jobs");
  if (report.jobHalted) add("the job was stopped or canceled");
  if (report.missing) add("the service no longer has the queue or the job");
  std::string reasons;
  // Every reason but "none" is quoted, even one that sets no flag, such as "door-open-warning".
  for (const std::string& reason : report.reasons) {
    if (reason == "none") continue;
    reasons += reasons.empty() ? reason : ", " + reason;
  }
  if (!reasons.empty()) add("the printer reports " + reasons);
  return trouble;
}

}  // namespace rr
