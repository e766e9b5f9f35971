// The roster as data: every pilot, as his stats sheet reads, written to
// standard output as CSV or JSON. It asks nothing and draws no screen.
#pragma once

#include "app/program_flow.h"
#include "platform/platform.h"
#include "platform/program_options.h"

namespace rr {

// Reads the whole roster first, the same roster a run reads: a roster that
// is missing, empty or short ends with the error line of a run and nothing
// on standard output.
RunOutcome runRosterExport(Platform& platform, const RunRequest& request, ExportFormat format);

}  // namespace rr
