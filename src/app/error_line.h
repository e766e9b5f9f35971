// The line on standard error after the error stop, in the usual form of a
// command's message: the error number and location, the file or printer
// involved, the system's words for the failure (or the program's own when
// the system has none), then what else is known and a hint in parentheses:
//   roster-report: error 75 at 10: ROSTER.DAT: Permission denied (the roster
//   must be a file that you may read)
// A file that is not there is said as commands say it, without the numbers:
//   roster-report: ../empty/ROSTER.DAT: No such file or directory (run ...)
#pragma once

#include <string>

#include "failure/run_stop.h"

namespace rr {

// The whole line, ended by "\n"; no control byte of a name or message in it.
std::string errorLine(const RunStop& stop);

}  // namespace rr
