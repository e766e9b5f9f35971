// The status lines of Linux's parallel port driver (lp), as LPGETSTATUS
// reports them.
#pragma once

#include "platform/printer_port.h"

namespace rr {

// The status that the port's lines stand for.
PrinterStatus printerStatusFromLines(int lines);

}  // namespace rr
