// The whole run: the opening questions, the walk over the roster's pilots,
// and the end of the run, normal or through the error stop.
#pragma once

#include <string>

#include "platform/file_encoding.h"
#include "platform/platform.h"

namespace rr {

struct RunOutcome {
  int exitStatus = 0;  // 0 after a normal end, 1 after the error stop
  int signal = 0;      // the signal that ended the run, or 0
  // The lines for standard error once the terminal is restored. After the
  // error stop the error line says what failed and why, always; after a
  // normal end the summary says where the reports went, only when standard
  // error is a terminal. Each is empty or one whole line.
  std::string errorLine = {};
  std::string summaryLine = {};
  // When the screen's text did not all reach standard output (a full disk,
  // a closed pipe), this line says that it was lost and why, always; the
  // exit status is then 1.
  std::string lostOutputLine = {};
  // After an ending signal: that the run was interrupted and what the
  // output holds so far, as the summary says it and only where it goes.
  std::string interruptionLine = {};
};

// What the command line asks of a run.
struct RunRequest {
  // The folder of -C as the user typed it, for the paths that the closing
  // line names ("../empty"); empty for the current folder.
  std::string folder = {};
  FileEncoding encoding = FileEncoding::CodePage;  // of the output file's text
};

// Runs the program on the roster in the current folder. Every failure has
// been shown through the error stop when this returns.
RunOutcome runRosterReport(Platform& platform, const RunRequest& request = {});

}  // namespace rr
