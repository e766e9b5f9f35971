#include "linux/parallel_port_lines.h"

#include <linux/lp.h>
#include <sys/ioctl.h>

#include "posix/parallel_port.h"

namespace rr {

const char* const kFirstParallelPort = "/dev/lp0";

PrinterStatus printerStatusFromLines(int lines) {
  PrinterStatus status;
  status.outOfPaper = (lines & LP_POUTPA) != 0;
  // The error line is active low; a printer that is not selected is off line.
  status.fault = (lines & LP_PERRORP) == 0 || (lines & LP_PSELECD) == 0;
  return status;
}

std::optional<PrinterStatus> readParallelPortLines(int fd) {
  int lines = 0;
  if (::ioctl(fd, LPGETSTATUS, &lines) != 0) return std::nullopt;
  return printerStatusFromLines(lines);
}

}  // namespace rr
