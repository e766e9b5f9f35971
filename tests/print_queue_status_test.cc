/*
 * Checks how a print queue's answer is turned into the three printer status flags and into words
 * for the user. Small helpers build a report that has answered, with the reasons or the one
 * changed field a case is about, and the tables pair each report with the flags or the text
 * expected.
 */
#include "posix/print_queue_status.h"

#include <gtest/gtest.h>

namespace rr::test {
namespace {

struct QueueCase {
  const char* name;
  PrintQueueReport report;
  PrinterStatus expected;
};

// `answered` has to be set: a report left at its defaults counts as a printer that does not
// answer. The other fields keep their defaults, which the idle queue shows to mean ready.
PrintQueueReport answered(std::vector<std::string> reasons) {
  PrintQueueReport report;
  report.answered = true;
  report.reasons = std::move(reasons);
  return report;
}

// Starts from an idle queue, so that the changed field alone accounts for the fault. A plain
// function pointer takes only lambdas that capture nothing.
PrintQueueReport answeredWith(void (*change)(PrintQueueReport&)) {
  PrintQueueReport report = answered({"none"});
  change(report);
  return report;
}

constexpr PrinterStatus kReady{};
constexpr PrinterStatus kOutOfPaper{true, false, false};
constexpr PrinterStatus kFault{false, true, false};
constexpr PrinterStatus kNotAnswering{false, false, true};

// The ending of a reason does not settle the flag alone: media-needed-warning still means out of
// paper and offline-report not answering, while toner-low-warning leaves the printer ready. Flags
// can add up, as with media-empty-error beside other-error.
const QueueCase kQueueCases[] = {
    {"idle queue", answered({"none"}), kReady},
    {"no answer", PrintQueueReport{}, kNotAnswering},
    {"media empty", answered({"media-empty-error"}), kOutOfPaper},
    {"media needed as a warning", answered({"media-needed-warning"}), kOutOfPaper},
    {"media empty beside a fault", answered({"media-empty-error", "other-error"}), {true, true, false}},
    {"offline", answered({"offline-report"}), kNotAnswering},
    {"timed out", answered({"timed-out-error"}), kNotAnswering},
    {"shutting down", answered({"shutdown"}), kNotAnswering},
    {"any other error", answered({"toner-empty-error"}), kFault},
    {"a warning only", answered({"toner-low-warning"}), kReady},
    {"a report only", answered({"cups-waiting-for-job-completed-report"}), kReady},
    {"stopped queue", answeredWith([](PrintQueueReport& r) { r.stopped = true; }), kFault},
    {"refusing jobs", answeredWith([](PrintQueueReport& r) { r.acceptingJobs = false; }), kFault},
    {"halted job", answeredWith([](PrintQueueReport& r) { r.jobHalted = true; }), kFault},
};

TEST(PrintQueueStatus, StatusFromWhatTheServiceSays) {
  for (const QueueCase& c : kQueueCases) {
    SCOPED_TRACE(c.name);
    const PrinterStatus status = printerStatusFromQueue(c.report);
    EXPECT_EQ(status.outOfPaper, c.expected.outOfPaper);
    EXPECT_EQ(status.fault, c.expected.fault);
    EXPECT_EQ(status.timedOut, c.expected.timedOut);
  }
}

}  // namespace
}  // namespace rr::test

namespace rr::test {
namespace {

TEST(PrintQueueStatus, TroubleInWordsForTheUser) {
  // "none" stands between two real reasons to show that it is left out without leaving a stray
  // comma.
  PrintQueueReport stoppedAndEmpty = answered({"media-empty-error", "none", "offline-report"});
  stoppedAndEmpty.stopped = true;
  PrintQueueReport refusing = answered({"none"});
  refusing.acceptingJobs = false;
  refusing.jobHalted = true;
  const std::pair<PrintQueueReport, std::string> cases[] = {
      {answered({"none"}), ""},
      {stoppedAndEmpty, "the queue is stopped; the printer reports media-empty-error, offline-report"},
      {refusing, "the queue is not accepting jobs; the job was stopped or canceled"},
  };
  // The queue's own state comes first, and a semicolon parts it from what follows; an idle queue
  // gives no words.
  for (const auto& [report, words] : cases) EXPECT_EQ(queueTrouble(report), words);
}

}  // namespace
}  // namespace rr::test
