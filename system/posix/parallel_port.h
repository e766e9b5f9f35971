// What each POSIX system says of its first parallel port, defined in that
// system's own folder (linux/parallel_port_lines.cc): the device's name and
// how the port's status lines are read. The port itself, its opening and its
// timed writes, is the POSIX layer's (lp_printer_port.h).
#pragma once

#include <optional>

#include "platform/printer_port.h"

namespace rr {

// The device of the first parallel port ("/dev/lp0" on Linux).
extern const char* const kFirstParallelPort;

// The out-of-paper and fault lines of the open port `fd`; nothing when the
// port cannot tell.
std::optional<PrinterStatus> readParallelPortLines(int fd);

}  // namespace rr
