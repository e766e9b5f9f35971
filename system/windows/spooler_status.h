// The printer status that the spooler's report stands for: out of paper
// for a printer or job out of paper; not answering for no answer, a
// printer off line, not available or working off line, or a job off line;
// a fault for a printer in error, paused, jammed, waiting for the user or
// being deleted, and for a job in error, paused, deleted, blocked or gone.
#pragma once

#include "platform/printer_port.h"
#include "windows/spooler.h"

namespace rr {

PrinterStatus printerStatusFromSpooler(const SpoolerReport& report);

}  // namespace rr
