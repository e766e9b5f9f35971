// What the print service says about the queue and the run's job, and the
// printer status that it stands for.
#pragma once

#include <string>
#include <vector>

#include "platform/printer_port.h"

namespace rr {

struct PrintQueueReport {
  bool answered = false;  // the service answered in time
  bool stopped = false;   // the queue is stopped (paused, or stopped by a fault)
  bool acceptingJobs = true;
  std::vector<std::string> reasons;  // the queue's state reasons, as keywords
  bool jobHalted = false;            // the run's job is stopped, canceled or aborted
  bool missing = false;              // the service says the queue or the job is not there
  std::string failure;               // unanswered: what went wrong, in words ("closed the connection")
};

// Out of paper for media-empty* and media-needed*; not answering for no
// answer, offline*, timed-out* and shutdown*; a fault for a stopped queue,
// one that refuses jobs, a halted job, a queue or job that is gone (the
// service answered, so it is not a time-out) or any other *-error reason.
PrinterStatus printerStatusFromQueue(const PrintQueueReport& report);

// What an answered report says is wrong, in words for the user: "the queue
// is stopped; the printer reports media-empty-error". Empty when nothing is.
std::string queueTrouble(const PrintQueueReport& report);

}  // namespace rr
