// The run ends on any failure: one exception carries the error number and
// the place that failed, and the program flow catches it in one place and
// shows it as the error stop.
#pragma once

#include <string>

#include "failure/failure_detail.h"

namespace rr {

// The error numbers that the error stop shows.
enum ErrorNumber : int {
  kRecordTooShort = 5,
  kPrinterTimeOut = 24,
  kPrinterOutOfPaper = 27,
  kFileOther = 51,
  kFileNotFound = 53,
  kPrinterFault = 57,
  kDiskFull = 61,
  kEmptyFileName = 64,
  kTooManyFiles = 67,
  kWriteProtected = 70,
  kDiskNotReady = 71,
  kMediaError = 72,
  kAccessDenied = 75,
  kPathNotFound = 76,
};

// The location number of the error stop: one per place that can fail.
enum Location : int {
  kAtRosterCountOpen = 10,
  kAtRosterCountByte = 11,
  kAtOutputFileName = 20,
  kAtOutputFileCreate = 21,
  kAtOutputFileWrite = 22,
  kAtOutputFileClose = 23,
  kAtRecordOpen = 30,
  kAtRecordByte = 31,
  kAtPrinterByte = 40,
  kAtStatsSheetByte = 50,
  kAtDecorationsByte = 51,
  kAtEnemyAcesByte = 52,
};

struct RunStop {
  int error;
  int location;
  // What the line on standard error says besides the numbers; the screen's
  // error stop shows the numbers alone.
  FailureDetail detail = {};
};

// A signal asked the run to end while it waited for a key.
struct RunInterrupted {
  int signal;
};

[[noreturn]] inline void stopRun(int error, Location location, FailureDetail detail = {}) {
  throw RunStop{error, location, std::move(detail)};
}

}  // namespace rr
